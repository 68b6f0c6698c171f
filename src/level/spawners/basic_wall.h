#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Places the wall records of a chunk. `myPos` is a centre in world units, `myScale` a size in tiles.
class BasicWall : public Component {
public:
    void GetInfo();
    void Spawn(Shared<SpawnerBasic> spawner, std::string wallName, Vec2 myPos, Vec2 myScale,
               Ref<Chunk> startingChunkReal);
    Ref<Hole> CreateHole(Vec2 myPos, Vec2 myScale);

    Ref<TileMap> tilemapWalls;
    Ref<TileMap> tilemapFloors;
    Ref<TileMap> tilemapFloors2;
    Ref<TileMap> tilemapFloors3;
    Ref<TileMap> tilemapFloors4;
};

}  // namespace gorvanth
