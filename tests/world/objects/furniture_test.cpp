/*
 * Checks how furniture breaks, blocks sight and paths, hides agents, offers buttons and joins up
 * with its neighbours. The tests set up the arena with startInArena, place objects with
 * spawnObject and drive them through DamagedObject, DestroyMe, Interact or PressedButton. What
 * takes time, such as prying, a break or a search for twins, gets frames or seconds to run before
 * it is checked, so the order of these steps matters. The objects meet through state that hangs on
 * gc, such as its object and agent lists, the level theme and the tile info.
 */
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/paths/path_finder.h"
#include "engine/paths/path_grid.h"
#include "engine/physics/collider.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "weapons/bullet.h"
#include "weapons/bullet_hitbox.h"
#include "world/objects/furniture/bush.h"
#include "world/objects/furniture/crate.h"
#include "world/objects/furniture/curtains.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/shelf.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class FurnitureTest : public GameTest {
protected:
    /// Three shelves facing east in a line from south to north, set up as one rack.
    List<Ref<ObjectReal>> rackOfShelves(float east) {
        List<Ref<ObjectReal>> shelves;
        for (int north = 0; north < 3; ++north) {
            shelves.add(spawnObject("Shelf", at(east, static_cast<float>(north)), "E"));
        }
        // All three shelves stand before any of them picks its sprite, because the result depends
        // on the neighbours: the ends and the middle of a rack end up with different colliders.
        runFrames(3);
        for (const Ref<ObjectReal>& shelf : shelves) {
            shelf->setDirection("E");
            shelf.as<Shelf>()->SetShelfSprite();
        }
        return shelves;
    }
};

TEST_F(FurnitureTest, EachKindBreaksAtItsThresholdAndNotBelow) {
    const Ref<Agent> player = startInArena("Soldier");
    const struct {
        const char* kind;
        int threshold;
    } cases[] = {{"Plant", 5},      {"BarStool", 5}, {"Bush", 5},   {"CornStalk", 5},
                 {"Chair2", 5},     {"Chair", 30},   {"Table", 30}, {"TableBig", 30},
                 {"Billboard", 30}, {"Tree", 30},    {"Lamp", 30},  {"Gravestone", 30}};
    float east = -10;
    for (const auto& [kind, threshold] : cases) {
        const Ref<ObjectReal> object = spawnObject(kind, at(east, 4));
        // Steps of 2 put the twelve kinds in one row, from -10 to 12.
        east += 2;
        ASSERT_TRUE(object) << kind;
        EXPECT_EQ(object->damageThreshold(), threshold) << kind;
        // One point under the threshold must leave the object whole and the threshold itself must
        // break it: 4 and then 5 for a plant, 29 and then 30 for a table.
        object->DamagedObject(player, threshold - 1);
        EXPECT_FALSE(object->destroying) << kind;
        object->DamagedObject(player, threshold);
        EXPECT_TRUE(object->destroying) << kind;
    }
}

TEST_F(FurnitureTest, ABillboardOrTreeStopsBlockingSightOnceItIsDestroyedAndOnlyOnce) {
    const Ref<Agent> player = startInArena("Soldier");
    float east = -2;
    for (const char* kind : {"Billboard", "Tree"}) {
        const Ref<ObjectReal> object = spawnObject(kind, at(east, 4));
        east += 4;
        // The part that blocks sight is a child node named TreeWall, on the billboard as well as
        // on the tree.
        const Ref<Node> wall = object->node()->find("TreeWall");
        ASSERT_TRUE(wall) << kind;
        EXPECT_TRUE(wall->activeSelf()) << kind;
        object->DestroyMe(player);
        EXPECT_TRUE(object->destroying) << kind;
        EXPECT_FALSE(wall->activeSelf()) << kind;
        // Once it is going, a second blow changes nothing.
        wall->setActive(true);
        // The wall was switched on again by hand, so a second DestroyMe that ran the teardown once
        // more would give itself away by switching it off.
        object->DestroyMe(player);
        EXPECT_TRUE(wall->activeSelf()) << kind;
    }
}

