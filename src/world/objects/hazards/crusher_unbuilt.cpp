/*
 * Gives four Crusher members their bodies through NOT_BUILT, handing it an empty value for the
 * getter.
 */
#include "world/objects/hazards/crusher.h"

namespace gorvanth {

void Crusher::Crush(Ref<Agent> myAgent) NOT_BUILT()

void Crusher::ToggleFunctional() NOT_BUILT()

Vec3 Crusher::originalPosition() const NOT_BUILT({})

void Crusher::setOriginalPosition(Vec3 value) NOT_BUILT()

}  // namespace gorvanth
