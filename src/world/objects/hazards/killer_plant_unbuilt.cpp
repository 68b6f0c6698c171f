/*
 * Defines the plant's Bite and StopSnap with NOT_BUILT() as bodies.
 */
#include "world/objects/hazards/killer_plant.h"

namespace gorvanth {

void KillerPlant::Bite() NOT_BUILT()

void KillerPlant::StopSnap() NOT_BUILT()

}  // namespace gorvanth
