#include <functional>

#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/base/base64.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/io/files.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toast.h"
#include "engine/web/http.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/widgets/button_joy_selection_box.h"
#include "menus/widgets/button_joy_selector.h"
#include "menus/widgets/yes_no_popup_one_btn.h"
#include "menus/widgets/yes_no_window.h"
#include "net/network_checker.h"
#include "platform/qelv_config.h"
#include "platform/services_link.h"
#include "progression/unlock.h"
#include "progression/unlock_save_data.h"
#include "progression/unlocks.h"
#include "save/archives_manage.h"
#include "save/cloud_archive_manager.h"
#include "save/qelv_archives_mono.h"
#include "save/record_stream.h"
#include "save/save_game.h"
#include "save/save_game_data.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class ArchivesPanelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startInArena("Soldier", {.edition = Edition::Phone});
        logInToPlatform();
        ASSERT_TRUE(ArchivesManage::instance);
    }
    static ArchivesManage& panel() { return *ArchivesManage::instance; }
    static std::string file(std::string_view relative) { return gc->MyDataPath() + std::string(relative); }
    /// Stores an archive in the cloud, and waits until the cloud has it.
    void putArchive(int id, std::string title, std::string content = "x") {
        const auto stored = std::make_shared<bool>(false);
        CloudArchiveManager::SaveArchive(
            QelvConfig::UserId(), std::move(content), std::to_string(id), [stored](std::string) { *stored = true; },
            [](int code, std::string message) { ADD_FAILURE() << code << " " << message; },
            {.customName = std::move(title)});
        ASSERT_TRUE(runFramesUntil([stored] { return *stored; }));
    }
    /// Opens the panel and waits for its listing.
    void openPanel() {
        panel().ShowUp();
        // Behind any other cloud operation, three seconds apart.
        ASSERT_TRUE(runFramesUntil([] { return !panel().loadingMask->activeSelf(); }, wallClockLimit(15s)));
    }
    /// Saves the run and waits until its copy has gone up to the cloud, which answers in real time. Once the copy is
    /// there the game refreshes an open panel, and a refresh in the middle of a transfer would end the transfer.
    void saveTheRun() {
        gc->saveGame->Save();
        runFor(5s);
        ASSERT_TRUE(runFramesUntil([] { return engine::Scheduler::routineCount(*QelvArchivesMono::Instance()) == 0; },
                                   wallClockLimit(20s)));
    }
    /// Holds every answer of the cloud back at the services for a while, so that the panel can go while one is on its
    /// way.
    void slowCloud() {
        const Shared<HttpExchange> slow =
            Http::send({.method = "POST",
                        .url = ServicesLink::url("/control?service=archives&mode=slow&delay=1"),
                        .headers = controlHeaders()});
        ASSERT_TRUE(runFramesUntil([slow] { return slow->finished(); }));
    }
    /// Runs frames until the game has logged a line that holds `text`.
    bool runUntilLogged(const std::string& text) {
        bool logged = false;
        const int listener = addLogListener(
            [&](LogLevel, std::string_view line) { logged = logged || line.find(text) != std::string_view::npos; });
        const bool seen = runFramesUntil([&] { return logged; }, wallClockLimit(15s));
        removeLogListener(listener);
        return seen;
    }
    /// Runs frames until no request of the game is left on its way, its late answers delivered.
    void runUntilAnswered() {
        ASSERT_TRUE(runFramesUntil([] { return Http::pending() == 0; }, wallClockLimit(15s)));
        runFrames(3);
    }
    /// Confirms what the window asks.
    void confirm() {
        ASSERT_TRUE(panel().yesOrNo->node()->activeSelf());
        panel().yesOrNo->buttonYes->onClick();
        runFor(1s);
        ASSERT_TRUE(runFramesUntil([] { return !panel().loadingMask->activeSelf(); }, wallClockLimit(15s)));
    }
};

