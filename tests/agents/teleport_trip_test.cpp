// Teleports that are refused or bring company, and the short stops of a trip, a hazard's stand-still and its run.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "net/object_mult_agent.h"
#include "net/room_server.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class TeleportTripTest : public GameTest {
protected:
    // As a member initialiser this runs while the fixture is constructed, before SetUp, so
    // startInArena may rely only on what GameTest's constructor has prepared.
    Ref<Agent> player = startInArena("Soldier");

    float away(const Ref<Agent>& agent, Vec2 from) const { return distance(agent->tr->position().xy(), from); }
};

// A player brought beside the others, as a ghost at a floor's start is, goes to one who plays: never to a room
// server's own player, which stays out of play wherever it was left, though it heads the list of players.
TEST_F(GameTest, APlayerBroughtBesideTheOthersNeverGoesToARoomServersOwnPlayer) {
    // Three players are needed: the server's own at the head of the list, a partner, and the one
    // who is moved. `ghost` is just a variable name here; no ghost flag is set.
    startInArena("Soldier", {.players = 3});
    const Ref<Agent> server = gc->playerAgentList[0];
    const Ref<Agent> partner = gc->playerAgentList[1];
    const Ref<Agent> ghost = gc->playerAgentList[2];
    // The ID and the colour are both set before the assertion that the game takes this agent for
    // the server's player.
    server->steamID = RoomServer::kServerUserId;
    server->setPlayerColor(1);
    ASSERT_TRUE(RoomServer::IsServerPlayer(*server));
    // The ghost starts midway between the two, so nearness cannot pick the partner; leaving out
    // the server's player must.
    place(server, at(-5, -5));
    place(partner, at(5, 5));
    place(ghost, at(0, 0));
    ghost->TeleportToOtherPlayer();
    EXPECT_LT(distance(ghost->tr->position().xy(), at(5, 5)), 1.5F) << "beside the partner who plays";
}

TEST_F(TeleportTripTest, ATeleportIsRefusedWhileTeleportingOrAfterTheLevelEndedAndBreaksACourierPackage) {
    place(player, at(0));
    give(player, "CourierPackage");
    // Runs the same check for both flags through a pointer to member. Each flag is put back right
    // after the call, so that the second pass and the successful teleport below are not refused
    // because of it.
    for (bool Agent::* flag : {&Agent::teleporting, &Agent::finishedLevel}) {
        (*player).*flag = true;
        // Immediate, so that a teleport wrongly let through would show at once in the position and
        // in the broken package.
        player->Teleport(Vec3(at(4, 4)), false, true);
        (*player).*flag = false;
        EXPECT_LT(away(player, at(0)), 0.01F);
        EXPECT_TRUE(player->inventory->HasItem("CourierPackage"));
        EXPECT_FALSE(player->inventory->HasItem("CourierPackageBroken"));
    }

    player->Teleport(Vec3(at(4, 4)), false, true);
    EXPECT_LT(away(player, at(4, 4)), 0.01F) << "an immediate teleport lands at once";
    EXPECT_FALSE(player->teleporting);
    EXPECT_FALSE(player->fakeDead);
    EXPECT_FALSE(player->inventory->HasItem("CourierPackage"));
    EXPECT_TRUE(player->inventory->HasItem("CourierPackageBroken"));
}

TEST_F(TeleportTripTest, FollowersCloseByOrGuardingComeAlongAndOnesBusyWithAJobStay) {
    place(player, at(-6));
    runFrames(2);
    // Rows are built in pairs of near equals. The "Attack" follower starts as close as the first
    // two, so its job keeps it back; the last two are equally far off, so guarding alone brings
    // the fifth along.
    const struct {
        Vec2 from;
        bool guarding;
        std::string job;
        bool comes;
    } cases[] = {
        {at(-4, 1), false, "", true}, {at(-4, -1), false, "Follow", true}, {at(-5, 2), false, "Attack", false},
        {at(6, 2), false, "", false}, {at(6, -2), true, "", true},
    };
    List<Ref<Agent>> followers;
    for (const auto& row : cases) {
        const Ref<Agent> follower = spawnAgent("Slum", row.from);
        follower->employer = player;
        follower->hasEmployer = true;
        follower->oma->setBodyGuarded(row.guarding);
        followers.add(follower);
    }
    // The limit between close and far is 6. These lines check that the near and the far rows
    // really lie on either side of it.
    ASSERT_GT(6, away(followers[0], at(-6)));
    ASSERT_LT(6, away(followers[3], at(-6)));
    // Jobs and goals are set last, with no frame between them and the teleport, so that the
    // followers' own AI cannot change them first.
    for (int i = 0; i < followers.size(); ++i) {
        followers[i]->job = cases[i].job;
        followers[i]->mostRecentGoalCode = cases[i].job.empty() ? goalType::None : goalType::DoJob;
    }

    const Vec2 target = at(0, 8);
    player->Teleport(Vec3(target), true, false);
    // This teleport is not immediate, so the trip needs time before positions are compared.
    runFor(1.5s);
    EXPECT_LT(away(player, target), 0.01F);
    for (int i = 0; i < followers.size(); ++i) {
        if (cases[i].comes) {
            EXPECT_LT(away(followers[i], target), 2.5F) << "row " << i;
        } else {
            EXPECT_GT(away(followers[i], target), 4.0F) << "row " << i;
        }
    }
}

