// The things scattered over a level's open ground.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/building/build_steps.h"
#include "level/chunk.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "level/population/population.h"
#include "level/spawner_main.h"
#include "quests/quests.h"
#include "world/objects/hazards/water.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using namespace LevelTheme;

// Scatters furniture, hazards and plants over the open ground, with one routine for each kind. A
// routine asks wanted() whether its kind belongs here, draws a count, and then searches spots
// through a Scatter whose tests keep things apart. Some routines leave answers for later ones:
// lakes and oil are read off the tiles, carts keep bushes away, and hasPoliceBoxes and
// hasManholesWarZone steer the steps that follow. The random draws are part of the result, so
// moving, adding or dropping one changes the level that a seed gives. Here the theme is tested
// first, and a match skips the chance.
bool themedOrMixedIn(std::initializer_list<int> themes, int percent = 33) {
    return oneOf(gc->levelTheme, themes) || mixedIn(percent);
}

/// Street furniture stands on dry ground, well apart from its own kind.
SpotTest crowdedOrWet(std::string kind, float spacing = 14) {
    // The test outlives this call, so it captures the text and the distance by value.
    return [kind, spacing](Vec2 spot) { return nearObject(spot, kind, spacing) || nearWaterOrBridge(spot); };
}

SpotTest near(std::string kind, float range) {
    return [kind, range](Vec2 spot) { return nearObject(spot, kind, range); };
}

const TileData& tileBeside(Vec2 spot, Vec2 step) {
    return *gc->tileInfo->GetTileData(spot + step * kTileSize);
}

// Covers the spot's own tile as well as the eight around it.
bool besideOil(Vec2 spot) {
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            if (tileBeside(spot, {x, y}).spillOil) {
                return true;
            }
        }
    }
    return false;
}

// Testing kNowhere first keeps a failed search from looking up tiles. A lake at one of the listed
// steps drops the object without a second search, so fewer may stand than were counted.
void placeClearOfLakes(Vec2 spot, std::string kind) {
    constexpr Vec2 kSteps[] = {{0, 1}, {1, 1}, {1, 0}, {0, -1}, {-1, -1}, {-1, 0}};
    if (spot != kNowhere && std::ranges::none_of(kSteps, [&](Vec2 step) { return tileBeside(spot, step).lake; })) {
        placeObject(spot, std::move(kind));
    }
}

// Looks in the session's quest slots and then at the player agents, and one hit in either is
// enough.
bool someoneHuntsPowerBoxes() {
    if (!gc->quests->CanHaveBigQuest({})) {
        return false;
    }
    for (int slot = 0; slot <= kMaxPlayers; ++slot) {
        if (gc->sessionData->bigQuest[slot] == "RobotPlayer") {
            return true;
        }
    }
    return gc->playerAgentList.any([](Ref<Agent> player) { return player->bigQuest == "RobotPlayer"; });
}

// The vendor depends on the cart: without a cart nobody is spawned, while a cart whose vendor
// fails to appear stays. Both get the same owner number, which ties the goods to the one who
// guards them.
void placeCartWithVendor(Vec2 spot, std::string vendorType) {
    constexpr int kVendorOwner = 255;
    const auto cart = placeObject(spot, "VendorCart");
    if (!cart) {
        return;
    }
    cart->setOwner(kVendorOwner);
    const Vec2 vendorSpot = gc->tileInfo->FindLocationNearLocation(spot, {}, kTileSize, 2 * kTileSize,
                                                                   {.accountForObstacles = true, .notInside = true});
    if (const auto vendor = gc->spawnerMain->SpawnAgent(vendorSpot, {}, std::move(vendorType))) {
        vendor->SetDefaultGoal("Guard");
        vendor->startingAngle = 270;
        vendor->ownerID = kVendorOwner;
    }
}

// Traps are items, so this goes through the item list. An entry without an invItem is passed over
// before its name is read.
bool nearBearTrap(Vec2 spot) {
    return gc->itemList.any([&](Ref<Item> item) {
        return item->invItem && item->invItem->invItemName == "BearTrapPark" &&
               distance(item->tr->position(), spot) < 4;
    });
}

// Arms a spawned item as a hazard: it can be neither used nor picked up, and it carries a danger
// marker if one could be spawned. The penalty and the tile's mark are set even without that
// marker.
void setBearTrap(Vec2 spot) {
    const auto trap = spot == kNowhere ? Ref<Item>() : gc->spawnerMain->SpawnItem(spot, "BearTrapPark");
    if (!trap) {
        return;
    }
    trap->setInteractable(false);
    trap->SetCantPickUp(true);
    trap->setDangerous(true);
    if (const auto danger = gc->spawnerMain->SpawnDanger(trap, "Major", "Normal")) {
        trap->danger = danger;
        danger->noFlee = true;
        danger->avoidInCombat = false;
    }
    trap->dangerPenaltyAmount = Consts::penaltyDangerMajor;
    gc->objectModifyEnvironmentList.add(trap);
    // Marks the tile itself, apart from the danger attached to the item.
    gc->tileInfo->GetTileData(spot)->dangerousToWalk = true;
}

}  // namespace

