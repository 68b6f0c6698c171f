/*
 * Puts the NOT_BUILT() macro in place of four Goal method bodies.
 */
#include "agents/ai/goal.h"

namespace gorvanth {

void Goal::Activate() NOT_BUILT()

void Goal::Process() NOT_BUILT()

void Goal::Terminate() NOT_BUILT()

void Goal::SetGoalState(std::string myGoalState) NOT_BUILT()

}  // namespace gorvanth
