// Taking hold of a person with the operating bar: the handcuffs arrest it, enslaving puts a slave helmet on it.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/skill_points.h"
#include "progression/unlocks.h"
#include "text/name_db.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr float kHoldTime = 2;
// Size given to the user's interaction box when a hold starts in multiplayer; a game without it
// keeps the box as it was.
constexpr Vec2 kOnlineReach{1.7F, 1.7F};
constexpr int kHeldHate = Consts::extraHate;
constexpr float kTick = 0.1F;
constexpr int kTicksBetweenNoises = 5;
constexpr float kShakeTime = 0.25F;
constexpr float kShakeOffset = 160;
constexpr float kVibration = 0.15F;
constexpr float kVibrationTime = 0.2F;
// Equal to kLethalBlow in health_change.h, so an arrest passes through ChangeHealth as that kind
// of blow. Keep the two in step.
constexpr float kArrestDamage = -200;
constexpr int kMutinyChance = 20;
constexpr int kRecaughtInvestigation = 3;

/// Both ways of taking hold begin alike; only the bar and two details differ.
void startHolding(StatusEffects& effects, const Ref<Agent>& chosenAgent, bool enslaving) {
    Agent& user = *effects.agent;
    Agent& target = *chosenAgent;
    // Comes before the new hold is written, so that it ends an earlier interaction and not this
    // one.
    target.StopInteraction(true);
    // Only the host relays the start to the other peers; a client that runs this sends nothing
    // here.
    if (gc->multiplayerMode && gc->serverPlayer) {
        user.objectMult->SpecialAbility(enslaving ? "StartEnslave" : "StartArrest", chosenAgent);
    }
    target.interactingAgent = effects.agent;
    target.setSomeoneInteracting(true);
    if (user.interactionHelper) {
        user.interactionHelper->interactionObject = target.go;
    }
    // The name display and the operating bar belong to the peer whose own player takes hold. The
    // rest of the setup runs whoever the user is.
    if (user.localPlayer) {
        if (user.worldSpaceGUI) {
            if (user.worldSpaceGUI->objectNameDisplayText) {
                user.worldSpaceGUI->objectNameDisplayText->text = target.agentRealName;
            }
            user.worldSpaceGUI->ShowObjectNameDisplay();
        }
        user.start(target.Operating(effects.agent, {}, kHoldTime, true, enslaving ? "Enslaving" : "Arresting"),
                   "Operating");
    }
    if (gc->multiplayerMode && user.interactionHelper && user.interactionHelper->boxCollider2D) {
        user.interactionHelper->boxCollider2D->setSize(kOnlineReach);
    }
    // The relationship is set first and the amount of hate after it, so the target ends up with
    // both.
    target.relationships->SetRel(effects.agent, "Hateful");
    target.relationships->SetRelHate(effects.agent, kHeldHate);
    // The hold is a pair of links, one on each agent. ArrestAgent and EnslaveAgent find the
    // arrester through the target's link, and holdingNoises runs for as long as the user's link
    // stands.
    user.SetArrestingAgent(chosenAgent);
    target.SetGettingArrestedByAgent(effects.agent);
    for (Agent* walker : {&user, &target}) {
        walker->pathing = 0;
        walker->movement->PathStop();
    }
    if (!enslaving && target.rigidBody2D) {
        target.rigidBody2D->setVelocity({});
    }
    if (target.agentHitboxScript) {
        target.agentHitboxScript->MustRefresh();
    }
    // A sleeping target is woken before cantSleep bars it from falling asleep again during the
    // hold.
    target.setSleeping(false);
    target.objectMultAgent->setSittingDir(0);
    target.cantSleep = true;
    // Status effects are taken off by the host alone, and only for enslaving; an arrest leaves the
    // shock in place.
    if (enslaving && gc->serverPlayer && target.statusEffects->hasStatusEffect("Electrocuted")) {
        target.statusEffects->RemoveStatusEffect("Electrocuted");
    }
    if (target.agentHitboxScript) {
        target.agentHitboxScript->UpdateAnim();
    }
}

