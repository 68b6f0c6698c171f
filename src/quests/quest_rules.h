// Small questions that the mission code asks over and over: who is out of play, whether several people play, and the
// names of the sides of a relation. Shared by the sources of `Quests` only.
#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth::quest_rules {

/// Dead for good: it will not rise again, or it rose as a zombie, and it is not just teleporting.
bool finished(const Ref<Agent>& agent);
/// Co-op, four players or online.
bool severalPlayers();
/// The agent behind a playfield object, or empty.
Ref<Agent> agentOf(const Ref<PlayfieldObject>& thing);
Ref<ObjectReal> objectOf(const Ref<PlayfieldObject>& thing);
/// The player agent that holds an item of that name, first in list order.
Ref<Agent> playerHolding(std::string_view itemName);
bool anyPlayerHolds(std::string_view itemName);
bool holds(const Ref<Agent>& agent, std::string_view itemName);
/// The first item lying in the level whose record has that name; the unmarked form skips those with a marker.
Ref<Item> worldItemNamed(std::string_view itemName, bool unmarkedOnly = false);
Ref<ObjectReal> firstObjectNamed(std::string_view objectName);
/// Relations in the sense of giving and taking sides.
bool friendlyRel(std::string_view rel);

}  // namespace gorvanth::quest_rules
