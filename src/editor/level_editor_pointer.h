// Tells the editor when the pointer is over one of its panels, so that a click there does not draw on the canvas.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"

namespace gorvanth {

class LevelEditorPointer final : public Component, public engine::HoverHandler, public engine::PressHandler {
public:
    Ref<LevelEditor> editor;

    void onPointerEnter(const engine::PointerEvent& event) override;
    void onPointerExit(const engine::PointerEvent& event) override;
    /// A window that closes under the pointer hears of no exit, so it tells the editor itself.
    void onDisable() override;
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

private:
    /// Between an enter and its exit.
    bool pointerOver_ = false;
};

}  // namespace gorvanth
