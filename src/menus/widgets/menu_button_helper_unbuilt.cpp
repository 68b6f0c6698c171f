#include "menus/widgets/menu_button_helper.h"

namespace gorvanth {

void MenuButtonHelper::SetupText() NOT_BUILT()

void MenuButtonHelper::ChangeLanguage() NOT_BUILT()

void MenuButtonHelper::ExitSlot() NOT_BUILT()

}  // namespace gorvanth
