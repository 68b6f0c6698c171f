// The tile grid and its features on a floor that plays.
#include "agents/agent.h"
#include "agents/ai/noise.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/paths/path_finder.h"
#include "engine/paths/path_grid.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/tiles/tile_map.h"
#include "items/item.h"
#include "level/level_transition_steps.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/window.h"
#include "world/tiles/event_trigger_floor.h"
#include "world/tiles/hole.h"
#include "world/tiles/lockdown_wall.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/wall_destroy_detector.h"

namespace gorvanth {
namespace {

// Helpers that read and change the live floor by position. They go through the global gc, so a
// test has to start a floor with startInArena or startGame before it calls one of them.
class TilesInGameTest : public GameTest {
protected:
    // The reference leads to the grid's own record, so writing through it changes the floor. A
    // position off the grid is clamped to the nearest edge tile and not refused.
    static TileData& tileAt(Vec2 position) { return *gc->tileInfo->GetTileData(position); }

    static void build(Vec2 position) {
        gc->tileInfo->BuildWallTileAtPosition(position.x, position.y, wallMaterialType::Normal);
    }

    // A collider has to carry the Wall tag and be enabled as well, so a wall whose collider is
    // merely switched off reads as open.
    static bool wallColliderAt(Vec2 position) {
        return physics::overlapPoint(position).any(
            [](const Ref<Collider>& hit) { return hit->node()->tag == "Wall" && hit->enabled(); });
    }

    // Reads the path finder's grid 0 and not the colliders, so a test about a wall has to ask both
    // this and wallColliderAt.
    static bool walkable(Vec2 position) {
        const Shared<PathGrid> grid = PathFinder::active()->grid(0);
        return grid->walkable(grid->nodeAt(position));
    }

