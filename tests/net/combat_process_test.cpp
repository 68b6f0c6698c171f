// Fights between real processes: a host that is the game in a process of its own, and a guest in this process whose
// player shoots, blows up and forges as a player's client would. The host's report holds what it saw of every agent
// and of its floor when the test told it to leave.
#include <chrono>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/io/files.h"
#include "engine/ui/canvas.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "items/item_functions.h"
#include "level/exit_point.h"
#include "level/spawner_main.h"
#include "menus/characters/save_character_data.h"
#include "menus/screens/fader.h"
#include "net/host_process_fixture.h"
#include "net/network_identity.h"
#include "net/object_mult.h"
#include "net/remote_call.h"
#include "net/wall_tiles.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "support/services_process.h"
#include "support/wall_clock.h"
#include "weapons/bullet.h"
#include "weapons/explosion.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/tiles/hole.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

class CombatProcess : public HostProcessTest {
protected:
    Shared<InvItem> armWithPistol(bool rubber) {
        me->inventory->DestroyAllItems();
        const Shared<InvItem> pistol = give(me, "Pistol", 50);
        if (rubber) {
            pistol->contents.add("RubberBulletsMod");
        }
        me->inventory->EquipWeapon(pistol, false);
        // Aimed by hand: the shot flies where the player faces, not toward whoever stands nearest that line.
        gc->sessionDataBig->autoAim = "Off";
        runFrames(2);
        return pistol;
    }

    /// Stands beside the target, facing it, and pulls the trigger every third frame until `done`, which is also
    /// asked right after each pull, or the limit.
    bool shootAt(const Ref<Agent>& target, const Shared<InvItem>& pistol, const std::function<bool()>& done,
                 std::chrono::seconds limit = 10s) {
        int frame = 0;
        return runFramesUntil(
            [&] {
                if (done()) {
                    return true;
                }
                if (frame++ % 3 == 0 && standBeside(target, pistol)) {
                    me->gun->CheckAttack(false);
                    // A bullet this close can land within the next frame, so `done` sees it as it leaves the gun.
                    return done();
                }
                return false;
            },
            wallClockLimit(limit));
    }

    /// Fires one shot at the target from beside it and waits until that bullet has flown and the host's health for
    /// the target, as it reaches this guest, has come down to `lowest`. `lowest` is the lowest health seen here, from
    /// this guest's own hits or from the host: the host's can only be at or below it. False when the bullet never
    /// landed or the host never caught up.
    bool shootOnceAt(const Ref<Agent>& target, const Shared<InvItem>& pistol, float& lowest) {
        const auto watch = [&] {
            lowest = std::min({lowest, target->health, static_cast<float>(target->currentHealth())});
        };
        const Ref<Bullet> before = lastBulletOf(me);
        if (standBeside(target, pistol)) {
            me->gun->CheckAttack(false);
        }
        const Ref<Bullet> bullet = lastBulletOf(me);
        if (!bullet || bullet == before) {
            // The gun did not fire this time; the caller tries again.
            runFrames(1);
            watch();
            return true;
        }
        const int id = bullet->bulletNetID;
        const bool landed = runFramesUntil(
            [&] {
                watch();
                return !gc->bulletList.contains(bullet) || bullet->bulletNetID != id;
            },
            wallClockLimit(5s));
        return landed && runFramesUntil(
                             [&] {
                                 watch();
                                 return static_cast<float>(target->currentHealth()) <= lowest;
                             },
                             wallClockLimit(10s));
    }

    static Ref<Bullet> lastBulletOf(const Ref<Agent>& shooter) {
        Ref<Bullet> last;
        for (const Ref<Bullet> bullet : gc->bulletList) {
            if (bullet && bullet->agent == shooter) {
                last = bullet;
            }
        }
        return last;
    }
};

