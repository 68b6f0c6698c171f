// World objects against the arena's walls: how far they move, which way, how deep they are drawn, their shadows and
// sprites.
#include "core/game_controller.h"
#include "engine/render/sprite_renderer.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// The arena's walls stand on the tiles 16 east and west, 16 south and 15 north of its middle.
constexpr float kBelowNorthWall = 14;
// The last free row before the south wall, which stands at 16 south. The other two constants are
// likewise one tile inside their walls.
constexpr float kAboveSouthWall = -15;
constexpr float kBesideWestWall = -15;

// The tests put an untouched object on a tile beside a wall, call one of the shift methods and
// compare the distance it moved with the expected amount.
class WallPlacementTest : public GameTest {
protected:
    /// A plant that nothing has moved yet, at the centre of that tile.
    Ref<ObjectReal> freshObject(Vec2 position) {
        // The plant spawns in the open middle and is moved by hand afterwards, so that the walls
        // at the target tile have no part in its spawn.
        const Ref<ObjectReal> object = spawnObject("Plant", at(0));
        object->tr->setPositionXY(position);
        // Marking the amounts as not set makes the shift fill in its defaults; values left from
        // the spawn would hide them.
        object->shiftAmountN = object->shiftAmountS = object->shiftAmountEW = ObjectReal::kShiftNotSet;
        object->setShiftedS(false);
        return object;
    }

    // The result is measured from the position given to freshObject, so the same vector has to be
    // passed to both.
    static Vec2 moved(Ref<ObjectReal> object, Vec2 from) { return object->tr->position().xy() - from; }
};

// A wall on the side named by the direction does not count: below the north wall "N" gives no
// shift, while "" and "S" both give 0.24. In the corner the two axes add up independently, to
// -0.12 across and 0.24 up.
TEST_F(WallPlacementTest, EachWallThatCountsMovesTheObjectByItsAmount) {
    startInArena();
    struct Case {
        Vec2 tile;
        std::string direction;
        Vec2 shift;
        bool shiftedS;
    };
    const Case cases[] = {
        {{0, kBelowNorthWall}, "", {0, 0.24f}, false},
        {{0, kBelowNorthWall}, "S", {0, 0.24f}, false},
        {{0, kBelowNorthWall}, "N", {0, 0}, false},
        // Up, away from the wall below, whose face would cover it
        {{0, kAboveSouthWall}, "", {0, 0.16f}, true},
        {{0, kAboveSouthWall}, "S", {0, 0}, false},
        {{kBesideWestWall, 0}, "E", {-0.12f, 0}, false},
        {{kBesideWestWall, kBelowNorthWall}, "", {-0.12f, 0.24f}, false},
        {{0, 0}, "", {0, 0}, false},
    };
    for (const Case& each : cases) {
        const Vec2 from = at(each.tile.x, each.tile.y);
        const Ref<ObjectReal> object = freshObject(from);
        object->ShiftTowardWalls(each.direction);
        const Vec2 shift = moved(object, from);
        const std::string label = fmt::format("{},{} {}", each.tile.x, each.tile.y, each.direction);
        EXPECT_NEAR(shift.x, each.shift.x, 1e-4f) << label;
        EXPECT_NEAR(shift.y, each.shift.y, 1e-4f) << label;
        EXPECT_EQ(object->shiftedS(), each.shiftedS) << label;
        // The default south amount is filled in for every row, even where no south wall is near.
        // Its negative sign stands for a move up.
        EXPECT_FLOAT_EQ(object->shiftAmountS, -0.16f) << label;
        // The higher on the screen, the further back.
        EXPECT_FLOAT_EQ(object->tr->position().z, object->tr->position().y / 1000 - 2) << label;
        // The sprite's node keeps its own fixed depth; only the object's depth follows its height.
        EXPECT_FLOAT_EQ(object->tr->childAt(0)->localPosition().z, ObjectReal::kSpriteDepth) << label;
    }
}

// A tile between two walls is made by turning the floor tile below into a wall. Both shifts then
// add up: 0.24 + 0.16 = 0.4 upward. With a south amount of 0.1 set beforehand the default is not
// used, and the result is 0.24 - 0.1 = 0.14.
TEST_F(WallPlacementTest, WallsAboveAndBelowBothCountAndAPositiveSouthAmountMovesDown) {
    startInArena();
    const Vec2 from = at(0, kBelowNorthWall);
    const Shared<TileData> below = gc->tileInfo->GetTileData(from - Vec2(0, kTileSize));
    const wallMaterialType floor = below->wallMaterial;
    below->wallMaterial = wallMaterialType::Normal;

    const Ref<ObjectReal> between = freshObject(from);
    between->ShiftTowardWalls("");
    EXPECT_NEAR(moved(between, from).y, 0.4f, 1e-4f);
    EXPECT_TRUE(between->shiftedS());

    const Ref<ObjectReal> leaning = freshObject(from);
    leaning->shiftAmountS = 0.1f;
    leaning->ShiftTowardWalls("");
    EXPECT_NEAR(moved(leaning, from).y, 0.24f - 0.1f, 1e-4f);
    // The material was changed in the arena's own tile, so it is put back.
    below->wallMaterial = floor;
}

