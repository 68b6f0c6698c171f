// A chunk's source text, parsed: a grid of symbols and the legend that says what they stand for.
// docs/assets.md describes the format.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "level/content/chunk_data.h"
#include "level/content/spawner_basic.h"

namespace gorvanth {

/// One element that a symbol stands for, not yet placed.
struct ChunkPiece {
    SpawnerBasic element;
    std::optional<int> owner;  ///< when absent, that of the floor beneath
    bool resident = false;     ///< an agent who belongs to the owners of the place
    int fromDifficulty = 1;    ///< the easiest scenario that it appears in
    Vec2 shift;                ///< from the tile's centre, in tiles
};

enum class ChunkSymbolRole {
    Street,   ///< leaves the level's own ground
    Ground,   ///< a floor, which also runs on under what stands on it
    Overlay,  ///< a rug, water or the like, lying on the ground
    Wall,
    Opening,  ///< a door or a window
    Thing,
};

struct ChunkSymbol {
    ChunkSymbolRole role = ChunkSymbolRole::Street;
    List<ChunkPiece> pieces;
};

struct ChunkPlan {
    static constexpr char kStreet = '.';
    static constexpr char kMainFloor = ' ';
    static constexpr char kMainWall = '#';

    std::string name;
    std::string kind;
    std::string function;
    std::string roomLight;  ///< empty leaves the rooms dark
    int shape = 0;
    Map<char, ChunkSymbol> legend;
    Grid<char> tiles;  ///< the whole chunk; row 0 is the northernmost
};

/// Reads a text on top of the defaults. A mistake throws an Error that begins with "fileName:line: ".
ChunkPlan parseChunkPlan(const std::string& fileName, std::string_view text, ChunkPlan defaults = {});

/// Works out what the plan leaves unsaid (floors under things, facings, owners, lights) and lists its elements.
Shared<ChunkData> layOutChunk(const ChunkPlan& plan);

}  // namespace gorvanth
