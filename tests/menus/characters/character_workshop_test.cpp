// Sharing a custom character through the stand-in store: the panel, the confirmation, the upload and its ending.
#include <csignal>

#include <sys/resource.h>

#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/io/files.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "hud/main_gui.h"
#include "level/elevator.h"
#include "level/exit_point.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_files.h"
#include "menus/characters/character_select.h"
#include "menus/characters/save_character_data.h"
#include "menus/lists/button_data.h"
#include "platform/steam_gog.h"
#include "platform/store_service.h"
#include "save/save_files.h"
#include "support/game_test.h"
#include "support/stand_in_store.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class CharacterWorkshop : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Character select stands behind the editor, as when its custom slot opened it.
        const Ref<Agent> player = startGame({.floor = kHomeBaseFloor});
        player->controllerType = "Keyboard";
        gc->exitPoint->node()->parent()->get<Elevator>()->Interact(player);
        // A fatal failure here leaves SetUp early, and the test framework then skips the test
        // body, so no test runs with store_ still null.
        ASSERT_TRUE(runUntil([] { return gc->mainGUI->openedCharacterSelect; }, 10s));
        runFrames(5);
        folder_ = gc->MyDataPath() + "/StoreStandIn";
        engine::makeFolder(folder_);
        // The folder is made before the store that is rooted in it. The fixture keeps only the
        // address of the installed store and does not delete it.
        store_ = &installStandInStore(folder_);
        gc->sessionDataBig->usingSteamReal = true;
    }
    static CharacterCreation& editor() { return *gc->mainGUI->characterCreationScript; }
    static std::string text(std::string_view key) { return gc->nameDB->GetName(std::string(key), "Interface"); }
    // Finds a node of the submission panel. The first segment is searched for below the panel, and
    // whatever follows the first slash goes to the found node's own find(). For
    // "WorkshopPublishAsNew/Checkbox" the slash is at 20, so the first 20 characters are searched
    // for and "Checkbox" is looked up from there. Without a slash the first substr takes the whole
    // path and the found node is returned as it is.
    static Ref<Node> part(std::string_view path) {
        const std::size_t slash = path.find('/');
        const Ref<Node> found = findBelow(editor().workshopSubmission, path.substr(0, slash));
        return slash == std::string_view::npos ? found : found->find(path.substr(slash + 1));
    }
    static Ref<Toggle> asNew() { return part("WorkshopPublishAsNew/Checkbox")->get<Toggle>(); }
    // Reads the label whether or not the notification is showing, so a test that cares about
    // visibility has to check activeSelf() as well.
    static std::string notice() { return editor().notification->find("Text")->get<Label>()->text; }

    /// Opens the editor on the first custom slot with the named character, loaded when it was saved before.
    CharacterCreation& open(std::string name, bool saved = false) {
        gc->mainGUI->ShowCharacterCreation({}, gc->playerAgent, CharacterSelect::agentCount);
        runFrames(2);
        CharacterCreation& e = editor();
        // Without saved, the character's file is not read, even if one of that name exists. A test
        // that wants the stored item id back has to pass true or set the id itself.
        if (saved) {
            e.LoadCharacter(name, false);
            runFrames(2);
        }
        // The name is moved from here, so this has to stay its last use, after LoadCharacter has
        // read it.
        e.characterNameField->setText(std::move(name));
        return e;
    }
    /// The panel's submit, the prompt's confirm, and the store's answers.
    void submit() {
        CharacterCreation& e = editor();
        e.PressSubmitWorkshopContent();
        runFrames(2);
        // A failed assertion returns from this helper only, and the calling test carries on with
        // its next line.
        ASSERT_TRUE(e.workshopSubmitPrompt->activeSelf());
        e.SubmitWorkshopContent();
        runFrames(3);
    }
    /// Opens, submits and dismisses the result, which closes the editor.
    void share(std::string name, bool saved, bool newItem) {
        CharacterCreation& e = open(std::move(name), saved);
        e.OpenWorkshopSubmission();
        runFrames(2);
        // Set after the panel is opened, because opening it sets the toggle according to whether
        // the character already has an item.
        asNew()->setOn(newItem);
        submit();
        e.CloseNotification();
        runFrames(2);
    }
    // Reads the id from the character's file rather than from the editor, which shows that the id
    // was really saved. The result is dereferenced at once, so call it only for a character that
    // has been written.
    static std::uint64_t fileId(std::string_view name) {
        return readCharacterFile(characterFile(name))->publishedFileID.m_PublishedFileId;
    }
    StandInStore* store_ = nullptr;
    std::string folder_;
};

