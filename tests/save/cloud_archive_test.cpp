/*
 * Checks how saved runs and unlock progress travel between the local data folder and the player's
 * cloud archives. The game tests drive QelvArchivesMono or the platform SDK, run frames until the
 * services program has answered, then read the archive list or the files back to see what landed.
 * A stored archive carries its summary in its title: the unlock count for the unlock archive, a
 * semicolon-separated text for the run. The upload tests first set the last saving time and the
 * known cloud count by hand, because both decide whether an upload sets off. The two plain tests
 * at the end need no running game and cover only parsing and text forms.
 */
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/base/base64.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "engine/web/http.h"
#include "hud/quests/quest_marker.h"
#include "menus/characters/save_character_data.h"
#include "platform/deployment_settings.h"
#include "platform/qelv_config.h"
#include "platform/qelv_ios.h"
#include "platform/qn/qn_client_local.h"
#include "platform/quornel_qelv_sdk.h"
#include "platform/services_link.h"
#include "progression/unlock.h"
#include "progression/unlock_save_data.h"
#include "save/cloud_archive_manager.h"
#include "save/qelv_archives_mono.h"
#include "save/record_stream.h"
#include "save/save_game.h"
#include "save/save_game_data.h"
#include "support/game_test.h"
#include "support/kept_copies.h"
#include "support/services_process.h"
#include "support/wall_clock.h"

namespace gorvanth {
namespace {

// Callbacks handed to the cloud write into shared pointers they hold by value, so an answer that
// comes after a wait has timed out still writes to live memory instead of a dead stack frame.
class CloudArchiveTest : public GameTest {
protected:
    // Joins the two texts without adding a separator, so the relative path has to begin with a
    // slash, as in "/GamePlayLast.1.dat".
    static std::string file(std::string_view relative) { return gc->MyDataPath() + std::string(relative); }
    static QelvArchivesMono& cloud() { return *QelvArchivesMono::Instance(); }

    /// The archives of the player, as the common back end lists them. The answer comes in a later frame.
    static List<CloudArchiveData> listed() {
        const auto found = std::make_shared<std::optional<List<CloudArchiveData>>>();
        CloudArchiveManager::QueryAll(
            QelvConfig::UserId(), [found](std::string) { *found = CloudArchiveManager::ArchiveDataList; },
            [found](int code, std::string message) {
                // An error answer fails the test and also stores an empty list, which ends the
                // wait below at once instead of letting it use up its 20 seconds.
                ADD_FAILURE() << code << " " << message;
                found->emplace();
            });
        // Frames have to keep running for the answer to be delivered, while the limit counts real
        // time because the services program does not follow game time.
        EXPECT_TRUE(runFramesUntil([&] { return found->has_value(); }, wallClockLimit(20s)));
        return found->value_or(List<CloudArchiveData>());
    }
    // Asks for a fresh list on each call and runs frames meanwhile, so game time can move on
    // between two calls. An id that is not in the list gives nullopt.
    static std::optional<CloudArchiveData> archive(int id) {
        for (const CloudArchiveData entry : listed()) {
            if (entry.GetArchivesId() == id) {
                return entry;
            }
        }
        return std::nullopt;
    }
    /// Every line logged during the test.
    struct Logged {
        Logged()
            : listener(addLogListener([this](LogLevel, std::string_view text) { lines.add(std::string(text)); })) {}
        // Unregisters before the members are destroyed, since the listener writes into lines
        // through this object.
        ~Logged() { removeLogListener(listener); }
        bool anyHolds(std::string_view piece) const {
            return lines.any([&](const std::string& line) { return line.find(piece) != std::string::npos; });
        }
        // Must stay declared before listener: members are built in this order, and the callback
        // may add a line as soon as it is registered.
        List<std::string> lines;
        int listener;
    } logged;

