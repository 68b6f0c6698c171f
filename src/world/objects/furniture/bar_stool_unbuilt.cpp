/*
 * Defines SetSitterAgent through NOT_BUILT, with no argument.
 */
#include "world/objects/furniture/bar_stool.h"

namespace gorvanth {

void BarStool::SetSitterAgent(Ref<Agent> myAgent) NOT_BUILT()

}  // namespace gorvanth