TEST_F(CharacterWorkshop, AFreshCharacterMustBeANewItemAndASharedOneMayBeUpdated) {
    CharacterCreation& e = open("Vex");
    e.OpenWorkshopSubmission();
    ASSERT_TRUE(e.workshopSubmission->activeSelf());
    EXPECT_TRUE(asNew()->isOn());
    EXPECT_FALSE(asNew()->interactable);
    EXPECT_EQ(part("WorkshopContentImage/Text")->get<Label>()->text,
              text("WorkshopContentImage") + "\n" + savePath(characterFolder("Vex")));
    EXPECT_EQ(part("WorkshopSubmitButton/Text")->get<Label>()->text, text("UISubmit"));
    EXPECT_EQ(part("WorkshopTosButton/TextInstructions")->get<Label>()->text, text("WorkshopTosAgreement"));
    EXPECT_EQ(e.selectedSpace, "BasicDetails") << "the panel lies over the tab";
    // Takes a picture of the panel only when the environment variable names a file; an ordinary
    // run skips this.
    if (const char* shot = std::getenv("CHARACTER_WORKSHOP_SHOT")) {
        runFrames(2);
        engine::Renderer::saveScreenshot(shot);
    }
    e.CloseWorkshopSubmission();
    EXPECT_FALSE(e.workshopSubmission->activeSelf());

    // An id and a name set by hand stand for a character shared earlier, which spares this test an
    // upload. The toggle then starts off and can be changed, the reverse of the fresh character
    // above.
    e.curPublishedFileID = 1234;
    e.curPublishedFileName = "Vex the Bold";
    e.OpenWorkshopSubmission();
    EXPECT_FALSE(asNew()->isOn());
    EXPECT_TRUE(asNew()->interactable);
    EXPECT_EQ(part("WorkshopContentName")->get<InputField>()->text(), "Vex the Bold");
    asNew()->setOn(true);
    e.OpenWorkshopSubmitPrompt();
    EXPECT_EQ(e.workshopSubmitPrompt->find("Text")->get<Label>()->text,
              text("AreYouSure") + "\n" + text("SubmitWorkshopContentWarning1") + "\n" +
                  text("SubmitWorkshopContentWarning2"));
}

TEST_F(CharacterWorkshop, WithoutTheStoreOrWithABadNameThePanelStaysShut) {
    gc->sessionDataBig->usingSteam = false;
    CharacterCreation& e = open("Vex");
    e.OpenWorkshopSubmission();
    EXPECT_FALSE(e.workshopSubmission->activeSelf());
    EXPECT_EQ(notice(), text("NotLoggedIntoSteam"));
    runFrames(2);
    // The first notice is dismissed before the second case, so that the next one is raised from a
    // clean start.
    e.CloseNotification();
    runFrames(2);

    // With the store back, the empty name is the only reason left to refuse, and the different
    // notice shows which check answered.
    gc->sessionDataBig->usingSteam = true;
    e.characterNameField->setText("");
    e.OpenWorkshopSubmission();
    EXPECT_FALSE(e.workshopSubmission->activeSelf());
    EXPECT_EQ(notice(), text("CharacterCreationNoName"));
}

