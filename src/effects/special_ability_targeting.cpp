// What a special ability would be used on: the search among the things in the user's reach, the hand abilities'
// target, and the routine that marks that target for a player.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/buff_display.h"
#include "effects/special_ability_indicator.h"
#include "effects/status_effects.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/equipped_item_slot.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "weapons/melee.h"
#include "world/objects/machines/security_cam.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Larger than any distance a real candidate is expected to have. The searches compare with a
// strict less-than, so something 10000 or more away would not be picked at all.
constexpr float kNoCandidateYet = 10000;
// Exclusive limit: a corpse at 0.79 is in reach, one at exactly 0.8 is passed over.
constexpr float kCannibalizeReach = 0.8F;
constexpr Vec3 kOneTileBehind{-0.64F, 0, 0};
constexpr float kIndicatorTick = 0.1F;

// Turns one entry of the trigger list into its agent. The tag is tested first, so entries of other
// kinds give an empty reference, as does a node without an ObjectSprite; callers treat empty as
// "not a candidate".
Ref<Agent> agentOf(const Ref<Node>& entry) {
    if (!entry || entry->tag != "AgentSprite") {
        return {};
    }
    const Ref<ObjectSprite> sprite = entry->get<ObjectSprite>();
    return sprite ? sprite->agent : Ref<Agent>();
}

// The counterpart of agentOf for objects. An entry without a parent is refused here, which is what
// lets the code below follow parent() without asking again.
Ref<ObjectReal> objectOf(const Ref<Node>& entry) {
    if (!entry || entry->tag != "ObjectRealSprite" || !entry->parent()) {
        return {};
    }
    // A node with "ExtraSprite" in its name hangs one level deeper than the main sprite, so its
    // ObjectReal sits on the grandparent instead of the parent.
    if (entry->name.find("ExtraSprite") != std::string::npos) {
        const Ref<Node> grandparent = entry->parent()->parent();
        return grandparent ? grandparent->get<ObjectReal>() : Ref<ObjectReal>();
    }
    return entry->parent()->get<ObjectReal>();
}

// Looks from the candidate towards the user, the opposite direction to clearLine360. The two are
// not interchangeable: a victim facing away fails this test while the user still has a clear line
// to it.
bool seesUser(Agent& candidate, Agent& user) {
    return candidate.movement->HasLOSObjectBehind(Ref<PlayfieldObject>(&user));
}

bool clearLine360(Agent& user, Agent& candidate) {
    return user.movement->HasLOSObject(Ref<PlayfieldObject>(&candidate), "360", {.includeSolidWindows = true});
}

/// Whether there is floor one tile behind the candidate's back.
bool roomBehind(Agent& candidate) {
    const Ref<Node> helper = candidate.agentHelperTr;
    if (!helper) {
        return true;
    }
    // The offset is in the helper's local space, so it turns with whatever the helper hangs from;
    // position() then gives the matching world point for the wall test. The helper goes back to
    // its local origin before returning, so the probe leaves no trace for others who use that
    // node.
    helper->setLocalPosition(kOneTileBehind);
    const bool free = !gc->tileInfo->IsOverlapping(helper->position().xy(), "Wall");
    helper->setLocalPosition({});
    return free;
}

// Asks what the candidate feels about the user, not what the user feels about the candidate.
bool feelsHostile(Agent& candidate, Agent& user) {
    return oneOf(candidate.relationships->GetRel(Ref<Agent>(&user)), {"Hateful", "Annoyed"});
}

// Both halves are needed: a candidate battling somebody else can still be taken by surprise. The
// const_cast only serves to build a Ref for the comparison; nothing is changed through it.
bool fightsUser(const Agent& candidate, const Agent& user) {
    return candidate.mostRecentGoalCode == goalType::Battle &&
           candidate.opponent == Ref<Agent>(const_cast<Agent*>(&user));
}

bool active(const Agent& candidate) {
    return candidate.node()->activeInHierarchy();
}

bool isBeingHeld(const Agent& candidate) {
    return candidate.hasGettingBitByAgent || candidate.hasGettingArrestedByAgent;
}

