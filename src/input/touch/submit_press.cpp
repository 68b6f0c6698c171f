#include "input/touch/submit_press.h"

#include <string_view>
#include <utility>

#include "input/touch/mobile_controller_manager.h"

namespace gorvanth {
namespace {

/// The element of player 1's virtual pad that reads as the submit press.
constexpr std::string_view kSubmitElement = "BtnSubmit";

}  // namespace

void SubmitPress::press() {
    const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
    if (pressing_ || !touch) {
        return;
    }
    pressing_ = true;
    touch->SimulateToPressButton(kSubmitElement);
}

void SubmitPress::release() {
    if (!std::exchange(pressing_, false)) {
        return;
    }
    if (const Ref<MobileControllerManager> touch = MobileControllerManager::Instance()) {
        touch->SimulateToReleaseButton(kSubmitElement);
    }
}

}  // namespace gorvanth
