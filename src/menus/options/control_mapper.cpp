#include "menus/options/control_mapper.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "input/player_control.h"
#include "menus/menu_gui.h"
#include "menus/menu_steps.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using engine::Binding;
using engine::ControllerType;

// clang-format off
const List<ControlMapper::Row> kKeyboardRows = {
    {"MoveUpK", "MoveUp", ControllerType::Keyboard}, {"MoveDownK", "MoveDown", ControllerType::Keyboard},
    {"MoveLeftK", "MoveLeft", ControllerType::Keyboard}, {"MoveRightK", "MoveRight", ControllerType::Keyboard},
    {"InteractK", "Interact", ControllerType::Keyboard}, {"InventoryK", "Inventory", ControllerType::Keyboard},
    {"QuestsK", "Quests", ControllerType::Keyboard}, {"StatsK", "Stats", ControllerType::Keyboard},
    {"UseHealthK", "UseHealth", ControllerType::Keyboard}, {"Item1K", "Item1", ControllerType::Keyboard},
    {"Item2K", "Item2", ControllerType::Keyboard}, {"Item3K", "Item3", ControllerType::Keyboard},
    {"Item4K", "Item4", ControllerType::Keyboard}, {"Item5K", "Item5", ControllerType::Keyboard},
    {"ChatK", "Chat", ControllerType::Keyboard},
    {"AttackK", "Attack", ControllerType::Mouse}, {"CancelK", "Cancel", ControllerType::Mouse},
    {"SpecialAbilityK", "SpecialAbility", ControllerType::Mouse},
    {"SelectNextK", "SelectNext", ControllerType::Mouse}, {"SelectPrevK", "SelectPrev", ControllerType::Mouse},
};

const List<ControlMapper::Row> kPadRows = {
    {"AttackTriggerJ", "Attack", ControllerType::Joystick},
    {"SpecialAbilityJ", "SpecialAbility", ControllerType::Joystick},
    {"InteractJ", "Interact", ControllerType::Joystick}, {"CancelJ", "Cancel", ControllerType::Joystick},
    {"InventoryJ", "Inventory", ControllerType::Joystick}, {"QuestsJ", "Quests", ControllerType::Joystick},
    {"StatsJ", "Stats", ControllerType::Joystick}, {"UseHealthJ", "UseHealth", ControllerType::Joystick},
    {"SelectNextJ", "SelectNext", ControllerType::Joystick}, {"SelectPrevJ", "SelectPrev", ControllerType::Joystick},
    {"SelectUpJ", "SelectUp", ControllerType::Joystick}, {"SelectDownJ", "SelectDown", ControllerType::Joystick},
    {"SelectLeftJ", "SelectLeft", ControllerType::Joystick},
    {"SelectRightJ", "SelectRight", ControllerType::Joystick},
    {"MenuJJ", "Menu", ControllerType::Joystick}, {"ChatAJ", "EmoteMenu", ControllerType::Joystick},
};
// clang-format on

// Over the menus, which draw at 8.
constexpr int kOverTheMenus = 20;
constexpr Vec2 kWindowSize{980, 1000};
constexpr Vec2 kRowSize{430, 44};
constexpr float kRowStep = 48;
constexpr int kRowsPerColumn = 10;
constexpr Vec2 kSmallButton{200, 50};
/// Shown while a row waits for its element.
constexpr const char* kWaitingText = "...";
/// The line that tells what a waiting row waits for, and how to keep the old element.
constexpr const char* kWaitLine = "WaitText";

std::string rowName(const ControlMapper::Row& row, std::string_view part) {
    return std::string(row.action) + std::string(part);
}

Ref<Node> canvasOf(const ControlMapper& mapper) {
    return mapper.node()->find("Canvas");
}

/// The screen-wide blocker and the centred window, up to its titled page.
Widget buildPage(const Widget& screen, bool padWindow) {
    const Widget canvas = screen.group("Canvas").fill().hidden();
    canvas.backdrop("Blocker");
    canvas.panel("Window", kWindowSize, FrameStyle::Window).at(Align::Center);
    const Widget page = canvas.group("MainPageGroup").size(kWindowSize).at(Align::Center);
    page.label("TitleText", padWindow ? "Gamepad" : "Keyboard")
        .size({kWindowSize.x - 40, 50})
        .at(Align::Top, {0, -20})
        .align(Align::Center)
        .bold();
    // While a row waits, it says what the row waits for, between the grid and Done.
    page.label(kWaitLine).size({kWindowSize.x - 40, 40}).at(Align::Bottom, {0, 96}).align(Align::Center).dim();
    return page;
}

