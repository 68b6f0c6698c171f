// The desktop store facade, against the stand-in store of a folder.
#include <filesystem>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_pack_data.h"
#include "platform/steam_gog.h"
#include "platform/store_service.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "save/record_stream.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class StoreFacadeTest : public GameTest {
protected:
    /// The stand-in store over a folder of its own, as `--store-stand-in` installs it, and the run using it.
    StandInStore& standIn(bool useIt = true) {
        folder_ = dataFolder() + "/StoreStandIn";
        makeFolder(folder_);
        auto store = std::make_unique<StandInStore>(folder_);
        StandInStore& kept = *store;
        StoreService::install(std::move(store));
        gc->sessionDataBig->usingSteam = useIt;
        gc->sessionDataBig->usingSteamReal = useIt;
        return kept;
    }
    void subscribe(std::string item, List<std::pair<std::string, std::string>> files) {
        makeFolder(folder_ + "/" + item);
        for (const auto& [name, bytes] : files) {
            writeFile(folder_ + "/" + item + "/" + name, bytes);
        }
    }
    std::string folder_;
};

TEST_F(StoreFacadeTest, OnThePhoneEveryOperationAnswersNeutrallyAndNoCallReachesTheStore) {
    startInArena("Soldier", {.edition = Edition::Phone});
    StandInStore& store = standIn(false);
    SteamGog& facade = *gc->steamGog;
    EXPECT_TRUE(facade.Initialized());
    EXPECT_EQ(facade.GetID(), 0U);
    EXPECT_EQ(facade.GetPersonaName(), "");
    EXPECT_EQ(facade.GetLobbyData(7, "version"), "");
    EXPECT_EQ(facade.GetCurrentGameLanguage(), "");
    EXPECT_EQ(facade.GetLobbyByIndex(0), 0U);
    EXPECT_EQ(facade.GetPingWith(7), -1);
    facade.CreateLobby(4);
    facade.SetLobbyData(7, "version", "1");
    facade.RequestLobbyData(7);
    facade.LeaveLobby(7);
    facade.AddRequestLobbyListStringFilter("a", "b");
    facade.RequestLobbyList();
    facade.SetAchievement("Floor_Floor3");
    facade.ClearAchievement("Floor_Floor3");
    facade.StoreStats();
    facade.RequestUserStatsAndAchievements();
    facade.ShowOverlayInviteDialog();
    facade.CloudSave("/tmp/x");
    facade.CopyWorkshopItems();
    gc->unlocks->DoUnlock("Floor3", "Floor");
    EXPECT_EQ(store.calls, 0) << "the phone asks no desktop store";
    EXPECT_FALSE(facade.Callback_ItemInstalled);
}

TEST_F(StoreFacadeTest, UnlocksRaiseTheirAchievementsAndTheStoredOnesAreRaisedAgainButTheStartingOnes) {
    startInArena("Soldier");
    StandInStore& store = standIn();
    gc->unlocks->DoUnlock("Floor3", "Floor");
    EXPECT_TRUE(store.achievements.contains("Floor_Floor3"));
    EXPECT_GE(store.statsStored, 1);
    gc->unlocks->ClearAchievement("Floor_Floor3");
    EXPECT_FALSE(store.achievements.contains("Floor_Floor3"));

    store.achievements.clear();
    for (const Shared<Unlock>& unlock : gc->sessionDataBig->unlocks) {
        unlock->unlocked = unlock->unlockType == "Agent" && oneOf(unlock->unlockName, {"Cop", "Hacker"});
    }
    gc->unlocks->SetInitialAchievements2();
    EXPECT_EQ(store.achievements, List<std::string>{"Agent_Cop"}) << "the hacker is there from the start";

    // Without the run using the store, nothing reaches it; on the Windows store's build the account is no one's.
    const int calls = store.calls;
    gc->sessionDataBig->usingSteam = false;
    gc->steamGog->SetAchievement("Agent_Cop");
    gc->steamGog->StoreStats();
    EXPECT_EQ(store.calls, calls);
    gc->sessionDataBig->usingSteam = true;
    gc->usingUWP = true;
    EXPECT_FALSE(gc->steamGog->LoggedOn());
    EXPECT_EQ(gc->steamGog->GetPersonaName(), "");
    EXPECT_EQ(gc->steamGog->GetID(), 0U);
    gc->steamGog->SetAchievement("Agent_Gorilla");
    EXPECT_FALSE(store.achievements.contains("Agent_Gorilla"));
    gc->usingUWP = false;
    EXPECT_EQ(gc->steamGog->GetPersonaName(), "Stand-in Player");
}

