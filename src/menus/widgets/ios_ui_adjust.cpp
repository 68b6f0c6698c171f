#include "menus/widgets/ios_ui_adjust.h"

namespace gorvanth {

// The captions and places of the log-out and read-this buttons follow the buttons' own caption rules, so there is
// nothing left to fit here.
void IOS_UIAdjust::OnMainMenuGuiEnable() {}

}  // namespace gorvanth
