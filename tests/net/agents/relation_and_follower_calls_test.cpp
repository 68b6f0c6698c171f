// Relations, orders to followers, mind control, slave owners, gangs and cop bots where their calls arrive, on a host
// and as a client would.
#include <functional>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/base/log.h"
#include "hud/widgets/talk_text.h"
#include "net/combat/combat_online_fixture.h"
#include "net/network_identity.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

/// A host in this process, its player, two people of the floor and the agent of another client's player.
class RelationCallsTest : public GameTest {
protected:
    // Builds the floor that each test of this class starts from. The tests then mostly call the
    // handlers directly on these agents' hubs, as if a call had just arrived there. Setting
    // isPlayer to 2 turns the second hobo into another client's player, while the first stays an
    // npc.
    void SetUp() override {
        player = startInArena("Soldier", {.hostLan = 0});
        runFrames(2);
        cop = spawnAgent("Cop", at(3));
        hobo = spawnAgent("Hobo", at(-3));
        other = spawnAgent("Hobo", at(0, 3));
        other->isPlayer = 2;
        runFrames(1);
    }

    /// Runs the frames as this peer would if it were a client.
    void framesAsClient(int frames, const std::function<void()>& step = {}) {
        // This flag is what makes the peer act as a client, and it is set back at the end so that
        // what follows runs as the host. With 0 frames only the step runs, which lets a test look
        // at the state before a waiting routine has had a frame.
        gc->serverPlayer = false;
        // The default step is empty, and calling an empty std::function throws.
        if (step) {
            step();
        }
        runFrames(frames);
        gc->serverPlayer = true;
    }

    Ref<Agent> player;
    Ref<Agent> cop;
    Ref<Agent> hobo;
    Ref<Agent> other;
};

TEST_F(RelationCallsTest, AClientTakesTheServersRelationByItsCodeOnceBothAgentsAreThere) {
    struct Row {
        int code;
        const char* relation;
    };
    for (const Row r : {Row{6, "Hateful"}, Row{0, "Aligned"}, Row{7, "Neutral"}, Row{-1, "Neutral"}}) {
        SCOPED_TRACE(r.code);
        // Loyal is none of the results in the table, so a relation that never changed cannot pass
        // for the right one, and each row starts from the same state.
        cop->relationships->SetRel(hobo, "Loyal");
        cop->justHitByAgent3 = true;
        framesAsClient(0, [&] { cop->objectMult->OnRpcSetRel(hobo->objectNetID, r.code, false); });
        EXPECT_EQ(cop->relationships->GetRel(hobo), "Loyal") << "it waits for a frame at least";
        framesAsClient(2);
        EXPECT_EQ(cop->relationships->GetRel(hobo), r.relation);
        EXPECT_FALSE(cop->justHitByAgent3) << "cleared after the change, whatever it was";
    }
    // The last row left the relation at Neutral, so if the host acted on code 6, it would show as
    // Hateful.
    cop->objectMult->OnRpcSetRel(hobo->objectNetID, 6, false);
    runFrames(2);
    EXPECT_EQ(cop->relationships->GetRel(hobo), "Neutral") << "the host's client side ignores it";
}

TEST_F(RelationCallsTest, ARelationForAnAgentThatNeverComesIsDroppedAfterFiveSecondsOfGameTime) {
    RoutineHandle wait;
    // Started by hand to get hold of the routine, because only its handle tells whether it is
    // still waiting. No agent of this test has the id 987654.
    framesAsClient(
        0, [&] { wait = cop->objectMult->start(cop->objectMult->SetRelWhenAgentSpawned(987654, "Hateful", false)); });
    EXPECT_TRUE(wait.running());
    gc->mainTimeScale = 0;
    framesAsClient(400);
    EXPECT_TRUE(wait.running()) << "standing time does not run the wait out";
    gc->mainTimeScale = 1;
    // The 400 frames at a time scale of 0 used up nothing. Of the frames that count, 200 are too
    // few and 400 are enough, so the limit of five seconds falls between the two.
    framesAsClient(200);
    EXPECT_TRUE(wait.running()) << "not yet five seconds";
    framesAsClient(200);
    EXPECT_FALSE(wait.running());
}

TEST_F(RelationCallsTest, AnNpcTurningHatefulTowardPlayerThreeFillsItsLane) {
    // The colour picks the lane: a relation toward the player of colour 3 is stored in relPlayer3
    // as its code, and 6 is the code that a client reads back as Hateful.
    other->setPlayerColor(3);
    cop->objectMult->SetRel(other, "Hateful");
    EXPECT_EQ(cop->oma->relPlayer3(), 6);
    EXPECT_TRUE(cop->objectMult->didSetRelPlayer3);
}

