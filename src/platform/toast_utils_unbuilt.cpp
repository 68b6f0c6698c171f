/*
 * Defines showToast through NOT_BUILT, with no value since it returns nothing.
 */
#include "platform/toast_utils.h"

namespace gorvanth {

void ToastUtils::showToast(std::string text) NOT_BUILT()

}  // namespace gorvanth
