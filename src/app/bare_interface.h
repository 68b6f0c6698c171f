// The interface roots of the scene, as far as the controller links them, for the roots that have no template of
// their own yet: the named parts with their components, without any layout.
#pragma once

#include "engine/engine.h"

namespace gorvanth {

void buildBareMainGUI(Ref<Node> root);
void buildBareNonClickableGUI(Ref<Node> root);
/// The home base's count of the player's nuggets, a root of its own beside the HUD's regions.
void buildBareNuggetDisplay(Ref<Node> root);
void buildBareWorldSpaceGUI(Ref<Node> root);
/// The holders of one player's object labels.
void buildBareWorldSpaceGUIP(Ref<Node> root);
/// The holders that all players share: the operating bars, quest markers, health bars and player indicators.
void buildBareWorldSpaceGUIMain(Ref<Node> root);
void buildBareCameraContainer(Ref<Node> root);
void buildBareTarget(Ref<Node> root);
void buildBareTargetImage(Ref<Node> root);
void buildBareDividers(Ref<Node> root);

}  // namespace gorvanth
