/*
 * Fills a holder node with inactive templates for the built-in and special chunks, and keeps the
 * first holder across scenes.
 */
#include "level/chunk_load.h"

#include "level/chunks/chunk_library.h"
#include "level/content/chunk_data.h"

namespace gorvanth {
namespace {

void buildChunkLoad(Ref<Node> root) {
    const Ref<ChunkLoad> holder = root->add<ChunkLoad>();
    for (const Shared<ChunkData>& design : builtInChunks()) {
        holder->chunkList.add(addChunkTemplate(root, *design));
    }
    addSpecialChunkTemplates(root, *holder);
}

const Template kChunkLoadTemplate("ChunkLoad", buildChunkLoad);

}  // namespace

void ChunkLoad::RealAwake() {
    // A second holder destroys its own node, so the static reference stays with the first.
    if (chunkLoad && chunkLoad != this) {
        destroy(node());
        return;
    }
    chunkLoad = this;
    node()->keepAcrossScenes();
}

}  // namespace gorvanth
