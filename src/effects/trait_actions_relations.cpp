// How traits change what others think of their holder, and how their removal undoes it.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/danger.h"
#include "agents/ai/goal.h"
#include "agents/body/agent_hitbox.h"
#include "agents/combat.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "effects/status_effect.h"
#include "effects/status_effect_display.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "effects/trait_act.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_marker_text.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "menus/characters/save_character_data.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "world/objects/machines/atm_machine.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr int kHate = Consts::defaultHate;

// Shared by addUnlikeable, addNaked and addSuspicious, so a change to these tests moves all three.
// An ownerID of 0 fails, as does an agent on a mission or in the middle of a transformation.
bool shopMinds(TraitAct& act, const Ref<Agent>& other) {
    return TraitAct::shopAgent(other) && act.neutral(other) && other->ownerID > 0 && !TraitAct::onMission(other) &&
           !other->transforming;
}

// Agents named "Custom" share one agentName, so for them agentRealName has to match as well. Two
// "Cop" agents are of one kind at once, while two "Custom" agents with different real names are
// not.
bool ownKind(const TraitAct& act, const Ref<Agent>& other) {
    if (other->agentName() != act.agent.agentName()) {
        return false;
    }
    return act.agent.agentName() != "Custom" || other->agentRealName == act.agent.agentRealName;
}

}  // namespace