/// A button for each player, choosing whose pad the window edits.
Widget addPlayerButtons(const Widget& inner, const Ref<ControlMapper>& mapper) {
    const Widget players = inner.group("PlayersGroup").size({kWindowSize.x, 60}).at(Align::Top, {0, -80});
    const Widget playerButtons = players.group("ButtonLayoutGroup").fill();
    for (int player = 0; player < kMaxPlayers; ++player) {
        const float x = (static_cast<float>(player) - 1.5F) * (kSmallButton.x + 20);
        playerButtons
            .button(fmt::format("Player{}Button", player), fmt::format("Player {}", player + 1),
                    [mapper, player] {
                        if (mapper) {
                            mapper->selectPlayer(player);
                        }
                    })
            .size(kSmallButton)
            .at(Align::Center, {x, 0});
    }
    return players;
}

/// What a button of the pad row does to the edited player's pads, after which the window shows them again.
void pressControllerButton(ControlMapper& mapper, std::string_view which) {
    engine::InputPlayer& player = engine::InputMapper::player(mapper.editedPlayer);
    if (which == "AssignControllerButton") {
        // The next connected pad that this player does not hold yet.
        for (const auto& pad : Input::pads()) {
            if (std::ranges::find(player.pads(), pad) == player.pads().end()) {
                player.assignPad(pad);
                break;
            }
        }
    } else if (which == "CalibrateButton") {
        player.loadDefaultMaps(ControllerType::Joystick);
    } else {
        player.clearPads();
    }
    mapper.refresh();
}

/// The row that assigns a pad, gives it the default buttons or takes the pads away.
Widget addControllerButtons(const Widget& inner, const Ref<ControlMapper>& mapper) {
    const Widget controller = inner.group("ControllerGroup").size({kWindowSize.x, 60}).at(Align::Top, {0, -150});
    const Widget controllerButtons =
        controller.group("ControllerSettingsGroup").fill().group("ButtonLayoutGroup").fill();
    const std::pair<const char*, const char*> controllerRows[] = {{"AssignControllerButton", "Assign Pad"},
                                                                  {"CalibrateButton", "Default Buttons"},
                                                                  {"RemoveButton", "Remove Pad"}};
    float x = -(kSmallButton.x + 20);
    for (const auto& [name, text] : controllerRows) {
        const std::string which = name;
        controllerButtons
            .button(name, text,
                    [mapper, which] {
                        if (mapper) {
                            pressControllerButton(*mapper, which);
                        }
                    })
            .size(kSmallButton)
            .at(Align::Center, {x, 0});
        x += kSmallButton.x + 20;
    }
    return controller;
}

/// A line for each action, in two columns: its name, and the button that shows its element and waits for a new one.
void addInputGrid(const Widget& inner, const Ref<ControlMapper>& mapper, bool padWindow) {
    const Widget grid =
        inner.group("InputGrid").size({kWindowSize.x - 40, kWindowSize.y - 320}).at(Align::Top, {0, -220});
    const List<ControlMapper::Row>& rows = padWindow ? kPadRows : kKeyboardRows;
    for (int index = 0; index < rows.size(); ++index) {
        const ControlMapper::Row& row = rows[index];
        const float column = index < kRowsPerColumn ? -1.0F : 1.0F;
        const float y = -kRowStep * static_cast<float>(index % kRowsPerColumn);
        const Widget line = grid.group(rowName(row, "Row")).size(kRowSize).at(Align::Top, {column * 240, y});
        line.label(rowName(row, "InputGridLabel"), row.label).size({230, 44}).at(Align::Left).align(Align::Left);
        line.button(rowName(row, "InputGridButton"), "",
                    [mapper, index] {
                        if (mapper) {
                            mapper->pressRow(index);
                        }
                    })
            .size({190, 44})
            .at(Align::Right);
    }
}

void buildWindow(Ref<Node> root, bool padWindow) {
    const Widget screen(root);
    screen.canvas(kOverTheMenus);
    screen.rect()->setAnchors({0, 0}, {1, 1});
    const Ref<ControlMapper> mapper = root->add<ControlMapper>();
    mapper->padWindow = padWindow;
    const Widget page = buildPage(screen, padWindow);
    const Widget inner = page.group("MainContent").fill().group("MainContentInner").fill();
    const Widget players = addPlayerButtons(inner, mapper);
    const Widget controller = addControllerButtons(inner, mapper);
    // The keyboard window edits the first player's keys only, and has no pads to manage.
    if (!padWindow) {
        players.hidden();
        controller.hidden();
    }
    addInputGrid(inner, mapper, padWindow);
    page.button("DoneButton", "Done",
                [mapper] {
                    if (mapper) {
                        mapper->leave();
                    }
                })
        .size(kSmallButton)
        .at(Align::Bottom, {0, 30});
}

