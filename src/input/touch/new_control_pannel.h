#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Switches between the two touch control modes.
class NewControlPannel : public Component {
public:
    static inline Ref<NewControlPannel> instance;

    void onCreate() override;
    void SetNewControl(bool isNew);
};

}  // namespace gorvanth