TEST_F(CharacterWorkshop, ANewItemTakesTheCharactersFolderAndItsIdGoesIntoTheFile) {
    CharacterCreation& e = open("Vex");
    e.OpenWorkshopSubmission();
    runFrames(2);
    part("WorkshopContentDescription")->get<InputField>()->setText("Bites, then runs.");
    // The steps of submit() are written out because the checks below need the moment between the
    // confirmation and the store's answer, which submit() runs past with its frames.
    e.PressSubmitWorkshopContent();
    runFrames(2);
    e.SubmitWorkshopContent();
    EXPECT_TRUE(e.submittingWorkshopContent);
    EXPECT_TRUE(e.workshopSubmissionOverlay->activeSelf());
    // Back does nothing while the store has not answered.
    gc->mainGUI->HideCharacterCreation();
    EXPECT_TRUE(gc->mainGUI->openedCharacterCreation);
    runFrames(3);
    EXPECT_EQ(notice(), text("WorkshopSucceed"));
    ASSERT_EQ(e.curPublishedFileID, 1000U);
    EXPECT_EQ(fileId("Vex"), 1000U);
    const Map<std::string, std::string>& item = store_->items[1000];
    EXPECT_EQ(item.getOr("title"), "Vex");
    EXPECT_EQ(item.getOr("tags"), "Character");
    EXPECT_EQ(item.getOr("description"), "Bites, then runs.") << "the item is described as the panel was filled";
    EXPECT_EQ(item.getOr("content"), savePath(characterFolder("Vex")));
    // No picture was put into the character's folder, so the item gets an empty preview.
    EXPECT_EQ(item.getOr("preview"), "");
    EXPECT_EQ(store_->pagesOpened, List<std::string>{"standin-store://item/1000"});
    EXPECT_TRUE(engine::fileExists(folder_ + "/1000/Vex.dat"));
    EXPECT_TRUE(gc->sessionDataBig->customCharacterSlots.contains(std::string("Vex")));

    // Dismissing the result ends the submission and leaves the editor.
    ASSERT_TRUE(e.notification->activeSelf());
    // The answer alone does not end the submission: the overlay stays until the notice is
    // dismissed. The flags and the panel change within CloseNotification itself, while the overlay
    // is checked only after two more frames.
    EXPECT_TRUE(e.workshopSubmissionOverlay->activeSelf());
    e.CloseNotification();
    EXPECT_FALSE(e.submittingWorkshopContent);
    EXPECT_TRUE(e.submittedWorkshopContent);
    EXPECT_FALSE(e.workshopSubmission->activeSelf());
    EXPECT_FALSE(gc->mainGUI->openedCharacterCreation);
    runFrames(2);
    EXPECT_FALSE(e.workshopSubmissionOverlay->activeSelf());
}

TEST_F(CharacterWorkshop, AnUpdateKeepsTheItemUnlessANewOneIsAskedFor) {
    share("Vex", false, true);
    ASSERT_EQ(fileId("Vex"), 1000U);

    // Loading the saved character brings its id 1000 back into the editor, and with the toggle off
    // the upload goes to that item, so the count stays at 1.
    share("Vex", true, false);
    EXPECT_EQ(store_->items.size(), 1U) << "an update creates nothing";
    EXPECT_EQ(editor().curPublishedFileID, 1000U);

    // The same character shared as new gets item 1001, and that id replaces 1000 in its file. Item
    // 1000 remains in the store, which makes two.
    share("Vex", true, true);
    EXPECT_EQ(store_->items.size(), 2U);
    EXPECT_EQ(fileId("Vex"), 1001U);
    EXPECT_EQ(store_->items[1001].getOr("title"), "Vex");
}

/// While it stands, every write of more than a few bytes fails, as it does on a full disk.
struct FullDisk {
    // The order matters. Passing the file size limit raises SIGXFSZ, which ends the process by
    // default, so the signal is ignored before the limit drops; the write then returns an error
    // instead. Only the soft limit is lowered to 16 bytes, since an unprivileged process could not
    // raise a lowered hard limit again. The limit holds for the whole process, so keep the
    // object's scope narrow.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit full{.rlim_cur = 16, .rlim_max = limit.rlim_max};
        formerHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    // Undone in reverse: the limit is lifted before the former handler returns, so no write can
    // meet the low limit with the signal active.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, formerHandler);
    }
    // A copy would restore the limit when it died, ending the full disk while the original still
    // stood.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    rlimit limit{};
    void (*formerHandler)(int) = nullptr;
};