    static int wreckageCount() {
        return gc->wreckageList.count([](const Ref<Item>& item) { return item && item->wallType == "WallBrick"; });
    }
};

// Neighbours decide a wall's shape. In the run of three, the ends at 3 and 5 get codes 2 and 3 and
// a width of 0.52, and the middle gets code 1 and the fuller width of 0.641. The wall at -5 has no
// neighbour, so its shadows are those of a wall standing alone.
TEST_F(TilesInGameTest, AWallBuiltInPlayIsShapedAndSolid) {
    startInArena();
    for (const float east : {3.0F, 4.0F, 5.0F}) {
        build(at(east, 6));
    }
    build(at(-5, 6));
    runFrames(3);

    const float widths[] = {0.52F, 0.641F, 0.52F};
    const int codes[] = {2, 1, 3};
    for (int i = 0; i < 3; i++) {
        const TileData& wall = tileAt(at(3.0F + static_cast<float>(i), 6));
        EXPECT_EQ(wall.wallTileBeforeOffset, codes[i]);
        EXPECT_FLOAT_EQ(wall.wallSize.x, widths[i]);
        EXPECT_TRUE(wall.wallCollider);

        EXPECT_TRUE(wallColliderAt(at(3.0F + static_cast<float>(i), 6)));
    }
    const TileData& lone = tileAt(at(-5, 6));
    const int x = lone.posX;
    const int y = lone.posY;
    // The shadows lie on the side of greater x and greater y, so a wall writes to tiles other than
    // its own.
    EXPECT_EQ(gc->tileInfo->tilemapShadows->tile(x + 1, y), 9);
    EXPECT_EQ(gc->tileInfo->tilemapShadows->tile(x + 1, y + 1), 10);
    EXPECT_EQ(gc->tileInfo->tilemapShadows->tile(x, y + 1), 11);
}

// A break has to reach the tile record, the shapes of the neighbours, the colliders, the path
// grid, the cover lines and the destroyedWalls list. They are checked one by one, because one of
// them could go stale while the others are right.
TEST_F(TilesInGameTest, ABrokenWallFallsToWreckageAndLetsEverythingThrough) {
    startInArena();
    for (const float east : {3.0F, 4.0F, 5.0F}) {
        build(at(east, 6));
    }
    runFrames(3);
    const Vec2 middle = at(4, 6);
    ASSERT_TRUE(wallColliderAt(middle));
    EXPECT_FALSE(walkable(middle));
    // Counted beforehand and subtracted later, so wreckage that already lies on the floor does not
    // upset the three pieces expected.
    const int before = wreckageCount();

    gc->tileInfo->DestroyWallTileAtPosition(middle.x, middle.y, {.objectPos = Vec3(middle, 0)});
    // The checks come half a second later, so they do not promise that all of this is done when
    // the destroy call returns.
    runFor(0.5s);
    EXPECT_TRUE(tileAt(middle).destroyedWall);
    EXPECT_EQ(wreckageCount() - before, 3);
    // With the middle gone both ends stand alone, and their codes 2 and 3 drop to 0.
    EXPECT_EQ(tileAt(at(3, 6)).wallTileBeforeOffset, 0);
    EXPECT_EQ(tileAt(at(5, 6)).wallTileBeforeOffset, 0);
    EXPECT_FALSE(wallColliderAt(middle));
    EXPECT_TRUE(walkable(middle));
    EXPECT_FALSE(physics::linecast(at(4, 5), at(4, 7), Mask::Cover));
    EXPECT_TRUE(gc->tileInfo->destroyedWalls.contains(middle));
    EXPECT_TRUE(gc->tileInfo->PossibleToWalk(gc->playerAgent, middle));

    // Building on the same tile has to undo the destroyed state. The code returns to 1 because the
    // walls at 3 and 5 still stand on either side.
    build(middle);
    runFrames(3);
    EXPECT_FALSE(tileAt(middle).destroyedWall);
    EXPECT_TRUE(wallColliderAt(middle));
    EXPECT_EQ(tileAt(middle).wallTileBeforeOffset, 1);
}

// The wall at 5 has a door on both sides, at 4 and at 6, but takes just one along: the one that
// comes first in objectRealList. Hung objects go by distance, so the screen one tile away falls
// and the one three tiles away stays.
TEST_F(TilesInGameTest, ABrokenWallTakesTheFirstDoorBesideItAndEveryThingHungOnItAlong) {
    startInArena();
    for (const float east : {3.0F, 5.0F, 7.0F}) {
        build(at(east, 6));
    }
    runFrames(3);
    const Ref<ObjectReal> west = spawnObject("Door", at(4, 6));
    const Ref<ObjectReal> east = spawnObject("Door", at(6, 6));
    const Ref<ObjectReal> screen = spawnObject("MovieScreen", at(5, 7));
    const Ref<ObjectReal> farScreen = spawnObject("MovieScreen", at(5, 9));
    for (const Ref<ObjectReal>& hung : {screen, farScreen}) {
        hung->attachedToWall = true;
    }
    TileData& wall = tileAt(at(5, 6));
    // The marks are written by hand here and not left to the spawning of the doors and screens.
    wall.isNearDoorGeneral = true;
    wall.isNearAttachedObject = true;
    // The list order is looked up and not assumed from the order of spawning, so the test holds
    // whichever door is listed first.
    const Ref<ObjectReal> first = gc->objectRealList.indexOf(west) < gc->objectRealList.indexOf(east) ? west : east;
    const Ref<ObjectReal> second = first == west ? east : west;

    const Vec2 middle = at(5, 6);
    gc->tileInfo->DestroyWallTileAtPosition(middle.x, middle.y, {.lastHitByAgent = gc->playerAgent});
    runFrames(3);
    // An object counts as gone once it is freed or while it is still being destroyed, since after
    // three frames it may be in either state.
    EXPECT_TRUE(first->destroyed() || first->destroying);
    // The agent named in the destroy options is handed on to the door as the one who hit it last.
    EXPECT_EQ(first->lastHitByAgent, gc->playerAgent);
    EXPECT_FALSE(second->destroyed() || second->destroying);
    EXPECT_TRUE(screen->destroyed() || screen->destroying);
    EXPECT_FALSE(farScreen->destroyed() || farScreen->destroying);
}

// Name, owner and parent have to come out the same with object pools on and off, so the steps run
// once each way, on two different tiles.
TEST_F(TilesInGameTest, BarsMarkedOnATileBecomeAnObjectNamedForTheTileAndOwnedAsMarked) {
    startInArena();
    for (const bool pooled : {true, false}) {
        gc->objectPools = pooled;
        TileData& tile = tileAt(at(pooled ? 3 : 5, -6));
        tile.wallMaterial = wallMaterialType::Bars;
        tile.barsOwner = 3;
        gc->tileInfo->SetupWallTiles(false, {});
        runFrames(2);
        // The name joins the tile's indices to the prefab's name, so bars at (40, 31) would be
        // called "(40.31) " followed by the prefab. That makes it possible to find the object
        // belonging to one particular tile.
        const std::string name = fmt::format("({}.{}) {}", tile.posX, tile.posY, gc->loadLevel->barsPrefab);
        const Ref<ObjectReal> bars = gc->objectRealList.find(
            [&](const Ref<ObjectReal>& object) { return object && object->node()->name == name; });
        ASSERT_TRUE(bars) << name;
        EXPECT_EQ(bars->objectName(), "Bars");
        EXPECT_EQ(bars->owner(), 3);
        EXPECT_EQ(bars->node()->parent(), gc->wallsNest);
        // Takes the mark off again, so that SetupWallTiles in the second round does not meet this
        // tile as bars once more.
        tile.wallMaterial = wallMaterialType::None;
    }
}

TEST_F(TilesInGameTest, AHealthyPersonStepsBackFromAHoleAndAFrozenOneFalls) {
    startInArena();
    const Ref<Hole> hole = gc->spawnerMain->SpawnHole({}, Vec3(at(0, -6), 0), Vec3(2, 2, 1), 0, false, false);
    runFrames(3);
    const Ref<Agent> walker = spawnAgent("Thief", at(-3, -6));
    const Ref<Agent> frozen = spawnAgent("Thief", at(3, -6));
    frozen->statusEffects->AddStatusEffect("Frozen");
    for (const Ref<Agent>& agent : {walker, frozen}) {
        // Taken before the move, so the agent's previous position lies off the hole when it is set
        // down over it.
        agent->previousPositionTick = agent->node()->position();
        // Both land equally far from the centre, 0.3 to either side, so the Frozen effect is what
        // sets the two apart.
        place(agent, at(0, -6) + Vec2(agent == walker ? -0.3F : 0.3F, 0));
    }
    runFrames(5);
    EXPECT_FALSE(walker->FellInHole());
    EXPECT_GT(distance(walker->node()->position().xy(), at(0, -6)), 1.0F);
    EXPECT_TRUE(frozen->FellInHole());
    // The fall takes the Frozen effect away. The count of 1 below is the frozen agent alone, so
    // the walker does not stay counted after stepping back.
    EXPECT_FALSE(frozen->statusEffects->hasStatusEffect("Frozen"));
    EXPECT_EQ(hole->agentsInHole, 1);
}

TEST_F(TilesInGameTest, GuardedAndLockedGroundIsPrivateToItsOwnerInItsChunk) {
    startGame({.seed = "bench", .floor = 5});
    const TileGrid& grid = *gc->tileInfo->tileArray;
    // Checks while it counts: a tile with this owner in this chunk has to be private to the same
    // owner. Tiles of that owner in other chunks are left out, and the returned number tells how
    // many were checked.
    const auto markedFor = [&](int owner, int chunk) {
        int marked = 0;
        for (const Shared<TileData>& tile : grid) {
            if (tile->owner == owner && tile->chunkID == chunk) {
                EXPECT_EQ(tile->privateProperty, owner) << "owner " << owner << " in chunk " << chunk;
                ++marked;
            }
        }
        return marked;
    };
    int guarded = 0;
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent->ownerID >= 1 && agent->oma->modProtectsProperty() == 1) {
            guarded += markedFor(agent->ownerID, agent->startingChunk());
        }
    }
    int locked = 0;
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        // The cast gives an empty handle for an object of another type, so the handle is tested
        // first. The name test then leaves out Door objects that go by a different name.
        const Ref<Door> door = object.as<Door>();
        if (door && door->objectName() == "Door" && door->locked()) {
            locked += markedFor(door->owner(), door->startingChunk());
        }
    }
    // If the floor had no such guards or locked doors, the checks above would pass without looking
    // at a tile, so both sums must be above zero. They are not totals of distinct tiles, because
    // two guards with the same owner and chunk count the same ones twice.
    EXPECT_GT(guarded, 0);
    EXPECT_GT(locked, 0);
}

