// Kept answers about the level's objects by name must agree with a walk over the object list, however the list and
// the names change between two questions.
#include "world/objects/named_objects.h"

#include "core/game_controller.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// One ObjectNameCounts is asked for the same four names after every change to the level's object
// list, and each answer is compared with a fresh count and search of that list. The counter is a
// fixture member, so whatever it remembers from one step is carried into the next and can be
// caught out of date there. The steps depend on their order: the chest, plant and table spawned at
// the start are the ones later renamed, removed and added back.
class NamedObjectsTest : public GameTest {
protected:
    void expectCountsAgree(std::string_view step) {
        for (const std::string_view name : {"ChestBasic", "Plant", "Table", "Renamed"}) {
            const auto named = [&](Ref<ObjectReal> object) { return object->objectName() == name; };
            const int index = gc->objectRealList.findIndex(named);
            const auto [count, first] = counts.of(name);
            EXPECT_EQ(count, gc->objectRealList.count(named)) << name << " after " << step;
            // When no object has the name, the index is negative and the expected first object is
            // an empty reference, so the list is never indexed with it.
            EXPECT_EQ(first, index < 0 ? Ref<ObjectReal>() : gc->objectRealList[index]) << name << " after " << step;
        }
    }

    ObjectNameCounts counts;
};

TEST_F(NamedObjectsTest, CountsByNameFollowNewcomersRemovalsAndRenames) {
    startInArena();
    expectCountsAgree("the start");
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(3, 3));
    const Ref<ObjectReal> plant = spawnObject("Plant", at(-3, 3));
    const Ref<ObjectReal> table = spawnObject("Table", at(3, -3));
    expectCountsAgree("spawning");
    // Makes sure the agreement just checked is not merely one of zeros.
    ASSERT_GT(counts.of("ChestBasic").count, 0);

    const struct {
        const char* step;
        std::function<void()> change;
    } steps[] = {
        {"another of a kind", [&] { spawnObject("ChestBasic", at(-3, -3)); }},
        {"a rename", [&] { plant->setObjectName("Renamed"); }},
        // Named only after it joined the list, as a placement does.
        {"losing the name", [&] { chest->setObjectName(""); }},
        {"taking a name", [&] { chest->setObjectName("Table"); }},
        {"leaving the middle of the list", [&] { gc->objectRealList.remove(plant); }},
        {"joining again at the end", [&] { gc->objectRealList.add(plant); }},
        {"one leaving as another comes",
         [&] {
             // One object leaves as another arrives, with no question asked in between, so the
             // length of the list alone need not show that anything changed.
             gc->objectRealList.remove(table);
             spawnObject("Plant", at(0, 3));
         }},
        {"the list emptied", [&] { gc->objectRealList.clear(); }},
    };
    for (const auto& [step, change] : steps) {
        change();
        expectCountsAgree(step);
    }
}

}  // namespace
}  // namespace gorvanth
