/*
 * Defines SkillBar methods through NOT_BUILT() in place of the working bodies; their signatures
 * must keep matching the header, or they no longer define its members.
 */
#include "hud/widgets/skill_bar.h"

namespace gorvanth {

void SkillBar::RealAwake() NOT_BUILT()

void SkillBar::RealAwakeB() NOT_BUILT()

void SkillBar::RealStart() NOT_BUILT()

void SkillBar::RealStartB() NOT_BUILT()

void SkillBar::StartChange(bool newLevel) NOT_BUILT()

void SkillBar::StartAnim(int myPoints, std::string pointsType, Color myColor) NOT_BUILT()

void SkillBar::UpdateSkillBar() NOT_BUILT()

void SkillBar::UpdateSkillText() NOT_BUILT()

void SkillBar::ClearDynamicText() NOT_BUILT()

}  // namespace gorvanth
