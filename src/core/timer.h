#pragma once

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

    void onStart() override;
    void UpdateTimer();

    /// Hours, minutes, seconds and hundredths: "01:02:05:50".
    static std::string FormatTime(float time);

private:
    void EnforceTimeLimit();
    void FollowMinimap();
};

}  // namespace gorvanth
