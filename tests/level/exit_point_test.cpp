// Who may leave a floor by its exit, who comes along, and what winning a run records.
#include "level/exit_point.h"

#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "hud/main_gui.h"
#include "hud/widgets/talk_text.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/elevator.h"
#include "level/load_level.h"
#include "menus/characters/character_select.h"
#include "net/object_mult_agent.h"
#include "progression/skill_points.h"
#include "progression/unlocks.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class ExitPointTest : public GameTest {
protected:
    static std::string said(const Ref<Agent>& agent) {
        return agent->hasTalkText && agent->talkText ? agent->talkText->TextString() : std::string();
    }

    static std::string line(std::string key) { return gc->nameDB->GetName("NA_" + key, "Dialogue"); }
};

// A bodyguard leaves only with every client it guards alive and within 5 units.
TEST_F(ExitPointTest, ABodyguardLeavesOnlyWithItsClientsCloseByAndAlive) {
    const Ref<Agent> player = startGame({.character = "Soldier"});
    gc->quests->floorComplete = true;
    player->statusEffects->AddTrait("Bodyguard");
    const Vec2 home = player->tr->position().xy();
    const Ref<Agent> client = spawnAgent("Worker", home + Vec2(5, 0));
    client->employer = player;
    client->oma->setBodyGuarded(true);
    struct Case {
        float distance;
        bool dies;
        bool mayLeave;
    };
    for (const Case& each : {Case{5.0F, false, true}, Case{5.01F, false, false}, Case{1, true, false}}) {
        place(player, home);
        place(client, home + Vec2(each.distance, 0));
        if (each.dies) {
            client->statusEffects->ChangeHealth(-1000);
        }
        runFrames(2);
        EXPECT_EQ(gc->exitPoint->DetermineIfCanBodyguardExit(player), each.mayLeave) << each.distance;
    }
    gc->exitPoint->TryToExit(player);
    EXPECT_FALSE(player->finishedLevelImmediate);
    EXPECT_EQ(said(player), line("ElevatorWontGoUpBodyguard"));
    player->statusEffects->RemoveTrait("Bodyguard");
    EXPECT_TRUE(gc->exitPoint->DetermineIfCanBodyguardExit(player)) << "only a bodyguard waits for its clients";
}

// Followers that may travel walk out after their leader; the others say so and are let go, unless the leader takes
// everyone along.
TEST_F(ExitPointTest, FollowersComeAlongWhenTheyMayTravelAndTheOthersAreLetGo) {
    const Ref<Agent> player = startGame({.character = "Soldier"});
    const Vec2 home = player->tr->position().xy();
    struct Case {
        bool travels;
        bool leaderTakesAll;
        bool comes;
    };
    const Case cases[] = {{true, false, true}, {false, false, false}, {false, true, true}};
    for (const Case& each : cases) {
        const Ref<Agent> follower = spawnAgent("Worker", home + Vec2(1, 0));
        follower->employer = player;
        follower->canGoBetweenLevels = each.travels;
        if (each.leaderTakesAll) {
            player->statusEffects->AddTrait("AgentsFollowToNextLevel");
        }
        gc->exitPoint->EmployeesExit(player);
        EXPECT_EQ(follower->wantsToExit, each.comes) << each.travels << each.leaderTakesAll;
        EXPECT_EQ(follower->employer == player, each.comes) << each.travels << each.leaderTakesAll;
        EXPECT_EQ(said(follower) == line("CantCome"), !each.comes) << each.travels << each.leaderTakesAll;
    }
}