// A character that cannot be saved goes up neither as an update of its item nor as a new one: the share fails with the
// store's notice, and the new item is given nothing.
TEST_F(CharacterWorkshop, ACharacterThatCannotBeSavedIsNotShared) {
    share("Vex", false, true);
    ASSERT_EQ(fileId("Vex"), 1000U);
    // The update pass leaves the store with item 1000 alone. The new item pass creates 1001 before
    // the save fails, which is why two items are counted at the end and the second is empty.
    for (const bool newItem : {false, true}) {
        CharacterCreation& e = open("Vex");
        // open() has not loaded the file here, so the id is set by hand to make the editor treat
        // the character as shared.
        e.curPublishedFileID = 1000;
        e.OpenWorkshopSubmission();
        runFrames(2);
        asNew()->setOn(newItem);
        {
            // The disk is full for the submission only. The block ends before the notice is read
            // and dismissed, so closing the editor runs under the normal limit.
            const FullDisk full;
            submit();
        }
        // The failed write says why itself, and reading it ends the submission as the store's result would.
        EXPECT_EQ(notice(), text("CantSaveCharacterData")) << (newItem ? "a new item" : "an update");
        EXPECT_TRUE(e.failedWorkshopContent);
        e.CloseNotification();
        runFrames(2);
        EXPECT_FALSE(e.workshopSubmissionOverlay->activeSelf());
        EXPECT_FALSE(gc->mainGUI->openedCharacterCreation);
    }
    // Asserted before the lookup, so that 1001 is read only once the store is known to hold a
    // second item.
    ASSERT_EQ(store_->items.size(), 2U);
    EXPECT_TRUE(store_->items[1001].empty());
}

TEST_F(CharacterWorkshop, ThePreviewIsTheFirstPictureOfTheFolderWhateverTheCaseOfItsExtension) {
    const std::string folder = savePath(characterFolder("Vex"));
    engine::makeFolder(folder);
    // File names are appended directly, so the folder path has to end in a separator. By name the
    // text file comes first and must be passed over; of the two pictures, Shot.PNG precedes
    // Zed.jpg and also carries the upper-case extension.
    engine::writeFile(folder + "Notes.txt", "x");
    engine::writeFile(folder + "Shot.PNG", "x");
    engine::writeFile(folder + "Zed.jpg", "x");
    share("Vex", false, true);
    EXPECT_EQ(store_->items[1000].getOr("preview"), folder + "Shot.PNG");
}

TEST_F(CharacterWorkshop, AFailedSubmissionAlsoEndsInTheEditorClosing) {
    store_->askForAgreement = true;
    CharacterCreation& e = open("Vex");
    e.OpenWorkshopSubmission();
    runFrames(2);
    submit();
    EXPECT_EQ(notice(), text("NeedWorkshopAgreeTos"));
    EXPECT_TRUE(e.failedWorkshopContent);
    EXPECT_FALSE(engine::fileExists(savePath(characterFile("Vex")))) << "without the terms nothing is written";
    e.CloseNotification();
    EXPECT_FALSE(e.failedWorkshopContent);
    // This flag says that a submission has ended and been read, not that it succeeded: it is set
    // here after a failure just as after a success.
    EXPECT_TRUE(e.submittedWorkshopContent);
    EXPECT_FALSE(gc->mainGUI->openedCharacterCreation);
}

TEST_F(CharacterWorkshop, AnUpdateThatNeverStartsFailsAndLetsThePlayerOut) {
    store_->refuseUpdates = true;
    CharacterCreation& e = open("Vex");
    e.OpenWorkshopSubmission();
    runFrames(2);
    submit();
    EXPECT_EQ(notice(), text("GenericWorkshopFail"));
    EXPECT_TRUE(e.failedWorkshopContent);
    e.CloseNotification();
    runFrames(2);
    EXPECT_FALSE(e.submittingWorkshopContent);
    EXPECT_FALSE(e.workshopSubmissionOverlay->activeSelf());
    EXPECT_FALSE(gc->mainGUI->openedCharacterCreation);
}

