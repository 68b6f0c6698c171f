/*
 * Compares two rows by their label text alone.
 */
#include "menus/lists/button_data.h"

#include "text/text_order.h"

namespace gorvanth {

int ButtonData::CompareTo(const ButtonData& otherData) const {
    const int order = compareTexts(buttonText, otherData.buttonText);
    // Only the sign counts: -7 becomes -1.
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace gorvanth
