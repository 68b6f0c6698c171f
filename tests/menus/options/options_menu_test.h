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

    /// In play, Escape opens the pause menu, whose settings hub opens the panel of that row. Each Escape then steps
    /// back once: to the hub, on `hubSelection`; to the pause menu, on its settings row; and to play at full speed.
    void escapeBackToPlayFrom(std::string_view hubRow, const Ref<Node>& panel, std::string_view hubSelection) {
        tap(Key::Escape);
        ASSERT_TRUE(menu().onMenuReal);
        press("ReadThisButton");
        press(hubRow);
        ASSERT_TRUE(panel->activeSelf()) << hubRow;
        tap(Key::Escape);
        EXPECT_FALSE(panel->activeSelf()) << hubRow;
        EXPECT_TRUE(menu().settings->activeSelf()) << hubRow;
        EXPECT_EQ(selected(), hubSelection);
        tap(Key::Escape);
        EXPECT_FALSE(menu().settings->activeSelf()) << hubRow;
        EXPECT_TRUE(menu().onMenuReal) << hubRow << ": back on the pause menu";
        EXPECT_EQ(selected(), "ReadThisButton") << hubRow;
        tap(Key::Escape);
        EXPECT_FALSE(menu().onMenuReal) << hubRow << ": back in play";
        EXPECT_EQ(gc->mainTimeScale, 1) << hubRow;
    }
};

}  // namespace gorvanth
