// Small changes of an agent that the rest of the game asks for: damage, its ties to other agents, effects at it,
// short timed states, its own player marker, its pick boxes, and a few questions about missions and property.
#include "agents/agent.h"
#include "agents/body/agent_mouse_box.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/text/rich_text.h"
#include "hud/widgets/player_indicator.h"
#include "input/player_control.h"
#include "level/chunk.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_playfield.h"
#include "text/name_db.h"
#include "weapons/melee.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// Seconds that a fight keeps both sides marked as recently in combat.
constexpr float kInCombatRecentlyTime = 6;

/// A reference and its has-flag always change together.
template <class T>
void setTie(Ref<T>& reference, bool& flag, Ref<T> value) {
    // The flag is derived from the new value, so an empty reference clears it. Code that tests
    // just the flag relies on the two agreeing.
    reference = value;
    flag = static_cast<bool>(value);
}

bool ghostOrKnockedOut(const Agent& agent) {
    return agent.ghost || agent.KnockedOut();
}

// Picks the name-database key for the marker's text. An empty key tells DisplayPlayerIndicator to
// leave the text as it is.
std::string indicatorKey(const Agent& agent) {
    if (gc->multiplayerMode) {
        return ghostOrKnockedOut(agent) ? "PlayerMultRevive" : "";
    }
    if (gc->coopMode) {
        // In two-player co-op the revive key names the partner: when player 1 is down the key is
        // Player2Revive, and when player 2 is down it is Player1Revive.
        if (agent.isPlayer == 1) {
            return ghostOrKnockedOut(agent) ? "Player2Revive" : "Player1";
        }
        return ghostOrKnockedOut(agent) ? "Player1Revive" : "Player2";
    }
    if (gc->fourPlayerMode) {
        return ghostOrKnockedOut(agent) ? "PlayerMultRevive" : "Player" + std::to_string(agent.isPlayer);
    }
    return {};
}

// The order of the list decides when an agent has several missions: a kill target's mission comes
// first, then rescue, giver and ender.
Shared<Quest> ownQuest(const Agent& agent) {
    for (const Shared<Quest>& quest :
         {agent.killForQuest, agent.rescueForQuest, agent.questGiverQuest, agent.questEnderQuest}) {
        if (quest) {
            return quest;
        }
    }
    return {};
}

}  // namespace

std::string Agent::playerColorfulName() const {
    constexpr const char* kColors[] = {"#00ffff", "#32cd32", "#ff00ff", "#ff5800"};
    const int color = playerColor();
    // Colours count from 1 and the array from 0, so colour 2 reads entry 1, #32cd32. Anything
    // outside 1 to 4, such as 0, gives white.
    const char* tag = color >= 1 && color <= 4 ? kColors[color - 1] : "#ffffff";
    return fmt::format("<color={}>{}</color>", tag, literalMarkup(playerUniqueID()));
}

bool Agent::KnockedOut() const {
    // A client reads the local flag for its own player; for other agents, and on the host, the
    // shared state counts.
    return !gc->serverPlayer && localPlayer ? knockedOutLocal : knockedOut();
}

void Agent::Damage(Ref<PlayfieldObject> damagerObject) {
    Damage(damagerObject, false);
}

// Runs the base class's part, works out the amount and takes it from the health. An amount of 12
// reaches ChangeHealth as -12. In the home base, or when the call comes from a client, the amount
// is stored in lastDamageVal but no health is taken here.
void Agent::Damage(Ref<PlayfieldObject> damagerObject, bool fromClient) {
    PlayfieldObject::Damage(damagerObject, fromClient);
    lastDamageVal = FindDamage(damagerObject, {.fromClient = fromClient});
    // kDeferredDamage is a marker and not an amount, so it must not reach ChangeHealth.
    if (lastDamageVal == kDeferredDamage) {
        return;
    }
    if (gc->levelType != "HomeBase" && !fromClient) {
        statusEffects->ChangeHealth(static_cast<float>(-lastDamageVal), damagerObject);
    }
}

// Ties to other agents

void Agent::SetEmployer(Ref<Agent> myEmployer) {
    // Clearing needs no permission. A new employer has to pass CanJoinParty, and if it is refused
    // the present employer stays.
    if (!myEmployer) {
        employer = {};
        hasEmployer = false;
        return;
    }
    if (relationships->CanJoinParty(myEmployer)) {
        employer = myEmployer;
        hasEmployer = true;
    }
}

