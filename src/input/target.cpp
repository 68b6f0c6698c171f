/*
 * Answers whether the aim stick is pushed at all, from magnitude.
 */
#include "input/target.h"

namespace gorvanth {

bool Target::AttackTowardTarget() const {
    return magnitude > 0;
}

}  // namespace gorvanth
