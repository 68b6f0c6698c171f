// The statistics panel at a floor's end: what it shows, what the floor earns, and how play goes on from it.
#include "menus/screens/stats_screen.h"

#include <string>
#include <tuple>

#include <fmt/format.h>

#include "agents/relationships/relationships.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/widgets/skill_bar.h"
#include "input/touch/mobile_controller_manager.h"
#include "level/content/campaign_data.h"
#include "level/content/level_data.h"
#include "level/elevator.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "menus/screens/big_message.h"
#include "menus/screens/end_stats.h"
#include "progression/stats.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "save/settings_save_data.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

void finishMissions(Ref<Agent> player) {
    for (const Shared<Quest> quest : List(gc->quests->mainQuestList)) {
        gc->quests->CompleteQuest(player, quest);
    }
}

/// The eight figures of a floor's tally, as the statistics panel shows them.
struct Figures {
    int killed = 0;
    int knockedOut = 0;
    int innocentsKilled = 0;
    int angered = 0;
    int damageTaken = 0;
    float timeTaken = 0;
    int destruction = 0;
    int stoleItems = 0;
};

/// Player 1's tally of the floor being played.
void setFloorFigures(Stats& stats, const Figures& figures) {
    stats.killed[1] = figures.killed;
    stats.knockedOut[1] = figures.knockedOut;
    stats.innocentsKilled[1] = figures.innocentsKilled;
    stats.angered[1] = figures.angered;
    stats.damageTaken[1] = figures.damageTaken;
    stats.timeTaken[1] = figures.timeTaken;
    stats.destruction[1] = figures.destruction;
    stats.stoleItems[1] = figures.stoleItems;
}

/// How often the player's skill bar has announced the award so far: each award is one caption in its queue.
int captions(Ref<Agent> player, std::string_view award) {
    const std::string name = gc->nameDB->GetName(award, "Interface");
    int count = 0;
    for (const std::string& caption : player->skillBar->DynamicTextQueue) {
        count += caption.starts_with(name + "<size=") ? 1 : 0;
    }
    return count;
}

TEST_F(GameTest, AFloorFinishedUnhurtInUnderTwoMinutesAwardsNoDamageTakenAndTimeBonusOnceEach) {
    const Ref<Agent> player = startGame({.character = "Soldier"});
    finishMissions(player);
    runFor(3s);
    ASSERT_EQ(gc->stats->damageTaken[1], 0);
    ASSERT_LT(gc->stats->timeTaken[1], 120);
    gc->elevatorUp->Interact(player);
    gc->elevatorUp->PressedButton("ElevatorGoUp");
    // Each mission banner stops the game for a moment, and the panel comes a second of game time after the exit.
    ASSERT_TRUE(runUntil([] { return gc->mainGUI->openedStatsScreen; }, 30s));

    const StatsScreen& screen = *gc->mainGUI->statsScreenScript;
    // Captions join the queue at its end and leave it at its front, one at a time.
    int noDamage = 0;
    int quick = 0;
    int shownNoDamage = 0;
    int shownQuick = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const int nowNoDamage = captions(player, "NoDamageTaken");
        const int nowQuick = captions(player, "TimeBonus");
        noDamage += std::max(0, nowNoDamage - shownNoDamage);
        quick += std::max(0, nowQuick - shownQuick);
        shownNoDamage = nowNoDamage;
        shownQuick = nowQuick;
        runFrames(1);
    }
    EXPECT_EQ(noDamage, 1);
    EXPECT_EQ(quick, 1);
    EXPECT_TRUE(screen.gavePoints);
    EXPECT_EQ(screen.damageTaken2->text, "0");
    EXPECT_NE(screen.instructionText->text.find(" E "), std::string::npos) << "a keyboard player goes on with E";
}

