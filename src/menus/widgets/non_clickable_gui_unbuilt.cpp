#include "menus/widgets/non_clickable_gui.h"

namespace gorvanth {

void NonClickableGUI::RealStartB() NOT_BUILT()

}  // namespace gorvanth
