#include "editor/level_editor.h"

namespace gorvanth {

LevelEditor::LevelEditor() = default;

LevelEditor::~LevelEditor() = default;

void LevelEditor::ReturnToLevelEditor() NOT_BUILT()

void LevelEditor::PositionCamera() NOT_BUILT()

void LevelEditor::PressedScrollingMenuButton(Ref<ButtonHelper> myButtonHelper) NOT_BUILT()

void LevelEditor::ShowDetails(Ref<ButtonHelper> myButtonHelper) NOT_BUILT()

}  // namespace gorvanth