TEST_F(CombatProcess, AGuestsPistolShotTravelsWithItsIdAndTheHealthBarAgreesOnBothPeers) {
    const Ref<Agent> target = nearestPerson();
    ASSERT_TRUE(target);
    const std::uint32_t targetId = target->objectNetID;
    const float before = target->health;
    const Shared<InvItem> pistol = armWithPistol(false);
    int bulletId = -1;
    ASSERT_TRUE(shootAt(
        target, pistol,
        [&] {
            if (const Ref<Bullet> bullet = lastBulletOf(me); bullet && bulletId < 0) {
                bulletId = bullet->bulletNetID;
            }
            return bulletId >= 0;
        },
        20s));
    ASSERT_TRUE(runFramesUntil([&] { return target->health < before; }, wallClockLimit(5s)));
    // A person who was shot may punch back, and a fist that meets a drawn gun hurts its owner: this guest decides
    // that blow and tells the host afterwards. With the gun put away, nothing more of the person's health is decided
    // here, and the fight has settled once no bullet of this guest's is in the air and the host's figure for the
    // target, as it reaches this guest, is the one the bar shows.
    me->inventory->EquipWeapon(me->inventory->fist, false);
    ASSERT_TRUE(runFramesUntil(
        [&] { return !lastBulletOf(me) && static_cast<float>(target->currentHealth()) == target->health; },
        wallClockLimit(10s)))
        << target->health << " here, " << target->currentHealth() << " from the host";

    const Json host = hostReport();
    const Json there = agentOn(host, targetId);
    ASSERT_FALSE(there.is_null());
    // A change that the host made just before it left is still on its way here.
    const float last = there["health"].get<float>();
    EXPECT_TRUE(runFramesUntil([&] { return target && target->health == last; }, wallClockLimit(10s)))
        << target->health << " here, " << last << " on the host: the bar on both peers";
    EXPECT_FLOAT_EQ(there["healthMax"].get<float>(), target->healthMax);
    const std::string log = games.log("host");
    const std::string shot = "CmdAttackProjectileObject " + std::to_string(bulletId) + "\n";
    const std::string shotAtPoint = "CmdAttackProjectilePos " + std::to_string(bulletId) + "\n";
    EXPECT_EQ(countOf(log, shot) + countOf(log, shotAtPoint), 1) << "one bullet with the guest's id on the host";
    EXPECT_EQ(host["errors"], 0);
}

// A guest tears apart a person that it killed with a heavy blow, and its own player's body when that dies so; only
// the second is its own to tell the host of, and it tries to send nothing that it cannot.
TEST_F(CombatProcess, AGuestTearsApartWhatItKilledAndTellsTheHostOnlyOfItsOwnPlayersGibs) {
    const Ref<Agent> target = nearestPerson();
    ASSERT_TRUE(target);
    const LoggedLines log;
    sentCalls() = {.keep = true};
    target->statusEffects->ChangeHealth(-500, me);
    ASSERT_TRUE(runFramesUntil([&] { return target->gibbed; }, wallClockLimit(5s)));
    EXPECT_FALSE(log.anyHolds("CmdGib was not sent")) << "a person's hub carries no command of this guest's";
    EXPECT_FALSE(sentCalls().names.contains("CmdGib"));

    me->statusEffects->ChangeHealth(-500, target);
    ASSERT_TRUE(runFramesUntil([&] { return me->gibbed; }, wallClockLimit(5s)));
    EXPECT_TRUE(sentCalls().names.contains("CmdGib")) << join(sentCalls().names, " ");
    EXPECT_FALSE(log.anyHolds("was not sent"));
    sentCalls() = {};
}

TEST_F(CombatProcess, RubberBulletsKnockAPersonOutOnBothPeersAndKillNobody) {
    const Ref<Agent> target = nearestPerson();
    ASSERT_TRUE(target);
    const std::uint32_t targetId = target->objectNetID;
    const Shared<InvItem> pistol = armWithPistol(true);
    // One shot at a time, and none once the health may be gone on the host: a knocked-out body that takes ten more
    // points dies, rubber or not. This guest's own figure can lag behind the host's, and an answer of the host's
    // that was on the way before a hit can put it back up for a moment.
    float lowest = target->health;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(wallClockLimit(20s));
    while (lowest > 0 && !target->knockedOutLocal) {
        ASSERT_TRUE(shootOnceAt(target, pistol, lowest)) << lowest;
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << lowest;
    }
    ASSERT_TRUE(runFramesUntil([&] { return target->KnockedOut(); }, wallClockLimit(5s)));
    runFor(1s);
    EXPECT_TRUE(target->KnockedOut());
    EXPECT_FALSE(target->dead() && !target->KnockedOut());

    const Json there = agentOn(hostReport(), targetId);
    ASSERT_FALSE(there.is_null());
    EXPECT_TRUE(there["knockedOut"].get<bool>()) << there;
    // The shot that knocks the person out may take the health below zero; a knocked-out body dies only at -10.
    const float health = there["health"].get<float>();
    EXPECT_LE(health, 0) << there;
    EXPECT_GT(health, -10) << "a bullet finished the knocked-out body on the host";
}

