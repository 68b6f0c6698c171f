// For rules about blows between people: player 1 in the middle of the arena, and bystanders who stand still.
#pragma once

#include <string>

#include "agents/agent.h"
#include "effects/status_effects.h"
#include "support/game_test.h"

namespace gorvanth {

class ArenaBlowsTest : public GameTest {
protected:
    Ref<Agent> player;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
    }

    /// Someone so many tiles east and three north of the middle, with the brain off so that he stays put.
    Ref<Agent> bystander(std::string type, float east) {
        const Ref<Agent> agent = spawnAgent(std::move(type), at(east, 3));
        agent->SetBrainActive(false);
        return agent;
    }

    /// Changes the victim's health by `amount`, as a blow from `hitter` would.
    static void hit(const Ref<Agent>& victim, const Ref<Agent>& hitter, float amount) {
        victim->justHitByAgent2 = hitter;
        victim->lastHitByAgent = hitter;
        victim->statusEffects->ChangeHealth(amount);
    }
};

}  // namespace gorvanth
