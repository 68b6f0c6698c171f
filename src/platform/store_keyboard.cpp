/*
 * Shows an on-screen keyboard for typing a short text by pad, mouse or keys. Open builds the
 * window and records it as the one open keyboard, which Close clears. Clicks and pad buttons all
 * end in Press, which edits the text and redraws the line or the captions. Done and Cancel go to
 * the StandInStore when it is the current service, and otherwise just close the window. Each frame
 * onUpdate keeps the selection inside the window and turns input into at most one action.
 */
#include "platform/store_keyboard.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/scene_lookup.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/maingui/hud_layout.h"
#include "menus/menu_steps.h"
#include "platform/store_service.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::Key;
using engine::PadControl;
using engine::UiEvents;
using engine::Widget;

/// Over the menus and the loading screen: the overlay stands above the whole game.
constexpr int kOverEverything = hud_order::kLoadingScreen + 1;
// The keys have to fit in here: ten take 10 * (84 + 8) - 8 = 912 of the 1000 across, and the wide
// row is placed at 210 + 4 * (64 + 8) = 498 of the 630 down.
constexpr Vec2 kWindowSize{1000, 630};
constexpr Vec2 kKeySize{84, 64};
constexpr float kKeyGap = 8;
constexpr float kBoardTop = 210;
/// The wide keys of the bottom row.
constexpr Vec2 kWideKeySize{168, 64};

// Each key is one byte, as Open cuts the rows byte by byte and Press types only names of length 1.
constexpr std::array<std::string_view, 4> kRows = {"1234567890", "qwertyuiop", "asdfghjkl-", "zxcvbnm.:_"};
// These are captions and also the commands that Press compares, so both must change together.
constexpr std::array<std::string_view, 5> kWideKeys = {"Shift", "Space", "Delete", "Cancel", "Done"};

std::string keyName(std::string_view key) {
    return "Key_" + std::string(key);
}

int characterCount(std::string_view text) {
    // Counts UTF-8 characters by skipping continuation bytes: "é" is C3 A9, where C3 counts and A9
    // does not, giving 1.
    return static_cast<int>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

void dropLastCharacter(std::string& text) {
    while (!text.empty()) {
        // Bytes are removed up to and including the one that starts the character, so "é" loses
        // both and no broken half remains.
        const bool starts = (static_cast<unsigned char>(text.back()) & 0xC0U) != 0x80U;
        text.pop_back();
        if (starts) {
            return;
        }
    }
}

// Null when the current service is of another kind.
StandInStore* standInStore() {
    return dynamic_cast<StandInStore*>(&StoreService::current());
}

Ref<StoreKeyboard>& openKeyboard() {
    static Ref<StoreKeyboard> keyboard;
    return keyboard;
}

}  // namespace

Ref<StoreKeyboard> StoreKeyboard::Open(std::string title, std::uint32_t maxCharacters, std::string text) {
    Close();
    const Ref<Node> root = Node::create("StoreKeyboard");
    const Widget screen = Widget(root).screenCanvas(kOverEverything);
    screen.backdrop("Shade");
    const Widget window = screen.window("Window", std::move(title), kWindowSize).at(Align::Center);
    const Ref<StoreKeyboard> keyboard = root->add<StoreKeyboard>();
    keyboard->maxCharacters = maxCharacters;
    keyboard->text = std::move(text);
    const Widget line = window.panel("TextLine", {kWindowSize.x - 80, 80}).at(Align::Top, {0, -100});
    keyboard->textLine = line.label("Text").fill({20, 0, 20, 0}).align(Align::Left).get<Label>();
    const Widget board = window.group("Board");
    keyboard->board = board.node();
    const auto key = [&](std::string_view name, Vec2 size, Vec2 at) {
        // The button's handler runs long after this call, so it keeps its own copy of the name.
        const std::string pressed(name);
        board
            .button(keyName(name), pressed,
                    [keyboard, pressed] {
                        if (keyboard) {
                            keyboard->Press(pressed);
                        }
                    })
            .size(size)
            .at(Align::Top, at);
    };
    for (int row = 0; row < static_cast<int>(kRows.size()); ++row) {
        const std::string_view keys = kRows[row];
        const float width = static_cast<float>(keys.size()) * (kKeySize.x + kKeyGap) - kKeyGap;
        for (int index = 0; index < static_cast<int>(keys.size()); ++index) {
            // Centres the row on zero: with ten keys the first is at -456 + 42 = -414 and the last
            // at 414.
            const float x = -width / 2 + kKeySize.x / 2 + static_cast<float>(index) * (kKeySize.x + kKeyGap);
            key(keys.substr(index, 1), kKeySize, {x, -kBoardTop - static_cast<float>(row) * (kKeySize.y + kKeyGap)});
        }
    }
    const float wideWidth = static_cast<float>(kWideKeys.size()) * (kWideKeySize.x + kKeyGap) - kKeyGap;
    for (int index = 0; index < static_cast<int>(kWideKeys.size()); ++index) {
        const float x = -wideWidth / 2 + kWideKeySize.x / 2 + static_cast<float>(index) * (kWideKeySize.x + kKeyGap);
        key(kWideKeys[index], kWideKeySize,
            {x, -kBoardTop - static_cast<float>(kRows.size()) * (kKeySize.y + kKeyGap)});
    }
    window.label("PadHint", "A: type    X: delete    Y: shift    Start: done    B: cancel")
        .size({kWindowSize.x - 80, 30})
        .at(Align::Bottom, {0, 14})
        .align(Align::Center)
        .dim();
    keyboard->showText();
    keyboard->showCaptions();
    openKeyboard() = keyboard;
    return keyboard;
}