TEST_F(ArchivesPanelTest, ThePanelStandsOverTheTouchControls) {
    openPanel();
    const Ref<Canvas> own = panel().node()->get<Canvas>();
    ASSERT_TRUE(own && own->overrideSorting);
    const Ref<MobileControllerManager> touch = findAllOfType<MobileControllerManager>()[0];
    const Ref<Canvas> controls = Canvas::rootOf(touch->node());
    ASSERT_TRUE(Canvas::shows(touch->node()));
    EXPECT_GT(own->sortingOrder, controls->sortingOrder) << "the touch buttons would cover the panel's Close";
}

TEST_F(ArchivesPanelTest, TheConfirmationWritesItsQuestionWholeInsideItselfAboveTwoButtonsSideBySide) {
    openPanel();
    panel().PressedUploadUnlock();
    runFrames(2);
    const YesNoWindow& window = *panel().yesOrNo;
    ASSERT_TRUE(window.node()->activeSelf());
    const auto box = [](Ref<Node> node) { return node->get<RectNode>()->screenRect(); };
    const Rect frame = box(window.node());
    const Rect message = box(window.textMessage->node());
    const Rect yes = box(window.buttonYes->node());
    const Rect no = box(window.node()->find("ButtonNo"));
    EXPECT_FALSE(yes.overlaps(no)) << "the two buttons lay over each other";
    for (const Rect& inside : {message, yes, no}) {
        EXPECT_TRUE(frame.contains(inside.min()) && frame.contains(inside.max() - Vec2(1, 1)));
    }
    EXPECT_FALSE(message.overlaps(yes) || message.overlaps(no));
    EXPECT_LE(window.textMessage->shownSize().y, message.height) << "the question runs out of its place";
    EXPECT_LE(window.textMessage->lineCount(), 3) << "written in a narrow column";
}

TEST_F(ArchivesPanelTest, ARunsTitleShowsItsCharacterFloorAndDate) {
    // 2024-03-05 14:07 as seconds since the first day of year 1
    const std::string moment = "edd791e04";
    const std::string custom = ArchivesManage::DisplayGameTitle("1;Maxi;4;" + moment);
    EXPECT_EQ(custom, "Max... " + gc->FloorName(2, 2) + "  2024-03-05 14:07");
    // Names are cut by letters: a short Chinese name stays whole, a longer one keeps its first three letters.
    EXPECT_TRUE(ArchivesManage::DisplayGameTitle("1;阿强;4;" + moment).starts_with("阿强 "));
    EXPECT_TRUE(ArchivesManage::DisplayGameTitle("1;铁拳阿强;4;" + moment).starts_with("铁拳阿... "));
    const std::string builtIn = ArchivesManage::DisplayGameTitle("0;" + fmt::format("{:x}", 3) + ";f;" + moment);
    EXPECT_EQ(builtIn, gc->nameDB->GetNameAgent(3) + " " + gc->nameDB->GetName("Floor6Name", "Interface") +
                           "  2024-03-05 14:07");
    for (const std::string unchanged : {"plain text", "0;zz;1;1", "1;a;b"}) {
        EXPECT_EQ(ArchivesManage::DisplayGameTitle(unchanged), unchanged);
    }
}

TEST_F(ArchivesPanelTest, TheListingShowsTheUserSlotsInIdOrderAndWhatIsMissing) {
    putArchive(503, "c");
    putArchive(501, "a");
    putArchive(509, "beyond the slots");
    putArchive(502, "b");
    putArchive(504, "0");
    openPanel();
    ASSERT_EQ(panel()._active_panels.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panel()._active_panels[i]->textTip->text, "Save " + std::to_string(i + 1));
        EXPECT_EQ(panel()._active_panels[i]->id, 501 + i);
    }
    EXPECT_EQ(panel().panelGameCloud->textTitle->text, "No cloud save found");
    EXPECT_TRUE(panel().panelGameCloud->IsLocked());
    EXPECT_EQ(panel().panelUnlockCloud->textTitle->text, "No cloud save found");

    panel().RefreashUploadPage();
    panel().RefreashUploadPage();
    runFrames(2);
    ASSERT_EQ(panel()._active_game_panels.size(), panel().gameSlotCount);
    EXPECT_EQ(panel()._active_game_panels[0]->textButton->text, "Overwrite");
    EXPECT_EQ(panel()._active_game_panels[3]->textButton->text, "Upload");
    EXPECT_EQ(panel()._active_game_panels[3]->textTitle->text, "Empty");
}

