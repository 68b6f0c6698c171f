// The pooled lights of fires, lamps and items: their kinds, their fade and their return to the pool.
#include "camera/light_temp.h"

#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/light.h"
#include "engine/scene/object_pool.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Lights are requested through the controller's delayed calls, so a test receives one that has
// already run its first frames.
class LightTempTest : public GameTest {
protected:
    /// Spawned in the course of a frame, as the game spawns its lights.
    Ref<LightTemp> spawn(std::string kind) {
        // The callback writes to this local by reference, so it has to run before the function
        // returns. The three frames below give it time to, and if it has not run the caller gets a
        // null light.
        Ref<LightTemp> light;
        gc->callLater("SpawnLight", 0, [&] { light = gc->spawnerMain->SpawnLightTemp(Vec3(at(0), 0), {}, kind); });
        runFrames(3);
        return light;
    }
};

// One light of each kind is checked in turn, with shadow casting expected to match wall blocking
// in every row.
TEST_F(LightTempTest, EachKindPlaysItsStateAndOnlyTheBlockingKindsAreStoppedByWalls) {
    startInArena();
    struct Row {
        std::string kind;
        std::string state;
        bool wallsBlock;
    };
    // The last row is a kind that does not exist: it still gives a light, which stays in Idle and
    // passes through walls.
    const Row rows[] = {
        {"Lamp", "Lamp", true},
        {"Fire", "FireStart", false},
        {"Explosion", "Explosion", true},
        {"BulletShotgun", "ShotgunBullet", false},
        {"BulletFire", "FlamethrowerLight", false},
        {"Item", "Idle", false},
        {"Nonsense", "Idle", false},
    };
    for (const Row& row : rows) {
        const Ref<LightTemp> light = spawn(row.kind);
        ASSERT_TRUE(light) << row.kind;
        EXPECT_EQ(light->wallsBlock, row.wallsBlock) << row.kind;
        EXPECT_EQ(light->fancyLight->castsShadows, row.wallsBlock) << row.kind;
        EXPECT_EQ(light->animator->state(), row.state) << row.kind;
        EXPECT_EQ(light->tr->localScale(), Vec3(1, 1, 1));
        EXPECT_TRUE(light->fancyLight->enabled());
        // Handing the light back before the next row lets the pool reuse it, so a scale or shadow
        // setting left over from the previous kind would show up in the next row's checks.
        light->RecycleMe();
    }
}

TEST_F(LightTempTest, AFireFlickersAfterItsStartAndPowerSapShinesTwiceAsBright) {
    startInArena();
    const Ref<LightTemp> fire = spawn("Fire");
    // Half a second is enough for FireStart to give way to the lasting Fire state.
    runFor(0.5s);
    EXPECT_EQ(fire->animator->state(), "Fire");
    const Ref<LightTemp> sap = spawn("PowerSap");
    EXPECT_EQ(sap->myLight->intensity, 2);
    EXPECT_EQ(sap->fancyLight->intensity, 2);
}

TEST_F(LightTempTest, AFadeTakesTwentyPhysicsStepsAndHandsTheLightBackOnce) {
    startInArena();
    const Ref<LightTemp> light = spawn("Lamp");
    // Starting from a full alpha makes the fade countable: twenty steps take 0.05 each, so after
    // sixteen steps 1 - 16 * 0.05 = 0.2 is left.
    light->fancyLight->color.a = 1;
    light->LightFade();
    EXPECT_TRUE(engine::pool::isTaken(light->node()));
    runFor(0.25s);  // one step at once, then one in each of fifteen physics steps
    EXPECT_TRUE(engine::pool::isTaken(light->node()));
    EXPECT_NEAR(light->fancyLight->color.a, 0.2F, 0.01F);
    // Four steps remain and 0.2 seconds holds twelve physics steps, so the fade is certain to have
    // ended and returned the light.
    runFor(0.2s);
    EXPECT_FALSE(engine::pool::isTaken(light->node()));
    EXPECT_TRUE(light->destroying);
    // A second return of a light already in the pool must change nothing.
    light->RecycleMe();
    EXPECT_FALSE(engine::pool::isTaken(light->node()));

    // The pool may give out the light that has just faded, so its destroying flag and its alpha
    // must both have been reset by the spawn.
    const Ref<LightTemp> again = spawn("Lamp");
    EXPECT_FALSE(again->destroying);
    EXPECT_GT(again->fancyLight->color.a, 0) << "a faded light shines again when it is reused";
}

TEST_F(LightTempTest, EveryLightSharesTwoWallMaterialsAndOneStartedWhileLoadingEndsOnItsTemplatesOwn) {
    startInArena();
    const Ref<LightTemp> lamp = spawn("Lamp");
    const Ref<LightTemp> fire = spawn("Fire");
    // The two shared materials are static, so lights of the same kind of wall behaviour point to
    // the same object, which the pointer comparisons below rely on.
    ASSERT_TRUE(LightTemp::setMaterials);
    EXPECT_EQ(lamp->fancyLightMaterial, LightTemp::wallCollisionMaterial);
    EXPECT_EQ(fire->fancyLightMaterial, LightTemp::noWallCollisionMaterial);
    EXPECT_EQ(LightTemp::wallCollisionMaterial->obstacleMul, 500);
    EXPECT_EQ(LightTemp::noWallCollisionMaterial->obstacleMul, 0);
    EXPECT_NE(lamp->fancyLightMaterial, lamp->light60Points) << "the shared materials are copies";

    // These two are spawned directly rather than through spawn(), because the fire's first
    // material must be seen before any frame runs. Its material changes twice: by its kind after
    // three frames, then to its template's own once loading is complete. The item goes through the
    // same steps but still casts no shadows.
    gc->loadComplete = false;
    const Ref<LightTemp> item = gc->spawnerMain->SpawnLightTemp(Vec3(at(1), 0), {}, "Item");
    const Ref<LightTemp> early = gc->spawnerMain->SpawnLightTemp(Vec3(at(2), 0), {}, "Fire");
    EXPECT_EQ(early->fancyLightMaterial, early->light60PointsDupe) << "walls let it through at first";
    EXPECT_FALSE(early->fancyLight->castsShadows);
    runFrames(3);
    EXPECT_EQ(early->fancyLightMaterial, LightTemp::noWallCollisionMaterial) << "then its kind chooses";
    gc->loadComplete = true;
    runFrames(2);
    EXPECT_EQ(early->fancyLightMaterial, early->light60Points);
    EXPECT_TRUE(early->fancyLight->castsShadows) << "the bright lights' own material lets walls stop them";
    EXPECT_FALSE(item->fancyLight->castsShadows) << "an item's glow passes walls";
}

// The object must be ignored by bullets, melee, the mouse and interaction alike, so each of these
// flags is checked separately.
TEST_F(LightTempTest, ALightObjectTakesNoPartInPlay) {
    startInArena();
    const Ref<ObjectReal> object = spawnObject("LightObject", at(2));
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->notRealObject);
    EXPECT_TRUE(object->noInterest);
    EXPECT_TRUE(object->bulletsCanPass);
    EXPECT_TRUE(object->meleeCanPass);
    EXPECT_FALSE(object->mouseable);
    EXPECT_FALSE(object->interactable());
}

}  // namespace
}  // namespace gorvanth