// True for a corpse named by the user's first big quest target while the quest count is still 0.
// It lets the Cannibalize indicator appear at full health.
bool bigQuestMeal(Agent& user, Agent& corpse) {
    return corpse.agentName() == user.objectMult->bigQuestTarget1() && user.objectMult->bigQuestObjectCount() == 0;
}

/// The per-ability rules that pass over a candidate agent.
using SkipRule = bool (*)(Agent& candidate, Agent& user);

// True means "pass over". Sleep waives two conditions, being seen by the victim and having room
// behind it, but not the clear line from the user. The roomBehind test comes last, so the helper
// node is moved only for candidates that passed everything else. Other players count only with pvp
// on.
bool skipForBite(Agent& c, Agent& user) {
    const bool asleep = c.sleeping();
    return c.dead() || c.ghost || c.hologram || !active(c) || user.ghost || (seesUser(c, user) && !asleep) ||
           fightsUser(c, user) || c.melee->attackAnimPlaying || c.inhuman || c.zombified || c.mechFilled ||
           c.mechEmpty || (c.isPlayer != 0 && !gc->pvp) || !clearLine360(user, c) || (!asleep && !roomBehind(c));
}

// Unlike the other rules this one wants a dead candidate, and it is the only one with its own
// distance limit. An arrested or a knocked out body is still allowed; only both together rule it
// out.
bool skipForCannibalize(Agent& c, Agent& user) {
    return !c.dead() || user.ghost || c.disappeared() || c.isPlayer != 0 || !clearLine360(user, c) || c.inhuman ||
           c.preventsMindControl || c.cantCannibalize || c.fire || c.resurrect || (c.arrested() && c.knockedOut()) ||
           !active(c) || c.objectMultAgent->bodyGuarded() ||
           distance(user.curPosition, c.curPosition) >= kCannibalizeReach;
}

bool skipForEnslave(Agent& c, Agent& user) {
    // The effects are read before the other conditions are looked at, so every agent that reaches
    // this rule must have its statusEffects set, dead ones included.
    const StatusEffects& effects = *c.statusEffects;
    // One of these four effects is enough, and without any of them the candidate is passed over.
    // An agent that already has an entry in slaveOwners is refused however stunned it is.
    const bool stunned = effects.hasStatusEffect("Electrocuted") || effects.hasStatusEffect("Dizzy") ||
                         effects.hasStatusEffect("DizzyB") || effects.hasStatusEffect("Frozen");
    return c.dead() || c.ghost || c.hologram || user.ghost || fightsUser(c, user) || c.isPlayer != 0 || c.inhuman ||
           !stunned || !clearLine360(user, c) || !c.slaveOwners.empty() || c.objectMultAgent->bodyGuarded() ||
           !active(c);
}

bool skipForHandcuffs(Agent& c, Agent& user) {
    // An enforcer is spared only when all three hold: the user has "TheLaw" and the enforcer
    // counts as innocent towards that user. For a user without the trait, enforcers are ordinary
    // candidates.
    const bool innocentEnforcer =
        c.enforcer && user.statusEffects->hasTrait("TheLaw") && c.statusEffects->IsInnocent(Ref<Agent>(&user));
    return c.dead() || c.ghost || c.hologram || user.ghost || c.mechEmpty || c.butlerBot || fightsUser(c, user) ||
           c.isPlayer != 0 || innocentEnforcer || c.inhuman || (c.zombified && !gc->hasChallenge("ZombiesWelcome")) ||
           c.melee->attackAnimPlaying || c.statusEffects->hasStatusEffect("Invincible") || isBeingHeld(c) ||
           c.objectMultAgent->bodyGuarded() || !clearLine360(user, c) || !active(c);
}

// Sleep waives the sight, line and room tests. Being seated waives only the line test: somebody
// awake in a chair can be taken without a clear line, but must still not see the user and must
// have room behind. The line test used here is the variant that includes objects, not
// clearLine360.
bool skipForPossess(Agent& c, Agent& user) {
    const bool asleep = c.sleeping();
    const bool seated = c.objectMultAgent->sittingDir() != 0;
    return c.dead() || c.ghost || c.hologram || c.inhuman || c.preventsMindControl || user.ghost ||
           (seesUser(c, user) && !asleep) || c.isPlayer != 0 || c.hasBitingAgent || c.agentName() == "WerewolfB" ||
           (c.agentName() == "Gorilla" && c.statusEffects->hasTrait("Diminutive")) || c.shapeShifter ||
           c.objectMultAgent->bodyGuarded() || !active(c) || fightsUser(c, user) ||
           (!user.movement->HasLOSObject360IncludingObjects(Ref<PlayfieldObject>(&c)) && !asleep && !seated) ||
           (!asleep && !roomBehind(c));
}