TEST_F(StoreFacadeTest, AnItemTheStoreTookInIsAnnouncedToTheFacadeAfterItsAnswerAndAFailedOneIsNot) {
    startInArena("Soldier");
    StandInStore& store = standIn();
    // The facade listens once it is enabled with the store in place, as it is when the store is installed at start.
    gc->steamGog->Callback_ItemInstalled = false;
    gc->steamGog->onEnable();
    // The store's answers and the facade's notices, in the order they come.
    List<std::string> events;
    const int listener = addLogListener([&](LogLevel, std::string_view text) {
        if (text.starts_with("OnItemInstalled")) {
            events.add(std::string(text));
        }
    });
    const std::string content = dataFolder() + "/Shared";
    makeFolder(content);
    writeFile(content + "/Set.dat", "pack");
    const auto submit = [&](std::uint64_t item, std::string folder) {
        const std::uint64_t handle = store.startItemUpdate("4711", item);
        store.setItemProperty(handle, "content", std::move(folder));
        store.submitItemUpdate(handle, "", [&](int result) { events.add(fmt::format("answer {}", result)); });
    };
    submit(1000, content);
    EXPECT_TRUE(events.empty()) << "nothing before the store's answers are delivered";
    runFrames(2);
    EXPECT_EQ(events, (List<std::string>{"answer 1", "OnItemInstalled: 4711 - 1000"}));
    events.clear();
    submit(1001, dataFolder() + "/Missing");
    runFrames(2);
    EXPECT_EQ(events, List<std::string>{"answer 2"}) << "nothing was installed";
    removeLogListener(listener);
}

TEST_F(StoreFacadeTest, SubscribedItemsAreCopiedByTheirRecordsKindAndOnlyWhatChangedIsCopiedAgain) {
    startInArena("Soldier");
    standIn();
    const std::string campaign = writeRecordStream(makeShared<CampaignData>());
    subscribe("1-campaign", {{"City Tour.dat", campaign}, {"preview.png", "picture"}});
    subscribe("2-pack", {{"Blocks.dat", writeRecordStream(makeShared<ChunkPackData>())}});
    subscribe("3-nothing", {{"notes.txt", "no record here"}});
    subscribe("4-escape", {{"...dat", campaign}});
    subscribe("5-garbled", {{"Broken.dat", "not a record stream"}});
    subscribe("6-empty", {});
    gc->steamGog->CopyWorkshopItems();
    const std::string data = gc->MyDataPath();
    EXPECT_TRUE(gc->sessionDataBig->copiedWorkshopItems);
    EXPECT_EQ(readFile(data + "/CampaignDownloads/City Tour/preview.png"), "picture");
    EXPECT_EQ(readFile(data + "/CampaignDownloads/City Tour/City Tour.dat"), campaign);
    EXPECT_TRUE(fileExists(data + "/ChunkPackDownloads/Blocks/Blocks.dat"));
    EXPECT_EQ(listFolders(data + "/CampaignDownloads"), List<std::string>{"City Tour"})
        << "a name that leads out of its folder is skipped";
    EXPECT_FALSE(fileExists(data + "/CampaignDownloads/...dat"));
    EXPECT_FALSE(fileExists(data + "/...dat"));
    EXPECT_FALSE(folderExists(data + "/CampaignDownloads/Broken"));

    // A second start leaves the same files alone and takes the one that changed.
    writeFile(data + "/CampaignDownloads/City Tour/preview.png", "edited here");
    writeFile(folder_ + "/1-campaign/preview.png", "new picture");
    // Two writes in a row may share a time stamp on a coarse clock; the store's copy is a second newer.
    namespace fs = std::filesystem;
    const std::string copy = data + "/CampaignDownloads/City Tour/preview.png";
    fs::last_write_time(folder_ + "/1-campaign/preview.png", fs::last_write_time(copy) + std::chrono::seconds(1));
    gc->steamGog->CopyWorkshopItems();
    EXPECT_EQ(readFile(data + "/CampaignDownloads/City Tour/preview.png"), "new picture");
    expectGuards(0);
}

}  // namespace
}  // namespace gorvanth