TEST_F(FurnitureTest, TheBigTableLetsBulletsThroughButCannotBeLifted) {
    startInArena("Soldier");
    const Ref<ObjectReal> table = spawnObject("TableBig", at(0, 4));
    EXPECT_TRUE(table->bulletsCanPass);
    EXPECT_FALSE(table->pickUppable);
    EXPECT_EQ(table->colliderSize, "Huge");
    const Ref<ObjectReal> bush = spawnObject("Bush", at(3, 4));
    EXPECT_TRUE(bush->interactable());
    EXPECT_FALSE(bush->mouseable);
    EXPECT_EQ(bush->specialDestroySound, "BushDestroy");
}

TEST_F(FurnitureTest, AshLiesJustAboveTheFloorAndNothingCanUseHitOrBurnIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> ash = spawnObject("Ash", at(0, 4));
    ASSERT_TRUE(ash);
    EXPECT_FLOAT_EQ(ash->tr->position().z, 0.1f) << "whatever depth it was spawned at";
    EXPECT_EQ(ash->originalLocation.xy(), at(0, 4));
    EXPECT_FALSE(ash->interactable());
    EXPECT_FALSE(ash->mouseable);
    EXPECT_FALSE(ash->damageAccumulates());
    EXPECT_TRUE(ash->fireProof());
    for (const bulletStatus kind : {bulletStatus::Normal, bulletStatus::Fire}) {
        const Ref<Bullet> bullet = gc->spawnerMain->SpawnBullet({at(0, 3), 0}, kind, player);
        ASSERT_TRUE(bullet);
        // The hit is handed to the bullet's hitbox directly, so the outcome does not hang on the
        // bullet's flight. Had the ash counted as an obstacle, the bullet would be destroying
        // afterwards.
        bullet->bulletHitboxScript->HitObject(ash->objectSprite->node(), false);
        EXPECT_FALSE(bullet->destroying) << static_cast<int>(kind) << " flies on";
        // The bullet has just been shown to survive the hit, so it is removed by hand before the
        // next kind is tried.
        bullet->DestroyMe(true);
    }
    // Gives a fire or a break that the two bullets might have set off time to show before it is
    // ruled out.
    runFrames(2);
    EXPECT_FALSE(ash->fire);
    EXPECT_FALSE(ash->destroying);
}

TEST_F(FurnitureTest, TheCurtainsCountAsClosedUntilOpenedAndAgainOnceTheOverlayGoes) {
    startInArena("Soldier");
    const Ref<Curtains> curtains = Node::create("Curtains")->add<Curtains>();
    // The flag is static and so shared by all curtains. It is set to a known value first, so that
    // the change to false can come from StopAnim alone; switching the node off must then set it
    // again.
    Curtains::CurtainsClosed = true;
    curtains->StopAnim();
    EXPECT_FALSE(Curtains::CurtainsClosed);
    curtains->node()->setActive(false);
    EXPECT_TRUE(Curtains::CurtainsClosed);
}

TEST_F(FurnitureTest, ShelvesInANorthSouthLineJoinTheirColliders) {
    startInArena("Soldier");
    const List<Ref<ObjectReal>> shelves = rackOfShelves(0);
    // Along the rack the south shelf's collider runs from 0.12 - 0.2 = -0.08 to 0.32, the middle
    // one from -0.32 to 0.32 and the north one from -0.32 to 0.06. A side with a neighbour reaches
    // the full 0.32, which leaves no gap between shelves 0.64 apart, while the outer sides stop
    // short.
    const struct {
        int index;
        Vec2 offset;
        Vec2 size;
    } cases[] = {{0, {0, 0.12f}, {0.24f, 0.4f}}, {1, {0, 0}, {0.24f, 0.64f}}, {2, {0, -0.13f}, {0.24f, 0.38f}}};
    for (const auto& [index, offset, size] : cases) {
        EXPECT_TRUE(shelves[index]->objectCollider->offset() == offset) << index;
        EXPECT_TRUE(shelves[index]->objectCollider->size() == size) << index;
    }
}

