/*
 * Gives the static `ShowPopup` its definition through the `NOT_BUILT` macro.
 */
#include "menus/widgets/yes_no_popup_one_btn.h"

namespace gorvanth {

void YesNoPopupOneBtn::ShowPopup(std::string message, std::function<void (bool)> callback) NOT_BUILT()

}  // namespace gorvanth
