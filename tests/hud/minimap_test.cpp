// The level map's picture follows the tiles.
#include "hud/widgets/minimap.h"

#include "core/game_controller.h"
#include "engine/tiles/tile_map.h"
#include "engine/ui/image.h"
#include "support/game_test.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Reads single pixels of the level map's texture to check the colour that each kind of tile gets.
// The texture's rows run opposite to the tiles', so tile row y is read at kMapSize - 1 - y, and
// tile row 0 is the last one. The test prepares three neighbouring tiles, paints the whole map
// once, then repaints single tiles through the two calls made for that.
Rgba mapPixel(const Minimap& map, int x, int y) {
    return map.texture->pixel(x, Minimap::kMapSize - 1 - y);
}

TEST_F(GameTest, TheMapPaintsWallsBlackAndFollowsBrokenBarsAndOoze) {
    startInArena("Soldier");
    Minimap& map = *gc->minimap;
    TileInfo& tiles = *gc->tileInfo;
    constexpr int kX = 70;
    constexpr int kY = 71;
    tiles.tilemapWalls->setTile(kX, kY, 0, 0);
    const Shared<TileData> bars = tiles.GetTileDataInt(kX + 1, kY);
    // With no wall tile left here, the pixel's colour has to come from the material in the tile's
    // data. The window's tile is prepared in the same way.
    tiles.tilemapWalls->clearTile(kX + 1, kY);
    bars->wallMaterial = wallMaterialType::Bars;
    const Shared<TileData> window = tiles.GetTileDataInt(kX + 2, kY);
    tiles.tilemapWalls->clearTile(kX + 2, kY);
    window->wallMaterial = wallMaterialType::Window;
    map.UpdateMiniMap();
    EXPECT_EQ(mapPixel(map, kX, kY), toRgba(map.blackColor));
    EXPECT_EQ(mapPixel(map, kX + 1, kY), toRgba(map.waterColor));
    EXPECT_EQ(mapPixel(map, kX + 2, kY), toRgba(map.windowColor));
    ASSERT_TRUE(map.image);
    EXPECT_EQ(map.image->texture, map.texture);

    // The data still says Bars, and the pixel has to turn gray all the same: this call paints the
    // tile as broken through.
    map.UpdateMiniMapTile(kX + 1, kY);
    EXPECT_EQ(mapPixel(map, kX + 1, kY), toRgba(map.grayColor));
    map.UpdateMiniMapTileOozeLight(kX + 3, kY);
    EXPECT_EQ(mapPixel(map, kX + 3, kY), toRgba(map.waterColor));
}

}  // namespace
}  // namespace gorvanth
