#include "world/objects/hazards/fire_hydrant.h"

namespace gorvanth {

void FireHydrant::StartSetupDanger() NOT_BUILT()

Vec3 FireHydrant::particleStoppingPointFireHydrant() const NOT_BUILT({})

void FireHydrant::setParticleStoppingPointFireHydrant(Vec3 value) NOT_BUILT()

}  // namespace gorvanth
