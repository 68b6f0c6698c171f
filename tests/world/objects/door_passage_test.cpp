/*
 * Each test here puts one door, window, set of bars or coil of barbed wire into a single situation
 * and checks what it does to the agents around it. A test starts an arena, spawns the object,
 * places agents, runs a few frames and then calls the object directly. Interact and PressedButton
 * stand for a player's hand, ObjectCollide for an agent bumping into it, OpenDoor and CloseDoor
 * for a direct order. Reach is granted again before each Interact. Some results live outside the
 * object, in the tile data, the agents and the shared Door::freerAgent.
 */
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/object_mult_object.h"
#include "world/objects/door_fixture.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/door_helper.h"
#include "world/objects/furniture/window.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class DoorPassageTest : public DoorFixture {
protected:
    // The tag the door hands to the path graph. The tests below pin three values: 4 while locked
    // and shut, 5 once armed with a detonator, 8 when opened with its lock still on.
    static int tag(const Ref<Door>& door) { return door->graphUpdateScene->setTag; }
};

// The door stands at y 2, so the player at y 1.3 is outside and at y 2.9 inside. Outside, Interact
// only offers buttons such as Knock; inside, the same call opens the door at once and leaves the
// lock on.
TEST_F(DoorPassageTest, InsideALockedDoorOneTouchOpensItAndItStaysLockedForPaths) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = spawnDoor(at(0, 2));
    door->Lock();
    EXPECT_EQ(tag(door), 4);
    place(player, at(0, 1.3f));
    runFrames(2);
    reach(player, door);
    door->Interact(player);
    EXPECT_FALSE(door->open());
    EXPECT_TRUE(door->buttons.contains("Knock")) << join(door->buttons, ",");
    // Ends the first interaction before the player changes sides, so that the second Interact
    // starts afresh.
    door->StopInteraction();
    place(player, at(0, 2.9f));
    runFrames(2);
    reach(player, door);
    door->Interact(player);
    EXPECT_TRUE(door->open());
    EXPECT_TRUE(door->locked());
    EXPECT_EQ(tag(door), 8) << "a door once locked that leads outdoors";
    runFor(0.4s);
    // Moves the player from 0.9 to 1.6 north of the door before closing it, because a door does
    // not close on somebody in its doorway.
    place(player, at(0, 3.6f));
    runFrames(2);
    door->CloseDoor(player);
    EXPECT_FALSE(door->open());
    EXPECT_EQ(tag(door), 4);
}

TEST_F(DoorPassageTest, ADoorDoesNotCloseOnSomebodyInTheDoorwayNorTwiceInAQuarterSecond) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = spawnDoor(at(0, 2));
    door->OpenDoor(player);
    // Waits out the quarter second after the opening, so that the refusal below can only come from
    // the Thief in the doorway.
    runFor(0.4s);
    const Ref<Agent> other = spawnAgent("Thief", at(0, 2.1f));
    runFrames(2);
    place(player, at(0, 1.2f));
    runFrames(2);
    reach(player, door);
    door->Interact(player);
    EXPECT_TRUE(door->open());
    place(other, at(5, -5));
    runFrames(2);
    reach(player, door);
    door->Interact(player);
    EXPECT_FALSE(door->open());
    // Only two frames pass since the door closed, well under a quarter second, so this Interact
    // comes too soon and must not open it again.
    runFrames(2);
    reach(player, door);
    door->Interact(player);
    EXPECT_FALSE(door->open());
}

TEST_F(DoorPassageTest, AStrangerKnocksAtALockedDoorAndIsFreedWhenItOpens) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = spawnDoor(at(0, 2));
    door->Lock();
    const Ref<Agent> stranger = spawnAgent("Thief", at(0, 1.3f));
    // A starting chunk other than the door's makes the Thief a stranger to it.
    stranger->setStartingChunk(door->startingChunk() + 7);
    runFrames(2);
    // The bump is reported by hand, with the agent marked as following a path, so the result does
    // not depend on how far it would walk in a few frames.
    stranger->pathing = 1;
    door->ObjectCollide(stranger, false);
    EXPECT_FALSE(door->open());
    EXPECT_TRUE(stranger->isBlockedByDoor);
    EXPECT_EQ(stranger->blockedByDoor, door);
    // Opening by somebody else has to clear both the flag and the reference, or the stranger would
    // go on counting as blocked by a door that stands open.
    door->OpenDoor(player);
    EXPECT_FALSE(stranger->isBlockedByDoor);
    EXPECT_FALSE(stranger->blockedByDoor);
}

