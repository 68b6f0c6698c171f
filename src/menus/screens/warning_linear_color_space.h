#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A line on the start screen that says so when the colours are not mixed on the linear scale of light, and so may
/// look a little off.
class WarningLinearColorSpace : public Component {
public:
    Ref<Label> warningText;

    void onStart() override;
};

}  // namespace gorvanth