TEST_F(RelationCallsTest, ARelationOfAnAgentTheNetworkHasNotSpawnedYetIsSentToNobody) {
    List<std::string> lines;
    const int listener = addLogListener([&](LogLevel, std::string_view text) { lines.add(std::string(text)); });
    other->setPlayerColor(2);
    // The newcomer's player while its starting relations are made, before the network spawns it.
    NetworkIdentity& identity = *other->get<NetworkIdentity>();
    const std::uint32_t spawnedAs = identity.netId;
    // A netId of 0 makes the agent look unspawned. The real id is kept and put back, since the
    // second half of the test needs the same agent to be able to send.
    identity.netId = 0;
    EXPECT_EQ(theCallNameSentBy([&] { other->objectMult->SetRel(player, "Aligned", true); }), "");
    identity.netId = spawnedAs;
    // The listener writes into the local list, so it has to be removed before that list goes away.
    removeLogListener(listener);
    // No call being sent is not enough: a refused attempt would leave its line in the log, and
    // SetRel must not even try.
    EXPECT_FALSE(lines.any([](const std::string& line) { return contains(line, "RpcSetRel"); }))
        << "a call on an agent that is not spawned is refused with a line";
    EXPECT_EQ(theCallNameSentBy([&] { other->objectMult->SetRel(player, "Aligned", true); }), "RpcSetRel");
    EXPECT_EQ(theCallNameSentBy([&] { cop->objectMult->SetRel(other, "Hateful"); }), "RpcSetRel");
    EXPECT_EQ(cop->oma->relPlayer2(), 6);
}

TEST_F(RelationCallsTest, AClientsOwnershipCheckNamesWhatWasHitByItsIdAndAWallByItsPlace) {
    const Ref<Node> wall = hobo->node()->addChild("Wall");
    wall->tag = "Wall";
    const Ref<Node> untagged = hobo->node()->addChild("Decoration");
    untagged->tag = "Untagged";
    // The expected text is the call's name with its arguments: what was hit, the number of the
    // kind, the 2 passed in, and -1 for the empty last argument. Door goes as 2, Agent as 6 and
    // Operating as 7.
    const auto checked = [&](const Ref<Node>& object, const std::string& kind) {
        return theCallSentBy([&] { player->objectMult->OwnCheck(object, kind, 2, {}); });
    };
    EXPECT_EQ(checked(cop->node(), "Door"), "CmdOwnCheck:" + argumentsOf(cop->objectNetID, 2, 2, -1));
    EXPECT_EQ(checked(cop->node(), "Normal"), "CmdOwnCheck:" + argumentsOf(cop->objectNetID, 0, 2, -1))
        << "a kind past the table goes as 0";
    EXPECT_EQ(checked(wall, "Operating"), "CmdOwnCheckWall:" + argumentsOf(wall->position().xy(), 7, 2, -1))
        << "a wall has no id: it goes by its place";
    EXPECT_EQ(checked(untagged, "Agent"), "CmdOwnCheck:" + argumentsOf(std::uint32_t{0}, 6, 2, -1))
        << "a thing of no listed kind goes as no one's";
}

TEST_F(RelationCallsTest, AClientsPlayerOrdersOnlyItsOwnFollowers) {
    cop->objectMult->OnCmdAgentGoHere(hobo->objectNetID, {1, 2}, "GoHere");
    EXPECT_NE(hobo->jobBig, "GoHere") << "the host's player does not employ the hobo";

    hobo->employer = player;
    // The employer is right by now, so only the order's name can be the reason why nothing
    // happens.
    player->objectMult->OnCmdAgentGoHere(hobo->objectNetID, {1, 2}, "Dance");
    EXPECT_NE(hobo->jobBig, "GoHere") << "an unknown order only writes its line";
    // StandGuard is carried out as the job GoHere, so the order's name is not what jobBig holds.
    // The flat place {1, 2} becomes an assignedPos whose z is 0.
    player->objectMult->OnCmdAgentGoHere(hobo->objectNetID, {1, 2}, "StandGuard");
    EXPECT_EQ(hobo->jobBig, "GoHere");
    EXPECT_FLOAT_EQ(hobo->assignedPos.x, 1);
    EXPECT_FLOAT_EQ(hobo->assignedPos.z, 0);

    // The hobo works for player, so an order arriving on other's hub must change nothing. The
    // opponent is remembered first because the test does not assume that there is none.
    const Ref<Agent> before = hobo->opponent;
    other->objectMult->OnCmdAgentAttack(hobo->objectNetID, cop->objectNetID);
    EXPECT_EQ(hobo->opponent, before) << "another player's follower ignores the order";
    runFrames(2);
}

