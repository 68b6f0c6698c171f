// Grenades between real processes: a guest in this process with a host in a process of its own, and a host in this
// process with a guest in a process of its own. Every grenade goes off once on every peer, with its fireball and its
// sound, wherever it was thrown and by whom, and breaks the same walls on both.
#include <chrono>
#include <map>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "camera/camera_script.h"
#include "camera/particle_effect.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "net/host_process_fixture.h"
#include "net/wall_tiles.h"
#include "support/lan_host_test.h"
#include "weapons/explosion.h"
#include "weapons/gun.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

class GrenadeProcess : public HostProcessTest {
protected:
    /// The explosions this guest has seen start, by their id.
    List<int> seen;
    /// Of those, the ones this guest's player caused, and those whose fireball this guest drew.
    List<int> mine;
    List<int> shown;

    void watchExplosions() {
        for (const Ref<Explosion> explosion : gc->explosionList) {
            if (explosion && explosion->explosionNetID != -1 && !seen.contains(explosion->explosionNetID)) {
                seen.add(explosion->explosionNetID);
                if (explosion->agent == me) {
                    mine.add(explosion->explosionNetID);
                }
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

    /// Plays on for this long, noting every explosion that starts.
    void watchExplosionsFor(std::chrono::duration<float> time) {
        runFramesUntil(
            [&] {
                watchExplosions();
                return false;
            },
            wallClockLimit(time));
    }

    /// Throws one grenade from the stack in hand, the way this guest's player faces. The throwing swing of the last one
    /// may still be on: it tries again until one has left the stack.
    void throwOne(const Shared<InvItem>& stack) {
        const int before = stack->invItemCount;
        ASSERT_TRUE(runFramesUntil(
            [&] {
                me->weaponCooldown = 0;
                me->gun->CheckAttack(false);
                watchExplosions();
                return stack->invItemCount < before;
            },
            wallClockLimit(5s)))
            << "no grenade was thrown";
    }

    /// Each of the guest's `thrown` grenades went off here once, with its fireball drawn, and every explosion that
    /// started here is one that the host sent, once.
    void expectEachOnceOnBoth(int thrown) {
        const std::string log = games.log("host");
        EXPECT_EQ(mine.size(), thrown) << "each of this guest's grenades went off once here";
        for (const int id : mine) {
            EXPECT_TRUE(shown.contains(id)) << "no fireball was drawn here for explosion " << id;
        }
        for (const int id : seen) {
            EXPECT_EQ(timesIn(log, fmt::format("RpcSpawnExplosion normal {} - ", id)), 1)
                << "the host sent explosion " << id << " once";
        }
    }
};

/// A thrown grenade flies up to 6 units and may roll on a little.
constexpr float kGrenadeReach = 7;

/// Whether a grenade thrown from the spot lands on the floor whichever way it flies, up to `reach` away: every tile
/// within that reach is inside the floor and neither a hole nor water. One that falls into a hole, as into the one
/// round the floor's edge, never goes off.
bool grenadesLandOnTheFloorAround(Vec2 spot, float reach) {
    const TileGrid& grid = *gc->tileInfo->tileArray;
    const Vec2 size(static_cast<float>(grid.width()) * kTileSize, static_cast<float>(grid.height()) * kTileSize);
    for (float dx = -reach; dx <= reach; dx += kTileSize) {
        for (float dy = -reach; dy <= reach; dy += kTileSize) {
            const Vec2 at = spot + Vec2(dx, dy);
            if (dx * dx + dy * dy > reach * reach) {
                continue;
            }
            if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) {
                return false;
            }
            const Shared<TileData> ground = gc->tileInfo->GetTileData(at);
            if (!ground || ground->hole || ground->water) {
                return false;
            }
        }
    }
    return true;
}

/// The first open floor tile 10 to 40 tiles from `from`, straight along one of the four ways, with floor to land on
/// all round it up to `reach`.
Vec2 openFloorFarFrom(Vec2 from, float reach = 0) {
    for (int ring = 40; ring > 10; --ring) {
        for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            const Vec2 spot = from + way * static_cast<float>(ring) * kTileSize;
            const Shared<TileData> ground = gc->tileInfo->GetTileData(spot);
            if (ground && ground->wallMaterial == wallMaterialType::None && !ground->water && !ground->hole &&
                grenadesLandOnTheFloorAround(spot, reach)) {
                return spot;
            }
        }
    }
    return from;
}

TEST_F(GrenadeProcess, AGuestsGrenadesInARowEachGoOffOnceOnBothPeersAndBreakTheSameWalls) {
    runFor(0.5s);
    const Shared<InvItem> grenades = give(me, "Grenade", 6);
    me->inventory->EquipWeapon(grenades, false);
    runFrames(2);
    for (int throwNo = 0; throwNo < 4; ++throwNo) {
        throwOne(grenades);
        watchExplosionsFor(300ms);
    }
    watchExplosionsFor(4s);
    expectEachOnceOnBoth(4);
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
    throwOne(grenades);
    runFrames(3);
    const Vec2 far = openFloorFarFrom(start);
    ASSERT_NE(far, start);
    place(me, far);
    watchExplosionsFor(4s);
    expectEachOnceOnBoth(1);
    const Json host = hostReport();
    EXPECT_EQ(host["errors"], 0);
}

TEST_F(GrenadeProcess, AGrenadeThrownFromTheGuestsInventoryScreenIsMadeByTheHostAndGoesOffOnceOnBothPeers) {
    runFor(0.5s);
    const Shared<InvItem> pistol = give(me, "Pistol", 20);
    me->inventory->EquipWeapon(pistol, false);
    const Shared<InvItem> grenades = give(me, "Grenade", 3);
    runFrames(2);
    me->weaponCooldown = 0;
    me->mainGUI->invInterface->thrownItem = grenades;
    me->gun->ThrowItem();
    watchExplosionsFor(4s);
    expectEachOnceOnBoth(1);
    EXPECT_EQ(grenades->invItemCount, 2);
    EXPECT_EQ(me->inventory->equippedWeapon, pistol) << "the pistol is back in hand";
    const Json host = hostReport();
    EXPECT_EQ(host["errors"], 0);
}

class GrenadeHostOnline : public LanHostTest {
protected:
    /// Each explosion that started here: its id, whether it came from a grenade, and whether its fireball was drawn
    /// and its sound played. Ids are drawn at random from 0 to 9999, so two explosions of one test may share one.
    struct Blast {
        int id = -1;
        bool fromGrenade = false;
        bool shown = false;
        bool heard = false;
    };
    List<Blast> blasts;
    /// The ids of the explosions that started here.
    List<int> seen;
    /// Which of `blasts` each explosion of the pool is now: a new id on it is a new explosion.
    std::map<const Explosion*, int> blastOf;

