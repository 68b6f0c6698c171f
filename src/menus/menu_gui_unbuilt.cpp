#include "menus/menu_gui.h"

namespace gorvanth {












void MenuGUI::ListIndividualMatchSteam(std::uint64_t lobbyID, int index) NOT_BUILT()

void MenuGUI::ListMatches(List<RelayRoom> rooms) NOT_BUILT()











}  // namespace gorvanth