    // Tells the services program to change how its archives behave, "down" to make them fail and
    // "up" to bring them back. It returns only after the exchange has finished, so the next cloud
    // call meets the new mode.
    void switchArchives(std::string_view mode) {
        const Shared<HttpExchange> exchange =
            Http::send({.method = "POST",
                        .url = ServicesLink::url(fmt::format("/control?service=archives&mode={}", mode)),
                        .headers = controlHeaders()});
        EXPECT_TRUE(runFramesUntil([exchange] { return exchange->finished(); }, wallClockLimit(20s)));
        EXPECT_TRUE(exchange->response.succeeded());
    }
    void startInPhoneArena() {
        startInArena("Soldier", {.edition = Edition::Phone});
        logInToPlatform();
    }
    /// What a download address of the cloud hands out.
    std::string download(const std::string& url) {
        const Shared<HttpExchange> exchange = Http::send({.url = url});
        EXPECT_TRUE(runUntil([exchange] { return exchange->finished(); }));
        EXPECT_TRUE(exchange->response.succeeded()) << exchange->response.status;
        return exchange->response.body;
    }
    /// Waits for the cloud's answer to a change.
    void waitFor(const std::function<void(CloudArchiveManager::OnText)>& change) {
        const auto answered = std::make_shared<bool>(false);
        change([answered](std::string) { *answered = true; });
        EXPECT_TRUE(runFramesUntil([answered] { return *answered; }, wallClockLimit(20s)));
    }
    // Deletes archive 300, the unlock archive, so that a row cannot see what an earlier one
    // stored. The answer's code is ignored: whatever the answer says, it ends the wait.
    void forgetUnlockArchive() {
        const auto answered = std::make_shared<bool>(false);
        CloudArchiveManager::DeleteGameDataByQNSDKCommon(QelvConfig::UserId(), {.role_id = "300"},
                                                         [answered](int, std::string) { *answered = true; });
        EXPECT_TRUE(runFramesUntil([answered] { return *answered; }, wallClockLimit(20s)));
    }
    // Builds one entry more than the requested number and leaves that last one locked. For 2 it
    // makes Entry0 and Entry1 unlocked and Entry2 locked, so a title of "2" proves that unlocked
    // entries are counted and not the list's length of 3.
    static Shared<UnlockSaveData> unlockRecord(int unlocked) {
        const auto data = makeShared<UnlockSaveData>();
        for (int i = 0; i < unlocked + 1; ++i) {
            data->unlocks.add(makeShared<Unlock>("Entry" + std::to_string(i), "Item", i < unlocked));
        }
        return data;
    }
};

TEST_F(CloudArchiveTest, ASavedRunGetsALastPlayCopyAndGoesToArchive200WithTheSameTitle) {
    startInPhoneArena();
    // A recognisable value to look for in the uploaded record at the end of the test.
    gc->sessionData->continues = 7;
    gc->saveGame->Save();
    runFrames(8);
    ASSERT_TRUE(fileExists(file("/GamePlayLast.1.dat")));
    std::string title;
    bool available = false;
    cloud().CheckLocalGamePlay(title, available);
    ASSERT_TRUE(available);
    EXPECT_TRUE(title.starts_with("0;")) << title;
    // Three semicolons mean four parts. The leading 0 stands for a run without a custom character;
    // the next test shows the 1 that custom ones get.
    EXPECT_EQ(std::count(title.begin(), title.end(), ';'), 3) << title;

    // About a second later, behind any other cloud operation.
    ASSERT_TRUE(runUntil([] { return archive(QelvArchivesMono::kRunArchive).has_value(); }, 15s));
    const std::optional<CloudArchiveData> run = archive(QelvArchivesMono::kRunArchive);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->name, title);
    // The download is Base64 text around a record stream, so both layers have to be undone before
    // the run's fields can be compared.
    const std::optional<std::string> bytes = decodeBase64Exactly(download(run->file_url.value_or("")));
    ASSERT_TRUE(bytes);
    const Shared<SaveGameData> uploaded = readRecordStream(*bytes).as<SaveGameData>();
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->continues, 7);
    EXPECT_FALSE(fileExists(engine::dataFolder() + "/TempCloudArchive/200.json")) << "the upload's file is gone";
}