class WallBreakingTest : public TilesInGameTest {
protected:
    /// Throws the agent at the wall at that speed, as the smaller detector or the larger one reports it.
    static void throwInto(const Ref<Agent>& agent, const Ref<BoxCollider>& wall, float speed, bool smaller) {
        // The detector is called directly, so the outcome does not wait for two bodies to meet in
        // the physics. The flight is along +y, which is why callers put the agent below the wall.
        // Both the body and curWallDestroyVelocity get the speed, so the two agree when the hit is
        // reported.
        const Vec2 velocity(0, speed);
        agent->rigidBody2D->setVelocity(velocity);
        agent->curWallDestroyVelocity = velocity;
        agent->wallDestroyDetector->collided(wall, false, smaller);
    }
};

// The speed needed lies above 20 and at most 23, and it counts when the smaller detector reports
// the hit. The same 23 reported by the larger one does not break the wall on the spot.
TEST_F(WallBreakingTest, AThrownPersonBreaksAThinBrickWallAtTwentyThreeNotTwenty) {
    startInArena();
    for (const float east : {-1.0F, 0.0F, 1.0F}) {
        build(at(east, 5));
    }
    runFrames(3);
    const Ref<Agent> thief = spawnAgent("Thief", at(0, 4));
    // A break makes a noise that the floor's people hear; this test is about the wall alone.
    thief->statusEffects->AddTrait("HitObjectsNoNoise");
    const Ref<BoxCollider> wall = tileAt(at(0, 5)).wallCollider;
    ASSERT_TRUE(wall);

    throwInto(thief, wall, 20, true);
    EXPECT_FALSE(tileAt(at(0, 5)).destroyedWall);
    throwInto(thief, wall, 23, false);
    EXPECT_FALSE(tileAt(at(0, 5)).destroyedWall);
    runFrames(3);
    throwInto(thief, wall, 23, true);
    EXPECT_TRUE(tileAt(at(0, 5)).destroyedWall);
    EXPECT_EQ(thief->wallDestroyDetector->numWallsBroken, 1);

    // A body already past a wall breaks it through the ray cast back along its flight, at the speed the detector
    // saw the frame before, even though it has slowed since.
    const Ref<BoxCollider> next = tileAt(at(1, 5)).wallCollider;
    ASSERT_TRUE(next);
    runFrames(3);
    place(thief, at(1, 6));
    // This report breaks nothing yet, but it leaves the speed of 23 for the ray cast to use one
    // frame later.
    throwInto(thief, next, 23, false);
    EXPECT_FALSE(tileAt(at(1, 5)).destroyedWall);
    runFrames(1);
    ASSERT_FALSE(tileAt(at(1, 5)).destroyedWall);
    // A speed of 2 is far below the 20 that failed above, so the break has to come from the
    // remembered 23. The wall at (1, 5) lies between the body at (1, 6) and knockBackFrom at (1,
    // 3), where the ray passes.
    thief->rigidBody2D->setVelocity({0, 2});
    thief->knockBackFrom = Vec3(at(1, 3), 0);
    thief->wallDestroyDetector->RaycastCollisions();
    EXPECT_TRUE(tileAt(at(1, 5)).destroyedWall);
}

// signUp has to run before enter, because it fills in the player, the floor and the fighter. The
// fight then starts without a direct call, once an agent stands on the floor while its state is
// FightSignedUp.
class ArenaTest : public TilesInGameTest {
protected:
    /// A ring entrance that a player has signed up for, and one fighter waiting in the ring.
    void signUp() {
        player = startInArena();
        floor = spawnObject("EventTriggerFloor", at(0, -4)).as<EventTriggerFloor>();
        ASSERT_TRUE(floor);
        floor->setTriggerType("ArenaEnter");
        floor->setTriggerState("FightSignedUp");
        tileAt(at(0, -4)).arenaFloor = true;
        fighter = spawnAgent("Thief", at(4, -9));
        fighter->arenaBattler = true;
        // Gives the fighter the floor's own chunk, whichever one it was spawned in, so that the
        // two belong together.
        fighter->startingChunkReal = floor->startingChunkReal;
    }

    void enter() {
        // Three frames give the floor time to notice the arrival; nothing here tells it directly.
        place(player, at(0, -4));
        runFrames(3);
    }

    Ref<Agent> player;
    Ref<EventTriggerFloor> floor;
    Ref<Agent> fighter;
};

