// A screen canvas at half size, with a mouse and fingers that act through the input devices.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "engine/window/screen.h"
#include "support/engine_test.h"

namespace gorvanth {

class UiTest : public EngineTest {
protected:
    UiTest() {
        Screen::setResolution(960, 540, false);
        page.screenCanvas();
    }

    /// The screen point of the widget's middle, or of a point so many of its units from there.
    static Vec2 on(Ref<RectNode> rect, Vec2 offset = {}) { return rect->localToScreen(rect->rect().center() + offset); }

    void post(InputEvent event) {
        Input::post(std::move(event));
        runFrames(1);
    }
    void moveMouse(Vec2 point) { post(MouseMoveEvent{point}); }
    void mouseButton(bool down, int button = 0) { post(MouseButtonEvent{button, down}); }
    void click(Vec2 point, int button = 0) {
        moveMouse(point);
        mouseButton(true, button);
        mouseButton(false, button);
    }
    /// In ten frames, and lets go while still moving.
    void drag(Vec2 from, Vec2 to) {
        moveMouse(from);
        mouseButton(true);
        for (int step = 1; step <= 10; ++step) {
            moveMouse(lerp(from, to, static_cast<float>(step) / 10));
        }
        mouseButton(false);
    }
    void tap(Key key) {
        post(KeyEvent{key});
        post(KeyEvent{key, false});
    }

    const Widget page{Node::create("Page")};
};

inline testing::AssertionResult near(Vec2 actual, Vec2 expected) {
    if (distance(actual, expected) < 0.05F) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("({}, {}) is not ({}, {})", actual.x, actual.y, expected.x,
                                                      expected.y);
}

}  // namespace gorvanth
