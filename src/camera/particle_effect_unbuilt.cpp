/*
 * Gives ParticleEffect's four engine callbacks their bodies through NOT_BUILT, each without an
 * argument.
 */
#include "camera/particle_effect.h"

namespace gorvanth {

void ParticleEffect::onCreate() NOT_BUILT()

    void ParticleEffect::onUpdate() NOT_BUILT()

        void ParticleEffect::onDisable() NOT_BUILT()

            void ParticleEffect::onDestroy() NOT_BUILT()

}  // namespace gorvanth
