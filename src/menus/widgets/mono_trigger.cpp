/*
 * Turns the engine's enable, disable and focus callbacks into signals, with a loss of focus
 * counting as a pause.
 */
#include "menus/widgets/mono_trigger.h"

#include <utility>

#include "engine/input/input.h"

namespace gorvanth {

void MonoTrigger::onCreate() {
    const Ref<MonoTrigger> self(this);
    engine::Input::onFocusChange(this, [self](bool focused) {
        if (self) {
            (focused ? self->_on_application_resume : self->_on_application_pause)();
        }
    });
}

void MonoTrigger::onEnable() {
    _on_enabled();
}

void MonoTrigger::onDisable() {
    _on_disabled();
}

void MonoTrigger::ExchangeEvents() {
    // Swaps the signals whole, so a second call restores the first arrangement.
    std::swap(_on_enabled, _on_disabled);
}

}  // namespace gorvanth
