/*
 * Logs a notice before showing it, because the show call moves the string away.
 */
#include "platform/toast_utils.h"

#include "engine/ui/widgets/toast.h"

namespace gorvanth {

void ToastUtils::showToast(std::string text) {
    logInfo("toast: " + text);
    engine::Toast::show(std::move(text));
}

}  // namespace gorvanth
