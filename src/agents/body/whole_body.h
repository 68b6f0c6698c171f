#pragma once

#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Receives the events of the whole-body clips as an agent falls over and gets up again.
class WholeBody : public Component {
public:
    void onAnimationEvent(std::string_view name) override;
    void FallOnGround();
    void GetUpFromGround();
    Routine GetUpFromGround2();
    void StopWholeBodyAnim();
    void EndFall();

    Ref<Agent> agent;
    Ref<Item> damagerItem;  ///< what caused the current trip, if anything
};

}  // namespace gorvanth
