#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// An agent's record of one stop on its patrol route.
struct PatrolPointInterest : public Record {
    Ref<PatrolPoint> patrolPoint;
    float interestValue = 0;
    float interestValueMax = 0;
};

}  // namespace gorvanth
