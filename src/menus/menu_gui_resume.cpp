/*
 * Readies a paused run's menu entries on an existing MenuGUI: one function wakes the resume entry
 * and the other has two buttons rewrite their texts, and both skip a button, label or helper that
 * the lookup does not find.
 */
#include "menus/menu_gui_resume.h"

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"

namespace gorvanth {

void enableResume(MenuGUI& menu) {
    if (const Ref<Button> button = componentOf<Button>(menu.resumeGame)) {
        button->interactable = true;
    }
    if (const Ref<Label> text = componentOf<Label>(findBelow(menu.resumeGame, "Text"))) {
        if (gc->phoneVersion) {
            text->color = menu._menu_color_button_on;
            text->outlineColor = menu._menu_color_shadow_on;
            text->shadowColor = menu._menu_color_shadow_on;
        } else {
            // Off the phone only the alpha is raised, so the label keeps its own hue, outline and
            // shadow.
            text->color.a = 1;
        }
    }
    setActiveIfPresent(menu.resumeGame, true);
}

void relabelPauseEntries(MenuGUI& menu) {
    for (const char* name : {"SettingsButton", "ReadThisButton"}) {
        if (const Ref<MenuButtonHelper> helper = componentOf<MenuButtonHelper>(findBelow(menu.node(), name))) {
            helper->SetupText();
        }
    }
}

}  // namespace gorvanth