void Agent::SetEmployerNullLate() {
    start(SetEmployerNullLate2(), "SetEmployerNullLate2");
}

// Waits a frame, so the employer can still be read for the rest of the current one.
Routine Agent::SetEmployerNullLate2() {
    co_await nextFrame();
    SetEmployer({});
}

void Agent::SetPreviousEmployer(Ref<Agent> agent) {
    setTie(previousEmployer, hasPreviousEmployer, agent);
}

void Agent::SetFormerEmployer(Ref<Agent> agent) {
    setTie(formerEmployer, hasFormerEmployer, agent);
}

void Agent::SetFollowing(Ref<Agent> myFollowing) {
    setTie(following, hasFollowing, myFollowing);
    // With nobody to follow the number is 0, while SetOpponent uses -1 for no opponent.
    followingNum = myFollowing ? myFollowing->agentID : 0;
}

void Agent::SetGettingArrestedByAgent(Ref<Agent> agent) {
    setTie(gettingArrestedByAgent, hasGettingArrestedByAgent, agent);
    // The animator runs just while somebody is arresting the agent: setting an arrester switches
    // it on, clearing switches it off.
    if (melee && melee->meleeContainerAnim) {
        melee->meleeContainerAnim->setEnabled(static_cast<bool>(agent));
    }
}

void Agent::SetGettingBitByAgent(Ref<Agent> agent) {
    // setTie does not fit here, as the flag is on the agent but the reference is kept by
    // objectMult.
    hasGettingBitByAgent = static_cast<bool>(agent);
    objectMult->gettingBitByAgent = agent;
}

void Agent::SetBitingAgent(Ref<Agent> myBitingAgent) {
    setTie(bitingAgent, hasBitingAgent, myBitingAgent);
}

void Agent::SetArrestingAgent(Ref<Agent> myArrestingAgent) {
    setTie(arrestingAgent, hasArrestingAgent, myArrestingAgent);
}

void Agent::SetStealingFromAgent(Ref<Agent> myStealingFromAgent) {
    setTie(stealingFromAgent, hasStealingFromAgent, myStealingFromAgent);
}

void Agent::SetBitingTarget(Ref<Agent> myBitingTarget) {
    setTie(bitingTarget, hasBitingTarget, myBitingTarget);
}

void Agent::SetCannibalizingTarget(Ref<Agent> myCannibalizingTarget) {
    setTie(cannibalizingTarget, hasCannibalizingTarget, myCannibalizingTarget);
}

void Agent::SetGoGettingTarget(Ref<Item> myGoGettingTarget) {
    setTie(goGettingTarget, hasGoGettingTarget, myGoGettingTarget);
}

// An empty argument clears the flag but keeps the last reference, so read justHitByAgent together
// with its flag. The dummy agent is stored like a real one, yet counts as no hit.
void Agent::SetJustHitByAgent(Ref<Agent> myJustHitByAgent) {
    if (!myJustHitByAgent) {
        hasJustHitByAgent = false;
        return;
    }
    justHitByAgent = myJustHitByAgent;
    hasJustHitByAgent = myJustHitByAgent != gc->dummyAgent;
}

void Agent::SetOpponent(Ref<Agent> myOpponent) {
    setTie(opponent, hasOpponent, myOpponent);
    opponentID = myOpponent ? myOpponent->agentID : -1;
    if (myOpponent) {
        // Both sides of a fight count as recently in combat; clearing the opponent leaves the marks to run out.
        for (const Ref<Agent>& side : {Ref<Agent>(this), myOpponent}) {
            // Setting an opponent again restarts the full time on both sides.
            side->inCombatRecently = true;
            side->inCombatRecentlyTime = kInCombatRecentlyTime;
        }
    }
}

void Agent::SetPreviousOpponent(Ref<Agent> myPreviousOpponent) {
    setTie(previousOpponent, hasPreviousOpponent, myPreviousOpponent);
}

