#include "menus/screens/logo_menu.h"

namespace gorvanth {

void LogoMenu::HideBlack() NOT_BUILT()

void LogoMenu::FinishAnimationConsole() NOT_BUILT()

}  // namespace gorvanth
