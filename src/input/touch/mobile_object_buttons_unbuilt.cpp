/*
 * Supplies GetBottomY through the NOT_BUILT macro, with 0 as its argument.
 */
#include "input/touch/mobile_object_buttons.h"

namespace gorvanth {

float MobileObjectButtons::GetBottomY(bool allowDisable) const NOT_BUILT(0)

}  // namespace gorvanth
