// Deaths, ghosts and resurrections as the agent hub sends and receives them, on a host and as a client would.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/state_indicator.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/net/wire.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "level/load_level.h"
#include "net/agents/agent_calls_test.h"
#include "net/combat/combat_online_fixture.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"
#include "support/logged_errors.h"

namespace gorvanth {
namespace {

// The layers an agent's game object is expected on while it is a ghost and once it has returned.
constexpr int kGhostLayer = 17;
constexpr int kAgentLayer = 20;

using DeathCallsTest = AgentCallsTest;

// Covers who announces a death. On the host, an npc and the host's own player each send one call,
// and another client's player sends none. As a client, the own player sends one, and an npc does
// so only when this client's player stands behind the kill.
TEST_F(DeathCallsTest, ADeathIsReportedByThePeerThatDecidedIt) {
    EXPECT_EQ(sends([&] { cop->objectMult->SetupDeath(false, false, false); }), 1);
    EXPECT_EQ(sends([&] { player->objectMult->SetupDeath(false, false, false); }), 1);
    EXPECT_EQ(sends([&] { other->objectMult->SetupDeath(false, false, false); }), 0) << "its own client reports it";

    EXPECT_EQ(sendsAsClient([&] { player->objectMult->SetupDeath(false, false, false); }), 1);
    EXPECT_EQ(sendsAsClient([&] { cop->objectMult->SetupDeath(false, false, false); }), 0) << "nobody here hit it";
    // The recorded hitter is what changes the outcome, since the same SetupDeath sent nothing just
    // before. With the first argument true, a knock-out, it still sends nothing, so being the
    // hitter is not enough by itself.
    cop->justHitByAgent2 = player;
    EXPECT_EQ(sendsAsClient([&] { cop->objectMult->SetupDeath(true, false, false); }), 0) << "a knock-out stays";
    EXPECT_EQ(sendsAsClient([&] { cop->objectMult->SetupDeath(false, false, false); }), 1) << "this client's kill";
    const Ref<Agent> puppet = spawnAgent("Cop", at(-3));
    runFrames(1);
    puppet->mindControlAgent = player;
    // Overwriting the hitter takes the player's direct claim away, so the call counted here has to
    // come through the puppet's mindControlAgent.
    cop->justHitByAgent2 = puppet;
    EXPECT_EQ(sendsAsClient([&] { cop->objectMult->SetupDeath(false, false, false); }), 1)
        << "killed by an agent that this client's player mind-controls";
}

// Covers the receiving side of the same call. The host acts on it for another client's player,
// whose isPlayer is 2, and passes over an npc. A client acts on it for an npc too, unless it has
// already set that death up itself.
TEST_F(DeathCallsTest, TheHostSetsUpAClientPlayersDeathButNotAnNpcsAndAClientsOwnKillOnlyOnce) {
    other->objectMult->OnRpcSetupDeath(false, false, false, false);
    EXPECT_TRUE(other->dead());
    EXPECT_TRUE(gc->audioHandler->IsPlaying(other, "AgentDie"));
    EXPECT_TRUE(gc->audioHandler->IsPlaying(other, "PlayerDeath"));

    cop->objectMult->OnRpcSetupDeath(false, false, false, false);
    EXPECT_FALSE(cop->dead()) << "the server killed its npcs itself";

    // The flag swallows a single call: the first one finds it set, clears it and leaves the cop
    // alive, and the second finds it clear and sets the death up. The third argument, true in that
    // second call, ends up in the agent's resurrect field.
    cop->killedOnClient = true;
    asClient([&] { cop->objectMult->OnRpcSetupDeath(false, false, false, false); });
    EXPECT_FALSE(cop->dead()) << "this client set the death up already";
    EXPECT_FALSE(cop->killedOnClient);
    asClient([&] { cop->objectMult->OnRpcSetupDeath(false, false, true, false); });
    EXPECT_TRUE(cop->dead());
    EXPECT_TRUE(cop->resurrect);
    runFrames(2);
}

TEST_F(DeathCallsTest, AClientsKillOfAnNpcKillsItOnTheServerOnce) {
    // The command arrives on the killer's hub and names its victim by network id, unlike
    // OnRpcSetupDeath, which runs on the victim's own hub.
    player->objectMult->OnCmdSetupDeathNPC(cop->objectNetID, false, false, false);
    runFrames(1);
    EXPECT_TRUE(cop->dead());
    EXPECT_LE(cop->health, 0);
    // An id that the test gives to no agent. Nothing is expected afterwards except that the
    // handler returns normally.
    player->objectMult->OnCmdSetupDeathNPC(987654, false, false, false);

    const Shared<NetworkConnection> owner = player->get<NetworkIdentity>()->connectionToClient;
    ASSERT_TRUE(owner);
    // senderMayRun answers from the call's row, the hub, the sender's connection and the argument
    // bytes, without running the call. The id written here belongs to another client's player, and
    // the npc command must be refused for it.
    EXPECT_FALSE(senderMayRun(row("CmdSetupDeathNPC"), *player->objectMult, owner, idOf(other)));
    EXPECT_FALSE(senderMayRun(row("CmdResurrectFromKnockout"), *player->objectMult, owner, idOf(cop)))
        << "nothing in the game sends it";
    runFrames(2);
}

TEST_F(DeathCallsTest, GibsOfAnUnknownKindTearNothingButArePassedOn) {
    // The handler is called directly, as if the command had just arrived, so the one call counted
    // is what the host passes on and not the command itself.
    EXPECT_EQ(sends([&] { cop->objectMult->OnCmdGib(7); }), 1);
    EXPECT_FALSE(cop->gibbed);
    EXPECT_EQ(sends([&] { cop->objectMult->Teleport({1, 1, 0}, {}, false, false); }), 0)
        << "the server's teleports are its own";
}

// The handler has three outcomes: the host only logs, a client leaves its own player unfallen, and
// a client lets another agent fall. The host's case comes first because other must still be
// standing for the last case to prove anything.
TEST_F(DeathCallsTest, AFallIntoAHoleIsLoggedOnTheHostAndFellsOnlyTheOthersCopies) {
    const LoggedLines log;
    other->objectMult->OnRpcFellInHole();
    EXPECT_FALSE(other->fellInHole()) << "the host's server side set it up";
    EXPECT_TRUE(log.has("RpcFellInHole: ")) << "the host's own client side writes its line";

    asClient([&] { player->objectMult->OnRpcFellInHole(); });
    EXPECT_FALSE(player->fellInHole()) << "this client's own fall is its own";
    EXPECT_FALSE(player->agentHitboxScript->shadow->node()->activeSelf());
    asClient([&] { other->objectMult->OnRpcFellInHole(); });
    EXPECT_TRUE(other->fellInHole());
    runFrames(2);
}

// Takes one agent through death, ghost and return on the host, which accepts these calls because
// isPlayer is 2. A ghost is not dead() although its health is 0, so neither value can be worked
// out from the other.
TEST_F(DeathCallsTest, AClientPlayersGhostShowsOnTheHostAndLeavesWhenItReturns) {
    other->objectMult->OnRpcSetupDeath(false, false, false, false);
    other->objectMult->OnRpcRespawnAsGhost();
    EXPECT_TRUE(other->ghost);
    EXPECT_FALSE(other->dead());
    EXPECT_EQ(other->go->layer(), kGhostLayer);
    EXPECT_TRUE(other->statusEffects->hasStatusEffect("Ghost"));
    EXPECT_FLOAT_EQ(other->health, 0);

    // The cop is alive and an npc, and the host must not let a received call turn it into a ghost.
    cop->objectMult->OnRpcRespawnAsGhost();
    EXPECT_FALSE(cop->ghost) << "the server decides about its npcs";

    other->objectMult->OnRpcReturnFromGhost(30);
    EXPECT_FALSE(other->ghost);
    EXPECT_EQ(other->go->layer(), kAgentLayer);
    EXPECT_FALSE(other->statusEffects->hasStatusEffect("Ghost"));
    runFrames(2);
}

TEST_F(DeathCallsTest, AGhostRevivedForAClientComesBackWithHealthItCanHold) {
    // The command comes in on one agent's hub and revives the agent whose id it carries, so the
    // reviver and the revived differ. Nothing is sent unless the id names a player who is a ghost
    // at that moment.
    EXPECT_EQ(sends([&] { other->objectMult->OnCmdReturnFromGhost2(player->objectNetID, 50); }), 0)
        << "the player is no ghost";
    EXPECT_EQ(sends([&] { other->objectMult->OnCmdReturnFromGhost2(cop->objectNetID, 50); }), 0) << "nor an npc";

    struct Row {
        int asked;
        float expected;
    };
    // The health asked for is held between 1 and healthMax: 100000 ends as healthMax, and -40 ends
    // as 1, so no revived player starts at zero or below.
    for (const Row r : {Row{100000, player->healthMax}, Row{-40, 1}}) {
        SCOPED_TRACE(r.asked);
        // Set again for each row, because the return clears it and a player who is no ghost would
        // send nothing.
        player->ghost = true;
        EXPECT_EQ(sends([&] { other->objectMult->OnCmdReturnFromGhost2(player->objectNetID, r.asked); }), 1);
        runFrames(3);
        EXPECT_FALSE(player->ghost);
        EXPECT_FLOAT_EQ(player->health, r.expected);
    }
}

TEST_F(DeathCallsTest, AResurrectionReplaysOnOtherPeersWithItsHealthAndZombieTraitsOnlyOnClients) {
    asClient([&] { cop->objectMult->OnRpcSetupDeath(false, false, true, false); });
    ASSERT_TRUE(cop->dead());
    // Read after the death, so the later comparison shows that an amount of 0 leaves the dead
    // agent's health as it was rather than setting it to 0.
    const float health = cop->health;
    asClient([&] { cop->objectMult->OnRpcResurrect(false, 0, false); });
    EXPECT_FALSE(cop->dead());
    EXPECT_FLOAT_EQ(cop->health, health) << "no health given keeps it";

    asClient([&] { other->objectMult->OnRpcSetupDeath(false, false, true, false); });
    asClient([&] { other->objectMult->OnRpcResurrect(false, 49, true); });
    EXPECT_FALSE(other->dead());
    EXPECT_FLOAT_EQ(other->health, 49);
    EXPECT_TRUE(other->zombified);
    EXPECT_TRUE(other->statusEffects->hasTrait("Zombify"));
    EXPECT_TRUE(other->statusEffects->hasTrait("CantUseGuns"));

    const Ref<Agent> third = spawnAgent("Hobo", at(-3, 3));
    runFrames(1);
    // Marks the agent as another client's player. Without it the host would pass over the death
    // call below, as it does for npcs, and there would be nobody to resurrect.
    third->isPlayer = 3;
    third->objectMult->OnRpcSetupDeath(false, false, true, false);
    third->finishedLevel = true;
    third->objectMult->OnRpcResurrect(false, 20, false);
    EXPECT_TRUE(third->dead()) << "it has left the level";
    // The agent is still dead from the first call, so clearing finishedLevel is enough to let the
    // same call raise it. The last argument now asks for a zombie as well, which on a client gave
    // the Zombify trait.
    third->finishedLevel = false;
    third->objectMult->OnRpcResurrect(false, 20, true);
    EXPECT_FALSE(third->dead());
    EXPECT_FALSE(third->statusEffects->hasTrait("Zombify")) << "the host gives zombie traits by its own rules";

    // From here on the sending side is checked: a client announces the resurrection of its own
    // player and not that of another client's.
    EXPECT_EQ(sendsAsClient([&] { other->objectMult->Resurrect(); }), 0) << "another client's player";
    player->health = 49.7f;
    EXPECT_EQ(sendsAsClient([&] { player->objectMult->Resurrect(); }), 1);
    runFrames(2);
}

// On a mayor's level a zombie player earns its point on its own game for each agent it killed that rises as a zombie
// there; whoever else killed it, the point is not this player's.
TEST_F(DeathCallsTest, AZombieRaisedOnAClientEarnsItsOwnZombiePlayerAPointOnlyWhenThatPlayerKilledIt) {
    player->setAgentName("Zombie");
    gc->loadLevel->levelContainsMayor = true;
    gc->loadLevel->setLevelContainsMayor = true;
    // Kills the cop with the resurrect flag, names its killer and its zombifier, and counts the
    // CmdHandleAddQuest calls sent while it rises. Both names are set after the death call, so the
    // rising works with the values given here. The check on dead() makes sure it really rose,
    // which also leaves it alive for the next run.
    const auto pointsSentOnRising = [&](const Ref<Agent>& killer, const Ref<Agent>& zombifier) {
        asClient([&] { cop->objectMult->OnRpcSetupDeath(false, false, true, false); });
        cop->killedByAgent = killer;
        cop->zombifiedByAgent = zombifier;
        const SentCalls sent =
            callsSentBy([&] { asClient([&] { cop->objectMult->OnRpcResurrect(false, 30, true); }); });
        const int points = sent.names.count([](const std::string& name) { return name == "CmdHandleAddQuest"; });
        EXPECT_FALSE(cop->dead());
        return points;
    };
    EXPECT_EQ(pointsSentOnRising(player, {}), 1);
    // Here the player is the zombifier but not the killer, and the result of 0 shows that
    // killedByAgent decides.
    EXPECT_EQ(pointsSentOnRising(other, player), 0) << "another player killed it";
    runFrames(2);
}

TEST_F(DeathCallsTest, AKnockOutShowsStarsUnlessItWasAnArrestAndADeathEndsTheFightsItWasIn) {
    const Ref<Agent> guard = spawnAgent("Guard", at(-3));
    runFrames(1);
    asClient([&] { guard->objectMult->OnRpcSetupDeath(true, true, false, false); });
    EXPECT_TRUE(guard->dead());
    EXPECT_FALSE(gc->audioHandler->IsPlaying(guard, "AgentKnockOut")) << "an arrest is quiet";
    EXPECT_FALSE(gc->audioHandler->IsPlaying(guard, "AgentDie"));
    // An arrested agent may have no indicator at all, so a missing one passes here, while the
    // knocked-out cop below must have one.
    EXPECT_FALSE(guard->stateIndicator && guard->stateIndicator->curAnim == "DizzyStars");

    // The last argument asks for quiet, yet a knock-out is still heard. For the death at the end
    // of this test the same argument silences AgentDie but not PlayerDeath.
    asClient([&] { cop->objectMult->OnRpcSetupDeath(true, false, false, true); });
    EXPECT_TRUE(gc->audioHandler->IsPlaying(cop, "AgentKnockOut"));
    ASSERT_TRUE(cop->stateIndicator);
    EXPECT_EQ(cop->stateIndicator->curAnim, "DizzyStars");

    const Ref<Agent> brawler = spawnAgent("Hobo", at(-3, 3));
    runFrames(1);
    // Gives the brawler a complete quarrel with other: the challenge, its id and agent, a hostile
    // relation and a hate of 3. Only other dies, but all five have to be reset on the brawler's
    // side, to 0, 0, no agent, Neutral and 0.
    brawler->challengedToFight = 2;
    brawler->challengedToFightAgentID = static_cast<int>(other->objectNetID);
    brawler->challengedToFightAgent = other;
    brawler->relationships->SetRel(other, "Hostile");
    brawler->relationships->SetRelHate(other, 3);
    other->objectMult->OnRpcSetupDeath(false, false, false, true);
    EXPECT_FALSE(gc->audioHandler->IsPlaying(other, "AgentDie")) << "asked to die quietly";
    EXPECT_TRUE(gc->audioHandler->IsPlaying(other, "PlayerDeath"));
    EXPECT_EQ(brawler->challengedToFight, 0);
    EXPECT_EQ(brawler->challengedToFightAgentID, 0);
    EXPECT_FALSE(brawler->challengedToFightAgent);
    EXPECT_EQ(brawler->relationships->GetRel(other), "Neutral");
    EXPECT_FLOAT_EQ(brawler->relationships->GetRelHate(other), 0);
    runFrames(2);
}

TEST_F(DeathCallsTest, AnExitingPilotTakesTheNearestEmptyMechAndTheFirstOfTwoAsNearOnes) {
    const Ref<Agent> first = spawnAgent("Hobo", at(-2));
    const Ref<Agent> second = spawnAgent("Hobo", at(-2));
    const Ref<Agent> far = spawnAgent("Hobo", at(-6));
    runFrames(1);
    // No agent is marked mechEmpty yet, so the call must leave even the nearest ones alone.
    player->objectMult->MechDisappear();
    EXPECT_FALSE(first->fakeDead) << "none of them is an empty mech";

    // Marked in the reverse of the order they were spawned in, the farthest first, so the choice
    // cannot simply follow the order of marking.
    far->mechEmpty = true;
    second->mechEmpty = true;
    first->mechEmpty = true;
    // Puts both at exactly the same distance from the player, so that only their order in
    // agentList can decide between them. The assertion that follows secures that order before the
    // result is judged.
    second->tr->setPosition(first->tr->position());
    ASSERT_LT(gc->agentList.indexOf(first), gc->agentList.indexOf(second));
    EXPECT_EQ(sends([&] { player->objectMult->MechDisappear(); }), 1) << "its vanishing goes to the clients";
    EXPECT_TRUE(first->fakeDead);
    EXPECT_FALSE(first->agentCollider->enabled());
    EXPECT_FALSE(second->fakeDead);
    EXPECT_FALSE(far->fakeDead);
    runFrames(2);
}

}  // namespace
}  // namespace gorvanth
