/*
 * Rebuilds a template's design as a new node tree, and maps offsets from the drawn chunk to the
 * level.
 */
#include "level/chunk.h"

#include "level/chunks/chunk_library.h"
#include "level/content/chunk_data.h"
#include "level/read_chunks.h"

namespace gorvanth {

Ref<Node> Chunk::Instantiate(const Placement& placement) const {
    ChunkData design;
    design.shape = shape;
    design.description = description;
    design.functionType = functionType;
    design.spawnerList = spawnerList;
    return buildNode(node()->name + "(Clone)", [&](Ref<Node> root) { buildChunkObject(root, design); }, placement);
}

Vec2 Chunk::toLevel(Vec2 offset) const {
    // Mirroring comes before the quarter turn: with chunkDirX "Reverse" and chunkRotate 1, (3, 1)
    // becomes (-3, 1) and then (-1, -3).
    const Vec2 mirrored(chunkDirX == "Reverse" ? -offset.x : offset.x, chunkDirY == "Reverse" ? -offset.y : offset.y);
    return chunkRotate == 1 ? Vec2(-mirrored.y, mirrored.x) : mirrored;
}

void Chunk::SaveChunk() {
    findNode("ChunkLoadBasic")->get<ReadChunks>()->ReadChunk(this);
    logError("SAVE");
}

}  // namespace gorvanth
