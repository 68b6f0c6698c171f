#include "hud/world_space_gui.h"

namespace gorvanth {

void WorldSpaceGUI::RealAwake() NOT_BUILT()

void WorldSpaceGUI::RealAwakeB() NOT_BUILT()

void WorldSpaceGUI::RealStart() NOT_BUILT()

void WorldSpaceGUI::RealStartB() NOT_BUILT()

void WorldSpaceGUI::WorldSpaceGUIUpdate() NOT_BUILT()

void WorldSpaceGUI::WorldSpaceGUILateUpdate() NOT_BUILT()

void WorldSpaceGUI::HideEverything() NOT_BUILT()

void WorldSpaceGUI::HideEverything2() NOT_BUILT()

void WorldSpaceGUI::ShowObjectNameDisplay() NOT_BUILT()

void WorldSpaceGUI::HideObjectNameDisplay() NOT_BUILT()

bool WorldSpaceGUI::RightClickWorldSpaceGUI() NOT_BUILT(false)

}  // namespace gorvanth