/// The way of a menu step of the pad, or none.
Vec2 stepDirection(std::string_view step) {
    constexpr std::pair<std::string_view, Vec2> kWays[] = {
        {"N", {0, 1}}, {"S", {0, -1}}, {"E", {1, 0}}, {"W", {-1, 0}}};
    for (const auto& [code, way] : kWays) {
        if (code == step) {
            return way;
        }
    }
    return {};
}

const Template kKeyboardWindow("ControlMapper", [](Ref<Node> root) { buildWindow(root, false); });
const Template kPadWindow("ControlMapper2", [](Ref<Node> root) { buildWindow(root, true); });

}  // namespace

const List<ControlMapper::Row>& ControlMapper::rows() const {
    return padWindow ? kPadRows : kKeyboardRows;
}

engine::InputPlayer& ControlMapper::edited() const {
    return engine::InputMapper::player(padWindow ? editedPlayer : 0);
}

void ControlMapper::open() {
    waitingRow.reset();
    openedAt = Time::frameCount();
    const Ref<Node> canvas = canvasOf(*this);
    setActiveIfPresent(canvas, true);
    writeCaptions();
    refresh();
    // It opens with its first control lit, and the first arrow or step of a pad goes on from there. The keyboard's
    // rows wait for a key, which a pad cannot give: a pad player's keyboard window lights none.
    const bool padPlayer = gc && gc->playerAgent && gc->playerAgent->controllerType == "Gamepad";
    const Ref<Selectable> first = canvas && (padWindow || !padPlayer) ? firstUsableControl(canvas) : Ref<Selectable>();
    if (first) {
        engine::UiEvents::select(first->node());
        if (gc && gc->menuGUI) {
            gc->menuGUI->setCurrentSelect(first);
        }
    }
}

/// The window's own words, in the language of the moment.
void ControlMapper::writeCaptions() {
    const auto text = [](std::string_view key) { return gc->nameDB->GetName(key, "Interface"); };
    if (const Ref<Label> title = componentOf<Label>(node()->findDeep("TitleText"))) {
        title->text = text(padWindow ? "ControlSetup3Button" : "ControlSetup2Button");
    }
    for (int player = 0; player < kMaxPlayers; ++player) {
        const Ref<Node> button = node()->findDeep(fmt::format("Player{}Button", player));
        if (const Ref<Label> caption = button ? componentOf<Label>(button->find("Text")) : Ref<Label>()) {
            caption->text = text(fmt::format("Player{}", player + 1));
        }
    }
    const std::pair<const char*, const char*> buttons[] = {{"DoneButton", "Done"},
                                                           {"AssignControllerButton", "AssignPadButton"},
                                                           {"CalibrateButton", "DefaultPadButtons"},
                                                           {"RemoveButton", "RemovePadButton"}};
    for (const auto& [name, key] : buttons) {
        if (const Ref<Label> caption = componentOf<Label>(findBelow(node()->findDeep(name), "Text"))) {
            caption->text = text(key);
        }
    }
}

void ControlMapper::close() {
    endWait();
    engine::InputMapper::saveBindings();
    setActiveIfPresent(canvasOf(*this), false);
}

void ControlMapper::leave() {
    // The menu's own closing gives the selection back to the row that opened the window.
    if (gc && gc->menuGUI) {
        padWindow ? gc->menuGUI->CloseControlSetup3() : gc->menuGUI->CloseControlSetup2();
    } else {
        close();
    }
}

bool ControlMapper::waitingForElement() const {
    return waitingRow.has_value() || waitEndedAt == Time::frameCount();
}

void ControlMapper::endWait() {
    if (waitingRow) {
        waitEndedAt = Time::frameCount();
    }
    waitingRow.reset();
}

bool ControlMapper::isOpen() const {
    const Ref<Node> canvas = canvasOf(*this);
    return canvas && canvas->activeSelf();
}

void ControlMapper::selectPlayer(int player) {
    editedPlayer = clamp(player, 0, engine::InputMapper::kPlayerCount - 1);
    waitingRow.reset();
    refresh();
}

void ControlMapper::pressRow(int row) {
    if (row < 0 || row >= rows().size()) {
        return;
    }
    waitingRow = row;
    waitingSince = Time::frameCount();
    refresh();
}

engine::Binding* ControlMapper::bindingOf(int row, bool makeMissing) {
    const Row& entry = rows()[row];
    engine::ControllerMap* map = edited().map(entry.type);
    if (map == nullptr) {
        return nullptr;
    }
    for (Binding& binding : map->bindings) {
        if (binding.action == entry.action) {
            return &binding;
        }
    }
    if (!makeMissing) {
        return nullptr;
    }
    map->bindings.push_back({.action = entry.action});
    return &map->bindings.back();
}