TEST_F(DoorPassageTest, OnlyThisDoorsOwnSensorLetsAStrangerThroughItsLock) {
    startInArena("Soldier");
    // A porch: the outer door's sensor reaches into the tile before the locked inner door.
    const Ref<Door> inner = spawnDoor(at(0, 2));
    const Ref<Door> outer = spawnDoor(at(0, 0));
    inner->Lock();
    // At y 1.3 the stranger is between the doors, where only the outer door's sensor can find it,
    // so the inner lock holds and the stranger is blocked. At y 3 it stands behind the inner door,
    // in that door's own sensor, and the same bump opens it.
    const struct {
        Vec2 standing;
        bool opens;
    } cases[] = {{at(0, 1.3f), false}, {at(0, 3), true}};
    for (const auto& [standing, opens] : cases) {
        const Ref<Agent> stranger = spawnAgent("Thief", standing);
        stranger->setStartingChunk(inner->startingChunk() + 7);
        runFrames(2);
        stranger->pathing = 1;
        inner->ObjectCollide(stranger, false);
        EXPECT_EQ(inner->open(), opens) << standing.y;
        EXPECT_EQ(stranger->isBlockedByDoor, !opens) << standing.y;
        if (inner->open()) {
            inner->CloseDoor({});
        }
        // Takes this stranger out of the scene, so that the next case is decided by its own agent
        // alone.
        stranger->node()->setActive(false);
        runFor(0.5s);
    }
    EXPECT_FALSE(outer->open());
}

// Arming also locks the door. Interact then offers disarming in place of Knock, and OpenDoor, even
// with no agent given, leaves the door shut and starts its destruction.
TEST_F(DoorPassageTest, OpeningAnArmedDoorBlowsItUpInstead) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = spawnDoor(at(0, 2));
    door->PlaceDetonatorInitial();
    EXPECT_TRUE(door->locked());
    EXPECT_EQ(tag(door), 5);
    place(player, at(0, 1.3f));
    runFrames(2);
    reach(player, door);
    door->Interact(player);
    EXPECT_TRUE(door->buttons.contains("AttemptDisarmDoorDetonator")) << join(door->buttons, ",");
    EXPECT_FALSE(door->buttons.contains("Knock"));
    door->StopInteraction();
    door->OpenDoor({});
    EXPECT_FALSE(door->open());
    runFrames(3);
    // Either flag will do: after three frames the door may still be breaking up or already be
    // gone.
    EXPECT_TRUE(door->destroyed() || door->destroying);
}

// With both tools carried, only the key is offered. It opens and unlocks the door within the
// button press, so no time is run before the checks, unlike the lockpick with its bar.
TEST_F(DoorPassageTest, KeysAndToolsOfferedAtALockedDoor) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = spawnDoor(at(0, 2));
    door->Lock();
    place(player, at(0, 1.3f));
    runFrames(2);
    give(player, "Lockpick", 2);
    give(player, "SkeletonKey");
    reach(player, door);
    door->Interact(player);
    EXPECT_TRUE(door->buttons.contains("UseSkeletonKey")) << join(door->buttons, ",");
    EXPECT_FALSE(door->buttons.contains("UseLockpick"));
    door->PressedButton("UseSkeletonKey");
    EXPECT_TRUE(door->open());
    EXPECT_FALSE(door->locked());
}

TEST_F(DoorPassageTest, BarbedWireHurtsAPlayerOncePerTenthButNotAPasserBy) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> wire = spawnObject("BarbedWire", at(0, 3));
    runFrames(3);
    const float health = player->health;
    wire->ObjectCollide(player, false);
    const float once = player->health;
    EXPECT_LT(once, health);
    // This touch falls in the same frame as the first, so health must stay exactly equal; the 0.2
    // s run afterwards is longer than the tenth of a second between two hurts.
    wire->ObjectCollide(player, false);
    EXPECT_EQ(player->health, once);
    runFor(0.2s);
    wire->ObjectCollide(player, false);
    EXPECT_LT(player->health, once);
    const Ref<Agent> walker = spawnAgent("Thief", at(5, 3));
    runFrames(2);
    const float walkerHealth = walker->health;
    wire->ObjectCollide(walker, false);
    EXPECT_EQ(walker->health, walkerHealth);
}