TEST_F(CombatProcess, ForgedHealthAndHitReportsChangeNothingOnTheHost) {
    Ref<Agent> hostPlayer;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->playerColor() == 1) {
            hostPlayer = player;
        }
    }
    ASSERT_TRUE(hostPlayer);
    const Ref<Agent> person = nearestPerson();
    ASSERT_TRUE(person);
    const float personBefore = person->health;
    const float hostBefore = hostPlayer->health;
    ObjectMult& own = *me->objectMult;
    own.CmdChangeHealthNPC(hostPlayer->objectNetID, -50, "", static_cast<int>(hostBefore) - 50, 0, me->objectNetID, "");
    aSecondApart();
    own.CmdMeleeHitAgentNPC(person->objectNetID, hostPlayer->objectNetID, {}, 5, {}, {});
    runFor(2s);

    const Json host = hostReport();
    EXPECT_FLOAT_EQ(agentOn(host, hostPlayer->objectNetID)["health"].get<float>(), hostBefore);
    EXPECT_FLOAT_EQ(agentOn(host, person->objectNetID)["health"].get<float>(), personBefore);
    const std::string log = games.log("host");
    EXPECT_TRUE(contains(log, "Command CmdChangeHealthNPC")) << log;
    EXPECT_TRUE(contains(log, "Command CmdMeleeHitAgentNPC")) << log;
    EXPECT_EQ(host["errors"], 0);
}

TEST_F(CombatProcess, AGuestsExplosionComesOnceOnTheHostAndBreaksTheSameWallsOnBoth) {
    const Vec2 wall = nearestWall(me);
    ASSERT_NE(wall, Vec2());
    place(me, wall + Vec2(0, -3 * kTileSize));
    runFor(0.5s);
    const int brokenBefore = brokenWallTiles().size();
    // The blast is the guest's rocket's: the host takes a guest's blast in its own name only of what its player has.
    give(me, "RocketLauncher");
    runFor(0.5s);
    const Ref<Explosion> explosion = gc->spawnerMain->SpawnExplosion(me, Vec3(wall.x, wall.y - kTileSize, 0), "Normal");
    ASSERT_TRUE(explosion);
    runFor(0.2s);
    const int id = explosion->explosionNetID;
    runFor(2s);
    const List<std::string> here = brokenWallTiles();
    ASSERT_GT(here.size(), brokenBefore) << "the wall beside the blast is gone";

    const Json host = hostReport();
    const std::string log = games.log("host");
    EXPECT_EQ(countOf(log, "CmdSpawnExplosion " + std::to_string(id) + " - "), 1)
        << "one explosion with the guest's id";
    List<std::string> there;
    for (const Json& tile : host["guest"]["floorChanges"]["brokenWalls"]) {
        there.add(fmt::format("{},{}", tile[0].get<int>(), tile[1].get<int>()));
    }
    EXPECT_EQ(here, there) << "the same holes on both peers";
    EXPECT_EQ(host["errors"], 0);
}

TEST_F(CombatProcess, AGuestsBlastThatStrikesAPersonIsTakenWholeByTheHost) {
    const Ref<Agent> target = nearestPerson();
    ASSERT_TRUE(target);
    const Vec2 there = target->tr->position().xy();
    const Ref<Explosion> explosion = gc->spawnerMain->SpawnExplosion(me, Vec3(there.x, there.y, 0), "Normal");
    ASSERT_TRUE(explosion);
    runFor(0.2s);
    const int id = explosion->explosionNetID;
    const std::string hit = fmt::format("CmdExplosionHitObject2 {} - ", id);
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("host"), hit); }, wallClockLimit(10s)))
        << "the guest reports the person that its blast struck";
    const std::string log = games.log("host");
    EXPECT_EQ(countOf(log, "in the name of"), 0);
    EXPECT_EQ(countOf(log, "which is not its player's"), 0);
    EXPECT_EQ(countOf(log, "units from where it is"), 0);
}

TEST_F(CombatProcess, AWallThatTheHostSaysABodyBrokeSoundsAtThatBodyOnTheGuest) {
    const Vec2 wall = nearestWall(me);
    ASSERT_NE(wall, Vec2());
    place(me, wall + Vec2(0, -kTileSize));
    runFor(0.5s);
    gc->audioHandler->soundsPlaying.clear();
    const int brokenBefore = brokenWallTiles().size();
    me->objectMult->OnRpcDestroyWall({wall}, {}, false, true, me->objectNetID);
    EXPECT_GT(brokenWallTiles().size(), brokenBefore);
    EXPECT_TRUE(gc->audioHandler->soundsPlaying.contains("WallDestroy")) << join(gc->audioHandler->soundsPlaying, ",");
}

