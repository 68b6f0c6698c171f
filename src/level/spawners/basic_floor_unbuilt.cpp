/*
 * Defines BasicFloor's GetInfo, Spawn and SetExtraFloorParams with the NOT_BUILT macro as their
 * whole body, so that callers have definitions to link against.
 */
#include "level/spawners/basic_floor.h"

namespace gorvanth {

void BasicFloor::GetInfo() NOT_BUILT()

void BasicFloor::Spawn(Shared<SpawnerBasic> spawner, std::string floorName, Vec2 myPos, Vec2 myScale,
    Ref<Chunk> startingChunkReal) NOT_BUILT()

void BasicFloor::SetExtraFloorParams(Shared<SpawnerBasic> spawner, int xPosition, int yPosition,
    floorMaterialType floorType, Shared<Grid<Shared<TileData>>> myTileArray) NOT_BUILT()

}  // namespace gorvanth
