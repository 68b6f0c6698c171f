/*
 * Finds the lobby's controls by name and moves the menu's selection as its panels and popups come
 * and go. Opening a panel activates it, takes over the menu's instruction line and selects a first
 * control; closing hides it and gives the selection back to the control that led there. The menu
 * itself holds the shared state: the current and the previous selection, and the list of pieces
 * put away behind a join's popup, which one function fills and its counterpart empties.
 */
#include "menus/lobby/lobby_panels.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/selectable.h"
#include "menus/menu_gui.h"
#include "menus/widgets/menu_button_helper.h"
#include "platform/qelv_config.h"
#include "save/save_load.h"
#include "text/name_db.h"

namespace gorvanth::lobby {

void playSound(std::string_view sound) {
    gc->audioHandler->PlayMust(gc->playerAgent, std::string(sound));
}

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

// Nodes below the menu win. Only when none has the name is the whole scene searched, so the result
// may stand outside the menu.
Ref<Node> named(const MenuGUI& menu, std::string_view name) {
    const Ref<Node> below = findBelow(menu.node(), name);
    return below ? below : findInScene(name);
}

Ref<InputField> fieldNamed(const MenuGUI& menu, std::string_view name) {
    return componentOf<InputField>(named(menu, name));
}

std::string fieldText(const MenuGUI& menu, std::string_view name) {
    const Ref<InputField> field = fieldNamed(menu, name);
    return field ? field->text() : std::string();
}

void setFieldText(const MenuGUI& menu, std::string_view name, std::string text) {
    if (const Ref<InputField> field = fieldNamed(menu, name)) {
        field->setText(std::move(text));
    } else {
        logWarning("There is no field {}", name);
    }
}

void setPlaceholder(const MenuGUI& menu, std::string_view field, std::string text) {
    if (const Ref<InputField> input = fieldNamed(menu, field); input && input->placeholder) {
        input->placeholder->text = std::move(text);
    }
}

void openPanel(MenuGUI& menu, Ref<Node> panel, Ref<Node> content, std::string_view firstControl) {
    if (!panel) {
        logWarning("A lobby panel is missing; {} is not selected", firstControl);
        return;
    }
    panel->setActive(true);
    menu.instructionText = componentOf<Label>(findBelow(panel, "InstructionText"));
    if (menu.instructionText) {
        menu.instructionText->text.clear();
    }
    // The old selection loses its mark here, while `curSelected` still points at it.
    clearHoverMark(menu.curSelected);
    if (!firstControl.empty()) {
        menu.setCurrentSelect(componentOf<Selectable>(findBelow(content, firstControl)));
    }
}

void chooseBeneathNotice(MenuGUI& menu, Ref<Selectable> control) {
    const Ref<Node>& notice = menu.notification;
    if (notice && notice->activeInHierarchy() && menu.curSelected && menu.curSelected->node()->isChildOf(notice)) {
        // A null control leaves the remembered selection as it was, so the notice still has
        // somewhere to return to.
        if (control) {
            menu.previousCurSelected = std::move(control);
        }
        return;
    }
    menu.setCurrentSelect(std::move(control));
}

void closePanel(MenuGUI& menu, Ref<Node> panel, Ref<Node> content, Ref<Node> from, std::string_view openedBy) {
    if (panel) {
        panel->setActive(false);
    }
    clearHoverMarksBelow(content);
    // Without a `from` the selection is left alone and `openedBy` is not used; the caller then
    // restores it, as the beta notice does.
    if (from) {
        menu.setCurrentSelect(componentOf<Selectable>(findBelow(from, openedBy)));
    }
}

void showAloneOverPlay(MenuGUI& menu, const Ref<Node>& popup) {
    if (menu.onMenu || !popup) {
        return;
    }
    for (const Ref<Node> piece : menu.node()->children()) {
        // Only pieces that are showing are recorded, so bringing them back does not reveal ones
        // that were already hidden.
        if (piece != popup && piece != menu.blackScreen && piece->activeSelf()) {
            piece->setActive(false);
            menu.hiddenBehindJoinPopup.add(piece);
        }
    }
}

void showTitleAgain(MenuGUI& menu) {
    for (const Ref<Node> piece : menu.hiddenBehindJoinPopup) {
        // A piece may have been destroyed while it was put away.
        if (piece) {
            piece->setActive(true);
        }
    }
    menu.hiddenBehindJoinPopup.clear();
}

void keepPlayerName(const std::string& name) {
    if (blank(name)) {
        return;
    }
    // The stored nick goes through `SafeName`, while the session keeps the name as it was given.
    QelvConfig::setLastUsedNick(QelvConfig::SafeName(name));
    gc->sessionDataBig->multLANPlayerName = name;
    gc->saveLoad->SaveSettings();
}

bool blank(std::string_view text) {
    return isWhiteSpaceOnly(text);
}

}  // namespace gorvanth::lobby
