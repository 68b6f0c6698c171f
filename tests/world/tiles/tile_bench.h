// The tile grid on its own: the controller and its random lists, the drawn layers and the two grid components, with
// no level around them. Walls and floors are marked the way the level build marks them, then painted.
#pragma once

#include "core/consts.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "engine/tiles/tile_map.h"
#include "support/engine_test.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/tile_logic.h"

namespace gorvanth {

class TileBench : public EngineTest {
protected:
    static constexpr int kWallBase = 36;
    static constexpr int kWallTopBase = 70;
    static constexpr int kPlaceholder = 0;

    TileBench() {
        const Ref<Node> managers = Node::create("Managers");
        managers->setActive(false);
        gc = managers->add<GameController>();
        gc->serverPlayer = true;
        gc->rnd = gc->randomSelection = managers->add<RandomSelection>();
        gc->rnd->LoadRandomnessEarly();
        instantiate("TileMaps");

        const Ref<Node> script = Node::create("ScriptObject");
        script->setActive(false);
        script->add<TileLogic>();
        tiles = gc->tileInfo = script->add<TileInfo>();
        gc->scriptObject = script;
        script->setActive(true);
    }

    TileData& tile(int x, int y) const { return *(*tiles->tileArray)(x, y); }

    /// Marks a wall of that kind on the tile, as a wall spawner does.
    void markWall(int x, int y, wallMaterialType material = wallMaterialType::Normal) const {
        TileData& wall = tile(x, y);
        wall.wallMaterial = wall.wallMaterialOriginal = material;
        wall.wallMaterialOffset = kWallBase;
        wall.wallMaterialOffsetTop = kWallTopBase;
        tiles->tilemapWalls->setTile(x, y, 0, kPlaceholder);
    }

    /// The tile of a piece of the top of the wall below (x, y), as an offset from the wall's top base.
    int piece(int x, int y, int layer) const {
        const int drawn = tiles->tilemapWallTops->tile(x, y, layer);
        return drawn == kNoTile ? kNoTile : drawn - kWallTopBase;
    }

    int shadow(int x, int y) const { return tiles->tilemapShadows->tile(x, y); }

    Ref<TileInfo> tiles;
};

}  // namespace gorvanth