TEST_F(GameTest, TheRunsElectionScoreMovesByOneForAFloorThatGainedOrLostAndStaysWithinItsBounds) {
    // The floor's score starts at -5, and each agent who came round to the player adds one.
    const struct {
        int aligned;
        int runBefore;
        bool quick;
        int floorScore;
        int runAfter;
    } rows[] = {
        {5, 0, false, 0, 0},      {12, 0, false, 7, 1},  {12, 15, false, 7, 15},
        {0, -15, false, -5, -15}, {12, 10, true, 7, 10}, {0, -3, false, -5, -4},
    };
    const Ref<Agent> player = startInArena("Soldier");
    List<Ref<Agent>> people;
    for (int i = 0; i < 12; ++i) {
        people.add(spawnAgent("SlumDweller", at(static_cast<float>(i % 6) * 2 - 5, i < 6 ? 5 : 8)));
    }
    StatsScreen& screen = *player->mainGUI->statsScreenScript;
    for (const auto& row : rows) {
        for (int i = 0; i < people.size(); ++i) {
            people[i]->relationships->SetRelInitial(player, "Neutral");
            people[i]->relationships->SetRel(player, i < row.aligned ? "Aligned" : "Neutral");
        }
        if (row.quick) {
            gc->challenges->add("QuickGame");
        }
        gc->sessionData->electionScore[1] = row.runBefore;
        screen.DoStatsScreenUnlocks(1);
        EXPECT_EQ(screen.currentLevelElectionScore, row.floorScore) << row.aligned;
        EXPECT_EQ(gc->sessionData->electionScore[1], row.runAfter) << row.aligned << " from " << row.runBefore;
        gc->challenges->remove("QuickGame");
    }
}

TEST_F(GameTest, InCoopEachPlayerGoesOnFromTheirPanelAndTheFloorWaitsForBoth) {
    const Ref<Agent> first = startGame({.players = 2});
    const Ref<Agent> second = gc->playerAgent2;
    finishMissions(first);
    runFor(3s);
    gc->exitPoint->TryToExit(first);
    runFor(1.2s);
    gc->exitPoint->TryToExit(second);
    ASSERT_TRUE(runUntil([] { return gc->mainGUI->openedStatsScreen && gc->mainGUI2->openedStatsScreen; }, 30s));
    StatsScreen& one = *first->mainGUI->statsScreenScript;
    StatsScreen& two = *second->mainGUI->statsScreenScript;
    one.Continue();
    EXPECT_TRUE(one.instructionText->node()->activeSelf()) << "a press in the first half second does not count";
    runFor(0.6s);
    one.Continue();
    EXPECT_FALSE(one.instructionText->node()->activeSelf());
    EXPECT_FALSE(one.dontChangeStats) << "player 1 waits for player 2";
    runFor(1s);
    EXPECT_FALSE(gc->loadLevel->switchingLevel);
    two.Continue();
    EXPECT_TRUE(two.dontChangeStats);
    leaveStatsScreens();
    ASSERT_TRUE(runUntil([] { return gc->loadLevel->switchingLevel; }, 10s));
}

TEST_F(GameTest, TheLastFloorOfACustomCampaignSaysSoInWordsAndEarnsNothing) {
    const Ref<Agent> player = startGame({.character = "Soldier"});
    const Shared<CampaignData> campaign = makeShared<CampaignData>();
    for (int floor = 0; floor < gc->sessionDataBig->curLevelEndless; ++floor) {
        campaign->levelList.add(makeShared<LevelData>());
    }
    gc->customCampaign = true;
    gc->loadLevel->customCampaign = campaign;
    finishMissions(player);
    runFor(3s);
    const int points = gc->sessionData->skillPoints[1];
    gc->exitPoint->TryToExit(player);
    ASSERT_TRUE(runUntil([] { return gc->mainGUI->openedStatsScreen && gc->mainGUI->openedBigMessage; }, 30s));
    runFor(1s);
    EXPECT_TRUE(gc->finishedCustomCampaign);
    EXPECT_EQ(gc->sessionData->skillPoints[1], points) << "the floor's awards are not given";
    EXPECT_EQ(gc->mainGUI->bigMessageScript->myText->text, gc->nameDB->GetName("CompletedCustomCampaign", "Interface"));
}

