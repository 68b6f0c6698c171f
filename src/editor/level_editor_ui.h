// Small helpers that the editor's sources share for its screen.
#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The "Interface" text of a key.
std::string interfaceText(std::string_view key);
void setShown(Ref<Node> node, bool shown);
/// Empty when there is no field.
std::string textOf(Ref<InputField> field);
/// Sets the text without running the field's own handlers.
void setTextOf(Ref<InputField> field, std::string text);
/// A plain signed decimal number; none for anything else, blanks and numbers out of range included.
std::optional<int> plainInteger(std::string_view text);
/// A chunk panel's checkbox text as a number: empty or not a number counts as 0.
int checkboxNumber(Ref<InputField> field);
/// The first of an object's strings is what a chest or safe holds, or the words that a sign says; its button says
/// which.
void captionObjectString(LevelEditor& editor, bool sign);

}  // namespace gorvanth