TEST_F(TeleportTripTest, AStandStillEndsEightSecondsAfterItsFirstCallAndNeverHoldsAPlayerOrAGhost) {
    const Ref<Agent> npc = spawnAgent("Slum", at(3));
    const Ref<Agent> ghost = spawnAgent("Slum", at(-3));
    ghost->ghost = true;
    npc->SetTempDontMove(true);
    ghost->SetTempDontMove(true);
    player->SetTempDontMove(true);
    EXPECT_TRUE(npc->tempDontMove);
    EXPECT_FALSE(ghost->tempDontMove);
    // The player does take the flag, unlike the ghost, but its speed ignores it.
    EXPECT_TRUE(player->tempDontMove);
    EXPECT_EQ(npc->GetCurSpeed(), 0);
    EXPECT_GT(player->GetCurSpeed(), 0);

    runFor(5s);
    // The second call comes at 5 s. At 7.8 s the npc still stands and at 8.2 s it is free, so the
    // time counts from the first call; a restart would have held it until 13 s.
    npc->SetTempDontMove(true);
    runFor(2.8s);
    EXPECT_TRUE(npc->tempDontMove);
    runFor(0.4s);
    EXPECT_FALSE(npc->tempDontMove);
    EXPECT_GT(npc->GetCurSpeed(), 0);
}

TEST_F(TeleportTripTest, ATemporaryRunEndsWithItsFirstTimerOrNotAtAllWithoutOne) {
    // A time of 0 starts no timer, so the run lasts until it is switched off by hand.
    player->SetTempRun(true, 0);
    runFor(4s);
    EXPECT_TRUE(player->tempRun);
    player->SetTempRun(false, 0);
    EXPECT_FALSE(player->tempRun);

    player->SetTempRun(true, 3);
    runFor(2s);
    // Called again at 2 s. The run is still on at 2.9 s and over at 3.1 s, whereas a second timer
    // would have carried it to 5 s.
    player->SetTempRun(true, 3);
    runFor(0.9s);
    EXPECT_TRUE(player->tempRun);
    runFor(0.2s);
    EXPECT_FALSE(player->tempRun) << "the second call started no timer of its own";
}

TEST_F(TeleportTripTest, NobodyTripsInAWholeBodyPoseAndUnTrippingAlwaysFreesTheControls) {
    const Ref<Agent> npc = spawnAgent("Slum", at(3));
    npc->agentHitboxScript->wholeBodyMode = 1;
    npc->Trip({});
    EXPECT_FALSE(npc->Tripped());

    // Blocks the controls of player 0 without a trip. UnTrip must clear the block even though the
    // player never fell, or the buttons could stay dead.
    gc->playerControl->SetCantPressGameplayButtons("Trip", 1, 0);
    ASSERT_EQ(gc->playerControl->cantPressGameplayButtonsTrip[0], 1);
    player->UnTrip();
    EXPECT_EQ(gc->playerControl->cantPressGameplayButtonsTrip[0], 0);

    player->Trip({});
    EXPECT_EQ(gc->playerControl->cantPressGameplayButtonsTrip[0], 1);
    // A trip is itself a whole-body pose, with mode 2, while the npc above was kept from tripping
    // by mode 1.
    EXPECT_EQ(player->agentHitboxScript->wholeBodyMode, 2);
    player->UnTrip();
    EXPECT_FALSE(player->Tripped());
    EXPECT_EQ(gc->playerControl->cantPressGameplayButtonsTrip[0], 0);
}

}  // namespace
}  // namespace gorvanth
