/*
 * Defines four FireSpewer members with the NOT_BUILT macro instead of written bodies, the getter
 * with a `{}` argument.
 */
#include "world/objects/hazards/fire_spewer.h"

namespace gorvanth {

void FireSpewer::StartSetupDanger() NOT_BUILT()

void FireSpewer::ToggleFunctional() NOT_BUILT()

Vec3 FireSpewer::particleStoppingPointFireSpewer() const NOT_BUILT({})

void FireSpewer::setParticleStoppingPointFireSpewer(Vec3 value) NOT_BUILT()

}  // namespace gorvanth
