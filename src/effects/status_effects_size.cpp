// Growing into a giant, shrinking, and going back to normal size over three tenths of a second.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/wall_destroy_detector.h"

namespace gorvanth {
namespace {

// Changes an agent's size by easing the scale of its body sprite frame by frame and fitting
// collider, wall detector, depth mask and drawing layers to it. BecomeGiant and BecomeShrunk first
// call prepareForChange, then step a Growth for as long as their status effect lasts; BecomeNormal
// does the reverse and stops if the effect returns. Final values are written only if that
// condition still holds after the loop, so a change that was cut short does not overwrite the one
// that took its place. The routines use their StatusEffects after each wait, so it has to outlive
// them.
constexpr float kChangeTime = 0.3F;  ///< seconds
constexpr float kGiantScale = 3;
constexpr float kShrunkScale = 0.333333F;
constexpr float kDiminutiveScale = 0.666666F;
constexpr float kRadius = 0.24F;
constexpr float kGiantRadius = 0.48F;
// Collider radius gained or lost per unit of scale away from 1. It ties kRadius to kGiantRadius:
// at scale 3 the radius is 0.24 + 2 * 0.12 = 0.48. Changing one of these values alone makes the
// collider jump at the end of the growth.
constexpr float kRadiusPerScale = 0.12F;
constexpr float kDetectorRadius = 0.96F;
constexpr float kGiantDetectorRadius = 0.64F;
constexpr float kChargingDetectorRadius = 0.24F;
constexpr float kDepthMaskY = -0.82F;
constexpr float kGiantDepthMaskY = -1.44F;
constexpr int kGiantSpriteLayer = 5;
constexpr int kSpriteLayer = 25;
constexpr int kMeleeHitboxLayer = 23;

/// One change of size: the scale of the body sprite moves from where it was to the target.
struct Growth {
    Ref<Node> sprite;
    Vec3 originalSize;
    Vec3 newSize;
    float elapsedTime = 0;
    float totalTime = kChangeTime;

    // Starts from the sprite's present scale rather than from 1, so a change that interrupts
    // another one continues from the size reached so far.
    Growth(Ref<Node> spriteTr, float target)
        : sprite(spriteTr), originalSize(spriteTr->localScale()), newSize{target, target, 1} {}

    void step() {
        // The scale is set before the time is advanced, so the first step shows the old size and
        // the loop ends before t = 1 is drawn. With a target of 3 from scale 1, 0.15 seconds give
        // t = 0.5 and scale 2. finish supplies the exact end value.
        const float t = clamp01(elapsedTime / totalTime);
        sprite->setLocalScale(originalSize + (newSize - originalSize) * t);
        // While the game is paused the clock stands still, so the change waits and resumes where
        // it was.
        if (Time::timeScale() != 0) {
            elapsedTime += Time::deltaTime();
        }
    }

    bool running() const { return elapsedTime < totalTime; }
    float scale() const { return sprite->localScale().x; }

