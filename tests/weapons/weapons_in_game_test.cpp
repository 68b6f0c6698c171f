// Guns, swings, explosions and fire on a floor that plays.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "support/game_test.h"
#include "weapons/bullet.h"
#include "weapons/fire.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// An unlit arena: lit floors give every fire a temporary light, which these tests leave out.
class WeaponsTest : public GameTest {
protected:
    /// An agent holding only the named weapon, with that much ammunition or durability.
    static Shared<InvItem> arm(Ref<Agent> agent, std::string weapon, int count) {
        agent->inventory->DestroyAllItems();
        const Shared<InvItem> item = give(agent, std::move(weapon), count);
        item->invItemCount = count;
        agent->inventory->EquipWeapon(item, false);
        return item;
    }
};

TEST_F(WeaponsTest, AnUntouchedFireSpreadsAtFiveSecondsAndBurnsOutAtTen) {
    startInArena();
    gc->lightingType = "None";
    const Ref<Fire> fire = gc->spawnerMain->SpawnFire({}, Vec3{at(4, -4), 0});
    ASSERT_TRUE(fire);
    EXPECT_TRUE(gc->firesList.contains(fire));
    runFor(4.9s);
    EXPECT_FALSE(fire->fireHasSpread);
    EXPECT_FALSE(fire->destroying());
    runFor(0.2s);
    EXPECT_TRUE(fire->fireHasSpread);
    EXPECT_EQ(fire->generation, 1);
    runFor(4.8s);
    EXPECT_FALSE(fire->destroying());
    runFor(0.3s);
    EXPECT_TRUE(fire->destroying());
    runFor(1.1s);
    EXPECT_FALSE(gc->firesList.contains(fire));
}

TEST_F(WeaponsTest, BurningOilLightsOneRingOfTilesEveryQuarterSecond) {
    startInArena();
    gc->lightingType = "None";
    const Vec2 middle = at(-6, -6);
    const Shared<TileData> centre = gc->tileInfo->GetTileData(middle);
    const auto tileAt = [&](int dx, int dy) {
        return gc->tileInfo->GetTileDataInt(centre->posX + dx, centre->posY + dy);
    };
    for (int dx = -3; dx <= 3; ++dx) {
        for (int dy = -3; dy <= 3; ++dy) {
            tileAt(dx, dy)->spillOil = true;
        }
    }
    centre->groundFire = true;
    const Vec3 spot{static_cast<float>(centre->posX) * 0.64f, static_cast<float>(centre->posY) * 0.64f, 0};
    ASSERT_TRUE(gc->spawnerMain->SpawnFire({}, spot, {.oilFire = true}));
    const auto ringBurns = [&](int ring) {
        bool all = true;
        for (int dx = -ring; dx <= ring; ++dx) {
            for (int dy = -ring; dy <= ring; ++dy) {
                if (std::max(std::abs(dx), std::abs(dy)) == ring) {
                    all = all && tileAt(dx, dy)->groundFire;
                }
            }
        }
        return all;
    };
    runFor(0.2s);
    EXPECT_FALSE(tileAt(1, 0)->groundFire);
    runFor(0.1s);
    EXPECT_TRUE(ringBurns(1));
    EXPECT_FALSE(tileAt(2, 0)->groundFire);
    runFor(0.25s);
    EXPECT_TRUE(ringBurns(2));
    EXPECT_FALSE(tileAt(3, 0)->groundFire);
    runFor(0.25s);
    EXPECT_TRUE(ringBurns(3));
}

}  // namespace
}  // namespace gorvanth
