/*
 * Checks a tile map's storage, its edit counter and its conversion between cells and positions.
 * Each test adds a map to a new node and sizes it before setting tiles. Clearing is checked
 * through the counter as well as the tiles: each tile cleared raises it by one and stamps the
 * square of cells around it.
 */
#include "engine/tiles/tile_map.h"

#include "support/engine_test.h"

namespace gorvanth {
namespace {

using TileMapTest = EngineTest;

TEST_F(TileMapTest, LayersKeepTheirTilesThroughAResizeAndTheOutsideIsEmpty) {
    const auto map = Node::create("Map")->add<TileMap>();
    map->resize(4, 3, 2);
    map->setTile(3, 2, 0, 7);
    map->setTile(1, 2, 1, 0);
    // Column 4 and, on the next line, layer 2 lie just outside the map, and such writes must be
    // dropped. Counted row by row, cell 4, 0 would land on cell 0, 1, which is why that one is
    // read first below.
    map->setTile(4, 0, 0, 9);
    map->setTile(0, 0, 2, 9);
    EXPECT_EQ(map->tile(0, 1), kNoTile);
    // Four cells a row would turn -1, 3 into cell 11, which is 3, 2 and holds a 7, so the column
    // needs its own check.
    EXPECT_EQ(map->tile(-1, 3), kNoTile);
    EXPECT_EQ(map->tile(1, 2), kNoTile);

    // A wider map moves cells in a row-by-row store: 3, 2 goes from index 11 to 15. Tiles must
    // follow their coordinates.
    map->resize(6, 6, 3);
    EXPECT_EQ(map->tile(3, 2), 7);
    // Tile 0 is a real tile and must not be taken for an empty cell.
    EXPECT_EQ(map->tile(1, 2, 1), 0);
    map->clearTile(3, 2);
    EXPECT_EQ(map->tile(3, 2), kNoTile);
    map->clear();
    EXPECT_EQ(map->tile(1, 2, 1), kNoTile);
}

TEST_F(TileMapTest, ClearingALayerEmptiesOnlyItAndMarksOnlyTheSquaresThatHeldTiles) {
    const auto map = Node::create("Map")->add<TileMap>();
    map->resize(20, 20, 2);
    map->setTile(1, 1, 0, 4);
    map->setTile(17, 9, 0, 5);
    map->setTile(2, 2, 1, 6);
    // Squares are 8 cells wide: tile 17, 9 lies in square 2, 1, and square 1, 0 holds none.
    const std::uint64_t emptySquare = map->editsIn(1, 0);
    const std::uint64_t before = map->lastEdit();

    map->clearLayer(0);
    // The map has layers 0 and 1, so this call must change nothing, the counter included.
    map->clearLayer(2);
    EXPECT_EQ(map->tile(1, 1), kNoTile);
    EXPECT_EQ(map->tile(17, 9), kNoTile);
    EXPECT_EQ(map->tile(2, 2, 1), 6);
    EXPECT_EQ(map->editsIn(1, 0), emptySquare);
    EXPECT_GT(map->editsIn(0, 0), before);
    EXPECT_GT(map->editsIn(2, 1), before);
    EXPECT_EQ(map->lastEdit(), before + 2);
}

// Clearing passes over empty runs of cells at once: tiles at the ends of runs, in the short run at the end of the map
// and in a square marked twice must all be found, and marked in the order of their cells.
TEST_F(TileMapTest, ClearingALayerFindsEveryTileAndMarksThemInTheOrderOfTheirCells) {
    const auto map = Node::create("Map")->add<TileMap>();
    map->resize(37, 3, 1);
    // Counted through the 111 cells these are 0, 15, 16, 47 and 110: both sides of a multiple of
    // 16, and the last cell.
    const Vec2i tiles[] = {{0, 0}, {15, 0}, {16, 0}, {10, 1}, {36, 2}};
    for (const Vec2i cell : tiles) {
        map->setTile(cell.x, cell.y, 0, 3);
    }
    const std::uint64_t before = map->lastEdit();

    map->clearLayer(0);
    for (const Vec2i cell : tiles) {
        EXPECT_EQ(map->tile(cell.x, cell.y), kNoTile) << cell.x << ", " << cell.y;
    }
    EXPECT_EQ(map->lastEdit(), before + 5);
    EXPECT_EQ(map->editsIn(0, 0), before + 1);
    EXPECT_EQ(map->editsIn(2, 0), before + 3);
    // Square 1, 0 holds the second and the fourth tile, and the later stamp replaces the earlier.
    EXPECT_EQ(map->editsIn(1, 0), before + 4);
    EXPECT_EQ(map->editsIn(4, 0), before + 5);
}

TEST_F(TileMapTest, ALayersCellsAreItsTilesRowAfterRow) {
    const auto map = Node::create("Map")->add<TileMap>();
    map->resize(5, 3, 2);
    // A layer without tiles so far gives an empty span, as does one the map doesn't have.
    EXPECT_TRUE(map->cells(1).empty());
    EXPECT_TRUE(map->cells(2).empty());
    map->setTile(4, 1, 1, 8);
    map->setTile(0, 2, 1, 3);
    const std::span<const std::int32_t> cells = map->cells(1);
    ASSERT_EQ(cells.size(), 15U);
    // Set after the span was taken, to show that the span looks at the live cells and is no copy.
    map->setTile(2, 0, 1, 6);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(cells[static_cast<std::size_t>(y) * 5 + x], map->tile(x, y, 1)) << x << ", " << y;
        }
    }
    EXPECT_EQ(cells[2], 6);
}

TEST_F(TileMapTest, EveryCellIsFoundAtItsCornerAndItsCentre) {
    const auto map = Node::create("Map")->add<TileMap>();
    // The shift by half a cell of 0.64 puts cell centres on whole multiples of 0.64.
    map->node()->setPosition({-0.32, -0.32});
    // Starts below zero because rounding towards zero would fail there: the centre of cell -1 lies
    // half a cell before the map's corner and would be taken for cell 0. A corner lies right on
    // the border of two cells, where the smallest rounding error picks the wrong one.
    for (int cell = -2; cell < 160; ++cell) {
        EXPECT_EQ(map->cellAt(map->cellPosition(cell, 1)), (Vec2i{cell, 1}));
        EXPECT_EQ(map->cellAt(Vec2(3, cell) * 0.64F), (Vec2i{3, cell}));
    }
}

}  // namespace
}  // namespace gorvanth