/// An element that another row of the same map had is taken from it.
void ControlMapper::bind(int row, const engine::Binding& pressed) {
    const Row& entry = rows()[row];
    engine::ControllerMap* map = edited().map(entry.type);
    if (map == nullptr) {
        return;
    }
    for (const Row& other : rows()) {
        if (other.action == std::string_view(entry.action) || other.type != entry.type) {
            continue;
        }
        for (Binding& binding : map->bindings) {
            if (binding.action == other.action && binding.element == pressed.element &&
                binding.range == pressed.range) {
                binding.element.clear();
            }
        }
    }
    if (Binding* binding = bindingOf(row, true)) {
        binding->element = pressed.element;
        binding->range = pressed.range;
    }
}

void ControlMapper::onUpdate() {
    const bool waited = waitingRow.has_value();
    updateRows();
    // A pad's cancel button may be what the row waits for, and then it is no back press of the menu.
    if (gc && gc->menuGUI) {
        (padWindow ? gc->menuGUI->controlMapper2WindowWasJustOpen : gc->menuGUI->controlMapperWindowWasJustOpen) =
            waited || waitingRow.has_value();
    }
}

void ControlMapper::updateRows() {
    if (!isOpen()) {
        return;
    }
    if (!waitingRow) {
        if (Input::keyDown(Key::Escape)) {
            leave();
            return;
        }
        padSteps();
        return;
    }
    if (Time::frameCount() <= waitingSince) {
        return;
    }
    if (Input::keyDown(Key::Escape)) {
        endWait();
        refresh();
        return;
    }
    const int row = *waitingRow;
    if (const std::optional<Binding> pressed = engine::InputMapper::pollElement(edited(), rows()[row].type)) {
        bind(row, *pressed);
        endWait();
        refresh();
    }
}

/// The menus leave a pad player's steps to the pads' window while it is open: each step goes to the nearest button that
/// way, the first one to the window's first button, and the pad's confirm presses the selected one, so that a pad
/// alone can bind its buttons and press Done. Its cancel is the menus' back press, which closes either window.
void ControlMapper::padSteps() {
    const PlayerControl* control = gc ? gc->playerControl.get() : nullptr;
    // The keyboard's window waits for a key once a row is pressed, which a pad alone could not give.
    if (!padWindow || !control || !gc->playerAgent || gc->playerAgent->controllerType != "Gamepad" ||
        Time::frameCount() <= openedAt) {
        return;
    }
    const Ref<Node> canvas = canvasOf(*this);
    const Ref<Node> current = engine::UiEvents::selected();
    const Ref<Selectable> selected = current && current->isChildOf(canvas) ? current->get<Selectable>() : nullptr;
    const engine::InputPlayer* input = control->mappedPlayer[0];
    if (usableControl(selected) && input && input->buttonDown("UISubmit")) {
        engine::UiEvents::submit(selected->node());
        return;
    }
    const Vec2 direction = stepDirection(control->analogNEWSDir[0]);
    if (direction == Vec2{}) {
        return;
    }
    const Ref<Selectable> next =
        usableControl(selected) ? nearestControlToward(canvas, selected, direction) : firstUsableControl(canvas);
    if (next) {
        engine::UiEvents::select(next->node());
    }
}

void ControlMapper::refresh() {
    const MenuGUI* menu = gc && gc->menuGUI ? &*gc->menuGUI : nullptr;
    if (const Ref<Label> wait = componentOf<Label>(node()->findDeep(kWaitLine)); wait && gc && gc->nameDB) {
        wait->text = waitingRow ? gc->nameDB->GetName(padWindow ? "BindingWaitButton" : "BindingWaitKey", "Interface")
                                : std::string();
    }
    for (int index = 0; index < rows().size(); ++index) {
        const Ref<Node> button = node()->findDeep(rowName(rows()[index], "InputGridButton"));
        const Ref<Label> text = button ? componentOf<Label>(button->find("Text")) : Ref<Label>();
        if (!text) {
            continue;
        }
        if (waitingRow == index) {
            text->text = kWaitingText;
            continue;
        }
        const Binding* binding = bindingOf(index, false);
        const std::string element = binding ? binding->elementName() : std::string();
        // An action left without its key says so, rather than showing an empty button.
        if (element.empty() && gc && gc->nameDB) {
            text->text = gc->nameDB->GetName("None", "Interface");
            continue;
        }
        text->text = menu ? menu->FixText(element) : element;
    }
}

}  // namespace gorvanth
