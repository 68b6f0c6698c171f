/*
 * Gives the intro's console finish its NOT_BUILT definition.
 */
#include "menus/screens/logo_menu.h"

namespace gorvanth {

void LogoMenu::FinishAnimationConsole() NOT_BUILT()

}  // namespace gorvanth
