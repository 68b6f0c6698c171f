// The game booted on its menus, with the lookups that the menus' tests share: a part of the menu by name, a press on
// a button, a field's text and a key tapped through the real input.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/input_event.h"
#include "menus/menu_gui.h"
#include "support/game_test.h"

namespace gorvanth {

class MenuTest : public GameTest {
protected:
    static MenuGUI& menu() { return *gc->menuGUI; }

    /// The part of that name below `below`; a failure when there is none.
    static Ref<Node> part(Ref<Node> below, std::string_view name);
    static Ref<Node> part(std::string_view name) { return part(menu().node(), name); }

    static void press(Ref<Node> button);
    static void press(std::string_view button) { press(part(button)); }
    /// The text of the input field of that name.
    static std::string field(std::string_view name);

    /// A key pressed and let go, with the frames between that the menus read it in.
    void tap(Key key);
    /// The pointer moves onto the control and clicks it, with the frames between that the menus read each step in;
    /// `framesAfter` more are played once the button is let go.
    void click(const Ref<Node>& node, int framesAfter = 1);
    using GameTest::tap;
};

}  // namespace gorvanth