TEST_F(FurnitureTest, TheEndsOfARackBecomeSingleShelvesWhenItsMiddleIsBroken) {
    const Ref<Agent> player = startInArena("Soldier");
    const List<Ref<ObjectReal>> shelves = rackOfShelves(3);
    shelves[1]->DamagedObject(player, 15);
    // The shelves at the ends rework their colliders only after the middle one has broken, so time
    // has to pass before they are read.
    runFor(0.5s);
    for (const int end : {0, 2}) {
        // Both ends now have the same collider, from 0.04 - 0.08 = -0.04 to 0.12, which no longer
        // reaches out towards the gap on either side.
        EXPECT_TRUE(shelves[end]->objectCollider->offset() == Vec2(0, 0.04f)) << end;
        EXPECT_TRUE(shelves[end]->objectCollider->size() == Vec2(0.24f, 0.16f)) << end;
    }
}

TEST_F(FurnitureTest, BarsFallToOneHitOfThirtyAndBarbedWireToFifteenInAll) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> bars = spawnObject("Bars", at(0, 3));
    for (int hit = 0; hit < 3; ++hit) {
        // Three hits of 29 come to 87, far above 30, and the bars still stand: each hit is judged
        // by itself.
        bars->DamagedObject(player, 29);
    }
    EXPECT_FALSE(bars->destroying);
    bars->DamagedObject(player, 30);
    EXPECT_TRUE(bars->destroying);

    const Ref<ObjectReal> wire = spawnObject("BarbedWire", at(4, 3));
    // Unlike the bars, the wire reports that its damage adds up. A hit of 10 stays under its limit
    // of 15, and the next one takes it past that.
    EXPECT_TRUE(wire->damageAccumulates());
    wire->DamagedObject(player, 10);
    EXPECT_FALSE(wire->destroying);
    wire->DamagedObject(player, 15);
    EXPECT_TRUE(wire->destroying);
}

// Each barrier that starts looks for a twin of its own kind on its tile; the search remembers what it found while
// the level's objects stay the same, so twins that come after the first barrier has looked must still be found.
TEST_F(FurnitureTest, ABarrierOnTheTileOfAnotherOfItsKindLeavesAndOneOfAnotherKindStays) {
    startInArena("Soldier");
    // Counts the objects of one kind whose centre lies less than half a tile from the spot, so
    // that a barrier on a neighbouring tile is not taken for one on this tile.
    const auto standing = [](std::string_view kind, Vec2 spot) {
        return gc->objectRealList.count([&](const Ref<ObjectReal>& object) {
            return object->objectName() == kind && (object->node()->position().xy() - spot).length() < kTileSize / 2;
        });
    };
    spawnObject("Bars", at(0, 3));
    runFrames(3);
    ASSERT_EQ(standing("Bars", at(0, 3)), 1);

    // Three barriers share this tile and two must remain, one of the twin Bars and the wire. The
    // single Bars at 0 and at 8 show that the search does not reach over to other tiles.
    spawnObject("Bars", at(4, 3));
    spawnObject("Bars", at(4, 3));
    spawnObject("BarbedWire", at(4, 3));
    spawnObject("Bars", at(8, 3));
    runFrames(3);
    EXPECT_EQ(standing("Bars", at(4, 3)), 1);
    EXPECT_EQ(standing("BarbedWire", at(4, 3)), 1);
    EXPECT_EQ(standing("Bars", at(8, 3)), 1);
    EXPECT_EQ(standing("Bars", at(0, 3)), 1);
}

