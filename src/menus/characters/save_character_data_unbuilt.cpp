/*
 * Defines isNotEmpty through NOT_BUILT(false), without the field-by-field test.
 */
#include "menus/characters/save_character_data.h"

namespace gorvanth {

bool SaveCharacterData::isNotEmpty() const NOT_BUILT(false)

}  // namespace gorvanth