TEST_F(GameTest, TheRunsEndShowsWhatKilledThePlayerAndWhoUnlessNoOneDid) {
    const Ref<Agent> player = startGame({.character = "Soldier"});
    player->statusEffects->ChangeHealth(-1000);
    ASSERT_TRUE(runUntil([] { return gc->mainGUI->openedStatsScreen; }, 30s));
    runFor(0.5s);
    const StatsScreen& screen = *gc->mainGUI->statsScreenScript;
    EXPECT_NE(screen.top->text.find(gc->nameDB->GetName("StatsTop2", "Interface")), std::string::npos);
    EXPECT_TRUE(screen.damageTaken3->text.empty()) << "the run's end shows the run's totals in one column";
    const struct {
        const char* killer;
        std::string shown;
    } rows[] = {
        {"Self", ""},
        {"Nature", ""},
        {"Playerr1", ""},
        {"Cop", gc->nameDB->GetName("Cop", "Agent")},
        {"NoSuchAgentType", "NoSuchAgentType"},
    };
    for (const auto& row : rows) {
        player->deathKiller = row.killer;
        runFrames(1);
        EXPECT_EQ(screen.deathKiller2->text, row.shown) << row.killer;
        EXPECT_EQ(screen.deathKiller->text.empty(), row.shown.empty()) << row.killer;
    }
    const struct {
        const char* method;
        std::string shown;
    } causes[] = {
        {"Fire", gc->nameDB->GetName("DeathMethod_Fire", "Interface")},
        {"", ""},
        {"NoSuchCause", ""},
    };
    for (const auto& cause : causes) {
        player->deathMethod = cause.method;
        player->deathMethodItem = "";
        player->deathMethodObject = "";
        runFrames(1);
        EXPECT_EQ(screen.deathMethod2->text, cause.shown) << cause.method;
        EXPECT_EQ(screen.deathMethod->text.empty(), cause.shown.empty()) << cause.method;
        EXPECT_EQ(screen.deathMethod2->text.find("E_"), std::string::npos) << cause.method;
    }
}

TEST_F(GameTest, OnThePhoneAFingerOnTheFloorsPanelGoesOn) {
    const Ref<Agent> player = startGame({.character = "Soldier", .edition = Edition::Phone});
    finishMissions(player);
    runFor(3s);
    gc->exitPoint->TryToExit(player);
    StatsScreen& screen = *gc->mainGUI->statsScreenScript;
    ASSERT_TRUE(runUntil([&] { return gc->mainGUI->openedStatsScreen && screen.timeToNextStep > 0.6F; }, 30s));
    ASSERT_TRUE(screen.instructionText->node()->activeSelf());
    EXPECT_EQ(screen.instructionText->text, gc->nameDB->GetName("PressA2Continue", "Interface"));
    tap(middleOf(screen.backgroundImage));
    EXPECT_TRUE(screen.dontChangeStats) << "the tap is the continue press that the panel asks for";
    EXPECT_FALSE(screen.instructionText->node()->activeSelf());
}

/// The texts of the panel that show, with where their letters stand on the screen: as wide as their lines, set in
/// their boxes by their alignment.
Rect lettersOf(const engine::Label& label, bool clipped = true) {
    const Ref<engine::RectNode> rect = label.node()->get<engine::RectNode>();
    const Rect box = rect->screenRect();
    const float shown = label.shownSize().x * box.width / rect->width();
    const float width = clipped ? std::min(box.width, shown) : shown;
    const bool left = label.align == engine::Align::Left || label.align == engine::Align::TopLeft ||
                      label.align == engine::Align::BottomLeft;
    const bool centred = label.align == engine::Align::Center || label.align == engine::Align::Top ||
                         label.align == engine::Align::Bottom;
    const float x = left ? box.x : centred ? box.x + (box.width - width) / 2 : box.max().x - width;
    return {x, box.y, width, box.height};
}

List<std::pair<std::string, Rect>> shownTexts(const StatsScreen& screen) {
    List<std::pair<std::string, Rect>> texts;
    for (const Ref<engine::Label> label : screen.node()->getAllInChildren<engine::Label>()) {
        if (label->text.empty() || !engine::Canvas::seenOnScreen(label->node())) {
            continue;
        }
        texts.add({label->text, lettersOf(*label)});
    }
    return texts;
}

