#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/tiles/tile_enums.h"

namespace gorvanth {

/// Places the floor records of a chunk. `myPos` is a centre in world units, `myScale` a size in tiles.
class BasicFloor : public Component {
public:
    void GetInfo();
    void Spawn(Shared<SpawnerBasic> spawner, std::string floorName, Vec2 myPos, Vec2 myScale,
               Ref<Chunk> startingChunkReal);
    void SetExtraFloorParams(Shared<SpawnerBasic> spawner, int xPosition, int yPosition, floorMaterialType floorType,
                             Shared<Grid<Shared<TileData>>> myTileArray);

    Ref<TileMap> tilemapWalls;
    Ref<TileMap> tilemapFloors;
    Ref<TileMap> tilemapFloors2;
    Ref<TileMap> tilemapFloors3;
    Ref<TileMap> tilemapFloors4;
};

}  // namespace gorvanth
