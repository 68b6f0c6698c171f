/*
 * Supplies the row record's comparison through NOT_BUILT, with 0 as its argument.
 */
#include "menus/lists/button_data.h"

namespace gorvanth {

int ButtonData::CompareTo(const ButtonData & otherData) const NOT_BUILT(0)

}  // namespace gorvanth
