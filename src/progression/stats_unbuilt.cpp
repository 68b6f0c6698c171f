/*
 * Gives members of Stats a NOT_BUILT body instead of the one in stats.cpp, so a program links only
 * one of them.
 */
#include "progression/stats.h"

namespace gorvanth {

void Stats::RealStart() NOT_BUILT()

void Stats::UpdateStats() NOT_BUILT()

void Stats::AddToStat(Ref<Agent> myAgent, std::string statName, int numPoints) NOT_BUILT()

void Stats::AddToStat(Ref<Agent> myAgent, std::string statName, bool trueFalse) NOT_BUILT()

void Stats::AddDestructionQuestPoints() NOT_BUILT()

}  // namespace gorvanth
