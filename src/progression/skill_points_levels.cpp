// The level rule: the points at which each skill level ends.
#include "core/game_controller.h"
#include "progression/skill_points.h"

namespace gorvanth {

namespace {

constexpr int kPointsPerStep = 1000;
constexpr int kQuickPointsPerStep = 800;

}  // namespace

int SkillPoints::findLevelThreshold(int skillLevel) const {
    const int base = gc->challenges->contains("QuickGame") ? kQuickPointsPerStep : kPointsPerStep;
    return base * (skillLevel * (skillLevel + 1) / 2);
}

}  // namespace gorvanth
