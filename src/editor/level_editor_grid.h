// The editor's geometry that more than one of its parts share: how large a layer is, where the frame of a chunk
// placed on a level lies, the space in which a chunk's file places its things, and what a built-in chunk is called in
// the lists.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Columns and rows of a layer: "Level" is 10 x 10, the others follow the mode and the chunk's shape.
Vec2i levelEditorLayerSize(std::string_view layer, bool levelMode, int chunkShape);
/// The memory that the records of a level's canvas take, all ten layers of it, in bytes.
std::size_t levelEditorLevelCanvasBytes();
/// Tiles of a chunk of that shape: 5 is one chunk wide and two tall, 6 two by two, any other one chunk.
Vec2i levelEditorChunkTiles(int chunkShape);

/// The box over a chunk placed on a level, in world units and at a scale of 16: the step between chunk centres is
/// 10.2 units.
struct ChunkFrame {
    Vec2 spriteSize;
    Vec2 centre;
};
ChunkFrame levelEditorChunkFrame(int column, int row, int chunkShape, int rotation);
inline constexpr float kChunkFrameScale = 16;

/// Where a chunk of a shape lies in its own space, in the units of its file, and how its cells are offset in it. A
/// saved chunk and the same chunk loaded again must agree on it.
struct ChunkSpace {
    Vec2 base;
    Vec2 offset;
    Vec2 loadShift;
};
ChunkSpace levelEditorChunkSpace(int chunkShape);

/// A built-in chunk's name in the lists: its description's text, "_", its shape ("1x2_", "2x2_", "1x1_" or
/// "1x1 (<type>)_") and its place among the built-in chunks of that description and shape, counted from 1.
std::string builtInChunkLabel(const ChunkData& chunk, int count);
/// That place of the chunk among the built-in chunks, or 0 when it is none of them.
int builtInChunkCount(const ChunkLoadBasic& chunks, const ChunkData& chunk);

}  // namespace gorvanth