TEST_F(ArchivesPanelTest, ARunGoesUpIntoAUserSlotAndComesBackAsTheSavedRun) {
    gc->sessionData->continues = 2;
    saveTheRun();
    openPanel();
    panel().RefreashUploadPage();
    runFrames(2);
    const Ref<PanelArchives> slot = panel()._active_game_panels[1];
    slot->PressedUploadGameplay();
    confirm();
    EXPECT_NE(slot->textTitle->text, "Empty");

    removeFile(file("/CloudData/SavedGame.dat"));
    openPanel();
    ASSERT_EQ(panel()._active_panels.size(), 1);
    panel()._active_panels[0]->PressedDownloadGameplay();
    confirm();
    const Shared<SaveGameData> run = readRecordStream(readFile(file("/CloudData/SavedGame.dat"))).as<SaveGameData>();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->continues, 2);
}

TEST_F(ArchivesPanelTest, ASlotThatHoldsNoSavedRunLeavesTheSavedRunAndTheLastPlayCopyAlone) {
    gc->sessionData->continues = 2;
    saveTheRun();
    const std::string savedRun = readFile(file("/CloudData/SavedGame.dat"));
    const std::string lastPlay = readFile(file("/GamePlayLast.1.dat"));
    ASSERT_FALSE(savedRun.empty());
    ASSERT_FALSE(lastPlay.empty());
    putArchive(503, "0;3;1;1", encodeBase64(writeRecordStream(gc->unlocks->CreateSaveData())));
    openPanel();
    ASSERT_EQ(panel()._active_panels.size(), 1);
    panel()._active_panels[0]->PressedDownloadGameplay();
    confirm();
    EXPECT_EQ(readFile(file("/CloudData/SavedGame.dat")), savedRun);
    EXPECT_EQ(readFile(file("/GamePlayLast.1.dat")), lastPlay);
}

TEST_F(ArchivesPanelTest, APadMovesAFrameOverThePanelsButtonsAndAnswersTheConfirmation) {
    constexpr int kPad = 7;
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
    openPanel();
    const auto tap = [&](engine::PadControl control, float value = 1) {
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = control, .value = value});
        runFrames(3);
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = control, .value = 0});
        runFor(0.5s);
    };
    const auto frameOn = [](const Ref<ButtonJoySelectionBox>& box, const Ref<Button>& button) {
        const Rect frame = box->node()->get<RectNode>()->screenRect();
        const Rect target = button->node()->get<RectNode>()->screenRect();
        return box->node()->activeInHierarchy() && box->currentSelect && box->currentSelect->UIButton() == button &&
               frame.width > target.width && frame.contains(target.center());
    };
    const Ref<ButtonJoySelectionBox> page = panel().selectionBox1;
    // The frame reads the arrows again once a short while has passed since it last moved.
    runFor(0.5s);
    ASSERT_TRUE(page->node()->get<engine::Image>()) << "the frame is drawn";
    EXPECT_TRUE(frameOn(page, panel().panelUnlockCloud->button)) << "it comes up on the top row";
    tap(engine::PadControl::LeftStickY, -1);
    runFor(1s);
    EXPECT_TRUE(frameOn(page, panel().panelUnlockLocal->button)) << "the stick moves it down";
    tap(engine::PadControl::A);
    ASSERT_TRUE(panel().yesOrNo->node()->activeSelf()) << "A presses the upload under it";
    const Ref<Node> question = panel().yesOrNo->node();
    const Ref<ButtonJoySelectionBox> window = componentOf<ButtonJoySelectionBox>(findBelow(question, "SelectionBox3"));
    ASSERT_TRUE(window) << "the confirmation has a frame of its own";
    EXPECT_TRUE(frameOn(window, componentOf<Button>(findBelow(question, "ButtonNo")))) << "which comes up on cancel";
    tap(engine::PadControl::A);
    EXPECT_FALSE(panel().yesOrNo->node()->activeSelf()) << "cancel closes it";
    EXPECT_FALSE(panel().loadingMask->activeSelf()) << "and the press went to nothing under it";
    tap(engine::PadControl::A);
    ASSERT_TRUE(panel().yesOrNo->node()->activeSelf());
    tap(engine::PadControl::DPadRight);
    runFor(1s);
    EXPECT_TRUE(frameOn(window, panel().yesOrNo->buttonYes)) << "the d-pad steps across to yes";
    tap(engine::PadControl::A);
    ASSERT_TRUE(runFramesUntil([] { return !panel().loadingMask->activeSelf(); }, wallClockLimit(15s)));
    EXPECT_TRUE(Toast::pending().contains("Your unlocks are up in the cloud!")) << "yes sent the unlocks up";
}

