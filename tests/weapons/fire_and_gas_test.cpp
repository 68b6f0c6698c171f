// Fires and gas clouds in the running game: how long burning oil lasts and what it leaves, who puts a fire out by
// touching it, and whom a cloud reaches.
#include "engine/scene/object_pool.h"
#include "level/spawner_main.h"
#include "weapons/fire.h"
#include "weapons/gas.h"
#include "weapons/weapons_test.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

TEST_F(WeaponsTest, AnOilFireBurnsTwiceAsLongAsAnotherAndTakesTheOilUnderItWithIt) {
    facingArena();
    const Vec2 spot = at(-4, -4);
    const Shared<TileData> tile = gc->tileInfo->GetTileData(spot);
    tile->spillOil = true;
    tile->groundFire = true;
    const Ref<Fire> fire = gc->spawnerMain->SpawnFire({}, Vec3{spot, 0}, {.oilFire = true});
    ASSERT_TRUE(fire);
    runFor(19.8s);
    EXPECT_FALSE(fire->destroying());
    EXPECT_TRUE(tile->spillOil);
    runFor(0.4s);
    EXPECT_TRUE(fire->destroying());
    EXPECT_FALSE(tile->spillOil);
}

// A skin that fire cannot hurt smothers the flames; what they burned is spared and no longer counts as burnt.
TEST_F(WeaponsTest, AFireproofSkinPutsOutTheFireItTouchesAndSparesWhatBurned) {
    facingArena();
    const Ref<ObjectReal> chair = spawnObject("Chair", at(4, -4));
    const Ref<Fire> fire = gc->spawnerMain->SpawnFire({}, chair->node());
    ASSERT_TRUE(fire);
    runFrames(2);
    chair->burnt = true;
    const Ref<Agent> toucher = spawnAgent("Thief", at(4, -1));
    toucher->SetBrainActive(false);
    leaveAITick(toucher);
    toucher->statusEffects->AddTrait("FireproofSkin2");
    const float health = toucher->health;
    place(toucher, fire->tr->position().xy());
    runFrames(4);
    EXPECT_TRUE(fire->destroying());
    EXPECT_TRUE(fire->puttingOutFire);
    EXPECT_FALSE(chair->destroyed());
    EXPECT_FALSE(chair->burnt);
    EXPECT_FALSE(chair->fire);
    EXPECT_EQ(toucher->health, health);
}

// A cloud gives a person anywhere inside it each of its effects, but a player only near its centre.
TEST_F(WeaponsTest, AGasCloudReachesAPersonAnywhereInsideButAPlayerOnlyNearItsCentre) {
    const Ref<Agent> player = facingArena();
    const Vec2 centre = at(5, 5);
    const Ref<Agent> person = spawnAgent("Thief", centre + Vec2{1, 0});
    person->SetBrainActive(false);
    leaveAITick(person);
    place(player, centre - Vec2{1, 0});
    const Ref<Gas> gas = pool::take(Template::named("Gas"), {.position = Vec3{centre, -0.8f}})->get<Gas>();
    gas->DoEnable();
    gas->contents = {"Confused", "Slow"};
    gas->SetParticles();
    runFor(1s);
    EXPECT_TRUE(person->statusEffects->hasStatusEffect("Confused"));
    EXPECT_TRUE(person->statusEffects->hasStatusEffect("Slow"));
    EXPECT_TRUE(gas->playerInGas) << "the player stands inside";
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("Confused")) << "a unit from the centre";
    place(player, centre - Vec2{0.5f, 0});
    runFor(0.2s);
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("Confused")) << "half a unit from the centre";
}

}  // namespace
}  // namespace gorvanth