    void watch() {
        for (const Ref<Explosion> explosion : gc->explosionList) {
            if (!explosion || explosion->explosionNetID == -1) {
                continue;
            }
            const int id = explosion->explosionNetID;
            seen.addOnce(id);
            const auto known = blastOf.find(explosion.get());
            if (known == blastOf.end() || blasts[known->second].id != id) {
                blastOf[explosion.get()] = blasts.size();
                blasts.add({.id = id});
            }
            Blast& blast = blasts[blastOf[explosion.get()]];
            const Ref<Item> source = explosion->sourceObject.as<Item>();
            blast.fromGrenade |= source && source->invItem && source->invItem->invItemName == "Grenade";
            blast.heard |= explosion->playedSound;
            for (const Ref<ParticleEffect> effect : gc->particleEffectsList) {
                if (!effect || distance(effect->node()->position(), explosion->tr->position()) > 0.1F) {
                    continue;
                }
                for (const Ref<engine::ParticleSystem> layer :
                     effect->node()->getAllInChildren<engine::ParticleSystem>()) {
                    blast.shown |= layer->particleCount() > 0;
                }
            }
        }
    }

    void watchFor(std::chrono::milliseconds time) {
        runFramesUntil(
            [&] {
                watch();
                return false;
            },
            wallClockLimit(time));
    }

