#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Awards an agent experience and levels it up. The totals of the run live in SessionData.
class SkillPoints : public Component {
public:
    Ref<Agent> agent;
    int levelsGained = 0;  // not yet spent on traits
    bool justGainedLevel = false;

    void onCreate() override;
    void RevertAllVars();

    /// The total of points at which the level ends.
    int findLevelThreshold(int skillLevel) const;

    /// `extraNum` is a count or a grade, depending on the type. The award lands a moment later.
    void AddPoints(std::string pointsType, int extraNum = 1);
    Routine AddPointsLate(std::string pointsType, int extraNum);
    Routine CancelJustGainedLevel();
    /// `points` are already scaled; `pointsType` is the caption's key.
    void ApplyAward(std::string pointsType, int points);
    void GainLevel(const std::string& pointsType, int points, Color colour, bool shown);
    void SpawnSkillPointsStatusText(std::string pointsType, int myPoints);

    /// Makes the other copies of a found treasure ordinary items.
    void RemoveTreasureVal(int treasureVal);
};

}  // namespace gorvanth