/// Falls back on any free ground, whatever stands near it.
Vec2 Population::findOrSettle(const Scatter& scatter, int index) {
    // The second search has no tests of its own, so its spot may break the rules of `scatter`, and
    // it can still end in kNowhere.
    const Vec2 spot = scatter.find();
    if (spot != kNowhere) {
        return spot;
    }
    reseedAgain(index);
    return Scatter{.tries = 50}.find();
}

Routine Population::placePowerBoxes() {
    // Set before the way out below, so it holds this level's answer even when no box is placed.
    hasExtraPowerBoxes = someoneHuntsPowerBoxes();
    // False on the first level if that lies in the slums, and in the park at all times. A player
    // on the quest overrides both.
    const bool usually = (gc->sessionDataBig->curLevel > 1 || gc->levelTheme != Slums) && gc->levelTheme != Park;
    if (!wanted("PowerBox", usually || hasExtraPowerBoxes)) {
        co_return;
    }
    logInfo("Loading Power Boxes");
    // Drawn even when the quest replaces it with 2 or 3, so the quest adds a draw instead of
    // swapping one.
    int count = gc->Choose(0, 1);
    if (hasExtraPowerBoxes) {
        count = gc->Choose(2, 3);
    }
    co_await scatterObjects(count, "PowerBox",
                            {.radius = 2,
                             .rejects = crowdedOrWet("PowerBox", 28),
                             .prefers = [](Vec2 spot) { return farFromElevator(gc->elevatorDown, spot); }},
                            &numObjects_);
}

Routine Population::placeSlimeBarrels() {
    if (!wanted("SlimeBarrel", themedOrMixedIn({Park}))) {
        co_return;
    }
    // Needs the lakes to be there already. The factory link is set by fillWithWater, so a frozen
    // level, or one without a factory, gets no barrels here.
    Ref<Water> myLake;
    for (const auto water : gc->watersList) {
        if (water && water->factory) {
            myLake = water;
        }
    }
    if (!myLake) {
        co_return;
    }
    logInfo("Loading Slime Barrels");
    const auto byTheLake = [myLake](Vec2 spot) { return distance(myLake->tr->position(), spot) <= 7; };
    co_await scatterObjects(rng::range(2, 6), "SlimeBarrel", {.radius = kTileSize, .prefers = byTheLake, .tries = 300},
                            &numObjects_);
}

Routine Population::placeOilSpills() {
    if (!wanted("OilSpill", themedOrMixedIn({Industrial}))) {
        co_return;
    }
    logInfo("Loading Oil Spills");
    co_await placeEach(
        scaledCount(6, 10),
        [](int) { gc->tileInfo->SpillLiquidLarge(gc->tileInfo->FindRandLocationGeneral(), "Oil", false, 0, false); },
        &numObjects_);
}

Routine Population::placeVendorCarts() {
    if (!wanted("VendorCart", gc->levelTheme == Park && !streetsEmptied())) {
        co_return;
    }
    logInfo("Loading Vendor Carts");
    const auto unfit = [](Vec2 spot) {
        return nearObject(spot, "VendorCart", 28) || nearWaterOrBridge(spot) || gc->tileInfo->WaterNearby2(spot);
    };
    const Scatter scatter{.radius = 2, .rejects = unfit, .awayFromPlayer = 10};
    // The kind of vendor goes with the turn. If the first cart finds no spot, the level has no
    // shopkeeper from here, and the bartender may still come.
    co_await placeEach(
        2, [&](int index) { placeCartWithVendor(scatter.search().strict(), index == 0 ? "Shopkeeper" : "Bartender"); },
        &numObjects_);
}

Routine Population::placePoliceBoxes() {
    // Stored before the way out because placeAlarmButtons and placeRoamers read it later. Lockdown
    // walls settle the matter without a draw.
    hasPoliceBoxes = wanted("PoliceBox", level_.hasLockdownWalls || themedOrMixedIn({Downtown, Uptown}, 20));
    if (!hasPoliceBoxes) {
        co_return;
    }
    logInfo("Loading Police Boxes");
    const SpotTest unfit = crowdedOrWet("PoliceBox");
    if (gc->levelTheme != Uptown) {
        co_await scatterObjects(scaledCount(6, 10), "PoliceBox", {.radius = 2, .rejects = unfit}, &numObjects_);
        co_return;
    }
    // One to each zone, so that a lockdown can be ended from wherever it catches the player.
    const List<int> zones = gc->tileInfo->lockdownZones;
    co_await placeEach(zones.size(), [&](int index) {
        // With zones 2 and 5, turn 0 rejects each tile outside zone 2, and turn 1 each tile
        // outside zone 5.
        const auto unfitForZone = [&](Vec2 spot) {
            // The zone's tile is cheaper to read than the search for neighbours, so it goes first.
            return gc->tileInfo->GetTileData(spot)->lockdownZone != zones[index] || unfit(spot);
        };
        // The zone test narrows the ground a great deal, hence the 500 tries.
        placeObject(Scatter{.radius = 2, .rejects = unfitForZone, .tries = 500}.find(), "PoliceBox");
    });
}

