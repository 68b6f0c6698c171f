// The hover help of the menus: the line that says what the control under the pointer or the pad does, and the
// details of the character editor's attributes.
#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "menus/menu_gui.h"
#include "text/name_db.h"

namespace gorvanth {

void MenuGUI::MousedOverInstructionText(std::string type) {
    const Ref<MainGUI> gui = gc->mainGUI;
    if (gui && gui->openedCharacterCreation) {
        const Ref<CharacterCreation> editor = gui->characterCreationScript;
        if (!editor || editor->selectedSpace != "Attributes" ||
            oneOf(type, {"MenuSelector", "ShareCodeButton", "Cancel"})) {
            return;
        }
        if (editor->detailsTitleAttributes) {
            editor->detailsTitleAttributes->text = gc->nameDB->GetName(type, "Interface");
        }
        if (editor->detailsTextAttributes) {
            editor->detailsTextAttributes->text = gc->nameDB->GetName(type + "_D", "Interface");
        }
        return;
    }
    if (!instructionText) {
        return;
    }
    const std::string key =
        type == "MinimapButton" && gc->consoleVersion ? "MinimapButtonConsole_Instr" : type + "_Instr";
    const std::string text = gc->nameDB->GetName(key, "Interface");
    // A missing key shows as its mark, which the line leaves out.
    instructionText->text = text.find("E_") != std::string::npos ? std::string() : text;
}

}  // namespace gorvanth
