#include "agents/agent.h"
#include "core/game_controller.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

class FurnitureTest : public GameTest {};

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
        east += 2;
        ASSERT_TRUE(object) << kind;
        EXPECT_EQ(object->damageThreshold(), threshold) << kind;
        object->DamagedObject(player, threshold - 1);
        EXPECT_FALSE(object->destroying) << kind;
        object->DamagedObject(player, threshold);
        EXPECT_TRUE(object->destroying) << kind;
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

}  // namespace
}  // namespace gorvanth
