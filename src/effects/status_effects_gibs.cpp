// Taking a body out of the scene and bringing it back: gibs of three kinds, disappearing, vanishing and reappearing.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/state_indicator.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/audio_handler.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/room_server.h"
#include "weapons/fire.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Takes an agent's body out of the scene and puts it back. The three gib methods wrap the agent in
// a short-lived Gib, whose begin decides whether the body may burst and calls Disappear before
// pieces, particles and sounds follow at the same spot. Disappear is also the common path for
// Vanish and for clients, and it may start DestroySoon for agents that must not stay around.
// Reappear reverses the visible part and makes the agent alive again.
constexpr int kGibPieces = 5;
constexpr float kDestroySoonDelay = 1.5F;
constexpr float kGhostGibShakeTime = 0.25F;
constexpr float kGhostGibShakeStrength = 250;

/// How one kind of gib looks and sounds.
struct GibLook {
    std::array<std::string_view, kGibPieces> pieces;  ///< sprites of the pieces; empty keeps the giblet's own
    bool ghost = false;
};

constexpr GibLook kNormalGib{{"", "Giblet2", "Giblet3", "Giblet4", "Giblet5"}};
// Two ice sprites alternate over the five pieces: 1, 2, 1, 2, 1.
constexpr GibLook kIceGib{{"GibletIce1", "GibletIce2", "GibletIce1", "GibletIce2", "GibletIce1"}};
constexpr GibLook kGhostGib{{"GibletGhost1", "GibletGhost2", "GibletGhost3", "GibletGhost4", "GibletGhost5"}, true};

// A body that goes or returns changes what a player can interact with, so each local player's
// helper is refreshed. Helpers that are missing, switched off or on an inactive node are left out.
void refreshLocalInteractionHelpers() {
    for (int i = 0; i < gc->playerAgentList.size(); i++) {
        const Ref<Agent> player = gc->playerAgentList[i];
        const Ref<InteractionHelper> helper = player->interactionHelper;
        if (player->localPlayer && helper && helper->node()->activeInHierarchy() && helper->enabled()) {
            helper->RefreshMe();
        }
    }
}

// Lives for one call and holds references to the effects and the agent, so it must not be stored
// or carried across a wait. The extra Ref is there for calls that take the agent as a handle.
struct Gib {
    StatusEffects& effects;
    Agent& agent;
    Ref<Agent> self;

    Vec3 position() const { return agent.tr->position(); }

    /// Whether this peer may burst the body; a slave helmet about to blow takes the place of a normal or ice gib.
    bool begin(bool canBeHelmet) {
        // The server goes by whether the body is already gone, other peers by the gibbed and hole
        // flags. Since both marks are set below, a second gib of the same body is turned away.
        if (gc->serverPlayer ? agent.disappeared() : (agent.gibbed || agent.FellInHole())) {
            return false;
        }
        if (canBeHelmet && effects.slaveHelmetGonnaBlow) {
            // The helmet's own blast takes over, so the body is neither marked as gibbed nor
            // hidden here.
            effects.SlaveHelmetBlow();
            return false;
        }
        agent.gibbed = true;
        // Hiding the body does not move the agent, so position() still gives the place of death
        // for all that follows.
        effects.Disappear();
        return true;
    }

    void throwPieces(const GibLook& look) {
        // One item serves for all the pieces; its sprite is swapped before each spawn, so the
        // order in the look is the order in which they are thrown.
        const auto giblet = makeShared<InvItem>();
        giblet->invItemName = "Giblet";
        giblet->SetupDetails(false);
        for (const std::string_view sprite : look.pieces) {
            if (!sprite.empty()) {
                giblet->LoadItemSprite(std::string(sprite));
            }
            gc->spawnerMain->SpawnWreckage(position(), giblet, self, {}, false);
        }
    }

    bool warZoneUnderWater() const { return agent.warZoneAgent && agent.underWater(); }