// Through the elevator, in the floor's own flow: a slave that may travel comes out beside its owner on the next floor
// and goes on following, while a hired gangster stays behind.
TEST_F(ExitPointTest, ASlaveComesUpTheElevatorAndFollowsOnWhileAHiredHandStaysBehind) {
    const Ref<Agent> player = startGame({.character = "Businessman", .seed = "p30h", .floor = 2});
    const Vec2 home = player->tr->position().xy();
    const Ref<Agent> hand = spawnAgent("Gangbanger", home + Vec2(-1, 0));
    runFor(0.3s);
    hand->Interact(player);
    const int hire = hand->buttons.indexOf("HireAsProtection");
    ASSERT_GE(hire, 0);
    hand->PressedButton("HireAsProtection", hand->buttonPrices[hire]);
    runFor(0.5s);
    const Ref<Agent> slave = spawnAgent("Slave", home + Vec2(1, 0));
    player->agentInteractions->GetSlave(slave, player);
    runFor(0.5s);
    ASSERT_EQ(slave->employer, player);
    ASSERT_EQ(hand->employer, player);

    for (const Shared<Quest> quest : List(gc->quests->mainQuestList)) {
        gc->quests->CompleteQuest(player, quest);
    }
    const Vec2 exit = gc->exitPoint->tr->position().xy();
    place(player, exit + Vec2(0, -2));
    place(slave, exit + Vec2(1, -2));
    place(hand, exit + Vec2(-1, -2));
    runFor(0.5s);
    gc->exitPoint->TryToExit(player);
    EXPECT_TRUE(slave->wantsToExit);
    EXPECT_FALSE(hand->employer) << "a hired hand may not come";
    EXPECT_EQ(said(hand), lineOf(hand, "CantCome"));
    leaveStatsScreens();
    const Ref<Agent> next = goToNextFloor();
    ASSERT_EQ(gc->sessionDataBig->curLevel, 3);

    List<Ref<Agent>> followers = gc->agentList;
    followers.removeIf([&](const Ref<Agent>& agent) { return agent->employer != next; });
    ASSERT_EQ(followers.size(), 1);
    const Ref<Agent> arrived = followers[0];
    EXPECT_EQ(arrived->agentName(), "Slave");
    EXPECT_NE(arrived->npcFromPreviousLevel, 0);
    EXPECT_TRUE(arrived->slaveOwners.contains(next)) << "still the player's slave";
    EXPECT_LT(distance(arrived->tr->position().xy(), next->tr->position().xy()), 3.F);

    const Vec2 away = next->tr->position().xy() + Vec2(0, -3);
    place(next, away);
    runFor(5s);
    EXPECT_LT(distance(arrived->tr->position().xy(), away), 2.5F) << "it keeps following";
}

// Winning a run counts one win and one game, and grants the unlocks of the challenges it was won under.
TEST_F(ExitPointTest, AWonRunCountsOneWinAndOneGameAndUnlocksByItsChallenges) {
    startGame({.character = "Soldier"});
    gc->challenges->add("TimeLimit");
    SessionDataBig& session = *gc->sessionDataBig;
    const int wins = session.totalWins;
    const int games = session.totalGamesPlayed;
    gc->exitPoint->DoExitUnlocks();
    EXPECT_EQ(session.totalWins, wins + 1);
    EXPECT_EQ(session.totalGamesPlayed, games + 1);
    EXPECT_TRUE(gc->unlocks->IsUnlocked("CompleteLevel6", "Extra"));
    EXPECT_TRUE(gc->unlocks->IsUnlocked("Endless", "Challenge"));
    EXPECT_TRUE(gc->unlocks->IsUnlocked("TimeLimit2", "Challenge"));
    EXPECT_FALSE(gc->unlocks->IsUnlocked("RocketLaunchers", "Challenge")) << "won with melee allowed";
    EXPECT_FALSE(gc->unlocks->IsUnlocked("GorillaTown", "Challenge")) << "no gorilla played";
}

// With four players the floor ends in the poll after the last player still in play has gone out; one who died
// without taking their own life is not waited for.
TEST_F(ExitPointTest, FourPlayersLeaveTogetherOnceEveryoneStillInPlayHasGoneOut) {
    for (const bool lastDies : {false, true}) {
        SCOPED_TRACE(lastDies ? "the last one dies" : "the last one goes out");
        const Ref<Agent> first = startGame({.character = "Soldier", .players = 4});
        ASSERT_TRUE(gc->fourPlayerMode);
        gc->quests->floorComplete = true;
        for (int number = 1; number <= 3; ++number) {
            gc->exitPoint->TryToExit(gc->player(number));
        }
        runFor(1.5s);
        const Ref<Agent> last = gc->player(4);
        EXPECT_TRUE(first->finishedLevel);
        EXPECT_TRUE(gc->exitPoint->waitingForEveryoneFourPlayer);
        EXPECT_FALSE(last->finishedLevel) << "the floor waits for the fourth";
        EXPECT_FALSE(gc->mainGUI->openedStatsScreen);
        if (lastDies) {
            last->statusEffects->ChangeHealth(-1000);
        } else {
            gc->exitPoint->TryToExit(last);
        }
        ASSERT_TRUE(runUntil([&] { return last->finishedLevel && gc->mainGUIOf(4)->openedStatsScreen; }, 3s));
        leaveStatsScreens();
        EXPECT_TRUE(runUntil([] { return gc->loadLevel->switchingLevel; }, 10s));
    }
}