TEST_F(CloudArchiveTest, ACustomCharactersTitleCarriesTheFirstFourLettersOfItsName) {
    startInArena();
    SaveGameData run;
    // The agent name "Custom" and the custom character's data sit under the same index 1. The loop
    // below changes only the name in that one shared record.
    run.agentName.emplace();
    (*run.agentName)[1] = "Custom";
    run.customCharacterData.emplace();
    (*run.customCharacterData)[1] = makeShared<SaveCharacterData>();
    // The cut counts characters, not bytes: the six Chinese characters take three bytes each in
    // UTF-8, and four of them, twelve bytes, remain whole. "Bo" is shorter than four and stays as
    // it is.
    for (const auto& [name, start] :
         {std::pair{"Bo", "1;Bo;"}, std::pair{"Maximilian", "1;Maxi;"}, std::pair{"铁拳阿强大哥", "1;铁拳阿强;"}}) {
        (*run.customCharacterData)[1]->characterName = name;
        EXPECT_TRUE(QelvArchivesMono::RunTitle(run).starts_with(start)) << QelvArchivesMono::RunTitle(run);
    }
}

TEST_F(CloudArchiveTest, TheUnlockFileGoesUpOnlyWithTenQuietSecondsAndNoFewerUnlocksThanTheCloudKnows) {
    startInPhoneArena();
    // Each of the first three rows breaks one condition: 5 seconds is under ten, an unlearned
    // count blocks although 11 seconds have passed, and 3 cloud unlocks outnumber 2 local ones.
    // The last row, with 11 seconds and 2 against 2, shows that an equal count is enough.
    const struct {
        float sinceLastOperation;
        int cloudCount;
        int localCount;
        bool uploaded;
    } cases[] = {
        {5, 0, 2, false},
        {11, QelvArchivesMono::kNotLearned, 2, false},
        {11, 3, 2, false},
        {11, 2, 2, true},
    };
    for (const auto& row : cases) {
        forgetUnlockArchive();
        // Set after the deletion, which runs frames, so that the row's age is measured right
        // before the upload call.
        cloud()._last_saving_time = Time::realTime() - row.sinceLastOperation;
        cloud()._cloud_unlocks = row.cloudCount;
        cloud().Upload(1, unlockRecord(row.localCount), "GameUnlocks");
        // Gives an upload time to set off, so that the rows expecting none do not pass merely by
        // looking too early.
        runFor(5s);
        // An upload that set off within those seconds lands when the services program answers, in real time.
        if (row.uploaded) {
            EXPECT_TRUE(runFramesUntil([] { return archive(QelvArchivesMono::kUnlockArchive).has_value(); },
                                       wallClockLimit(20s)));
        }
        const std::optional<CloudArchiveData> uploaded = archive(QelvArchivesMono::kUnlockArchive);
        EXPECT_EQ(uploaded.has_value(), row.uploaded) << row.sinceLastOperation << " " << row.cloudCount;
        if (uploaded) {
            EXPECT_EQ(uploaded->name, std::to_string(row.localCount));
        }
    }
}

TEST_F(CloudArchiveTest, TheCloudUnlockCountIsLearnedFromTheArchivesTitle) {
    startInPhoneArena();
    // No archive and a title that is not a number both count as 0, a learned value that lets
    // uploads proceed. It differs from kNotLearned, which holds them back.
    const struct {
        std::optional<std::string> title;
        int count;
    } cases[] = {{std::nullopt, 0}, {"7", 7}, {"None", 0}, {"many", 0}};
    for (const auto& row : cases) {
        forgetUnlockArchive();
        // The row without a title stores nothing, so the look finds no unlock archive at all.
        if (row.title) {
            waitFor([&](CloudArchiveManager::OnText done) {
                CloudArchiveManager::SaveArchive(QelvConfig::UserId(), "x", "300", done, {},
                                                 {.customName = *row.title});
            });
        }
        // Without this reset the last row would pass on the 0 left by the row before it, even if
        // nothing had been learned.
        cloud()._cloud_unlocks = QelvArchivesMono::kNotLearned;
        // The list comes from the services program, in real time: a busy machine answers after many frames. An
        // earlier look at the list may still be under way and end first with what it saw before this row's change,
        // so the test waits for the end of its own look.
        const RoutineHandle looking = cloud().TryLoadCloudUnlocks();
        ASSERT_TRUE(looking);
        EXPECT_TRUE(runFramesUntil([looking] { return !looking.running(); }, wallClockLimit(20s)));
        EXPECT_EQ(cloud().CloudUnlocks(), row.count) << row.title.value_or("no archive");
    }
}

