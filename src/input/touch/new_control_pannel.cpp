/*
 * Records the choice between the two touch control modes in the preferences, then announces it,
 * calls SetMode on the settings panel if there is one, and hides its own node.
 */
#include "input/touch/new_control_pannel.h"

#include "core/game_controller.h"
#include "engine/io/preferences.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/ui_setting_panel_window.h"
#include "platform/toast_utils.h"
#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

constexpr const char* kControlModeKey = "GameInputSetting_102";
constexpr const char* kPreviousControlModeKey = "GameInputSetting_103";

}  // namespace

void NewControlPannel::onCreate() {
    // Registered before hiding, so the inactive panel can still be reached through the instance.
    instance = Ref<NewControlPannel>(this);
    node()->setActive(false);
}

void NewControlPannel::SetNewControl(bool isNew) {
    logInfo(fmt::format("current Control Mode  is  New {} ", isNew ? "True" : "False"));
    // The stored mode has to be read before the write below replaces it; with no mode stored yet,
    // the previous-mode key stays untouched.
    if (engine::prefs::has(kControlModeKey)) {
        const int current = engine::prefs::getInt(kControlModeKey);
        engine::prefs::setInt(kPreviousControlModeKey,
                              engine::prefs::has(kPreviousControlModeKey) ? current : (isNew ? 1 : 0));
    }
    engine::prefs::setInt(kControlModeKey, isNew ? 1 : 0);
    // In the tutorial the mode changes without a toast; gc must be set by now.
    if (gc->levelType != "Tutorial") {
        ToastUtils::showToast(fixedText(isNew ? "TouchNewControls" : "TouchOldControls"));
    }
    if (const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
        touch && touch->UISettingPannel) {
        touch->UISettingPannel->SetMode();
    }
    node()->setActive(false);
}

}  // namespace gorvanth