// At the home base the start elevator's exit point refuses a player who walks into it, and the elevator's button opens
// the character select. Where Sandbox or cheat mode open the exit, as they open every floor's, walking in leads to the
// character select too: the home base is never ended and rewarded as a floor, and the character arrives on the first
// floor with the gear it starts with, and with the Wish Catalog that Sandbox and cheat mode hand out.
TEST_F(ExitPointTest, TheHomeBasesStartElevatorStartsAFullyEquippedRunByItsButtonOrByAWalkInWhereItIsOpen) {
    enum class Open { No, Sandbox, CheatMode };
    const struct {
        Edition edition;
        Open open;
    } rows[] = {
        {Edition::Desktop, Open::No},
        {Edition::Phone, Open::No},
        {Edition::Desktop, Open::Sandbox},
        {Edition::Phone, Open::CheatMode},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << (row.edition == Edition::Phone ? "phone " : "desktop ") << static_cast<int>(row.open));
        const Ref<Agent> player =
            startGame({.character = "Soldier",
                       .floor = kHomeBaseFloor,
                       .mutators = row.open == Open::Sandbox ? List<std::string>{"Sandbox"} : List<std::string>{},
                       .edition = row.edition});
        ASSERT_EQ(gc->levelType, "HomeBase");
        ASSERT_TRUE(gc->exitPoint && gc->exitPoint->node()->activeInHierarchy());
        gc->debugControls = row.open == Open::CheatMode;
        place(player, gc->exitPoint->tr->position().xy());
        runFor(3s);
        EXPECT_FALSE(player->finishedLevelImmediate);
        EXPECT_FALSE(gc->mainGUI->openedStatsScreen) << "the home base is no floor to sum up";
        EXPECT_EQ(gc->levelType, "HomeBase");
        EXPECT_EQ(player->skillPoints->levelsGained, 0) << "the home base is no floor to be rewarded for";
        if (row.open == Open::No) {
            EXPECT_EQ(said(player), line("ElevatorWontGoUp"));
            EXPECT_FALSE(gc->mainGUI->openedCharacterSelect);
            const Ref<Elevator> elevator = gc->exitPoint->node()->parent()->get<Elevator>();
            ASSERT_TRUE(elevator);
            elevator->Interact(player);
        }
        // The character select opens on the character played.
        CharacterSelect& select = *gc->mainGUI->characterSelectScript;
        ASSERT_TRUE(runUntil([&] { return gc->mainGUI->openedCharacterSelect && select.selectedInvSlot[0]; }, 10s));
        EXPECT_EQ(select.curSelected[0], "Soldier");
        select.AcceptChoice(0);
        ASSERT_TRUE(runUntil([] { return !levelIsPlayable(); }, 10s));
        ASSERT_TRUE(runUntil(levelIsPlayable, 30s));
        ASSERT_EQ(gc->sessionDataBig->curLevel, 1);
        EXPECT_NE(gc->levelType, "HomeBase");
        const Ref<Agent> soldier = gc->playerAgent;
        EXPECT_TRUE(soldier->inventory->FindItem("MachineGun"));
        const Shared<InvItem> grenades = soldier->inventory->FindItem("Grenade");
        ASSERT_TRUE(grenades);
        EXPECT_EQ(grenades->invItemCount, 5);
        EXPECT_EQ(static_cast<bool>(soldier->inventory->FindItem("ItemTeleporter")), row.open != Open::No);
    }
}

}  // namespace
}  // namespace gorvanth