TEST_F(RelationCallsTest, MindControlStartsOnlyFromItsHolderAndStopsOnlyForItsController) {
    other->objectMult->OnCmdMindControl(cop->objectNetID);
    EXPECT_FALSE(cop->oma->mindControlled()) << "the sender has no mind control";

    // Control is set up directly, since the command above was refused. Whoever mindControlAgent
    // names is the controller: a stop from other leaves both the flag and that name alone, and one
    // from player clears the flag.
    cop->oma->setMindControlled(true);
    cop->mindControlAgent = player;
    other->objectMult->OnCmdStopMindControl(cop->objectNetID);
    EXPECT_TRUE(cop->oma->mindControlled()) << "only the controller may let go";
    EXPECT_EQ(cop->mindControlAgent, player);
    player->objectMult->OnCmdStopMindControl(cop->objectNetID);
    EXPECT_FALSE(cop->oma->mindControlled());
    runFrames(2);
}

TEST_F(RelationCallsTest, AClientRebuildsASlavesOwnersFromTheServersList) {
    // The received list replaces the old one. The bond is held at both ends, in slaveOwners and in
    // the owner's slavesOwned, so the empty list sent next has to clear the cop's side as well.
    framesAsClient(0, [&] { hobo->objectMult->OnRpcChangeSlaveOwners(hobo->objectNetID, {cop->objectNetID, 987654}); });
    ASSERT_EQ(hobo->slaveOwners.size(), 1) << "an owner this client does not hold is skipped";
    EXPECT_EQ(hobo->slaveOwners[0], cop);
    EXPECT_TRUE(cop->slavesOwned.contains(hobo));

    framesAsClient(0, [&] { hobo->objectMult->OnRpcChangeSlaveOwners(hobo->objectNetID, {}); });
    EXPECT_TRUE(hobo->slaveOwners.empty());
    EXPECT_FALSE(cop->slavesOwned.contains(hobo));

    // This answer is worked off by waiting and not at once: with 0 frames run the list is still
    // empty, and the 30 frames that follow carry it past the first look.
    framesAsClient(
        0, [&] { hobo->objectMult->OnTargetRetrieveAllSlaveOwners({}, hobo->objectNetID, {cop->objectNetID}); });
    EXPECT_TRUE(hobo->slaveOwners.empty()) << "the first look is 0.1 s away";
    framesAsClient(30);
    EXPECT_EQ(hobo->slaveOwners.size(), 1);
}

TEST_F(RelationCallsTest, GangMuggingsAndCopBotsReachEveryPlayerOnClientsOnly) {
    framesAsClient(0, [&] { hobo->objectMult->OnRpcSetGangMugging(3); });
    EXPECT_EQ(hobo->gang, 3);
    EXPECT_EQ(player->gangMugging, 3);
    framesAsClient(0, [&] { cop->objectMult->OnRpcSetCopBotAccosting(); });
    EXPECT_EQ(player->copBotAccosting, cop->agentID);
    // Both are switched off through the hobo's hub, although it was the cop that began the
    // accosting, so the end need not come from the agent that started it. The resting values
    // differ: 0 for gangMugging and -1 for copBotAccosting.
    framesAsClient(0, [&] {
        hobo->objectMult->OnRpcSetGangMuggingOff();
        hobo->objectMult->OnRpcSetCopBotAccostingOff();
    });
    EXPECT_EQ(player->gangMugging, 0);
    EXPECT_EQ(player->copBotAccosting, -1);

    hobo->objectMult->OnRpcSetGangMugging(5);
    EXPECT_EQ(player->gangMugging, 0) << "the host's client side ignores it";
}

TEST_F(RelationCallsTest, AMindControlledNpcGoesToItsControllersClientOnlyWithinFiveUnits) {
    cop->oma->setMindControlled(true);
    cop->mindControlAgent = other;
    struct Row {
        float offset;
        bool handed;
    };
    // The offset is measured from the cop's own position, and the limit itself is already too far:
    // 5.0 is refused and 4.99 is accepted. The refused row comes first, because a control handed
    // over earlier could still be standing when it is checked.
    for (const Row r : {Row{5.0f, false}, Row{4.99f, true}}) {
        SCOPED_TRACE(r.offset);
        cop->objectMult->NetworkmultPos(cop->tr->position().xy() + Vec2{r.offset, 0});
        runFrames(1);
        EXPECT_EQ(cop->objectMult->givingClientControl || cop->objectMult->clientHasControl, r.handed);
    }
}

