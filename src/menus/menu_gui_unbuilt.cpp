/*
 * Defines MenuGUI::ListMatches with the NOT_BUILT() macro in place of a body.
 */
#include "menus/menu_gui.h"

namespace gorvanth {













void MenuGUI::ListMatches(List<RelayRoom> rooms) NOT_BUILT()











}  // namespace gorvanth
