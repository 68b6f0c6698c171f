/*
 * Lays small lakes in the arena, doses them through SpreadPoisonStart or a pump, and checks how
 * the water changes, how long the dose lasts and what a swimmer takes from it. A dose shows both
 * in the lake's contents lists and in the tile ids of tilemapFloors4, which idsOf reads and range
 * predicts. Most tests get their lake from digLake; the one about placing pumps builds a single
 * shore tile by hand. The two online tests start as a LAN host, and the last one plays the guest
 * by clearing gc->serverPlayer for a while.
 */
#include "world/objects/hazards/water.h"

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/tiles/tile_map.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/population/population.h"
#include "level/spawner_main.h"
#include "net/remote_call.h"
#include "support/game_test.h"
#include "world/objects/hazards/water_pump.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class WaterTest : public GameTest {
protected:
    /// A three-by-three lake of first-style water around that tile, mapped.
    Ref<Water> digLake(Vec2 centre, int firstId) {
        const Shared<TileData> middle = gc->tileInfo->GetTileData(centre);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                // The id depends on the column alone: with firstId 688 the columns hold 688, 689
                // and 690 from west to east, three tiles each.
                gc->tileInfo->tilemapFloors4->setTile(middle->posX + dx, middle->posY + dy, 0, firstId + dx + 1);
            }
        }
        const Ref<Water> lake = gc->spawnerMain->SpawnWater({}, Vec3(centre, 0), {3, 3, 1}, 0, false, {});
        runFrames(2);
        // No item and no agent are passed, so this call brings no dose. Callers rely on waterTiles
        // being filled once digLake returns.
        lake->SpreadPoisonStart(nullptr, false, {});
        return lake;
    }

    static std::vector<int> idsOf(Ref<Water> lake) {
        std::vector<int> ids;
        for (const Vec2& tile : lake->waterTiles) {
            ids.push_back(gc->tileInfo->tilemapFloors4->tile(static_cast<int>(tile.x), static_cast<int>(tile.y)));
        }
        // Sorted so that the comparison with range does not depend on the order in which the lake
        // lists its tiles.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The sorted ids of a three-by-three lake: range(688) is three times 688, three times 689 and
    // three times 690.
    static std::vector<int> range(int from) {
        std::vector<int> ids;
        for (int id = from; id < from + 3; ++id) {
            ids.insert(ids.end(), 3, id);
        }
        return ids;
    }
};

TEST_F(WaterTest, ASyringeColoursALakeForAMinuteAndADrugTwiceDoesNotLengthenIt) {
    const Ref<Agent> player = startInArena();
    // Each pair is a lake's first tile id and how far a dose shifts it: 688 becomes 776 and 1024
    // becomes 1284, with the other two columns shifted alike.
    for (const auto& [firstId, dose] : {std::pair{688, 88}, {1024, 260}}) {
        SCOPED_TRACE(firstId);
        // The lakes lie 12 tiles apart, so the second does not overlap the first, which is still
        // there.
        const Ref<Water> lake = digLake(at(firstId == 688 ? -6 : 6, 6), firstId);
        ASSERT_EQ(lake->waterTiles.size(), 9);
        EXPECT_EQ(gc->tileInfo->GetTileData(lake->tr->position().xy())->waterReal, lake);

        const Shared<InvItem> syringe = InvItem::Create("Syringe", 1);
        syringe->contents = {"Poisoned"};
        lake->SpreadPoisonStart(syringe, false, player);
        EXPECT_EQ(idsOf(lake), range(firstId + dose));
        EXPECT_EQ(lake->syringeContents, (List<std::string>{"Poisoned"}));
        EXPECT_EQ(lake->causerAgent, player);
        runFor(61s);
        EXPECT_EQ(idsOf(lake), range(firstId));
        EXPECT_TRUE(lake->syringeContents.empty());
    }

    const Ref<Water> lake = gc->watersList.first();
    const Shared<InvItem> drug = InvItem::Create("Cocaine", 2);
    lake->SpreadPoisonStart(drug, false, player);
    runFor(30s);
    // The second dose comes at 30 s and the check at 61 s. Had it started the minute anew, the
    // lake would stay coloured until 90 s and the check would fail.
    lake->SpreadPoisonStart(drug, false, player);
    runFor(31s);
    EXPECT_TRUE(lake->effectContents.empty());
    EXPECT_EQ(idsOf(lake), range(688));
}

