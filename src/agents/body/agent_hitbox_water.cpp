// Coming down from a jump, and going into and out of water.
#include "agents/agent.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/body_layout.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "input/player_control.h"
#include "net/object_mult.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// A splash keeps further ones quiet for this many ticks.
constexpr int kSplashTicks = 2;
// With two ticks, a lone splash mutes later ones for about 2 x 0.2 = 0.4 seconds.
constexpr float kSplashTickTime = 0.2F;

bool isClientsOwn(const Agent& agent) {
    return !gc->serverPlayer && agent.localPlayer;
}

bool isGiant(const Agent& agent) {
    return agent.agentSpriteTransform->localScale().x > 1;
}

void endJump(Agent& agent) {
    if (agent.localPlayer && agent.isPlayer > 0) {
        // isPlayer counts from 1, whereas the last argument counts from 0: player 2 passes 1.
        gc->playerControl->SetCantPressGameplayButtons("Jump", 0, agent.isPlayer - 1);
    }
    agent.pathfindingAI->rePath = true;
    agent.jumped = false;
    agent.justGotUp = true;
}

// Clears both client reports, so each serves one landing; LandedInWater must therefore read them
// before it calls this.
void noteLanding(AgentHitbox& body) {
    body.agent->justLanded = true;
    body.agent->clientRecentlyLandedOnLand = false;
    body.agent->clientRecentlyLandedOnWater = false;
    body.start(body.JustLandedFrame());
}

void reapplyPhysics(const Agent& agent) {
    agent.movement->SetPhysics(agent.movement->curPhysicsType);
}

// The animator is not switched off at once: SetAgentSpritePosLate does that two frames later. An
// inactive node starts no routine, so its animator stays enabled.
void stopBobbing(AgentHitbox& body) {
    body.agent->agentSpriteAnimator->play("AgentSpriteNoAnim");
    if (body.go->activeInHierarchy()) {
        body.start(body.SetAgentSpritePosLate());
    }
}

void showWading(const AgentHitbox& body) {
    body.agent->depthMask->setActive(true);
    body.shadowGO->setActive(false);
}

void splash(AgentHitbox& body) {
    const Ref<Agent> agent = body.agent;
    // Refills the counter even when the splash stays silent, so repeated splashes lengthen the
    // quiet time. The routine already running counts the refilled value down.
    if (std::exchange(agent->justPlayedJumpIntoWater, kSplashTicks) != 0) {
        return;
    }
    gc->audioHandler->Play(agent, "JumpIntoWater");
    if (body.go->activeInHierarchy()) {
        body.start(body.JustPlayedJumpIntoWater());
    } else {
        // No routine will count down here, and a counter left at 2 would silence every later
        // splash.
        agent->justPlayedJumpIntoWater = 0;
    }
}

void moveSpritesTo(const AgentHitbox& body, int layer) {
    for (const Ref<Node> sprite : body.agentSpriteGoList) {
        sprite->setLayer(layer);
    }
    // The melee weapon goes to Hazard whatever layer is passed, and after the loop, so this layer
    // is the one that stands.
    body.meleeWeapon->node()->setLayer(Layer::Hazard);
}

}  // namespace

void AgentHitbox::onAnimationEvent(std::string_view name) {
    if (name == "Landed") {
        Landed();
    } else if (name == "LandedInWater") {
        LandedInWater();
    }
}

void AgentHitbox::Landed() {
    if (gc->tileInfo->GetTileData(agent->tr->position())->water) {
        // The jump is not ended on this path; endJump runs in LandedInWater, which has its own
        // animation event.
        showWading(*this);
    } else {
        LandedOnLand();
    }
}

void AgentHitbox::LandedOnLand() {
    endJump(*agent);
    if (isClientsOwn(*agent)) {
        agent->objectMult->CmdLandOnLand();
    }
    stopBobbing(*this);
    if (!agent->stomping) {
        gc->audioHandler->Play(agent, "Land");
    }
    noteLanding(*this);
    agent->SetOverHole(false);
    reapplyPhysics(*agent);
    if (agent->localPlayer && agent->stomping && agent->statusEffects->hasSpecialAbility("Stomp")) {
        agent->statusEffects->Stomp();
    }
    // Reset last, because the choice of sound and the Stomp call above both depend on it.
    agent->stomping = false;
}

