// A field to type in. It has the keyboard from when it is selected or clicked until Return, Escape or a click
// elsewhere.
#pragma once

#include "engine/ui/widgets/selectable.h"

namespace gorvanth::engine {

/// What can be typed. A password takes anything and shows stars.
enum class ContentType { Any, Integer, Decimal, Alphanumeric, Email, Password };

class InputField : public Selectable, public DragHandler {
public:
    Ref<Label> label;
    /// Shown while the text is empty.
    Ref<Label> placeholder;
    /// In characters, for typing and pasting; 0 is no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Any;
    /// Return starts a new line instead of submitting.
    bool multiLine = false;

    Signal<std::string> onValueChanged;
    /// Return was pressed; `onEndEdit` follows.
    Signal<std::string> onSubmitted;
    /// It lost the keyboard, for whatever reason.
    Signal<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string text, Notify notify = Notify::Yes);

    bool isFocused() const { return focused_; }
    /// Takes the keyboard, and selects the whole text.
    void focus();
    void unfocus();
    /// In characters.
    int caretPosition() const { return caret_; }
    void setCaretPosition(int position);
    void moveCaretToEnd() { setCaretPosition(std::numeric_limits<int>::max()); }

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onSelect() override;
    void onDeselect() override;
    void onSubmit() override { focus(); }
    void onUpdate() override;
    void onDisable() override;

private:
    void readShortcuts();
    void readCaretKeys();
    void readEditingKeys();
    void moveCaret(int position, bool extendSelection);
    void replaceSelection(std::string_view typed);
    std::string selectedText() const;
    int length() const;
    int positionUnder(const PointerEvent& event) const;
    void refreshLabel();
    void scrollToCaret();

    std::string text_;
    int caret_ = 0;
    /// The other end of the selection.
    int anchor_ = 0;
    bool focused_ = false;
    int focusFrame_ = 0;
    float blinkStart_ = 0;
};

}  // namespace gorvanth::engine