TEST_F(WaterTest, OnlyASwimmerWhoDrinksFromADosedLakeLearnsWhatTheSyringeHeld) {
    const Ref<Agent> player = startInArena();
    const Ref<Water> lake = digLake(at(0, 6), 688);
    const Shared<InvItem> syringe = InvItem::Create("Syringe", 1);
    syringe->contents = {"Poisoned"};
    lake->SpreadPoisonStart(syringe, false, player);

    // digLake itself sets neither hasLakes nor the tiles' water flags, so both are set here before
    // the test waits for the player to go under.
    gc->loadLevel->hasLakes = true;
    for (const Vec2& tile : lake->waterTiles) {
        gc->tileInfo->GetTileDataInt(static_cast<int>(tile.x), static_cast<int>(tile.y))->water = true;
    }
    // The shield has to be up before the player enters the lake, or the dose could take hold
    // during the wait.
    player->preventStatusEffects = true;
    place(player, lake->tr->position().xy());
    ASSERT_TRUE(runUntil([&] { return player->underWater(); }, 3s));
    runFor(0.5s);
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("Poisoned"));
    EXPECT_FALSE(gc->syringesIdentified.contains("Poisoned")) << "a shielded swimmer tastes nothing";

    // The player stays in the same water, so the lowered shield is the only change; the effect and
    // the knowledge of it must then arrive together.
    player->preventStatusEffects = false;
    runFor(0.2s);
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("Poisoned"));
    EXPECT_TRUE(gc->syringesIdentified.contains("Poisoned"));
}

TEST_F(WaterTest, APermanentDoseNeverWearsOff) {
    startInArena();
    const Ref<Water> lake = digLake(at(0, 6), 688);
    lake->SpreadPoisonStart(std::string("Giant"));
    EXPECT_EQ(idsOf(lake), range(776));
    // Longer than the 61 s after which a syringe's dose is gone in the test above.
    runFor(65s);
    EXPECT_EQ(lake->effectContents, (List<std::string>{"Giant"}));
    EXPECT_EQ(idsOf(lake), range(776));
}

TEST_F(WaterTest, APumpDosesItsLakeWithWhatIsPutIntoIt) {
    const Ref<Agent> player = startInArena();
    const Ref<Water> lake = digLake(at(0, 6), 688);
    const Ref<WaterPump> pump = spawnObject("WaterPump", at(0, 3)).as<WaterPump>();
    ASSERT_TRUE(pump);
    // The pump is spawned directly and not through placeWaterPump, so lake and pump are tied to
    // each other by hand, in both directions.
    pump->lake = lake;
    lake->waterPump = pump;
    const Shared<InvItem> drug = give(player, "Cigarettes", 3);
    // Puts the pump within the player's reach without walking there; the assertion below confirms
    // that the interaction began.
    player->interactionHelper->TriggerList.addOnce(pump->objectSprite->go);
    pump->Interact(player);
    ASSERT_TRUE(pump->interactingAgent);
    EXPECT_TRUE(pump->UseItemOnObject(drug, 0, "Combine", "InsertItem"));
    runFor(2.5s);
    // One of the three is used up. The lake records the effect, "Nicotine", not the name of the
    // item.
    EXPECT_EQ(drug->invItemCount, 2);
    EXPECT_EQ(lake->effectContents, (List<std::string>{"Nicotine"}));
    EXPECT_EQ(idsOf(lake), range(776));
}

