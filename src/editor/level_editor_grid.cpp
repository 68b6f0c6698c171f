/*
 * Works out where chunks sit on a level and what the lists call the built-in ones. The frame and
 * space functions are plain calculations from a chunk's shape and cell, with shapes 5 and 6 as the
 * larger cases and a single chunk as the fallback. Labels take their number from the caller, and
 * builtInChunkCount supplies a matching one by walking the two basic lists. Text lookups go
 * through the global controller, which must exist by then.
 */
#include "editor/level_editor_grid.h"

#include "core/game_controller.h"
#include "level/chunk_load_basic.h"
#include "level/content/chunk_data.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

/// The step between the centres of neighbouring chunks of a level, and the offset of the first one.
constexpr float kChunkStep = 10.2F;
constexpr float kChunkMiddle = 5;
constexpr float kOneChunk = 0.64F;
constexpr int kLevelStartShape = 10;
constexpr int kLevelEndShape = 11;

}  // namespace

ChunkFrame levelEditorChunkFrame(int column, int row, int chunkShape, int rotation) {
    const float x = kChunkStep * static_cast<float>(column);
    const float y = kChunkStep * static_cast<float>(row);
    // Rotation matters to shape 5 alone: turned, its long side covers two columns, so at column 3
    // the centre is x = 30.6 + 10.2 = 40.8.
    if (chunkShape == 5 && rotation != 0) {
        return {.spriteSize = {2 * kOneChunk, kOneChunk}, .centre = {x + kChunkStep, y + kChunkMiddle}};
    }
    if (chunkShape == 5) {
        return {.spriteSize = {kOneChunk, 2 * kOneChunk}, .centre = {x + kChunkMiddle, y + kChunkStep}};
    }
    if (chunkShape == 6) {
        return {.spriteSize = {2 * kOneChunk, 2 * kOneChunk}, .centre = {x + kChunkStep, y + kChunkStep}};
    }
    return {.spriteSize = {kOneChunk, kOneChunk}, .centre = {x + kChunkMiddle, y + kChunkMiddle}};
}

ChunkSpace levelEditorChunkSpace(int chunkShape) {
    if (chunkShape == 5) {
        return {.base = {480, 960}, .offset = {0, -1}, .loadShift = {0, 1}};
    }
    if (chunkShape == 6) {
        return {.base = {960, 960}, .offset = {-1, -1}, .loadShift = {1, 1}};
    }
    return {.base = {480, 480}};
}

std::string builtInChunkLabel(const ChunkData& chunk, int count) {
    const NameDB& names = *gc->nameDB;
    if (chunk.shape == kLevelEndShape) {
        return names.GetName("LevelEnd", "Interface");
    }
    if (chunk.shape == kLevelStartShape) {
        return names.GetName("LevelStart", "Interface");
    }
    std::string part;
    if (chunk.shape == 5) {
        part = "1x2_";
    } else if (chunk.shape == 6) {
        part = "2x2_";
    } else if (chunk.shape < 1) {
        part = "1x1_";
    } else {
        part = "1x1 (" + names.GetName("ChunkType" + std::to_string(chunk.shape), "Interface") + ")_";
    }
    return names.GetName(chunk.description, "Object") + "_" + part + std::to_string(count);
}

// Numbers run on from the first list into the second, and the walk stops at the chunk itself. It
// is recognised by address, so an equal copy gives 0.
int builtInChunkCount(const ChunkLoadBasic& chunks, const ChunkData& chunk) {
    int count = 0;
    for (const List<Shared<ChunkData>>* list : {&chunks.chunkListBasic, &chunks.chunkListBasic2}) {
        for (const Shared<ChunkData>& other : *list) {
            if (other->description == chunk.description && other->shape == chunk.shape) {
                ++count;
                if (other.get() == &chunk) {
                    return count;
                }
            }
        }
    }
    return 0;
}

}  // namespace gorvanth
