#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The countdown of a level with a time limit or a timed disaster.
class Clock : public Component {
public:
    Ref<Node> tr;
    Ref<Label> clockText;
    float timeLeft = 0.0f;
    std::string prevMinutes;
    std::string prevSeconds;
    bool countingDown = false;
    bool reachedZero = false;
    bool flashing = false;
    bool clockFlashing = false;
    bool startFindServerAgent = false;

    void StartClock();
    void StopClock();
    void AddMoreTime(int numSeconds, bool showStatusText, Ref<Agent> myAgent);
};

}  // namespace gorvanth
