/*
 * Defines the aim query through NOT_BUILT, with false as its argument.
 */
#include "input/target.h"

namespace gorvanth {

bool Target::AttackTowardTarget() const NOT_BUILT(false)

}  // namespace gorvanth
