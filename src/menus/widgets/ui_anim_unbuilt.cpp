/*
 * Gives DestroyMe its body through NOT_BUILT, with no argument.
 */
#include "menus/widgets/ui_anim.h"

namespace gorvanth {

void UIAnim::DestroyMe() NOT_BUILT()

}  // namespace gorvanth
