#pragma once

#include <string>

#include "agents/ai/goal.h"
#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

// Goals of fighting: the battle with its engagement and searches, and the biting and feeding of the
// creatures that do so.

class GoalBattle : public Goal {
public:
    GoalBattle() : Goal("Battle", goalType::Battle) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<Agent> battlingAgent;
    int numSearches = 3;  ///< searches left
    bool onSearch = false;
    Shared<Relationship> relationship;  ///< toward `battlingAgent`, taken at activation
    int timeInCombat = 0;               ///< ticks
    int takeDrugsThreshold = 0;         ///< ticks
};

class GoalCombatEngage : public Goal {
public:
    GoalCombatEngage() : Goal("CombatEngage", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<Agent> battlingAgent;
};

class GoalBite : public Goal {
public:
    GoalBite() : Goal("Bite", goalType::Bite) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<Agent> bitingTarget;
};

class GoalBiteReal : public Goal {
public:
    GoalBiteReal() : Goal("BiteReal", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    bool currentlyBiting = false;
};

class GoalCannibalize : public Goal {
public:
    GoalCannibalize() : Goal("Cannibalize", goalType::Cannibalize) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<Agent> cannibalizingTarget;      ///< the corpse
    float attemptedCannibalizeTime = 0;  ///< ticks without feeding
};

class GoalCannibalizeReal : public Goal {
public:
    GoalCannibalizeReal() : Goal("CannibalizeReal", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    bool currentlyCannibalizing = false;
};

}  // namespace gorvanth