    // Writes x and y exactly and keeps the z that the steps have reached.
    void finish(float target) { sprite->setLocalScale({target, target, sprite->localScale().z}); }
};

void setDepthMaskY(Agent& agent, float y) {
    if (const Ref<Node> mask = agent.depthMask) {
        const Vec3 position = mask->localPosition();
        mask->setLocalPosition({position.x, y, position.z});
    }
}

void setRadius(Agent& agent, float radius) {
    if (agent.agentCollider) {
        agent.agentCollider->setRadius(radius);
    }
}

void setDetectorRadius(Agent& agent, float radius) {
    if (agent.wallDestroyDetector && agent.wallDestroyDetector->circleCollider) {
        agent.wallDestroyDetector->circleCollider->setRadius(radius);
    }
}

/// Puts the body, arm, weapon and gun sprites on one drawing layer, and the melee hitbox on its own.
void setSpriteLayers(Agent& agent, int layer) {
    // Skips sprites the agent does not have, so callers can pass each arm and weapon slot
    // unchecked.
    const auto put = [&](const Ref<SpriteRenderer>& sprite) {
        if (sprite) {
            sprite->node()->setLayer(layer);
        }
    };
    if (agent.objectSprite && agent.objectSprite->agentHitbox) {
        const List<Ref<SpriteRenderer>>& sprites = agent.objectSprite->agentHitbox->agentSpriteList;
        for (int i = 0; i < sprites.size(); i++) {
            put(sprites[i]);
        }
    }
    if (const Ref<Melee> melee = agent.melee) {
        put(melee->arm1Sprite);
        put(melee->arm2Sprite);
        put(melee->meleeSprite);
        if (melee->meleeHitbox) {
            // The hitbox gets its fixed layer whichever one was asked for, so a giant's hitbox is
            // not moved along with its sprites.
            melee->meleeHitbox->node()->setLayer(kMeleeHitboxLayer);
        }
    }
    if (const Ref<Gun> gun = agent.gun) {
        put(gun->arm1Sprite);
        put(gun->arm2Sprite);
        put(gun->gunSprite);
    }
}

/// Before a change of size the agent lets go of what it carries overhead and comes out of hiding.
void prepareForChange(StatusEffects& effects) {
    Agent& agent = *effects.agent;
    if (const Ref<ObjectReal> hoisted = agent.hoistingObject) {
        hoisted->tr->setPosition(agent.tr->position());
        // The server destroys the object itself; other peers send a command with the object's
        // network id. Both happen before hoistingObject is cleared, because the handle is needed
        // for them.
        if (gc->serverPlayer) {
            hoisted->DestroyMe(true);
        } else {
            agent.objectMult->CmdDestroyHoistingObject(hoisted->objectNetID, false);
        }
        agent.hoistingObject = {};
        agent.isHoisting = false;
        if (agent.agentHitboxScript && agent.agentHitboxScript->heldItem2TR) {
            if (const Ref<Node> lamp = agent.agentHitboxScript->heldItem2TR->find("LampLight")) {
                lamp->setActive(false);
            }
        }
        // The hands are free again, so the weapon last equipped goes back into them.
        agent.inventory->EquipWeapon(agent.inventory->lastEquippedWeapon, false);
    }
    if (agent.oma->hidden()) {
        effects.BecomeNotHidden();
    }
    // An agent of this name also has its special ability triggered before the change starts.
    if (agent.agentName() == "MechFilled") {
        effects.PressedSpecialAbility();
    }
}

}  // namespace

Routine StatusEffects::BecomeGiant() {
    const Ref<Agent> me = agent;
    prepareForChange(*this);
    me->shrunk = false;
    me->wallDestroyDetector->EnableIfPossible();
    gc->audioHandler->Play(me, "AgentGiant");
    setDepthMaskY(*me, kGiantDepthMaskY);
    // Under water the sprites keep the layers they are on; the rest of the change goes ahead.
    if (!me->underWater()) {
        setSpriteLayers(*me, kGiantSpriteLayer);
    }
    Growth growth(me->agentSpriteTransform, kGiantScale);
    do {
        growth.step();
        // The radius follows the scale: growing from 1, scale 2 gives 1 * 0.12 + 0.24 = 0.36.
        setRadius(*me, std::abs(1 - growth.scale()) * kRadiusPerScale + kRadius);
        co_await nextFrame();
    } while (growth.running() && hasStatusEffect("Giant"));
    // The effect can end during the growth. Leaving here keeps the giant values below from being
    // written over an agent that is turning back.
    if (!hasStatusEffect("Giant")) {
        co_return;
    }
    growth.finish(kGiantScale);
    setRadius(*me, kGiantRadius);
    setDetectorRadius(*me, kGiantDetectorRadius);
    me->wallDestroyDetector->EnableIfPossible();
}

Routine StatusEffects::BecomeShrunk() {
    const Ref<Agent> me = agent;
    prepareForChange(*this);
    gc->audioHandler->Play(me, "AgentShrink");
    // Set before the first step, so the agent counts as shrunk during the whole change, not just
    // at its end. The collider radius is not touched in this routine.
    me->shrunk = true;
    Growth growth(me->agentSpriteTransform, kShrunkScale);
    do {
        growth.step();
        co_await nextFrame();
    } while (growth.running() && hasStatusEffect("Shrunk"));
    if (hasStatusEffect("Shrunk")) {
        growth.finish(kShrunkScale);
    }
}

Routine StatusEffects::BecomeNormal() {
    const Ref<Agent> me = agent;
    me->shrunk = false;
    float growthMax = 1;
    const float radiusSize = kRadius;
    const float circleColliderRadiusSize = kDetectorRadius;
    if (me->oma->hidden()) {
        BecomeNotHidden();
    }
    if (hasTrait("Diminutive")) {
        growthMax = kDiminutiveScale;
    }
    Growth growth(me->agentSpriteTransform, growthMax);
    // The size at the start tells which effect is being undone, so it has to be read before the
    // first step. Scale 3 means Giant; 0.333333 means Shrunk.
    const bool fromGiant = growth.scale() > 1;
    const std::string_view effect = fromGiant ? "Giant" : "Shrunk";
    do {
        growth.step();
        const float offset = std::abs(1 - growth.scale()) * kRadiusPerScale;
        // Coming from giant the radius falls from 0.48 to 0.24. Coming from shrunk it starts at
        // about 0.24 - 0.667 * 0.12 = 0.16 and rises.
        setRadius(*me, growth.scale() > 1 ? kRadius + offset : kRadius - offset);
        co_await nextFrame();
    } while (growth.running() && !hasStatusEffect(effect));
    if (!hasStatusEffect(effect)) {
        growth.finish(growthMax);
        // Sets the plain radius whatever the end scale, so a Diminutive agent at scale 0.666666
        // also ends with 0.24.
        setRadius(*me, radiusSize);
        // An agent in the middle of a forward charge gets the charging radius instead of the
        // normal one.
        setDetectorRadius(*me, me->chargingForward ? kChargingDetectorRadius : circleColliderRadiusSize);
        if (fromGiant) {
            setDepthMaskY(*me, kDepthMaskY);
        }
    }
    setSpriteLayers(*me, kSpriteLayer);
    me->wallDestroyDetector->DisableIfPossible();
    me->wallDestroyDetector->start(me->wallDestroyDetector->RevertWallDestroyDetector(false),
                                   "RevertWallDestroyDetector");
}

// Applies the giant's wall detector, depth mask and layers at once, with no sound, no growth and
// no change to scale or collider radius.
void StatusEffects::BecomeGiantLight() {
    agent->wallDestroyDetector->EnableIfPossible();
    setDepthMaskY(*agent, kGiantDepthMaskY);
    if (!agent->underWater()) {
        setSpriteLayers(*agent, kGiantSpriteLayer);
    }
}

}  // namespace gorvanth
