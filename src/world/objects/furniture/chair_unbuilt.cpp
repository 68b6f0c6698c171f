/*
 * Defines Chair's seating method through the NOT_BUILT macro.
 */
#include "world/objects/furniture/chair.h"

namespace gorvanth {

void Chair::SetSitterAgent(Ref<Agent> myAgent) NOT_BUILT()

}  // namespace gorvanth