/// On the phone the final tally ends above the buttons Home and Character, which stand at the foot of the screen's
/// middle, and the floor's panel keeps its prompt under its last row; the frame holds every text it shows, on screens
/// of 16:9, 19.5:9 and 4:3.
TEST_F(GameTest, OnThePhoneTheFinalTallyEndsAboveTheDeathButtonsAndHoldsItsTexts) {
    const engine::Resolution sizes[] = {{1280, 720}, {1560, 720}, {1024, 768}};
    for (const engine::Resolution& size : sizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        engine::Screen::setResolution(size.width, size.height, false);
        Ref<Agent> player = startGame({.character = "Soldier", .floor = 2, .edition = Edition::Phone});
        player->statusEffects->ChangeHealth(-1000);
        player->deathMethod = "Fire";
        player->deathKiller = "Cop";
        ASSERT_TRUE(runUntil([] { return gc->questNotification->deathAnimationComplete; }, 20s));
        runFor(1.6s);  // the buttons show, then unlock and fade in
        const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
        ASSERT_TRUE(touch->ShowingDied());
        const StatsScreen& screen = *gc->mainGUI->statsScreenScript;
        const Rect frame = screen.backgroundImage->get<engine::RectNode>()->screenRect();
        const Rect whole{0, 0, engine::Screen::size().x, engine::Screen::size().y};
        EXPECT_TRUE(whole.contains(frame.min()) && whole.contains(frame.max() - Vec2(1, 1))) << "the tally's frame";
        for (const char* name : {"Button Home", "Button Role"}) {
            const Rect button = touch->_ui_died_area->find(name)->get<engine::RectNode>()->screenRect();
            EXPECT_FALSE(button.overlaps(frame)) << name << " stands over the tally";
        }
        const List<std::pair<std::string, Rect>> tally = shownTexts(screen);
        EXPECT_GE(tally.size(), 20) << "the rows of the tally with their values";
        for (const auto& [text, rect] : tally) {
            EXPECT_TRUE(frame.contains(rect.min()) && frame.contains(rect.max())) << text << " outside the frame";
        }

        // A floor's end: the prompt to go on stands in the frame, under the last row.
        engine::Screen::setResolution(size.width, size.height, false);
        player = startGame({.character = "Soldier", .edition = Edition::Phone});
        finishMissions(player);
        runFor(3s);
        gc->exitPoint->TryToExit(player);
        StatsScreen& floor = *gc->mainGUI->statsScreenScript;
        ASSERT_TRUE(runUntil([&] { return gc->mainGUI->openedStatsScreen && floor.timeToNextStep > 0.6F; }, 30s));
        ASSERT_FALSE(floor.instructionText->text.empty());
        const Rect panel = floor.backgroundImage->get<engine::RectNode>()->screenRect();
        const Rect prompt = floor.instructionText->node()->get<engine::RectNode>()->screenRect();
        for (const auto& [text, rect] : shownTexts(floor)) {
            EXPECT_TRUE(panel.contains(rect.min()) && panel.contains(rect.max())) << text << " outside the frame";
            if (text != floor.instructionText->text) {
                EXPECT_FALSE(rect.overlaps(prompt)) << text << " under the prompt";
            }
        }
    }
    engine::Screen::setResolution(1280, 720, false);
}

// The panel is one for the whole game: after a run that ended, the next floor's panel opens on that floor's figures,
// never for a frame on the final tally it showed last.
TEST_F(GameTest, AfterARunThatEndedTheNextFloorsPanelOpensOnItsOwnFigures) {
    Ref<Agent> player = startGame({.character = "Soldier"});
    player->statusEffects->ChangeHealth(-1000);
    ASSERT_TRUE(runUntil([] { return gc->mainGUI->questNotification->deathAnimationComplete; }, 30s));
    runFor(1s);
    gc->mainGUI->statsScreenScript->Continue();
    gc->mainGUI->ShowCharacterSelect();
    acceptCharacterSelect();
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 30s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 60s));
    player = gc->playerAgent;
    finishMissions(player);
    runFor(3s);
    gc->elevatorUp->Interact(player);
    gc->elevatorUp->PressedButton("ElevatorGoUp");
    const StatsScreen& screen = *gc->mainGUI->statsScreenScript;
    ASSERT_TRUE(runUntil([] { return gc->mainGUI->openedStatsScreen; }, 30s));
    const std::string tally = gc->nameDB->GetName("StatsTop2", "Interface");
    int framesOnTheTally = 0;
    for (int frame = 0; frame < 60; ++frame) {
        framesOnTheTally += contains(screen.top->text, tally) || !screen.deathMethod2->text.empty() ? 1 : 0;
        runFrames(1);
    }
    EXPECT_EQ(framesOnTheTally, 0) << screen.top->text;
}

