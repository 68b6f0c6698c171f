/*
 * Passes a panel's pointer events on to the editor and remembers whether the pointer is over the
 * panel. That flag lets a disable report the leave for which no exit event comes.
 */
#include "editor/level_editor_pointer.h"

#include <utility>

#include "core/game_controller.h"
#include "editor/level_editor.h"

namespace gorvanth {
namespace {

// Right is 1 and any other button counts as 0.
int buttonNumber(const engine::PointerEvent& event) {
    return event.button == engine::PointerButton::Right ? 1 : 0;
}

}  // namespace

void LevelEditorPointer::onPointerEnter(const engine::PointerEvent& /*event*/) {
    pointerOver_ = true;
    if (editor) {
        editor->PointerEnteredInterface();
    }
}

void LevelEditorPointer::onPointerExit(const engine::PointerEvent& /*event*/) {
    pointerOver_ = false;
    if (editor) {
        editor->PointerLeftInterface();
    }
}

void LevelEditorPointer::onDisable() {
    // The exchange clears the flag as it reads it, so a second disable reports nothing.
    if (std::exchange(pointerOver_, false) && editor && gc) {
        editor->PointerLeftInterface();
    }
}

void LevelEditorPointer::onPointerDown(const engine::PointerEvent& event) {
    if (editor) {
        editor->PointerPressedInterface(buttonNumber(event));
    }
}

void LevelEditorPointer::onPointerUp(const engine::PointerEvent& event) {
    if (editor) {
        editor->PointerReleasedInterface(buttonNumber(event));
    }
}

}  // namespace gorvanth