TEST_F(CloudArchiveTest, AListThatCannotBeReadLeavesTheCloudCountUnknownSoNoUploadReplacesALargerCopy) {
    startInPhoneArena();
    // Stored while the archives still answer, so there is a larger copy to lose. If the failed
    // look were taken as a count of 0, the 2 local unlocks below would be enough to replace these
    // 57.
    waitFor([&](CloudArchiveManager::OnText done) {
        CloudArchiveManager::SaveArchive(QelvConfig::UserId(), "x", "300", done, {}, {.customName = "57"});
    });
    switchArchives("down");
    cloud()._cloud_unlocks = QelvArchivesMono::kNotLearned;
    logged.lines.clear();
    const RoutineHandle looking = cloud().TryLoadCloudUnlocks();
    ASSERT_TRUE(runFramesUntil([&] { return logged.anyHolds("Read archive failed") && !looking.running(); },
                               wallClockLimit(10s)));
    EXPECT_EQ(cloud().CloudUnlocks(), QelvArchivesMono::kNotLearned) << "not taken for an empty cloud";

    // With the archives back and 11 quiet seconds set, the unknown count is the only upload
    // condition still unmet.
    switchArchives("up");
    cloud()._last_saving_time = Time::realTime() - 11;
    // Clears the lines of the failed look, so the checks below see only what the upload call
    // causes.
    logged.lines.clear();
    cloud().Upload(1, unlockRecord(2), "GameUnlocks");
    // An upload would be on its way within a few seconds.
    EXPECT_FALSE(runFramesUntil([&] { return logged.anyHolds("Save archive"); }, wallClockLimit(3s)));
    EXPECT_FALSE(logged.anyHolds("申请云存"));
    const std::optional<CloudArchiveData> kept = archive(QelvArchivesMono::kUnlockArchive);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->name, "57");
}

TEST_F(CloudArchiveTest, TheDesktopMirrorsNothing) {
    startInArena();
    gc->saveGame->Save();
    // These two values would satisfy the quiet time and the count check, 2 local unlocks against
    // 0, so a missing upload has to come from the desktop setup.
    cloud()._last_saving_time = Time::realTime() - 11;
    cloud()._cloud_unlocks = 0;
    cloud().Upload(1, unlockRecord(2), "GameUnlocks");
    // Starts as true so that the check passes only if the call really writes false.
    bool able = true;
    int known = 0;
    cloud().CheckUnlocAble(able, known);
    EXPECT_FALSE(able);
    runFor(5s);
    EXPECT_FALSE(fileExists(file("/GamePlayLast.1.dat")));
    EXPECT_FALSE(logged.anyHolds("[CloudArchive]"));
    EXPECT_FALSE(logged.anyHolds("申请云存"));
}

