// The seven relation kinds by name and by code. The name of `relStatus::Hostile` is "Hateful".
#pragma once

#include <optional>
#include <string_view>

#include "core/enums.h"

namespace gorvanth {

/// The code of one of the seven relation names; none for any other text, such as "Dead" or the empty name.
std::optional<relStatus> relationCode(std::string_view name);
std::string_view relationName(relStatus code);

}  // namespace gorvanth