TEST_F(ArenaTest, TheFightStartsOnTheFloorAndEndsWithAPayout) {
    signUp();
    place(player, at(0, -4));
    // Standing on the floor is not enough to start a fight: in the Initial state nothing happens.
    floor->setTriggerState("Initial");
    runFrames(3);
    EXPECT_EQ(floor->triggerState(), "Initial");
    // The player leaves before the state changes, so that enter() is a fresh arrival and not
    // someone who has been standing there all along.
    place(player, at(0, 0));
    runFrames(3);

    floor->setTriggerState("FightSignedUp");
    enter();
    EXPECT_EQ(floor->triggerState(), "FightStarted");
    // The player has been on the floor twice by now, yet the count is 1, so the visit in the
    // Initial state was not counted.
    EXPECT_EQ(floor->triggerCount(), 1);
    EXPECT_TRUE(fighter->arenaFighting);
    fighter->statusEffects->ChangeHealth(-500);
    runFor(1s);
    EXPECT_EQ(floor->triggerState(), "NeedToPayOut");
    EXPECT_FALSE(player->arenaFighting);
}

TEST_F(ArenaTest, ABrokenArenaWallMeansTheFightWasNotFair) {
    signUp();
    enter();
    ASSERT_EQ(floor->triggerState(), "FightStarted");
    const Vec2 spot = at(-6, -6);
    build(spot);
    runFrames(3);
    // The marks are written after the wall is built and has settled. Together, arenaFloor and the
    // floor's chunk make this tile part of the ring, although it lies away from the entrance.
    tileAt(spot).arenaFloor = true;
    tileAt(spot).chunkID = floor->startingChunk();
    gc->tileInfo->DestroyWallTileAtPosition(spot.x, spot.y, {});
    // No frame has run since the wall broke, so the floor learns of it within the destroy call
    // itself.
    EXPECT_TRUE(floor->wallsBroken);
    EXPECT_FALSE(floor->functional());
    fighter->statusEffects->ChangeHealth(-500);
    runFor(1s);
    // The same death in a fair fight leads to NeedToPayOut; the broken wall alone turns the win
    // into Cheated.
    EXPECT_EQ(floor->triggerState(), "Cheated");
}

class LockdownWallTest : public TilesInGameTest {
protected:
    // The grid measures 160 tiles each way. Sixteen tiles are the side of a chunk and also the
    // width of the strip along the grid's edge that lines keep out of.
    static constexpr int kSide = 160;
    static constexpr int kEdge = 16;

    // Goes straight to the array without the clamping of the lookups, so x and y have to lie
    // between 0 and 159.
    static TileData& tile(int x, int y) { return *(*gc->tileInfo->tileArray)(x, y); }

    /// Open ground everywhere; with `rowsBlocked`, a floor tile at the start of every boundary row keeps lines off
    /// them.
    static void clearGround(bool rowsBlocked) {
        for (int x = 0; x < kSide; x++) {
            for (int y = 0; y < kSide; y++) {
                TileData& ground = tile(x, y);
                ground.wallMaterial = wallMaterialType::None;
                ground.floorMaterial = ground.floorMaterial3 = ground.floorMaterial4 = floorMaterialType::None;
                ground.tracks = ground.lockdownWall = false;
                ground.lockdownZone = 0;
                ground.dangerousToWalk = false;
                // Boundary rows are the first and last of a chunk: 0, 15, 16, 31 and so on. Column
                // 1 is itself no boundary column, since 1 % 16 is 1, so these blocks stop rows
                // without standing in the way of columns.
                if (rowsBlocked && x == 1 && (y % kEdge == 0 || y % kEdge == kEdge - 1)) {
                    ground.floorMaterial = floorMaterialType::Normal;
                }
            }
        }
        // Emptied along with the tiles, because the number of zones is later compared with the
        // lines of the latest placement alone.
        gc->tileInfo->lockdownZones.clear();
    }

    /// The rows (or columns) along which segments stand; a line across them marks only a few of their tiles.
    static List<int> lines(bool rows) {
        // A full line has 128 segments, which is 160 less 16 at both ends. A row that is merely
        // crossed by columns gets a few, so more than 8 tells the two apart.
        constexpr int kFewestSegments = 8;
        List<int> found;
        for (int across = 0; across < kSide; across++) {
            int segments = 0;
            for (int along = 0; along < kSide; along++) {
                segments += (rows ? tile(along, across) : tile(across, along)).lockdownWall ? 1 : 0;
            }
            if (segments > kFewestSegments) {
                found.add(across);
            }
        }
        return found;
    }
};

TEST_F(LockdownWallTest, LinesKeepOffTheEdgesAndTheColumnsDoNotHangOnWhatTheRowsDrew) {
    startInArena();
    clearGround(true);
    // Both runs start from the same seed. If the columns simply went on drawing after the rows,
    // the rows of the second run would shift them, and the comparison of the two column lists
    // would fail.
    rng::seed(77);
    gc->tileInfo->PlaceLockdownWalls();
    EXPECT_TRUE(lines(true).empty());
    const List<int> columnsAlone = lines(false);
    ASSERT_FALSE(columnsAlone.empty());

    clearGround(false);
    rng::seed(77);
    gc->tileInfo->PlaceLockdownWalls();
    const List<int> rows = lines(true);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(lines(false), columnsAlone);
    // The lines cut the level into a lattice, so 2 rows and 3 columns would make 3 * 4 = 12 zones.
    EXPECT_EQ(gc->tileInfo->lockdownZones.size(), (rows.size() + 1) * (columnsAlone.size() + 1));
    for (int along = 0; along < kSide; along++) {
        // Segments stand from index 16 to 143, with a chunk's width left free at both ends.
        const bool nearEdge = along < kEdge || along >= kSide - kEdge;
        EXPECT_EQ(tile(along, rows.first()).lockdownWall, !nearEdge) << along;
    }
}