TEST_F(CloudArchiveTest, ThePlatformsOwnChannelCarriesTheContentItselfAndNamesThePlayerByTheSdk) {
    const std::string settings = engine::dataFolder() + "/PlatformChannel.json";
    writeFile(settings, R"({"sdk.platformId": "1314"})");
    // Chosen before the game starts, so that the start and the platform login already run with
    // this platform id.
    DeploymentSettings::useFile(settings);
    // The destructor also runs when an ASSERT leaves the test early, so later tests do not inherit
    // this settings file.
    struct Restore {
        ~Restore() { DeploymentSettings::useFile(""); }
    } const restore;
    startInPhoneArena();
    ASSERT_TRUE(QuornelQELVSDK::isqelv());
    EXPECT_EQ(QelvConfig::userNick(), QNLocalUser::current().name) << "the nickname comes from the SDK";

    // Starts an SDK routine on the QELV_IOS instance and runs frames until it ends, so the calls
    // below happen strictly one after another. The list has to be synced after the save for
    // CurrentArchives to show the new archive.
    const auto run = [](Routine routine) {
        const RoutineHandle handle = QELV_IOS::Instance()->start(std::move(routine), "CloudCall");
        EXPECT_TRUE(runFramesUntil([handle] { return !handle.running(); }, wallClockLimit(10s)));
    };
    run(QuornelQELVSDK::SaveArchive(QelvArchivesMono::kUnlockArchive, "7", "QUJD"));
    std::optional<std::string> listed;
    run(QuornelQELVSDK::SyncArchiveList_QELV([&](std::string text) { listed = text; }, {}));
    EXPECT_EQ(listed, "处理完成");
    ASSERT_EQ(QuornelQELVSDK::CurrentArchives().size(), 1);
    EXPECT_EQ(QuornelQELVSDK::CurrentArchives()[0].name, "7");
    // On this channel file_url holds the saved text unchanged, whereas the common back end gives
    // an address that must be downloaded first.
    EXPECT_EQ(QuornelQELVSDK::CurrentArchives()[0].file_url, "QUJD") << "the content itself";
    std::string read;
    run(QuornelQELVSDK::ReadArchive_QELV(
        QelvArchivesMono::kUnlockArchive,
        [&](std::string id, std::string title, std::string content) { read = id + "|" + title + "|" + content; }, {}));
    EXPECT_EQ(read, "300|7|QUJD");
}

TEST_F(CloudArchiveTest, OnlyThePhonesHomeBaseOffersTheCloudArchives) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        SCOPED_TRACE(edition == Edition::Phone ? "phone" : "desktop");
        // Each edition starts from a fresh engine, so the agents and markers of the desktop round
        // cannot satisfy the checks of the phone round.
        resetEngine();
        const Ref<Agent> player = startGame({.floor = 0, .edition = edition});
        ASSERT_EQ(gc->levelType, "HomeBase");
        // The home base's own alien wears the archives' caption in both editions, as the home base's table has it.
        const Ref<Agent> resident =
            gc->agentList.find([](const Ref<Agent>& agent) { return agent->agentName() == "Alien"; });
        ASSERT_TRUE(resident);
        const bool captioned = gc->questMarkerList.any([&](const Ref<QuestMarker>& marker) {
            return marker->isHomeBaseMarker && marker->myObject == Ref<PlayfieldObject>(resident);
        });
        EXPECT_TRUE(captioned);
        const Vec3 at = player->node()->position();
        // A second alien is placed within 0.64 of the player for the interaction, separate from
        // the resident one checked above.
        const Ref<Agent> alien = spawnAgent("Alien", {at.x + 0.64F, at.y});
        alien->Interact(player);
        // Interact fills the button list, so it is read before the interaction is stopped.
        EXPECT_EQ(alien->buttons.contains("QelvArchivesManage"), edition == Edition::Phone);
        alien->StopInteraction();
    }
}

TEST_F(CloudArchiveTest, ThePhonesHomeBasePutsTheLastPlayCopyOverTheSavedRun) {
    startInArena();
    const std::string copy = file("/GamePlayLast.1.dat");
    const std::string run = file("/CloudData/SavedGame.dat");
    // A missing run is treated as empty text, so the comparison after the restore works whether or
    // not a run exists yet.
    const std::string before = fileExists(run) ? readFile(run) : "";
    cloud().RestorePlayData();
    EXPECT_EQ(fileExists(run) ? readFile(run) : "", before) << "without a copy nothing changes";
    // The two texts differ so that the content of the saved run tells which one won: "newer" means
    // it was left alone, "copy" means it was replaced.
    writeFile(copy, "copy");
    writeFile(run, "newer");

    // On the desktop the home base leaves the saved run alone; on the phone its arrival puts the copy back.
    resetEngine();
    startGame({.floor = 0});
    EXPECT_EQ(readFile(run), "newer");
    resetEngine();
    startGame({.floor = 0, .edition = Edition::Phone});
    EXPECT_EQ(readFile(run), "copy");
    EXPECT_EQ(keptCopy("SavedGame.dat"), "newer") << "the run it replaced is kept";

    // An empty copy, as a stop in the middle of its first write could once leave, holds no run to put back.
    writeFile(copy, "");
    // The phone start above left "copy" in the saved run, so "newer" has to be written again
    // before the empty copy is tried.
    writeFile(run, "newer");
    resetEngine();
    startGame({.floor = 0, .edition = Edition::Phone});
    EXPECT_EQ(readFile(run), "newer");
}

