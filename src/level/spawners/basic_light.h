#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Places the light records of a chunk. `myPos` is a centre in world units, `myScale` a size in tiles.
class BasicLight : public Component {
public:
    void GetInfo();
    void Spawn(Shared<SpawnerBasic> spawner, std::string lightRealName, Vec2 myPos, Vec2 myScale,
               Ref<Chunk> startingChunkReal);

    Ref<TileMap> tilemapWalls;
};

}  // namespace gorvanth
