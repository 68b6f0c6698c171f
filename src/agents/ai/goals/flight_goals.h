#pragma once

#include <string>

#include "agents/ai/goal.h"
#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

// Goals of running away, hiding, and looking for someone or something: flight from agents and danger
// zones, investigations, searches and curiosity.

class GoalFlee : public Goal {
public:
    GoalFlee() : Goal("Flee", goalType::Flee) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<Agent> fleeingAgent;
};

class GoalFleeDanger : public Goal {
public:
    GoalFleeDanger() : Goal("FleeDanger", goalType::FleeDanger) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<Danger> danger;
    std::string dangerType;
    dangerStatus dangerTypeCode = dangerStatus::None;
    Vec3 dangerPos;
};

class GoalWaitForDangerEnd : public Goal {
public:
    GoalWaitForDangerEnd() : Goal("WaitForDangerEnd", goalType::WaitForDangerEnd) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<Danger> danger;
};

class GoalHide : public Goal {
public:
    GoalHide() : Goal("Hide", goalType::Hide) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;
};

class GoalSearch : public Goal {
public:
    GoalSearch() : Goal("Search", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Ref<PlayfieldObject> searchObject;  ///< an agent unless the kind is "Whodunit"
    std::string searchType;
};

class GoalInvestigate : public Goal {
public:
    GoalInvestigate() : Goal("Investigate", goalType::Investigate, true) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Vec3 investigatePosition;
    Vec3 searchPosition;
    int numSearches = 3;
    bool onSearch = false;
};

class GoalCurious : public Goal {
public:
    GoalCurious() : Goal("Curious", goalType::None) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Vec3 curiousPosition;
};

class GoalCuriousObject : public Goal {
public:
    GoalCuriousObject() : Goal("CuriousObject", goalType::CuriousObject) {}
    void Activate() override;
    void Process() override;
    void Terminate() override;

    Shared<Interest> interest;
    Ref<PlayfieldObject> playfieldObject;

private:
    /// Ends a walk that can get no nearer, with the object's bulk or a counter in the way.
    void SettleWhereStuck();

    float closestApproach = 0;  ///< world units from the object
    int ticksWithoutProgress = 0;
};

}  // namespace gorvanth