Routine Population::placeAlarmButtons() {
    // Police boxes bring alarm buttons with them, even in a district that would not have them by
    // itself.
    if (!wanted("AlarmButton", hasPoliceBoxes || oneOf(gc->levelTheme, {Downtown, Uptown}))) {
        co_return;
    }
    logInfo("Loading Alarm Buttons");
    co_await scatterObjects(scaledCount(6, 10), "AlarmButton", {.radius = 2, .rejects = crowdedOrWet("AlarmButton")},
                            &numObjects_);
}

Routine Population::placeWarZoneManholes() {
    // Must run before placeManholes, which stays away when this is set.
    hasManholesWarZone = gc->levelFeeling == "WarZone";
    if (!hasManholesWarZone) {
        co_return;
    }
    logInfo("Loading Manholes (War Zone)");
    const auto farFromBoth = [](Vec2 spot) {
        return farFromElevator(gc->elevatorDown, spot) && farFromElevator(gc->elevatorUp, spot);
    };
    const Scatter scatter{.radius = 1, .rejects = crowdedOrWet("Manhole"), .awayFromPlayer = 0, .prefers = farFromBoth};
    co_await placeEach(
        scaledCount(4, 8),
        [&](int) {
            // Tested again after the search, so a spot too near either elevator gives no manhole,
            // and the turn is spent.
            if (const Vec2 spot = scatter.find(); farFromBoth(spot)) {
                placeObject(spot, "Manhole");
            }
        },
        &numObjects_);
}

Routine Population::placeManholes() {
    // wanted() stands first, so its draw is made in a war zone too, where the result is then
    // ignored.
    if (!wanted("Manhole", themedOrMixedIn({Downtown})) || hasManholesWarZone) {
        co_return;
    }
    logInfo("Loading Manholes");
    const Scatter scatter{.radius = 2, .rejects = crowdedOrWet("Manhole")};
    co_await placeEach(scaledCount(8, 12), [&](int) {
        // The distance is checked once more on the spot that came back. Too near the player, the
        // turn gives nothing.
        if (const Vec2 spot = scatter.find(); distanceToPlayer(spot) >= scatter.awayFromPlayer) {
            placeObject(spot, "Manhole");
        }
    });
    // Waits for the loop above, since the hiding places are picked from the manholes that already
    // stand.
    co_await hideAgentsInManholes();
}

Routine Population::placeFireHydrants() {
    // The chance is drawn in the park alone, as elsewhere the theme answers first.
    if (wanted("FireHydrant", gc->levelTheme != Park || mixedIn())) {
        co_await scatterObjects(scaledCount(6, 10), "FireHydrant",
                                {.radius = 2, .rejects = crowdedOrWet("FireHydrant")});
    }
}

Routine Population::placeExplodingBarrels() {
    // Unlike the other features, these can be mixed into a hand-made level too.
    if (!wanted("ExplodingSlimeBarrel", themedOrMixedIn({Industrial})) && !(gc->customLevel && mixedIn())) {
        co_return;
    }
    logInfo("Loading Exploding and Slime Barrels");
    co_await placeEach(scaledCount(11, 16), [](int) {
        const Vec2 spot = Scatter{.radius = 2}.find();
        // Choose runs before placeObject is entered, so the kind is drawn even if the placement
        // then fails.
        placeObject(spot, gc->Choose("ExplodingBarrel", "SlimeBarrel"));
    });
}

Routine Population::placeFlamingBarrels() {
    if (wanted("FlamingBarrel", themedOrMixedIn({Slums, Industrial, Park}))) {
        co_await scatterObjects(scaledCount(6, 10), "FlamingBarrel", {.radius = 2, .rejects = nearWaterOrBridge});
    }
}

Routine Population::placeFlameGrates() {
    if (!level_.hasFlameGrates) {
        co_return;
    }
    logInfo("Loading Flame Grates");
    // Reads the oil off the tiles, so the spills must have been made before. When findOrSettle
    // falls back, neither the oil nor the distance to the player is looked at.
    const Scatter scatter{.radius = 1,
                          .rejects = [](Vec2 spot) { return besideOil(spot) || distanceToPlayer(spot) < 7; }};
    co_await placeEach(scaledCount(6, 10), [&](int index) { placeObject(findOrSettle(scatter, index), "FlameGrate"); });
}

