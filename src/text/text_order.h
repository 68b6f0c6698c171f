// The one order of texts that players read: the language-aware one, in which case and accents come after the letters.
#pragma once

#include <string_view>

namespace gorvanth {

/// Negative, zero or positive, as `a` comes before, with or after `b`.
int compareTexts(std::string_view a, std::string_view b);

}  // namespace gorvanth
