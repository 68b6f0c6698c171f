/*
 * Gives RefreshMenuData the NOT_BUILT() macro as its whole body.
 */
#include "menus/lists/scroller_controller.h"

namespace gorvanth {

void ScrollerController::RefreshMenuData(bool justLoadedMenu) NOT_BUILT()

}  // namespace gorvanth
