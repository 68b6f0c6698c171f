/*
 * Builds the node that holds the built-in chunk records, the special templates and the components
 * that place elements. The first such node to wake registers itself in a static reference and
 * survives scene changes; a later one destroys itself. Authors can save the templates through
 * ReadChunks on the same node, or compare the templates' names with the records.
 */
#include "level/chunk_load_basic.h"

#include "level/chunk.h"
#include "level/chunk_load.h"
#include "level/chunks/chunk_library.h"
#include "level/read_chunks.h"
#include "level/spawners/basic_agent.h"
#include "level/spawners/basic_floor.h"
#include "level/spawners/basic_item.h"
#include "level/spawners/basic_light.h"
#include "level/spawners/basic_object.h"
#include "level/spawners/basic_patrol_point.h"
#include "level/spawners/basic_spawn.h"
#include "level/spawners/basic_wall.h"

namespace gorvanth {
namespace {

const Template kBlankChunkTemplate("Chunk", [](Ref<Node> root) { root->add<Chunk>(); });

void buildChunkLoadBasic(Ref<Node> root) {
    const Ref<ChunkLoadBasic> holder = root->add<ChunkLoadBasic>();
    holder->chunkListBasic = builtInChunks();
    addSpecialChunkTemplates(root, *holder);
    // ReadChunks gets a pointer to the template, which is a constant of this file and so lives as
    // long as the program.
    root->add<ReadChunks>()->chunkPrefab = &kBlankChunkTemplate;
    root->add<BasicSpawn>();
    root->add<BasicWall>();
    root->add<BasicFloor>();
    root->add<BasicAgent>();
    root->add<BasicObject>();
    root->add<BasicItem>();
    root->add<BasicLight>();
    root->add<BasicPatrolPoint>();
}

const Template kChunkLoadBasicTemplate("ChunkLoadBasic", buildChunkLoadBasic);

}  // namespace

void ChunkLoadBasic::RealAwake() {
    if (chunkLoadBasic && chunkLoadBasic != this) {
        destroy(node());
        return;
    }
    chunkLoadBasic = this;
    node()->keepAcrossScenes();
}

void ChunkLoadBasic::SaveAllChunks() {
    node()->get<ReadChunks>()->SaveAllChunksInPrefab();
    logError("SAVE ALL");
}

void ChunkLoadBasic::FindDiscrepancies() {
    // Starts with the template names and strikes out the recorded ones. With templates A, B, B and
    // the record A, it logs B as included twice and then B as unrecorded.
    List<std::string> unrecorded;
    for (const Ref<Node> chunkTemplate : findNode("ChunkLoad")->get<ChunkLoad>()->chunkList) {
        if (!unrecorded.addOnce(chunkTemplate->name)) {
            logError("Included twice: " + chunkTemplate->name);
        }
    }
    for (const Shared<ChunkData>& record : chunkListBasic) {
        unrecorded.remove(record->chunkName);
    }
    if (unrecorded.empty()) {
        logError("No discrepancies!");
    }
    for (const std::string& name : unrecorded) {
        logError(name);
    }
}

}  // namespace gorvanth
