// The buttons, the name field and the pad keys of the lists of saved configurations.
#include <ctime>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/input_field.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scrolling_menu.h"
#include "menus/widgets/menu_button_helper.h"
#include "platform/text_checker7152.h"
#include "platform/toast_utils.h"
#include "save/save_configs.h"
#include "text/fixed_texts.h"

namespace gorvanth {

namespace {

/// Characters that no file name may hold.
constexpr std::string_view kForbiddenInFileNames = "<>:\"/\\|?*";

bool forbidden(char c) {
    // The cast matters where char is signed: bytes of accented or Chinese letters in UTF-8 would
    // be negative, count as below 0x20 and cut the name short.
    return static_cast<unsigned char>(c) < 0x20 || kForbiddenInFileNames.find(c) != std::string_view::npos;
}

/// Blank is nothing but spaces; other white space counts as a name.
bool blank(std::string_view name) {
    // An empty name is blank too, as the search finds nothing in it. A name holding just a tab is
    // not.
    return name.find_first_not_of(' ') == std::string_view::npos;
}

/// The local date and time, as the phone names a configuration saved without a name.
std::string dateTimeName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The tm fields count years from 1900 and months from 0, so 100 and 0 are written as 2000 and
    // 01. The time is parted by spaces, since a colon is among the forbidden characters and would
    // cut the name there.
    return fmt::format("[{:04}-{:02}-{:02}] [{:02} {:02} {:02}]", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

Ref<Node> configButton(Ref<Node> buttons, std::string_view name) {
    // A missing panel gives an empty reference, which show and shown both accept, so callers need
    // no test for layouts without these buttons.
    return buttons ? buttons->find(name) : Ref<Node>();
}

bool shown(Ref<Node> node) {
    return node && node->activeSelf();
}

void show(Ref<Node> node, bool visible) {
    if (node) {
        node->setActive(visible);
    }
}

void cantDo(Ref<Agent> agent) {
    gc->audioHandler->Play(agent, "CantDo");
}

}  // namespace

std::string ScrollingMenu::configFieldText() const {
    return configInputField ? configInputField->text() : std::string();
}

void ScrollingMenu::setConfigFieldText(std::string text) {
    if (configInputField) {
        configInputField->setText(std::move(text));
    }
}

void ScrollingMenu::showDeleteButton() {
    // Puts the first delete button back in place of its confirmation, which cancels a delete that
    // was waiting for the second press.
    show(configButton(configButtons, "DeleteConfigButton"), true);
    show(configButton(configButtons, "ReallyDeleteConfigButton"), false);
}

/// With the keyboard the row picked by a press, otherwise the row named in the field.
std::string ScrollingMenu::chosenConfigName() const {
    const bool keyboard = agent && agent->controllerType == "Keyboard";
    const std::string typed = configFieldText();
    for (const Shared<ButtonData>& row : buttonsData) {
        // The first match wins. With nothing highlighted, or a typed name that fits no row, the
        // result is empty, and callers treat that as nothing chosen.
        if (keyboard ? row->scrollingHighlighted : row->scrollingButtonConfigName == typed) {
            return row->scrollingButtonConfigName;
        }
    }
    return {};
}

/// The row of the selected cell, on a console's fixed slots.
std::optional<int> ScrollingMenu::selectedConfigSlot() const {
    if (!curSelectedButton) {
        return std::nullopt;
    }
    const int number = curSelectedButton->scrollingButtonNum;
    // The number is checked against the rows only. There may be fewer saved records than rows, so
    // a caller that reads a record must check that bound itself.
    if (number >= 0 && number < buttonsData.size()) {
        return number;
    }
    return std::nullopt;
}

void ScrollingMenu::reopenConfigs() {
    MainGUI& gui = *agent->mainGUI;
    // The type and the agent are copied before the menu is hidden, so that reopening does not
    // depend on what hiding leaves in the members.
    const std::string type = menuType;
    const Ref<Agent> opener = agent;
    gui.HideScrollingMenu();
    gui.ShowScrollingMenu(type, opener, opener);
}

// Each platform finds the configuration in its own way: consoles by slot number, phones by the
// selected row's label, the rest by chosenConfigName. The phone branch leaves the list open and
// reports with a toast; the others close it after loading.
void ScrollingMenu::PressedLoadConfigButton() {
    SaveConfigs& configs = *gc->saveConfigs;
    if (gc->consoleVersion) {
        // A slot without a saved record does nothing, and the list stays open.
        if (const std::optional<int> slot = selectedConfigSlot(); slot && *slot < configs.dataList.size()) {
            configs.LoadElements(configs.dataList[*slot]->activeElements);
            agent->mainGUI->HideScrollingMenu();
        }
        return;
    }
    if (gc->phoneVersion) {
        if (!curSelectedButton) {
            return;
        }
        // On the phone the first row stands for the defaults: it clears the elements and the name
        // field instead of loading a record.
        if (curSelectedButton->dataIndex == 0) {
            configs.ClearElements();
            setConfigFieldText("");
            ToastUtils::showToast(fixedText("ConfigDefaultsRestored"));
            return;
        }
        const std::string label = curSelectedButton->ButtonText();
        if (label.empty()) {
            cantDo(agent);
            return;
        }
        setConfigFieldText(label);
        configs.LoadConfig(label, false);
        ToastUtils::showToast(fixedText("ConfigLoaded"));
        return;
    }
    const std::string name = chosenConfigName();
    if (name.empty()) {
        cantDo(agent);
        return;
    }
    configs.LoadConfig(name, false);
    agent->mainGUI->HideScrollingMenu();
}

void ScrollingMenu::PressedSaveConfigButton(bool forceReplace) {
    // The cleaned text comes back through the field, not as a result, so the field has to be read
    // again afterwards. Using the text from before the call would bring back the forbidden
    // characters.
    ACheckSaveName(configFieldText());
    std::string name = configFieldText();
    SaveConfigs& configs = *gc->saveConfigs;
    if (gc->phoneVersion) {
        // The phone fills in a name made from the time, which is also put in the field. Elsewhere
        // a blank name is refused further down.
        if (blank(name)) {
            name = dateTimeName();
            setConfigFieldText(name);
        }
        const Ref<Node> confirm = configButton(configButtons, "ReallySaveConfigButton");
        if (forceReplace) {
            // Saving under the selected row's own name needs two steps: the first press only shows
            // the confirmation and returns, and a call with forceReplace hides it and goes on to
            // save.
            show(confirm, false);
        } else if (curSelectedButton && curSelectedButton->ButtonText() == name) {
            show(confirm, true);
            return;
        }
    }
    if (gc->consoleVersion) {
        if (const std::optional<int> slot = selectedConfigSlot()) {
            // Console saves are known by slot, so an empty name is passed and the field's text is
            // not used.
            configs.SaveElements({}, *slot);
            agent->mainGUI->HideScrollingMenu();
        }
        return;
    }
    if (blank(name)) {
        cantDo(agent);
        return;
    }
    // SaveConfig takes no argument, so the name has to be set here before the call.
    configs.nameChosen = name;
    configs.SaveConfig();
    reopenConfigs();
}

// First of two steps: nothing is deleted yet, the button is only exchanged for its confirmation. A
// row called "Empty" is refused like no row at all.
void ScrollingMenu::PressedDeleteConfigButton() {
    const std::string name = chosenConfigName();
    if (name.empty() || name == "Empty") {
        cantDo(agent);
        return;
    }
    const Ref<Node> button = configButton(configButtons, "DeleteConfigButton");
    if (const Ref<MenuButtonHelper> helper = button ? button->get<MenuButtonHelper>() : Ref<MenuButtonHelper>()) {
        helper->mouseEnteredSlot = false;
    }
    show(button, false);
    show(configButton(configButtons, "ReallyDeleteConfigButton"), true);
    if (agent->controllerType != "Keyboard") {
        gc->audioHandler->Play(gc->playerAgent, "ClickButton");
    }
}

void ScrollingMenu::PressedReallyDeleteConfigButton() {
    // The name is looked up afresh instead of being kept from the first press, so what is deleted
    // is the row chosen at the moment of confirming.
    const std::string name = chosenConfigName();
    if (name.empty() || name == "Empty") {
        cantDo(agent);
        return;
    }
    SaveConfigs& configs = *gc->saveConfigs;
    // The name travels in this member, so it must be set before the deletion starts.
    configs.curDeleting = name;
    configs.DeleteConfigData();
    reopenConfigs();
}

void ScrollingMenu::ConfigTextChanged() {
    if (gc->phoneVersion) {
        ACheckSaveName(configFieldText());
    }
    if (gc->linuxVersion) {
        setConfigFieldText(gc->linuxFixString(configFieldText()));
    }
}

void ScrollingMenu::ConfigFinishedEntry() {
    start(reselectConfigField(), "ConfigFinishedEntry");
}

Routine ScrollingMenu::reselectConfigField() {
    // Selection waits for the next frame. The menu may have closed by then, which is why its state
    // and the field are tested after the wait and not before.
    co_await nextFrame();
    if (gc->mainGUI->openedScrollingMenu && !gc->phoneVersion && configInputField) {
        configInputField->select();
    }
}

void ScrollingMenu::AfterInputSaveName(std::string text) {
    if (gc->phoneVersion) {
        MobileControllerManager::SystemSetSelectedNull();
    }
    // The word filter alone: a name is masked, never refused. It takes no stand-in text.
    const Ref<ScrollingMenu> self = this;
    TextChecker7152::Instance()->DoCheck(std::move(text), [self](std::optional<std::string> checked) {
        if (self) {
            self->ACheckSaveName(checked.value_or(""));
        }
    });
    setConfigFieldText("");
}

void ScrollingMenu::ACheckSaveName(std::string text) {
    // Empty text returns without touching the field, so this method cannot be used to clear it.
    if (text.empty()) {
        return;
    }
    // Everything from the first forbidden character on is dropped, not just that character:
    // "Run:1" becomes "Run", and ":Run" becomes empty.
    const auto cut = std::find_if(text.begin(), text.end(), forbidden);
    text.erase(cut, text.end());
    setConfigFieldText(std::move(text));
}

// Not a step of the list's routine: a save or a delete opens the list again, and the routine started then takes its
// first step at once, in the same frame, where it would take the same press again.
void ScrollingMenu::onUpdate() {
    configPadKeys();
}

/// The first player's pad saves with one key and deletes with another, while a configuration list is open.
void ScrollingMenu::configPadKeys() {
    // The keys belong to the first player, who need not be the agent that opened this list.
    const Ref<Agent> first = gc->playerAgent;
    if (!isConfigTypeName(menuType) || !first || !first->mainGUI) {
        return;
    }
    const MainGUI& gui = *first->mainGUI;
    if (!gui.openedScrollingMenu && !gui.openedScrollingMenuPersonal) {
        return;
    }
    PlayerControl& control = *gc->playerControl;
    const bool keyboard = first->controllerType == "Keyboard";
    if (control.pressButtonDown("UIExtra2", first) && !keyboard) {
        PressedSaveConfigButton(false);
        // Saving may have closed and reopened the list, so the delete key is not looked at in the
        // same update.
        return;
    }
    if (control.pressButtonDown("UIExtra", first) && !keyboard && !gc->consoleVersion) {
        // The visible confirmation button is the only record of a first press, so one key serves
        // both steps. Selecting another row brings back the plain button and with it the first
        // step.
        if (shown(configButton(configButtons, "ReallyDeleteConfigButton"))) {
            PressedReallyDeleteConfigButton();
        } else {
            PressedDeleteConfigButton();
        }
    }
}

}  // namespace gorvanth