Routine Population::placeBarbecues() {
    if (wanted("Barbecue", themedOrMixedIn({Park}))) {
        logInfo("Loading Barbecues");
        co_await scatterObjects(scaledCount(3, 5), "Barbecue", {.radius = 1, .rejects = near("Barbecue", 14)});
    }
    // The draw of a feature that is gone. Without it, known seeds would give other levels.
    themedOrMixedIn({Park});
}

Routine Population::placeTrees() {
    if (!wanted("Tree", themedOrMixedIn({Park}))) {
        co_return;
    }
    logInfo("Loading Trees");
    // The lake test reads a flag on the tiles, so the lakes must have grown by now.
    co_await placeEach(scaledCount(30, 40),
                       [](int) { placeClearOfLakes(Scatter{.radius = kTileSize}.find(), "Tree"); });
}

Routine Population::placeBoulders() {
    if (!wanted("Boulder", themedOrMixedIn({Park}))) {
        co_return;
    }
    logInfo("Loading Boulders");
    co_await placeEach(scaledCount(10, 20),
                       [](int) { placeClearOfLakes(Scatter{.radius = 2 * kTileSize}.find(), "Boulder"); });
    // The small ones go down without the lake test that the large ones pass.
    co_await scatterObjects(scaledCount(10, 20), "BoulderSmall", {.radius = kTileSize});
}

Routine Population::placeBushes() {
    if (!wanted("Bush", themedOrMixedIn({Park}))) {
        co_return;
    }
    logInfo("Loading Bushes");
    level_.Reseed();
    // Keeps bushes clear of the vendor carts, which must therefore stand already. The fallback in
    // findOrSettle may still put one close by.
    const Scatter scatter{.radius = kTileSize, .rejects = near("VendorCart", 4)};
    co_await placeEach(scaledCount(20, 30), [&](int index) {
        if (const Vec2 spot = findOrSettle(scatter, index); spot != kNowhere) {
            gc->tileInfo->CreateBushCluster(spot, 0);
        }
    });
    // Comes last because the cannibals choose among the bushes just made.
    co_await hideCannibalsInBushes();
}

Routine Population::placeMines() {
    if (!wanted("Mine", themedOrMixedIn({Park}))) {
        co_return;
    }
    logInfo("Loading Mines");
    const SpotTest nearMine = near("Mine", 1.92F);
    if (gc->levelTheme != Park) {
        co_await scatterObjects(scaledCount(5, 10), "Mine", {.radius = kTileSize, .rejects = nearMine}, &numObjects_);
        co_return;
    }
    // In the park the mines belong to the outposts: each one draws its own number and keeps them
    // within its ring. A park without an outpost gets none.
    for (const auto chunk : level_.levelChunks) {
        if (chunk->description == "MilitaryOutpost") {
            const auto unfit = [&](Vec2 spot) { return !inRingAround(*chunk, spot) || nearMine(spot); };
            co_await scatterObjects(rng::range(5, 10), "Mine", {.radius = kTileSize, .rejects = unfit});
        }
    }
}

Routine Population::placeBearTraps() {
    if (!wanted("BearTrap", themedOrMixedIn({Park}))) {
        co_return;
    }
    logInfo("Loading Bear Traps");
    co_await placeEach(
        scaledCount(10, 20), [](int) { setBearTrap(Scatter{.radius = kTileSize, .rejects = nearBearTrap}.find()); },
        &numObjects_);
}

// Spreads the lamps by capping each chunk at three. The test looks at the running counts by
// reference, so a chunk that has just received its third lamp is rejected from the next search on.
Routine Population::placeLamps() {
    constexpr int kLampsPerChunk = 3;
    if (!wanted("Lamp", true)) {
        co_return;
    }
    Map<int, int> lampsInChunk;
    const auto chunkOf = [](Vec2 spot) { return gc->tileInfo->GetTileData(spot)->chunkID; };
    const auto unfit = [&](Vec2 spot) {
        return lampsInChunk.getOr(chunkOf(spot)) >= kLampsPerChunk || nearWaterOrBridge(spot);
    };
    co_await placeEach(
        scaledCount(18, 22),
        [&](int) {
            const Vec2 spot = Scatter{.radius = 2, .rejects = unfit}.find();
            // Counted once the lamp stands, so a failed placement does not use up a chunk's share.
            if (placeObject(spot, "Lamp")) {
                ++lampsInChunk.getOrAdd(chunkOf(spot));
            }
        },
        &numObjects_);
}

}  // namespace gorvanth