// The rule is turned round here: only an empty mech qualifies, whereas Bite and Handcuffs pass
// empty mechs over.
bool skipForMech(Agent& c, Agent& user) {
    return !c.mechEmpty || c.fellInHole() || c.jumped || !clearLine360(user, c) || !active(c);
}

// Says when the highlighted candidate wins over a nearer one: with Hostile only if it is hateful
// or annoyed towards the user, with Any whenever it passes the skip rule.
enum class Preference { None, Hostile, Any };

// One row ties an ability name to its skip rule and its preference. An empty errorText makes
// FindSpecialAbilityObject run the search without the guarded wrapper.
struct AgentSearch {
    std::string_view ability;
    SkipRule skip;
    Preference preferred;
    std::string_view errorText;
};

// The first row whose name equals the user's ability is used, so names must stay unique. Toss is
// handled before this table is read, because it looks for objects and not agents.
constexpr std::array kAgentSearches = {
    AgentSearch{"Bite", skipForBite, Preference::Hostile, "Bite error"},
    AgentSearch{"Cannibalize", skipForCannibalize, Preference::Any, "Cannibalize error"},
    AgentSearch{"Enslave", skipForEnslave, Preference::Hostile, "Enslave error"},
    AgentSearch{"Handcuffs", skipForHandcuffs, Preference::Hostile, "Handcuffs error"},
    AgentSearch{"Possess", skipForPossess, Preference::Hostile, {}},
    AgentSearch{"MechTransform", skipForMech, Preference::Any, "MechTransform error"},
};

// Picks the nearest agent that the rule lets through, unless the preferred highlighted one turns
// up. With A at 0.5 and a highlighted B at 1.2, Hostile gives B if B is annoyed with the user and
// A if B is neutral. Of two at the same distance the earlier in the list stays, and an empty list
// gives an empty reference.
Ref<Agent> searchAgents(Agent& user, const AgentSearch& search) {
    const Ref<Node> highlighted = user.interactionHelper->highlightedObject;
    Ref<Agent> best;
    float bestDistance = kNoCandidateYet;
    const List<Ref<Node>>& triggers = user.interactionHelper->TriggerList;
    for (int i = 0; i < triggers.size(); i++) {
        const Ref<Agent> candidate = agentOf(triggers[i]);
        if (!candidate || search.skip(*candidate, user)) {
            continue;
        }
        // The list holds sprite nodes while the highlight is compared with the agent's own node,
        // hence candidate->go and not the list entry. The skip rule has already run, so
        // highlighting cannot force an unsuitable target.
        if (highlighted && candidate->go == highlighted &&
            (search.preferred == Preference::Any ||
             (search.preferred == Preference::Hostile && feelsHostile(*candidate, user)))) {
            return candidate;
        }
        const float dist = distance(user.curPosition, candidate->curPosition);
        if (dist < bestDistance) {
            bestDistance = dist;
            best = candidate;
        }
    }
    return best;
}

// Chooses by distance alone; the highlighted object gets no preference here.
Ref<ObjectReal> searchTossables(Agent& user) {
    Ref<ObjectReal> best;
    float bestDistance = kNoCandidateYet;
    const List<Ref<Node>>& triggers = user.interactionHelper->TriggerList;
    for (int i = 0; i < triggers.size(); i++) {
        const Ref<ObjectReal> object = objectOf(triggers[i]);
        // The scale test concerns the user and not the object: while the user's sprite is at any x
        // scale other than 1, nothing can be picked up. The line of sight is asked for the trigger
        // node itself, not for the ObjectReal found from it.
        if (!object || !object->pickUppable || object->fire || object->destroying || object->tempNoInteractions ||
            !object->node()->activeInHierarchy() || user.agentSpriteTransform->localScale().x != 1 ||
            !user.movement->HasLOSObjectInteract(triggers[i])) {
            continue;
        }
        const float dist = distance(user.curPosition, object->tr->position().xy());
        if (dist < bestDistance) {
            bestDistance = dist;
            best = object;
        }
    }
    return best;
}

