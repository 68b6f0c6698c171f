#pragma once

#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The on-screen run timer, which also enforces the time limit of the speed-run challenge.
class Timer : public Component {
public:
    Ref<Node> tr;
    Ref<Label> myText;
    bool myTimerOn = false;  // shown even when the option is off
    bool speedRunDeath = false;
    bool reachedTimeLimit = false;
    float timeTakenLevel = 0.0f;

    // The run's clocks as the server told this client while its floor loaded
    struct ServerClock {
        float runTimeBefore = 0;  ///< seconds of the run before this floor
        float floorTime = 0;      ///< seconds of this floor
        float toldAt = 0;         ///< this peer's real time when told
    };
    std::optional<ServerClock> serverClock;

    void onStart() override;
    void UpdateTimer();

    /// A client keeps the server's clocks until its floor opens.
    void HoldServerClock(float runTimeBefore, float floorTime);
    /// As a client's floor opens it goes on with the server's clocks, its timer and its players' times on the
    /// statistics panel alike, so that a player who comes in during the run, or back to it, sees the run's time.
    void TakeServerClock();

    /// Hours, minutes, seconds and hundredths: "01:02:05:50".
    static std::string FormatTime(float time);

private:
    void EnforceTimeLimit();
    void FollowMinimap();
};

}  // namespace gorvanth
