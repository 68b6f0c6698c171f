#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The countdown of a level with a time limit or a timed disaster. The host owns the time; clients show the whole
/// seconds that it publishes. In the last half minute the clock turns red, grows, flashes each second and ticks.
class Clock : public Component {
public:
    Ref<Node> tr;
    Ref<Label> clockText;
    Ref<CanvasGroup> canvasGroup;
    /// On a client: the host's player, whose network state carries the time.
    Ref<Agent> serverAgent;
    float timeLeft = 0.0f;  ///< seconds
    std::string prevMinutes;
    std::string prevSeconds;  ///< two digits
    bool countingDown = false;
    bool reachedZero = false;  ///< the time ran out on this level
    bool flashing = false;
    bool clockFlashing = false;
    bool startFindServerAgent = false;

    void StartClock();
    void StopClock();
    void AddMoreTime(int numSeconds, bool showStatusText, Ref<Agent> myAgent);

    void onStart() override;
    void onUpdate() override;

private:
    void ChangeClockTime();
    void RunOut();
    void Place();
    Routine clockFlash();
    Routine AddMoreTimeStatusText(int numSeconds);
    Routine FindServerAgent();
};

}  // namespace gorvanth