    // Pieces need blood switched on and a floor to land on. A ghost's position is tested against
    // hole tiles directly; other bodies go by their own overHole flag, which water overrides. A
    // body with both overHole and underWater set therefore still throws pieces, unless it is a war
    // zone agent.
    bool piecesShow(bool ghost) const {
        if (!gc->bloodEnabled || warZoneUnderWater()) {
            return false;
        }
        if (ghost) {
            return !gc->tileInfo->IsOverlapping(position().xy(), "Hole");
        }
        return !agent.overHole || agent.underWater();
    }

    void particles(std::string effect) { gc->spawnerMain->SpawnParticleEffect(std::move(effect), position(), 0); }

    void sound(std::string clip) { gc->audioHandler->Play(self, std::move(clip)); }

    void playerDeathSound() {
        // Only reads the flag, so that a death sound already played elsewhere is not heard a
        // second time.
        if (agent.isPlayer >= 1 && !effects.playedPlayerDeath) {
            sound("PlayerDeath");
        }
    }

    void normal() {
        if (!begin(true)) {
            return;
        }
        if (piecesShow(false)) {
            throwPieces(kNormalGib);
            // Under water the pieces are still thrown, but no stain is left on the floor.
            if (!agent.underWater()) {
                gc->spawnerMain->SpawnFloorDecal(position(), "BloodExplosion");
            }
        }
        if (gc->bloodEnabled) {
            // When the explosion is suppressed the body was consumed rather than blown apart, so a
            // different sound is played. Pieces and stain above are not affected by this.
            if (!effects.dontDoBloodExplosion) {
                particles("BloodExplosion");
            }
            sound(effects.dontDoBloodExplosion ? "CannibalFinish" : "AgentGib");
        } else {
            // With blood off, a neutral puff and an ordinary death sound stand in, and robots keep
            // their own sound.
            particles(gc->phoneVersion ? "SifiDied" : "WallDestroyed");
            sound(agent.agentName() == "Robot" ? "RobotDeath" : "AgentDie");
        }
        playerDeathSound();
    }

    void ice() {
        if (!begin(true)) {
            return;
        }
        if (piecesShow(false)) {
            throwPieces(kIceGib);
        }
        // Smoke and the breaking sound do not depend on the blood setting; only the pieces do.
        particles("ObjectDestroyedSmoke");
        sound("IceBreak");
        playerDeathSound();
    }

    void ghost() {
        // A ghost does not set off a slave helmet, so the helmet test is skipped.
        if (!begin(false)) {
            return;
        }
        if (piecesShow(true)) {
            throwPieces(kGhostGib);
            if (!gc->tileInfo->IsOverlapping(position().xy(), "Water")) {
                gc->spawnerMain->SpawnFloorDecal(position(), "BloodExplosionGhost");
            }
        }
        particles("BloodExplosionGhost");
        sound("AgentGib");
        gc->ScreenShake(kGhostGibShakeTime, kGhostGibShakeStrength, position().xy(), self);
        playerDeathSound();
    }
};

void setActive(const Ref<Node>& node, bool active) {
    if (node) {
        node->setActive(active);
    }
}

}  // namespace

void StatusEffects::NormalGib() {
    Gib{*this, *agent, agent}.normal();
}

void StatusEffects::IceGib() {
    Gib{*this, *agent, agent}.ice();
}

void StatusEffects::GhostGib() {
    Gib{*this, *agent, agent}.ghost();
}