TEST_F(CombatProcess, AGuestsBlindenizerFadesEveryScreenOnceAndBlindsThePeopleOnTheHost) {
    startWatcher("Bo");
    ASSERT_TRUE(runFramesUntil([] { return gc->playerAgentList.size() >= 3; }, wallClockLimit(60s)));
    // A floor opens with a fade-in on the same overlay: a split fade that came in the very frame of the opening would
    // give way to it before it was ever drawn. The watcher is blinded once its floor has opened.
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("Bo"), "The floor faded in"); }, wallClockLimit(60s)));
    runFor(1s);
    const Shared<InvItem> gadget = give(me, "Blindenizer");
    const Ref<Animator> fade = me->mainGUI->faderReal->node()->get<Animator>();
    ASSERT_TRUE(fade);
    int ownFades = 0;
    bool wasSplit = false;
    ItemFunctions::UseItem(gadget, me);
    runFramesUntil(
        [&] {
            const bool split = fade->isInState("FadeSplit");
            ownFades += split && !wasSplit;
            wasSplit = split;
            return false;
        },
        wallClockLimit(3s));
    EXPECT_EQ(ownFades, 1) << "the user sees the fade once, not again when the host passes it on";

    const Json host = hostReport();
    const Json bo = reportOf("Bo");
    EXPECT_EQ(host["guest"]["splitFades"], 1);
    EXPECT_EQ(bo["guest"]["splitFades"], 1);
    int blinded = 0;
    for (const Json& agent : host["guest"]["agents"]) {
        for (const Json& effect : agent["effects"]) {
            blinded += effect == "BadVision";
        }
    }
    EXPECT_GT(blinded, 0) << "the people of the host's floor";
    EXPECT_EQ(host["errors"], 0);
    EXPECT_EQ(bo["errors"], 0);
}

// The agents that a guest's items make come from the host at the guest's asking: a hologram, and two friends of the
// guest's own kind for a friend phone, reach both peers. A spawn that no item of the guest could make is refused by the
// host with its line and brings no one.
TEST_F(CombatProcess, AGuestsItemsBringTheirAgentsFromTheHostAndAForgedSpawnBringsNone) {
    const auto standing = [](std::string_view name) {
        return gc->agentList.count(
            [&](const Ref<Agent>& agent) { return agent->agentName() == name && !agent->dead(); });
    };
    const auto refusals = [&] { return countOf(games.log("host"), "CmdSpawnAgent from "); };
    me->inventory->DestroyAllItems();
    const Shared<InvItem> hologram = give(me, "HologramItem");
    const Shared<InvItem> phone = give(me, "FriendPhone");
    runFor(1s);
    const int holograms = standing("Hologram");
    const int soldiers = standing("Soldier");
    ItemFunctions::UseItem(hologram, me);
    ItemFunctions::UseItem(phone, me);
    EXPECT_TRUE(
        runFramesUntil([&] { return standing("Hologram") == holograms + 1 && standing("Soldier") == soldiers + 2; },
                       wallClockLimit(10s)))
        << standing("Hologram") - holograms << " holograms, " << standing("Soldier") - soldiers << " friends";
    EXPECT_EQ(refusals(), 0) << "the host refuses no spawn of a real use";

    const Vec2 beside = me->tr->position().xy() + Vec2(0.5F, 0);
    me->objectMult->CmdSpawnAgent(beside, me->objectNetID, "Cop", "");
    aSecondApart();
    me->objectMult->CmdSpawnAgent(beside, me->objectNetID, "Hologram", "Hologram");
    EXPECT_TRUE(runFramesUntil([&] { return refusals() == 2; }, wallClockLimit(10s)))
        << "a spawn of the host's own, and a hologram with none left to use";
    const Json host = hostReport();
    int onHost = 0;
    for (const Json& agent : host["guest"]["agents"]) {
        onHost += agent["name"] == "Hologram" && agent["dead"] == false;
    }
    EXPECT_EQ(onHost, 1);
    EXPECT_EQ(host["errors"], 0);
}

