/*
 * Fills a built level and then hands over to the next loading stage. SetupMore3_3 reseeds, creates
 * a Population and either has the server fill the level or takes the level feeling from the
 * player's replicated state and makes the simple objects. Streaming pools, chunk positions, tiles
 * and the minimap follow, and SetupMore4 is scheduled last. The steps share one Population, whose
 * pace and random count run on from step to step, so adding, dropping or moving a step can change
 * what later ones draw.
 */
#include "level/population/population.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "core/session_data_big.h"
#include "engine/tiles/tile_map.h"
#include "hud/widgets/minimap.h"
#include "level/building/build_steps.h"
#include "level/chunk.h"
#include "level/level_feelings.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult_agent.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// The number of cells for which the steps' counts are meant.
constexpr float kStandardLevelSize = 30;
constexpr int kStreamingPoolAgents = 149;

// Takes a pointer to the Population that lives in SetupMore3_3's coroutine frame. That is sound
// only because the caller awaits this routine and so keeps the frame alive.
Routine populate(Ref<LoadLevel> level, Population* population) {
    const bool generated = gc->staticChunk.empty();
    const bool inRun = gc->sessionDataBig->curLevel > 0;
    if (generated && inRun) {
        // A levelSizeMax of 45 gives 45 / 30 = 1.5, so scaledCount yields half as many items
        // again. It must be set before placeFeatures, whose steps count with it.
        level->levelSizeModifier = static_cast<float>(level->levelSizeMax) / kStandardLevelSize;
    }
    if (generated && !oneOf(gc->levelType, {"HomeBase", "Tutorial"})) {
        gc->levelFeelingsScript->StartLevelFeelings();
        if (inRun) {
            co_await population->placeFeatures();
        }
    }

    const int spares = gc->levelFeeling == "WarZone" ? 40 : 10;
    // The shortfall of pooled agents against those already handed out plus a reserve. With the
    // iterator at 20 and a count of 25, 20 + 10 - 25 = 5 are made, or 35 in a war zone; zero or
    // less means the pool is big enough.
    const int earlyCops = gc->poolsScene->agentIterator + spares - gc->poolsScene->agentCount;
    if (!gc->multiplayerMode && earlyCops > 0) {
        logInfo("Loading Recycled Agents: {}", earlyCops);
        co_await population->growAgentPool(earlyCops, "Hobo");
    }
}

Routine fillStreamingPools(Ref<LoadLevel> level, Population* population) {
    // loadedPoolAgents makes this happen once per LoadLevel, and spawningAgentPool is raised just
    // while the pool grows. The wait below applies even when nothing was added.
    if (!level->loadedPoolAgents && gc->streamingWorldController->usePools) {
        logInfo("Loading Pool Agents");
        level->spawningAgentPool = true;
        co_await population->growAgentPool(kStreamingPoolAgents, "");
        level->loadedPoolAgents = true;
        level->spawningAgentPool = false;
    }
    co_await until([] { return !gc->streamingWorldController->settingUpPools; });
}

}  // namespace

Routine LoadLevel::SetupMore3_3() {
    Reseed();
    Population population(*this);
    if (gc->serverPlayer && gc->levelType != "Attract") {
        // The branch below also serves a server on the Attract level, not just clients.
        co_await populate(this, &population);
    } else if (!gc->streamingWorld) {
        gc->levelFeeling = ObjectMultAgent::convertIntToLevelFeeling(gc->playerAgent->oma->levelFeeling());
        co_await population.placeSimpleObjects();
    }
    if (gc->streamingWorld) {
        co_await fillStreamingPools(this, &population);
    }

    for (const auto chunk : levelChunks) {
        chunk->chunkPos = chunk->node()->position();
    }
    if (!gc->serverPlayer) {
        tileInfo->SetupFloorTiles(false, {});
    }
    tileInfo->SetupOrganicTiles(false);
    tileInfo->SetupOrganicTiles2(false);
    tilemapFloors4->build();
    minimap->UpdateMiniMap();
    // The next stage is scheduled rather than called, so this routine finishes first.
    callLater("SetupMore4", INVOKE_TIME, [this] { SetupMore4(); });
}

Population::Population(LoadLevel& level) : level_(level), pace_(level) {}

