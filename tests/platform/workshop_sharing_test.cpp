// Sharing the editor's chunk pack through the stand-in store, and taking it in again as a subscribed item.
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "editor/level_editor_content_test.h"
#include "engine/io/files.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/input_field.h"
#include "platform/steam_gog.h"
#include "platform/store_service.h"
#include "support/stand_in_store.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class WorkshopSharing : public LevelEditorContainers {
protected:
    StandInStore& standIn() {
        folder_ = dataFolder() + "/StoreStandIn";
        makeFolder(folder_);
        // A reference to the installed store, not a copy, so a test can change its settings and
        // read its items and call count while the editor works with it.
        StandInStore& kept = installStandInStore(folder_);
        gc->sessionDataBig->usingSteamReal = true;
        return kept;
    }
    /// The pack "Set" of one chunk, named for the workshop and sent off as a new item.
    void share(std::string title) {
        packOfOneChunk();
        editor->OpenWorkshopSubmission();
        // A failed ASSERT leaves only share(); the calling test runs on and fails at its own
        // checks.
        ASSERT_TRUE(editor->workshopSubmission->activeSelf());
        type(componentOf<InputField>(findBelow(editor->workshopSubmission, "WorkshopContentName")), std::move(title));
        editor->SubmitWorkshopContent();
        // Creating, filling and submitting are spread over frames; three are enough for the
        // outcome to be in the notification text.
        runFrames(3);
    }
    // Expected messages are looked up by key in the game's own name table, so rewording a text
    // does not break the tests.
    static std::string interface(std::string_view key) { return gc->nameDB->GetName(std::string(key), "Interface"); }
    std::string folder_;
};

TEST_F(WorkshopSharing, ANewItemIsCreatedFilledAndSubmittedAndItsPageOpens) {
    StandInStore& store = standIn();
    share("Shared Set");
    EXPECT_EQ(editor->notificationText->text, interface("WorkshopSucceed"));
    EXPECT_FALSE(editor->submittingWorkshopContent);
    ASSERT_EQ(editor->curPublishedFileID, 1000U);
    const Map<std::string, std::string>& item = store.items[1000];
    EXPECT_EQ(item.getOr("title"), "Shared Set");
    EXPECT_EQ(item.getOr("tags"), "Chunk Pack");
    EXPECT_EQ(item.getOr("content"), root() + "/ChunkPacks/Set/");
    EXPECT_EQ(store.pagesOpened, List<std::string>{"standin-store://item/1000"});
    EXPECT_TRUE(fileExists(folder_ + "/1000/Set.dat")) << "the store holds the pack's folder";

    // The shared pack comes back as a subscribed item at the next start.
    gc->steamGog->CopyWorkshopItems();
    EXPECT_TRUE(fileExists(gc->MyDataPath() + "/ChunkPackDownloads/Set/Set.dat"));
}

TEST_F(WorkshopSharing, AnUpdateWhosePackCannotBeSavedFailsAndSendsNothing) {
    StandInStore& store = standIn();
    share("Shared Set");
    ASSERT_EQ(editor->curPublishedFileID, 1000U);
    editor->CloseNotification();
    // A folder now stands where the pack's file belongs, so the editor's next save cannot write
    // it. The item already exists from the first share, which makes the second submission an
    // update.
    removeFile(root() + "/ChunkPacks/Set/Set.dat");
    makeFolder(root() + "/ChunkPacks/Set/Set.dat");
    // Taken after the successful share, so an equal count at the end means that the failed update
    // made no store call at all.
    const int calls = store.calls;
    editor->OpenWorkshopSubmission();
    editor->SubmitWorkshopContent();
    runFrames(3);
    EXPECT_EQ(editor->notificationText->text, interface("GenericWorkshopFail"));
    EXPECT_FALSE(editor->submittingWorkshopContent);
    EXPECT_EQ(store.calls, calls) << "the store was not asked to update the item with the old pack";
}

// A new item is created first and its pack saved after, with the item's id; a save that fails fails the share, and the
// item is given nothing.
TEST_F(WorkshopSharing, ANewItemWhosePackCannotBeSavedFailsAndIsNeitherFilledNorSubmitted) {
    StandInStore& store = standIn();
    // Blocks the file name before share() runs. Creation needs no pack file and still succeeds;
    // the save that follows it is what fails.
    makeFolder(root() + "/ChunkPacks/Set/Set.dat");
    share("Shared Set");
    EXPECT_EQ(editor->notificationText->text, interface("GenericWorkshopFail"));
    EXPECT_FALSE(editor->submittingWorkshopContent);
    ASSERT_TRUE(store.items.contains(1000)) << "the item was created";
    EXPECT_TRUE(store.items[1000].empty()) << "but neither filled nor submitted";
    // No folder for the id means that no content was handed over, in contrast to the successful
    // share, which leaves 1000/Set.dat there.
    EXPECT_FALSE(folderExists(folder_ + "/1000"));
    EXPECT_TRUE(store.pagesOpened.empty());
}

TEST_F(WorkshopSharing, TheItemKeepsItsIdWhenTheTermsAreStillToBeAcceptedAndWithoutTheStoreNothingStarts) {
    StandInStore& store = standIn();
    // The store creates the item but reports that its terms are not accepted yet. The id is kept,
    // while no content is sent.
    store.askForAgreement = true;
    share("Shared Set");
    EXPECT_EQ(editor->notificationText->text, interface("NeedWorkshopAgreeTos"));
    EXPECT_EQ(gc->steamGog->myFileId, 1000U);
    EXPECT_FALSE(fileExists(folder_ + "/1000/Set.dat"));

    editor->CloseNotification();
    gc->sessionDataBig->usingSteam = false;
    // With the store switched off, CreateItem() only puts up its message, and the three update
    // calls below return without reaching the store. The unchanged count covers all four.
    const int calls = store.calls;
    gc->steamGog->CreateItem();
    EXPECT_EQ(editor->notificationText->text, interface("NotLoggedIntoSteam"));
    gc->steamGog->StartItemUpdate();
    gc->steamGog->SetItemTitle("Nothing");
    gc->steamGog->SubmitItemUpdate();
    EXPECT_EQ(store.calls, calls);
}

}  // namespace
}  // namespace gorvanth
