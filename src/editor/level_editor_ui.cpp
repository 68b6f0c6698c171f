/*
 * Reads and writes the editor's text fields, nodes and captions for its other sources, and
 * tolerates the ones that are absent: a missing field reads as empty text, and showing a missing
 * node or writing to a missing field does nothing.
 */
#include "editor/level_editor_ui.h"

#include <charconv>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "editor/level_editor.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/input_field.h"
#include "text/name_db.h"

namespace gorvanth {

std::string interfaceText(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

void setShown(Ref<Node> node, bool shown) {
    if (node) {
        node->setActive(shown);
    }
}

std::string textOf(Ref<InputField> field) {
    return field ? field->text() : std::string();
}

void setTextOf(Ref<InputField> field, std::string text) {
    if (field) {
        field->setText(std::move(text), engine::Notify::No);
    }
}

void captionObjectString(LevelEditor& editor, bool sign) {
    if (!editor.extraVarStringObject) {
        return;
    }
    const Ref<Node> caption = editor.extraVarStringObject->node()->parent()->find("Caption");
    if (const Ref<Label> text = caption ? componentOf<Label>(findBelow(caption, "Text")) : Ref<Label>()) {
        text->text = interfaceText(sign ? "SignText" : "ExtraVarString");
    }
}

std::optional<int> plainInteger(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts "-5" but refuses "+5" and " 5", and it stops early in "12a". Checking
    // that it reached the end is what turns "12a" into no number instead of 12.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

int checkboxNumber(Ref<InputField> field) {
    return plainInteger(textOf(field)).value_or(0);
}

}  // namespace gorvanth