// Used by CanSpecialAttack instead of the agent table. As with Bite, sleep waives the sight and
// room tests, but a gas mask on the head protects even a sleeper. The candidate's inventory is
// read first and must exist.
bool skipForHankie(Agent& c, Agent& user) {
    const Shared<InvItem>& headArmour = c.inventory->equippedArmorHead;
    const bool asleep = c.sleeping();
    return c.dead() || c.ghost || c.hologram || c.inhuman || c.mechFilled || c.mechEmpty || user.ghost ||
           (seesUser(c, user) && !asleep) || (headArmour && headArmour->invItemName == "GasMask") ||
           (c.isPlayer != 0 && !gc->pvp) || !clearLine360(user, c) || (!asleep && !roomBehind(c));
}

}  // namespace

// Answers which thing the current ability would be used on, without using it. Empty means no
// target, and covers an agent with no interaction helper, an ability that is neither Toss nor in
// the table, and a guarded search that failed.
Ref<PlayfieldObject> StatusEffects::FindSpecialAbilityObject() {
    Agent& user = *agent;
    if (!user.interactionHelper) {
        return {};
    }
    if (user.specialAbility == "Toss") {
        Ref<ObjectReal> object;
        // The result lives outside the lambda so that it outlasts the guarded call. When guarded
        // reports failure the partial result is dropped.
        if (!guarded("Toss error", agent, [&] { object = searchTossables(user); })) {
            return {};
        }
        return object;
    }
    for (const AgentSearch& search : kAgentSearches) {
        if (search.ability != user.specialAbility) {
            continue;
        }
        if (search.errorText.empty()) {
            return searchAgents(user, search);
        }
        Ref<Agent> found;
        if (!guarded(search.errorText, agent, [&] { found = searchAgents(user, search); })) {
            return {};
        }
        return found;
    }
    return {};
}

// With doAttack false this only asks whether the hankie has a victim; with true it also records
// the victim in specialAttackAimObject and sounds a refusal when there is none.
Ref<Agent> StatusEffects::CanSpecialAttack(bool doAttack) {
    Agent& user = *agent;
    // The glove needs no search: the agent itself is recorded as the aim object and returned.
    if (user.specialAbility == "StealingGlove") {
        specialAttackAimObject = agent;
        return agent;
    }
    if (user.specialAbility != "ChloroformHankie") {
        return {};
    }
    Ref<Agent> found;
    const bool searched = guarded("ChloroformHankie error", agent, [&] {
        // A count other than 0 means the hankie is not ready. Leaving the lambda here is not a
        // failure, so a press at count 5 still goes on to the "CantDo" sound below.
        if (user.inventory->equippedSpecialAbility->invItemCount != 0 || !user.interactionHelper) {
            return;
        }
        const List<Ref<Node>>& triggers = user.interactionHelper->TriggerList;
        // Stops at the first agent that fits, in list order. Unlike searchAgents it compares no
        // distances and ignores the highlight.
        for (int i = 0; i < triggers.size() && !found; i++) {
            const Ref<Agent> candidate = agentOf(triggers[i]);
            if (candidate && !skipForHankie(*candidate, user)) {
                found = candidate;
            }
        }
    });
    if (!searched) {
        return {};
    }
    if (found) {
        if (doAttack) {
            specialAttackAimObject = found;
        }
        return found;
    }
    if (doAttack) {
        const Ref<MainGUI> gui = user.mainGUI;
        // A press while an interface is open, or just after it closed, gets no refusal sound.
        const bool quiet =
            gui && (gui->showingInterface || (gui->invInterface && gui->invInterface->justClosedInterface));
        if (!quiet) {
            gc->audioHandler->Play(agent, "CantDo");
        }
    }
    return {};
}

