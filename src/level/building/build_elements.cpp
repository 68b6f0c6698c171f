// The element passes: the placed chunks' spawners become walls, floors, lights and then everything else.
#include <unordered_set>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/pools_scene.h"
#include "core/random_list.h"
#include "core/random_selection.h"
#include "core/session_data.h"
#include "items/syringe_reference.h"
#include "level/building/build_pace.h"
#include "level/building/build_steps.h"
#include "level/content/level_data.h"
#include "level/content/spawner_basic.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "level/spawners/basic_spawn.h"
#include "level/spawners/spawner.h"
#include "net/object_mult_agent.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"
#include "world/objects/object_vars.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

enum class Pass { Walls, Floors, Lights, Rest };

Pass passOf(std::string_view spawnerType) {
    if (spawnerType == "Wall") {
        return Pass::Walls;
    }
    if (spawnerType == "Floor") {
        return Pass::Floors;
    }
    return spawnerType == "Light" ? Pass::Lights : Pass::Rest;
}

/// One draw for each element, the last included.
template <class T>
void ShuffleList(List<T>& list) {
    for (int i = 0; i < list.size(); ++i) {
        std::swap(list[i], list[rng::range(i, list.size())]);
    }
}

struct ChunkElement {
    Shared<SpawnerBasic> record;
    Ref<Chunk> chunk;
};

class ElementPlacer {
public:
    explicit ElementPlacer(LoadLevel& level) : level_(level), pace_(level) {}

    /// Each element starts from a seed of its own, so that none depends on how much the others drew.
    Routine run(Pass pass) { return gc->basicSpawns ? placeRecords(pass) : placeSceneObjects(pass); }

    /// The streaming world never makes objects during play.
    Routine fillObjectPools() {
        level_.settingUpInitialStreamingObjects = true;
        for (const auto [name, vars] : gc->objectVars->objectVarDic) {
            for (int i = 0; i < vars.initialSpawns; ++i) {
                spawnPoolFiller(name, vars);
                co_await pace_.breathe();
            }
        }
        gc->poolsScene->ResetPoolObjectReal();
        level_.settingUpInitialStreamingObjects = false;
    }

private:
    static void spawnPoolFiller(const std::string& name, const ObjectVar& vars) {
        constexpr float kSpriteDepth = -0.000001F;
        const auto node = gc->poolsScene->SpawnObjectReal(name, gc->gameResources->objectPrefabDic[name], {});
        if (node->childCount() > 0) {
            const auto sprite = node->childAt(0);
            sprite->setLocalPosition({sprite->localPosition().xy(), kSpriteDepth});
        }
        const Ref<ObjectReal> object = node->get<ObjectReal>();
        object->objectRealRealName =
            gc->nameDB->GetName(vars.originalName.empty() ? name : vars.originalName, "Object");
        node->setActive(false);
        // Handed out, it has left its pool and stands in no list of the floor; the floor's end frees it from here.
        gc->objectRealListRemoved.add(object);
    }

    Routine placeRecords(Pass pass) {
        List<ChunkElement> elements;
        for (int i = 0; i < level_.spawnersBasic.size(); ++i) {
            if (passOf(level_.spawnersBasic[i]->spawnerType) == pass) {
                elements.add({level_.spawnersBasic[i], level_.startingChunkReals[i]});
            }
        }
        ShuffleList(elements);
        const RecordsPass placing;
        for (int i = 0; i < elements.size(); ++i) {
            const ChunkElement& element = elements[i];
            level_.Reseed(i);
            guarded("Spawner error in LoadLevel: ", element.record->spawnerName,
                    [&] { gc->basicSpawn->DetermineSpawnType(element.record, element.chunk); });
            co_await pace_.breathe();
        }
        placing.checkUnchanged();
        dropPlaced(elements);
    }

