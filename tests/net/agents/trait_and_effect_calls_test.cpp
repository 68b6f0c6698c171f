// Traits, effects, boxes, the super-special form and shakedown earnings as the agent hub sends and receives them, on
// a host and as a client would.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/net/wire.h"
#include "net/agents/agent_calls_test.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_manager_b.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"

namespace gorvanth {
namespace {

using TraitCallsTest = AgentCallsTest;

// The peer that plays the agent sends its trait changes: a client for its own player, the server
// for its own player and for npcs. A change that the server makes to another client's player is
// not sent. The last three rows are exceptions that depend on the trait's name.
TEST_F(TraitCallsTest, TraitChangesTravelFromThePeerThatPlaysTheAgent) {
    struct Row {
        const char* what;
        bool asClient;
        bool remove;
        std::string trait;
        Ref<Agent> agent;
        int sent;
    };
    const Row rows[] = {
        {"server, own player", false, false, "MedicalProfessional", player, 1},
        {"server, an npc", false, false, "MedicalProfessional", cop, 1},
        {"server, another client's player", false, false, "MedicalProfessional", other, 0},
        {"client, own player", true, false, "MedicalProfessional", player, 1},
        {"client, an npc", true, false, "MedicalProfessional", cop, 0},
        {"client removes its own", true, true, "MedicalProfessional", player, 1},
        {"client removes a package to deliver", true, true, "DeliverPackage", player, 0},
        {"server removes a package to deliver", false, true, "DeliverPackage", player, 1},
        {"pint-sized outside the booth", false, true, "Diminutive", player, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // One step serves all rows, and the row picks the operation and the side that it runs on.
        // Only the number of calls is compared, not whether the agent holds the trait afterwards.
        const auto step = [&] {
            r.remove ? r.agent->objectMult->RemoveTrait(r.trait) : r.agent->objectMult->AddTrait(r.trait);
        };
        EXPECT_EQ(r.asClient ? sendsAsClient(step) : sends(step), r.sent);
    }
    // The same removal sent nothing in the last row, so the booth flag alone makes the difference.
    player->usingAugmentationBooth = true;
    EXPECT_EQ(sends([&] { player->objectMult->RemoveTrait("Diminutive"); }), 1) << "in the booth it travels";

    // This is the first row's call, which sent one call online. The mode is put back afterwards,
    // so that whatever runs after it finds an online game again.
    gc->multiplayerMode = false;
    EXPECT_EQ(sends([&] { player->objectMult->AddTrait("MedicalProfessional"); }), 0) << "offline nothing travels";
    gc->multiplayerMode = true;
}

TEST_F(TraitCallsTest, AClientAsksForAPlayersTraitsOnceItsOwnPlayerIsThere) {
    // Between floors the controller holds the menus' stand-in, which no peer knows, until this client's player comes.
    gc->CreateMainPlayerAgent();
    // If the controller still held the real player, the wait could end at once and the check for
    // zero requests would prove nothing.
    ASSERT_NE(gc->playerAgent, player);
    // Counts by name, so other calls sent during the same frames do not disturb the result.
    const auto asked = [] {
        return sentCalls().names.count([](const std::string& name) { return name == "CmdRetrieveTraits"; });
    };
    sentCalls() = {.keep = true};
    // The side is switched by hand because the wait runs over several frames, started by runFrames
    // and not inside one call to a helper.
    gc->serverPlayer = false;
    other->start(other->WaitToRetrieveTraits(), "WaitToRetrieveTraits");
    runFrames(2);
    EXPECT_EQ(asked(), 0) << "the stand-in cannot ask";
    gc->playerAgent = player;
    runFrames(2);
    // Switched back before the assertion, which would leave the test on failure and skip any line
    // after it.
    gc->serverPlayer = true;
    ASSERT_EQ(asked(), 1) << "the player asks once it is there";
    // The argument is the id of the agent whose traits are wanted, not that of the player who
    // asks.
    const int at = sentCalls().names.indexOf("CmdRetrieveTraits");
    EXPECT_EQ(sentCalls().arguments[at], idOf(other));
    sentCalls() = {};
}

// A known name is added on the server and passed on with exactly one call, and so is its removal.
// An unknown name is neither stored nor sent.
TEST_F(TraitCallsTest, TheServerAddsAClientsTraitOnceAndRefusesNamesItDoesNotKnow) {
    EXPECT_EQ(sends([&] { other->objectMult->OnCmdAddTrait("MedicalProfessional"); }), 1);
    EXPECT_TRUE(other->statusEffects->hasTrait("MedicalProfessional"));

    EXPECT_EQ(sends([&] { other->objectMult->OnCmdAddTrait("NoSuchTraitAnywhere"); }), 0);
    EXPECT_FALSE(other->statusEffects->hasTrait("NoSuchTraitAnywhere"));

    EXPECT_EQ(sends([&] { other->objectMult->OnCmdRemoveTrait("MedicalProfessional"); }), 1);
    EXPECT_FALSE(other->statusEffects->hasTrait("MedicalProfessional"));
}

// The replay is skipped in two cases: for the client's own player, which made the change before it
// told the server, and on the server, which is why the cop's call runs outside asClient.
TEST_F(TraitCallsTest, AClientTakesTheServersTraitsForEveryoneButItsOwnPlayer) {
    asClient([&] {
        other->objectMult->OnRpcAddTrait("MedicalProfessional");
        player->objectMult->OnRpcAddTrait("MedicalProfessional");
    });
    EXPECT_TRUE(other->statusEffects->hasTrait("MedicalProfessional"));
    EXPECT_FALSE(player->statusEffects->hasTrait("MedicalProfessional")) << "it added its own already";
    cop->objectMult->OnRpcAddTrait("MedicalProfessional");
    EXPECT_FALSE(cop->statusEffects->hasTrait("MedicalProfessional")) << "not on the server";

    asClient([&] { other->objectMult->OnRpcRemoveTrait("MedicalProfessional"); });
    EXPECT_FALSE(other->statusEffects->hasTrait("MedicalProfessional"));
}

// The answer arrives at the asking player's hub, while the id in it names the agent that gets the
// traits.
TEST_F(TraitCallsTest, RetrievedTraitsSkipEmptySlotsAndTraitsAlreadyHeldAndKeepTheirOrder) {
    other->statusEffects->AddTrait("MedicalProfessional");
    // The size is taken after one trait is added by hand, so it covers whatever the agent held
    // from the start. Of the five slots sent, two are empty and one is already held, which leaves
    // before + 2.
    const int before = other->statusEffects->TraitList.size();
    asClient([&] {
        player->objectMult->OnTargetRetrieveTraits({}, other->objectNetID,
                                                   {"", "MedicalProfessional", "Accurate", "", "Shakedowner2"});
    });
    const auto& traits = other->statusEffects->TraitList;
    // An assertion, because the lines after it index the two new entries.
    ASSERT_EQ(traits.size(), before + 2);
    EXPECT_EQ(traits[before]->traitName, "Accurate");
    EXPECT_EQ(traits[before + 1]->traitName, "Shakedowner2");

    player->objectMult->OnTargetRetrieveTraits({}, other->objectNetID, {"Blinker"});
    EXPECT_FALSE(other->statusEffects->hasTrait("Blinker")) << "not on the server";
}

TEST_F(TraitCallsTest, StartingTraitsSetTheStatsAndSkipEmptyAndUnknownNames) {
    // The four numbers all differ, so a mix-up in the order of strength, endurance, accuracy and
    // speed would show.
    other->objectMult->OnCmdAddTraitsPlayerStart({"Accurate", "", "NoSuchTraitAnywhere"}, 1, 2, 3, 4);
    EXPECT_TRUE(other->statusEffects->hasTrait("Accurate"));
    EXPECT_FALSE(other->statusEffects->hasTrait("NoSuchTraitAnywhere"));
    EXPECT_EQ(other->strengthStatMod, 1);
    EXPECT_EQ(other->enduranceStatMod, 2);
    EXPECT_EQ(other->accuracyStatMod, 3);
    EXPECT_EQ(other->speedStatMod, 4);
}

// The fourth argument of the add call names the player whose client made the change, and 0 stands
// for the server. The first two calls differ only in it: with the own player's id the effect is
// skipped, with 0 it is applied.
TEST_F(TraitCallsTest, AServerCallSkipsOnlyTheClientThatMadeTheChange) {
    asClient([&] { player->objectMult->OnRpcAddStatusEffect("Slow", 0, true, player->objectNetID, false, -1); });
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("Slow")) << "this client made it";
    asClient([&] { player->objectMult->OnRpcAddStatusEffect("Slow", 0, true, 0, false, -1); });
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("Slow")) << "the server made it";