// A guest that plays a character of its own making calls friends of that make with a friend phone: the host spawns
// them after its copy of that player, though the catalogue holds no such kind.
TEST_F(CombatProcess, AGuestPlayingItsOwnCharacterCallsFriendsOfItsOwnMake) {
    const Shared<SaveCharacterData> record = makeShared<SaveCharacterData>();
    record->characterName = "Zed";
    record->bodyType = "Normal";
    record->hairType = "Mohawk";
    record->skinColorName = "PaleSkin";
    gc->sessionDataBig->setCustomData1(record);
    me->objectMult->CharacterSelected("Custom");
    ASSERT_TRUE(runFramesUntil([&] { return gc->playerAgent && gc->playerAgent->agentName() == "Custom"; },
                               wallClockLimit(20s)));
    runFor(2s);
    const Ref<Agent> self = gc->playerAgent;
    const auto friends = [&] {
        return gc->agentList.count([&](const Ref<Agent>& agent) {
            return agent != self && agent->isPlayer == 0 && agent->agentName() == "Custom" && !agent->dead();
        });
    };
    self->inventory->DestroyAllItems();
    const Shared<InvItem> phone = give(self, "FriendPhone");
    runFor(1s);
    ItemFunctions::UseItem(phone, self);
    EXPECT_TRUE(runFramesUntil([&] { return friends() == 2; }, wallClockLimit(10s))) << friends() << " friends";
    EXPECT_EQ(countOf(games.log("host"), "CmdSpawnAgent from "), 0) << "the host refuses neither";
    EXPECT_EQ(hostReport()["errors"], 0);
}

// A blast with no owner, such as a door's booby trap that the host sets off, is made on every peer, and on a guest it
// reaches the guest's copies of the things round it. An armed grenade there is the host's to set off: a copy that went
// off on the guest as well made a second explosion that the host never had, and asked the host to take its grenade
// away, which then never went off.
TEST_F(CombatProcess, AGuestLeavesAnArmedGrenadeCaughtInABlastWithNoOwnerToTheHost) {
    runFor(0.5s);
    const Vec2 spot = me->tr->position().xy() + Vec2(0.64F, 0);
    const Ref<Item> grenade = spawnItem("Grenade", spot);
    grenade->ThrowAsWeapon();
    grenade->timer = 30;
    const LoggedLines lines;
    const int explosionsBefore = gc->explosionList.size();
    gc->spawnerMain->SpawnExplosion({}, Vec3(spot + Vec2(0, 0.3F), 0), "Normal");
    runFor(0.4s);
    EXPECT_FALSE(grenade->didExplode) << "the guest's copy went off by itself";
    EXPECT_EQ(gc->explosionList.size(), explosionsBefore + 1) << "only the blast itself";
    EXPECT_TRUE(grenade && grenade->node()->activeInHierarchy()) << "the guest took the grenade away";
    EXPECT_FALSE(lines.has("CmdDestroyItemFromClient")) << "the guest asked the host to take the grenade away";
}

// The host makes the flying item of a guest's throw by the name the guest sends: every one of a stack in hand flies,
// and so does one taken from the bag while a gun stays in hand (the way the inventory screen throws), the last of
// each too; a throw that names what the guest does not hold conjures nothing onto the floor.
TEST_F(CombatProcess, AGuestThrowsOnlyWhatItHolds) {
    me->inventory->DestroyAllItems();
    const Shared<InvItem> gun = give(me, "MachineGun", 50);
    const Shared<InvItem> rocks = give(me, "Rock", 2);
    const Shared<InvItem> shuriken = give(me, "Shuriken", 1);
    me->inventory->EquipWeapon(rocks, false);
    runFor(0.5s);
    for (int i = 0; i < 2; ++i) {
        me->inventory->ThrowWeapon(true, false, 0, "");
        runFor(0.3s);
    }
    me->inventory->EquipWeapon(gun, false);
    runFor(0.5s);
    me->inventory->EquipWeapon(shuriken, false);
    me->inventory->ThrowWeapon(true, false, 0, "");
    me->inventory->EquipWeapon(gun, false);
    runFor(0.5s);
    const Vec2 ahead = me->tr->position().xy() + Vec2(2, 0);
    me->objectMult->CmdThrowItem("MolotovCocktail", ahead, 0, false, 3);
    aSecondApart();
    me->objectMult->CmdThrowItem("RocketLauncher", ahead, 0, true, 3);
    runFor(2s);

    const Json host = hostReport();
    std::map<std::string, int> onFloor;
    for (const Json& item : host["guest"]["items"]) {
        onFloor[item["name"].get<std::string>()] += item["count"].get<int>();
    }
    EXPECT_EQ(onFloor["Rock"], 2) << "every rock in hand flies, the last one too";
    EXPECT_EQ(onFloor["Shuriken"], 1) << "the last one from the bag flies";
    EXPECT_EQ(onFloor["MolotovCocktail"], 0);
    EXPECT_EQ(onFloor["RocketLauncher"], 0);
    const std::string log = games.log("host");
    EXPECT_TRUE(contains(log, "CmdThrowItem of MolotovCocktail from ")) << "the refusal is logged";
    EXPECT_TRUE(contains(log, "CmdThrowItem of RocketLauncher from "));
    EXPECT_EQ(host["errors"], 0);
}

