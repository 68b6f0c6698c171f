/*
 * Defines the setters of the upper and lower neighbours through NOT_BUILT, without values.
 */
#include "menus/widgets/button_joy_selector.h"

namespace gorvanth {

void ButtonJoySelector::setNearbyUp(Ref<ButtonJoySelector> neighbour) NOT_BUILT()

void ButtonJoySelector::setNearbyDown(Ref<ButtonJoySelector> neighbour) NOT_BUILT()

}  // namespace gorvanth