TEST_F(LockdownWallTest, ARisenWallLocksTheLevelDownAndFallsToAHeavyHit) {
    const Ref<Agent> player = startInArena();
    const Vec2 spot = at(0, -5);
    tileAt(spot).wallMaterial = wallMaterialType::LockdownWall;
    const Ref<LockdownWall> wall = spawnObject("LockdownWall", spot, "N").as<LockdownWall>();
    ASSERT_TRUE(wall);
    runFrames(3);
    // A new wall starts lowered: its collider is off and the level is not locked down until the
    // wall goes up.
    EXPECT_FALSE(gc->lockdown);
    EXPECT_FALSE(wall->objectCollider->enabled());

    // Lockdown, collider and the tile's mark all change within this call, before a frame has run.
    // The mark is gone again by the time the animation has ended.
    wall->SetWallUpAnim();
    EXPECT_TRUE(gc->lockdown);
    EXPECT_TRUE(wall->objectCollider->enabled());
    EXPECT_TRUE(tileAt(wall->node()->position().xy()).lockdownWallJustWentUp);
    runFor(0.2s);
    EXPECT_FALSE(wall->doingAnim);
    EXPECT_FALSE(tileAt(wall->node()->position().xy()).lockdownWallJustWentUp);

    // Hits do not add up. Three of 49 come to 147 and leave the wall standing, while a single one
    // of 50 brings it down.
    for (int hit = 0; hit < 3; hit++) {
        wall->DamagedObject(player, 49);
    }
    EXPECT_FALSE(wall->destroying);
    wall->DamagedObject(player, 50);
    EXPECT_TRUE(wall->destroying);
    EXPECT_EQ(tileAt(spot).wallMaterial, wallMaterialType::None);
    // Lowering a wall that is already being destroyed does not lift the lockdown.
    wall->SetWallDownAnim();
    EXPECT_TRUE(gc->lockdown);
}

TEST_F(LockdownWallTest, OfTwoWallsPlacedOnOneSpotOnlyOneStands) {
    startInArena();
    const Vec2 spot = at(0, -5);
    tileAt(spot).wallMaterial = wallMaterialType::LockdownWall;
    // As the level build places them: both in one frame.
    const Ref<ObjectReal> first = gc->spawnerMain->spawnObjectReal(spot, {}, "LockdownWall", {.myDir = "N"});
    const Ref<ObjectReal> second = gc->spawnerMain->spawnObjectReal(spot, {}, "LockdownWall", {.myDir = "N"});
    runFrames(3);
    // Which of the two gives way is left open. The count has to be 1, and the check after it makes
    // sure that one of this pair is active and the other is not.
    const int standing = gc->lockdownWallList.count(
        [](const Ref<LockdownWall>& wall) { return wall && wall->node()->activeInHierarchy() && !wall->destroying; });
    EXPECT_EQ(standing, 1);
    EXPECT_NE(first->node()->activeInHierarchy(), second->node()->activeInHierarchy());
}

TEST_F(LockdownWallTest, OnlineTooOfTwoWallsPlacedOnOneSpotOneStands) {
    // Online the wall that gives way stays in the world until the end of the frame, while the other one looks.
    startInArena("Soldier", {.hostLan = 0});
    ASSERT_TRUE(gc->multiplayerMode);
    const Vec2 spot = at(0, -5);
    tileAt(spot).wallMaterial = wallMaterialType::LockdownWall;
    gc->spawnerMain->spawnObjectReal(spot, {}, "LockdownWall", {.myDir = "N"});
    gc->spawnerMain->spawnObjectReal(spot, {}, "LockdownWall", {.myDir = "N"});
    runFrames(3);
    // Online the count also asks standsOnThisFloor, because being active and not destroying is not
    // enough here to tell the standing wall from one that has given way.
    const int standing = gc->lockdownWallList.count([](const Ref<LockdownWall>& wall) {
        return wall && wall->node()->activeInHierarchy() && !wall->destroying && wall->standsOnThisFloor();
    });
    EXPECT_EQ(standing, 1);
}

TEST_F(LockdownWallTest, ARisenWallOfTheFloorThatHasGoneKeepsNoWallOfTheNextFloorOffItsSpot) {
    startInArena();
    const Vec2 spot = at(0, -5);
    tileAt(spot).wallMaterial = wallMaterialType::LockdownWall;
    // A column's wall, which covers its spot when it is up, where the next floor lays a row.
    const Ref<ObjectReal> old = gc->spawnerMain->spawnObjectReal(spot, {}, "LockdownWall", {.myDir = "E"});
    runFrames(3);
    old.as<LockdownWall>()->SetWallUpAnim();
    runFor(0.2s);
    // The floor's end frees its walls only at the end of the frame, and the next floor lays its own in that frame.
    transition::removeObjects();
    // No frame runs between the removal and this spawn, so the risen old wall is still in the
    // world when the new one takes the same spot.
    const Ref<ObjectReal> next = gc->spawnerMain->spawnObjectReal(spot, {}, "LockdownWall", {.myDir = "N"});
    runFrames(3);
    // A handle turns empty once its object is freed, so this shows that the old wall is really
    // gone while the new one stays active and listed.
    EXPECT_FALSE(old);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->node()->activeInHierarchy());
    EXPECT_TRUE(gc->objectRealList.contains(next));
}

