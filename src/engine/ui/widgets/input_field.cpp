/*
 * Edits UTF-8 text from keyboard state that it polls each frame while focused. The caret and the
 * anchor count decoded characters, not bytes, and the selection lies between them. Typing,
 * pasting, cutting and deleting all meet in replaceSelection, which filters what comes in and
 * hands the result to setText. Both setText and moveCaret call refreshLabel, which rebuilds the
 * label from the text.
 */
#include "engine/ui/widgets/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui_events.h"

namespace gorvanth::engine {
namespace {

constexpr float kBlinkPeriod = 1;

/// A text of many lines starts at the top of its field, at the side that its alignment gives.
Align atTop(Align align) {
    // The remainder keeps the side and drops the row: 7 becomes 1. This relies on Align being
    // numbered three sides to a row, top row first.
    return static_cast<Align>(static_cast<int>(align) % 3);
}

bool controlHeld() {
    // Some keyboards report the key that types "@" and the like as Control with the right Alt.
    return (Input::keyHeld(Key::LeftControl) || Input::keyHeld(Key::RightControl)) && !Input::keyHeld(Key::RightAlt);
}

bool shiftHeld() {
    return Input::keyHeld(Key::LeftShift) || Input::keyHeld(Key::RightShift);
}

/// Whether the character may go between the two parts of a text.
bool admits(ContentType type, char32_t code, std::u32string_view before, std::u32string_view after) {
    const auto has = [&](char32_t other) {
        return before.find(other) != before.npos || after.find(other) != after.npos;
    };
    const bool digit = code >= U'0' && code <= U'9';
    const bool letter = (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
    switch (type) {
        case ContentType::Integer:
        case ContentType::Decimal:
            // Nothing may go in front of a minus sign, and a minus only at the very start. With
            // the caret before "-5", every character is refused.
            return !after.starts_with(U'-') && (digit || (code == U'-' && before.empty()) ||
                                                (code == U'.' && type == ContentType::Decimal && !has(U'.')));
        case ContentType::Alphanumeric:
            return digit || letter;
        case ContentType::Email:
            return code == U'@'
                       ? !has(U'@')
                       : digit || letter || std::u32string_view(U".!#$%&'*+-/=?^_`{|}~").find(code) != after.npos;
        default:
            return true;
    }
}

}  // namespace

void InputField::setText(std::string text, Notify notify) {
    const bool changes = text != text_;
    text_ = std::move(text);
    // A shorter text would otherwise leave the caret past its end, where the insert in
    // refreshLabel throws.
    caret_ = std::min(caret_, length());
    anchor_ = std::min(anchor_, length());
    refreshLabel();
    if (changes && notify == Notify::Yes) {
        onValueChanged(text_);
    }
}

void InputField::focus() {
    if (focused_ || !isActiveAndEnabled() || !isInteractable()) {
        return;
    }
    // Set before select(), so that the focus() in onSelect returns at once if selecting leads
    // there.
    focused_ = true;
    focusFrame_ = Time::frameCount();
    select();
    Input::setTextEntry(true);
    anchor_ = 0;
    moveCaret(length(), true);
}

void InputField::unfocus() {
    // The flag falls before the signal, so a listener of onEndEdit that calls unfocus again does
    // not fire it twice.
    if (!std::exchange(focused_, false)) {
        return;
    }
    Input::setTextEntry(false);
    refreshLabel();
    onEndEdit(text_);
}

void InputField::setCaretPosition(int position) {
    moveCaret(position, false);
}

void InputField::onPointerDown(const PointerEvent& event) {
    // Read before the base class runs, as selecting the field there would focus it. The press that
    // brings focus thus keeps the whole text selected; only later presses place the caret.
    const bool hadFocus = focused_;
    Selectable::onPointerDown(event);
    if (accepts(event)) {
        focus();
        if (hadFocus) {
            moveCaret(positionUnder(event), shiftHeld());
        }
    }
}

void InputField::onDrag(const PointerEvent& event) {
    if (focused_ && accepts(event)) {
        moveCaret(positionUnder(event), true);
    }
}

void InputField::onSelect() {
    Selectable::onSelect();
    focus();
}

void InputField::onDeselect() {
    Selectable::onDeselect();
    unfocus();
}

void InputField::onDisable() {
    Selectable::onDisable();
    unfocus();
    // Otherwise selecting it again after its panel reopens would be no change, and it would not take the keyboard.
    if (UiEvents::selected() == node()) {
        UiEvents::select({});
    }
}

void InputField::onUpdate() {
    // The key that opened the field is not typed into it.
    if (!focused_ || Time::frameCount() == focusFrame_) {
        return;
    }
    if (!isInteractable() || !Canvas::shows(node())) {
        unfocus();
        return;
    }
    // Typed text is ignored while Control is held, so the letter of a shortcut does not land in
    // the field.
    if (controlHeld()) {
        readShortcuts();
    } else if (!Input::typedText().empty()) {
        replaceSelection(Input::typedText());
    }
    // While an input method is at work, the keys are its own.
    if (Input::composingText().empty()) {
        readCaretKeys();
        readEditingKeys();
    }
    // Needed even when no key was pressed, as the blinking and the composing text change by
    // themselves.
    refreshLabel();
}

void InputField::readShortcuts() {
    if (Input::keyDown(Key::A)) {
        anchor_ = 0;
        moveCaret(length(), true);
    }
    // Without a selection the clipboard keeps what it had. Cutting from a password deletes the
    // selection but copies nothing.
    if ((Input::keyDown(Key::C) || Input::keyDown(Key::X)) && caret_ != anchor_ &&
        contentType != ContentType::Password) {
        Input::setClipboard(selectedText());
    }
    if (Input::keyDown(Key::X)) {
        replaceSelection({});
    }
    if (Input::keyTyped(Key::V)) {
        replaceSelection(Input::clipboard());
    }
}

void InputField::readCaretKeys() {
    const bool extend = shiftHeld();
    // An arrow without Shift goes to the selection's edge instead of one step on: with 2 to 5
    // selected, Left gives 2 and Right gives 5.
    const bool collapses = !extend && caret_ != anchor_;
    if (Input::keyTyped(Key::LeftArrow)) {
        moveCaret(collapses ? std::min(caret_, anchor_) : caret_ - 1, extend);
    }
    if (Input::keyTyped(Key::RightArrow)) {
        moveCaret(collapses ? std::max(caret_, anchor_) : caret_ + 1, extend);
    }
    if (Input::keyTyped(Key::Home)) {
        moveCaret(0, extend);
    }
    if (Input::keyTyped(Key::End)) {
        moveCaret(length(), extend);
    }
    const int lines = Input::keyTyped(Key::UpArrow) - Input::keyTyped(Key::DownArrow);
    if (lines != 0 && multiLine && label) {
        // Up and down look one caret height above or below the caret's middle and take the nearest
        // position there.
        const Rect caret = label->caretRect(caret_);
        moveCaret(label->positionNearest(caret.center() + Vec2(0, lines) * caret.height), extend);
    }
}

void InputField::readEditingKeys() {
    // Delete gives 1 and Backspace -1; both at once cancel out. With nothing selected, the
    // neighbouring character is selected first and then removed. At either end the clamp in
    // moveCaret leaves the selection empty, so the text stays as it is.
    if (const int step = Input::keyTyped(Key::Delete) - Input::keyTyped(Key::Backspace); step != 0) {
        if (caret_ == anchor_) {
            moveCaret(caret_ + step, true);
        }
        replaceSelection({});
    }
    if (Input::keyDown(Key::Return) || Input::keyDown(Key::KeypadEnter)) {
        if (multiLine) {
            replaceSelection("\n");
        } else {
            onSubmitted(text_);
            unfocus();
        }
    }
    if (Input::keyDown(Key::Escape)) {
        unfocus();
    }
}

void InputField::moveCaret(int position, bool extendSelection) {
    // Callers rely on this clamp: they pass -1, one past the end, or the largest int to mean the
    // end.
    caret_ = clamp(position, 0, length());
    if (!extendSelection) {
        anchor_ = caret_;
    }
    // Restarts the blink, so the caret stays visible while it moves.
    blinkStart_ = Time::realTime();
    refreshLabel();
}

void InputField::replaceSelection(std::string_view typed) {
    const std::u32string whole = decodeUtf8(text_);
    std::u32string before = whole.substr(0, static_cast<std::size_t>(std::min(caret_, anchor_)));
    const std::u32string after = whole.substr(static_cast<std::size_t>(std::max(caret_, anchor_)));
    const std::size_t kept = before.size();
    // Each character is tested against the text as built so far, so pasting "1.2.3" into an empty
    // decimal field gives "1.23". The selection is in neither part, so its characters free their
    // room under the limit.
    for (const char32_t code : decodeUtf8(typed)) {
        const bool printable = (code >= U' ' && code != 0x7F) || (code == U'\n' && multiLine);
        const bool hasRoom = characterLimit <= 0 || std::cmp_less(before.size() + after.size(), characterLimit);
        if (printable && hasRoom && admits(contentType, code, before, after)) {
            before += code;
        }
    }
    // When all that was typed is refused, the selection stays. An empty string passes on, as that
    // is how callers delete.
    if (!typed.empty() && before.size() == kept) {
        return;
    }
    // Placed before setText, which refreshes the label and calls listeners with this caret.
    caret_ = anchor_ = static_cast<int>(before.size());
    blinkStart_ = Time::realTime();
    setText(encodeUtf8(before + after));
}

std::string InputField::selectedText() const {
    const auto [first, end] = std::minmax(caret_, anchor_);
    return encodeUtf8(decodeUtf8(text_).substr(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first)));
}

int InputField::length() const {
    return static_cast<int>(decodeUtf8(text_).size());
}

int InputField::positionUnder(const PointerEvent& event) const {
    return label ? label->positionNearest(label->rectNode()->screenToLocal(event.position, event.camera)) : length();
}

void InputField::refreshLabel() {
    std::u32string shown = decodeUtf8(text_);
    const std::u32string composing = focused_ ? decodeUtf8(Input::composingText()) : std::u32string();
    // The composing text is only shown, not stored in text_. It goes in before the stars are made,
    // so a password hides it too, and one star for each character keeps the label's positions in
    // step with the caret.
    shown.insert(static_cast<std::size_t>(caret_), composing);
    if (contentType == ContentType::Password) {
        shown.assign(shown.size(), U'*');
    }
    if (placeholder) {
        placeholder->setEnabled(shown.empty());
        if (multiLine) {
            placeholder->align = atTop(placeholder->align);
        }
    }
    if (!label) {
        return;
    }
    label->text = encodeUtf8(shown);
    label->richText = false;
    label->wraps = multiLine;
    if (multiLine) {
        label->align = atTop(label->align);
    }
    if (focused_) {
        // While composing, the new part appears as the selection: with the caret at 3 and two
        // characters composing, the label gets caret 5 and anchor 3. The caret shows during the
        // first half of each blink period.
        label->cursor = {.caret = caret_ + static_cast<int>(composing.size()),
                         .anchor = composing.empty() ? anchor_ : caret_,
                         .caretShown = repeat(Time::realTime() - blinkStart_, kBlinkPeriod) < kBlinkPeriod / 2};
        scrollToCaret();
    } else {
        label->cursor.reset();
        label->scroll = {};
    }
}

void InputField::scrollToCaret() {
    const Rect area = label->rectNode()->rect();
    Vec2& scroll = label->scroll;
    // The label's cursor must be set by now. The scroll is first brought within the text's size,
    // as the text may have shrunk, and then shifted just enough to bring the caret into the area.
    if (multiLine) {
        scroll.y = clamp(scroll.y, 0, std::max(label->preferredHeight() - area.height, 0.0F));
        const Rect caret = label->caretRect(label->cursor->caret);
        scroll.y += std::max(area.y - caret.y, 0.0F) - std::max(caret.max().y - area.max().y, 0.0F);
    } else {
        scroll.x = clamp(scroll.x, std::min(area.width - label->preferredWidth(), 0.0F), 0);
        const float caretX = label->caretRect(label->cursor->caret).x;
        // A caret at 230 in an area from 0 to 200 moves the scroll by -30; one inside the area
        // moves it by 0.
        scroll.x += clamp(caretX, area.x, area.max().x) - caretX;
    }
}

}  // namespace gorvanth::engine
