/*
 * Supplies the GUI's right-click query through NOT_BUILT, given false.
 */
#include "hud/world_space_gui.h"

namespace gorvanth {

bool WorldSpaceGUI::RightClickWorldSpaceGUI() NOT_BUILT(false)

}  // namespace gorvanth