TEST_F(FurnitureTest, ACrowbarPriesACrateOpenForThirtyOfItsCount) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Crate> crate = gc->spawnerMain->spawnObjectReal(at(0, 2), {}, "Crate", {}).as<Crate>();
    crate->setSupplyCrate("Scientist");
    place(player, at(0, 1.3f));
    runFrames(3);
    ASSERT_TRUE(crate->locked());
    // The crate is entered in the player's list by hand instead of waiting for contact with its
    // trigger.
    player->interactionHelper->TriggerList.addOnce(crate->objectSprite->go);
    crate->Interact(player);
    // Without a crowbar the locked crate offers no button at all; the same Interact call offers
    // UseCrowbar once the player carries one.
    EXPECT_TRUE(crate->buttons.empty());

    give(player, "Crowbar", 45);
    const Shared<InvItem> crowbar = player->inventory->FindItem("Crowbar");
    // Read before the crowbar is used, as the label and the final check both build on it. A count
    // of 45 gives the label " (45) -30" and leaves 15 in the end.
    const int count = crowbar->invItemCount;
    crate->Interact(player);
    ASSERT_TRUE(crate->buttons.contains("UseCrowbar"));
    EXPECT_EQ(crate->buttonsExtra[0], fmt::format(" ({}) -30", count));
    crate->PressedButton("UseCrowbar", 0);
    // The crate is still locked after 1.8 s and open by 2.2 s, which pins the prying to about two
    // seconds.
    runFor(1.8s);
    EXPECT_TRUE(crate->locked());
    runFor(0.4s);
    EXPECT_FALSE(crate->locked());
    EXPECT_EQ(crowbar->invItemCount, count - 30);
}

TEST_F(FurnitureTest, AGravestoneWakesAGhostByTheLuckOfWhoeverBrokeIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const auto ghosts = [] {
        return gc->agentList.count([](const Ref<Agent>& agent) { return agent->agentName() == "Ghost"; });
    };
    // With ten minutes of luck left the chance of a ghost falls to none; with as much bad luck it rises to certain.
    const struct {
        const char* effect;
        int ghostsFromSix;
    } cases[] = {{"FeelingLucky", 0}, {"FeelingUnlucky", 6}};
    float north = -9;
    for (const auto& [effect, ghostsFromSix] : cases) {
        feelOnly(player, effect, 600);
        // Counted anew for each effect, so that ghosts left from the round before do not go into
        // the difference.
        const int before = ghosts();
        for (int grave = 0; grave < 6; ++grave) {
            // The six graves of a round stand 4 apart, from -10 to 10, and the second round gets a
            // row of its own 6 further north.
            const Ref<ObjectReal> stone = spawnObject("Gravestone", at(static_cast<float>(grave * 4 - 10), north));
            // DestroyMe is called here without a hit before it, so the agent whose luck decides
            // has to be noted by hand.
            stone->lastHitByAgent = player;
            stone->DestroyMe(player);
        }
        north += 6;
        runFrames(3);
        EXPECT_EQ(ghosts() - before, ghostsFromSix) << effect;
    }
}

class FurnitureSweepTest : public GameTest {};

// clang-format off
constexpr const char* kFurnitureKinds[] = {
    "Door", "Window", "Bars", "BarbedWire", "ChestBasic", "Crate", "TrashCan", "WasteBasket", "Sign", "Shelf", "Stove", "VendorCart", "Bathtub", "Bench", "Plant", "PoolTable", "Table", "TableBig", "Desk", "Chair", "Chair2",
    "BarStool", "Bed", "Bush", "CornStalk", "Lamp", "Billboard", "Tree", "Statue", "Gravestone", "BridgeObject",
    "AmbientObject", "Counter", "TrapDoor", "Manhole",
};
// clang-format on

/// None is an obstacle, and nothing breaks them.
bool unbreakable(std::string_view kind) {
    return oneOf(kind, {"BridgeObject", "AmbientObject", "TrapDoor", "Manhole"});
}

