#include "menus/screens/logo_menu.h"

#include "engine/ui/image.h"

namespace gorvanth {

void LogoMenu::HideBlack() {
    if (firstBlackImage) {
        firstBlackImage->node()->setActive(false);
    }
}

}  // namespace gorvanth
