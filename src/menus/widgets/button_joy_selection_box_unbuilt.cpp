/*
 * Defines the frame's change of selector through NOT_BUILT, with no value.
 */
#include "menus/widgets/button_joy_selection_box.h"

namespace gorvanth {

void ButtonJoySelectionBox::SetCurrentSelector(Ref<ButtonJoySelector> newSelector, bool immediately) NOT_BUILT()

}  // namespace gorvanth
