// A fixture for the goal tests: the test, not the AI tick, drives the goal it hands to an agent, so what the goal does
// is all that happens to that agent's plans. Its other per-frame upkeep (timers, pauses) runs as usual.
#pragma once

#include "agents/ai/brain.h"
#include "agents/ai/goal.h"
#include "level/load_level.h"
#include "support/game_test.h"

namespace gorvanth {

class GoalsTest : public GameTest {
protected:
    static constexpr int kFramesPerTick = 6;

    /// Takes the agent out of the AI tick, once it has joined it a moment after its spawn, and attaches the goal.
    template <class G>
    Shared<G> assign(Ref<Agent> agent, Shared<G> goal) {
        const auto joined = [&] {
            for (const List<Ref<Agent>>& group : gc->loadLevel->AIOffsetGroups) {
                if (group.contains(agent)) {
                    return true;
                }
            }
            return false;
        };
        if (!held.contains(agent)) {
            EXPECT_TRUE(runUntil(joined, 1s));
            held.add(agent);
        }
        for (int group = 0; group < gc->loadLevel->AIOffsetGroups.size(); ++group) {
            gc->loadLevel->AIOffsetGroups[group].remove(agent);
        }
        goal->agent = agent;
        goal->brain = agent->brain;
        return goal;
    }

    /// Lets a tick's worth of frames pass and processes the goal, as often as asked.
    void think(const Shared<Goal>& goal, int ticks = 1) {
        for (int tick = 0; tick < ticks; ++tick) {
            runFrames(kFramesPerTick);
            goal->Process();
        }
    }

    List<Ref<Agent>> held;  ///< the agents taken out of the AI tick

    static bool done(const Shared<Goal>& goal) { return goal->goalStateCode == goalStatus::Completed; }
    static bool failed(const Shared<Goal>& goal) { return goal->goalStateCode == goalStatus::Failed; }
    static std::string firstStep(const Shared<Goal>& goal) {
        return goal->SubGoals.size() > 0 ? goal->SubGoals[0]->goalName : std::string();
    }
};

}  // namespace gorvanth