    /// Throws one grenade from where the host's player stands at a point, aimed with the mouse as its player aims.
    /// The throwing swing of the last one may still be on: it tries again until one has left the stack in hand.
    void throwGrenadeAt(Vec2 point) {
        const Ref<Agent> me = gc->playerAgent;
        Shared<InvItem> stack;
        int before = 0;
        ASSERT_TRUE(runFramesUntil(
            [&] {
                if (stack && stack->invItemCount < before) {
                    return true;
                }
                // A person that a grenade hit may knock the stack out of hand, even while this one is being thrown:
                // the player takes it up again, or a new one.
                if (!stack || me->inventory->equippedWeapon != stack) {
                    if (!me->inventory->FindItem("Grenade")) {
                        give(me, "Grenade", 12);
                    }
                    stack = me->inventory->FindItem("Grenade");
                    me->inventory->EquipWeapon(stack, false);
                    before = stack->invItemCount;
                    return false;
                }
                engine::Input::post(
                    engine::MouseMoveEvent{.position = gc->cameraScript->actualCamera->worldToScreen(point)});
                runFrames(2);
                me->weaponCooldown = 0;
                me->gun->CheckAttack(false);
                watch();
                return stack->invItemCount < before;
            },
            wallClockLimit(10s)))
            << "the host threw no grenade at " << point.x << ", " << point.y;
    }

    /// The same from the inventory screen, with whatever the player holds left in hand.
    void throwFromInventoryAt(Vec2 point, const Shared<InvItem>& stack) {
        const Ref<Agent> me = gc->playerAgent;
        const int before = stack->invItemCount;
        ASSERT_TRUE(runFramesUntil(
            [&] {
                engine::Input::post(
                    engine::MouseMoveEvent{.position = gc->cameraScript->actualCamera->worldToScreen(point)});
                runFrames(2);
                me->weaponCooldown = 0;
                me->mainGUI->invInterface->thrownItem = stack;
                me->gun->ThrowItem();
                watch();
                return stack->invItemCount < before;
            },
            wallClockLimit(5s)))
            << "the host threw no grenade from the inventory screen at " << point.x << ", " << point.y;
    }