TEST_F(TilesInGameTest, ADoorIsShadedBesideItByAnObjectOfItsOwnFloorOnly) {
    startInArena();
    // A chair that faces east on each of two tiles where a door is painted.
    const auto chairedTile = [](Vec2 spot) {
        const TileData& tile = tileAt(spot);
        // Positions round to the nearest index, so index times tile size is the middle of the
        // tile. The chair thus stands on the very tile that is painted as a door later.
        const Vec2 centre = Vec2(static_cast<float>(tile.posX), static_cast<float>(tile.posY)) * kTileSize;
        const Ref<ObjectReal> chair = gc->spawnerMain->spawnObjectReal(centre, {}, "Chair", {.myDir = "E"});
        return std::pair{chair, std::pair{tile.posX, tile.posY}};
    };
    const auto [ours, oursAt] = chairedTile(at(-4, -4));
    const auto [theirs, theirsAt] = chairedTile(at(4, -4));
    runFrames(3);
    ASSERT_EQ(ours->direction(), "E");
    ASSERT_EQ(theirs->direction(), "E");
    const auto paintDoor = [](std::pair<int, int> xy) {
        (*gc->tileInfo->tileArray)(xy.first, xy.second)->wallMaterial = wallMaterialType::Door;
        // The shadow is read right after the set-up call, without a frame in between. That matters
        // for the second door, which has to be painted while the chair of the floor that ended
        // still exists.
        gc->tileInfo->SetupWallTile(xy.first, xy.second, false);
        return gc->tileInfo->tilemapShadows->tile(xy.first, xy.second);
    };
    constexpr int kShadeBesideDoor = 26;
    EXPECT_EQ(paintDoor(oursAt), kShadeBesideDoor);
    // The floor's end frees its objects only at the end of the frame, and the next floor paints its walls in it.
    transition::removeObjects();
    EXPECT_NE(paintDoor(theirsAt), kShadeBesideDoor);
}

TEST_F(WallBreakingTest, SmashingThingsInAPrisonMakesNoNoiseTheFloorHears) {
    startInArena();
    // This thief does not get the HitObjectsNoNoise trait that other wall tests hand out, since
    // the noise is the point here.
    const Ref<Agent> thief = spawnAgent("Thief", at(0, 4));
    const Vec2 spots[] = {at(-2, 5), at(2, 5)};
    for (const bool inPrison : {false, true}) {
        const Vec2 spot = spots[inPrison ? 1 : 0];
        const Ref<ObjectReal> chair = spawnObject("Chair", spot);
        // The throw has to be able to destroy the chair, through a low threshold or through damage
        // that adds up; otherwise the noise check would have nothing to judge.
        ASSERT_TRUE(chair->damageThreshold() < 31 || chair->damageAccumulates());
        chair->setPrisonObject(inPrison ? 1 : 0);
        place(thief, spot - Vec2(0, 0.8F));
        throwInto(thief, chair->objectCollider, 23, true);
        // The chair must break both times, or silence in the prison could simply mean that nothing
        // was smashed.
        EXPECT_TRUE(thief->wallDestroyDetector->destroyedObjects.contains(chair));
        // A noise counts within a distance of 1, and the two spots lie further apart than that, so
        // the first chair's noise is not taken for the second's.
        const bool heardHere = gc->noiseList.any(
            [&](const Ref<Noise>& noise) { return noise && distance(noise->node()->position().xy(), spot) < 1; });
        EXPECT_EQ(heardHere, !inPrison) << (inPrison ? "in a prison" : "outside");
        runFrames(3);
    }
}

TEST_F(TilesInGameTest, WhoFallsDependsOnSpeedOnSizeAndOnTheShaft) {
    startInArena();
    struct Row {
        const char* what;
        bool bouncy;
        float speed;
        bool giant;
        bool shaft;
        bool falls;
    };
    // A bouncy agent crosses at speed 9 and falls at 7, so the limit lies between them. Size
    // matters at a shaft alone: a giant is too big for it but falls into an ordinary pit, while an
    // agent of normal size falls into the shaft.
    const Row rows[] = {
        {"bouncy and fast", true, 9, false, false, false}, {"bouncy and slow", true, 7, false, false, true},
        {"giant at a shaft", true, 0, true, true, false},  {"giant at a pit", true, 0, true, false, true},
        {"anyone at a shaft", true, 0, false, true, true},
    };
    float east = -8;
    for (const Row& row : rows) {
        const Vec2 spot = at(east, -6);
        east += 4;
        // A new hole for each row, so that agentsInHole starts from nothing and can be compared
        // with 0 or 1.
        const Ref<Hole> hole = gc->spawnerMain->SpawnHole({}, Vec3(spot, 0), Vec3(2, 2, 1), 0, false, false);
        if (row.shaft) {
            // Appearing as a Well is what makes the hole a small one, which the assertion below
            // confirms before the row goes on.
            hole->ObjectHoleAppear("Well");
        }
        runFrames(3);
        ASSERT_EQ(hole->smallHole, row.shaft);
        const Ref<Agent> agent = spawnAgent("Thief", spot + Vec2(0, 2));
        place(agent, spot);
        agent->bouncy = row.bouncy;
        agent->rigidBody2D->setVelocity({row.speed, 0});
        agent->agentSpriteTransform->setLocalScale({row.giant ? 3.0F : 1.0F, 1, 1});
        // Called right after the agent is placed, with no frame in between, so the speed and scale
        // set above are exactly what the hole judges.
        hole->EnterRange(agent->node());
        EXPECT_EQ(agent->FellInHole(), row.falls) << row.what;
        EXPECT_EQ(hole->agentsInHole, row.falls ? 1 : 0) << row.what;
        // However often the trigger reports it, a falling agent falls once.
        hole->EnterRange(agent->node());
        EXPECT_EQ(hole->agentsInHole, row.falls ? 1 : 0) << row.what;
    }

    const Ref<Hole> pit = gc->spawnerMain->SpawnHole({}, Vec3(at(0, 6), 0), Vec3(2, 2, 1), 0, false, false);
    runFrames(3);
    // An item with hasItemObject set still falls at 7.5, while one without it crosses at 5 and
    // falls at 3.5. overHole is set in all three cases, so it does not mean that the item fell.
    for (const auto& [carriesObject, speed, falls] :
         {std::tuple{true, 7.5F, true}, {false, 5.0F, false}, {false, 3.5F, true}}) {
        const Ref<Item> item = spawnItem("Banana", at(0, 9));
        ASSERT_FALSE(item->fellInHole);
        item->node()->setPositionXY(at(0, 6));
        item->hasItemObject = carriesObject;
        item->rb->setVelocity({speed, 0});
        pit->EnterRange(item->node());
        EXPECT_TRUE(item->overHole);
        EXPECT_EQ(item->fellInHole, falls) << speed;
    }
}

