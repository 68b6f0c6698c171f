/*
 * Turns chunks laid out in the scene into stored ChunkData records. SaveAllChunksInPrefab looks up
 * the scene copy of each template by name and hands it to ReadChunk, which gathers a record for
 * each active spawner, both directly under the chunk and one level down in a scenario. The
 * finished data goes into the list of the ChunkLoadBasic on this object's own node, where the
 * chunk's name is the key, so two chunks with one name would overwrite each other.
 */
#include "level/read_chunks.h"

#include "core/game_controller.h"
#include "core/random_selection.h"
#include "level/chunk.h"
#include "level/chunk_load.h"
#include "level/chunk_load_basic.h"
#include "level/chunks/element_fields.h"
#include "level/content/chunk_data.h"
#include "level/load_level.h"
#include "level/spawners/scenario.h"

namespace gorvanth {

void ReadChunks::GetInfo() {
    rnd = gc->scriptObject->get<RandomSelection>();
    loadLevel = gc->scriptObject->get<LoadLevel>();
}

// The assignment overwrites the whole record, so the two fields that belong to the target are
// saved first and put back after.
void ReadChunks::CopySpawnerData(Shared<SpawnerBasic> originalSpawner, Shared<SpawnerBasic> newSpawner) {
    const bool levelEditorSpawner = newSpawner->levelEditorSpawner;
    const int totalNum = newSpawner->totalNum;
    *newSpawner = *originalSpawner;
    newSpawner->levelEditorSpawner = levelEditorSpawner;
    newSpawner->totalNum = totalNum;
}

void ReadChunks::ReadChunk(Ref<Chunk> myChunk) {
    const auto data = makeShared<ChunkData>();
    const auto read = [&](Ref<Node> child) {
        // ReadSpawnerInfo dereferences the Spawner unchecked, so nodes without one must be stopped
        // here.
        return child->activeSelf() && child->get<Spawner>() ? ReadChild(data, child) : nullptr;
    };
    for (const Ref<Node> child : myChunk->node()->children()) {
        const Ref<Scenario> scenario = child->get<Scenario>();
        if (!scenario) {
            read(child);
        } else if (child->activeSelf()) {
            for (const Ref<Node> member : child->children()) {
                if (const Shared<SpawnerBasic> record = read(member)) {
                    // The list in data holds this same record, so fields set after it was added
                    // still reach the saved chunk.
                    record->scenarioChunk = scenario->scenarioChunk;
                    record->scenarioChoice = child->name;
                }
            }
        }
    }
    SaveChunkInPrefab(myChunk, data);
}

Shared<SpawnerBasic> ReadChunks::ReadChild(Shared<ChunkData> data, Ref<Node> child) {
    Shared<SpawnerBasic> record;
    anySpawnerKind([&]<class Kind>(std::string_view type) {
        const Ref<Kind> spawner = child->get<Kind>();
        if (!spawner) {
            return false;
        }
        record = ReadSpawnerInfo(child);
        copyOwnElementFields<Kind>(*spawner, *record);
        record->spawnerType = type;
        record->spawnerName = child->name;
        data->spawnerList.add(record);
        return true;
    });
    // Stays null, with nothing added to the list, when no kind matched.
    return record;
}

Shared<SpawnerBasic> ReadChunks::ReadSpawnerInfo(Ref<Node> myTr) {
    const auto record = makeShared<SpawnerBasic>();
    Vec3 position = myTr->localPosition();
    if (const Ref<Node> parent = myTr->parent(); parent && parent->get<Scenario>()) {
        // Makes the position relative to the chunk: a member at (2, -1) in a scenario at (10, 4)
        // is stored at (12, 3).
        position += parent->localPosition();
    }
    record->myPosX = position.x;
    record->myPosY = position.y;
    record->myScaleX = myTr->localScale().x;
    record->myScaleY = myTr->localScale().y;
    copySharedElementFields(*myTr->get<Spawner>(), *record);
    return record;
}

void ReadChunks::SaveChunkInPrefab(Ref<Chunk> myChunk, Shared<ChunkData> data) {
    data->chunkName = myChunk->node()->name;
    data->shape = myChunk->shape;
    data->description = myChunk->description;
    data->functionType = myChunk->functionType;
    List<Shared<ChunkData>>& records = node()->get<ChunkLoadBasic>()->chunkListBasic;
    const int index = records.findIndex([&](const auto& record) { return record->chunkName == data->chunkName; });
    if (index >= 0) {
        records[index] = data;
    } else {
        records.add(data);
    }
}

void ReadChunks::SaveAllChunksInPrefab() {
    for (const Ref<Node> chunkTemplate : findNode("ChunkLoad")->get<ChunkLoad>()->chunkList) {
        const Ref<Node> sceneCopy = findNode(chunkTemplate->name);
        // A template without a scene copy is passed over, and its earlier record stays as it was.
        if (sceneCopy && sceneCopy->get<Chunk>()) {
            ReadChunk(sceneCopy->get<Chunk>());
        }
    }
}

}  // namespace gorvanth
