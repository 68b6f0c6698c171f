// The effect store: set-up, reset, the restore of kept effects at level start, the name queries and the frame step.
#include "effects/status_effects.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effect.h"
#include "effects/status_effect_display.h"
#include "effects/trait.h"
#include "hud/widgets/health_bar.h"
#include "input/player_control.h"
#include "level/load_level.h"
#include "menus/widgets/non_clickable_gui.h"

namespace gorvanth {
namespace {

// The death clock stops once it has passed this, so deadTime does not grow without end.
constexpr float kDeadTimeLimit = 8;
constexpr float kDeadLeavesPhysics = 5;
constexpr float kKnockedOutWakes = 10;

/// The HUD root of a player, or empty for anyone else.
Ref<Node> playerHudRoot(const Ref<Agent>& agent, bool& underSafeArea) {
    const Ref<Agent> players[] = {gc->playerAgent, gc->playerAgent2, gc->playerAgent3, gc->playerAgent4};
    const Ref<NonClickableGUI> roots[] = {gc->nonClickableGUI, gc->nonClickableGUI2, gc->nonClickableGUI3,
                                          gc->nonClickableGUI4};
    for (int i = 0; i < 4; i++) {
        // The first test keeps an empty agent from matching an empty player slot. `underSafeArea`
        // is written only on a match, so the caller sets it beforehand.
        if (players[i] && players[i] == agent && roots[i]) {
            underSafeArea = i == 0;
            return roots[i]->node();
        }
    }
    return {};
}

/// Whether the player pressed, this frame, any of the actions that shake off a biter.
bool pressedAnyReleaseAction(const Agent& agent) {
    const auto& control = *gc->playerControl;
    const int index = agent.isPlayer - 1;
    // Anyone who is not a player has number 0 and so index -1, which must not reach the arrays
    // below.
    if (index < 0 || index >= PlayerControl::kPlayers) {
        return false;
    }
    // On the keyboard the ability and cancel share a button, and the press that starts a bite must not end it.
    if (control.pressedSpecialAbility[index]) {
        return false;
    }
    const Ref<Agent> self(const_cast<Agent*>(&agent));
    const std::string* actions[] = {
        &control.attackStr[index],     &control.interactStr[index],    &control.cancelStr[index],
        &control.inventoryStr[index],  &control.questsStr[index],      &control.statsStr[index],
        &control.selectLeftStr[index], &control.selectRightStr[index], &control.selectUpStr[index],
        &control.selectDownStr[index], &control.item1Str[index],       &control.item2Str[index],
        &control.item3Str[index],      &control.item4Str[index],       &control.item5Str[index],
        &control.useHealthStr[index],
    };
    for (const std::string* action : actions) {
        if (gc->playerControl->pressButtonDown(*action, self)) {
            return true;
        }
    }
    return gc->playerControl->pressButtonDown("TeleportToObjective", self);
}

}  // namespace

StatusEffects::StatusEffects() = default;

StatusEffects::~StatusEffects() = default;

void StatusEffects::onCreate() {
    agent = get<Agent>();
}

// Links the agent to its health bar and display lists, then starts the restore of kept effects.
// For an agent that is no player the HUD links stay as they were.
void StatusEffects::onStart() {
    bool underSafeArea = false;
    if (const Ref<Node> root = playerHudRoot(agent, underSafeArea)) {
        healthBar = root->getInChildren<HealthBar>(Inactive::Include);
        // The first player's lists sit one level deeper, under "SafeArea"; the others' are direct
        // children of the root.
        const Ref<Node> displays = underSafeArea ? root->find("SafeArea") : root;
        if (displays) {
            if (const Ref<Node> effects = displays->find("StatusEffectDisplay")) {
                myStatusEffectDisplay = effects->getInChildren<StatusEffectDisplay>(Inactive::Include);
            }
            if (const Ref<Node> traits = displays->find("TraitDisplay")) {
                myTraitDisplay = traits->get<StatusEffectDisplay>();
            }
        }
    }
    start(RetrieveStatusEffects(), "RetrieveStatusEffects");
}

// Runs the restore again for an agent put back into use. The HUD links are not looked up anew.
void StatusEffects::RecycleStart() {
    start(RetrieveStatusEffects(), "RetrieveStatusEffects");
}

// Puts the store back to a blank state, dropping the effect and trait records straight from their
// lists. The agent and HUD links are kept. Call it before RecycleStart, not after, since it also
// stops the routines and would end a restore still waiting.
void StatusEffects::RevertAllVars() {
    StatusEffectList.clear();
    TraitList.clear();
    playedPlayerDeath = false;
    hadSuperSpecialAbilityPossess = false;
    clientMechTransforming = false;
    savedLaserAmmo = -1;
    previousChargeLevel = "";
    previousChargeTime = 0;
    previousAddictTime = -10;
    destroySoonCoroutine = {};
    dontDoBloodExplosion = false;
    slaveHelmetGonnaBlow = false;
    respawnAsGhostCoroutine = {};
    justRevived = false;
    killProfiterActivated = false;
    killProfiterCharges = 0;
    killProfiterAmmoCount = 0;
    timeSinceLastDamaged = 0;
    timeSinceLastShot = 0;
    removingAllStatusEffects = false;
    removingAllTraits = false;
    justExitedBox = false;
    justTempExitedBox = false;
    makingJoke = false;
    jokeAgents.clear();
    numPeopleToldJoke = 0;
    numPeopleJokeBeforeJoin = 0;
    haters.clear();
    annoyeders.clear();
    customShapeShifter = false;
    customShapeShifterOriginalName = "";
    tempTraitList.clear();
    tempTraitListPossessed1.clear();
    tempTraitListPossessed2.clear();
    tempTraitListFilled = false;
    agentInMech = "";
    agentInMechCustomCharacterData = {};
    recentlyPossessed = false;
    recentlyDepossessed = false;
    storedTransformHealth = 0;
    mechTiedToPlayerTemp = 0;
    zombieResurrecting = false;
    specialAttackAimObject = {};
    startedSpecialAbilityInterfaceCheck = false;
    startedRechargeSpecialAbility = false;
    rechargesSpecialAbility = false;
    // The routine handles were emptied above, so stopping has to go by owner and not by handle.
    stopAllRoutines();
    cancelAllCalls();
}

// Picks at most one source of saved effects: the multiplayer slot by player colour, then the local
// player's slot by number, then the slot of an NPC carried over from the previous level. A case
// that does not apply falls through to the next.
Routine StatusEffects::RetrieveStatusEffects() {
    const Ref<Agent> me = agent;
    if (!gc->serverPlayer && me->playerColor() == 1) {
        // On a client the restore waits, a frame at a time, until the level has reached the point
        // where the player's agent is being made.
        while (!(gc->loadLevel->creatingMultPlayerAgent && gc->loadLevel->passedFirstLevelClient)) {
            co_await nextFrame();
        }
    }
    const auto& session = *gc->sessionData;
    if (gc->multiplayerMode && me->playerColor() != 0) {
        const bool restoring = session.gotData || (gc->clientRestoringCharacter && me == gc->playerAgent);
        if (restoring && session.filled[me->playerColor()]) {
            gc->sessionData->RetrieveStatusEffects(me->playerColor(), me);
            co_return;
        }
    }
    if (me->isPlayer >= 1 && session.gotData && me->localPlayer &&
        (!gc->fourPlayerMode || session.fourPlayerActive[me->isPlayer - 1])) {
        gc->sessionData->RetrieveStatusEffects(me->isPlayer, {});
        co_return;
    }
    if (me->npcFromPreviousLevel >= 1) {
        gc->sessionData->RetrieveStatusEffects(me->npcFromPreviousLevel, me);
    }
}

// Advances the agent's timers by one frame: attack cooldown, time dead, time knocked out, and the
// times since the last shot and the last damage. It also lets a player shake off a bite.
void StatusEffects::StatusEffectsUpdate() {
    const float dt = Time::deltaTime();
    agent->killedByAgentIndirect = {};
    if (agent->attackCooldown > 0) {
        agent->attackCooldown -= dt;
    }
    if (agent->dead()) {
        if (agent->deadTime < kDeadTimeLimit) {
            const bool beforeFive = agent->deadTime < kDeadLeavesPhysics;
            agent->deadTime += dt;
            // True only in the frame that crosses five seconds, such as 4.99 to 5.01, so the agent
            // is taken off the fixed-update list once. Players stay on it.
            if (beforeFive && agent->deadTime >= kDeadLeavesPhysics) {
                agent->deadFiveSeconds = true;
                if (agent->isPlayer == 0) {
                    gc->agentFixedUpdateList.remove(agent);
                }
            }
        }
    } else {
        // Someone revived starts from zero at the next death.
        agent->deadTime = 0;
    }
    if (agent->localPlayer) {
        if (agent->KnockedOut() && agent->knockedOutTime < kKnockedOutWakes) {
            if (agent->isPlayer >= 1) {
                agent->knockedOutTime += dt;
            }
            // Time is added here for players alone, so only they wake this way. The outer test
            // fails once ten seconds are reached, which keeps Resurrect from being called again
            // every frame.
            if (agent->knockedOutTime >= kKnockedOutWakes) {
                Resurrect(true);
            }
        }
        timeSinceLastShot += dt;
    }
    if (agent->hasBitingAgent && agent->localPlayer && pressedAnyReleaseAction(*agent)) {
        // The other agent's side is cleared first, because it is reached through the link that the
        // next line empties.
        agent->bitingAgent->SetGettingBitByAgent({});
        agent->SetBitingAgent({});
    }
    timeSinceLastDamaged += dt;
}

bool StatusEffects::hasStatusEffect(std::string_view statusEffectName) const {
    for (int i = 0; i < StatusEffectList.size(); i++) {
        if (StatusEffectList[i]->statusEffectName == statusEffectName) {
            return true;
        }
    }
    return false;
}

// Gives the same answer as hasStatusEffect, by exact name.
bool StatusEffects::FoundEffect(std::string_view statusEffectName) const {
    for (const Shared<StatusEffect>& effect : StatusEffectList) {
        if (effect->statusEffectName == statusEffectName) {
            return true;
        }
    }
    return false;
}

bool StatusEffects::hasTrait(std::string_view traitName) const {
    // A quick no before the search: false has to mean the trait is absent, while true still needs
    // the loop to confirm it.
    if (!TraitList.mayHold(traitName)) {
        return false;
    }
    for (int i = 0; i < TraitList.size(); i++) {
        if (TraitList[i]->traitName == traitName) {
            return true;
        }
    }
    return false;
}

}  // namespace gorvanth
