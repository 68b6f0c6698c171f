/*
 * Turns a chunk record into scene nodes. buildChunkObject makes the full chunk, with a spawner
 * child for each element, while addChunkTemplate makes an inactive node that merely carries the
 * design. Elements with chances for the harder difficulties go into scenario groups under the
 * root; the others hang directly from it.
 */
#include "level/chunk.h"
#include "level/chunks/chunk_library.h"
#include "level/chunks/element_fields.h"
#include "level/content/chunk_data.h"
#include "level/spawners/scenario.h"

namespace gorvanth {
namespace {

constexpr const char* kDifficultyList = "ScenarioDifficulty";
constexpr int kDifficulties = 3;

Ref<Chunk> addChunk(Ref<Node> node, const ChunkData& design) {
    const Ref<Chunk> chunk = node->add<Chunk>();
    chunk->shape = design.shape;
    chunk->description = design.description;
    chunk->functionType = design.functionType;
    return chunk;
}

void addSpawner(Ref<Node> parent, const SpawnerBasic& element, int chance) {
    const Ref<Node> node = parent->addChild(element.spawnerName, {element.myPosX, element.myPosY, 0});
    node->setLocalScale({element.myScaleX, element.myScaleY, 1});
    anySpawnerKind([&]<class Kind>(std::string_view type) {
        if (type != element.spawnerType) {
            return false;
        }
        const Ref<Kind> spawner = node->add<Kind>();
        copySharedElementFields(element, *spawner);
        copyOwnElementFields<Kind>(element, *spawner);
        // Type and chance are set after the copies, so the chance for this difficulty group
        // replaces any that came with the element.
        spawner->spawnerType = type;
        spawner->spawnChance = chance;
        return true;
    });
}

/// A spawner has only one chance, so an element of the harder difficulties goes into each of their scenario groups.
/// Every difficulty needs its group, because the draw is repeated until it finds one.
void addToDifficultyGroups(Ref<Node> root, const SpawnerBasic& element) {
    // The first difficulty has chance 0 here, whatever spawnChance says. With spawnChance2 at 50
    // and spawnChance3 at 0, all three groups exist but only the second gets a spawner.
    const Array<int, kDifficulties> chances{0, element.spawnChance2, element.spawnChance3};
    for (int i = 0; i < kDifficulties; i++) {
        const std::string name = kDifficultyList + std::to_string(i + 1);
        // Looks the group up by name, so later elements of the chunk join the groups that the
        // first one made.
        Ref<Node> group = root->find(name);
        if (!group) {
            group = root->addChild(name);
            group->add<Scenario>()->scenarioChunk = kDifficultyList;
        }
        if (chances[i] != 0) {
            addSpawner(group, element, chances[i]);
        }
    }
}

}  // namespace

void buildChunkObject(Ref<Node> root, const ChunkData& design) {
    addChunk(root, design);
    for (const Shared<SpawnerBasic>& element : design.spawnerList) {
        if (element->spawnChance2 != 0 || element->spawnChance3 != 0) {
            addToDifficultyGroups(root, *element);
        } else {
            addSpawner(root, *element, element->spawnChance);
        }
    }
}

Ref<Node> addChunkTemplate(Ref<Node> holder, const ChunkData& design) {
    const Ref<Node> node = holder->addChild(design.chunkName);
    node->setActive(false);
    // Stores the list without making spawners; they appear when Chunk::Instantiate hands the list
    // to buildChunkObject.
    addChunk(node, design)->spawnerList = design.spawnerList;
    return node;
}

}  // namespace gorvanth