bool StatusEffects::CanShowSpecialAbilityIndicator() {
    // Player numbers start at 1 and the button arrays at 0, so player 2 reads slot 1. An agent
    // with isPlayer 0 gets -1 and must skip both arrays, which the index test ensures before they
    // are read.
    const int index = agent->isPlayer - 1;
    const PlayerControl& control = *gc->playerControl;
    return !(agent->mainGUI && agent->mainGUI->showingInterface) && !agent->dead() && !agent->isOperating() &&
           (index < 0 ||
            (control.cantPressGameplayButtonsP[index] == 0 && control.cantPressGameplayButtonsPB[index] == 0)) &&
           !control.cantPressButtons;
}

void StatusEffects::SpecialAbilityInterfaceCheck() {
    // The flag is raised before the routine starts, so calling this repeatedly still leaves one
    // loop per player. Agents that are not players get no loop.
    if (agent->isPlayer >= 1 && !startedSpecialAbilityInterfaceCheck) {
        startedSpecialAbilityInterfaceCheck = true;
        start(SpecialAbilityInterfaceCheck2(), "SpecialAbilityInterfaceCheck2");
    }
}

namespace {

/// The player's indicator, as the player's own world-space root holds it.
Ref<SpecialAbilityIndicator> indicatorOf(Agent& user) {
    // The tree is searched only until the indicator is found; afterwards the stored reference is
    // returned. A player number outside 1 to kMaxPlayers, or a missing holder, gives an empty
    // result, and the loop simply tries again on its next tick.
    const bool look = !user.specialAbilityIndicator && user.isPlayer >= 1 && user.isPlayer <= kMaxPlayers;
    const Ref<Node> root = look ? gc->worldSpaceHolderOf(user.isPlayer) : Ref<Node>();
    if (const Ref<Node> node = root ? root->find("Scaler/SpecialAbilityIndicator") : Ref<Node>()) {
        user.specialAbilityIndicator = node->get<SpecialAbilityIndicator>();
    }
    return user.specialAbilityIndicator;
}

// Decides whether the user may vanish now. Dead agents, the user's own employees, agents hidden in
// objects and those who are aligned or loyal do not count as witnesses; one other agent with a
// line of sight, or one working camera with the user in view, is enough.
bool seenByAnybody(Agent& user) {
    const Ref<Agent> self(&user);
    for (const Ref<Agent> other : gc->activeBrainAgentList) {
        if (other == self || other->dead() || other->employer == self || other->hiddenInObject) {
            continue;
        }
        const Shared<Relationship> rel = other->relationships->GetRelationship(self);
        if (rel && rel->HasLOS("") && !oneOf(rel->relType, {"Aligned", "Loyal"})) {
            return true;
        }
    }
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        const Ref<SecurityCam> camera = object.as<SecurityCam>();
        if (camera && camera->functional() && !camera->destroyed() && camera->agentsInView.contains(self)) {
            return true;
        }
    }
    return false;
}

