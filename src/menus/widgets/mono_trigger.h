#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/signal.h"

namespace gorvanth {

/// Passes on what happens to its object: switched on or off, the program paused or resumed.
class MonoTrigger : public Component {
public:
    engine::Signal<> _on_enabled;
    engine::Signal<> _on_disabled;
    engine::Signal<> _on_application_pause;
    engine::Signal<> _on_application_resume;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    /// The object then acts the other way round: what ran when it was switched on runs when it is switched off.
    void ExchangeEvents();
};

}  // namespace gorvanth
