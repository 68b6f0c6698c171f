// The open world's map: drawn around the first player's chunk, and scrolled so that the player's marker stays over the
// player's place on the picture, and in its place in the frame, as the player walks from chunk to chunk.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/tiles/tile_map.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "hud/main_gui.h"
#include "hud/widgets/minimap.h"
#include "level/streaming/streaming_tile_array.h"
#include "level/streaming/streaming_tilemaps.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_chunk.h"
#include "support/game_test.h"
#include "world/tiles/tile_data.h"

namespace gorvanth {
namespace {

class MinimapStreamingTest : public GameTest {
protected:
    void SetUp() override {
        player = startGame({.seed = "abc", .streamingWorld = true});
        ASSERT_TRUE(player);
        player->statusEffects->AddStatusEffect("Invincible");
        gc->mainGUI->ShowMinimap();
        runFor(0.5s);
        ASSERT_TRUE(map().canvas && map().canvas->enabled());
    }

    static Minimap& map() { return *gc->minimap; }
    static StreamingWorld& world() { return *gc->streamingWorldController; }

    void walkTo(Vec2i cell) {
        world().LoadWorldChunk(cell);
        place(player, StreamingWorld::WorldCellCentre(cell) + Vec2(0.2F, -0.3F));
        runFrames(30);
        ASSERT_EQ(gc->playerAgent, player);
    }

    /// Where on the screen the picture shows a point of the world: the picture holds the ten chunks from four before
    /// the player's own, one pixel to a tile.
    Vec2 pictureScreenPoint(Vec2 place) const {
        const Vec2i chunk = StreamingWorld::WorldCellAt(player->node()->position().xy());
        const Rect picture = map().image->rectNode()->screenRect();
        const Vec2 tiles = place / 0.64F - Vec2(chunk.x - 4, chunk.y - 4) * 16.0F;
        return picture.min() + tiles * (picture.width / Minimap::kMapSize);
    }

    Vec2 markerScreenPoint() const { return map().playerMarkers[0]->screenRect().center(); }

    /// One picture pixel, on the screen.
    float pixelOnScreen() const { return map().image->rectNode()->screenRect().width / Minimap::kMapSize; }

    /// The tiles of the player's chunk that the picture marks (walls, bars, wire), each with the pixel that shows it
    /// and the colour that pixel should have.
    List<std::tuple<Vec2i, Rgba, Rgba>> markedTilesOfPlayersChunk() const {
        List<std::tuple<Vec2i, Rgba, Rgba>> found;
        const Vec2i chunk = StreamingWorld::WorldCellAt(player->node()->position().xy());
        for (const Shared<StreamingTilemaps>& maps : world().tilemaps) {
            if (maps->worldChunkPos != Vec2(chunk.x, chunk.y)) {
                continue;
            }
            const Grid<Shared<TileData>>& tiles = *maps->streamingTileArray->tileArray;
            for (int i = 0; i < 16; i++) {
                for (int j = 0; j < 16; j++) {
                    const bool wall = maps->tilemapWalls->tile(i, j, 0) != kNoTile;
                    const bool fence =
                        oneOf(tiles(i, j)->wallMaterial, {wallMaterialType::Bars, wallMaterialType::BarbedWire});
                    if (wall || fence) {
                        const Vec2i pixel{64 + i, 64 + j};
                        found.add({pixel, map().texture->pixel(pixel.x, Minimap::kMapSize - 1 - pixel.y),
                                   toRgba(wall ? map().blackColor : map().waterColor)});
                    }
                }
            }
        }
        return found;
    }

    /// Cells near the start that hold a chunk, to walk through.
    static List<Vec2i> cellsNear(Vec2i start) {
        List<Vec2i> cells;
        for (int dx = -3; dx <= 3; dx++) {
            for (int dy = -3; dy <= 3; dy++) {
                const Vec2i cell = start + Vec2i{dx, dy};
                if (world().worldChunks.contains(cell.x, cell.y) &&
                    world().worldChunks(cell.x, cell.y)->chunkName != "BorderWall" &&
                    !oneOf(world().worldChunks(cell.x, cell.y)->chunkShape, {10, 11, 21})) {
                    cells.add(cell);
                }
            }
        }
        return cells;
    }

