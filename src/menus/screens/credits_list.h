#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The credits roll.
class CreditsList : public Component {
public:
    Ref<Canvas> creditsCanvas;
    bool rollingCredits = false;
    RoutineHandle rollCreditsRoutine;

    void RealStart();
    void RealStartB();
    void RollCredits();
    std::string GetCreditsList() const;
};

}  // namespace gorvanth