// A level that starts with fewer than four players in the scene where four played takes the panel back to its own
// layout, with each row's figures beside its name again. (The game's own ways of changing the number of players load
// the scene afresh; the panel does not rely on that.)
TEST_F(GameTest, BackFromFourPlayersThePanelsFiguresStandInTheirRowsAgain) {
    startGame({.character = "Soldier", .floor = 0, .players = 4});
    ASSERT_TRUE(gc->fourPlayerMode);
    StatsScreen& screen = *gc->mainGUI->statsScreenScript;
    ASSERT_TRUE(screen.didSetFourPlayerVals);
    // One player from now on, and the home base again without loading the scene.
    gc->loadLevel->switchLevelMessage = "NoCoop";
    gc->coopMode = false;
    gc->fourPlayerMode = false;
    gc->sessionDataBig->coopMode = false;
    gc->sessionDataBig->fourPlayerMode = false;
    gc->sessionDataBig->threePlayer = false;
    gc->loadLevel->RestartGame(0);
    ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 30s));
    ASSERT_TRUE(runUntil(levelIsPlayable, 60s));
    ASSERT_FALSE(gc->fourPlayerMode);
    const Ref<StatsScreen> now = gc->mainGUI->statsScreenScript;
    ASSERT_EQ(now, Ref<StatsScreen>(&screen)) << "the panel stayed";
    ASSERT_TRUE(now->didSetNormalVals);
    const struct {
        Ref<Label> StatsScreen::* label;
        Ref<Label> StatsScreen::* value;
    } rows[] = {
        {&StatsScreen::killed, &StatsScreen::killed2},
        {&StatsScreen::killed, &StatsScreen::killed3},
        {&StatsScreen::timeTaken, &StatsScreen::timeTaken3},
        {&StatsScreen::floorNum, &StatsScreen::floorNum2},
        {&StatsScreen::electionScoreMain, &StatsScreen::electionScoreMain2},
    };
    for (const auto& row : rows) {
        const Ref<Label> label = (*now).*row.label;
        const Ref<Label> value = (*now).*row.value;
        ASSERT_TRUE(label && value);
        EXPECT_EQ(value->node()->parent(), label->node()) << label->node()->name;
    }
}

// With three or four players each pad's hint to scroll its figures stands in the foot of the panel's small frame, under
// the rows it scrolls, and clear of the prompt to go on under the frame, in either camera.
class FourPlayerFloorEndTest : public GameTest, public testing::WithParamInterface<std::tuple<int, std::string>> {};

