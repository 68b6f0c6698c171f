// A pooled particle effect: it stays upright under a turning parent and goes back to its pool, or to the thing it
// belongs to, once its particles are gone.
#include "camera/particle_effect.h"

#include "core/game_controller.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object_pool.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

void ParticleEffect::onCreate() {
    go = node();
    tr = node();
    ps = get<ParticleSystem>();
    hasParent = false;
    canRotate = false;
}

void ParticleEffect::onDisable() {
    if (gc) {
        gc->particleEffectsList.remove(this);
    }
}

void ParticleEffect::onDestroy() {
    if (gc) {
        gc->particleEffectsList.remove(this);
    }
}

void ParticleEffect::onUpdate() {
    if (hasParent && !canRotate) {
        tr->setRotation(0);
    }
    // Fires and gas clouds look after their own effects.
    if (!ps || ps->isAlive() || oneOf(go->name, {"P_Fire", "P_Gas"})) {
        return;
    }
    if (hasAttachedToObject) {
        const bool stays = guarded("Error returning a particle effect to its owner: ", this, [&] {
            tr->setParent(attachedToObjectTr);
            attachedToObject->particleEffectAttached = true;
        });
        if (stays) {
            return;
        }
    }
    gc->particleEffectsList.remove(this);
    engine::pool::giveBack(node());
}

}  // namespace gorvanth