// The host's copy of a guest's inventory spends what the guest threw, whether it flew from the hand or was chosen on
// the inventory screen while a gun stayed in hand: the gun keeps its ammunition and the stack loses one a throw.
TEST_F(CombatProcess, AGuestsThrowsSpendTheThrownStackOnTheHost) {
    const Shared<InvItem> gun = give(me, "Pistol", 50);
    const Shared<InvItem> rocks = give(me, "Rock", 5);
    ASSERT_EQ(me->inventory->equippedWeapon, gun);
    runFor(0.5s);
    const Ref<InvInterface> screen = me->mainGUI->invInterface;
    for (int i = 0; i < 2; ++i) {
        screen->thrownItem = rocks;
        me->weaponCooldown = 0;
        me->gun->ThrowItem();
        runFor(1.2s);
    }
    ASSERT_EQ(rocks->invItemCount, 3) << "the inventory screen threw twice";
    EXPECT_EQ(me->inventory->equippedWeapon, gun);
    me->inventory->EquipWeapon(rocks, false);
    runFor(0.5s);
    me->weaponCooldown = 0;
    me->inventory->ThrowWeapon(true, false, 0, "");
    runFor(1s);
    ASSERT_EQ(rocks->invItemCount, 2);

    const Json host = hostReport();
    const Json guest = agentOn(host, me->objectNetID);
    ASSERT_FALSE(guest.is_null());
    std::map<std::string, int> held;
    for (const Json& item : guest["inventory"]) {
        held[item["name"].get<std::string>()] += item["count"].get<int>();
    }
    EXPECT_EQ(held["Pistol"], 50) << guest["inventory"];
    EXPECT_EQ(held["Rock"], 2) << guest["inventory"];
    EXPECT_EQ(host["errors"], 0);
}

// Only the names of a guest's starting things reach the host, which runs the player's kit as well: the soldier's
// five grenades, three door detonators and three land mines count the same in the host's copy as in the guest's own.
TEST_F(CombatProcess, AGuestsStartingStacksCountTheSameOnTheHost) {
    runFor(1s);
    std::map<std::string, int> own;
    for (const Shared<InvItem>& item : me->inventory->InvItemList) {
        if (item && !item->IsEmpty()) {
            own[item->invItemName] += item->invItemCount;
        }
    }
    ASSERT_EQ(own["Grenade"], 5);
    const Json guest = agentOn(hostReport(), me->objectNetID);
    ASSERT_FALSE(guest.is_null());
    std::map<std::string, int> onHost;
    for (const Json& item : guest["inventory"]) {
        onHost[item["name"].get<std::string>()] += item["count"].get<int>();
    }
    EXPECT_EQ(onHost, own) << guest["inventory"];
}

