/*
 * Defines Bed::SetSleeperAgent through the NOT_BUILT macro, which supplies its body.
 */
#include "world/objects/furniture/bed.h"

namespace gorvanth {

void Bed::SetSleeperAgent(Ref<Agent> myAgent) NOT_BUILT()

}  // namespace gorvanth
