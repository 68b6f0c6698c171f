/*
 * Defines OpenUISetting through the NOT_BUILT macro and holds no logic itself.
 */
#include "input/touch/ui_handle.h"

namespace gorvanth {

void UIHandle::OpenUISetting() NOT_BUILT()

}  // namespace gorvanth
