/*
 * Defines the button's ping routine through the NOT_BUILT macro, given empty braces.
 */
#include "menus/widgets/menu_button_helper.h"

namespace gorvanth {

Routine MenuButtonHelper::FindMatchPing2() NOT_BUILT({})

}  // namespace gorvanth
