// The controller's rules that need no level. Its node stays inactive here, so the start-up does not run.
#include "core/game_controller.h"

#include "audio/sound_helper.h"
#include "core/coroutine_runner_singleton.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "core/timer.h"
#include "engine/audio/audio_source.h"
#include "engine/io/files.h"
#include "input/player_control.h"
#include "level/content/level_data.h"
#include "level/load_level.h"
#include "net/network_checker.h"
#include "platform/qelv_config.h"
#include "support/engine_test.h"
#include "text/name_db.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

namespace {

// Checks single rules of the controller on parts put together by hand: time scale, freeze frames,
// floor labels, scenario difficulty, chance, stock price and the save folder. The fixture hangs
// the partner components on the global gc, and a test then writes plain fields there, calls one
// method and reads the result back. State stays on gc between the steps of a test, so later steps
// often build on what earlier ones left. The tests at the end work on timing, manager lookup and
// time formatting without a controller.
class ControllerRulesTest : public EngineTest {
protected:
    // The order matters: the node is switched off before the first component goes on it, and gc is
    // set before the partners are hung on it.
    ControllerRulesTest() : node(Node::create("Idle")) {
        node->setActive(false);
        gc = node->add<GameController>();
        gc->sessionData = node->add<SessionData>();
        gc->sessionDataBig = node->add<SessionDataBig>();
        gc->playerControl = node->add<PlayerControl>();
        gc->loadLevel = node->add<LoadLevel>();
        gc->nameDB = node->add<NameDB>();
    }

    // The controller reaches sounds through soundHelperList, so a sound left off that list would
    // keep its pitch. With an original pitch of 1, the pitch read afterwards is the factor that
    // was applied.
    Ref<SoundHelper> addSound(bool noSlowdown) {
        const Ref<SoundHelper> sound = node->add<SoundHelper>();
        sound->audioSource = node->add<AudioSource>();
        sound->originalPitch = 1;
        sound->noSlowdown = noSlowdown;
        gc->soundHelperList.add(sound);
        return sound;
    }

    Ref<Node> node;
};

TEST_F(ControllerRulesTest, SlowMotionLowersPitchAndPhysicsStepButAPauseWins) {
    const Ref<SoundHelper> slowed = addSound(false);
    const Ref<SoundHelper> exempt = addSound(true);
    // At half speed the physics step is 0.01 and the ordinary sound drops to pitch 0.5, while the
    // one marked noSlowdown keeps 1.
    gc->secondaryTimeScale = 0.5f;
    gc->SetTimeScale();
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.01f);
    EXPECT_EQ(slowed->audioSource->pitch, 0.5f);
    EXPECT_EQ(exempt->audioSource->pitch, 1);

    // Pitch does not simply follow the time scale: at 0.8 time is still slowed, yet the sound is
    // back at 1. The check also shows that the earlier 0.5 is undone.
    gc->secondaryTimeScale = 0.8f;
    gc->SetTimeScale();
    EXPECT_EQ(slowed->audioSource->pitch, 1);