// The confirmation is answered as the menu's questions are: it comes up with its cancel selected, the arrows choose
// between its answers, and Escape or a pad's back cancels it; meanwhile a shade dims the page behind it, whose frame
// waits where it stood.
TEST_F(ArchivesPanelTest, TheKeysAndAPadsBackAnswerTheConfirmationAndThePageBehindItWaits) {
    constexpr int kPad = 7;
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
    openPanel();
    const auto key = [&](engine::Key pressed) {
        engine::Input::post(engine::KeyEvent{.key = pressed, .down = true});
        runFrames(2);
        engine::Input::post(engine::KeyEvent{.key = pressed, .down = false});
        runFor(0.5s);
    };
    const auto padBack = [&] {
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::B, .value = 1});
        runFrames(2);
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = engine::PadControl::B, .value = 0});
        runFor(0.5s);
    };
    const Ref<Node> question = panel().yesOrNo->node();
    const Ref<ButtonJoySelectionBox> page = panel().selectionBox1;
    const Ref<ButtonJoySelectionBox> window = componentOf<ButtonJoySelectionBox>(findBelow(question, "SelectionBox3"));
    ASSERT_TRUE(window);
    const auto on = [](const Ref<ButtonJoySelectionBox>& box, const Ref<Button>& button) {
        return box->currentSelect && box->currentSelect->UIButton() == button;
    };
    const Ref<Button> cancel = componentOf<Button>(findBelow(question, "ButtonNo"));
    const auto ask = [&] {
        key(engine::Key::Return);
        ASSERT_TRUE(question->activeSelf()) << "Return presses the upload under the frame";
        EXPECT_TRUE(on(window, cancel)) << "the confirmation offers its cancel first";
        EXPECT_FALSE(page->node()->activeInHierarchy()) << "the page's frame waits";
    };
    runFor(0.5s);
    key(engine::Key::DownArrow);
    ASSERT_TRUE(on(page, panel().panelUnlockLocal->button)) << "the arrows move the page's frame";

    // The arrows step between the answers and move nothing behind; Escape cancels.
    ask();
    const Ref<Node> shade = findBelow(question, "Shade");
    ASSERT_TRUE(shade && shade->activeInHierarchy());
    EXPECT_GT(shade->get<engine::Image>()->color.a, 0.5F) << "the page behind is dimmed";
    EXPECT_TRUE(shade->get<RectNode>()->screenRect().contains(middleOf(panel().panelUnlockCloud->button->node())));
    key(engine::Key::RightArrow);
    EXPECT_TRUE(on(window, panel().yesOrNo->buttonYes));
    key(engine::Key::LeftArrow);
    key(engine::Key::DownArrow);
    EXPECT_TRUE(on(window, cancel));
    key(engine::Key::Escape);
    EXPECT_FALSE(question->activeSelf()) << "Escape cancels";
    EXPECT_FALSE(panel().loadingMask->activeSelf()) << "and sends nothing";
    EXPECT_TRUE(page->node()->activeInHierarchy());
    EXPECT_TRUE(on(page, panel().panelUnlockLocal->button)) << "the page's frame stands where it stood";

    // A pad's back cancels it too; Return on the yes sends the unlocks.
    ask();
    padBack();
    EXPECT_FALSE(question->activeSelf()) << "the pad's back cancels";
    EXPECT_TRUE(panel().node()->activeSelf()) << "and leaves the panel open";
    ask();
    key(engine::Key::RightArrow);
    key(engine::Key::Return);
    ASSERT_TRUE(runFramesUntil([] { return !panel().loadingMask->activeSelf(); }, wallClockLimit(15s)));
    EXPECT_TRUE(Toast::pending().contains("Your unlocks are up in the cloud!"))
        << "Return on the yes sent the unlocks up";
}