TEST_F(WaterTest, OnlineAPumpTakenOffTheShoreKeepsNoSpotFromTheNextLake) {
    startInArena("Soldier", {.hostLan = 0});
    ASSERT_TRUE(gc->multiplayerMode);
    // A one-tile lake whose only piece of shore has its land to the east.
    TileMap& shoreLayer = *gc->tileInfo->tilemapFloors4;
    const Shared<TileData> edge = gc->tileInfo->GetTileData(at(0, 6));
    shoreLayer.setTile(edge->posX, edge->posY, 0, 695);
    const Ref<Water> lake = gc->spawnerMain->SpawnWater({}, Vec3(at(0, 6), 0), {1, 1, 1}, 0, false, {});
    // All four edges are set to the one tile, so the lake's box is exactly that tile.
    lake->lakeWTile = lake->lakeETile = edge->posX;
    lake->lakeSTile = lake->lakeNTile = edge->posY;
    // The tile just east of the shore, turned from tile numbers into a world position; the earlier
    // pump takes it first.
    const Vec2 spot = Vec2(static_cast<float>(edge->posX + 1), static_cast<float>(edge->posY)) * kTileSize;
    const Ref<ObjectReal> earlier = spawnObject("WaterPump", spot);
    runFrames(2);

    placeWaterPump(shoreLayer, lake);
    EXPECT_FALSE(lake->waterPump) << "a pump already stands there";
    // Online a thing that takes itself off stays in the world until the end of its frame.
    earlier->RemoveMe();
    // No frame runs between the removal and this call, so the old pump is still in the world and
    // must not block the spot.
    placeWaterPump(shoreLayer, lake);
    ASSERT_TRUE(lake->waterPump);
    EXPECT_NE(lake->waterPump.get(), earlier.get());
    EXPECT_EQ(lake->waterPump->lake, lake);
}

// Only the host fills a remote player's water pistol from a dosed lake; a guest's copy of that player sends nothing,
// as a guest has no one to send that call to.
TEST_F(WaterTest, OnlineOnlyTheHostFillsARemotePlayersWaterPistolFromTheLake) {
    startInArena("Soldier", {.hostLan = 0});
    const Ref<Water> lake = digLake(at(0, 6), 688);
    lake->SpreadPoisonStart(std::string("Giant"));
    gc->loadLevel->hasLakes = true;
    for (const Vec2& tile : lake->waterTiles) {
        gc->tileInfo->GetTileDataInt(static_cast<int>(tile.x), static_cast<int>(tile.y))->water = true;
    }
    // Another machine's player, as this peer holds it.
    const Ref<Agent> remote = spawnAgent("Cop", at(0, -4));
    remote->isPlayer = 2;
    remote->preventStatusEffects = true;
    give(remote, "WaterPistol", 0);
    place(remote, lake->tr->position().xy());
    runFrames(2);
    // Where a remote player swims, its own machine says.
    remote->setUnderWater(true);
    ASSERT_TRUE(remote->curTileData && remote->curTileData->waterReal == lake);

    // Counts the fill calls noted in sentCalls(), whose log is started afresh below with keep set.
    const auto fills = [] {
        return sentCalls().names.count([](const std::string& name) { return name == "RpcFillWaterPistol"; });
    };
    sentCalls() = {.keep = true};
    gc->serverPlayer = false;
    for (int i = 0; i < 3; ++i) {
        remote->AgentLateUpdate();
    }
    gc->serverPlayer = true;
    EXPECT_EQ(fills(), 0) << "a guest sends no call to the guests";
    // Cleared so that the limit of one fill a second cannot hold back the host's first fill on
    // account of the guest's updates.
    remote->fillWaterPistolClientTime = 0;
    remote->AgentLateUpdate();
    EXPECT_EQ(fills(), 1);
    remote->AgentLateUpdate();
    EXPECT_EQ(fills(), 1) << "at most one fill a second";
    // The log does not belong to the fixture, so it is reset here and does not carry over into
    // later tests.
    sentCalls() = {};
}
}  // namespace
}  // namespace gorvanth
