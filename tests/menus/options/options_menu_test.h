// The game booted on its menus, with the lookups the option panels' tests share: a part of the menu by name, a press
// on a button, the selected entry, a row's shown value and a key tapped through the real input.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/base/error.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "menus/menu_gui.h"
#include "support/game_test.h"

namespace gorvanth {

class OptionsMenuTest : public GameTest {
protected:
    static MenuGUI& menu() { return *gc->menuGUI; }
    static SessionDataBig& session() { return *gc->sessionDataBig; }

    static Ref<Node> part(Ref<Node> below, std::string_view name) {
        const Ref<Node> found = findBelow(below, name);
        if (!found) {
            fail(fmt::format("the menu has no {}", name));
        }
        return found;
    }
    static Ref<Node> part(std::string_view name) { return part(menu().node(), name); }

    static void press(Ref<Node> button) { button->get<Button>()->onClick(); }
    static void press(std::string_view button) { press(part(button)); }
    static std::string selected() { return menu().curSelected ? menu().curSelected->node()->name : std::string(); }
    /// The value a settings row shows beside its name, or the text of another of its labels.
    static std::string valueOf(std::string_view row, std::string_view child = "Text2") {
        return part(row)->find(child)->get<Label>()->text;
    }

    /// A key pressed and let go, with the frames between that the menus read it in.
    void tap(Key key) {
        Input::post(KeyEvent{.key = key, .down = true});
        runFrames(2);
        Input::post(KeyEvent{.key = key, .down = false});
        runFrames(2);
    }
};

}  // namespace gorvanth
