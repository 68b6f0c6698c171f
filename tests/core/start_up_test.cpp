// The road from the program's start to the first floor, and the folders that it prepares on the way.
#include "app/version.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/base/base64.h"
#include "engine/io/files.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "platform/qelv_config.h"
#include "save/record_stream.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Follows the start of the program through the lines it logs and the files and folders it leaves
// behind. The fixture collects each logged line from its construction on, and lineStarting turns
// the first match into a position that can be compared. Further tests start a game and then repeat
// the wait for the start or send an invitation. The word filter tests have to write their settings
// before startGame, because the start reads them.
class StartUpTest : public GameTest {
protected:
    StartUpTest() {
        // The listener is in place before any test calls startGame, so the earliest lines of the
        // start are caught too.
        listener = addLogListener([this](LogLevel, std::string_view line) { lines.add(std::string(line)); });
    }
    // The listener writes to this object's list, so it has to be removed before the object goes
    // away.
    ~StartUpTest() override { removeLogListener(listener); }

    /// Where the first line that begins so was logged, or -1.
    int lineStarting(std::string_view start) const {
        for (int index = 0; index < lines.size(); ++index) {
            if (lines[index].starts_with(start)) {
                return index;
            }
        }
        return -1;
    }

    List<std::string> lines;
    int listener = 0;
};

TEST_F(StartUpTest, TheStagesComeInTheirOrderAndTheUsersFolderIsReadyBeforeTheSettings) {
    // Left where older builds kept it, with a setting that only the file can give.
    startSettings = [](SettingsSaveData& settings) { settings.screenShakeDisabled = true; };
    const Ref<Agent> player = startGame();

    // Scene, user folder, settings, unlocks, network, player 1, level building, play.
    const List<int> order{lineStarting("PERMANENT STARTER"),
                          lineStarting("------- LOADED SCENE -------"),
                          lineStarting("转移旧存档成功：/CloudData/GameSettings.dat"),
                          lineStarting("------------LoadTechSettings"),
                          lineStarting("LOADSETTINGS2"),
                          lineStarting("Load Unlock File"),
                          lineStarting("GC Network Manager Setup"),
                          lineStarting("CreateMultPlayerAgent"),
                          lineStarting("Letter Seed"),
                          lineStarting("gc.loadComplete = true"),
                          static_cast<int>(lines.size())};
    // A stage that was not logged has position -1 and fails the first check. The number of lines
    // closes the list, so the last stage is also compared with something.
    for (int step = 0; step + 1 < order.size(); ++step) {
        EXPECT_GE(order[step], 0) << step;
        EXPECT_LT(order[step], order[step + 1]) << step;
    }
    EXPECT_EQ(player->node()->name, "Playerr");
    EXPECT_TRUE(gc->realStartDone);
    EXPECT_TRUE(gc->sessionDataBig->loaded);

    const std::string root = GameController::PhoneRootPath();
    // Base64 can contain a slash, which would split the path, so the folder name has Xie for it,
    // jia for the plus sign, and no padding.
    EXPECT_EQ(root, dataFolder() + "/" +
                        replaceAll(replaceAll(replaceAll(encodeBase64(QelvConfig::UserId()), "/", "Xie"), "+", "jia"),
                                   "=", ""));
    for (const char* folder : {"CloudData", "BackupData", "Corrupted", "CloudData/Characters",
                               "CloudData/MutatorConfigs", "CloudData/TraitConfigs"}) {
        EXPECT_TRUE(folderExists(root + "/" + folder)) << folder;
    }
    EXPECT_TRUE(fileExists(root + "/transfer.back"));
    // The old settings file is moved, not copied: it is gone from the data folder, present in the
    // user's folder, and its setting is in force.
    EXPECT_FALSE(fileExists(dataFolder() + "/CloudData/GameSettings.dat"));
    EXPECT_TRUE(fileExists(root + "/CloudData/GameSettings.dat"));
    EXPECT_TRUE(gc->screenShakeDisabled);
}

