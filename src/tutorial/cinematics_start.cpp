// Entering a cut scene: the flag goes on, the skip hint shows or hides, the cinematic player's controls get their
// names, and the gameplay controls of every player are locked. Hiding and showing the HUD is the callers' part.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/input/input_player.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "menus/menu_gui.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"

namespace gorvanth {

namespace {

using engine::ControllerMap;
using engine::ControllerType;
using engine::InputMapper;

/// Where the hint's text stands: beside the pad button's picture, or alone with a key's name in front.
constexpr float kKeyboardHintX = -40;
constexpr float kPadHintX = 0;

/// The control behind each text: the keyboard action, the pad action, and the key of the button's name in the
/// "Interface" table on the three consoles that have their own pictures. An empty cell is never written.
struct ControlText {
    std::string Cinematics::* field;
    const char* keyboard;
    const char* pad;
    const char* switchKey;
    const char* xboxKey;
    const char* ps4Key;
    /// The pad's trigger axes are named by their raw element, whatever is bound.
    const char* rawPadName = "";
};

const ControlText kControlTexts[] = {
    {.field = &Cinematics::upText, .keyboard = "MoveUpK", .pad = "", .switchKey = "", .xboxKey = "", .ps4Key = ""},
    {.field = &Cinematics::downText, .keyboard = "MoveDownK", .pad = "", .switchKey = "", .xboxKey = "", .ps4Key = ""},
    {.field = &Cinematics::leftText, .keyboard = "MoveLeftK", .pad = "", .switchKey = "", .xboxKey = "", .ps4Key = ""},
    {.field = &Cinematics::rightText,
     .keyboard = "MoveRightK",
     .pad = "",
     .switchKey = "",
     .xboxKey = "",
     .ps4Key = ""},
    {.field = &Cinematics::interactText,
     .keyboard = "InteractK",
     .pad = "InteractJ",
     .switchKey = "NS_A",
     .xboxKey = "Xbox_A",
     .ps4Key = "PS4_Cross"},
    {.field = &Cinematics::inventoryText,
     .keyboard = "InventoryK",
     .pad = "InventoryJ",
     .switchKey = "NS_Y",
     .xboxKey = "Xbox_X",
     .ps4Key = "PS4_Square"},
    {.field = &Cinematics::questSheetText,
     .keyboard = "QuestsK",
     .pad = "QuestsJ",
     .switchKey = "NS_X",
     .xboxKey = "Xbox_Y",
     .ps4Key = "PS4_Triangle"},
    {.field = &Cinematics::characterSheetText,
     .keyboard = "StatsK",
     .pad = "StatsJ",
     .switchKey = "NS_Minus",
     .xboxKey = "Xbox_View",
     .ps4Key = "PS4_TouchpadB_Button"},
    {.field = &Cinematics::attackText,
     .keyboard = "",
     .pad = "",
     .switchKey = "NS_ZR",
     .xboxKey = "Xbox_Right_Trigger",
     .ps4Key = "PS4_R2",
     .rawPadName = "Joy1 Axis 10+"},
    {.field = &Cinematics::specialAbilityText,
     .keyboard = "",
     .pad = "",
     .switchKey = "NS_ZL",
     .xboxKey = "Xbox_Left_Trigger",
     .ps4Key = "PS4_L2",
     .rawPadName = "Joy1 Axis 9+"},
    {.field = &Cinematics::cycleWeapon1Text,
     .keyboard = "",
     .pad = "SelectNextJ",
     .switchKey = "NS_R",
     .xboxKey = "Xbox_Right_Shoulder",
     .ps4Key = "PS4_R1"},
    {.field = &Cinematics::cycleWeapon2Text,
     .keyboard = "",
     .pad = "SelectPrevJ",
     .switchKey = "NS_L",
     .xboxKey = "Xbox_Left_Shoulder",
     .ps4Key = "PS4_L1"},
    {.field = &Cinematics::useHealthText,
     .keyboard = "UseHealthK",
     .pad = "CancelJ",
     .switchKey = "NS_B",
     .xboxKey = "Xbox_B",
     .ps4Key = "PS4_Circle"},
    {.field = &Cinematics::extraInfoText,
     .keyboard = "ExtraInfo",
     .pad = "InteractJ",
     .switchKey = "NS_A",
     .xboxKey = "Xbox_A",
     .ps4Key = "PS4_Cross"},
    {.field = &Cinematics::quickTeleportText,
     .keyboard = "TeleportToObjective",
     .pad = "QuestsJ",
     .switchKey = "NS_X",
     .xboxKey = "Xbox_Y",
     .ps4Key = "PS4_Triangle"},
};

std::string fixText(std::string_view elementName) {
    return gc->menuGUI->FixText(elementName);
}

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

/// The console's own key of the row, or empty on a build without pictures of its own.
const char* consoleKeyOf(const ControlText& row) {
    if (!gc->consoleVersion) {
        return "";
    }
    if (gc->switchVersion) {
        return row.switchKey;
    }
    if (gc->xboxVersion) {
        return row.xboxKey;
    }
    return gc->ps4Version ? row.ps4Key : "";
}

/// A pad's name for the row, or none where the pad map binds nothing to the action.
std::optional<std::string> padNameOf(const ControlText& row, const ControllerMap& map) {
    if (const std::string_view key = consoleKeyOf(row); !key.empty()) {
        return interfaceText(key);
    }
    if (*row.rawPadName != '\0') {
        return fixText(row.rawPadName);
    }
    if (*row.pad == '\0') {
        return std::nullopt;
    }
    const engine::Binding* bound = map.firstBinding(row.pad);
    if (!bound) {
        return std::nullopt;
    }
    // The other consoles name a control by the mapper's own name.
    return gc->consoleVersion ? bound->elementName() : fixText(bound->elementName());
}

Ref<Label> hintText(const Ref<Node>& hint) {
    const Ref<Node> node = hint ? hint->find("InstructionText1") : Ref<Node>();
    return node ? node->get<Label>() : Ref<Label>();
}

Ref<Node> hintImage(const Ref<Node>& hint) {
    return hint ? hint->find("InstructionTextImage1") : Ref<Node>();
}

void moveHintTo(const Ref<Label>& text, float x) {
    if (text) {
        const Vec3 at = text->node()->localPosition();
        text->node()->setLocalPosition({x, at.y, at.z});
    }
}

}  // namespace

void Cinematics::onStart() {
    cinematicPlayer = gc->playerAgent;
}

void Cinematics::StartCinematic() {
    gc->cinematic = true;
    if (const Ref<Node> hint = gc->mainGUI->skipCutscene) {
        hint->setActive(true);
    }
    if (cinematicPlayer && cinematicPlayer->controllerType == "Keyboard") {
        nameControlsForKeyboard();
    } else {
        nameControlsForPad();
    }
    for (int player = 0; player < kMaxPlayers; ++player) {
        gc->playerControl->SetCantPressGameplayButtons("Cinematics", 1, player);
    }
}

void Cinematics::nameControlsForKeyboard() {
    const Ref<Node> hint = gc->mainGUI->skipCutscene;
    if (hint) {
        hint->setActive(canSkip);
    }
    const ControllerMap* keys = InputMapper::player(0).map(ControllerType::Keyboard, "Keyboard");
    const Ref<Label> text = hintText(hint);
    // The hint names the key that skips; with no keyboard map it keeps the text it has.
    const engine::Binding* skip = keys ? keys->firstBinding("InventoryK") : nullptr;
    if (text && skip) {
        text->text = fixText(skip->elementName()) + " - " + interfaceText("SkipCutscene");
    }
    moveHintTo(text, kKeyboardHintX);
    if (const Ref<Node> image = hintImage(hint)) {
        image->setActive(false);
    }
    if (!keys) {
        return;
    }
    for (const ControlText& row : kControlTexts) {
        const engine::Binding* bound = *row.keyboard != '\0' ? keys->firstBinding(row.keyboard) : nullptr;
        if (bound) {
            this->*row.field = fixText(bound->elementName());
        }
    }
}

void Cinematics::nameControlsForPad() {
    // A cinematic player other than the first reads the second profile, whatever its number.
    const int profile = cinematicPlayer && cinematicPlayer->isPlayer == 1 ? 0 : 1;
    const ControllerMap* pad = InputMapper::player(profile).map(ControllerType::Joystick, "Gamepad");
    if (!pad) {
        logError("StartCinematic Error 1");
    }
    const Ref<Node> hint = gc->mainGUI->skipCutscene;
    const Ref<Label> text = hintText(hint);
    if (!hint || !text) {
        logError("StartCinematic Error 2");
    } else {
        hint->setActive(canSkip);
        text->text = interfaceText("SkipCutscene");
        moveHintTo(text, kPadHintX);
        if (const Ref<Node> image = hintImage(hint)) {
            image->setActive(true);
        }
    }
    if (!pad) {
        if (!gc->phoneVersion) {
            logError("StartCinematic Error 3");
        }
        return;
    }
    for (const ControlText& row : kControlTexts) {
        if (std::optional<std::string> name = padNameOf(row, *pad)) {
            this->*row.field = std::move(*name);
        }
    }
}

}  // namespace gorvanth