namespace traits {

// Turns the holder against every agent that forOthers visits, after noting how both sides stood,
// because removeEnraged restores from those notes. A player also gives up control first; an agent
// with isPlayer 0 goes straight to the relations.
void addEnraged(TraitAct& act) {
    Agent& agent = act.agent;
    agent.enraged = true;
    if (agent.isPlayer > 0) {
        agent.outOfControl = true;
        if (!gc->serverPlayer && agent.localPlayer) {
            agent.clientOutOfControl = true;
        }
        if (agent.localPlayer) {
            act.hideEveryPanel();
            // isPlayer counts from 1 and this call is given one less, so player 1 passes 0.
            // removeEnraged hands the same "Enraged" key to unblockButtons, and the two must stay
            // alike for the block to be lifted.
            gc->playerControl->SetCantPressGameplayButtons("Enraged", 1, agent.isPlayer - 1);
            const Shared<InvItem> weapon = agent.inventory->equippedWeapon;
            if (weapon && weapon->Categories.contains("NotRealWeapons")) {
                agent.inventory->UnequipWeapon();
            }
        }
    }
    act.forOthers([&](const Ref<Agent>& other, Relationships& theirs) {
        // These copies have to be taken before SetRel and SetRelHate below, or they would hold
        // "Hateful" as the state to go back to. An agent without a relationship record gets no
        // copy.
        if (const Shared<Relationship> mine = agent.relationships->GetRelationship(other)) {
            mine->relBeforeRage = mine->relType;
            mine->relBeforeRageCode = mine->relTypeCode;
            mine->relHateBeforeRage = mine->relHate;
        }
        agent.relationships->SetRel(other, "Hateful");
        agent.relationships->SetRelHate(other, kHate);
        const std::string theirRel = theirs.GetRel(act.self);
        if (const Shared<Relationship> towardsMe = theirs.GetRelationship(act.self)) {
            towardsMe->relBeforeRageOtherAgent = theirRel;
            towardsMe->relBeforeRageOtherAgentCode = theirs.GetRelCode(act.self);
        }
        // An ally or a submissive agent drops only to "Friendly", and players keep their own view.
        // The earlier relation is already stored in towardsMe by now, so "Aligned" can come back
        // when the rage ends.
        if ((theirRel == "Aligned" || theirRel == "Submissive") && other->isPlayer == 0) {
            theirs.SetRel(act.self, "Friendly");
        }
    });
}

// For a player, the path, goals and combat flags of the rage are reset before the relations are
// put back. An agent with isPlayer 0 skips that part and keeps its goals.
void removeEnraged(TraitAct& act) {
    Agent& agent = act.agent;
    agent.enraged = false;
    if (agent.isPlayer > 0) {
        agent.outOfControl = false;
        if (!gc->serverPlayer && agent.localPlayer) {
            agent.clientOutOfControl = false;
        }
        act.unblockButtons("Enraged");
        agent.pathing = 0;
        agent.movement->PathStop();
        agent.SetBrainActive(false);
        agent.brainUpdate->slowAIWait = 0;
        // This is a reference to the brain's own list, so the clear and the add below change the
        // brain itself. The size is tested before goals[0] is read, which lets an empty list pass.
        List<Shared<Goal>>& goals = agent.brain->Goals;
        if (gc->serverPlayer && goals.size() > 0) {
            agent.brain->RemoveAllSubgoals(goals[0]);
            goals[0]->Terminate();
            goals.clear();
        }
        agent.mostRecentGoal = "";
        agent.mostRecentGoalCode = goalType::None;
        agent.setMostRecentGoalByte(0);
        // The goal gets its code, name and brain before it joins the list, so that nothing reading
        // the list meets a half-filled one.
        const auto initial = makeShared<Goal>();
        initial->goalCode = goalType::InitialGoal;
        initial->goalName = "InitialGoal";
        initial->brain = agent.brain;
        goals.add(initial);
        agent.inCombat = false;
        agent.inFleeCombat = false;
    }
    if (agent.objectMult->chargingSpecialLunge || agent.objectMult->chargingSpecialCharge) {
        act.effects.ReleasedSpecialAbility();
        agent.combat->specialAttackTime = 0;
    }
    act.forOthers([&](const Ref<Agent>& other, Relationships& theirs) {
        const Shared<Relationship> mine = agent.relationships->GetRelationship(other);
        const Shared<Relationship> towardsMe = theirs.GetRelationship(act.self);
        // Both records are needed, since each holds one half: `mine` has the holder's old relation
        // and hate, `towardsMe` the other agent's old relation. With canBeSetBack false, both
        // sides stay as they are now; the return skips this one agent and not the rest.
        if (!mine || !towardsMe || !towardsMe->canBeSetBack) {
            return;
        }
        agent.relationships->SetRel(other, mine->relBeforeRage);
        agent.relationships->SetRelHate(other, static_cast<int>(mine->relHateBeforeRage));
        theirs.SetRel(act.self, towardsMe->relBeforeRageOtherAgent);
    });
    if (act.localPlayer() && agent.mainGUI && agent.mainGUI->invInterface) {
        agent.mainGUI->invInterface->slotsDirty = true;
    }
}

// A "Neutral" agent becomes "Friendly". If the holder is a Bartender with superSpecial, "Neutral"
// and "Friendly" agents both become "Loyal" instead, unless they are being possessed. Other
// relations are left alone, so this does not win over an agent that is already hostile.
void addLikeable(TraitAct& act) {
    const bool bartender = act.agent.agentName() == "Bartender" && act.superSpecial();
    act.forOthers([&](const Ref<Agent>& other, Relationships& theirs) {
        if (other->inhuman) {
            return;
        }
        const std::string rel = theirs.GetRel(act.self);
        if (bartender) {
            if ((rel == "Neutral" || rel == "Friendly") && TraitAct::keepsPost(other) && !other->beingPossessed) {
                theirs.SetRel(act.self, "Loyal");
            }
        } else if (rel == "Neutral" && TraitAct::keepsPost(other)) {
            theirs.SetRel(act.self, "Friendly");
        }
    });
}

// Includes "Friendly" as well as "Neutral", so an agent already won by addLikeable still ends at
// "Loyal". The two can therefore run in either order with the same result.
void addLikeable2(TraitAct& act) {
    act.forOthers([&](const Ref<Agent>& other, Relationships& theirs) {
        const std::string rel = theirs.GetRel(act.self);
        if (!other->inhuman && (rel == "Neutral" || rel == "Friendly") && TraitAct::keepsPost(other)) {
            theirs.SetRel(act.self, "Loyal");
        }
    });
}

/// A shop's owner minds the customer: two strikes.

void addUnlikeable(TraitAct& act) {
    act.forOthers([&](const Ref<Agent>& other, Relationships& theirs) {
        // Tested first, so a shop owner gets two strikes and not the single one below. The second
        // branch leaves out players, inhuman and zombified agents.
        if (shopMinds(act, other)) {
            theirs.SetStrikes(act.self, 2);
        } else if (act.neutral(other) && !other->inhuman && !other->zombified && !TraitAct::onMission(other) &&
                   !other->transforming && other->isPlayer == 0) {
            theirs.SetStrikes(act.self, 1);
        }
    });
}

// Goes by the relation of the moment: only an agent that is "Annoyed" and not inhuman returns to
// "Neutral" with its strikes cleared. One that has since turned hostile is not appeased.
void removeUnlikeable(TraitAct& act) {
    act.forOthers([&](const Ref<Agent>& other, Relationships& theirs) {
        if (theirs.GetRel(act.self) == "Annoyed" && !other->inhuman) {
            theirs.SetRel(act.self, "Neutral");
            theirs.SetStrikes(act.self, 0);
        }
    });
}

void addAttractive(TraitAct& act) {
    act.forOthers([&](const Ref<Agent>& other, Relationships& theirs) {
        // Only agents that still pass act.neutral are swayed, so relations formed earlier outlast
        // the trait's arrival. Equal gender gives "Annoyed" with two strikes; different gender
        // gives "Friendly".
        if (!act.neutral(other)) {
            return;
        }
        if (other->gender == act.agent.gender) {
            theirs.SetRel(act.self, "Annoyed");
            theirs.SetStrikes(act.self, 2);
        } else {
            theirs.SetRel(act.self, "Friendly");
        }
    });
}

void addNaked(TraitAct& act) {
    act.forOthers([&](const Ref<Agent>& other, Relationships& theirs) {
        if (shopMinds(act, other)) {
            theirs.SetStrikes(act.self, 2);
        }
        // A test of its own and not an else, so a shop owner who is also an enforcer gets the
        // strikes and then the hate. Enforcers already Hostile are passed over.
        if (other->enforcer && theirs.GetRelCode(act.self) != relStatus::Hostile) {
            theirs.SetRelHate(act.self, kHate);
            theirs.SetRel(act.self, "Hateful");
        }
    });
}

void removeNaked(TraitAct& act) {
    // Until loadCompleteReally is set, nobody is forgiven and the relations stand as they are.
    // addNaked has no such gate.
    if (!gc->loadCompleteReally) {
        return;
    }
    act.forOthers([&](const Ref<Agent>& other, Relationships& /*theirs*/) {
        act.shopForgives(other);
        if (other->enforcer) {
            act.calmDown(other);
        }
    });
}

void addSuspicious(TraitAct& act) {
    act.forOthers([&](const Ref<Agent>& other, Relationships& theirs) {
        // Agents whose starting chunk is the DeportationCenter give no strikes. removeSuspicious
        // does not repeat this test and puts the question to shopForgives for each agent.
        if (other->startingChunkRealDescription() != "DeportationCenter" && shopMinds(act, other)) {
            theirs.SetStrikes(act.self, 2);
        }
    });
}

void removeSuspicious(TraitAct& act) {
    act.forOthers([&](const Ref<Agent>& other, Relationships& /*theirs*/) { act.shopForgives(other); });
}

// Sets whatever relation `rel` names and not only "Aligned". The current relation is not
// consulted, so even a hostile agent of that type is overwritten; players of the type are left
// out.
void alignType(TraitAct& act, std::string_view type, std::string rel) {
    act.forOthers([&](const Ref<Agent>& other, Relationships& theirs) {
        if (other->agentName() == type && other->isPlayer == 0) {
            theirs.SetRel(act.self, rel);
        }
    });
}

void addDontHitOwnKind(TraitAct& act) {
    act.forOthers([&](const Ref<Agent>& other, Relationships& theirs) {
        if (act.neutral(other) && ownKind(act, other)) {
            theirs.SetRel(act.self, "Friendly");
        }
    });
}

// No record tells which friendships addDontHitOwnKind made, so each agent of the holder's kind
// that is Friendly now goes back to "Neutral". One that has moved on to another relation keeps it.
void removeDontHitOwnKind(TraitAct& act) {
    act.forOthers([&](const Ref<Agent>& other, Relationships& theirs) {
        if (ownKind(act, other) && theirs.GetRelCode(act.self) == relStatus::Friendly) {
            theirs.SetRel(act.self, "Neutral");
        }
    });
}

// Unlike alignType, this does not leave out players of the type.
void calmType(TraitAct& act, std::string_view type) {
    act.forOthers([&](const Ref<Agent>& other, Relationships& /*theirs*/) {
        if (other->agentName() == type) {
            act.calmDown(other);
        }
    });
}

void addTheLaw(TraitAct& act) {
    act.agent.enforcer = true;
    // Enforcers may path through locked doors: the mask follows the flag at once, not at the next change of goal.
    act.agent.SetTraversable("");
    // During loading the flag and the mask above are still set, but the relations change only on a
    // refresh. With loadCompleteReally and justRefresh both false the work ends here; either one
    // being true lets it go on.
    if (!gc->loadCompleteReally && !act.justRefresh) {
        return;
    }
    act.forOthers([&](const Ref<Agent>& other, Relationships& theirs) {
        const relStatus code = theirs.GetRelCode(act.self);
        // A "Cop" is raised to "Aligned", while a "Cop2" gets only "Friendly". That is why the
        // second branch also passes over Aligned and Loyal: without it, a "Cop2" that is already
        // Loyal would be lowered.
        if (other->agentName() == "Cop" && other->enforcer && code != relStatus::Hostile) {
            theirs.SetRelHate(act.self, 0);
            theirs.SetRel(act.self, "Aligned");
        } else if (other->agentName() == "Cop2" && other->enforcer && code != relStatus::Hostile &&
                   code != relStatus::Aligned && code != relStatus::Loyal) {
            theirs.SetRelHate(act.self, 0);
            theirs.SetRel(act.self, "Friendly");
        }
    });
}

// Clears the flag before SetTraversable, as addTheLaw sets it before, so that the mask is worked
// out from the new value. The relations follow with no gate for loading, and here the other agent
// need not be an enforcer.
void removeTheLaw(TraitAct& act) {
    act.agent.enforcer = false;
    act.agent.SetTraversable("");
    act.forOthers([&](const Ref<Agent>& other, Relationships& theirs) {
        if (oneOf(other->agentName(), {"Cop", "Cop2"}) && theirs.GetRelCode(act.self) != relStatus::Hostile) {
            theirs.SetRelHate(act.self, 0);
            theirs.SetRel(act.self, "Neutral");
        }
    });
}

// Serves both directions on "Normal" levels. With `hate` true the listed agents are marked and
// also made guilty; with false only mechHate is cleared, and the guilt mark stays as it was.
void markMechHate(TraitAct& act, bool hate) {
    if (gc->levelType != "Normal") {
        return;
    }
    act.forOthers([&](const Ref<Agent>& other, Relationships& theirs) {
        if (!oneOf(other->agentName(), {"Gangbanger", "GangbangerB", "Mafia", "DrugDealer", "Cannibal", "Slavemaster",
                                        "Thief", "Vampire"}) ||
            other->cannotSecretHate || other->warZoneAgent) {
            return;
        }
        // An agent without a record of the holder has nowhere to keep the mark, yet the guilt
        // below is still set on it.
        if (const Shared<Relationship> towardsMe = theirs.GetRelationship(act.self)) {
            towardsMe->mechHate = hate;
        }
        if (hate) {
            other->oma->setMustBeGuilty(true);
        }
    });
}

}  // namespace traits
}  // namespace gorvanth
