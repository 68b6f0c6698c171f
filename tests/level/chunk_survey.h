// A chunk's elements put back on a tile grid, to ask where things stand and where one can walk.
#pragma once

#include "engine/engine.h"
#include "level/content/chunk_data.h"
#include "level/content/spawner_basic.h"

namespace gorvanth {

class ChunkSurvey {
public:
    /// Counted from the south-west corner.
    struct Spot {
        int x = 0;
        int y = 0;

        Spot operator+(Spot other) const { return {x + other.x, y + other.y}; }
        Spot operator-(Spot other) const { return {x - other.x, y - other.y}; }
    };

    struct Tile {
        bool wall = false;  ///< or window
        bool door = false;
        bool floor = false;
        bool obstacle = false;  ///< furniture or a pit
        int prison = 0;
    };

    static constexpr Spot kSteps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

    explicit ChunkSurvey(Shared<ChunkData> chunk)
        : ChunkSurvey(chunk, chunk->shape == 6 ? 32 : 16, oneOf(chunk->shape, {5, 6}) ? 32 : 16) {}
    ChunkSurvey(Shared<ChunkData> chunk, int width, int height);

    /// With no name, all of the type.
    List<Shared<SpawnerBasic>> all(std::string_view type, std::string_view name = {}) const;
    /// Of a rectangle, its south-west tile.
    Spot spotOf(const SpawnerBasic& element) const;
    static Spot stepOf(std::string_view direction);
    /// Beyond the chunk there is only wall.
    Tile at(Spot spot) const { return tiles.contains(spot.x, spot.y) ? tiles(spot.x, spot.y) : Tile{.wall = true}; }
    /// Marks the tiles that are joined to the start by tiles that pass the test.
    Grid<int> flood(Spot start, const std::function<bool(const Tile&)>& passable) const;
    /// Where one can walk, given every key.
    Grid<int> walk(Spot start) const;

    Grid<Tile> tiles;

private:
    Shared<ChunkData> chunk_;
};

}  // namespace gorvanth
