// Showing and hiding a part of the HUD that clicks do not pass through.
#include "menus/widgets/non_clickable_gui.h"

namespace gorvanth {

void NonClickableGUI::ShowGUI() {
    node()->setActive(true);
}

void NonClickableGUI::HideGUI() {
    node()->setActive(false);
}

}  // namespace gorvanth