// Switches off all that lets the agent be seen, hit, clicked or used, part by part, because many
// parts are optional. Unless noDead is set the agent is also dead afterwards, so a caller hiding a
// living agent must pass that option.
void StatusEffects::Disappear(DisappearOptions options) {
    agent->Say("");
    if (agent->rb) {
        // The body is stopped first, or it would keep sliding while it cannot be seen.
        agent->rb->setVelocity({});
    }
    agent->EnableHitboxes(false);
    if (agent->agentItemCollider) {
        agent->agentItemCollider->setEnabled(false);
    }
    if (!gc->consoleVersion) {
        agent->EnableMouseboxes(false);
    }
    agent->setDisappeared(true);
    if (agent->objectSprite) {
        agent->objectSprite->flashingRepeatedly = false;
    }
    setActive(agent->agentSpriteContainer, false);
    if (const Ref<AgentHitbox> hitbox = agent->agentHitboxScript) {
        setActive(hitbox->wholeBodyGo, false);
        if (hitbox->shadow) {
            hitbox->shadow->node()->setActive(false);
        }
    }
    const bool sharedGame = gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode;
    if (sharedGame && agent->isPlayer >= 1) {
        setActive(agent->playerIdentifier, false);
    }
    if (agent->lightReal) {
        agent->lightReal->node()->setActive(false);
    }
    if (agent->stateIndicator) {
        agent->stateIndicator->StateIndicatorOff();
    }
    // A hidden player must let go of everything in reach, or those objects would still count it as
    // standing next to them.
    if (agent->isPlayer >= 1 && agent->interactionHelper) {
        agent->interactionHelper->ExitRangeAll();
    }
    if (agent->fire) {
        agent->fire->DestroyMe(true);
    }
    // War zone agents and butler bots are removed for good after disappearing. The running test
    // keeps a second call from starting another countdown.
    if ((agent->warZoneAgent || agent->butlerBot) && !options.warZoneSpecialDisappear &&
        !destroySoonCoroutine.running()) {
        destroySoonCoroutine = start(DestroySoon(), "DestroySoon");
    }
    if (!options.noDead) {
        agent->setDead(true);
    }
    // Comes last, so that the helpers look at the agent in its final hidden and dead state.
    refreshLocalInteractionHelpers();
}

// An agent that is already invisible leaves without particles or sound, which would give away
// where it was.
void StatusEffects::Vanish() {
    if (!agent->invisible) {
        gc->spawnerMain->SpawnParticleEffect("Spawn", agent->tr->position(), 0);
        gc->audioHandler->Play(agent, "Spawn");
    }
    Disappear();
}

Routine StatusEffects::DisappearOnClient() {
    co_await nextFrame();
    Disappear();
}

// The first frame gives a teleport time to set its flag; such an agent is only away for a moment
// and must survive. The flag is read once, so a teleport begun during the later delay does not
// stop the removal.
Routine StatusEffects::DestroySoon() {
    co_await nextFrame();
    if (agent->teleporting) {
        co_return;
    }
    co_await seconds(kDestroySoonDelay);
    agent->DestroyMe(true);
}

// Takes this agent's sprite node out of the given player's trigger list one frame late, after
// anything in the current frame that could have put it back.
Routine StatusEffects::RemoveFromTriggerListAgain(Ref<Agent> myPlayerAgent) {
    co_await nextFrame();
    myPlayerAgent->interactionHelper->TriggerList.remove(agent->objectSprite->node());
}

void StatusEffects::Reappear() {
    // A room server's own player never comes into the floor.
    if (RoomServer::IsServerPlayer(*agent)) {
        return;
    }
    if (agent->rb) {
        agent->rb->setKinematic(false);
    }
    agent->EnableBody();
    setActive(agent->agentSpriteContainer, true);
    if (const Ref<AgentHitbox> hitbox = agent->agentHitboxScript) {
        // The whole-body node stays off here as well; the sprite container is what shows the agent
        // again.
        setActive(hitbox->wholeBodyGo, false);
        if (hitbox->shadow) {
            hitbox->shadow->node()->setActive(true);
        }
    }
    const bool sharedGame = gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode;
    if (sharedGame && agent->isPlayer >= 1) {
        setActive(agent->playerIdentifier, true);
    }
    if (agent->lightReal) {
        agent->lightReal->node()->setActive(true);
    }
    // Reappearing always revives: the dead flag falls even if Disappear was told not to set it.
    agent->setDead(false);
    agent->objectSprite->SetRenderer("Off");
    agent->objectSprite->RefreshRenderer();
    // The hitbox animation is refreshed at once, and again by the routine started below, so the
    // body does not come back showing an old frame.
    if (const Ref<AgentHitbox> hitbox = agent->agentHitboxScript) {
        hitbox->MustRefresh();
        hitbox->UpdateAnim();
    }
    start(UpdateAnim(), "UpdateAnim");
    refreshLocalInteractionHelpers();
}

}  // namespace gorvanth