TEST_F(StartUpTest, ASecondWaitForTheSameLevelOnlyMarksTheStartDone) {
    startGame();
    // Counted before the second wait, to show that it ends early and makes no further player.
    const int players = gc->playerAgentList.size();
    gc->start(gc->WaitForRealStart());
    runFrames(10);
    EXPECT_GE(lineStarting("ERROR: Already did WaitForRealStart"), 0);
    EXPECT_TRUE(gc->realStartDone);
    EXPECT_EQ(gc->playerAgentList.size(), players);
}

TEST_F(StartUpTest, AGalaxyInvitationQuitsToTheMenuTwoFramesAfterTheMenuShows) {
    startGame();
    gc->JoinLobbyAtStartGalaxy("lobby_456");
    // Five frames are more than the three that suffice once the menu shows, so nothing but the
    // missing menu holds the invitation back.
    runFrames(5);
    EXPECT_FALSE(gc->loadLevel->quittingToMainMenu);

    gc->menuGUI->onMenu = true;
    // After the first frame the number has been read from lobby_456, but the game goes on;
    // quitting starts within the next two.
    runFrames(1);
    EXPECT_EQ(gc->inviteLobbyGalaxy, 456U);
    EXPECT_FALSE(gc->loadLevel->quittingToMainMenu);
    runFrames(2);
    EXPECT_TRUE(gc->loadLevel->quittingToMainMenu);
    EXPECT_EQ(gc->sessionDataBig->inviteLobby, 456U);
    EXPECT_FALSE(gc->gettingInvitedToGame);
}

TEST_F(StartUpTest, ALobbyThatIsNoNumberJoinsNothing) {
    startGame();
    // The menu is already showing, so only the unreadable number can stop the join.
    gc->menuGUI->onMenu = true;
    gc->JoinLobbyAtStartGalaxy("lobby_12x");
    runFrames(5);
    EXPECT_EQ(gc->inviteLobbyGalaxy, 0U);
    EXPECT_FALSE(gc->loadLevel->quittingToMainMenu);
    // The text is refused as a whole rather than read as 12 up to the stray letter.
    EXPECT_GE(lineStarting("Not a lobby: 12x"), 0);
}

struct FilterLanguage {
    const char* language;
    const char* source;  // empty for none
};

class WordFilterTest : public GameTest, public testing::WithParamInterface<FilterLanguage> {};

// The bad-word filter reads the word list of the game's language; a few languages have a list under another name,
// and those written without spaces have none.
TEST_P(WordFilterTest, TheFilterTakesTheWordsOfTheGamesLanguage) {
    // The function stored below refers to this copy, so it has to live until startGame has used
    // it.
    const FilterLanguage row = GetParam();
    startSettings = [&](SettingsSaveData& settings) { settings.gameLanguage = row.language; };
    // A device that has run this build before, so that the language is the one the player chose.
    const Shared<TechSettingsSaveData> device = makeShared<TechSettingsSaveData>();
    device->setupFirstTime = true;
    device->lightingType = "Full";
    device->currentVersion = std::string(versionNumber());
    writeFile(dataFolder() + "/TechSettings.dat", writeRecordStream(device));
    startGame();
    // If the start had chosen another language, the comparison of word lists would be about the
    // wrong one.
    ASSERT_EQ(gc->sessionDataBig->gameLanguage, row.language);
    // The first character of an empty text is the terminating zero, so such a row expects an empty
    // list rather than a list with an empty name.
    const List<std::string> expected = *row.source ? List<std::string>{row.source} : List<std::string>{};
    EXPECT_EQ(gc->bwfSources, expected);
}

// The rows cover three outcomes: a list named like the language, a list under another name, and no
// list.
INSTANTIATE_TEST_SUITE_P(Languages, WordFilterTest,
                         testing::Values(FilterLanguage{"english", "english"},
                                         FilterLanguage{"brazilian", "portuguese"},
                                         FilterLanguage{"russian", "russian"}, FilterLanguage{"koreana", ""},
                                         FilterLanguage{"schinese", ""}, FilterLanguage{"latin", "english"}));

}  // namespace
}  // namespace gorvanth