// Removes the agent from its owners' lists before emptying its own, so that neither side keeps a
// one-way tie. The agents it owns itself are not touched.
void Agent::ClearSlaveOwners() {
    for (const Ref<Agent>& owner : slaveOwners) {
        if (owner) {
            owner->slavesOwned.remove(Ref<Agent>(this));
        }
    }
    slaveOwners.clear();
}

// Effects, short states and the player marker

Ref<Node> Agent::SpawnParticleEffect(std::string effectType, Vec3 particlePosition, ParticleEffectOptions options) {
    // The effect is made locally first and then passed on in a network game, where the position
    // goes without its z. The returned node is the local one.
    const Ref<Node> effect = gc->spawnerMain->SpawnParticleEffect(effectType, particlePosition, options.myAngle);
    if (gc->multiplayerMode && objectMultPlayfield) {
        objectMultPlayfield->SpawnParticleEffect(effectType, particlePosition.xy(), options.myAngle, options.doParent,
                                                 this);
    }
    return effect;
}

Routine Agent::DisplayPlayerIndicator(float displayTime) {
    if (finishedLevel || isPlayer <= 0 || !localPlayer || !playerIndicator) {
        co_return;
    }
    // Keeps its own reference for the time of the wait, so the same marker is hidden that was
    // shown, even if playerIndicator changes meanwhile.
    const Ref<PlayerIndicator> marker = playerIndicator;
    const auto show = [&](bool shown) {
        if (marker->canvasGroup) {
            marker->canvasGroup->alpha = shown ? 1.0F : 0.0F;
        }
        if (marker->animator) {
            marker->animator->setEnabled(shown);
        }
    };
    show(true);
    marker->lerpAmount = marker->standardLerp;
    const std::string key = indicatorKey(*this);
    if (!key.empty() && marker->myText) {
        marker->myText->text = gc->nameDB->GetName(key, "Interface");
    }
    co_await seconds(displayTime);
    // In local co-op the marker stays visible if its player is teleporting when the time runs out.
    if (!(gc->localCoop() && teleporting)) {
        show(false);
    }
}

Routine Agent::JustSpawned() {
    justSpawned = true;
    co_await seconds(0.2F);
    justSpawned = false;
}

Routine Agent::JustSpawnedFourPlayer() {
    justSpawnedFourPlayer = true;
    co_await seconds(0.2F);
    justSpawnedFourPlayer = false;
}

Routine Agent::JustSpawnedNoHitbox() {
    EnableHitboxes(false);
    co_await seconds(0.3F);
    EnableHitboxes(true);
}

Routine Agent::RecentlyAddedStatusEffect() {
    recentlyAddedStatusEffect = true;
    co_await seconds(1);
    recentlyAddedStatusEffect = false;
}

void Agent::DestroyLate() {
    start(DestroyLate2(), "DestroyLate2");
}

Routine Agent::DestroyLate2() {
    co_await seconds(1.5F);
    DestroyMe(true);
}

void Agent::SetCheckUseWithItemsAgain(Ref<ObjectReal> myObjectReal) {
    objectRealCheckList.add(myObjectReal);
}

// Switches the boxes for the standing and the dead body together, whichever is in use; a missing
// one is skipped.
void Agent::EnableHitboxes(bool isEnabled) {
    for (const Ref<BoxCollider>& box : {agentColliderNormal, agentColliderDead}) {
        if (box) {
            box->setEnabled(isEnabled);
        }
    }
}

void Agent::EnableMouseboxes(bool isEnabled) {
    for (const Ref<AgentMouseBox>& box : {agentMouseBoxNormal, agentMouseBoxDead}) {
        if (box && box->mouseBoxCollider) {
            box->mouseBoxCollider->setEnabled(isEnabled);
        }
    }
}

void Agent::EnableBody() {
    EnableColliderIfPossible();
    EnableHitboxes(true);
    if (agentItemCollider) {
        agentItemCollider->setEnabled(true);
    }
    // Consoles leave the mouse boxes as they are.
    if (!gc->consoleVersion) {
        EnableMouseboxes(true);
    }
    setDisappeared(false);
}

void Agent::SimulateMouseboxesRb(bool isSimulated) {
    for (const Ref<RigidBody>& body : {agentMouseBoxNormalRb, agentMouseBoxDeadRb}) {
        if (body) {
            body->setSimulated(isSimulated);
        }
    }
}

