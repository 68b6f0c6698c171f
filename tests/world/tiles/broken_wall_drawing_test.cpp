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
    /// The wall tile nearest the player that has floor on both sides, north and south.
    static std::optional<Vec2i> wallNear(const Ref<Agent>& player) {
        const Ref<TileMap> walls = gc->tileInfo->tilemapWalls;
        const Ref<TileMap> floors = gc->tileInfo->tilemapFloors;
        std::optional<Vec2i> nearest;
        float nearestDistance = 0;
        for (int y = 0; y < walls->height(); ++y) {
            for (int x = 0; x < walls->width(); ++x) {
                const float away = distance(walls->cellPosition(x, y).xy(), player->curPosition);
                if (walls->tile(x, y) != engine::kNoTile && floors->tile(x, y - 1) != engine::kNoTile &&
                    floors->tile(x, y + 1) != engine::kNoTile && (!nearest || away < nearestDistance)) {
                    nearest = Vec2i{x, y};
                    nearestDistance = away;
                }
            }
        }
        return nearest;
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
    const std::optional<Vec2i> wall = wallNear(player);
    ASSERT_TRUE(wall);
    const Vec2 centre = gc->tileInfo->tilemapWalls->cellPosition(wall->x, wall->y).xy() + Vec2{0.5f, 0.5f} * kTileSize;
    // Once the doors of the lift that the floor opens with have gone.
    runFor(3s);
    gc->cameraContainer->setPositionXY(centre);
    // Frames drawn before the wall breaks keep what they found.
    engine::Renderer::capture();
    const Texture before = engine::Renderer::capture();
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