// The single bars at (0, 3) have a wall to the north and to the south and take the north-south
// sprite. The pair at (5, 3) and (6, 3) have each other as neighbours, and the one wall at (5, 4)
// must not turn the left one round.
TEST_F(DoorPassageTest, BarsBetweenWallsStandNorthSouthAndBesideBarsEastWest) {
    startInArena("Soldier");
    gc->tileInfo->BuildWallTileAtPosition(at(0, 4).x, at(0, 4).y, wallMaterialType::Normal);
    gc->tileInfo->BuildWallTileAtPosition(at(0, 2).x, at(0, 2).y, wallMaterialType::Normal);
    gc->tileInfo->BuildWallTileAtPosition(at(5, 4).x, at(5, 4).y, wallMaterialType::Normal);
    // As when a level is built: every barrier stands before any lays itself out.
    gc->loadLevel->startedSetupMore4 = false;
    const Ref<ObjectReal> single = spawnObject("Bars", at(0, 3));
    const Ref<ObjectReal> left = spawnObject("Bars", at(5, 3));
    const Ref<ObjectReal> right = spawnObject("Bars", at(6, 3));
    runFrames(3);
    // Raising the flag lets the bars lay themselves out now that each can find its neighbour. Had
    // it been up from the start, the left bars could have chosen a sprite before the right ones
    // existed.
    gc->loadLevel->startedSetupMore4 = true;
    runFrames(3);
    EXPECT_EQ(single->startingObjectSprite(), "BarsNS20");
    EXPECT_NE(left->startingObjectSprite(), "BarsNS20");
    EXPECT_NE(right->startingObjectSprite(), "BarsNS20");
}

TEST_F(DoorPassageTest, ADestroyedSideWindowMarksThreeTiles) {
    startInArena("Soldier");
    const Vec2 p = at(0, 3);
    const Ref<Window> window = gc->spawnerMain->spawnObjectReal(p, {}, "Window", {.myDir = "E"}).as<Window>();
    window->SpawnActions({p + Vec2(kTileSize, 0), 0}, {}, 0, window->startingChunk(), "E", 0, {}, {});
    runFrames(3);
    window->DamagedObject({}, 40);
    runFrames(2);
    // Looks at the window's own tile and those directly south and north of it: the marks run along
    // the wall that an east-facing window sits in.
    for (const float dy : {-kTileSize, 0.0f, kTileSize}) {
        EXPECT_TRUE(gc->tileInfo->GetTileData(p + Vec2(0, dy))->destroyedWindow) << dy;
    }
}

TEST_F(DoorPassageTest, AnOwnerWhoWalksOutOfSightOfTheDoorClosesItUnlessSomebodyLiesDeadInTheDoorway) {
    startInArena("Soldier");
    for (const bool deadInDoorway : {false, true}) {
        // Each pass has its own door, at x 0 and x 6, so the body from one cannot affect the
        // other.
        const Ref<Door> door = spawnDoor(at(deadInDoorway ? 6 : 0, 2));
        door->OpenDoor({});
        runFor(0.4s);
        const Ref<Agent> owner = spawnAgent("Thief", door->node()->position().xy() + Vec2(0, 2.5f));
        // Sharing the door's owner number and starting chunk is what makes this Thief an owner
        // rather than a stranger.
        owner->ownerID = door->owner();
        owner->setStartingChunk(door->startingChunk());
        runFrames(2);
        // Turns the owner to a point further north, away from the door behind it, so that the door
        // is out of its sight.
        owner->movement->RotateToPosition({owner->node()->position().xy() + Vec2(0, 3), 0});
        owner->pathing = 1;
        if (deadInDoorway) {
            const Ref<Agent> body = spawnAgent("Thief", door->node()->position().xy() + Vec2(0.1f, 0));
            runFrames(2);
            // Taking 2 from a health of 1 kills the agent through the usual health change, and the
            // second that follows lets the body settle in the doorway.
            body->health = 1;
            body->statusEffects->ChangeHealth(-2);
            runFor(1s);
            owner->pathing = 1;
        }
        door->doorHelper->onTriggerExit(owner->myCollider2D);
        runFor(0.2s);
        EXPECT_EQ(door->open(), deadInDoorway);
    }
}

