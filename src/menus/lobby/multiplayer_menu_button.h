// Puts the menu's selection on the multiplayer menu's default button each time that menu shows, unless the pointer
// already rests on one of its buttons.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class MultiplayerMenuButton : public Component {
public:
    /// The menu's buttons; the second is the default. It needs at least two.
    List<Ref<MenuButtonHelper>> multiplayerButtons;
    Ref<MenuGUI> menuGUI;

    void onEnable() override;
    Routine SetButtonSelect();
};

}  // namespace gorvanth
