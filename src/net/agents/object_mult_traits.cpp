// An agent's traits, special ability and super-special form as the network hub passes them on. A player's traits
// change first on the peer that plays it; the server then tells every other client.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/agents/agent_call_rules.h"
#include "net/dropped_entries.h"
#include "net/network_manager_b.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"

namespace gorvanth {
namespace {

using agentcalls::clientAgent;
using agentcalls::isStatusName;
using agentcalls::knownAbilityName;
using agentcalls::knownStatusName;
using agentcalls::madeHere;
using agentcalls::serverAgent;

/// The agent's traits in list order; a trait that is also one of its active effects leaves its slot empty, so that
/// the list keeps its length.
List<std::string> traitSlots(const Ref<Agent>& agent, bool guardEachSlot) {
    const Ref<StatusEffects> effects = agent->statusEffects;
    List<std::string> slots;
    for (int i = 0; i < effects->TraitList.size(); i++) {
        // Declared outside the callback, so the slot is added below even when the fill sets
        // nothing. Traits \["A", "B", "C"\] with "B" also an active effect give \["A", "", "C"\].
        std::string slot;
        const auto fill = [&] {
            const std::string& name = effects->TraitList[i]->traitName;
            if (!effects->hasStatusEffect(name)) {
                slot = name;
            }
        };
        if (guardEachSlot) {
            guarded("CmdRetrieveTraits Error ", describe(agent), fill);
        } else {
            fill();
        }
        slots.add(std::move(slot));
    }
    return slots;
}

/// The super-special form of a character, when it has one.
void becomeSuperSpecialCharacter(const Ref<Agent>& agent) {
    // This is a copy taken before any renaming, and the names assigned below match no branch, so a
    // second call changes nothing. Any other character keeps its name.
    const std::string name = agent->agentName();
    if (name == "Cop") {
        agent->setAgentName("Cop2");
        // The default head armour may be absent; the agent is then still renamed.
        if (const Shared<InvItem> hat = agent->inventory->defaultArmorHead) {
            hat->invItemName = "Cop2Hat";
        }
    } else if (name == "Guard") {
        agent->setAgentName("Guard2");
    } else if (name == "Hobo") {
        agent->setAgentName("UpperCruster");
    }
}

}  // namespace

// Wrappers

void ObjectMult::AddTrait(std::string traitName) {
    if (!gc->multiplayerMode || agent->isDummy) {
        return;
    }
    // The server announces its own player's traits and those of agents that no player controls.
    // For a client's player it sends nothing here, because OnCmdAddTrait makes that announcement
    // itself.
    if (gc->serverPlayer) {
        if (agent == gc->playerAgent || agent->isPlayer == 0) {
            RpcAddTrait(traitName);
        }
    } else if (agent == gc->playerAgent) {
        CmdAddTrait(traitName);
    }
}

void ObjectMult::RemoveTrait(std::string traitName) {
    if (!gc->multiplayerMode) {
        return;
    }
    // This test stands before the split between server and client, so outside the booth neither of
    // them passes on the loss of this trait.
    if (traitName == "Diminutive" && !agent->usingAugmentationBooth) {
        return;
    }
    if (gc->serverPlayer) {
        if (agent == gc->playerAgent || agent->isPlayer == 0) {
            RpcRemoveTrait(traitName);
        }
    } else if (agent == gc->playerAgent && traitName != "DeliverPackage") {
        CmdRemoveTrait(traitName);
    }
}

void ObjectMult::AddTraitsPlayerStart() {
    if (!gc->multiplayerMode || agent->isDummy || gc->serverPlayer) {
        return;
    }
    if (agent == gc->playerAgent) {
        // The four modifiers are all plain integers, so the compiler would not notice a swap:
        // their order must match the parameters of OnCmdAddTraitsPlayerStart.
        CmdAddTraitsPlayerStart(traitSlots(agent, false), agent->strengthStatMod, agent->enduranceStatMod,
                                agent->accuracyStatMod, agent->speedStatMod);
    }
}

// Receivers

void ObjectMult::OnCmdAddSpecialAbility(std::string abilityName) {
    if (knownAbilityName("CmdAddSpecialAbility", abilityName)) {
        agent->statusEffects->GiveSpecialAbility(std::move(abilityName));
    }
}

void ObjectMult::OnCmdAddTrait(std::string traitName) {
    // The name is checked before anything changes, so a refused one is neither applied here nor
    // sent on to the clients.
    if (!knownStatusName("CmdAddTrait", traitName)) {
        return;
    }
    // The name is passed without a move because the announcement below still needs it.
    agent->statusEffects->AddTrait(traitName);
    RpcAddTrait(traitName);
}

void ObjectMult::OnRpcAddTrait(std::string traitName) {
    if (!madeHere(*this)) {
        agent->statusEffects->AddTrait(std::move(traitName));
    }
}

void ObjectMult::OnCmdRemoveTrait(std::string traitName) {
    if (!knownStatusName("CmdRemoveTrait", traitName)) {
        return;
    }
    agent->statusEffects->RemoveTrait(traitName);
    RpcRemoveTrait(traitName);
}

void ObjectMult::OnRpcRemoveTrait(std::string traitName) {
    if (!madeHere(*this)) {
        agent->statusEffects->RemoveTrait(std::move(traitName));
    }
}

void ObjectMult::OnCmdRetrieveTraits(std::uint32_t myAgentID) {
    const Ref<Agent> asked = serverAgent(*this, myAgentID);
    if (!asked) {
        return;
    }
    // The answer goes to the asking connection alone, and carries the ID back so that the client
    // can look up its own copy of the same agent.
    TargetRetrieveTraits(currentSender(), myAgentID, traitSlots(asked, true));
}

void ObjectMult::OnTargetRetrieveTraits(Shared<NetworkConnection> connection, std::uint32_t myAgentID,
                                        List<std::string> traitArray) {
    (void)connection;
    if (gc->serverPlayer) {
        return;
    }
    const Ref<Agent> asked = clientAgent(*this, myAgentID);
    if (!asked) {
        return;
    }
    for (const std::string& name : traitArray) {
        // Empty slots stand for active effects and are skipped. Traits the client already has are
        // skipped too, so a repeated answer adds nothing twice; traits missing from the answer are
        // not removed.
        if (!name.empty() && !asked->statusEffects->hasTrait(name)) {
            asked->statusEffects->AddTrait(name);
        }
    }
}

void ObjectMult::OnCmdAddTraitsPlayerStart(List<std::string> traitArray, int strength, int endurance, int accuracy,
                                           int speed) {
    // A refused name is noted and the loop goes on, so one bad entry does not cost the player the
    // remaining traits or the modifiers.
    DroppedEntries refused("CmdAddTraitsPlayerStart from " + agent->debugName());
    for (const std::string& name : traitArray) {
        if (name.empty()) {
            continue;
        }
        if (isStatusName(name)) {
            agent->statusEffects->AddTrait(name);
        } else {
            refused.add("named no trait or effect", name);
        }
    }
    // The modifiers replace the server's values rather than add to them, so receiving the same
    // call twice leaves the same result.
    agent->strengthStatMod = strength;
    agent->enduranceStatMod = endurance;
    agent->accuracyStatMod = accuracy;
    agent->speedStatMod = speed;
}

void ObjectMult::OnCmdBecomeSuperSpecial() {
    oma->setSuperSpecialAbility(true);
    // The renaming must come before the name is stored below, so that a "Cop" is recorded as
    // "Cop2".
    becomeSuperSpecialCharacter(agent);
    // Player colours count from 1 and slots from 0: colour 1 gives slot 0, and colour 0 gives -1,
    // which the range check rejects. Both lists are checked because each has its own length.
    const int slot = agent->playerColor() - 1;
    const Ref<NetworkManagerB> manager = gc->networkManagerB;
    if (manager && slot >= 0 && slot < manager->nextCharacter.size() &&
        slot < manager->nextCharacterSuperSpecial.size()) {
        manager->nextCharacter[slot] = agent->agentName();
        manager->nextCharacterSuperSpecial[slot] = true;
    }
}

void ObjectMult::OnCmdSetSuperSpecial(bool isSuperSpecial) {
    // This sets the flag alone; the agent's name and the manager's lists stay as they are,
    // whichever value arrives.
    oma->setSuperSpecialAbility(isSuperSpecial);
}

}  // namespace gorvanth
