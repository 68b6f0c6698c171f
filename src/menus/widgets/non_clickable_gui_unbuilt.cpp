#include "menus/widgets/non_clickable_gui.h"

namespace gorvanth {

void NonClickableGUI::RealStartB() NOT_BUILT()

void NonClickableGUI::ShowGUI() NOT_BUILT()

void NonClickableGUI::HideGUI() NOT_BUILT()

}  // namespace gorvanth
