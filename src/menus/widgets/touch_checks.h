// Two reporters of fingers: one that tells whether any finger is on its area, and one that tells of a press and a
// release on its object.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"
#include "engine/ui/signal.h"

namespace gorvanth {

class TouchCheckLayer : public Component {
public:
    engine::Signal<> _on_touch_down;
    engine::Signal<> _on_touch_up;
    Ref<RectNode> rectTr;

    bool IsTouching() const { return _is_touching; }
    /// Tells only of a change.
    void setIsTouching(bool touching);

    void onCreate() override;
    void onUpdate() override;
    void onDisable() override { setIsTouching(false); }

private:
    bool _is_touching = false;
};

class TouchChecker : public Component, public PressHandler {
public:
    engine::Signal<> onTouch;
    engine::Signal<> onRelease;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    /// Also when it was not pressed.
    void onDisable() override { onRelease(); }
};

}  // namespace gorvanth
