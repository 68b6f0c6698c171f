// How a world object takes hits and breaks: single hits against totals, the wreck it leaves, who is credited, and
// what its breaking does to the paths.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/paths/path_area.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "progression/stats.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Objects are broken through DestroyMe or Damage, and the tests then look at what is left:
// wreckage items, the player's destruction tally, the broken sprite and the tag given to the path
// graph. Breaking has two stages. The destroying flag and the graph tag can be read as soon as the
// call returns, while destroyed, the wreckage and the tally are checked after time has run. Fields
// that steer the outcome, such as the last hitter or the disappear flag, are therefore set before
// the call.
class ObjectDestructionTest : public GameTest {
protected:
    /// The wreckage pieces that lie where the object stood.
    static List<Ref<Item>> wreckageOf(Ref<ObjectReal> object) {
        List<Ref<Item>> pieces;
        for (const Ref<Item>& item : gc->wreckageList) {
            // Pieces are matched by the object they came from, so wreckage of other objects is
            // left out. Entries in the list may be empty.
            if (item && item->isWreckage && item->source == Ref<PlayfieldObject>(object)) {
                pieces.add(item);
            }
        }
        return pieces;
    }
};

TEST_F(ObjectDestructionTest, ABrokenTableLeavesFivePiecesOnceAndCountsForThePlayerWhoBrokeIt) {
    const Ref<Agent> player = startInArena("Soldier");
    gc->stats->RealStart();
    const Ref<ObjectReal> table = spawnObject("Table", at(0, 3));
    ASSERT_TRUE(table);
    table->lastHitByAgent = player;
    table->DestroyMe(Ref<PlayfieldObject>(player));
    // Comes while the first request is still in progress; a repeat that got through would show up
    // as more than five pieces or a tally above one.
    table->DestroyMe(Ref<PlayfieldObject>(player));
    EXPECT_TRUE(table->destroying);
    ASSERT_TRUE(table->graphUpdateScene);
    EXPECT_EQ(table->graphUpdateScene->setTag, 0);
    runFor(0.2s);
    EXPECT_TRUE(table->destroyed());
    const List<Ref<Item>> pieces = wreckageOf(table);
    ASSERT_EQ(pieces.size(), 5) << "a second request while breaking starts nothing";
    // The pieces share one record, whose sprite is set before each one is laid: it is their pictures that differ.
    for (int number = 1; number <= 5; ++number) {
        EXPECT_TRUE(pieces.any([&](const Ref<Item>& piece) {
            // The renderer sits two levels below the piece's own node.
            const Ref<SpriteRenderer> picture = piece->node()->childAt(0)->childAt(0)->get<SpriteRenderer>();
            return picture->spriteName() == "TableWreckage" + std::to_string(number);
        })) << number;
    }
    EXPECT_EQ(gc->stats->destruction[1], 1);
}

TEST_F(ObjectDestructionTest, WhoeverSetTheFireIsCreditedWhenTheLastHitterIsNoPlayer) {
    const Ref<Agent> player = startInArena("Soldier");
    gc->stats->RealStart();
    const Ref<Agent> stranger = spawnAgent("Thief", at(-3));
    // A player gets the credit either as last hitter or as the one who set the fire. The first row
    // counts through the fire, the second has no player at all, and the third counts through the
    // hit although a stranger set the fire.
    const struct {
        Ref<Agent> hitter;
        Ref<Agent> burner;
        int credited;
    } cases[] = {{stranger, player, 1}, {stranger, {}, 0}, {player, stranger, 1}};
    float east = -6;
    int total = 0;
    for (const auto& [hitter, burner, credited] : cases) {
        const Ref<ObjectReal> table = spawnObject("Table", at(east, 3));
        east += 3;
        table->lastHitByAgent = hitter;
        table->fireAgent = burner;
        table->DestroyMe(Ref<PlayfieldObject>());
        runFor(0.2s);
        // The tally is never reset between rows, so the expected values run 1, 1, 2.
        total += credited;
        EXPECT_EQ(gc->stats->destruction[1], total) << east;
    }
}