/// While the hold lasts, the struggle is heard every half second.
Routine holdingNoises(Ref<Agent> user) {
    // The agent is taken by value because the routine outlives the call that starts it. Clearing
    // arrestingAgent is what ends the loop, at the next tick.
    int tick = 0;
    while (user->arrestingAgent) {
        // Tick 0 passes the test, so the first noise comes at once, and the next ones at ticks 5
        // and 10, which is 0.5 and 1 second in.
        if (tick % kTicksBetweenNoises == 0) {
            const Ref<Agent> target = user->arrestingAgent;
            gc->spawnerMain->SpawnNoise(user->tr->position(), 1, target, "Normal", {.searchAgentSource = target});
        }
        tick++;
        co_await seconds(kTick);
    }
}

void shakeAndBuzz(Agent& arrester, Agent& target) {
    gc->ScreenShake(kShakeTime, kShakeOffset, target.curPosition, Ref<Agent>(&arrester));
    gc->playerControl->Vibrate(arrester.isPlayer, kVibration, kVibrationTime);
    gc->playerControl->Vibrate(target.isPlayer, kVibration, kVibrationTime);
}

// Clears both ends of the hold. Callers keep their own reference to the arrester, since the
// target's link to it is gone afterwards.
void letGo(Agent& arrester, Agent& target) {
    arrester.SetArrestingAgent({});
    target.SetGettingArrestedByAgent({});
}

// A client sends its request through its own player's agent and names the target by net ID.
// Without a player agent nothing is sent.
void forward(const Ref<Agent>& target, std::string action) {
    if (gc->playerAgent) {
        gc->playerAgent->objectMult->ObjectAction(target->objectNetID, std::move(action));
    }
}

}  // namespace

void StatusEffects::StartArrest(Ref<Agent> chosenAgent) {
    startHolding(*this, chosenAgent, false);
}

Routine StatusEffects::Arrest() {
    co_await holdingNoises(agent);
}

void StatusEffects::StartEnslave(Ref<Agent> chosenAgent) {
    startHolding(*this, chosenAgent, true);
}

Routine StatusEffects::Enslave() {
    co_await holdingNoises(agent);
}

// Completes an arrest. A client shows the effects, drops its side of the hold and passes the
// action to the host, which alone knocks the target out.
void AgentInteractions::ArrestAgent(Ref<Agent> agent) {
    Agent& target = *agent;
    const Ref<Agent> arresterRef = target.gettingArrestedByAgent;
    // No arrester means the hold has already ended, for example through CancelArrest, so a late
    // call does nothing.
    if (!arresterRef) {
        return;
    }
    Agent& arrester = *arresterRef;
    const bool invincible = target.statusEffects->hasStatusEffect("Invincible");
    if (!invincible) {
        shakeAndBuzz(arrester, target);
        if (arrester.isPlayer == 0 || arrester.localPlayer) {
            gc->audioHandler->Play(arresterRef, "AgentArrest");
        }
    }
    if (!gc->serverPlayer) {
        letGo(arrester, target);
        target.StopInteraction();
        forward(agent, "ArrestAgent");
        return;
    }
    // An invincible target is released unharmed. This stands after the client branch, so the host
    // decides by its own view of the target.
    if (invincible) {
        letGo(arrester, target);
        return;
    }
    target.setKnockedOut(true);
    target.knockedOutLocal = true;
    target.setArrested(true);
    gc->tileInfo->DirtyWalls();
    target.lastHitByAgent = arresterRef;
    target.justHitByAgent2 = arresterRef;
    // Must be read before ChangeHealth below lowers the health. The arrest flags and the killer's
    // name are likewise in place by then, ready for the steps that settle a knock-out.
    target.healthBeforeKnockout = target.health;
    target.deathMethod = "Arrested";
    target.deathKiller = arrester.agentName();
    target.statusEffects->ChangeHealth(kArrestDamage);
    letGo(arrester, target);
    if (target.agentHitboxScript) {
        target.agentHitboxScript->SetWBSprites();
    }
    target.StopInteraction();
}

