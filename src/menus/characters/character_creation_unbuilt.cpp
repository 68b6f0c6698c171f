#include "menus/characters/character_creation.h"

namespace gorvanth {

// clang-format off
// clang-format on

}  // namespace gorvanth