// A notice with one button can come up over the panel, as a network fault's does: while it stands the panel's frame
// neither moves nor presses, and the press that puts it away, a key's or a pad's held for a while, presses nothing on
// the panel; once it is gone the frame moves again.
TEST_F(ArchivesPanelTest, ANoticeOverThePanelHoldsTheFramesArrowsAndPressesUntilItGoes) {
    constexpr int kPad = 7;
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
    openPanel();
    runFor(0.5s);
    const auto key = [&](engine::Key pressed) {
        engine::Input::post(engine::KeyEvent{.key = pressed, .down = true});
        runFrames(2);
        engine::Input::post(engine::KeyEvent{.key = pressed, .down = false});
        runFor(0.5s);
    };
    const auto hold = [&](engine::PadControl control, float value = 1) {
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = control, .value = value});
        runFrames(10);
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = control, .value = 0});
        runFor(0.5s);
    };
    const Ref<ButtonJoySelectionBox> page = panel().selectionBox1;
    const auto frameOn = [&](const Ref<Button>& button) { return page->currentSelect->UIButton() == button; };
    // On the row whose press asks to send the unlocks up.
    key(engine::Key::DownArrow);
    ASSERT_TRUE(frameOn(panel().panelUnlockLocal->button));
    const auto raise = [] {
        NetworkChecker::IsWeakNetwork = true;
        NetworkChecker::CanContinue(true);
        NetworkChecker::IsWeakNetwork = false;
    };
    const auto standing = [] { return YesNoPopupOneBtn::showing(); };
    struct Answer {
        const char* label;
        std::function<void()> give;
    };
    const Answer answers[] = {
        {.label = "Return", .give = [&] { key(engine::Key::Return); }},
        {.label = "the pad's confirm held", .give = [&] { hold(engine::PadControl::A); }},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.label);
        raise();
        runFrames(2);
        ASSERT_TRUE(standing());
        key(engine::Key::UpArrow);
        hold(engine::PadControl::LeftStickY, 1);
        EXPECT_TRUE(frameOn(panel().panelUnlockLocal->button)) << "the frame moved behind the notice";
        ASSERT_TRUE(standing()) << "a step put the notice away";
        answer.give();
        EXPECT_FALSE(standing());
        EXPECT_FALSE(panel().yesOrNo->node()->activeSelf()) << "the press went on to the upload under the frame";
        EXPECT_FALSE(panel().loadingMask->activeSelf());
    }
    key(engine::Key::UpArrow);
    EXPECT_TRUE(frameOn(panel().panelUnlockCloud->button)) << "once the notice is gone the arrows move the frame";
    key(engine::Key::DownArrow);

    // Over the panel's confirmation, the Escape that puts the notice away leaves the confirmation asking.
    key(engine::Key::Return);
    ASSERT_TRUE(panel().yesOrNo->node()->activeSelf());
    raise();
    runFrames(2);
    key(engine::Key::Escape);
    EXPECT_FALSE(standing());
    EXPECT_TRUE(panel().yesOrNo->node()->activeSelf()) << "the same Escape cancelled the confirmation";
    key(engine::Key::Escape);
    EXPECT_FALSE(panel().yesOrNo->node()->activeSelf());
}

