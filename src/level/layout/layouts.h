// The three ways to decide which cells make up a level. LoadLevel::CreateInitialMap picks one.
#pragma once

#include "core/fwd.h"

namespace gorvanth {

/// Streets that grow from the middle, with the start in the south and the exit in the north.
void layOutStreets(LoadLevel& loader);
/// One winding path of rooms, cut into sectors by locked doors, with side branches that hold the keys.
void layOutSectors(LoadLevel& loader);
/// Whether every chunk of the loader's `customLevel`, which may come from anyone's file, lies within the grid.
bool customLevelFitsGrid(LoadLevel& loader);
/// The cells of the loader's `customLevel`.
void layOutCustomLevel(LoadLevel& loader);

}  // namespace gorvanth
