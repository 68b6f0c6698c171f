#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A local player's skill points and level, and the captions of the points just earned.
class SkillBar : public Component {
public:
    Ref<Agent> agent;
    Ref<Label> skillText;
    Ref<Label> skillBarLevelNum;
    Ref<Node> dTr;  ///< the fill; its x scale is the fraction
    List<std::string> DynamicTextQueue;
    List<Color> ColorQueue;

    void RealAwake();
    void RealAwakeB();
    void RealStart();
    void RealStartB();
    void StartChange(bool newLevel);
    void StartAnim(int myPoints, std::string pointsType, Color myColor);
    void UpdateSkillBar();
    void UpdateSkillText();
    void ClearDynamicText();
};

}  // namespace gorvanth