TEST_F(ObjectDestructionTest, AnObjectThatDisappearsLeavesNoWreckage) {
    startInArena("Soldier");
    const Ref<ObjectReal> table = spawnObject("Table", at(0, 3));
    // Must be set before DestroyMe, which goes by it when the object breaks; the table is still
    // destroyed, only without pieces.
    table->destroyingDisappear = true;
    table->DestroyMe(Ref<PlayfieldObject>());
    runFor(0.2s);
    EXPECT_TRUE(table->destroyed());
    EXPECT_TRUE(wreckageOf(table).empty());
}

// What broke shows its broken picture from then on; a window, whose panes have pictures of their own, shows nothing.
TEST_F(ObjectDestructionTest, ABrokenObjectShowsItsWreckInsteadOfItself) {
    startInArena("Soldier");
    const struct {
        const char* kind;
        std::string wreck;
    } cases[] = {{"Table", "TableBroken"},
                 {"Generator", "GeneratorBroken"},
                 {"Computer", "ComputerBroken"},
                 {"Window", "Clear"}};
    for (const auto& [kind, wreck] : cases) {
        const Ref<ObjectReal> object = spawnObject(kind, at(0, 3), "S");
        ASSERT_TRUE(object && object->spr) << kind;
        object->DestroyMe(Ref<PlayfieldObject>());
        runFor(1s);
        EXPECT_TRUE(object->destroyed()) << kind;
        // The object's own renderer is kept after destruction and its sprite swapped, which is why
        // it can still be read here.
        EXPECT_EQ(object->spr->spriteName(), wreck) << kind;
    }
}

// The threshold of 45 lies between one shove of 30 and two. Weighed alone, 30 falls short both
// times and the total stays 0; added up, the second shove brings 60 and breaks the table.
TEST_F(ObjectDestructionTest, SingleHitsAreEachWeighedAloneAndAccumulatedHitsAddUp) {
    const Ref<Agent> player = startInArena("Soldier");
    for (const bool accumulates : {false, true}) {
        const Ref<ObjectReal> table = spawnObject("Table", at(accumulates ? 3 : -3, 3));
        table->setDamageAccumulates(accumulates);
        table->setDamageThreshold(45);
        // The rest of the test rests on this figure: a shove of 45 or more would break the table
        // at the first hit in either mode.
        ASSERT_EQ(table->FindDamageTestOnly(player), 30) << "a shove";
        table->Damage(player);
        EXPECT_FALSE(table->destroying) << accumulates;
        table->Damage(player);
        EXPECT_EQ(table->destroying, accumulates);
        EXPECT_EQ(table->damageTotal(), accumulates ? 60 : 0);
    }
}

TEST_F(ObjectDestructionTest, ABrokenLockedOutsideDoorIsAGapThatAgentsAvoid) {
    startInArena("Soldier");
    for (const bool locked : {true, false}) {
        const Ref<Door> door =
            gc->spawnerMain->spawnObjectReal(at(locked ? -3 : 3, 3), {}, "Door", {.myDir = "N"}).as<Door>();
        // The door is made through the spawner rather than spawnObject, so its spawn actions are
        // run here by hand, facing the same way as it was spawned.
        door->SpawnActions({}, {}, 0, door->startingChunk(), "N", 0, {}, {});
        runFrames(3);
        // Both the outside mark and the lock have to be in place before the door breaks, because
        // the tag is settled during DestroyMe.
        door->outsideDoor = true;
        if (locked) {
            door->Lock();
        }
        door->DestroyMe(Ref<PlayfieldObject>());
        ASSERT_TRUE(door->graphUpdateScene);
        // Tag 8 marks the gap of a locked outside door; an unlocked one gets 0, the same tag that
        // a broken table leaves.
        EXPECT_EQ(door->graphUpdateScene->setTag, locked ? 8 : 0) << locked;
        runFor(0.2s);
    }
}

}  // namespace
}  // namespace gorvanth
