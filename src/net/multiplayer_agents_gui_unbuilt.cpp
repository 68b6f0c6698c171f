/*
 * Gives four of the player list's methods the body that NOT_BUILT() supplies.
 */
#include "net/multiplayer_agents_gui.h"

namespace gorvanth {

void MultiplayerAgentsGUI::ShowUp() NOT_BUILT()

void MultiplayerAgentsGUI::HideDown() NOT_BUILT()

void MultiplayerAgentsGUI::DelayRefreashAgents() NOT_BUILT()

void MultiplayerAgentsGUI::CheckDuplicate() NOT_BUILT()

}  // namespace gorvanth
