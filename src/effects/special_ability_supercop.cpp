// Two changes of body with no way back: a player's promotion to supercop, and the zombie switch into another body.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/whole_body.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "effects/special_ability_body_change.h"
#include "effects/special_ability_indicator.h"
#include "effects/status_effects.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/network_manager_b.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"

namespace gorvanth {

using namespace body_change;

namespace {

// Time scale and duration of the slow motion, used in single-player games alone.
constexpr float kSwitchSlowMotion = 0.3F;
constexpr float kSwitchSlowMotionTime = 0.55F;
constexpr float kIndicatorTimeOnline = 3;
constexpr float kIndicatorTime = 0.8F;
constexpr Vec3 kDeadLightPosition{0, -0.2F, 0};

// Rotation and playerDir are set from the same angle so that they agree before the hitbox script,
// where there is one, updates its animation.
void faceAgain(Agent& agent, float angle) {
    agent.tr->setRotation(angle);
    agent.playerDir = Movement::FindAngle8Dir(angle);
    if (agent.agentHitboxScript) {
        agent.agentHitboxScript->UpdateAnim();
    }
}

}  // namespace

// The server changes the body itself before passing the ability on through objectMult; a client
// does just the latter.
void StatusEffects::SupercopTransformStart() {
    if (gc->serverPlayer) {
        SupercopTransform();
    }
    agent->objectMult->SpecialAbility("SupercopTransform", {});
}

void StatusEffects::SupercopTransform() {
    Agent& user = *agent;
    logInfo("SUPERCOP TRANSFORM");
    ExitBox(false);
    // Read before the body changes, because SupercopTransform2 needs the old angle to restore it
    // afterwards.
    const float angle = facing(user);
    resetCharacterSheet(user);
    gc->spawnerMain->SpawnParticleEffect("Spawn", user.tr->position());
    gc->audioHandler->Play(agent, "Spawn");
    user.transforming = true;
    // The backup carries a player's relationship stats across TransformAgent: they are copied out
    // to it here and copied back after the change. For a non-player the reference is empty and
    // both copies are skipped.
    const Ref<Agent> backup = user.isPlayer != 0 ? takeBackup(user) : Ref<Agent>();
    if (backup) {
        backup->relationships->CopyImportantStats(agent);
    }
    if (gc->multiplayerMode && gc->serverPlayer && user.isPlayer != 0 && gc->networkManagerB) {
        List<std::string>& next = gc->networkManagerB->nextCharacter;
        // Colours count from 1 and the list from 0, so colour 1 writes entry 0. Colour 0 would
        // give -1, which the range test rejects.
        const int index = user.playerColor() - 1;
        if (index >= 0 && index < next.size()) {
            next[index] = "Cop2";
        }
    }
    // Remembered before TransformAgent and applied again after it, so the promotion doesn't end an
    // invisibility that was active.
    const bool invisible = user.invisible;
    gc->spawnerMain->TransformAgent(agent, "Cop2", {.transformationType = "Transforming"});
    if (backup) {
        user.relationships->CopyImportantStats(backup);
    }
    giveBackSpare(user);
    user.inventory->AddStartingHeadPiece(user.inventory->startingHeadPiece, true);
    if (invisible) {
        user.SetInvisible(true);
    }
    user.cantShowHealthBar = 1;
    start(SupercopTransform2(angle), "SupercopTransform2");
    refreshBody(user);
}

// The agent counts as transforming until the first frame has passed. Setting the angle again a
// frame later overrides any turn made in between.
Routine StatusEffects::SupercopTransform2(float myAngle) {
    co_await nextFrame();
    agent->transforming = false;
    faceAgain(*agent, myAngle);
    co_await nextFrame();
    faceAgain(*agent, myAngle);
}

// Hands the chosen agent's ownership links to this one before ZombieSwitch runs, since on the
// server that call destroys the chosen agent.
void StatusEffects::ZombieSwitchStart(Ref<Agent> chosenAgent) {
    haters.clear();
    annoyeders.clear();
    snapshotOwnTraits(*this);
    // Walks the full agent list instead of slavesOwned, because the body removes entries from
    // slavesOwned. Each link is stored on both sides, so all four edits belong together; leaving
    // one out would make the two lists disagree.
    for (const Ref<Agent> x : gc->agentList) {
        if (!x->slaveOwners.contains(chosenAgent)) {
            continue;
        }
        chosenAgent->slavesOwned.remove(x);
        agent->slavesOwned.add(x);
        x->slaveOwners.remove(chosenAgent);
        x->slaveOwners.add(agent);
        x->relationships->start(x->relationships->joinPartyDelay(agent, ""), "joinPartyDelay");
        if (gc->playerAgent) {
            gc->playerAgent->objectMult->ChangeSlaveOwners(x);
        }
    }
    // The switch also takes over the chosen agent's owners. The contains tests keep an owner that
    // both agents share from being listed twice.
    for (const Ref<Agent> owner : chosenAgent->slaveOwners) {
        if (!agent->slaveOwners.contains(owner)) {
            agent->slaveOwners.add(owner);
        }
        if (!owner->slavesOwned.contains(agent)) {
            owner->slavesOwned.add(agent);
        }
    }
    if (gc->serverPlayer) {
        ZombieSwitch(chosenAgent);
    }
    if (!gc->multiplayerMode) {
        gc->start(gc->SetSecondaryTimeScale(kSwitchSlowMotion, kSwitchSlowMotionTime), "SetSecondaryTimeScale");
    }
    agent->objectMult->SpecialAbility("ZombieSwitch", chosenAgent, chosenAgent->agentName());
}

// The user keeps its own agent object: it leaves a dead copy where it stood, moves to the target's
// place and takes over its share of health, its looks and, on the server, its inventory.
void StatusEffects::ZombieSwitch(Ref<Agent> chosenAgent) {
    Agent& user = *agent;
    Agent& target = *chosenAgent;
    logInfo("ZombieSwitch");
    const bool controls = controlsBody(user);
    ExitBox(false);
    RemoveInvisibleLimited();
    if (user.localPlayer) {
        if (user.specialAbilityIndicator) {
            user.specialAbilityIndicator->Revert();
        }
        RemoveAllStatusEffects(true);
    }
    target.StopInteraction();

    // Has to run before the user is moved below, as the dead copy is spawned at the user's present
    // position. A user that fell into a hole leaves no body.
    if (gc->serverPlayer && !user.fellInHole()) {
        const Ref<Agent> body = gc->spawnerMain->SpawnAgent(user.tr->position(), agent, user.agentName());
        if (body) {
            body->relationships->CopyImportantStats(agent);
            body->health = 0;
            // A whole body mirrored by an x scale of -1 turns the dead copy to 180 degrees, and
            // any other scale to 0.
            const bool mirrored = user.wholeBody && user.wholeBody->node()->localScale().x == -1;
            body->tr->setRotation(mirrored ? 180 : 0);
            body->statusEffects->SetupDeath({}, false, false);
            refreshBody(*body);
            if (body->extraLight) {
                body->extraLight->setLocalPosition(kDeadLightPosition);
            }
        }
    }
    gc->spawnerMain->SpawnParticleEffect("Spawn", user.tr->position());
    gc->spawnerMain->SpawnParticleEffect("Hack2", target.tr->position());
    user.tr->setPosition(target.tr->position());
    user.tr->setRotation(target.tr->rotation());
    user.curPosition = target.curPosition;
    gc->audioHandler->Play(agent, "Possess");

    // Saved before the size effects are removed and set again afterwards, so that removing them
    // can't cost the user its invisibility.
    const bool invisible = user.invisible;
    for (const char* size : {"Giant", "Shrunk"}) {
        if (hasStatusEffect(size)) {
            RemoveStatusEffect(size);
        }
    }
    if (invisible) {
        user.SetInvisible(true);
    }
    // Starting from zero makes the change equal to the target's share of health on the user's own
    // scale. With a user maximum of 100 and a target at 30 of 60, the user gets 50.
    user.health = 0;
    ChangeHealth(user.healthMax * target.health / target.healthMax);

    target.possessingAndDestroying = true;
    user.agentOriginalName = target.agentOriginalName;
    user.relationships->CopyLooks(chosenAgent);
    // The inventory must be copied before DestroyMe, while the target still has it.
    if (gc->serverPlayer) {
        user.inventory->CopyAllFromOtherAgent(chosenAgent);
        target.DestroyMe(true);
    }
    if (controls && user.isPlayer != 0 && user.mainGUI && user.mainGUI->invInterface) {
        user.mainGUI->invInterface->justPressedAttackOnInterface = true;
    }
    // Looked up after the inventory copy, so a helmet that came from the target is found too. A
    // client whose user has no owners yet goes by the target's owners and just sets the worn head
    // piece.
    const Shared<InvItem> helmet = user.inventory->FindItem("SlaveHelmet");
    if (helmet) {
        if (!user.slaveOwners.empty()) {
            helmet->equipped = false;
            user.inventory->EquipArmorHead(helmet, false);
        } else if (!gc->serverPlayer && !target.slaveOwners.empty()) {
            user.inventory->equippedArmorHead = helmet;
        }
    }
    user.start(user.DisplayPlayerIndicator(gc->multiplayerMode ? kIndicatorTimeOnline : kIndicatorTime),
               "DisplayPlayerIndicator");
}

}  // namespace gorvanth