    /// Takes the placed elements off the level's lists in one walk that keeps the others in order. Nothing reads the
    /// lists during a pass, and taking each element off as it was placed searched and shifted thousands of records.
    void dropPlaced(const List<ChunkElement>& placed) {
        std::unordered_set<const SpawnerBasic*> done;
        for (const ChunkElement& element : placed.items()) {
            done.insert(element.record.get());
        }
        List<Shared<SpawnerBasic>>& records = level_.spawnersBasic;
        List<Ref<Chunk>>& chunks = level_.startingChunkReals;
        int kept = 0;
        for (int i = 0; i < records.size(); ++i) {
            if (!done.contains(records[i].get())) {
                records[kept] = records[i];
                chunks[kept] = chunks[i];
                ++kept;
            }
        }
        records.resize(kept);
        chunks.resize(kept);
    }

    Routine placeSceneObjects(Pass pass) {
        List<Ref<Spawner>> spawners;
        for (const auto node : level_.spawners) {
            const auto spawner = node ? node->get<Spawner>() : Ref<Spawner>();
            if (spawner && passOf(spawner->spawnerType) == pass) {
                spawners.add(spawner);
            }
        }
        ShuffleList(spawners);
        for (int i = 0; i < spawners.size(); ++i) {
            const auto spawner = spawners[i];
            const auto node = spawner->node();
            level_.Reseed(i);
            guarded("Spawner error in LoadLevel: ", node, [&] { spawner->DetermineSpawnType(); });
            level_.spawners.remove(node);
            co_await pace_.breathe();
        }
    }

    LoadLevel& level_;
    BuildPace pace_;
};

void decideTracks(LoadLevel& level) {
    const bool themed = oneOf(gc->levelTheme, {LevelTheme::Industrial, LevelTheme::Downtown}) || mixedIn();
    const bool generated = gc->staticChunk.empty() && gc->levelType == "Normal";
    const auto namesTracks = [](const std::string& feature) { return contains(feature, "Tracks"); };
    if ((themed && generated) || gc->playerAgent->oma->hasTracks() ||
        (gc->customLevel && level.customLevel->levelFeatures.any(namesTracks))) {
        level.hasTracks = true;
    }
    if (level.hasTracks && !gc->levelEditing) {
        level.Reseed();
        gc->tileInfo->PlaceTracks();
    }
}

void decideFlameGrates(LoadLevel& level) {
    if (gc->levelTheme == LevelTheme::Industrial || mixedIn()) {
        level.hasFlameGrates = true;
    }
    if (gc->customLevel) {
        level.hasFlameGrates = hasLevelFeature("FlameGrate");
    }
}

/// Gives each syringe effect its colour for the run. The last colour is never dealt.
void dealSyringeColors() {
    const auto run = gc->sessionData;
    const bool firstDeal = run->syringeReferences.empty();
    if (!firstDeal && !gc->multiplayerMode) {
        return;
    }
    List<std::string>& colors = gc->syringeColorsAvailable;
    if (firstDeal) {
        colors = {"Red",   "Blue",   "Cyan",   "Green", "Purple", "Pink",
                  "White", "Yellow", "Orange", "Grey",  "Black",  "Brown"};
    }
    for (const auto effect : gc->randomSelection->randomListTable["SyringeContents"]->elementListDefinition) {
        // Peers that have their colours still draw, to keep in step with one that has just joined.
        const int index = rng::range(0, colors.size() - 1);
        if (firstDeal) {
            const auto reference = makeShared<SyringeReference>();
            reference->myEffect = effect->rName;
            reference->myColor = colors[index];
            gc->syringeReferences.add(reference);
            run->syringeReferences.add(reference);
            colors.removeAt(index);
        }
    }
}

}  // namespace

Routine placeChunkElements(Ref<LoadLevel> level) {
    ElementPlacer placer(*level);
    level->Reseed();
    if (gc->streamingWorld) {
        co_await placer.fillObjectPools();
    }
    co_await placer.run(Pass::Walls);
    level->Reseed();
    co_await placer.run(Pass::Floors);

    decideTracks(*level);
    level->Reseed();
    decideFlameGrates(*level);
    level->Reseed();
    gc->rnd->LoadRandomness();
    dealSyringeColors();

    level->Reseed();
    co_await placer.run(Pass::Lights);
    level->Reseed();
    // Elsewhere a client gets its agents, objects and items from the server.
    if (gc->serverPlayer || gc->levelType == "HomeBase") {
        co_await placer.run(Pass::Rest);
    }
    level->spawnersBasic.clear();
    level->startingChunkReals.clear();
}

}  // namespace gorvanth