Routine Population::placeFeatures() {
    co_await placeLakes();
    co_await placePowerBoxes();
    co_await placeSlimeBarrels();
    co_await placeOilSpills();
    placeServiceMachines();
    co_await placeTrashCans();
    co_await placeVendorCarts();
    co_await placePoliceBoxes();
    co_await placeAlarmButtons();
    co_await placeWarZoneManholes();
    co_await placeManholes();
    co_await placeFireHydrants();
    co_await placeExplodingBarrels();
    co_await placeFlamingBarrels();
    co_await placeFlameGrates();
    co_await placeBarbecues();
    co_await placeTrees();
    co_await placeBoulders();
    co_await placeBushes();
    co_await placeMines();
    co_await placeBearTraps();
    co_await placeLamps();
    placeAmbientSounds();
    co_await placeMayor();

    // Nobody is out in the open while it is being irradiated.
    if (gc->levelFeeling != "HarmAtIntervals") {
        co_await placeRoamers();
        co_await placeMusician();
        co_await placeCops();
        co_await placeExtraCops();
        placeGuardCops();
        co_await placeCopBots();
        co_await placeZombies();
        co_await placeRovingGangs();
        co_await placeMafia();
    }
    // Stands outside the test above, so it runs during the irradiation as well.
    sendAssassins();
}

Routine Population::growAgentPool(int count, std::string type) {
    List<Ref<Agent>> recycledAgents;
    // All agents are made before any is handed back. Releasing each one at once would let the next
    // spawn take the same agent again, and the pool would not grow. Failed spawns are stored as
    // empty entries, so the second pass can index up to count.
    co_await placeEach(count, [&](int) {
        const auto agent = gc->spawnerMain->SpawnAgent(Vec3(), {}, type);
        if (agent && !gc->serverPlayer) {
            agent->tr->setParent(gc->agentsNest);
        }
        recycledAgents.add(agent);
    });
    co_await nextFrame();
    co_await placeEach(count, [&](int index) {
        if (recycledAgents[index]) {
            recycledAgents[index]->DestroyMe(true);
        }
    });
}

Routine Population::placeSimpleObjects() {
    const auto tiles = level_.tileInfo;
    const int count = std::min(tiles->simpleObjects.size(), tiles->simpleObjectPositions.size());
    // This is no coroutine: it returns the one from placeEach, which outlives this call, so the
    // lambda captures tiles by value. The smaller of the two sizes keeps the index within both
    // parallel lists.
    return placeEach(count, [tiles](int index) {
        gc->spawnerMain->spawnObjectReal(tiles->simpleObjectPositions[index], {}, tiles->simpleObjects[index]);
    });
}

bool Population::wanted(std::string_view feature, bool usually) {
    return gc->customLevel ? hasLevelFeature(feature) : usually;
}

bool Population::streetsEmptied() {
    return oneOf(gc->levelFeeling, {"HarmAtIntervals", "Lockdown", "WarZone"});
}

int Population::scaledCount(int min, int max) const {
    // At a modifier of 1.5, a range of 4 to 8 draws 4 to 7, and a draw of 6 gives 9.
    return toInt(level_.levelSizeModifier * static_cast<float>(rng::range(min, max)));
}

void Population::reseedAgain(int index) {
    // The count is raised before use and is not reset here, so repeated calls for one item differ:
    // from a count of 0, index 3 reseeds with 4, then with 5.
    level_.Reseed(index + ++randomCount_);
}

Routine Population::placeEach(int count, std::function<void(int)> place, int* counter) {
    int index = 0;
    for (; index < count; ++index) {
        place(index);
        co_await pace_.finishItem(index);
    }
    // Written only once the last item is done; a count of zero or less leaves 0 there.
    if (counter) {
        *counter = index;
    }
}

Routine Population::scatterObjects(int count, std::string kind, Scatter scatter, int* counter) {
    return placeEach(count, [kind, scatter](int) { placeObject(scatter.find(), kind); }, counter);
}

Routine Population::scatterAgents(int count, Scatter scatter, std::function<void(Vec2)> place) {
    for (int index = 0; index < count; ++index) {
        // A failed search uses up its turn without a retry, so if 2 of 5 searches return kNowhere,
        // 3 agents are placed.
        if (const Vec2 spot = scatter.search().strict(); spot != kNowhere) {
            place(spot);
            co_await pace_.finishItem(index);
        }
    }
}

}  // namespace gorvanth