void Agent::SetInvisible(bool isInvisible) {
    invisible = isInvisible;
    if (!objectAgent && objectSprite) {
        // Marks the colour as dirty and leaves the recolouring to the sprite. An object agent gets
        // the flag without the mark.
        objectSprite->agentColorDirty = true;
    }
}

void Agent::SetVeskVisionInvisible(bool isInvisible) {
    veskVisionInvisible = isInvisible;
    if (!objectAgent && objectSprite) {
        objectSprite->agentColorDirty = true;
    }
}

void Agent::FinishedOperating() {
    PlayfieldObject::FinishedOperating();
    if (agentInteractions) {
        agentInteractions->FinishedOperating(this);
    }
}

void Agent::RemoveTypicalCantPressGameplayButtons() {
    for (const char* reason :
         {"Teleport", "Trip", "Jump", "FellInHole", "Charge", "Bite", "Frozen", "Electrocuted", "Dizzy", "All"}) {
        // Player numbers count from 1 and the control's index from 0, so player 1 becomes 0. The
        // agent must therefore be a player.
        gc->playerControl->SetCantPressGameplayButtons(reason, 0, isPlayer - 1);
    }
}

// Questions

Shared<Quest> Agent::GetCurrentQuest() {
    // The mission of the starting chunk wins, even if it is empty; without such a chunk the
    // agent's own comes next, then the gang's.
    if (startingChunkReal) {
        return startingChunkReal->finalQuest;
    }
    if (const Shared<Quest> own = ownQuest(*this)) {
        return own;
    }
    Shared<Quest> found;
    for (const Ref<Agent>& member : gangMembers) {
        if (member) {
            if (const Shared<Quest> theirs = ownQuest(*member)) {
                // The search goes on after a find, so the last gang member with a mission decides.
                found = theirs;
            }
        }
    }
    return found;
}

bool Agent::QuestInvolvementFull() const {
    return questGiverQuest || questEnderQuest || rescueForQuest || killForQuest;
}

// True for an agent with a mission role or an employer, or one tied to such an agent. The second
// pass looks at the agent alone: two gang members list each other, and without this stop they
// would ask one another forever.
bool Agent::StreamingDontDisappear(bool secondPass) {
    if (isQuestObject || hasQuestGiverQuest || hasQuestEnderQuest) {
        return true;
    }
    if (employer) {
        return true;
    }
    if (secondPass) {
        return false;
    }
    for (const List<Ref<Agent>>* group : {&gangMembers, &slaveOwners, &slavesOwned}) {
        for (const Ref<Agent>& other : *group) {
            if (other && other->StreamingDontDisappear(true)) {
                return true;
            }
        }
    }
    return false;
}

bool Agent::ModProtectsProperty2Check(Ref<Agent> otherAgent) {
    const bool friendlyBoss = otherAgent->employer && otherAgent->employer->ownersNotHostile;
    const int protects = oma->modProtectsProperty();
    // At 2 the protection holds for any visitor, at 1 just for one whom owners do not mind, in
    // person or through the employer. What falls through is judged by the tiles below.
    if (protects == 2 || (protects == 1 && (otherAgent->ownersNotHostile || friendlyBoss))) {
        return true;
    }
    const Shared<TileData> ownTile = gc->tileInfo->GetTileData(tr->position().xy());
    const Shared<TileData> visitorTile = gc->tileInfo->GetTileData(otherAgent->tr->position().xy());
    // From here on both agents must stand on known prison tiles; a prison value of 0 on either
    // side ends the check.
    if (!ownTile || !visitorTile || ownTile->prison < 1 || visitorTile->prison < 1) {
        return false;
    }
    if (ownTile->panicRoom && otherAgent->mostRecentGoalCode != goalType::Follow) {
        return false;
    }
    // Two agents from the same starting chunk belong together, so the visitor is no intruder.
    if (startingChunk() == otherAgent->startingChunk()) {
        return false;
    }
    // Friendly terms on either side excuse a visitor that has a starting chunk. One whose starting
    // chunk is 0 goes on to the last test.
    if ((friendlyBoss || ownersNotHostile) && otherAgent->startingChunk() != 0) {
        return false;
    }
    return !guardingMayor && !isMayor;
}

}  // namespace gorvanth
