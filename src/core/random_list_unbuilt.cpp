/*
 * Gives GetFastRandom its body through NOT_BUILT, with 0 as the argument.
 */
#include "core/random_list.h"

namespace gorvanth {

int RandomList::GetFastRandom() const NOT_BUILT(0)

}  // namespace gorvanth
