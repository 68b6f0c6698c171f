/*
 * Defines the menu's adjustment call through NOT_BUILT, with no value.
 */
#include "menus/widgets/ios_ui_adjust.h"

namespace gorvanth {

void IOS_UIAdjust::OnMainMenuGuiEnable() NOT_BUILT()

}  // namespace gorvanth
