#pragma once

#include <string>

#include "agents/ai/goal.h"
#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

// The reaction to a heard noise: answering a door or window, looking where it came from, or hunting a
// culprit that it gave away.

/// What one activation of a noise reaction knows about the listener and the noise.
struct NoiseSituation {
    bool victim = false;
    bool doorAnswerer = false;
    bool windowAnswerer = false;
    bool elsewhere = false;  ///< the noise is on ground that another owner, or another chunk, holds
    bool blocked = false;    ///< prison bars or a lockdown lie between
    bool home = false;       ///< the noise is on the listener's own ground
    bool deadly = false;     ///< going there means going outdoors while that harms
};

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

private:
    // Steps of the plan
    void AddStep(Shared<Goal> step);
    void PathTo(Vec3 position);
    void Pause(float seconds);
    void TurnTo(Vec3 position);
    void Investigate(bool home);
    void Say();
    void TurnAndPause(bool doorAnswerer, bool windowAnswerer);
    void AddPathToLastSeen(Ref<Agent> culprit, Shared<Relationship> rel);

    // Deciding once
    bool IsVictim() const;
    void WalkOver(const NoiseSituation& here);
    void Judge(NoiseSituation& here);
    bool DecideAsBystander(const NoiseSituation& here);
    void LookOutForFriends(const NoiseSituation& here);
    void StartHunt(bool deadly);

    // Every tick
    void StopLookingWhenThere();
    void Dance();
    void Hunt();
};

}  // namespace gorvanth