// Here the direction picks the axis to shift along, not a wall to leave out: beside the north wall
// "N" moves the object by 0.24, where ShiftTowardWalls would not move it at all. The corner shows
// that the other axis stays untouched.
TEST_F(WallPlacementTest, TheExclusiveShiftTakesOnlyTheFirstWallOfItsAxis) {
    startInArena();
    const Vec2 corner = at(kBesideWestWall, kBelowNorthWall);
    const Ref<ObjectReal> facingNorth = freshObject(corner);
    facingNorth->ShiftTowardWallsExclusive("N");
    EXPECT_NEAR(moved(facingNorth, corner).x, 0, 1e-4f);
    EXPECT_NEAR(moved(facingNorth, corner).y, 0.24f, 1e-4f);

    const Ref<ObjectReal> facingEast = freshObject(corner);
    facingEast->ShiftTowardWallsExclusive("E");
    EXPECT_NEAR(moved(facingEast, corner).x, -0.12f, 1e-4f);
    EXPECT_NEAR(moved(facingEast, corner).y, 0, 1e-4f);

    const Vec2 south = at(0, kAboveSouthWall);
    const Ref<ObjectReal> aboveSouth = freshObject(south);
    aboveSouth->ShiftTowardWallsExclusive("S");
    EXPECT_NEAR(moved(aboveSouth, south).y, 0.16f, 1e-4f);
    // The exclusive shift moves the object up by the same 0.16 but does not set the shiftedS flag,
    // which ShiftTowardWalls does set.
    EXPECT_FALSE(aboveSouth->shiftedS());
}

TEST_F(WallPlacementTest, AWallCheckThatFailsLeavesTheOtherSidesToShift) {
    startInArena();
    const Vec2 corner = at(kBesideWestWall, kBelowNorthWall);
    const Ref<ObjectReal> object = freshObject(corner);
    // The tile north of the corner goes missing from the grid, so its probe fails.
    TileGrid& grid = *gc->tileInfo->tileArray;
    const Shared<TileData> north = gc->tileInfo->GetTileData(corner + Vec2(0, kTileSize));
    // The slot's own pointer is kept, so the same tile can go back into the grid after the call.
    const Shared<TileData> kept = grid(north->posX, north->posY);
    grid(north->posX, north->posY) = {};
    object->ShiftTowardWalls("");
    // The tile returns before anything is checked, so the hole in the grid lasts for this one
    // call.
    grid(north->posX, north->posY) = kept;
    expectGuards(1);

    // The failed check to the north costs only its own shift: the west wall still moves the object
    // by -0.12, and the depth is still worked out at the end.
    EXPECT_NEAR(moved(object, corner).x, -0.12f, 1e-4f);
    EXPECT_NEAR(moved(object, corner).y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(object->tr->position().z, object->tr->position().y / 1000 - 2);
}

// The position is given in world units, not tiles, so the height is exactly 10 and the depth 10 /
// 1000 - 2 = -1.99. A floor object ignores its height and gets the fixed -0.3 and the floor
// sorting layer.
TEST_F(WallPlacementTest, AFloorObjectLiesOnTheFloorLayerAndOthersByTheirHeight) {
    startInArena();
    const Ref<ObjectReal> object = freshObject({0, 10});
    object->OnFloor = false;
    object->AdjustZ();
    EXPECT_FLOAT_EQ(object->tr->position().z, -1.99f);

    object->OnFloor = true;
    object->AdjustZ();
    EXPECT_FLOAT_EQ(object->tr->position().z, -0.3f);
    EXPECT_EQ(object->spr->sortingLayer, SortingLayer::Floors);
}

TEST_F(WallPlacementTest, ShadowsLieUnderTheSpriteInTheirOwnShadeAndOffset) {
    startInArena();
    const Ref<ObjectReal> plant = spawnObject("Plant", at(2));
    const Ref<ObjectReal> mirrored = spawnObject("Plant", at(4));
    // A scale of -1 flips the sprite. The shadow is a child of the sprite's node, so it flips
    // along with it and its own scale has to stay at 1; a second -1 would turn it back.
    mirrored->spr->node()->setLocalScale({-1, 1, 1});
    const Ref<ObjectReal> cooler = spawnObject("AirConditioner", at(-3));
    runFor(0.5s);

    ASSERT_TRUE(plant->spawnedShadow);
    const Ref<SpriteRenderer> shadow = plant->objectShadow;
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->node()->parent(), plant->spr->node());
    EXPECT_EQ(shadow->node()->localPosition(), Vec3(0.04f, 0.04f, 0));
    EXPECT_EQ(shadow->color, Color::bytes(0, 0, 0, 48));
    EXPECT_EQ(shadow->spriteName(), plant->spr->spriteName()) << "the server's shadow shows the object's sprite";
    EXPECT_EQ(mirrored->objectShadow->node()->localScale(), Vec3(1, 1, 1));

    // The cooler takes the other path: its shadow is a separate renderer with a sprite of its own,
    // lies straight below and has twice the alpha, 96 against 48.
    ASSERT_TRUE(cooler->customShadow);
    const Ref<SpriteRenderer> custom = cooler->objectShadowCustom;
    ASSERT_TRUE(custom);
    EXPECT_EQ(custom->node()->localPosition(), Vec3(0, -0.08f, 0));
    EXPECT_EQ(custom->color, Color::bytes(0, 0, 0, 96));
    EXPECT_TRUE(custom->spriteName().ends_with("Shadow")) << custom->spriteName();
}