    // secondaryTimeScale is still 0.8 here, so the ordinary call has a speed it could set and must
    // leave the pause alone.
    gc->SetTimeScaleZero();
    gc->SetTimeScale();
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(ControllerRulesTest, AFreezeOfFourLastsFiveFramesUnlessSwitchedOff) {
    gc->freezeFrame = 4;
    int frozen = 0;
    // The flag is read after the count goes up, so the frame that raises it is counted and must
    // itself still be frozen; that is how 4 becomes 5. The bound of 10 ends the loop if the flag
    // does not come.
    while (!gc->justEndedFreezeFrame && frozen < 10) {
        runFrames(1);
        gc->SetTimeScale();
        ASSERT_EQ(Time::timeScale(), 0);
        ++frozen;
    }
    EXPECT_EQ(frozen, 5);

    // The flag is still up from the loop above, so the last check also shows that this call takes
    // it down.
    gc->freezeFrame = 4;
    gc->freezeFramesDisabled = true;
    gc->SetTimeScale();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(gc->justEndedFreezeFrame);
}

TEST_F(ControllerRulesTest, FloorsAreNumberedByDistrict) {
    const auto labels = [](bool quickGame) {
        List<std::string> all;
        for (int level = 0; level <= 17; ++level) {
            std::string number;
            std::string name;
            gc->FloorName(level, quickGame, number, name);
            all.add(number);
        }
        return join(all, " ");
    };
    // The spaces at both ends belong to empty labels: levels 0 and 17 have none. On the short
    // scale a district has two floors and 6 comes at level 11; from level 12 on the labels are
    // those of the normal scale, so 12 is 4-3 in both.
    EXPECT_EQ(labels(false), " 1-1 1-2 1-3 2-1 2-2 2-3 3-1 3-2 3-3 4-1 4-2 4-3 5-1 5-2 5-3 6 ");
    EXPECT_EQ(labels(true), " 1-1 1-2 2-1 2-2 3-1 3-2 4-1 4-2 5-1 5-2 6 4-3 5-1 5-2 5-3 6 ");
}

TEST_F(ControllerRulesTest, OnlyTheFirstTwoNamingsOfFloorOneInChineseAreTheBeginnersLevel) {
    const std::string slums = gc->nameDB->GetName("Floor1Name", "Interface");
    // The English naming comes first on purpose: it must not use up one of the two beginner's
    // namings, which both still follow below.
    gc->sessionDataBig->gameLanguage = "english";
    EXPECT_EQ(gc->FloorName(1), slums + " 1") << "the beginner's name is Chinese";
    gc->sessionDataBig->gameLanguage = "schinese";
    gc->chineseVersion = true;
    EXPECT_EQ(gc->FloorName(1), "新手关卡");
    EXPECT_EQ(gc->FloorName(1), "新手关卡");
    // The third naming falls back to the district's name with a circled digit, the same text that
    // DistrictFloorName gives directly.
    EXPECT_EQ(gc->FloorName(1), slums + "①层");
    EXPECT_EQ(gc->DistrictFloorName(1, 1), slums + "①层");
}

TEST_F(ControllerRulesTest, ScenarioDifficultyFollowsTheObjectThenTheFloorOnTheNormalOrShortScale) {
    const Ref<PlayfieldObject> object = node->add<PlayfieldObject>();
    struct Case {
        std::string choice;
        int floor;
        bool quickGame;
        int levelDifficulty;
        int expected;
    };
    // An object's own choice beats the floor, and 6 is capped at 5. Without a choice the normal
    // scale rises after three floors, so 3 gives 1, 4 gives 2 and 13 gives 5; the short scale
    // rises after two, so 2 gives 1, 3 gives 2 and 9 gives 5. Floor 0 counts as 1 and floor 40
    // stays at 5.
    const Case cases[] = {
        {"ScenarioDifficulty3", 16, false, 0, 3},
        {"ScenarioDifficulty5", 1, false, 0, 5},
        {"ScenarioDifficulty6", 1, false, 0, 5},
        {"", 0, false, 0, 1},
        {"", 3, false, 0, 1},
        {"", 4, false, 0, 2},
        {"", 12, false, 0, 4},
        {"", 13, false, 0, 5},
        {"", 40, false, 0, 5},
        {"", 2, true, 0, 1},
        {"", 3, true, 0, 2},
        {"", 8, true, 0, 4},
        {"", 9, true, 0, 5},
        // A custom level's own difficulty counts on the short scale, whatever the floor.
        {"", 1, false, 8, 4},
        {"", 13, false, 3, 2},
    };
    for (const Case& row : cases) {
        object->scenarioChoice = row.choice;
        gc->sessionDataBig->curLevelEndless = row.floor;
        // The rows share one controller, so a QuickGame left from the row before would put this
        // one on the short scale.
        gc->challenges->clear();
        if (row.quickGame) {
            gc->challenges->add("QuickGame");
        }
        // A levelDifficulty of 0 in a row stands for no custom level.
        gc->customLevel = row.levelDifficulty != 0;
        gc->loadLevel->customLevel = makeShared<LevelData>();
        gc->loadLevel->customLevel->levelDifficulty = row.levelDifficulty;
        EXPECT_EQ(gc->FindScenarioDifficulty(object), row.expected)
            << "\"" << row.choice << "\" floor " << row.floor << (row.quickGame ? " quick" : "");
    }

    // A test build goes by the theme instead.
    gc->debugMode = true;
    object->scenarioChoice.clear();
    // The last row left a custom level in place that gave 2, so these results show the theme
    // winning over it. Theme 3 gives 4, theme 5 stays at the cap of 5, and themes outside 0 to 5
    // give 1.
    for (const auto [theme, expected] : {std::pair{0, 1}, {3, 4}, {4, 5}, {5, 5}, {6, 1}, {-1, 1}}) {
        gc->levelTheme = theme;
        EXPECT_EQ(gc->FindScenarioDifficulty(object), expected) << "theme " << theme;
    }
}

TEST_F(ControllerRulesTest, PercentChanceNeverPassesZeroAndAlwaysPassesAHundred) {
    int halves = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        EXPECT_FALSE(gc->percentChance(0));
        EXPECT_TRUE(gc->percentChance(100));
        halves += gc->percentChance(50) ? 1 : 0;
    }
    // For 2000 even draws the standard deviation is about 22, so a margin of 100 lets chance fail
    // this very rarely.
    EXPECT_NEAR(halves, 1000, 100);
    int seconds = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        seconds += gc->Choose(1, 2) == 2 ? 1 : 0;
    }
    EXPECT_NEAR(seconds, 1000, 100);
}

