/*
 * Gives onCreate and the three single-tile painters of TileLogic a NOT_BUILT() body instead of
 * logic.
 */
#include "world/tiles/tile_logic.h"

namespace gorvanth {

void TileLogic::onCreate() NOT_BUILT()

void TileLogic::SetupWalls(int x, int y) NOT_BUILT()

void TileLogic::setupWallNearDoor(int x, int y, int nearDoor) NOT_BUILT()

void TileLogic::SetupShadows(int x, int y) NOT_BUILT()

}  // namespace gorvanth