// The upload's overlay still stands while its result waits to be read; the result lies over it, and its OK takes
// the pointer's click.
TEST_F(CharacterWorkshop, TheResultStandsOverTheUploadsOverlayAndItsOkTakesAClick) {
    CharacterCreation& e = open("Vex");
    e.OpenWorkshopSubmission();
    runFrames(2);
    submit();
    ASSERT_EQ(notice(), text("WorkshopSucceed"));
    ASSERT_TRUE(e.workshopSubmissionOverlay->activeSelf());
    const Ref<Node> ok = e.notification->find("Answers")->find("OKButton");
    // The click goes through the input system instead of calling CloseNotification, so an overlay
    // lying above the button would take it and the checks below would fail. The pointer is moved
    // first, and press and release are posted in separate frames.
    engine::Input::post(engine::MouseMoveEvent{middleOf(ok)});
    runFrames(2);
    engine::Input::post(engine::MouseButtonEvent{0, true});
    runFrames(1);
    engine::Input::post(engine::MouseButtonEvent{0, false});
    runFrames(3);
    EXPECT_FALSE(e.submittingWorkshopContent);
    EXPECT_FALSE(gc->mainGUI->openedCharacterCreation);
}

TEST_F(CharacterWorkshop, AnEmptyNameAtConfirmationKeepsThePromptAndAsksTheStoreNothing) {
    CharacterCreation& e = open("Vex");
    e.OpenWorkshopSubmission();
    runFrames(2);
    e.PressSubmitWorkshopContent();
    runFrames(2);
    // The name is emptied after the panel and the prompt have accepted it, so the confirmation has
    // to check it again for itself.
    e.characterNameField->setText("");
    // Counted just before confirming, so that calls made while the panel was opening do not
    // matter.
    const int calls = store_->calls;
    e.SubmitWorkshopContent();
    runFrames(2);
    EXPECT_EQ(notice(), text("NeedWorkshopContentName"));
    EXPECT_TRUE(e.workshopSubmitPrompt->activeSelf());
    EXPECT_FALSE(e.submittingWorkshopContent);
    EXPECT_EQ(store_->calls, calls);
}

TEST_F(CharacterWorkshop, AConsolesStoredCharactersFillTheLoadList) {
    CharacterCreation& e = open("Vex");
    const Shared<SaveCharacterData> stored = makeShared<SaveCharacterData>();
    stored->characterName = "Rook";
    // Two records go in, one of them empty. The empty one must be skipped and not become a button,
    // which leaves a list of 1.
    e.ConsoleCharacterDirectoryLoadCompleted({stored, Shared<Record>()});
    ASSERT_EQ(e.buttonsDataLoad.size(), 1U);
    EXPECT_EQ(e.buttonsDataLoad[0]->saveCharacterData->characterName, "Rook");
}

TEST_F(CharacterWorkshop, APadLostWithThePanelOpenLeavesNoPanelOverTheNextOpening) {
    CharacterCreation& e = open("Vex");
    e.OpenWorkshopSubmission();
    ASSERT_TRUE(e.workshopSubmission->activeSelf());
    runFrames(2);
    // The editor is closed without closing the panel first, so the panel's state has to be cleared
    // by the closing or by the next opening.
    e.CloseAll();
    runFrames(3);
    ASSERT_FALSE(gc->mainGUI->openedCharacterCreation);
    open("Zed");
    // The reference from the first opening is used again, which relies on the editor object
    // outliving its closing.
    EXPECT_FALSE(e.workshopSubmission->activeSelf());
    EXPECT_TRUE(e.basicDetails->activeSelf());
}

}  // namespace
}  // namespace gorvanth