TEST_F(FurnitureSweepTest, EveryKindOffersItsButtonsTakesThemAllAndBreaks) {
    const Ref<Agent> player = startInArena("Soldier");
    // Manholes stay only downtown.
    gc->levelTheme = 3;
    // Buttons can depend on what the player carries, as the crate's UseCrowbar does, so the tools
    // are handed out before the sweep begins.
    for (const char* item : {"Lockpick", "Crowbar", "DoorDetonator", "SkeletonKey", "WindowCutter", "Key"}) {
        give(player, item, 5);
    }
    for (const char* kind : kFurnitureKinds) {
        const Ref<ObjectReal> object = spawnObject(kind, at(0, 2), "S");
        ASSERT_TRUE(object) << kind;
        place(player, at(0, 1));
        runFrames(2);
        if (const Ref<Door> door = object.as<Door>()) {
            // Locked first, so that the sweep meets the door with its lock still to be dealt with.
            door->Lock();
        }
        if (object->interactable()) {
            object->Interact(player);
            // A copy, since pressing a button or interacting again may change object->buttons
            // while the loop is running over it.
            const List<std::string> keys = object->buttons;
            for (const std::string& key : keys) {
                // An earlier press may have ended the interaction, so it is begun again. If the
                // object does not take the player any more, the press is left out.
                if (!object->interactingAgent) {
                    object->Interact(player);
                }
                if (object->interactingAgent) {
                    object->PressedButton(key);
                }
                // Long enough for a timed action such as prying a crate, which takes about two
                // seconds, to end before the next button is pressed.
                runFor(2.5s);
            }
            object->StopInteraction();
        } else if (object->hackable()) {
            // Reached from afar only, where a finished hack shows these buttons.
            object->interactingAgent = player;
            object->DetermineButtons();
            const List<std::string> keys = object->buttons;
            EXPECT_FALSE(keys.empty()) << kind;
            for (const std::string& key : keys) {
                // Set again for each key, because the press before it or the seconds that followed
                // may have cleared it.
                object->interactingAgent = player;
                object->PressedButton(key);
                runFor(3s);
            }
            object->StopInteraction();
        }
        if (!gc->objectRealList.contains(object)) {
            // Crates and baskets that no mission uses leave the level as it starts, and the window cutter takes
            // the whole window out.
            EXPECT_TRUE(oneOf(kind, {"Crate", "WasteBasket", "Window"})) << kind;
            continue;
        }
        // Far above the thresholds of 5 and 30 seen earlier, so a kind that can break at all does
        // so in one hit.
        object->DamagedObject(player, 200);
        runFor(0.5s);
        // Both sides must agree, so a kind listed as unbreakable fails the test if it breaks, just
        // as another kind fails if it stands. Half a second after the hit an object may be still
        // on its way out or already gone, so either flag counts.
        EXPECT_EQ(object->destroyed() || object->destroying, !unbreakable(kind)) << kind;
        expectGuards(0);
        // Unbreakable kinds are still standing here, and the next kind is spawned on the same
        // spot, so the tile is cleared whatever the hit did.
        object->DestroyMe(true);
        runFrames(2);
    }
}

