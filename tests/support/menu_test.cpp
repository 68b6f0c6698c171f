/*
 * Looks parts up by name and drives them in two ways: `press` calls the click handler directly,
 * while `tap` and `click` send input that takes frames to arrive.
 */
#include "support/menu_test.h"

#include <fmt/format.h>

#include "core/scene_lookup.h"
#include "engine/base/error.h"
#include "engine/input/input.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/selectable.h"

namespace gorvanth {

Ref<Node> MenuTest::part(Ref<Node> below, std::string_view name) {
    const Ref<Node> found = findBelow(below, name);
    if (!found) {
        fail(fmt::format("the menu has no {}", name));
    }
    return found;
}

void MenuTest::press(Ref<Node> button) {
    button->get<Button>()->onClick();
}

std::string MenuTest::field(std::string_view name) {
    return part(name)->get<InputField>()->text();
}

void MenuTest::tap(Key key) {
    tapKey(key);
}

// The pointer has to be over the node before the button goes down, so two frames follow the move
// and one the press.
void MenuTest::click(const Ref<Node>& node, int framesAfter) {
    Input::post(MouseMoveEvent{middleOf(node)});
    runFrames(2);
    Input::post(MouseButtonEvent{.button = 0, .down = true});
    runFrames(1);
    Input::post(MouseButtonEvent{.button = 0, .down = false});
    runFrames(framesAfter);
}

}  // namespace gorvanth
