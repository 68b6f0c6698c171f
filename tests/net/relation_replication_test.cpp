#include <gtest/gtest.h>

#include "agents/relationships/relationships.h"
#include "net/network_identity.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using RelationReplicationTest = GameTest;

TEST_F(RelationReplicationTest, TheServerSendsAChangedRelationOnlyWhereAPlayerIsInvolved) {
    startInArena();
    const Ref<Agent> cop = spawnAgent("Cop", at(3));
    const Ref<Agent> bystander = spawnAgent("Cop", at(-3));
    // The agent of the second player of an online game.
    const Ref<Agent> second = spawnAgent("Hobo", at(0, 3));
    second->setPlayerColor(2);
    ObjectMult& hub = *cop->objectMult;
    // The cop as the network would have spawned it; without a network the sender says that it sent nothing, and
    // names its call.
    cop->get<NetworkIdentity>()->netId = 4000;
    bool sentSetRel = false;
    const auto listener = addLogListener([&](LogLevel, std::string_view text) {
        sentSetRel = sentSetRel || text.find("RpcSetRel") != std::string_view::npos;
    });
    const int laneBefore = cop->oma->relPlayer2();

    // Offline nothing travels, not even in the lane of player 2.
    hub.SetRel(second, "Hateful");
    EXPECT_FALSE(hub.didSetRelPlayer2);
    EXPECT_EQ(cop->oma->relPlayer2(), laneBefore);

    gc->multiplayerMode = true;
    hub.SetRel(bystander, "Hateful");
    EXPECT_FALSE(sentSetRel) << "two plain people of the floor";
    hub.SetRel(second, cop->relationships->GetRel(second));
    EXPECT_FALSE(hub.didSetRelPlayer2) << "the relation it already has";

    hub.SetRel(second, "Hateful");
    EXPECT_TRUE(hub.didSetRelPlayer2);
    EXPECT_EQ(cop->oma->relPlayer2(), 6);
    EXPECT_TRUE(sentSetRel);
    hub.SetRel(second, "Sulky", true);
    EXPECT_EQ(cop->oma->relPlayer2(), 0) << "a name outside the table goes as the first code";
    gc->multiplayerMode = false;
    second->setPlayerColor(0);
    removeLogListener(listener);
}

}  // namespace
}  // namespace gorvanth