TEST_F(FurnitureTest, AShakingBushTakesNoOneElseAndStopsWhenItsAmbusherLeaves) {
    startInArena("Soldier");
    const Ref<Bush> bush = spawnObject("Bush", at(3, 4)).as<Bush>();
    const Ref<Agent> ambusher = spawnAgent("Cannibal", at(-6, -6));
    // The ambusher stays far from the bush. Hiding and the link to the bush are set by hand, so
    // the test needs no walk into it.
    ambusher->statusEffects->BecomeHidden({});
    ambusher->hiddenInBush = bush;
    bush->TurnOnShake();
    // The repeated call must not enter the bush's spot twice, or taking out a single entry later
    // would leave the tile marked as shaking.
    bush->TurnOnShake();
    const Vec2 spot = bush->tr->position().xy();
    EXPECT_EQ(gc->tileInfo->bushShakingPositions.count([&](Vec2 p) { return p == spot; }), 1);
    EXPECT_TRUE(bush->canShake);
    EXPECT_FALSE(bush->interactable());

    // The bush itself is not called here. Ending the agent's hiding must be enough to take the
    // spot out of the tile info, stop the shaking, open the bush to others and clear the agent's
    // link to it.
    ambusher->statusEffects->BecomeNotHidden();
    EXPECT_FALSE(gc->tileInfo->bushShakingPositions.contains(spot));
    EXPECT_FALSE(bush->canShake);
    EXPECT_TRUE(bush->interactable());
    EXPECT_FALSE(ambusher->hiddenInBush);
}

TEST_F(FurnitureTest, ABrokenBushDrivesOutOnlyTheFirstOfThoseHidingInIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Bush> bush = spawnObject("Bush", at(3, 4)).as<Bush>();
    const Ref<Agent> first = spawnAgent("Cannibal", at(3, 4));
    const Ref<Agent> second = spawnAgent("Cannibal", at(3, 4));
    const Ref<Agent> farAway = spawnAgent("Cannibal", at(-8, -6));
    for (const Ref<Agent>& agent : {first, second, farAway}) {
        agent->statusEffects->BecomeHidden({});
    }
    // Which of the two counts as the first goes by their order in agentList, so that order is made
    // certain before the bush is broken.
    ASSERT_LT(gc->agentList.indexOf(first), gc->agentList.indexOf(second));
    // The bush's threshold is 5, so this one hit breaks it.
    bush->DamagedObject(player, 5);
    EXPECT_TRUE(bush->destroying);
    EXPECT_FALSE(first->oma->hidden());
    EXPECT_TRUE(second->oma->hidden());
    EXPECT_TRUE(farAway->oma->hidden());
    // Breaking it again drives out no one more.
    bush->DestroyMe(player);
    EXPECT_TRUE(second->oma->hidden());
}

// The south end of a fence and a bush on the next tile diagonally leave a gap that looks open to the path grid but
// that no one fits through when strolling; so a bush keeps paths off its whole tile, until it is broken.
TEST_F(FurnitureTest, PathsKeepOffABushsTileUntilItIsBroken) {
    startInArena("Soldier");
    List<Ref<ObjectReal>> placed;
    for (int along = 0; along < 3; ++along) {
        placed.add(spawnObject("BarbedWire", at(0, static_cast<float>(along)), "E"));
    }
    const Ref<ObjectReal> bush = spawnObject("Bush", at(1, -1));
    placed.add(bush);
    for (const Ref<ObjectReal> object : placed) {
        object->graphUpdateScene->apply();  // as the build does for what it places
    }
    runFrames(1);
    const Shared<PathGrid> grid = PathFinder::active()->grid(0);
    // The bush's tile reaches from 0.5 to 1.5 east and from -1.5 to -0.5 north, so this point is
    // the corner where it touches the tile of the fence's south end at (0, 0).
    const Vec2i gap = grid->nodeAt(at(0.5F, -0.5F));
    EXPECT_FALSE(grid->walkable(gap));
    EXPECT_FALSE(grid->walkable(grid->nodeAt(at(1.5F, -0.5F)))) << "the far corner of the tile";
    EXPECT_TRUE(grid->walkable(grid->nodeAt(at(2, -1)))) << "the next tile";

    bush->DestroyMe(Ref<PlayfieldObject>());
    // This time the graph update is not applied by hand, so the broken bush needs time to free its
    // tile by itself.
    runFor(1s);
    EXPECT_TRUE(grid->walkable(gap));
}

}  // namespace
}  // namespace gorvanth
