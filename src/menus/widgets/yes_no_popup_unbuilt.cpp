/*
 * Defines `Show` and the static `ShowPopup` through the `NOT_BUILT` macro, in place of written
 * bodies.
 */
#include "menus/widgets/yes_no_popup.h"

namespace gorvanth {

void YesNoPopup::Show(std::string message, std::function<void (bool)> callback, std::string yesText,
    std::string noText) NOT_BUILT()

void YesNoPopup::ShowPopup(std::string message, std::function<void (bool)> callback) NOT_BUILT()

}  // namespace gorvanth
