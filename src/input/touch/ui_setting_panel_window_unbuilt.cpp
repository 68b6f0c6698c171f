/*
 * Defines SetMode and OnBtnCancelClick through the NOT_BUILT macro, without logic here.
 */
#include "input/touch/ui_setting_panel_window.h"

namespace gorvanth {

void UISettingPanelWindow::SetMode() NOT_BUILT()

    void UISettingPanelWindow::OnBtnCancelClick() NOT_BUILT()

}  // namespace gorvanth
