/*
 * Reads and changes the interface's selection through UiEvents, and requests glyphs from a label's
 * font. The two update methods poll every frame, while the typed field acts from a callback added
 * to its end-of-edit event.
 */
#include "menus/widgets/focus_helpers.h"

#include "engine/input/input.h"
#include "engine/ui/font.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/selectable.h"

namespace gorvanth {
namespace {

/// The printable characters of ASCII, the space first.
constexpr char32_t kFirstPrintable = U' ';
constexpr char32_t kLastPrintable = U'~';

}  // namespace

void TabSelect::onUpdate() {
    if (!Input::keyDown(Key::Tab)) {
        return;
    }
    const Ref<Node> current = UiEvents::selected();
    const Ref<Selectable> selectable = current ? current->get<Selectable>() : Ref<Selectable>();
    // With nothing selected, or nothing below, the selection stays where it is.
    if (const Ref<Selectable> below = selectable ? selectable->neighbour(Toward::Down) : Ref<Selectable>()) {
        UiEvents::select(below->node());
    }
}

void EventSystemSelectDisplay::onUpdate() {
    currentSelected = UiEvents::selected();
}

void FontCacher::onCreate() {
    if (!TextField) {
        TextField = node()->get<Label>();
    }
    if (!TextField) {
        return;
    }
    const Font* font = TextField->font ? TextField->font : Font::standard();
    // Both ends are included, which makes 95 characters. They are requested in the label's present
    // weight and size.
    for (char32_t code = kFirstPrintable; code <= kLastPrintable; ++code) {
        font->glyph({.code = code, .bold = TextField->bold, .pixelSize = TextField->fontSize});
    }
}

void releaseSelectionWhenTyped(Ref<InputField> field) {
    if (!field) {
        return;
    }
    field->onEndEdit.add([field](const std::string&) {
        // If the selection has already moved elsewhere, it is left alone.
        if (field && UiEvents::selected() == field->node()) {
            UiEvents::select({});
        }
    });
}

}  // namespace gorvanth
