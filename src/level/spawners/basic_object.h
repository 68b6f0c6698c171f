#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Places the world object records of a chunk. `myPos` is a centre in world units, `myScale` a size in tiles.
class BasicObject : public Component {
public:
    void GetInfo();
    void Spawn(Shared<SpawnerBasic> spawner, std::string objectRealName, Vec2 myPos, Vec2 myScale,
               Ref<Chunk> startingChunkReal);
    float AdjustZ(Vec2 myPos, bool onFloor, bool onShadowLayer, bool beneathPlayer);

    Ref<TileMap> tilemapWalls;
    bool sortingLayerNameFloors = false;  ///< the object being placed goes on the floor layer
};

}  // namespace gorvanth