TEST_P(FourPlayerFloorEndTest, EachPadsScrollHintStandsInItsFrameApartFromThePromptToGoOn) {
    const auto& [players, camera] = GetParam();
    constexpr int kFirstPad = 10;
    for (int pad = 0; pad < players - 1; ++pad) {
        engine::Input::post(engine::PadConnectedEvent{.padId = kFirstPad + pad});
    }
    startSettings = [camera](SettingsSaveData& settings) { settings.splitScreenModeFourPlayer = camera; };
    const Ref<Agent> first = startGame({.character = "Soldier", .players = players});
    ASSERT_TRUE(gc->fourPlayerMode);
    finishMissions(first);
    runFor(3s);
    for (int seat = 1; seat <= players; ++seat) {
        gc->exitPoint->TryToExit(gc->player(seat));
    }
    ASSERT_TRUE(runUntil(
        [players] {
            for (int seat = 1; seat <= players; ++seat) {
                if (!gc->mainGUIOf(seat)->openedStatsScreen) {
                    return false;
                }
            }
            return true;
        },
        30s));
    runFor(1s);
    const auto rect = [](const Ref<Node>& node) { return node->get<RectNode>()->screenRect(); };
    const auto inside = [](const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x &&
               inner.max().y <= outer.max().y;
    };
    for (int seat = 2; seat <= players; ++seat) {
        SCOPED_TRACE(seat);
        const StatsScreen& panel = *gc->mainGUIOf(seat)->statsScreenScript;
        ASSERT_TRUE(panel.instructionText1FourPlayer->node()->activeInHierarchy());
        ASSERT_TRUE(panel.instructionText->node()->activeInHierarchy());
        const Rect frame = rect(panel.backgroundImage);
        const Rect view = rect(panel.scrollRect->node());
        const Rect hint = rect(panel.instructionText1FourPlayer->node());
        const Rect picture = rect(panel.instructionTextImage1FourPlayer->node());
        const Rect prompt = rect(panel.instructionText->node());
        for (const Rect& part : {hint, picture}) {
            EXPECT_TRUE(inside(part, frame)) << "in the frame";
            EXPECT_LE(part.max().y, view.y) << "under the rows";
            EXPECT_GT(part.y, prompt.max().y) << "above the prompt to go on, apart from it";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seats, FourPlayerFloorEndTest,
                         testing::Combine(testing::Values(3, 4), testing::Values("Full", "Split")),
                         [](const auto& info) {
                             return fmt::format("{}{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

// Each figure shows the floor's count beside its name, and the run's total, this floor with the finished ones, after
// a bar; the times as minutes and seconds.
TEST_F(GameTest, TheTallyShowsEachFiguresFloorCountAndTheRunsTotal) {
    const Ref<Agent> player = startGame({.character = "Soldier"});
    finishMissions(player);
    runFor(3s);
    Stats& stats = *gc->stats;
    Shared<EndStats>& earlier = gc->sessionData->endStats[1];
    if (!earlier) {
        earlier = makeShared<EndStats>();
    }
    EndStats& finished = *earlier;
    finished.killed = 3;
    finished.knockedOut = 1;
    finished.innocentsKilled = 2;
    finished.angered = 5;
    finished.damageTaken = 40;
    finished.timeTaken = 125.5f;
    finished.destruction = 9;
    finished.stoleItems = 4;
    // The floor's clock stops, so that the time shown is the one set here.
    player->stopTime = true;
    setFloorFigures(stats, {.killed = 3,
                            .knockedOut = 0,
                            .innocentsKilled = 1,
                            .angered = 3,
                            .damageTaken = 57,
                            .timeTaken = 603.9f,
                            .destruction = 2,
                            .stoleItems = 1});
    gc->elevatorUp->Interact(player);
    gc->elevatorUp->PressedButton("ElevatorGoUp");
    ASSERT_TRUE(runUntil([] { return gc->mainGUI->openedStatsScreen; }, 30s));
    runFor(0.5s);

    const StatsScreen& screen = *gc->mainGUI->statsScreenScript;
    const struct {
        const char* key;
        Ref<Label> label;
        Ref<Label> floor;
        Ref<Label> run;
        const char* onFloor;
        const char* inRun;
    } rows[] = {
        {"StatsKilled", screen.killed, screen.killed2, screen.killed3, "3", "| 6"},
        {"StatsKnockedOut", screen.knockedOut, screen.knockedOut2, screen.knockedOut3, "0", "| 1"},
        {"StatsInnocentsKilled", screen.innocentsKilled, screen.innocentsKilled2, screen.innocentsKilled3, "1", "| 3"},
        {"StatsAngered", screen.angered, screen.angered2, screen.angered3, "3", "| 8"},
        {"StatsDamageTaken", screen.damageTaken, screen.damageTaken2, screen.damageTaken3, "57", "| 97"},
        {"StatsTimeTaken", screen.timeTaken, screen.timeTaken2, screen.timeTaken3, "10:03", "| 12:09"},
        {"StatsDestruction", screen.destruction, screen.destruction2, screen.destruction3, "2", "| 11"},
        {"StatsStoleItems", screen.stoleItems, screen.stoleItems2, screen.stoleItems3, "1", "| 5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(row.label->text, "<color=#00ffff>" + gc->nameDB->GetName(row.key, "Interface") + ": </color>");
        EXPECT_EQ(row.floor->text, row.onFloor);
        EXPECT_EQ(row.run->text, row.inRun);
    }
}

// The floor's bonuses, each by its own figure at the edges of its rule. Each row starts from a floor that earns
// none: a gun and a blade used, a little broken and stolen, one angered and one killed, some damage, slow.
TEST_F(GameTest, EachFloorBonusIsEarnedAtItsOwnEdgeAndNoneByAPlayerWhoDied) {
    const Ref<Agent> player = startInArena("Soldier");
    StatsScreen& screen = *gc->mainGUI->statsScreenScript;
    Stats& stats = *gc->stats;
    const List<std::string> bonuses = {"NoGuns",       "OnlyFists",     "Destruction", "NoDestruction",
                                       "StoleLots",    "NoAngerLevel",  "NoKillLevel", "Massacre",
                                       "ManySleeping", "NoDamageTaken", "TimeBonus"};
    const struct Row {
        const char* what;
        std::function<void()> change;
        List<std::string> earned;
    } rows[] = {
        {"nothing", [] {}, {}},
        {"no gun", [&] { stats.gunsUsed[1] = false; }, {"NoGuns"}},
        {"no blade either", [&] { stats.gunsUsed[1] = stats.meleeUsed[1] = false; }, {"NoGuns", "OnlyFists"}},
        {"no blade but a gun", [&] { stats.meleeUsed[1] = false; }, {}},
        {"30 destroyed", [&] { stats.destruction[1] = 30; }, {"Destruction"}},
        {"29 destroyed", [&] { stats.destruction[1] = 29; }, {}},
        {"nothing destroyed", [&] { stats.destruction[1] = 0; }, {"NoDestruction"}},
        {"15 stolen", [&] { stats.stoleItems[1] = 15; }, {"StoleLots"}},
        {"14 stolen", [&] { stats.stoleItems[1] = 14; }, {}},
        {"nobody angered", [&] { stats.angered[1] = 0; }, {"NoAngerLevel"}},
        {"nobody killed", [&] { stats.killed[1] = 0; }, {"NoKillLevel"}},
        {"nobody killed but by a follower",
         [&] {
             stats.killed[1] = 0;
             stats.indirectlyKilled[1] = 1;
         },
         {}},
        {"20 killed", [&] { stats.killed[1] = 20; }, {"Massacre"}},
        {"19 killed", [&] { stats.killed[1] = 19; }, {}},
        {"20 knocked out", [&] { stats.knockedOut[1] = 20; }, {"ManySleeping"}},
        {"unhurt", [&] { stats.damageTaken[1] = 0; }, {"NoDamageTaken"}},
        {"just under two minutes", [&] { stats.timeTaken[1] = 119.9f; }, {"TimeBonus"}},
        {"two minutes", [&] { stats.timeTaken[1] = 120; }, {}},
        {"dead, with every figure a bonus",
         [&] {
             stats.gunsUsed[1] = stats.meleeUsed[1] = false;
             stats.destruction[1] = stats.angered[1] = stats.killed[1] = stats.damageTaken[1] = 0;
             stats.timeTaken[1] = 10;
             player->health = 0;
         },
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        stats.RealStart();
        stats.gunsUsed[1] = stats.meleeUsed[1] = true;
        setFloorFigures(
            stats, {.killed = 1, .angered = 1, .damageTaken = 10, .timeTaken = 200, .destruction = 5, .stoleItems = 1});
        player->health = player->healthMax;
        row.change();
        player->skillBar->DynamicTextQueue.clear();
        screen.DoStatsScreenUnlocks(1);
        // Captions join the queue at its end, a moment after their award, and leave it at its front.
        Map<std::string, int> seen;
        Map<std::string, int> shown;
        for (const std::string& bonus : bonuses) {
            seen.set(bonus, 0);
            shown.set(bonus, 0);
        }
        for (int frame = 0; frame < 90; ++frame) {
            runFrames(1);
            for (const std::string& bonus : bonuses) {
                const int now = captions(player, bonus);
                seen[bonus] += std::max(0, now - shown[bonus]);
                shown[bonus] = now;
            }
        }
        for (const std::string& bonus : bonuses) {
            EXPECT_EQ(seen[bonus], row.earned.contains(bonus) ? 1 : 0) << bonus;
        }
    }
}

/// Every seat of the game walks out of a floor whose missions are done, and the test waits for each seat's panel to
/// open with its first award's caption.
class FloorEndTest : public GameTest {
protected:
    List<Ref<Agent>> finishTheFloorTogether(int players, Edition edition) {
        const Ref<Agent> first = startGame({.character = "Soldier", .players = players, .edition = edition});
        finishMissions(first);
        runFor(3s);
        List<Ref<Agent>> seated{first};
        for (int number = 2; number <= players; ++number) {
            seated.add(gc->mainGUIOf(number)->agent);
        }
        for (const Ref<Agent> player : seated) {
            gc->exitPoint->TryToExit(player);
        }
        EXPECT_TRUE(runUntil(
            [&] {
                for (const Ref<Agent> player : seated) {
                    if (!player->mainGUI->openedStatsScreen || player->skillBar->skillBarDynamicText->text.empty()) {
                        return false;
                    }
                }
                return true;
            },
            30s));
        return seated;
    }
};

/// The awards of a floor are earned as its panel opens, and their captions rise beside each player's skill panel
/// while it stands open: each is drawn in front of the panel and clear of every text that the panel shows, alone and
/// in co-op, on the desktop and on the phone.
class FloorEndCaptionTest : public FloorEndTest, public testing::WithParamInterface<std::tuple<int, Edition>> {};

TEST_P(FloorEndCaptionTest, TheAwardCaptionsRiseInFrontOfTheOpenPanelClearOfItsTexts) {
    const auto [players, edition] = GetParam();
    const List<Ref<Agent>> seated = finishTheFloorTogether(players, edition);
    ASSERT_FALSE(HasFailure());
    // The first caption's whole rise, and the start of the next.
    for (int frame = 0; frame < 120; frame += 10) {
        for (const Ref<Agent> player : seated) {
            SCOPED_TRACE(fmt::format("player {}, frame {}", player->isPlayer, frame));
            const StatsScreen& screen = *player->mainGUI->statsScreenScript;
            const engine::Label& caption = *player->skillBar->skillBarDynamicText;
            if (caption.text.empty()) {
                continue;
            }
            EXPECT_GT(screenDrawOrder(caption.node()), screenDrawOrder(screen.backgroundImage))
                << "the panel covers the caption";
            const Rect letters = lettersOf(caption, false);
            for (const auto& [text, rect] : shownTexts(screen)) {
                EXPECT_FALSE(letters.overlaps(rect)) << caption.text << " runs into " << text;
            }
        }
        runFrames(10);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FloorEndCaptionTest,
                         testing::Values(std::tuple(1, Edition::Desktop), std::tuple(2, Edition::Desktop),
                                         std::tuple(1, Edition::Phone)));

/// In co-op the lowered floor-end panels reach down over the toolbars, where nothing is used while they are open. Each
/// panel covers them, its continue hint among its texts: the second seat's panel stands in player 1's screen, which is
/// drawn before the second seat's own, toolbar included.
TEST_F(FloorEndTest, InCoopEachOpenPanelCoversTheToolbarsThatItReachesOver) {
    const List<Ref<Agent>> seated = finishTheFloorTogether(2, Edition::Desktop);
    ASSERT_FALSE(HasFailure());
    runFor(1s);
    int covered = 0;
    for (const Ref<Agent> owner : seated) {
        const StatsScreen& screen = *owner->mainGUI->statsScreenScript;
        const Rect panel = screen.backgroundImage->get<RectNode>()->screenRect();
        for (const Ref<Agent> seat : seated) {
            for (const Ref<InvSlot> slot : seat->mainGUI->toolbar->getAllInChildren<InvSlot>()) {
                if (!Canvas::shows(slot->node()) || !slot->node()->get<RectNode>()->screenRect().overlaps(panel)) {
                    continue;
                }
                const int slotOrder = screenDrawOrder(slot->node());
                // Within one screen the panel comes later in the tree than the toolbar.
                if (slotOrder != screenDrawOrder(screen.backgroundImage)) {
                    ++covered;
                    EXPECT_GT(screenDrawOrder(screen.backgroundImage), slotOrder)
                        << "player " << seat->isPlayer << "'s " << slot->node()->name << " stands over player "
                        << owner->isPlayer << "'s panel";
                }
            }
        }
    }
    EXPECT_GT(covered, 0) << "no panel reaches over another screen's toolbar";
}

}  // namespace
}  // namespace gorvanth
