#pragma once

#include <string>

#include "agents/ai/goal.h"
#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

// The reaction to a heard noise: answering a door or window, looking where it came from, or hunting a
// culprit that it gave away.

class GoalNoiseReact : public Goal {
public:
    GoalNoiseReact() : Goal("NoiseReact", goalType::NoiseReact) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<Noise> noise;
    Vec3 noisePosition;
    int crimeInvestigation = 0;  ///< 0 no hunt, 1 hunt to start, 2 hunt under way
    bool onSearch = false;
    int numSearches = 3;
    int waitCyclesThenStop = 0;
};

}  // namespace gorvanth
