// Comma-separated text, as the name tables and the translators' files use it.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/fwd.h"

namespace gorvanth::csv {

/// One record a line, whichever way lines end. A line break inside a quoted field belongs to the field.
List<std::string_view> splitRecords(std::string_view text);
/// The fields keep their quotes and blanks, so that an empty field differs from a quoted empty text.
List<std::string_view> splitFields(std::string_view record);

std::string quote(std::string_view text);
std::string unquote(std::string_view field);

}  // namespace gorvanth::csv