TEST_F(DoorPassageTest, AStrangerWalkingAlongANoEntryDoorLeavesItShutUntilAPlayerHasOpenedIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = spawnDoor(at(0, 2), 2);
    ASSERT_EQ(door->doorType(), "DoorNoEntry");
    const Ref<Agent> stranger = spawnAgent("Thief", at(2, 2));
    stranger->setStartingChunk(door->startingChunk() + 7);
    runFrames(2);
    // The target has the same y as the door, so the stranger's way runs along the wall and not
    // through the doorway.
    stranger->movement->RotateToPosition({at(6, 2), 0});
    stranger->pathing = 1;
    door->ObjectCollide(stranger, false);
    EXPECT_FALSE(door->open());
    // An opening by the player is what sets noEntryCleared, and it outlasts the closing: the same
    // bump that failed before now opens the door.
    door->OpenDoor(player);
    runFor(0.4s);
    door->CloseDoor(player);
    runFor(0.4s);
    EXPECT_TRUE(door->noEntryCleared);
    stranger->pathing = 1;
    door->ObjectCollide(stranger, false);
    EXPECT_TRUE(door->open());
}

TEST_F(DoorPassageTest, BrokenBarsFreeTheCellOnceAndItsDoorNoLongerCreditsWhoeverOpensIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = spawnDoor(at(0, 2));
    // The cell's tile, the door, the bars and the prisoner share one chunk and the prison number
    // 1. That ties them together, so breaking the bars can free the prisoner and mark the door.
    const Shared<TileData> cell = gc->tileInfo->GetTileData(at(0, 4));
    cell->prison = 1;
    cell->chunkID = door->startingChunk();
    door->setPrisonObject(1);
    door->prisonDoor = 1;
    door->Lock();
    const Ref<ObjectReal> bars = spawnObject("Bars", at(2, 4));
    runFrames(3);
    bars->setStartingChunk(door->startingChunk());
    bars->setPrisonObject(1);
    const Ref<Agent> prisoner = spawnAgent("Thief", at(0, 4));
    prisoner->setStartingChunk(door->startingChunk());
    prisoner->prisoner = 1;
    runFrames(2);
    bars->lastHitByAgent = player;
    bars->DamagedObject(player, 30);
    EXPECT_TRUE(door->prisonWallDown);
    EXPECT_EQ(prisoner->prisoner, 0);
    EXPECT_EQ(Door::freerAgent, player);
    runFrames(2);
    // Still names the player who broke the bars. It is cleared so that a second credit, given when
    // the door opens, would show up in the last check.
    Door::freerAgent = nullptr;
    door->OpenDoor(player);
    EXPECT_TRUE(door->open());
    EXPECT_FALSE(Door::freerAgent);
}

TEST_F(DoorPassageTest, AClosedAutomaticDoorRefusesAHandAndAPanicRoomDoorStaysLockedWhenOpened) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> automatic = spawnDoor(at(0, 2), 9);
    runFrames(3);
    EXPECT_EQ(automatic->doorType(), "DoorAutomatic");
    EXPECT_TRUE(automatic->open()) << "opened once the level has loaded";
    automatic->CloseDoor({});
    // Lets the quarter second pass, so that the refusal comes from the kind of door and not from
    // its having just closed.
    runFor(0.4s);
    place(player, at(0, 1.3f));
    runFrames(2);
    reach(player, automatic);
    automatic->Interact(player);
    EXPECT_FALSE(automatic->open());

    const Ref<Door> panic = spawnDoor(at(4, 2), 10);
    runFrames(3);
    panic->CloseDoor({});
    runFor(0.4s);
    // Gives the panic room's door a prison number like a cell door's. A cell door loses its lock
    // when opened, but this one has to keep it.
    panic->setPrisonObject(1);
    panic->OpenDoor({});
    EXPECT_TRUE(panic->open());
    EXPECT_TRUE(panic->locked()) << "a panic room's door is no prison door to unlock";
}

TEST_F(DoorPassageTest, AnOpenDoorCastsNoShadowAndAClosedOneDoes) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = spawnDoor(at(0, 2));
    runFrames(3);
    // Has to be an ASSERT, because the lines after it dereference the shadow.
    ASSERT_TRUE(door->objectShadowCustom) << "a door facing north casts a shadow of its own";
    EXPECT_TRUE(door->objectShadowCustom->enabled());
    door->OpenDoor(player);
    runFor(0.1s);
    EXPECT_FALSE(door->objectShadowCustom->enabled());
    door->CloseDoor(player);
    runFor(0.1s);
    EXPECT_TRUE(door->objectShadowCustom->enabled());
}

}  // namespace
}  // namespace gorvanth