    /// The person nearest to the host's player that is no player and that can be stood beside five tiles off, on a
    /// spot of the four round it from which a grenade lands on the floor wherever it flies: `spot` is that place. The
    /// people that the earlier blasts angered come up to the thrower, and a grenade then thrown at point blank
    /// flies any way.
    static Ref<Agent> nearestPersonToThrowAt(const Ref<Agent>& me, Vec2& spot) {
        Ref<Agent> nearest;
        for (const Ref<Agent> agent : gc->agentList) {
            if (!agent || agent->isPlayer != 0 || agent->dead() || agent->objectAgent || agent->objectNetID == 0 ||
                (nearest && distance(agent->tr->position(), me->tr->position()) >=
                                distance(nearest->tr->position(), me->tr->position()))) {
                continue;
            }
            for (const Vec2 way : {Vec2(0, -1), Vec2(0, 1), Vec2(-1, 0), Vec2(1, 0)}) {
                const Vec2 beside = agent->tr->position().xy() + way * 5.0F * kTileSize;
                if (gc->tileInfo->GetTileData(beside)->wallMaterial == wallMaterialType::None &&
                    grenadesLandOnTheFloorAround(beside, kGrenadeReach)) {
                    nearest = agent;
                    spot = beside;
                    break;
                }
            }
        }
        return nearest;
    }
};

TEST_F(GrenadeHostOnline,
       TheHostsGrenadesFromHandAndInventoryGoOffOnceOnEveryPeerWithFireballAndSoundWhereverTheyLand) {
    const Ref<Agent> me =
        startGame({.character = "Soldier", .seed = "grenades", .hostLan = 0, .playerName = "Hostess"});
    ASSERT_TRUE(me);
    const std::string done = games.folder("Bo") + "/done";
    games.startGuest("Bo", joiningHere("Bo", "72000", {"--quit-when", done}));
    ASSERT_TRUE(arrives(2));
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("Bo"), "The floor faded in"); }, wallClockLimit(60s)));
    // The blasts anger the people near them, and those fight the thrower: in some runs they beat it to death, and a
    // dead player drops what it held and throws no more. The thrower here is kept from harm for the whole test.
    me->statusEffects->AddStatusEffect("Invincible", {.showText = false, .specificTime = 600});
    runFor(1s);
    give(me, "Grenade", 12);

    // At the nearest wall, from three tiles south of it.
    const Vec2 wall = nearestWall(me);
    ASSERT_NE(wall, Vec2());
    place(me, wall + Vec2(0, -3 * kTileSize));
    runFor(1s);
    throwGrenadeAt(wall + Vec2(0, -kTileSize / 2));
    watchFor(2500ms);
    // At the next wall, from the inventory screen's own stack, with a pistol in hand.
    const Shared<InvItem> pistol = give(me, "Pistol", 20);
    me->inventory->EquipWeapon(pistol, false);
    const Shared<InvItem> stack = me->inventory->FindItem("Grenade");
    ASSERT_TRUE(stack);
    const Vec2 nextWall = nearestWall(me);
    ASSERT_NE(nextWall, Vec2());
    place(me, nextWall + Vec2(0, -3 * kTileSize));
    runFor(1s);
    throwFromInventoryAt(nextWall + Vec2(0, -kTileSize / 2), stack);
    me->mainGUI->invInterface->HideThrownItem();
    watchFor(2500ms);
    EXPECT_EQ(me->inventory->equippedWeapon, pistol) << "the pistol stays in hand";
    // At the nearest person, from five tiles off.
    Vec2 spot;
    const Ref<Agent> person = nearestPersonToThrowAt(me, spot);
    ASSERT_TRUE(person);
    place(me, spot);
    runFor(1s);
    throwGrenadeAt(person->tr->position().xy());
    watchFor(2500ms);
    // At the floor beside the thrower, three in a row.
    const Vec2 open = openFloorFarFrom(me->tr->position().xy(), kGrenadeReach);
    place(me, open);
    runFor(1s);
    for (int throwNo = 0; throwNo < 3; ++throwNo) {
        throwGrenadeAt(open + Vec2::fromAngle(static_cast<float>(throwNo) * 120) * 4.0F);
        watchFor(300ms);
    }
    watchFor(2500ms);
    // Thrown just before the thrower runs off, landing far from the guest's player.
    throwGrenadeAt(open + Vec2(2, 0));
    place(me, openFloorFarFrom(me->tr->position().xy()));
    watchFor(2500ms);

    const int thrown = 7;
    EXPECT_EQ(blasts.count([](const Blast& blast) { return blast.fromGrenade; }), thrown)
        << "each grenade went off once here";
    for (const Blast& blast : blasts) {
        if (!blast.fromGrenade) {
            continue;
        }
        EXPECT_TRUE(blast.shown) << "no fireball was drawn here for explosion " << blast.id;
        EXPECT_TRUE(blast.heard) << "no sound played here for explosion " << blast.id;
    }
    const List<std::string> here = brokenWallTiles();
    EXPECT_FALSE(here.empty()) << "the grenade at the wall broke it";
    writeFile(done, "done\n");
    ASSERT_TRUE(games.wait("Bo", 60s));
    const Json guest = games.report("Bo");
    List<int> there;
    for (const Json& blast : guest["guest"]["explosions"]) {
        const int id = blast["id"];
        EXPECT_FALSE(there.contains(id)) << "explosion " << id << " came twice to the guest";
        there.add(id);
        EXPECT_TRUE(seen.contains(id)) << "the guest had an explosion " << id << " that the host never had";
        EXPECT_TRUE(blast["fireball"].get<bool>()) << "the guest drew no fireball for explosion " << id;
        EXPECT_TRUE(blast["sound"].get<bool>()) << "the guest heard no sound for explosion " << id;
    }
    for (const int id : seen) {
        EXPECT_TRUE(there.contains(id)) << "explosion " << id << " never came to the guest";
    }
    List<std::string> guestWalls;
    for (const Json& tile : guest["guest"]["floorChanges"]["brokenWalls"]) {
        guestWalls.add(fmt::format("{},{}", tile[0].get<int>(), tile[1].get<int>()));
    }
    EXPECT_EQ(here, guestWalls) << "the same holes on both peers";
    EXPECT_EQ(guest["errors"], 0);
}

}  // namespace
}  // namespace gorvanth
