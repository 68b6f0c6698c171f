/*
 * The NOT_BUILT macro follows each signature here in place of a written body, so that macro alone
 * decides what a call does.
 */
#include "menus/screens/stats_screen.h"

namespace gorvanth {

void StatsScreen::SetNormalVals() NOT_BUILT()

void StatsScreen::SetFourPlayerVals() NOT_BUILT()

void StatsScreen::RevertValues() NOT_BUILT()

void StatsScreen::DoStatsScreenUnlocks(int agentNum) NOT_BUILT()

void StatsScreen::Continue() NOT_BUILT()

void StatsScreen::NextStep() NOT_BUILT()

void StatsScreen::DoScroll(float scrollDelta) NOT_BUILT()

}  // namespace gorvanth