void AgentHitbox::LandedInWater() {
    endJump(*agent);

    // Where a client says that its player came down counts for more than the host's own view.
    const bool remotePlayer = gc->serverPlayer && agent->isPlayer != 0 && !agent->localPlayer;
    // For agents other than remote players overHole alone decides. For a remote player, overHole
    // with a reported landing on land gives land, and no overHole with a reported landing on water
    // gives water.
    const bool inWater = agent->overHole ? !(remotePlayer && agent->clientRecentlyLandedOnLand)
                                         : remotePlayer && agent->clientRecentlyLandedOnWater;
    if (inWater) {
        EnterWater(true);
    } else {
        LandedOnLand();
    }
    noteLanding(*this);
    reapplyPhysics(*agent);
    agent->stomping = false;
    agent->stomping2 = false;
}

Routine AgentHitbox::SetAgentSpritePosLate() {
    co_await nextFrame();
    co_await nextFrame();
    // A new jump or a float animation may have begun during the two frames, and either needs the
    // animator to keep running.
    if (!agent->jumped && agent->agentSpriteAnimator->isInState("AgentSpriteNoAnim")) {
        agent->agentSpriteAnimator->setEnabled(false);
    }
}

Routine AgentHitbox::JustLandedFrame() {
    agent->justLandedFrame = true;
    co_await nextFrame();
    agent->justLandedFrame = false;
}

void AgentHitbox::EnterWater(bool playSound) {
    if (!agent->underWater()) {
        agent->setUnderWater(true);
    }
    if (isClientsOwn(*agent)) {
        agent->objectMult->CmdGoUnderwater();
    }
    showWading(*this);
    if (playSound) {
        splash(*this);
    }
    // stopBobbing may have led to the animator being disabled, so it is enabled before the float
    // animation is played.
    agent->agentSpriteAnimator->setEnabled(true);
    agent->agentSpriteAnimator->play(agent->dead() ? "AgentSpriteFloatDead" : "AgentSpriteFloat");
    if (isGiant(*agent)) {
        const Vec3 mask = agent->depthMask->localPosition();
        agent->depthMask->setLocalPosition({mask.x, BodyLayout::kGiantWaterMaskY, mask.z});
        moveSpritesTo(*this, Layer::AgentHitbox);
    }
}

Routine AgentHitbox::JustPlayedJumpIntoWater() {
    while (agent->justPlayedJumpIntoWater >= 1) {
        co_await seconds(kSplashTickTime);
        // Stops at zero even if the counter was cleared during the wait.
        agent->justPlayedJumpIntoWater = std::max(agent->justPlayedJumpIntoWater - 1, 0);
    }
}

void AgentHitbox::ExitWater(bool playSound) {
    // The sounds come before setUnderWater(false), since underWater tells a plain jump from one
    // out of the water.
    if (playSound && !agent->dead()) {
        if (!agent->underWater()) {
            gc->audioHandler->Play(agent, "Jump");
        } else if (!agent->teleporting && !agent->ghost) {
            gc->audioHandler->Play(agent, "JumpOutWater");
        }
    }
    if (agent->underWater()) {
        agent->setUnderWater(false);
    }
    agent->timeInWater = 0;
    agent->depthMask->setActive(false);

    const bool outOfSight = agent->veskVisionInvisible && gc->hasChallenge("VeskVision");
    // Invisibility keeps the shadow hidden only for agents that are not players.
    if (!outOfSight && (!agent->invisible || agent->isPlayer != 0) && !agent->disappeared()) {
        shadowGO->setActive(true);
    }
    // In mid-jump the animation is left to run; LandedOnLand stops it later.
    if (!agent->jumped) {
        stopBobbing(*this);
    }
    if (isGiant(*agent)) {
        moveSpritesTo(*this, Layer::BodySprite);
    }
}

}  // namespace gorvanth
