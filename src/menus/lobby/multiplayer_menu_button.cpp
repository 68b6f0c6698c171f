#include "menus/lobby/multiplayer_menu_button.h"

#include "engine/scene/routine.h"
#include "engine/ui/widgets/selectable.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"

namespace gorvanth {

void MultiplayerMenuButton::onEnable() {
    start(SetButtonSelect());
}

Routine MultiplayerMenuButton::SetButtonSelect() {
    co_await nextFrame();
    co_await nextFrame();
    for (const Ref<MenuButtonHelper> helper : multiplayerButtons) {
        if (helper && helper->mouseEnteredSlot) {
            co_return;
        }
    }
    if (menuGUI && multiplayerButtons.size() >= 2 && multiplayerButtons[1]) {
        // The low-memory notice may stand over the menu: then this is where its answer leaves the selection.
        menuGUI->selectBeneathPopup(multiplayerButtons[1]->node()->get<Selectable>());
    }
}

}  // namespace gorvanth