/// One look at what a press would take now, marked or unmarked.
void checkIndicatorOnce(StatusEffects& effects) {
    // Expects the caller to have checked the indicator, the buff display and its ability slot, as
    // all three are used here without a test. The loop's ready condition does that.
    Agent& user = *effects.agent;
    SpecialAbilityIndicator& indicator = *user.specialAbilityIndicator;
    const Ref<EquippedItemSlot> slot = user.inventory->buffDisplay->specialAbilitySlot;
    const Shared<InvItem> ability = user.inventory->equippedSpecialAbility;
    // No ability item counts as 0, the same as a ready one.
    const int count = ability ? ability->invItemCount : 0;
    const bool fullHealth = user.health >= user.healthMax;
    const bool superSpecial = user.objectMultAgent->superSpecialAbility();
    // Asks permission before searching, so no search runs while an interface is open or buttons
    // are blocked. Having no target also takes the old mark away.
    const auto show = [&](std::string type, std::string extra = {}) {
        const Ref<PlayfieldObject> target =
            effects.CanShowSpecialAbilityIndicator() ? effects.FindSpecialAbilityObject() : nullptr;
        if (target) {
            indicator.ShowIndicator(target, std::move(type), std::move(extra));
        } else {
            indicator.Revert();
        }
    };
    const std::string& name = user.specialAbility;
    if (name == "ChloroformHankie") {
        if (count == 0 && effects.CanShowSpecialAbilityIndicator()) {
            const Ref<Agent> target = effects.CanSpecialAttack(false);
            // The slot is made usable once the count is 0, with or without a victim near; only the
            // mark in the world depends on the target.
            slot->MakeUsable();
            if (target) {
                indicator.ShowIndicator(target, "Chloroform");
            } else {
                indicator.Revert();
            }
        } else {
            indicator.Revert();
        }
    } else if (name == "Bite") {
        // At 80 of 100 health the mark can appear; at 100 of 100 it needs the super special
        // ability or "BiteFullHealth". While a bite is under way it is withdrawn.
        if ((!fullHealth || superSpecial || effects.hasTrait("BiteFullHealth")) && !user.bitingAgent) {
            show("Bite");
        } else {
            indicator.Revert();
        }
    } else if (name == "Cannibalize") {
        // The target is needed before the health rule can be decided, because a quest corpse
        // counts even at full health. That is why show() does not fit here.
        const Ref<PlayfieldObject> target = !user.bitingAgent && effects.CanShowSpecialAbilityIndicator()
                                                ? effects.FindSpecialAbilityObject()
                                                : nullptr;
        const Ref<Agent> corpse = target.as<Agent>();
        if (corpse && (!fullHealth || bigQuestMeal(user, *corpse))) {
            indicator.ShowIndicator(target, "Cannibalize");
        } else {
            indicator.Revert();
        }
    } else if (name == "Enslave") {
        if (!user.arrestingAgent) {
            show("Enslave");
        } else {
            indicator.Revert();
        }
    } else if (name == "Handcuffs") {
        const Ref<PlayfieldObject> target = !user.arrestingAgent && effects.CanShowSpecialAbilityIndicator()
                                                ? effects.FindSpecialAbilityObject()
                                                : nullptr;
        const Ref<Agent> suspect = target.as<Agent>();
        if (suspect) {
            // With the super special ability every suspect is marked "Guilty"; otherwise the
            // suspect's own innocence towards this user decides.
            const bool guilty = !suspect->statusEffects->IsInnocent(effects.agent) || superSpecial;
            indicator.ShowIndicator(target, "Handcuffs", guilty ? "Guilty" : "Innocent");
        } else {
            indicator.Revert();
        }
    } else if (name == "Toss") {
        if (!user.hoistingObject) {
            show("Toss");
        } else {
            indicator.Revert();
        }
    } else if (name == "MechTransform") {
        if (!user.arrestingAgent && count == 0) {
            show("MechTransform");
        } else {
            indicator.Revert();
        }
    } else if (name == "Possess") {
        if (user.possessing) {
            indicator.Revert();
        } else {
            show("Possess");
        }
    } else if (name == "InvisibleLimitedItem") {
        // This ability has no target, so only the slot changes. When the indicator may not be
        // shown, the slot keeps the state of the last look instead of being judged again.
        if (user.invisible || count >= 1) {
            slot->MakeNotUsable();
        } else if (effects.CanShowSpecialAbilityIndicator()) {
            if (seenByAnybody(user)) {
                slot->MakeNotUsable();
            } else {
                slot->MakeUsable();
            }
        }
    }
}

}  // namespace

Routine StatusEffects::SpecialAbilityInterfaceCheck2() {
    startedSpecialAbilityInterfaceCheck = true;
    while (startedSpecialAbilityInterfaceCheck) {
        // Tested anew on each pass, as the parts may appear late or go away. The order matters:
        // buffDisplay must be known to exist before its slot is read, and indicatorOf fills in the
        // indicator that checkIndicatorOnce relies on.
        const bool ready = gc->loadComplete && indicatorOf(*agent) && !agent->disappearedArcade &&
                           agent->inventory->buffDisplay && agent->inventory->buffDisplay->specialAbilitySlot &&
                           !agent->ghost;
        if (ready) {
            checkIndicatorOnce(*this);
        }
        // The wait stands outside the ready test, so the loop also yields while things are still
        // loading. Clearing the flag ends the loop at the next wake-up, up to 0.1 seconds later.
        co_await seconds(kIndicatorTick);
    }
}

}  // namespace gorvanth