    asClient([&] {
        cop->objectMult->OnRpcAddStatusEffect("Slow", other->objectNetID, true, other->objectNetID, false, -1);
    });
    EXPECT_TRUE(cop->statusEffects->hasStatusEffect("Slow")) << "another client made it";
    // Another effect is used here, since the cop already has "Slow" and a wrongly applied one
    // would not show.
    cop->objectMult->OnRpcAddStatusEffect("Dizzy", 0, true, 0, false, -1);
    EXPECT_FALSE(cop->statusEffects->hasStatusEffect("Dizzy")) << "not on the server";

    // In the remove call the maker's id comes last and follows the same rule: the own id leaves
    // "Slow" in place, 0 takes it off.
    asClient([&] { cop->objectMult->OnRpcRemoveStatusEffect("Slow", true, player->objectNetID); });
    EXPECT_TRUE(cop->statusEffects->hasStatusEffect("Slow"));
    asClient([&] { cop->objectMult->OnRpcRemoveStatusEffect("Slow", true, 0); });
    EXPECT_FALSE(cop->statusEffects->hasStatusEffect("Slow"));
}

// The id sent along with the effect is resolved on the server and kept as lastHitByAgent. A name
// that is not known adds nothing, even with a valid form of call.
TEST_F(TraitCallsTest, AClientsEffectOnItsPlayerRecordsTheCauserAndIsPassedOnWithItsMark) {
    EXPECT_GE(sends([&] { other->objectMult->OnCmdAddStatusEffect("Slow", cop->objectNetID, true, false, -1); }), 1);
    EXPECT_TRUE(other->statusEffects->hasStatusEffect("Slow"));
    EXPECT_EQ(other->lastHitByAgent, cop);
    other->objectMult->OnCmdAddStatusEffect("NoSuchEffectAnywhere", 0, true, false, -1);
    EXPECT_FALSE(other->statusEffects->hasStatusEffect("NoSuchEffectAnywhere"));
    other->objectMult->OnCmdRemoveStatusEffect("Slow", true);
    EXPECT_FALSE(other->statusEffects->hasStatusEffect("Slow"));
}

TEST_F(TraitCallsTest, AClientMayGiveAnNpcOnlyZombieSpitAndDizzinessAndOnlyWithACauser) {
    auto& hub = *player->objectMult;
    // "Dizzy" is one of the effects a client may give, so here the missing causer, id 0, is what
    // stops it. The next call turns this round: it has a causer, but its effect is not allowed.
    hub.OnCmdAddStatusEffectNPC(cop->objectNetID, "Dizzy", 0, true, false, -1);
    EXPECT_FALSE(cop->statusEffects->hasStatusEffect("Dizzy")) << "an invisible causer changes nothing";
    hub.OnCmdAddStatusEffectNPC(cop->objectNetID, "Poisoned", player->objectNetID, true, false, -1);
    EXPECT_FALSE(cop->statusEffects->hasStatusEffect("Poisoned"));

    hub.OnCmdAddStatusEffectNPC(cop->objectNetID, "ZombieSpirit", player->objectNetID, true, false, -1);
    EXPECT_TRUE(cop->statusEffects->hasStatusEffect("ZombieSpirit"));
    EXPECT_TRUE(cop->zombieWhenDead);
    EXPECT_EQ(cop->lastHitByAgent, player);

    // The calls above enter the handler directly. Whether a sender may reach it at all is decided
    // by senderMayRun from the call's row and its encoded arguments, so it is checked apart: an
    // npc as target passes, another player's agent does not.
    const Shared<NetworkConnection> owner = player->get<NetworkIdentity>()->connectionToClient;
    ASSERT_TRUE(owner);
    EXPECT_TRUE(senderMayRun(row("CmdAddStatusEffectNPC"), hub, owner, idOf(cop)));
    EXPECT_FALSE(senderMayRun(row("CmdAddStatusEffectNPC"), hub, owner, idOf(other)));
}

// Entering a box takes two steps: the command only sends the announcement, and receiving that
// changes the agent. Unlike the trait announcements, this one also works on the host, so no
// asClient is needed here.
TEST_F(TraitCallsTest, BoxesChangeEveryPeerButThePlayersOwnAndTheHostToo) {
    EXPECT_EQ(sends([&] { other->objectMult->OnCmdEnterBox(); }), 1);
    EXPECT_FALSE(other->underBox) << "the command only passes it on";
    other->objectMult->OnRpcEnterBox();
    EXPECT_TRUE(other->underBox) << "the host's own client puts it under its box";
    other->objectMult->OnRpcExitBox();
    EXPECT_FALSE(other->underBox);

    player->objectMult->OnRpcEnterBox();
    EXPECT_FALSE(player->underBox) << "the own player went under its box already";
    runFrames(2);
}

// Colours count from 1 and the slots for the next character from 0, so colour 2 lands in slot 1.
// "Cop" has a form of its own and becomes "Cop2", while "Soldier" keeps its name. Both names are
// stored as the next character.
TEST_F(TraitCallsTest, TheSuperSpecialFormRenamesTheCharacterAndIsTheNextOne) {
    other->setPlayerColor(2);
    other->setAgentName("Cop");
    other->objectMult->OnCmdBecomeSuperSpecial();
    EXPECT_TRUE(other->oma->superSpecialAbility());
    EXPECT_EQ(other->agentName(), "Cop2");
    EXPECT_EQ(gc->networkManagerB->nextCharacter[1], "Cop2");
    EXPECT_TRUE(gc->networkManagerB->nextCharacterSuperSpecial[1]);

    other->setAgentName("Soldier");
    other->objectMult->OnCmdBecomeSuperSpecial();
    EXPECT_EQ(other->agentName(), "Soldier");
    EXPECT_EQ(gc->networkManagerB->nextCharacter[1], "Soldier");

    // This command is checked for the flag alone, which it can also take back.
    other->objectMult->OnCmdSetSuperSpecial(false);
    EXPECT_FALSE(other->oma->superSpecialAbility());
}

// The argument 3 asks for the fourth shakedown, which earns 5 in place of 10. With "Shakedowner2"
// it earns the full 10 again.
TEST_F(TraitCallsTest, OnlyTheShakersOwnClientBooksTheEarningAndTheFourthEarnsHalf) {
    EXPECT_EQ(player->objectMult->FindShakedownAmount(2), 10);
    EXPECT_EQ(player->objectMult->FindShakedownAmount(3), 5);
    player->statusEffects->AddTrait("Shakedowner2");
    EXPECT_EQ(player->objectMult->FindShakedownAmount(3), 10);

    const int before = gc->sessionData->revenueAmount[0];
    // Both hubs get the same earning of 5, but the sum may grow by 5 and not by 10, because only
    // the client's own player books it.
    asClient([&] {
        player->objectMult->OnRpcAddShakedownPerson(cop->objectNetID, 5, false);
        other->objectMult->OnRpcAddShakedownPerson(cop->objectNetID, 5, false);
    });
    EXPECT_EQ(gc->sessionData->revenueAmount[0], before + 5);
    EXPECT_EQ(cop->shakedownAmount, 0) << "a client does not store the victim's amount";
    player->objectMult->OnRpcAddShakedownPerson(cop->objectNetID, 5, false);
    EXPECT_EQ(gc->sessionData->revenueAmount[0], before + 5) << "not on the server";

    // Removing the person takes the same 5 back, so the sum returns to its first value.
    asClient([&] { player->objectMult->OnRpcRemoveShakedownPerson(cop->objectNetID, 5); });
    EXPECT_EQ(gc->sessionData->revenueAmount[0], before);

    // On the server the victim's amount is stored, 10 here, where the client's replay above left
    // it at 0.
    EXPECT_EQ(sends([&] { other->objectMult->AddShakedownPerson(cop, 10, true); }), 1)
        << "another client's shaker hears of it";
    EXPECT_EQ(cop->shakedownAmount, 10);
}

}  // namespace
}  // namespace gorvanth
