// What the door's sources share: its host test, its sprite names, its path tags and the steps that one source starts
// and another defines.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "world/objects/furniture/door.h"

namespace gorvanth::door_steps {

/// Path tags of the door's tile, which decide who may plan a way through it.
inline constexpr int kOpenTag = 2;
inline constexpr int kLockedTag = 4;
inline constexpr int kPrisonTag = 5;
inline constexpr int kOutsideTag = 8;

inline constexpr float kCooldown = 0.25f;

/// The host decides; a client that controls the level counts as one.
bool isHost();
bool sideways(const Door& door);
/// The door's sprite of that name, with "NS" for a door that faces east or west.
std::string spriteName(const Door& door, std::string_view name);
void setPathTag(Door& door, int tag, bool onlyIfChanged);
/// Shows the door's own name from the object name table, with the table's text of a state key in the second slot
/// (none when the key is empty).
void showName(Door& door, std::string_view stateKey = "");

/// The main set-up, once the level or the door's chunk has loaded.
void Start2(Door& door);
/// Makes a door beside bars hard.
Routine BarsTest(Ref<Door> door);
/// The second ownership check after a prison or no-entry door is opened.
Routine DelayedOwnCheck(Ref<Door> door, Ref<Agent> agent);
/// The shadows that a closed door casts; an open one casts none.
void showShadows(Door& door, bool shown);
/// A door of a prison or a hotel uses up one key of its chunk once it has been unlocked.
void UseUpChunkKey(Door& door);
/// Notices a prison whose wall is already down.
Routine PrisonEdgeTest(Ref<Door> door);

}  // namespace gorvanth::door_steps