TEST_F(WallBreakingTest, ChargersAndGiantsBreakWhatTheirStrengthAllows) {
    startInArena();
    using enum wallMaterialType;
    struct Row {
        wallMaterialType material;
        bool giant;
        const char* trait;
        bool breaks;
    };
    // A charger breaks brick and glass, and needs ChargeMorePowerful for steel; a border wall
    // holds even then. A giant is no stronger version of a charger: it breaks the border wall but
    // not steel.
    const Row rows[] = {
        {Normal, false, "", true},
        {Glass, false, "", true},
        {Steel, false, "", false},
        {Border, false, "", false},
        {Steel, false, "ChargeMorePowerful", true},
        {Border, false, "ChargeMorePowerful", false},
        {Border, true, "", true},
        {Steel, true, "", false},
    };
    float east = -8;
    for (const Row& row : rows) {
        const Vec2 spot = at(east, 5);
        east += 2;
        // Play builds only brick; the material is what the smash reads from the tile.
        build(spot);
        runFrames(3);
        const Ref<BoxCollider> wall = tileAt(spot).wallCollider;
        ASSERT_TRUE(wall);
        tileAt(spot).wallMaterial = row.material;
        const Ref<Agent> agent = spawnAgent("Thief", spot - Vec2(0, 1));
        agent->statusEffects->AddTrait("HitObjectsNoNoise");
        if (*row.trait != '\0') {
            agent->statusEffects->AddTrait(row.trait);
        }
        if (row.giant) {
            // The giant rows leave chargingForward alone, so that size and charging are tried
            // separately.
            agent->agentSpriteTransform->setLocalScale({3, 3, 1});
        } else {
            agent->chargingForward = true;
        }
        // Facing the wall: with its back to a solid wall a charger would not be stopped by it.
        agent->agentHelperTr->setRotation(90);
        // A speed of 5 is far below the 20 that leaves a brick wall whole for a thrown body, so a
        // break here comes from the charge or the size and not from the speed.
        throwInto(agent, wall, 5, true);
        const std::string what =
            fmt::format("material {} {}", static_cast<int>(row.material), row.giant ? "giant" : row.trait);
        EXPECT_EQ(tileAt(spot).destroyedWall, row.breaks) << what;
        // A charge that meets what it cannot break ends there and trips the charger.
        if (!row.giant) {
            // A charge goes on through a wall that breaks. wallsStop is the other side of the same
            // outcome, so the two flags have to come out opposite.
            EXPECT_EQ(agent->chargingForward, row.breaks) << what;
            EXPECT_EQ(agent->wallDestroyDetector->wallsStop, !row.breaks) << what;
        }
        runFrames(3);
    }
}

TEST_F(ArenaTest, ALostFightPaysNothingAndTheFighterMakesPeaceUnlessTheChallengerHadHelp) {
    signUp();
    // The challenger is not the player, so the rules of the ring have to hold for whichever agent
    // steps on the floor.
    const Ref<Agent> challenger = spawnAgent("Thief", at(-4, -4));
    place(challenger, at(0, -4));
    runFrames(3);
    ASSERT_EQ(floor->triggerState(), "FightStarted");
    // Starting the fight is what makes the fighter hostile to the challenger. The loss has to undo
    // that, or the fighter would stay an enemy after the fight is over.
    EXPECT_EQ(fighter->relationships->GetRelCode(challenger), relStatus::Hostile);
    challenger->statusEffects->ChangeHealth(-500);
    runFor(1s);
    EXPECT_EQ(floor->triggerState(), "NoPayout");
    EXPECT_EQ(fighter->relationships->GetRelCode(challenger), relStatus::Neutral);
    EXPECT_FALSE(fighter->arenaFighting);

    // The ring again, with the body carried out and a friend standing inside when the fight starts.
    place(challenger, at(-6, -8));
    // Written together with the new position, so the body's tile record already agrees that it is
    // off the ring.
    challenger->curTileData = gc->tileInfo->GetTileData(at(-6, -8));
    floor->setTriggerState("FightSignedUp");
    // The first fight is over, so both the state and canEnter are set by hand to open the ring for
    // a second one.
    floor->canEnter = true;
    const Vec2 ringside = at(2, -6);
    tileAt(ringside).arenaFloor = true;
    // One who starts out on the ring's floor is one of its fighters, so the friend walks in.
    const Ref<Agent> friendOf = spawnAgent("Thief", at(-6, -6));
    place(friendOf, ringside);
    const Ref<Agent> second = spawnAgent("Thief", at(-4, -4));
    place(second, at(0, -4));
    runFrames(3);
    ASSERT_EQ(floor->triggerState(), "FightStarted");
    EXPECT_TRUE(friendOf->arenaFighting);
    // Both have to die for the challenger's side to lose. The friend took part in the fight, so
    // the loss ends as Cheated and not as NoPayout like the first.
    for (const Ref<Agent>& loser : {second, friendOf}) {
        loser->statusEffects->ChangeHealth(-500);
    }
    runFor(1s);
    EXPECT_EQ(floor->triggerState(), "Cheated");
}

