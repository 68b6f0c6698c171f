// Grenades between real processes: a host in a process of its own and a guest in this process. Every grenade goes
// off once on every peer, wherever it was thrown from and by whom.
#include <chrono>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "camera/particle_effect.h"
#include "core/game_controller.h"
#include "engine/render/particle_system.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "net/host_process_fixture.h"
#include "weapons/explosion.h"
#include "weapons/gun.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class GrenadeProcess : public HostProcessTest {
protected:
    /// The explosions this guest has seen start, by their id.
    List<int> seen;
    /// Of those, the ones whose fireball this guest drew.
    List<int> shown;

    void watchExplosions() {
        for (const Ref<Explosion> explosion : gc->explosionList) {
            if (explosion && explosion->explosionNetID != -1 && !seen.contains(explosion->explosionNetID)) {
                seen.add(explosion->explosionNetID);
            }
            if (explosion && explosion->explosionNetID != -1 && !shown.contains(explosion->explosionNetID)) {
                for (const Ref<ParticleEffect> effect : gc->particleEffectsList) {
                    if (effect && effect->ps && effect->ps->node()->activeInHierarchy() &&
                        distance(effect->node()->position(), explosion->tr->position()) < 0.1F &&
                        effect->ps->isAlive()) {
                        int particles = 0;
                        for (const Ref<engine::ParticleSystem> layer :
                             effect->node()->getAllInChildren<engine::ParticleSystem>()) {
                            particles += layer->particleCount();
                        }
                        if (particles > 0) {
                            shown.add(explosion->explosionNetID);
                        }
                    }
                }
            }
        }
    }
};

/// The tiles whose wall is gone, as "x,y".
List<std::string> brokenWallTiles() {
    List<std::string> broken;
    const int tiles = TileInfo::kLevelSizeAxis * kTilesPerChunk;
    for (int x = 0; x < tiles; ++x) {
        for (int y = 0; y < tiles; ++y) {
            const Shared<TileData> tile = gc->tileInfo->GetTileDataInt(x, y);
            if (tile && tile->destroyedWall) {
                broken.add(fmt::format("{},{}", x, y));
            }
        }
    }
    return broken;
}

TEST_F(GrenadeProcess, AGuestsGrenadesInARowEachGoOffOnceOnBothPeersAndBreakTheSameWalls) {
    runFor(0.5s);
    const Shared<InvItem> grenades = give(me, "Grenade", 6);
    me->inventory->EquipWeapon(grenades, false);
    runFrames(2);
    for (int throwNo = 0; throwNo < 4; ++throwNo) {
        me->weaponCooldown = 0;
        me->gun->CheckAttack(false);
        runFramesUntil(
            [&] {
                watchExplosions();
                return false;
            },
            wallClockLimit(300ms));
    }
    runFramesUntil(
        [&] {
            watchExplosions();
            return false;
        },
        wallClockLimit(4s));
    const std::string log = games.log("host");
    EXPECT_EQ(countOf(log, "RpcSpawnExplosion normal"), 4) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    EXPECT_EQ(seen.size(), 4);
    EXPECT_EQ(shown.size(), 4);
    const List<std::string> here = brokenWallTiles();
    const Json host = hostReport();
    List<std::string> there;
    for (const Json& tile : host["guest"]["floorChanges"]["brokenWalls"]) {
        there.add(fmt::format("{},{}", tile[0].get<int>(), tile[1].get<int>()));
    }
    EXPECT_EQ(here, there) << "the same holes on both peers";
    EXPECT_EQ(host["errors"], 0);
}

TEST_F(GrenadeProcess, AGrenadeThrownJustBeforeTheThrowerRunsFarOffStillGoesOffOnBothPeers) {
    runFor(0.5s);
    const Shared<InvItem> grenades = give(me, "Grenade", 2);
    me->inventory->EquipWeapon(grenades, false);
    runFrames(2);
    const Vec2 start = me->tr->position().xy();
    me->weaponCooldown = 0;
    me->gun->CheckAttack(false);
    runFrames(3);
    Vec2 far = start;
    for (int ring = 40; ring > 10; --ring) {
        for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            const Vec2 spot = start + way * static_cast<float>(ring) * kTileSize;
            const Shared<TileData> ground = gc->tileInfo->GetTileData(spot);
            if (far == start && ground && ground->wallMaterial == wallMaterialType::None && !ground->water &&
                !ground->hole) {
                far = spot;
            }
        }
    }
    ASSERT_NE(far, start);
    place(me, far);
    runFramesUntil(
        [&] {
            watchExplosions();
            return false;
        },
        wallClockLimit(4s));
    const std::string log = games.log("host");
    EXPECT_EQ(countOf(log, "RpcSpawnExplosion normal"), 1);
    EXPECT_EQ(seen.size(), 1);
    EXPECT_EQ(shown.size(), 1);
    const Json host = hostReport();
    EXPECT_EQ(host["errors"], 0);
}

}  // namespace
}  // namespace gorvanth