/// A person shot dead here, then a blow and a shot at it such as this guest sends when the death is still on its way
/// to it: they find the body on the host, which stays dead, takes no more than a body takes and leaves its things once.
TEST_F(CombatProcess, ABlowAndAShotThatSetOutBeforeTheirTargetDiedFindItsBodyOnTheHost) {
    const Ref<Agent> target = nearestPerson();
    ASSERT_TRUE(target);
    const std::uint32_t targetId = target->objectNetID;
    const Shared<InvItem> pistol = armWithPistol(false);
    ASSERT_TRUE(shootAt(target, pistol, [&] { return target->dead() && target->currentHealth() <= 0; }, 30s));
    ASSERT_TRUE(runFramesUntil([&] { return !lastBulletOf(me); }, wallClockLimit(10s)));
    runFor(2s);
    const Vec2 body = target->tr->position().xy();
    const auto thingsBy = [&] {
        int count = 0;
        for (const Ref<Item> item : gc->itemList) {
            count += item && item->node()->activeInHierarchy() && distance(item->tr->position().xy(), body) < 4;
        }
        return count;
    };
    const int left = thingsBy();

    constexpr int kLateBullet = 4321;
    const Vec2 ahead = body + Vec2(10, 0);
    me->objectMult->CmdMeleeHitAgent(targetId, ahead, 160, body, Vec2(2, 0));
    me->objectMult->CmdAttackProjectileObject(targetId, false, false, false, kLateBullet, "");
    me->objectMult->CmdBulletHitAgent(targetId, kLateBullet, ahead, 80, body, Vec2(1, 0));
    runFor(3s);
    EXPECT_TRUE(target->dead());
    EXPECT_LE(target->currentHealth(), 0);
    EXPECT_EQ(thingsBy(), left) << "the body left its things when it died, and only then";

    const Json host = hostReport();
    const Json there = agentOn(host, targetId);
    ASSERT_FALSE(there.is_null());
    EXPECT_TRUE(there["dead"].get<bool>()) << there;
    EXPECT_LE(there["health"].get<float>(), 0) << there;
    const std::string log = games.log("host");
    EXPECT_EQ(countOf(log, "CmdAttackProjectileObject " + std::to_string(kLateBullet) + "\n"), 1);
    EXPECT_EQ(countOf(log, "CmdSetupDeathNPC Real"), 0);
    EXPECT_EQ(countOf(log, "units from where it is"), 0) << "every shot and blow is placed where the guest saw it";
    EXPECT_EQ(host["errors"], 0);
}

/// The seventh floor, whose pits have people standing at their edges.
class PitFloorProcess : public CombatProcess {
protected:
    List<std::string> moreHostOptions() const override { return {"--floor", "7"}; }

    /// The living person nearest to the edge of a pit, with that pit.
    std::pair<Ref<Agent>, Ref<Hole>> personByAPit() const {
        std::pair<Ref<Agent>, Ref<Hole>> found;
        float best = 1e9F;
        for (const Ref<Hole> pit : gc->holeList) {
            if (!pit || !pit->node()->activeInHierarchy()) {
                continue;
            }
            for (const Ref<Agent> agent : gc->agentList) {
                if (!agent || agent->isPlayer != 0 || agent->playerColor() != 0 || agent->dead() ||
                    agent->objectNetID == 0 || agent->objectAgent || !agent->node()->activeInHierarchy()) {
                    continue;
                }
                const float away = distance(agent->tr->position().xy(), pit->node()->position().xy());
                if (away < best) {
                    best = away;
                    found = {agent, pit};
                }
            }
        }
        return found;
    }

    /// Puts this guest's player behind the target, facing the pit.
    void standBehind(const Ref<Agent>& target, Vec2 edge) {
        const Vec2 at = target->tr->position().xy();
        const Vec2 toPit = (edge - at).normalized();
        const float angle = std::atan2(toPit.y, toPit.x) * 57.29578F;
        place(me, at - toPit * 0.7F);
        me->tr->setRotation(angle);
        me->melee->meleeContainerTr->setRotation(angle);
    }
};

/// This guest's fists knock a person at a pit's edge in, a blow at a time from the side away from the pit: the host
/// moves the person to where the guest saw it and knocks it on with the guest's numbers, the person falls on both
/// peers, and the fall kills it on the host, which tells the guest.
TEST_F(PitFloorProcess, AGuestKnocksAPersonIntoAPitWhereItFallsOnBothPeersAndTheFallKillsIt) {
    const auto [target, pit] = personByAPit();
    ASSERT_TRUE(target && pit);
    const std::uint32_t targetId = target->objectNetID;
    const Vec2 edge = pit->node()->position().xy();
    ASSERT_LT(distance(target->tr->position().xy(), edge), 4) << target->agentName();
    me->inventory->DestroyAllItems();
    me->inventory->EquipWeapon(me->inventory->fist, false);
    me->statusEffects->AddStatusEffect("Invincible");
    // Blows of one point each: the blows alone would need long to kill. Their knock is a fist's own: a person knocked
    // twice as hard is still too fast to fall as it crosses this pit, and once it slows the knock has worn off and it
    // keeps its feet. Only a blow that happened to leave it slow over the pit would drop it, and the fists would
    // often kill it first.
    me->statusEffects->AddTrait("AttacksOneDamage");
    runFrames(2);

    // The player comes from across the floor: the first blow waits until the host has it there too, since the host
    // strikes with its own copy of the player, which stays where the host last had it.
    ASSERT_TRUE(placeOnHost([&] { standBehind(target, edge); }));

    int frame = 0;
    ASSERT_TRUE(runFramesUntil(
        [&] {
            if (target->FellInHole() || target->dead()) {
                return true;
            }
            // One blow, then time for the knock to carry the person on.
            if (frame++ % 60 == 0 && !me->melee->attackAnimPlaying) {
                standBehind(target, edge);
                me->weaponCooldown = 0;
                me->melee->Attack(target);
            }
            return false;
        },
        wallClockLimit(20s)))
        << target->agentName() << " at " << distance(target->tr->position().xy(), edge) << " from the pit";
    // The fall takes a second and a half, through which the body counts as dead already; then it is dead for good.
    ASSERT_TRUE(
        runFramesUntil([&] { return target->dead() && !target->fakeDead && target->health <= 0; }, wallClockLimit(10s)))
        << target->health;
    runFor(3s);

    // The host decides the fall and the death, and its death of a person carries no cause to the guests: this
    // guest's copy keeps the cause of the blow it saw last.
    const Json host = hostReport();
    const Json there = agentOn(host, targetId);
    ASSERT_FALSE(there.is_null());
    EXPECT_TRUE(there["dead"].get<bool>()) << there;
    EXPECT_EQ(there["deathMethod"], "FellInHole") << there;
    EXPECT_LE(there["health"].get<float>(), -200) << "the fall takes what is left and 200 more";
    EXPECT_GE(countOf(games.log("host"), "CmdMeleeHitAgent "), 1);
    EXPECT_EQ(countOf(games.log("host"), "units from where it is"), 0) << "every blow is placed where the guest saw it";
    EXPECT_EQ(host["errors"], 0);
}

