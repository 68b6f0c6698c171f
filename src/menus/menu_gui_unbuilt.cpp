#include "menus/menu_gui.h"

namespace gorvanth {









Routine MenuGUI::PressedJoinMatchUnet2(RelayRoom room, std::string password, std::string version, std::string customContent, std::string lobbyID, std::uint64_t hostID) NOT_BUILT({})

void MenuGUI::SetFilterText() NOT_BUILT()

void MenuGUI::ListRelayMatches(List<RelayRoom> rooms) NOT_BUILT()

void MenuGUI::ListIndividualMatchSteam(std::uint64_t lobbyID, int index) NOT_BUILT()

void MenuGUI::ListMatches(List<RelayRoom> rooms) NOT_BUILT()




void MenuGUI::TextChangedClientName() NOT_BUILT()
void MenuGUI::PressedJoinMatch(std::string password, std::string version, std::string customContent) NOT_BUILT()







}  // namespace gorvanth
