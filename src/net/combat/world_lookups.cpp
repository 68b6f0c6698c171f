/*
 * Turns world points into tiles and into the objects lying there, so that damage to an object
 * without a network id can be passed on by position. Callers test a client's point with onTheFloor
 * before they look it up with simpleObjectAt.
 */
#include "net/combat/world_lookups.h"

#include <cmath>

#include "core/consts.h"
#include "core/game_controller.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

int tileOf(float coordinate) {
    // Tiles are centred on multiples of kTileSize: 2.4 tiles gives floor(2.9) = 2, and 2.5 gives
    // 3. Flooring keeps -0.6 tiles at -1, where a plain cast would give 0.
    return static_cast<int>(std::floor((coordinate + kTileSize / 2) / kTileSize));
}

bool onGrid(const TileGrid& grid, int x, int y) {
    return x >= 0 && y >= 0 && x < grid.width() && y < grid.height();
}

}  // namespace

bool onTheFloor(Vec2 point) {
    // NaN and infinity must go before tileOf, since casting them to int is undefined.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !gc->tileInfo) {
        return false;
    }
    TileInfo& tiles = *gc->tileInfo;
    const int x = tileOf(point.x);
    const int y = tileOf(point.y);
    if (gc->streamingWorld && gc->streamingWorldController) {
        const Shared<TileGrid> chunk = tiles.GetTileArray(x, y);
        // The level's original array does not count as a streamed chunk.
        return chunk && chunk != tiles.tileArrayOriginal;
    }
    return tiles.tileArray && onGrid(*tiles.tileArray, x, y);
}

Ref<ObjectReal> simpleObjectAt(Vec2 point) {
    TileInfo& tiles = *gc->tileInfo;
    if (const Ref<Node> collider = tiles.IsOverlapping(point, "ObjectReal")) {
        // A tagged node without an ObjectReal falls through to the sprite lookup.
        if (const Ref<ObjectReal> object = collider->get<ObjectReal>()) {
            return object;
        }
    }
    const Ref<Node> spriteNode = tiles.IsOverlapping(point, "ObjectRealSprite");
    const Ref<ObjectSprite> sprite = spriteNode ? spriteNode->get<ObjectSprite>() : Ref<ObjectSprite>();
    return sprite ? sprite->objectReal : Ref<ObjectReal>();
}

}  // namespace gorvanth
