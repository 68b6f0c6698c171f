// Freeing a slave on the host for a client's power sap, and the move that the host asks of a client's own player.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "engine/physics/rigid_body.h"
#include "items/inv_database.h"
#include "net/agents/agent_calls_test.h"
#include "net/object_mult.h"

namespace gorvanth {
namespace {

using SlaveAndTeleportCallsTest = AgentCallsTest;

void face(const Ref<Agent>& agent, Vec2 direction) {
    agent->curPosition = agent->tr->position().xy();
    agent->curRightAngle = direction;
}

// The owner who saw the player free its slave turns on the player; the one looking away only on the slave.
TEST_F(SlaveAndTeleportCallsTest, AFreedSlavesOwnersTurnOnItAndOnlyThoseWhoSawItOnTheFreer) {
    const Ref<Agent> slave = spawnAgent("Hobo", at(0, -4));
    const Ref<Agent> blind = spawnAgent("Cop", at(-3));
    runFrames(1);
    slave->slaveOwners = {cop, blind};
    slave->inventory->AddItem("SlaveHelmet", 1);
    player->curPosition = player->tr->position().xy();
    face(cop, player->curPosition - cop->tr->position().xy());
    face(blind, blind->tr->position().xy() - player->curPosition);

    player->objectMult->OnCmdFreeSlave(slave->objectNetID);

    EXPECT_FALSE(slave->slaveOwners.contains(cop));
    EXPECT_FALSE(slave->inventory->FindItem("SlaveHelmet"));
    EXPECT_EQ(slave->relationships->GetRel(player), "Friendly");
    EXPECT_EQ(cop->relationships->GetRel(player), "Hateful");
    EXPECT_EQ(cop->relationships->GetRelHate(player), 5);
    EXPECT_NE(blind->relationships->GetRel(player), "Hateful") << "it looked the other way";
    for (const Ref<Agent>& owner : {cop, blind}) {
        EXPECT_EQ(owner->relationships->GetRel(slave), "Hateful");
        EXPECT_EQ(owner->relationships->GetRelHate(slave), 5);
        EXPECT_EQ(slave->relationships->GetRel(owner), "Neutral");
    }
}

// The body swapper's move: only the client's own player goes, at once, and keeps its height.
TEST_F(SlaveAndTeleportCallsTest, AMoveAskedByTheHostMovesOnlyTheClientsOwnPlayerAndKeepsItsHeight) {
    const Vec2 target = at(-6, -6);
    const Vec3 otherBefore = other->tr->position();
    const Vec3 before = player->tr->position();

    player->objectMult->OnRpcTeleportToLocation({target, 5});
    EXPECT_EQ(player->tr->position(), before) << "the host moved its side itself";

    asClient([&] {
        other->objectMult->OnRpcTeleportToLocation({target, 5});
        player->objectMult->OnRpcTeleportToLocation({target, 5});
    });
    EXPECT_EQ(other->tr->position(), otherBefore);
    EXPECT_EQ(player->tr->position().xy(), target);
    EXPECT_EQ(player->tr->position().z, before.z);
    EXPECT_EQ(player->rigidBody2D->velocity(), Vec2{});
}

}  // namespace
}  // namespace gorvanth
