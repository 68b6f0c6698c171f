#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Switches a text entry off while the server notice forbids chat.
class DisableInputByNotice : public Component {
public:
    static inline bool ShouldDisableByNotice = false;  ///< the server's notice forbids chat
    bool disableInputManually = false;

    /// Applies the notice each time the entry is shown.
    void onEnable() override;
};

}  // namespace gorvanth