    Ref<Agent> player;
};

TEST_F(MinimapStreamingTest, ThePlayersMarkerStaysOverThePlayersPlaceAsThePlayerCrossesChunks) {
    EXPECT_TRUE(map().node()->get<RectMask>());
    const Vec2i start = StreamingWorld::WorldCellAt(player->node()->position().xy());
    const Vec2 still = markerScreenPoint();
    // The frame's middle, where the first look puts the player.
    EXPECT_NEAR(still.x, map().node()->get<RectNode>()->screenRect().center().x, pixelOnScreen());
    int markedSeen = 0;
    const List<Vec2i> cells = cellsNear(start);
    ASSERT_GE(cells.size(), 3);
    for (const Vec2i cell : cells) {
        SCOPED_TRACE(::testing::Message() << "cell " << cell.x << ", " << cell.y);
        walkTo(cell);
        ASSERT_EQ(StreamingWorld::WorldCellAt(player->node()->position().xy()), cell);
        const Vec2 marker = markerScreenPoint();
        const Vec2 place = pictureScreenPoint(player->node()->position().xy());
        EXPECT_NEAR(marker.x, place.x, pixelOnScreen());
        EXPECT_NEAR(marker.y, place.y, pixelOnScreen());
        // The player's marker keeps its place in the frame; the streets move under it.
        EXPECT_NEAR(marker.x, still.x, pixelOnScreen());
        EXPECT_NEAR(marker.y, still.y, pixelOnScreen());
        for (const auto& [pixel, shown, wanted] : markedTilesOfPlayersChunk()) {
            EXPECT_EQ(shown, wanted) << pixel.x << ", " << pixel.y;
            markedSeen++;
        }
    }
    EXPECT_GT(markedSeen, 0);
}

TEST_F(MinimapStreamingTest, TheStartAndEndMarkersStandOverTheWorldsOwnStartAndEnd) {
    ASSERT_NE(world().endCell.x, StreamingWorld::kNoCell);
    const auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        for (const auto& [marker, cell] :
             {std::pair{map().startingChunk, world().startCell}, std::pair{map().endingChunk, world().endCell}}) {
            EXPECT_EQ(world().worldChunks(cell.x, cell.y)->chunkShape, marker == map().startingChunk ? 10 : 11);
            ASSERT_TRUE(marker->node()->activeInHierarchy());
            const Vec2 shown = marker->rectNode()->screenRect().center();
            const Vec2 wanted = pictureScreenPoint(StreamingWorld::WorldCellCentre(cell));
            EXPECT_NEAR(shown.x, wanted.x, pixelOnScreen());
            EXPECT_NEAR(shown.y, wanted.y, pixelOnScreen());
        }
    };
    check("at the arrival");
    // The quest sheet's map, which starts only when the sheet first opens, keeps them shown, in its own units.
    gc->mainGUI->ShowQuestSheet(nullptr);
    runFrames(5);
    const Minimap& big = *gc->minimapBig;
    ASSERT_TRUE(big.node()->activeInHierarchy());
    for (const auto& [marker, cell] :
         {std::pair{big.startingChunk, world().startCell}, std::pair{big.endingChunk, world().endCell}}) {
        EXPECT_TRUE(marker->node()->activeInHierarchy());
        const Vec2 tiles = StreamingWorld::WorldCellCentre(cell) / 0.64F;
        const Vec2i arrival = StreamingWorld::WorldCellAt(player->node()->position().xy());
        const Vec2 onPicture = (tiles - Vec2(arrival.x - 4, arrival.y - 4) * 16.0F) * 5.0F;
        EXPECT_NEAR(marker->rectNode()->anchoredPosition().x, onPicture.x, 5.0F);
        EXPECT_NEAR(marker->rectNode()->anchoredPosition().y, onPicture.y, 5.0F);
    }
    gc->mainGUI->HideQuestSheet();
    runFrames(5);
    // Still over them once the picture has been drawn again a few chunks on.
    const List<Vec2i> cells = cellsNear(world().startCell);
    ASSERT_FALSE(cells.empty());
    walkTo(cells.last());
    check("a few chunks on");
}

}  // namespace
}  // namespace gorvanth