// While the object is destroyed, SetObjectSprite must change neither the sprite shown nor the
// remembered starting sprite. The same call after the flag is taken back changes both, which shows
// that the flag alone held it off.
TEST_F(WallPlacementTest, AWreckKeepsItsSpriteAndItsStartingSprite) {
    startInArena();
    const Ref<ObjectReal> plant = spawnObject("Plant", at(2));
    const std::string sprite = plant->spr->spriteName();
    plant->setDestroyed(true);
    plant->SetObjectSprite("Clear");
    EXPECT_EQ(plant->spr->spriteName(), sprite);
    EXPECT_NE(plant->startingObjectSprite(), "Clear");
    plant->setDestroyed(false);
    plant->SetObjectSprite("Clear");
    EXPECT_EQ(plant->spr->spriteName(), "Clear");
    EXPECT_EQ(plant->startingObjectSprite(), "Clear");
}

TEST_F(WallPlacementTest, OnlineAThingThatTookItselfOffTheFloorCrowdsNoTrashCanBesideIt) {
    startInArena("Soldier", {.hostLan = 0});
    ASSERT_TRUE(gc->multiplayerMode);
    // A plant just east of each of two trash cans. Online a thing that takes itself off stays in the world until the
    // end of its frame, and one plant does so in the frame in which its can looks around.
    constexpr Vec2 kBeside{0.88F, 0};
    spawnObject("Plant", at(-4, -4) + kBeside);
    const Ref<ObjectReal> leaving = spawnObject("Plant", at(4, -4) + kBeside);
    const Ref<ObjectReal> crowded = gc->spawnerMain->spawnObjectReal(at(-4, -4), {}, "TrashCan", {});
    const Ref<ObjectReal> free = gc->spawnerMain->spawnObjectReal(at(4, -4), {}, "TrashCan", {});
    // One frame passes before the plant removes itself, so that the removal falls into the frame
    // in which the can checks its surroundings.
    runFrames(1);
    leaving->RemoveMe();
    runFrames(3);
    // The crowded can may be gone altogether or merely off this floor; either passes, so the
    // reference is tested first.
    EXPECT_FALSE(crowded && crowded->standsOnThisFloor());
    EXPECT_TRUE(free && free->standsOnThisFloor());
}

// Only the second name depends on the platform; the first is on one line in both cases. The flag
// is read when the name is changed, so the name has to be set again after phoneVersion is switched
// on.
TEST_F(WallPlacementTest, ATwoPartNameIsOneLineOnThePhoneAndTwoElsewhere) {
    startInArena();
    const Ref<ObjectReal> object = freshObject(at(2));
    object->ChangeObjectRealName("Locked", "Door");
    EXPECT_EQ(object->objectRealRealName, "Locked Door");
    EXPECT_EQ(object->objectRealRealName2, "Locked\nDoor");
    gc->phoneVersion = true;
    object->ChangeObjectRealName("Locked", "Door");
    EXPECT_EQ(object->objectRealRealName2, "Locked Door");
    // A name of one part has nothing to join, so neither a space nor a line break may be left at
    // its end.
    object->ChangeObjectRealName("Door");
    EXPECT_EQ(object->objectRealRealName2, "Door");
}

}  // namespace
}  // namespace gorvanth