TEST(CloudArchiveDataTest, ListTextsOfEveryShapeAreRead) {
    // In this form the archive's id is the key of the outer object, so "200" fills both role_id
    // and save_id, and customName becomes the name. Fields the text lacks come out as empty text.
    const List<CloudArchiveData> common =
        CloudArchiveManager::ParseQNSDKCommonGameDataResult(R"({"200": {"fileUrl": "u", "customName": "12"}})");
    ASSERT_EQ(common.size(), 1);
    EXPECT_EQ(common[0].role_id, "200");
    EXPECT_EQ(common[0].save_id, "200");
    EXPECT_EQ(common[0].name, "12");
    EXPECT_EQ(common[0].file_url, "u");
    EXPECT_EQ(common[0].uid, "");
    EXPECT_EQ(common[0].custom_data, "");

    // The byte order mark and the space in front must be skipped before the JSON starts. The list
    // may be wrapped in "items", and a single object counts as a list of one, while unreadable
    // text gives an empty list rather than an error.
    const List<CloudArchiveData> wrapped =
        CloudArchiveManager::ParseToList("\xEF\xBB\xBF {\"items\": [{\"role_id\": \"501\"}, {\"role_id\": \"502\"}]}");
    ASSERT_EQ(wrapped.size(), 2);
    EXPECT_EQ(wrapped[1].GetArchivesId(), 502);
    EXPECT_TRUE(CloudArchiveManager::ParseToList("[]").empty());
    EXPECT_TRUE(CloudArchiveManager::ParseToList("not json").empty());
    EXPECT_EQ(CloudArchiveManager::ParseToList(R"({"role_id": "300"})").size(), 1);

    // The other platform's list takes only the array form, and leaves out what is no archive.
    const List<CloudArchiveData> apple =
        CloudArchiveManager::ParseToList_IOS(R"([{"role_id": "501"}, 7, {"name": "n"}])");
    // Of the three elements only the number 7 is dropped. The object without a role_id is kept,
    // which makes two.
    ASSERT_EQ(apple.size(), 2);
    EXPECT_EQ(apple[0].GetArchivesId(), 501);
    EXPECT_EQ(apple[1].role_id, "") << "a missing value is the empty text";
    EXPECT_TRUE(CloudArchiveManager::ParseToList_IOS(R"({"role_id": "501"})").empty());
}

// The whole text has to be a number: "12x" gives -1 and not 12, the same result as for a missing,
// empty or wordy id.
TEST(CloudArchiveDataTest, AnArchiveIdIsItsRoleIdAsANumber) {
    const struct {
        std::optional<std::string> roleId;
        int id;
    } cases[] = {{"300", 300}, {"", -1}, {std::nullopt, -1}, {"abc", -1}, {"12x", -1}};
    for (const auto& row : cases) {
        EXPECT_EQ(CloudArchiveData{.role_id = row.roleId}.GetArchivesId(), row.id) << row.roleId.value_or("none");
    }
    const CloudArchiveData described{.uid = "u", .role_id = "2", .name = "n", .file_url = "f"};
    // The saveId in this text is taken from role_id: save_id is never set here, yet the 2 appears.
    EXPECT_EQ(described.ToString(), "CloudArchiveData [uid=u, saveId=2, fileLocalName=n, fileUrl=f]");
}

}  // namespace
}  // namespace gorvanth
