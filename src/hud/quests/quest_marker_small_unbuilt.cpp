/*
 * Defines three QuestMarkerSmall methods through NOT_BUILT; quest_marker_small.cpp defines them
 * too, so link only one.
 */
#include "hud/quests/quest_marker_small.h"
#include "engine/engine.h"

namespace gorvanth {

void QuestMarkerSmall::StartReal() NOT_BUILT()

void QuestMarkerSmall::RevertAllVars() NOT_BUILT()

std::string QuestMarkerSmall::TeleportToMarker(Ref<Agent> myAgent, bool testing) NOT_BUILT({})

}  // namespace gorvanth
