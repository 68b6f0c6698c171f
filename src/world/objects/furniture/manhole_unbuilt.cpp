/*
 * Defines three Manhole members through NOT_BUILT, passing false for opened().
 */
#include "world/objects/furniture/manhole.h"

namespace gorvanth {

void Manhole::HoleAppear() NOT_BUILT()

bool Manhole::opened() const NOT_BUILT(false)

void Manhole::setOpened(bool value) NOT_BUILT()

}  // namespace gorvanth
