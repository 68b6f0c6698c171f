// Small rules that several parts of the big quests share: the reseeded draw, the tests on agents, and the floors.
#pragma once

#include <string_view>

#include "core/fwd.h"

namespace gorvanth::bigquest {

/// Seeds the shared generator so that a player's draw repeats when a floor is rebuilt from the same seed.
void reseed(const Agent& player);
/// Not dead, or only seeming so while teleporting.
bool aliveEnough(const Agent& agent);
/// Counts as dealt with for the quests that fight agents.
bool defeated(const Agent& agent);
/// A quick game has ten floors in areas of two.
bool quickGame();
/// The floor of the run, 1 being the first.
int floorNumber();
/// The index of the player's slot in the run's records.
int slotOf(const Agent& player);
/// Whether a player of this machine has that big quest, and so wants to see its markers.
bool anyLocalPlayerWith(std::string_view bigQuest);

/// The floor's choice of targets, or the set-up, of the player's big quest; `position` is its place in the player list.
void runTargetRule(Quests& quests, Agent& player, int position);

}  // namespace gorvanth::bigquest