TEST_F(ArchivesPanelTest, AnUnlockUploadThatTheCloudDoesNotTakeSaysSoAndChangesNothingHere) {
    const std::string unlocks = file("/CloudData/GameUnlocks.dat");
    const std::string before = fileExists(unlocks) ? readFile(unlocks) : "";
    openPanel();
    const Shared<HttpExchange> down = Http::send({.method = "POST",
                                                  .url = ServicesLink::url("/control?service=archives&mode=down"),
                                                  .headers = controlHeaders()});
    ASSERT_TRUE(runFramesUntil([down] { return down->finished(); }));
    panel().PressedUploadUnlock();
    confirm();
    EXPECT_TRUE(Toast::pending().contains("The upload failed. Try again in a bit……"));
    EXPECT_EQ(fileExists(unlocks) ? readFile(unlocks) : "", before);
}

TEST_F(ArchivesPanelTest, DownloadedUnlocksKeepWhatTheDeviceUnlockedAndTheLargerPurse) {
    List<Shared<Unlock>> locked;
    for (const Shared<Unlock>& unlock : gc->sessionDataBig->unlocks) {
        if (unlock->unlockType == "Item" && !unlock->unlocked) {
            locked.add(unlock);
        }
    }
    ASSERT_GE(locked.size(), 2);
    const std::string deviceOnly = locked[0]->unlockName;
    const std::string cloudOnly = locked[1]->unlockName;
    locked[0]->unlocked = true;
    gc->sessionDataBig->nuggets = 5;
    // Another device's copy: records of its own, not the entries of this table.
    const Shared<UnlockSaveData> cloudRecord =
        readRecordStream(writeRecordStream(gc->unlocks->CreateSaveData())).as<UnlockSaveData>();
    for (const Shared<Unlock>& entry : cloudRecord->unlocks) {
        if (entry->unlockType == "Item" && entry->unlockName == deviceOnly) {
            entry->unlocked = false;
        }
        if (entry->unlockType == "Item" && entry->unlockName == cloudOnly) {
            entry->unlocked = true;
        }
    }
    cloudRecord->nuggets = 3;
    putArchive(300, "1", encodeBase64(writeRecordStream(cloudRecord)));
    openPanel();
    panel().PressedDownloadUnlock();
    confirm();
    const auto unlocked = [](const std::string& name) {
        for (const Shared<Unlock>& unlock : gc->sessionDataBig->unlocks) {
            if (unlock->unlockName == name) {
                return unlock->unlocked;
            }
        }
        return false;
    };
    EXPECT_TRUE(unlocked(deviceOnly)) << deviceOnly;
    EXPECT_TRUE(unlocked(cloudOnly)) << cloudOnly;
    EXPECT_EQ(gc->sessionDataBig->nuggets, 5);
    const Shared<UnlockSaveData> written =
        readRecordStream(readFile(file("/CloudData/GameUnlocks.dat"))).as<UnlockSaveData>();
    ASSERT_TRUE(written);
    EXPECT_EQ(written->nuggets, 5);
}

/// Without a platform login the cloud refuses the listing; the panel says so on each cloud row, and that long line
/// stays on one line under the row's caption, clear of the caption and the button.
TEST_F(GameTest, AFailedCloudListingIsWrittenOnOneLineUnderEachRowsCaption) {
    startInArena("Soldier", {.edition = Edition::Phone});
    ASSERT_TRUE(ArchivesManage::instance);
    ArchivesManage& panel = *ArchivesManage::instance;
    panel.ShowUp();
    ASSERT_TRUE(runFramesUntil([&] { return !panel.loadingMask->activeSelf(); }, wallClockLimit(15s)));
    runFrames(2);
    const auto box = [](const Ref<Label>& label) { return label->node()->get<RectNode>()->screenRect(); };
    for (const Ref<PanelArchives>& row : {panel.panelUnlockCloud, panel.panelGameCloud}) {
        ASSERT_EQ(row->textTitle->text, "Couldn't read it. Try Refresh in a little while");
        EXPECT_EQ(row->textTitle->lineCount(), 1);
        EXPECT_EQ(row->textTip->lineCount(), 1);
        EXPECT_LE(box(row->textTitle).max().x, row->button->node()->get<RectNode>()->screenRect().x)
            << "clear of the button";
    }
}

