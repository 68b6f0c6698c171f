// Typing into the lobby's fields: the text-changed handlers that clean what a Linux build's keyboard delivers.
#include "core/game_controller.h"
#include "engine/ui/widgets/input_field.h"
#include "menus/lobby/lobby_panels.h"
#include "menus/menu_gui.h"

namespace gorvanth {

using namespace lobby;

namespace {

void cleanOnLinux(const MenuGUI& menu, std::string_view fieldName) {
    if (!gc->linuxVersion) {
        return;
    }
    if (const Ref<InputField> field = fieldNamed(menu, fieldName)) {
        // Quietly, so that the cleaned text does not call this again.
        field->setText(gc->linuxFixString(field->text()), Notify::No);
    }
}

}  // namespace

void MenuGUI::TextChangedHostName() {
    cleanOnLinux(*this, "HostNameField");
}

void MenuGUI::TextChangedHostPlayerName() {
    cleanOnLinux(*this, "HostPlayerNameField");
}

void MenuGUI::TextChangedHostPassword() {
    cleanOnLinux(*this, "HostPasswordField");
}

void MenuGUI::TextChangedLANPlayerName() {
    cleanOnLinux(*this, "LANPlayerNameField");
}

}  // namespace gorvanth