void StoreKeyboard::Close() {
    const Ref<StoreKeyboard> keyboard = openKeyboard();
    // Cleared before the node is destroyed, so isOpen() is already false and a repeated Close does
    // nothing.
    openKeyboard() = {};
    if (keyboard) {
        const Ref<Node> selected = UiEvents::selected();
        // The selection must not stay on a button that is about to be destroyed.
        if (selected && selected->isChildOf(keyboard->node())) {
            UiEvents::select({});
        }
        destroy(keyboard->node());
    }
}

bool StoreKeyboard::isOpen() {
    return static_cast<bool>(openKeyboard());
}

void StoreKeyboard::Press(std::string_view key) {
    if (key == "Done" || key == "Cancel") {
        // The store closes this window as it tells its listener.
        if (StandInStore* store = standInStore()) {
            // Cancel sends no value, which differs from Done with an empty text.
            store->finishGamepadEntry(key == "Done" ? std::optional<std::string>(text) : std::nullopt);
        } else {
            Close();
        }
        return;
    }
    if (key == "Shift") {
        shifted = !shifted;
        showCaptions();
        return;
    }
    if (key == "Delete") {
        dropLastCharacter(text);
    } else if (characterCount(text) < static_cast<int>(maxCharacters)) {
        if (key == "Space") {
            text += ' ';
        } else if (key.size() == 1) {
            // Shift stays on until pressed again. The cast is needed because toupper is undefined
            // for negative values.
            text += shifted ? static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))) : key[0];
        }
    }
    showText();
}

void StoreKeyboard::showText() {
    if (textLine) {
        // Typed characters are shown literally, not read as markup; the underscore is a cursor and
        // not part of the text.
        textLine->text = literalMarkup(text) + "_";
    }
}

void StoreKeyboard::showCaptions() {
    // Only captions change. The nodes keep their unshifted names, by which they are found here.
    for (const std::string_view row : kRows) {
        for (const char c : row) {
            const Ref<Node> button = board ? board->find(keyName(std::string_view(&c, 1))) : Ref<Node>();
            if (const Ref<Label> caption = button ? componentOf<Label>(button->find("Text")) : Ref<Label>()) {
                caption->text =
                    std::string(1, shifted ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c);
            }
        }
    }
}

void StoreKeyboard::onUpdate() {
    // Asked before any return below, so padHeld is updated in every frame.
    const Vec2 step = stepAsked(padHeld);
    const Ref<Node> selected = UiEvents::selected();
    if (!started || !selected || !selected->isChildOf(node())) {
        // This frame only selects the "1" key, so the press that opened the window does not also
        // type.
        started = true;
        UiEvents::select(board->find(keyName(kRows[0].substr(0, 1))));
        return;
    }
    if (Input::buttonDown("Cancel") || anyPadWentDown(PadControl::B)) {
        Press("Cancel");
        return;
    }
    if (anyPadWentDown(PadControl::Start)) {
        Press("Done");
        return;
    }
    if (Input::keyDown(Key::Backspace) || anyPadWentDown(PadControl::X)) {
        Press("Delete");
        return;
    }
    if (anyPadWentDown(PadControl::Y)) {
        Press("Shift");
        return;
    }
    if (Input::buttonDown("Submit") || anyPadWentDown(PadControl::A)) {
        // Runs the selected button's own handler, which leads to Press as a click does.
        UiEvents::submit(selected);
        return;
    }
    if (step.x == 0 && step.y == 0) {
        return;
    }
    const Ref<Selectable> from = selected->get<Selectable>();
    if (const Ref<Selectable> next = from ? nearestControlToward(board, from, step) : Ref<Selectable>()) {
        UiEvents::setMouseAside();
        UiEvents::select(next->node());
    }
}

}  // namespace gorvanth