TEST_F(TilesInGameTest, ABushClusterGrowsTheSameShapeFromTheSameSpotWhateverCameBefore) {
    startInArena();
    const Vec2 start = at(-6, 6);
    const auto grow = [&](int seed) {
        // A different seed and an extra draw leave the random stream in another state before the
        // cluster grows. Equal results then show that the shape hangs on the spot and not on
        // earlier draws.
        rng::seed(seed);
        (void)rng::range(0, 100);
        gc->tileInfo->CreateBushCluster(start, 0);
        List<Vec2> bushes;
        // Scans a window of 9 by 9 tiles around the start in a fixed order, so two lists can be
        // compared element by element. Bushes further out than four tiles would not be seen.
        for (int dx = -4; dx <= 4; dx++) {
            for (int dy = -4; dy <= 4; dy++) {
                const Vec2 spot = start + Vec2(static_cast<float>(dx), static_cast<float>(dy)) * kTileSize;
                if (tileAt(spot).bush) {
                    bushes.add(spot);
                }
            }
        }
        return bushes;
    };
    const List<Vec2> first = grow(1);
    EXPECT_GE(first.size(), 9);
    EXPECT_TRUE(first.contains(start));

    // Walks a copy of the list, so removals from the real one cannot disturb the loop. Both the
    // tile's mark and the object have to go: grow() reads the marks, and one left behind would be
    // counted as part of the second cluster.
    for (const Ref<ObjectReal>& object : List<Ref<ObjectReal>>(gc->objectRealList)) {
        if (object && object->objectName() == "Bush") {
            tileAt(object->node()->position().xy()).bush = false;
            destroy(object->node());
        }
    }
    runFrames(3);
    EXPECT_EQ(grow(777), first);
}

TEST_F(TilesInGameTest, AClosedDoorOrAWholeWindowKeepsSpillsOffItsTileAndAnOpenOrHitOneLetsThemIn) {
    const Ref<Agent> player = startInArena();
    const Vec2 spot = at(-4, 4);
    const Ref<Door> door = spawnObject("Door", spot, "N").as<Door>();
    ASSERT_TRUE(door);
    // Taken from the door itself and not from the spot asked for, so the spills go to the tile
    // where the door really stands.
    const Vec2 doorway = door->node()->position().xy();
    ASSERT_FALSE(door->open());
    // A refused spill is reported as false. Liquid and ooze go through separate calls, so both are
    // tried against the closed door and again once it is open.
    EXPECT_FALSE(gc->tileInfo->SpillLiquid(doorway, "Water", false));
    EXPECT_FALSE(gc->tileInfo->SpillOoze(doorway));
    door->OpenDoor(player);
    runFrames(3);
    ASSERT_TRUE(door->open());
    EXPECT_TRUE(gc->tileInfo->SpillLiquid(doorway, "Water", false));
    EXPECT_TRUE(gc->tileInfo->SpillOoze(doorway));

    // A window lets a spill through once something has hit it.
    const Ref<Window> window = spawnObject("Window", at(4, 4), "N").as<Window>();
    ASSERT_TRUE(window);
    const Vec2 sill = window->node()->position().xy();
    EXPECT_FALSE(gc->tileInfo->SpillLiquid(sill, "Oil", false));
    // The hit is set as a flag and not dealt as damage, so the window is still there when the
    // second spill goes through.
    window->setHitWindowOnce(true);
    EXPECT_TRUE(gc->tileInfo->SpillLiquid(sill, "Oil", false));
}

TEST_F(WallBreakingTest, APlayersKnockingTraitsLowerTheSpeedAThrownBodyNeedsToBreakAWall) {
    const Ref<Agent> player = startInArena();
    struct Row {
        const char* trait;
        float speed;
        bool breaks;
    };
    // Without a trait a speed of 15 is too slow. MoreKnockingThroughWalls brings the need down to
    // 15 or less, while MoreKnockingThroughWalls2 by itself still fails at 15 and breaks the wall
    // at 21.
    const Row rows[] = {
        {"", 15, false},
        {"MoreKnockingThroughWalls", 15, true},
        {"MoreKnockingThroughWalls2", 15, false},
        {"MoreKnockingThroughWalls2", 21, true},
    };
    float east = -8;
    for (const Row& row : rows) {
        const Vec2 spot = at(east, 5);
        east += 3;
        build(spot);
        runFrames(3);
        const Ref<Agent> thief = spawnAgent("Thief", spot - Vec2(0, 1));
        thief->statusEffects->AddTrait("HitObjectsNoNoise");
        if (*row.trait != '\0') {
            player->statusEffects->AddTrait(row.trait);
        }
        // The trait belongs to the player and not to the thrown thief, so the thief has to be
        // marked as knocked and last hit by the player for it to count.
        thief->knockedByObject = player;
        thief->lastHitByAgent = player;
        throwInto(thief, tileAt(spot).wallCollider, row.speed, true);
        EXPECT_EQ(tileAt(spot).destroyedWall, row.breaks) << row.trait << " at " << row.speed;
        if (*row.trait != '\0') {
            // Taken away again after each row, so a trait does not carry over and lower the speed
            // needed in the next one.
            player->statusEffects->RemoveTrait(row.trait);
        }
        runFrames(3);
    }
}

}  // namespace
}  // namespace gorvanth
