// The game booted on its menus, with what the option panels' tests share beyond the menus' own lookups: the session
// and a row's shown value.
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
#include "support/menu_test.h"

namespace gorvanth {

class OptionsMenuTest : public MenuTest {
protected:
    static SessionDataBig& session() { return *gc->sessionDataBig; }

    /// The value a settings row shows beside its name, or the text of another of its labels.
    static std::string valueOf(std::string_view row, std::string_view child = "Text2") {
        return part(row)->find(child)->get<Label>()->text;
    }
};

}  // namespace gorvanth
