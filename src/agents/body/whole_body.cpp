/*
 * Turns the events of an agent's fall and rise into game effects. Landing brings a sound and
 * perhaps damage, rising clears the trip and frees the player's buttons, and the end stops the
 * animation and switches the body node off. onAnimationEvent picks the method by the event's name
 * and ignores names it does not know.
 */
#include "agents/body/whole_body.h"

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "input/player_control.h"
#include "items/item.h"
#include "tutorial/tutorial.h"

namespace gorvanth {
namespace {

void releaseButtons(const Agent& player) {
    for (const char* lock : {"Trip", "Charge"}) {
        // Player numbers start at 1 and button slots at 0, so player 1 frees slot 0.
        gc->playerControl->SetCantPressGameplayButtons(lock, 0, player.isPlayer - 1);
    }
}

}  // namespace

void WholeBody::onAnimationEvent(std::string_view name) {
    if (name == "FallOnGround") {
        FallOnGround();
    } else if (name == "GetUpFromGround") {
        GetUpFromGround();
    } else if (name == "StopWholeBodyAnim") {
        StopWholeBodyAnim();
    } else if (name == "EndFall") {
        EndFall();
    }
}

void WholeBody::FallOnGround() {
    const Ref<Item> item = damagerItem;
    if (!item) {
        gc->audioHandler->Play(agent, "ChargeLand");
        return;
    }
    // Damage is left to a local player's own game, or to the server for an agent whose isPlayer is
    // 0. The sound below plays either way.
    if (agent->localPlayer || (gc->serverPlayer && agent->isPlayer == 0)) {
        agent->slippedOnBananaPeel = true;
        // Set only around the Damage call, so the item goes back to its normal mode afterwards.
        item->otherDamageMode = true;
        agent->Damage(item);
        item->otherDamageMode = false;
    }
    if (gc->tutorial) {
        gc->tutorial->BananaPeeledResistanceLeader(agent);
    }
    gc->audioHandler->Play(agent, "SlipLand");
}

void WholeBody::GetUpFromGround() {
    agent->setTripped(false);
    agent->trippedLocal = false;
    agent->justGotUp = true;
    if (agent->isPlayer >= 1 && agent->localPlayer) {
        releaseButtons(*agent);
        // On the agent, because this node is switched off as soon as the body stands again.
        agent->start(GetUpFromGround2());
    }
}

Routine WholeBody::GetUpFromGround2() {
    // Frees the buttons a second time, so a lock set again during the frame does not last.
    co_await nextFrame();
    releaseButtons(*agent);
}

void WholeBody::StopWholeBodyAnim() {
    agent->agentHitboxScript->wholeBodyAnim->setEnabled(false);
}

void WholeBody::EndFall() {
    StopWholeBodyAnim();
    agent->agentHitboxScript->wholeBodyGo->setActive(false);
}

}  // namespace gorvanth