TEST_F(RelationCallsTest, AClientsHealingReachesItsFollowersWithinTheirRangeByHalfUnlessItsTraitGivesAll) {
    // Placed 10.3 units from its employer, while the hobo stands about 4.2 away, 3 units off on
    // each axis.
    const Ref<Agent> far = spawnAgent("Hobo", other->tr->position().xy() + Vec2{0, 10.3F});
    runFrames(1);
    for (const Ref<Agent>& follower : {hobo, far}) {
        follower->employer = other;
        // Twenty points below the maximum leave room for both healings, so no result is cut off at
        // healthMax.
        follower->health = follower->healthMax - 20;
    }
    other->objectMult->OnCmdGiveFollowersHealth(5);
    EXPECT_FLOAT_EQ(hobo->health, hobo->healthMax - 18) << "half of 5, rounded toward zero";
    EXPECT_FLOAT_EQ(far->health, far->healthMax - 20) << "too far from its employer";
    other->statusEffects->AddTrait("HealthItemsGiveFollowersExtraHealth2");
    // With the trait the whole amount arrives: the hobo stood 18 below its maximum, and 5 more
    // points leave it 13 below.
    other->objectMult->OnCmdGiveFollowersHealth(5);
    EXPECT_FLOAT_EQ(hobo->health, hobo->healthMax - 13);
    runFrames(2);
}

TEST_F(RelationCallsTest, TheNeedOfAGuardedPersonIsSpokenOnlyForItsBodyguardsOwnClient) {
    const auto shown = [](const Ref<Agent>& agent) {
        // An agent without a talk text and one whose text is empty both read as an empty string,
        // so comparing with it means that nothing is being said.
        return agent->hasTalkText && agent->talkText ? agent->talkText->TextString() : std::string();
    };
    // The cop is made ready to speak before the first call, so its silence then comes down to the
    // player lacking the Bodyguard trait.
    cop->employer = player;
    cop->oma->setBodyGuarded(true);
    framesAsClient(0, [&] { player->objectMult->OnRpcBodyguardedDialogue(""); });
    EXPECT_EQ(shown(cop), "") << "the player is no bodyguard";
    player->statusEffects->AddTrait("Bodyguard");
    framesAsClient(0, [&] { other->objectMult->OnRpcBodyguardedDialogue(""); });
    EXPECT_EQ(shown(cop), "") << "not this client's player";
    framesAsClient(0, [&] { player->objectMult->OnRpcBodyguardedDialogue(""); });
    EXPECT_NE(shown(cop), "") << "an empty need says its second greeting";
    runFrames(2);
}

// The server judges only a thing it holds; a report that names nothing it holds is dropped, whatever its kind and fire.
TEST_F(RelationCallsTest, AnOwnCheckOfNothingTheServerHoldsJudgesNothing) {
    // A known starting relation, so that any judgement against other would show up as a change.
    cop->relationships->SetRel(other, "Neutral");
    for (const int kind : {1, 7, 8, -1}) {
        SCOPED_TRACE(kind);
        // An id of 0 is what OwnCheck sends for a thing of no listed kind, so the server has to
        // expect it. The other two calls name an id that no object of the test has and a place
        // where the test put no wall.
        other->objectMult->OnCmdOwnCheck(0, kind, 2, -1);
        other->objectMult->OnCmdOwnCheck(987654, kind, 2, 55);
        other->objectMult->OnCmdOwnCheckWall(other->tr->position().xy(), kind, 2, -1);
    }
    other->objectMult->OnCmdOwnCheckSlaveOwners(987654);
    other->objectMult->OnCmdFollowerAlert(987654);
    runFrames(2);
    EXPECT_EQ(cop->relationships->GetRel(other), "Neutral");
}

TEST_F(RelationCallsTest, AFollowerSentAtAThingAttacksTheAgentThatTheThingSpawnsToStandForIt) {
    const Ref<ObjectReal> machine = spawnObject("SlotMachine", at(-2, -2));
    ASSERT_TRUE(machine);
    EXPECT_FALSE(machine->objectAgent);
    // Makes the hobo the player's follower, since an attack order from anyone but its employer is
    // ignored.
    hobo->employer = player;
    hobo->SetFollowing(player);
    hobo->relationships->SetRel(player, "Loyal");
    // The target id names an object and not an agent. The handler therefore has to make the
    // machine spawn its objectAgent first, and that agent becomes the hobo's assignedAgent.
    player->objectMult->OnCmdAgentAttack(hobo->objectNetID, machine->objectNetID);
    ASSERT_TRUE(machine->objectAgent) << "spawned before the order";
    EXPECT_EQ(hobo->assignedAgent, machine->objectAgent);
    // A target that does not exist, ordered while the first attack is still standing. The handler
    // and the two frames after it only have to run through.
    player->objectMult->OnCmdAgentAttack(hobo->objectNetID, 987654);
    runFrames(2);
}

}  // namespace
}  // namespace gorvanth
