/*
 * Defines two LevelTransition routines through NOT_BUILT, each given empty braces.
 */
#include "level/level_transition.h"

namespace gorvanth {


Routine LevelTransition::DestroyStuffLate() NOT_BUILT({})

Routine LevelTransition::DestroyAgentLate(Ref<Agent> myAgent) NOT_BUILT({})

}  // namespace gorvanth