TEST_F(ControllerRulesTest, TheStockPriceIsRoundedFromItsExactValue) {
    // The change reaches sessionData through SetMainStockPrice, so the price is read after both
    // calls. 55 times 1.1 is 60.5, and the expected 60 shows that this half is not rounded up.
    gc->ChangeStockPrice("Positive");
    gc->SetMainStockPrice();
    EXPECT_EQ(gc->sessionData->stockPrice, 1.1f);
    EXPECT_EQ(gc->FindStockMoney(55), 60);
}

TEST_F(ControllerRulesTest, OldSavesMoveIntoTheUsersFolderOnceTheUserIsKnown) {
    const std::string save = "/CloudData/2_SavedGame.dat";
    const std::string root = dataFolder() + "/Pz8XiePj5jiaYQ";
    // Both places hold a save of the same name, so the move has to settle a conflict.
    writeFile(dataFolder() + save, "old");
    writeFile(root + save, "replaced");

    // Without a user id the root is the plain data folder, and the old save must stay where it is.
    QelvConfig::setUserId("");
    EXPECT_EQ(GameController::PhoneRootPath(), dataFolder());
    EXPECT_EQ(readFile(dataFolder() + save), "old");

    QelvConfig::setUserId(
        "??"
        "?>>~a");
    // Emptying the path makes the next call work it out again, now with the user id set.
    GameController::setPhoneRootPath("");
    EXPECT_EQ(GameController::PhoneRootPath(), root);
    // The old save wins, the user's own is kept as transfer.back, and the source is gone, so this
    // is a move and not a copy.
    EXPECT_EQ(readFile(root + save), "old");
    EXPECT_EQ(readFile(root + "/transfer.back"), "replaced");
    EXPECT_FALSE(fileExists(dataFolder() + save));
    EXPECT_TRUE(folderExists(root + "/CloudData/TraitConfigs"));
}

TEST_F(EngineTest, ADelayedCallComesInRealTimeWhileTheGameIsPaused) {
    bool called = false;
    Time::setTimeScale(0);
    CoroutineRunnerSingleton::Instance()->DelayCall(2, [&] { called = true; });
    // With the time scale at 0 a delay in game time would not run out. The two checks, at 1.9 and
    // 2.1 seconds, close in on the 2 seconds asked for.
    runFor(1.9s);
    EXPECT_FALSE(called);
    runFor(0.2s);
    EXPECT_TRUE(called);
}

TEST_F(EngineTest, AManagerIsFoundOnFirstUseAndASecondOneIsReportedOnce) {
    // A lookup that finds nothing must not settle the answer, since the lookup below has to find a
    // manager made later.
    EXPECT_FALSE(NetworkChecker::Instance());
    int warnings = 0;
    const int listener = addLogListener([&](LogLevel level, std::string_view line) {
        warnings += level == LogLevel::Warning && line.starts_with("There is more than one manager");
    });
    const auto makeChecker = [](std::string name) {
        return buildNode(std::move(name), [](Ref<Node> root) { root->add<NetworkChecker>(); })->get<NetworkChecker>();
    };
    const Ref<NetworkChecker> first = makeChecker("Checker");
    const Ref<NetworkChecker> second = makeChecker("Checker2");
    // Both managers exist before this lookup, so either may be taken. What counts is that the next
    // lookup gives the same one and adds no second warning.
    const Ref<NetworkChecker> found = NetworkChecker::Instance();
    EXPECT_TRUE(found == first || found == second);
    EXPECT_EQ(NetworkChecker::Instance(), found);
    removeLogListener(listener);
    EXPECT_EQ(warnings, 1);
}

TEST(TimerTest, WritesHoursDownToHundredths) {
    // 3725.5 seconds are 3600 for one hour, 120 for two minutes, 5 seconds and 50 hundredths.
    EXPECT_EQ(Timer::FormatTime(3725.5f), "01:02:05:50");
}

}  // namespace

}  // namespace gorvanth