// The points, the mutiny roll and the sound come before the client branch, so a client runs them
// too. The inventory, the change of owner and the helmet are left to the host.
void AgentInteractions::EnslaveAgent(Ref<Agent> agent) {
    Agent& target = *agent;
    const Ref<Agent> arresterRef = target.gettingArrestedByAgent;
    if (!arresterRef) {
        return;
    }
    Agent& arrester = *arresterRef;
    const bool superSpecial = arrester.objectMultAgent->superSpecialAbility();
    if (target.agentName() == "Slavemaster" && arrester.localPlayer) {
        gc->unlocks->DoUnlockEarly("EnslaveSlavemaster", "Extra");
    }
    shakeAndBuzz(arrester, target);
    target.enslavedByPlayer = true;
    // An owner who has held this agent before earns nothing for catching it again.
    if (!target.formerSlaveOwners.contains(arresterRef)) {
        arrester.skillPoints->AddPoints("Enslaved");
    }
    // A roll of 20 in 100, made only for a target not yet mutinous. Zombies, the mayor, and slaves
    // of an owner with the super ability or the trait never turn mutinous here.
    if (!target.mutinous && gc->percentChance(kMutinyChance) && !target.zombified && !superSpecial &&
        !arrester.statusEffects->hasTrait("SlavesDontMutiny") && !target.isMayor) {
        target.mutinous = true;
        MutinousTimer(agent);
    }
    if (target.agentName() == "Slave") {
        target.agentRealName = gc->nameDB->GetName("Slave", "Agent");
    }
    // An investigation of 0 stays 0; any other value, higher or lower, becomes 3.
    if (target.investigation != 0) {
        target.investigation = kRecaughtInvestigation;
    }
    if (arrester.isPlayer == 0 || arrester.localPlayer) {
        gc->audioHandler->Play(arresterRef, "AgentEnslave");
    }
    if (!gc->serverPlayer) {
        letGo(arrester, target);
        target.StopInteraction();
        forward(agent, "EnslaveAgent");
        return;
    }
    // The head slot has to be free before the slave helmet is equipped below.
    if (target.inventory->equippedArmorHead) {
        target.inventory->DropItem(target.inventory->equippedArmorHead);
    }
    // Slaves of the target pass to its captor. If A enslaves B, who owns C, then C loses its old
    // owners and goes to A, and after the loop B goes to A as well.
    for (const Ref<Agent> slave : gc->agentList) {
        if (!slave->slaveOwners.contains(agent)) {
            continue;
        }
        slave->slaveOwners.clear();
        slave->enslavedByPlayer = true;
        slave->enslavedByPlayerLight = true;
        slave->agentInteractions->GetSlave(slave, arresterRef);
    }
    target.agentInteractions->GetSlave(agent, arresterRef);
    const Shared<InvItem> helmet = target.inventory->AddItem("SlaveHelmet", 1, {.notNew = true});
    // AddItem can come back with nothing, and the target is then a slave without a helmet.
    if (helmet) {
        target.inventory->EquipArmorHead(helmet, false);
        helmet->tiedToItemCode = 0;
    }
    arrester.SetArrestingAgent({});
    target.StopInteraction();
}

namespace {

// Undoes a hold that was not completed. The two guarded steps log a failure instead of passing it
// on, so the target's link is cleared at the end even when the message or the arrester's side
// fails.
void cancelHold(const Ref<Agent>& agent, std::string action, std::string_view error1, std::string_view error2) {
    Agent& target = *agent;
    const Ref<Agent> arrester = target.gettingArrestedByAgent;
    // Only the client whose own player held the target reports the cancel, so the host hears of it
    // once.
    if (!gc->serverPlayer && arrester && arrester->localPlayer) {
        if (!guarded(error1, agent, [&] { forward(agent, std::move(action)); })) {
            logError(error1);
        }
    }
    if (arrester) {
        target.SetJustHitByAgent(arrester);
    }
    if (!guarded(error2, agent, [&] {
            if (arrester) {
                arrester->SetArrestingAgent({});
            }
        })) {
        logError(error2);
    }
    target.SetGettingArrestedByAgent({});
}

}  // namespace

// Differs from CancelEnslave only in the action sent to the host and the log texts; the release is
// the same.
void AgentInteractions::CancelArrest(Ref<Agent> agent) {
    cancelHold(agent, "CancelArrest", "Arrest Error 1", "Arrest Error 2");
}

void AgentInteractions::CancelEnslave(Ref<Agent> agent) {
    cancelHold(agent, "CancelEnslave", "Enslave Error 1", "Enslave Error 2");
}

}  // namespace gorvanth
