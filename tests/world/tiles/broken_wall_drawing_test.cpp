#include <algorithm>
#include <optional>

#include "agents/agent.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"
#include "engine/render/tile_map_renderer.h"
#include "engine/tiles/tile_map.h"
#include "support/game_test.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using engine::TileMapRenderer;

class BrokenWallDrawingTest : public GameTest {
protected:
    /// A wall tile whose cell, and the cells round it, the main camera shows.
    std::optional<Vec2i> wallInView(const Ref<Agent>& player) const {
        const Ref<TileMap> walls = gc->tileInfo->tilemapWalls;
        const Rect view = engine::Camera::main()->worldRect();
        const Vec2i middle{static_cast<int>(player->curPosition.x / kTileSize),
                           static_cast<int>(player->curPosition.y / kTileSize)};
        for (int distance = 1; distance < 8; ++distance) {
            for (int y = middle.y - distance; y <= middle.y + distance; ++y) {
                for (int x = middle.x - distance; x <= middle.x + distance; ++x) {
                    const Vec2 corner = walls->cellPosition(x, y).xy();
                    const Rect around =
                        Rect::between(corner - Vec2{kTileSize, kTileSize}, corner + Vec2{2 * kTileSize, 2 * kTileSize});
                    if (walls->tile(x, y) != engine::kNoTile && view.contains(around.min()) &&
                        view.contains(around.max())) {
                        return Vec2i{x, y};
                    }
                }
            }
        }
        return std::nullopt;
    }

    /// Puts a new renderer in the place of each one that draws a tile map, as a renderer that has kept nothing yet.
    static void renewTileMapRenderers() {
        std::vector<TileMapRenderer*> renderers;
        for (engine::Drawable* drawable : engine::Drawable::enlisted()) {
            if (auto* renderer = dynamic_cast<TileMapRenderer*>(drawable)) {
                renderers.push_back(renderer);
            }
        }
        for (TileMapRenderer* old : renderers) {
            const Ref<TileMapRenderer> fresh = old->node()->add<TileMapRenderer>();
            fresh->layer = old->layer;
            fresh->source = old->source;
            fresh->color = old->color;
            fresh->isLit = old->isLit;
            fresh->sortingLayer = old->sortingLayer;
            fresh->sortingOrder = old->sortingOrder;
            old->setEnabled(false);
        }
    }
};

TEST_F(BrokenWallDrawingTest, AWallBrokenOnAFloorIsDrawnGoneInTheNextFrame) {
    const Ref<Agent> player = startGame();
    const std::optional<Vec2i> wall = wallInView(player);
    ASSERT_TRUE(wall) << "no wall near the start";
    // Frames drawn before the wall breaks keep what they found.
    engine::Renderer::capture();
    const Texture before = engine::Renderer::capture();
    const Vec2 centre = gc->tileInfo->tilemapWalls->cellPosition(wall->x, wall->y).xy() + Vec2{0.5f, 0.5f} * kTileSize;
    gc->tileInfo->DestroyWallTileAtPosition(centre.x, centre.y);
    ASSERT_EQ(gc->tileInfo->tilemapWalls->tile(wall->x, wall->y), engine::kNoTile);

    const Texture after = engine::Renderer::capture();
    renewTileMapRenderers();
    const Texture drawnAfresh = engine::Renderer::capture();
    EXPECT_FALSE(std::ranges::equal(before.pixels(), after.pixels())) << "the broken wall shows";
    EXPECT_TRUE(std::ranges::equal(after.pixels(), drawnAfresh.pixels()));
}

}  // namespace
}  // namespace gorvanth