/// A floor that its players may leave at once.
class FloorCloseProcess : public CombatProcess {
protected:
    List<std::string> moreHostOptions() const override { return {"--mutator", "Sandbox"}; }
};

// Every peer closes a floor with the same fade, whose end carries the change of floor on. A blinding gadget that a
// guest uses as the floor closes reaches its own screen, the host's and the other guest's while each is fading out;
// each still goes on to the next floor, whose opening fade ends with the screen clear.
TEST_F(FloorCloseProcess, ABlindenizerUsedAsTheFloorClosesLeavesEveryScreenOnTheNextFloorClear) {
    startWatcher("Bo");
    ASSERT_TRUE(runFramesUntil([] { return gc->playerAgentList.size() >= 3; }, wallClockLimit(60s)));
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("Bo"), "The floor faded in"); }, wallClockLimit(60s)));
    const int floor = gc->sessionDataBig->curLevel;
    const Shared<InvItem> gadget = give(me, "Blindenizer");
    for (const char* game : {"host", "Bo"}) {
        writeFile(exitFile(game), "exit\n");
    }
    place(me, gc->exitPoint->node()->position().xy());
    gc->exitPoint->TryToExit(me);
    const Ref<Animator> fade = me->mainGUI->faderReal->node()->get<Animator>();
    ASSERT_TRUE(runFramesUntil([] { return gc->finishedLevel; }, wallClockLimit(60s))) << "everyone is at the exit";
    leaveStatsScreens();
    ASSERT_TRUE(runFramesUntil([&] { return fade->isInState("FadeOutFake"); }, wallClockLimit(30s)));
    ItemFunctions::UseItem(gadget, me);
    ASSERT_TRUE(runFramesUntil([&] { return levelIsPlayable() && gc->sessionDataBig->curLevel == floor + 1; },
                               wallClockLimit(90s)))
        << "this guest stays on floor " << gc->sessionDataBig->curLevel;
    for (const char* game : {"host", "Bo"}) {
        ASSERT_TRUE(games.logShows(game, "LoadLevel.Fade", 60s, 2)) << game << " stays on its floor";
    }
    ASSERT_TRUE(runFramesUntil([&] { return !fade->enabled(); }, wallClockLimit(20s))) << "the opening fade ends";
    EXPECT_FALSE(me->mainGUI->faderReal->node()->get<Canvas>()->enabled());
    // The others' opening fades end within a few seconds of their floors' coming up.
    runFramesUntil([] { return false; }, wallClockLimit(4s));
    // The watching guest reports before the host leaves, as a guest whose host has gone is back at the title at once.
    for (const char* game : {"Bo", "host"}) {
        const Json report = reportOf(game);
        EXPECT_EQ(report["guest"]["floor"], floor + 1) << game;
        EXPECT_FALSE(report["guest"]["faderOn"].get<bool>()) << game;
        EXPECT_EQ(report["errors"], 0) << game;
    }
}

}  // namespace
}  // namespace gorvanth