// The panel stands over a running home base, and its frame reads every pad: the pad's steps and its stick go to the
// panel alone, and the player behind it neither walks nor changes weapons. Once it is closed they play again.
TEST_F(ArchivesPanelTest, WhileThePanelIsOpenThePadPlaysNothingBehindIt) {
    constexpr int kPad = 7;
    engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
    const Ref<Agent> player = gc->playerAgent;
    const InvDatabase& items = *player->inventory;
    const auto hold = [&](engine::PadControl control, float value = 1) {
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = control, .value = value});
        runFrames(10);
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = control, .value = 0});
        runFor(0.5s);
    };
    const auto where = [&] { return player->node()->position().xy(); };
    const std::string weapon = items.equippedWeapon->invItemName;
    openPanel();
    runFor(0.5s);
    const Vec2 start = where();
    for (const engine::PadControl step : {engine::PadControl::DPadLeft, engine::PadControl::DPadRight}) {
        hold(step);
    }
    hold(engine::PadControl::LeftStickY, -1);
    EXPECT_EQ(items.equippedWeapon->invItemName, weapon) << "the d-pad chose no toolbar weapon";
    EXPECT_EQ(where(), start) << "the stick did not walk the player";
    EXPECT_FALSE(panel().selectionBox1->currentSelect->UIButton() == panel().panelUnlockCloud->button)
        << "the stick moved the panel's frame";
    panel().CloseMe();
    hold(engine::PadControl::DPadRight);
    hold(engine::PadControl::LeftStickY, -1);
    EXPECT_NE(items.equippedWeapon->invItemName, weapon) << "closed, the d-pad chooses a weapon again";
    EXPECT_NE(where(), start) << "and the stick walks";
}

// The cloud's answers come from the platform bridge, which keeps the callbacks it was given until they come. A panel
// that closes or is rebuilt meanwhile ends the routines that asked: what they left with the bridge must still be safe
// to call, which the address checks see.
TEST_F(ArchivesPanelTest, AListingThatAnswersAfterThePanelClosedLeavesThePanelToListAgain) {
    // The first listing comes after what the start-up asks of the cloud, so that the next one is the panel's alone.
    openPanel();
    panel().CloseMe();
    slowCloud();
    panel().ShowUp();
    ASSERT_TRUE(runUntilLogged("调用云存读取 api=Qelvanar_getGameData"));
    panel().CloseMe();
    runUntilAnswered();
    putArchive(501, "a");
    openPanel();
    EXPECT_EQ(panel()._active_panels.size(), 1);
}

TEST_F(ArchivesPanelTest, ATransferWhosePanelWentMeanwhileEndsQuietlyAndTheCloudKeepsWhatWentUp) {
    gc->sessionData->continues = 2;
    saveTheRun();
    openPanel();
    panel().RefreashUploadPage();
    runFrames(2);
    slowCloud();
    // The game rebuilds the slots under an upload, as it does when a saved run reaches the cloud meanwhile.
    panel()._active_game_panels[1]->PressedUploadGameplay();
    ASSERT_TRUE(panel().yesOrNo->node()->activeSelf());
    panel().yesOrNo->buttonYes->onClick();
    ASSERT_TRUE(runUntilLogged("Try save = id = 502"));
    panel().RefreashUploadPage();
    runUntilAnswered();
    openPanel();
    ASSERT_EQ(panel()._active_panels.size(), 1) << "the run went up, though nobody waited for the answer";

    const std::string savedRun = file("/CloudData/SavedGame.dat");
    removeFile(savedRun);
    panel()._active_panels[0]->PressedDownloadGameplay();
    ASSERT_TRUE(panel().yesOrNo->node()->activeSelf());
    panel().yesOrNo->buttonYes->onClick();
    ASSERT_TRUE(runUntilLogged("调用云存读取 api=Qelvanar_getGameData uid=" + QelvConfig::UserId() + " roleId=502"));
    panel().CloseMe();
    runUntilAnswered();
    EXPECT_FALSE(fileExists(savedRun)) << "a download that nobody waits for any more installs nothing";
}

}  // namespace
}  // namespace gorvanth
