// Guns, swings, explosions and fire on a floor that plays.
#include "agents/agent.h"
#include "agents/ai/noise.h"
#include "agents/body/agent_collider_box.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/label.h"
#include "hud/widgets/status_text.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "platform/quornel_qelv_sdk.h"
#include "save/settings_save_data.h"
#include "text/name_db.h"
#include "weapons/bullet.h"
#include "weapons/bullet_hitbox.h"
#include "weapons/explosion.h"
#include "weapons/fire.h"
#include "weapons/gas.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "weapons/weapons_test.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// The two swing at each other at once, and the first one's swing meets the second's.
void swingsMeet(const Ref<Agent>& one, const Ref<Agent>& other) {
    // Both swings must be under way before either is allowed to do damage. The flags are set by
    // hand so that no frame has to run, and the hit is reported from one side alone: whatever
    // happens to the second fighter comes out of that single call.
    one->melee->Attack(other);
    other->melee->Attack(one);
    one->melee->canDamage = true;
    other->melee->canDamage = true;
    one->melee->meleeHitbox->HitObject(other->melee->meleeHitbox->node(), false);
}

// The checks bracket each moment from both sides: no spread at 4.9 seconds but a spread at 5.1,
// still burning at 9.9 but going out at 10.2. The fire leaves the controller's list later than it
// starts to be destroyed, hence the last wait of 1.1 seconds.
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

// A spreading fire waits a frame after each spot it asked to set alight, and goes straight on past the others.
TEST_F(WeaponsTest, AFireAsksToSpreadOnlyToAnObjectThatCanCatchIt) {
    startInArena();
    gc->lightingType = "None";
    const Ref<Fire> fire = gc->spawnerMain->SpawnFire({}, Vec3{at(0, -4), 0});
    ASSERT_TRUE(fire);
    // The two rows differ in the fireproof flag alone, so the flag must be what decides the
    // answer.
    const struct {
        const char* object;
        bool fireProof;
        bool asked;
    } rows[] = {{"a chair", false, true}, {"a fireproof chair", true, false}};
    for (const auto& row : rows) {
        const Ref<ObjectReal> chair = spawnObject("Chair", at(2, -4));
        ASSERT_TRUE(chair);
        chair->setFireProof(row.fireProof);
        // Called directly, which spares the wait for the spread at five seconds. The return value
        // says whether the spot was asked to burn, and the chair's own fire confirms that the
        // request had an effect.
        EXPECT_EQ(fire->SpreadFireIfPossible(chair->tr->position()), row.asked) << row.object;
        EXPECT_EQ(static_cast<bool>(chair->fire), row.asked) << row.object;
        // The new flame is removed along with its chair, since the next row puts another chair on
        // the same spot.
        if (chair->fire) {
            chair->fire->DestroyMe(true);
        }
        chair->DestroyMe(true);
        runFrames(2);
    }
}

// Rings are due at 0.25, 0.5 and 0.75 seconds. The checks fall at 0.2, 0.3, 0.55 and 0.8, so each
// one sees a ring finished and, up to the second, one tile of the next ring still unlit.
TEST_F(WeaponsTest, BurningOilLightsOneRingOfTilesEveryQuarterSecond) {
    startInArena();
    gc->lightingType = "None";
    const Vec2 middle = at(-6, -6);
    const Shared<TileData> centre = gc->tileInfo->GetTileData(middle);
    const auto tileAt = [&](int dx, int dy) {
        return gc->tileInfo->GetTileDataInt(centre->posX + dx, centre->posY + dy);
    };
    // Oil covers a square of 7 by 7 tiles, which is the centre and three full rings around it.
    for (int dx = -3; dx <= 3; ++dx) {
        for (int dy = -3; dy <= 3; ++dy) {
            tileAt(dx, dy)->spillOil = true;
        }
    }
    // The centre is marked as burning before the fire is spawned, so the rings have a lit tile to
    // start from.
    centre->groundFire = true;
    // Turns the tile's indices back into a world position at 0.64 to a tile. Index 10, for
    // example, lies at 6.4.
    const Vec3 spot{static_cast<float>(centre->posX) * 0.64f, static_cast<float>(centre->posY) * 0.64f, 0};
    ASSERT_TRUE(gc->spawnerMain->SpawnFire({}, spot, {.oilFire = true}));
    const auto ringBurns = [&](int ring) {
        bool all = true;
        for (int dx = -ring; dx <= ring; ++dx) {
            for (int dy = -ring; dy <= ring; ++dy) {
                // Keeps just the outline of the square, where the larger of the two offsets equals
                // the ring number. Ring 1 has 8 such tiles, ring 2 has 16 and ring 3 has 24; the
                // offset (2, 1) belongs to ring 2.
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

TEST_F(WeaponsTest, AShotgunFiresThreePelletsForOneShellAndTheLastMakesItChooseAnotherWeapon) {
    const Ref<Agent> player = facingArena();
    const Shared<InvItem> shotgun = arm(player, "Shotgun", 2);
    EXPECT_TRUE(player->gun->CheckAttack(false));
    // Counted before any frame runs, while the pellets of this shot are still in the list. One
    // shell goes from 2 to 1 although three bullets appear.
    EXPECT_EQ(gc->bulletList.count([](Ref<Bullet> bullet) { return bullet->bulletType == bulletStatus::Shotgun; }), 3);
    EXPECT_EQ(shotgun->invItemCount, 1);

    runFor(0.5s);
    // Cleared so that the second shot does not depend on how long the shotgun takes to be ready
    // again.
    player->weaponCooldown = 0;
    EXPECT_TRUE(player->gun->CheckAttack(false));
    EXPECT_EQ(shotgun->invItemCount, 0);
    // The count has just reached 0, and the switch to another weapon must have happened within the
    // same call, as no frame runs in between.
    EXPECT_NE(player->inventory->equippedWeapon, shotgun);
    const std::string outOfAmmo = "- " + gc->nameDB->GetName("Shotgun", "Item");
    EXPECT_TRUE(gc->statusTextList.any([&](Ref<StatusText> text) { return text->myText->text == outOfAmmo; }))
        << "the empty gun says so over its holder";
}

TEST_F(WeaponsTest, APistolWithASilencerMakesNoShotNoise) {
    const Ref<Agent> player = facingArena();
    const auto noisesNow = [] { return findAllOfType<Noise>().size(); };
    const Shared<InvItem> pistol = arm(player, "Pistol", 10);
    // The first shot is the control: without a silencer the number of noises must rise, which
    // proves that the count would notice one in the second half.
    const int quiet = noisesNow();
    player->gun->CheckAttack(false);
    EXPECT_GT(noisesNow(), quiet);

    runFor(2s);
    pistol->contents.add("Silencer");
    player->weaponCooldown = 0;
    // Counted afresh, because noises may have come or gone during the two seconds. No frame runs
    // between this count and the next, so the shot is the one thing that could change it.
    const int before = noisesNow();
    player->gun->CheckAttack(false);
    EXPECT_EQ(noisesNow(), before);
    EXPECT_TRUE(gc->bulletList.any([](Ref<Bullet> bullet) { return bullet->silenced; }));
}

// The clip runs by itself here, unlike in the parry tests, so its events have to open and close
// the damage window. Half a second covers the whole stab.
TEST_F(WeaponsTest, AKnifeSwingHurtsOnceAndEndsByItsOwnEvent) {
    facingArena();
    const Ref<Agent> attacker = spawnAgent("Cop", at(-6, 5));
    const Ref<Agent> victim = spawnAgent("Thief", at(-5, 5));
    arm(attacker, "Knife", 100);
    const float before = victim->health;

    attacker->melee->Attack(victim);
    EXPECT_TRUE(attacker->melee->attackAnimPlaying);
    EXPECT_EQ(attacker->melee->animClass, "Stab");
    runFor(0.5s);
    const float after = victim->health;
    EXPECT_LT(after, before);
    // The failsafe would close the swing only after a second.
    EXPECT_FALSE(attacker->melee->attackAnimPlaying);
    EXPECT_TRUE(attacker->melee->canAttackAgain);
    EXPECT_FALSE(attacker->melee->meleeSprite->enabled());
    // A further second with the same health shows that the finished swing does no more harm.
    runFor(1s);
    EXPECT_EQ(victim->health, after);
}

TEST_F(WeaponsTest, TwoSwingsThatMeetWearBothWeaponsByFiveAndHurtNeither) {
    facingArena();
    const Ref<Agent> one = spawnAgent("Cop", at(-6, 5));
    const Ref<Agent> other = spawnAgent("Thief", at(-5, 5));
    const Shared<InvItem> sword = arm(one, "Sword", 100);
    const Shared<InvItem> bat = arm(other, "BaseballBat", 100);
    const float oneHealth = one->health;
    const float otherHealth = other->health;
    swingsMeet(one, other);
    // One meeting costs each weapon 5 of its 100, although HitObject was called on the first
    // fighter's hitbox alone.
    EXPECT_EQ(sword->invItemCount, 95);
    EXPECT_EQ(bat->invItemCount, 95);
    EXPECT_EQ(one->health, oneHealth);
    EXPECT_EQ(other->health, otherHealth);
    // Each hitbox now lists the other fighter's sprite as already met. The next test reads this
    // entry as its sign that a parry took place.
    EXPECT_TRUE(one->melee->meleeHitbox->objectList.contains(other->objectSprite->node()));
    EXPECT_TRUE(other->melee->meleeHitbox->objectList.contains(one->objectSprite->node()));
}

TEST_F(WeaponsTest, AFistThatMeetsABladeIsHurtAndAGiantOrAShrunkFighterNeverParries) {
    facingArena();
    // A fist loses 1 health when it parries a blade, whichever side it is on. With the other
    // fighter's sprite at scale 3 or 0.34 there is no parry, and the meeting then leaves health
    // and weapons as they were.
    const struct {
        const char* meeting;
        const char* oneWeapon;
        const char* otherWeapon;
        float otherScale;
        bool parried;
        int oneHurt;
        int otherHurt;
    } rows[] = {
        {"a sword meets a fist", "Sword", "Fist", 1, true, 0, 1},
        {"a fist meets a bat", "Fist", "BaseballBat", 1, true, 1, 0},
        {"a sword meets a giant's bat", "Sword", "BaseballBat", 3, false, 0, 0},
        {"a sword meets a shrunk fighter's bat", "Sword", "BaseballBat", 0.34f, false, 0, 0},
    };
    for (const auto& row : rows) {
        const Ref<Agent> one = spawnAgent("Cop", at(-6, 5));
        const Ref<Agent> other = spawnAgent("Thief", at(-5, 5));
        runFrames(2);
        const auto hold = [](Ref<Agent> agent, std::string weapon) {
            // A fist is not an item to be handed out: the inventory owns it, and it is equipped
            // after everything else has been destroyed. Both branches return the item in use, so
            // its count can be compared later.
            if (weapon == "Fist") {
                agent->inventory->DestroyAllItems();
                agent->inventory->EquipWeapon(agent->inventory->fist, false);
                return agent->inventory->fist;
            }
            return arm(agent, std::move(weapon), 100);
        };
        const Shared<InvItem> oneWeapon = hold(one, row.oneWeapon);
        const Shared<InvItem> otherWeapon = hold(other, row.otherWeapon);
        // Read before the swings, since a fist's count need not be the 100 that the armed weapons
        // are given.
        const int oneCount = oneWeapon->invItemCount;
        const int otherCount = otherWeapon->invItemCount;
        // The scale goes on the sprite's transform of the second fighter; the first one keeps its
        // normal size in all the rows.
        other->sprTr->setLocalScale({row.otherScale, row.otherScale, 1});
        const float oneHealth = one->health;
        const float otherHealth = other->health;
        swingsMeet(one, other);
        EXPECT_EQ(one->health, oneHealth - static_cast<float>(row.oneHurt)) << row.meeting;
        EXPECT_EQ(other->health, otherHealth - static_cast<float>(row.otherHurt)) << row.meeting;
        EXPECT_EQ(one->melee->meleeHitbox->objectList.contains(other->objectSprite->node()), row.parried)
            << row.meeting;
        // A parried blade goes from 100 to 95. A fist keeps its count even in a parry, because it
        // pays in health instead.
        const int wear = row.parried ? 5 : 0;
        for (const auto& [weapon, count] : {std::pair{oneWeapon, oneCount}, std::pair{otherWeapon, otherCount}}) {
            const bool blade = weapon->invItemName != "Fist";
            EXPECT_EQ(weapon->invItemCount, blade ? count - wear : count) << row.meeting << ": " << weapon->invItemName;
        }
        // Both leave before the next pair is spawned on the same two spots.
        one->DestroyMe(true);
        other->DestroyMe(true);
        runFrames(2);
    }
}

// A fighter with "KnockWeapons" knocks the weapon out of a person's hands when their swings meet, whichever of the two
// swung into the other; the weapon falls to the floor and the person leaves weapons lying for a while.
TEST_F(WeaponsTest, AParryKnocksThePersonsWeaponAwayWhenTheOtherSideKnocksWeapons) {
    // The player keeps the trait through both rounds, while the person is spawned anew for each.
    // The outcome must be the same whichever hitbox reports the meeting.
    const Ref<Agent> player = facingArena();
    player->statusEffects->AddTrait("KnockWeapons");
    for (const bool playerSwings : {true, false}) {
        SCOPED_TRACE(playerSwings ? "the player swings into the person" : "the person swings into the player");
        const Ref<Agent> npc = spawnAgent("Cop", at(1, 0));
        runFrames(2);
        arm(player, "Sword", 100);
        const Shared<InvItem> bat = arm(npc, "BaseballBat", 100);
        player->melee->Attack(npc);
        npc->melee->Attack(player);
        player->melee->canDamage = true;
        npc->melee->canDamage = true;
        // Counted after both have been armed, so the rise by one can come from the dropped bat
        // alone.
        const int itemsBefore = gc->itemList.size();

        const Ref<Agent> swinger = playerSwings ? player : npc;
        const Ref<Agent> other = playerSwings ? npc : player;
        swinger->melee->meleeHitbox->HitObject(other->melee->meleeHitbox->node(), false);
        EXPECT_FALSE(npc->inventory->HasItem("BaseballBat"));
        EXPECT_TRUE(npc->dontPickUpWeapons);
        EXPECT_TRUE(gc->itemList.any([](Ref<Item> item) { return item->invItem->invItemName == "BaseballBat"; }));
        EXPECT_EQ(gc->itemList.size(), itemsBefore + 1);
        EXPECT_TRUE(player->inventory->HasItem("Sword")) << "the player's own weapon stays";
        // The player lives on into the second round, so the swing is closed by hand here; the
        // person's swing goes away with the person.
        player->melee->meleeHitbox->SetDisabled();
        npc->DestroyMe(true);
        for (const Ref<Item> item : gc->itemList) {
            item->DestroyMe(true);
        }
        runFrames(2);
    }
}

TEST_F(WeaponsTest, InPeaceModeAPlayersShotsAndSwingsPassThePeacefulButHitThievesAndEnemies) {
    const Ref<Agent> player = facingArena();
    // Switched off again however the test ends, since the option outlives the game.
    const struct PeaceMode {
        PeaceMode() { QuornelQELVSDK::IsPeaceMode = true; }
        ~PeaceMode() { QuornelQELVSDK::IsPeaceMode = false; }
    } peaceMode;
    // A worker without a grudge is spared, a thief is hit without being hostile, and a worker who
    // hates the player is hit as well. Each case is tried with a sword and with a bullet.
    const struct {
        const char* type;
        bool hostile;
        bool hit;
    } rows[] = {{"Worker", false, false}, {"Thief", false, true}, {"Worker", true, true}};
    for (const auto& row : rows) {
        for (const bool swing : {true, false}) {
            const char* how = swing ? "swing" : "shot";
            const Ref<Agent> target = spawnAgent(row.type, at(1, 0));
            // The target stays passive, so nothing it decides can move it or change its health
            // between the two readings.
            target->SetBrainActive(false);
            runFrames(2);
            if (row.hostile) {
                // The feeling is set on the target's side, towards the player. It is the target's
                // hostility that lifts the protection, so the order of the two matters.
                target->relationships->SetRel(player, "Hateful");
            }
            const float before = target->health;
            if (swing) {
                arm(player, "Sword", 100);
                // Attack is not called here, so the weapon in the swing and the permission to do
                // damage are filled in by hand before the hit is reported.
                player->melee->invItem = player->inventory->equippedWeapon;
                player->melee->canDamage = true;
                player->melee->meleeHitbox->HitObject(target->objectSprite->node(), false);
                player->melee->meleeHitbox->SetDisabled();
            } else {
                const Ref<Bullet> bullet = gc->spawnerMain->SpawnBullet({at(0.5f, 0), 0}, bulletStatus::Normal, player);
                // The search includes inactive nodes, so the box is found whether or not it is
                // switched on. The bullet then receives the contact directly and does not have to
                // fly there.
                const Ref<AgentColliderBox> box = target->node()->getInChildren<AgentColliderBox>(Inactive::Include);
                ASSERT_TRUE(bullet && box);
                bullet->bulletHitboxScript->onTriggerEnter(box->node()->get<Collider>());
                EXPECT_EQ(bullet->destroying, row.hit) << row.type << " " << how << ": a spared one lets it fly on";
                // A spared target leaves the bullet alive, and it could otherwise fly on into the
                // next case.
                bullet->DestroyMe(true);
            }
            EXPECT_EQ(target->health < before, row.hit) << row.type << (row.hostile ? " (hostile) " : " ") << how;
            target->DestroyMe(true);
            runFrames(2);
        }
    }
}

TEST_F(WeaponsTest, ANormalBlastBreaksABrickWall) {
    facingArena();
    const Vec2 brick = at(6, 3);
    gc->tileInfo->BuildWallTileAtPosition(brick.x, brick.y, wallMaterialType::Normal);
    runFrames(3);
    // The blast goes off 0.64, one tile, to the west of the wall and has no one as its cause.
    gc->spawnerMain->SpawnExplosion({}, Vec3{brick - Vec2{0.64f, 0}, 0}, "Normal");
    runFor(0.5s);
    EXPECT_TRUE(gc->tileInfo->GetTileData(brick)->destroyedWall);
}

// Steel is found on a generated floor: an arena has none. The blast goes off on open floor beside it.
TEST_F(WeaponsTest, ANormalBlastLeavesSteelStandingAndAHugeOneBreaksIt) {
    const Ref<Agent> player = startGame({.character = "Soldier"});
    gc->lightingType = "None";
    player->statusEffects->AddTrait("ExplosionsDontDamageCauser");
    Shared<TileData> steel;
    Vec2 beside;
    // Stops at the first match, since finding a tile ends both loops. The indices stay below 158,
    // so the look at the eastern neighbour reaches 158 at most.
    for (int x = 2; x < 158 && !steel; ++x) {
        for (int y = 2; y < 158 && !steel; ++y) {
            const Shared<TileData> tile = gc->tileInfo->GetTileDataInt(x, y);
            const Shared<TileData> east = gc->tileInfo->GetTileDataInt(x + 1, y);
            // The wall must still stand and have a collider, and the tile to the east must have a
            // floor and no wall, or the blast would start inside something.
            if (tile->wallMaterial == wallMaterialType::Steel && tile->wallCollider && !tile->destroyedWall &&
                east->wallMaterial == wallMaterialType::None && east->floorMaterial != floorMaterialType::None) {
                steel = tile;
                // For a steel wall at (10, 20) the blast starts at tile (11, 20), which is (7.04,
                // 12.8) in the world.
                beside = Vec2{static_cast<float>(x + 1), static_cast<float>(y)} * 0.64f;
            }
        }
    }
    ASSERT_TRUE(steel) << "the floor has a steel wall with open floor east of it";
    place(player, beside + Vec2{6, 0});
    const Ref<Explosion> normal = gc->spawnerMain->SpawnExplosion(player, Vec3{beside, 0}, "Normal");
    ASSERT_TRUE(normal);
    runFor(0.5s);
    // Without this check a blast that never got as far as the wall would also leave it standing,
    // and the test would pass for the wrong reason.
    EXPECT_TRUE(normal->initialHitSteel) << "the blast reached the steel";
    EXPECT_FALSE(steel->destroyedWall);
    // Same spot and same cause as before, so the type is the one difference between the wall that
    // stands and the wall that falls.
    gc->spawnerMain->SpawnExplosion(player, Vec3{beside, 0}, "Huge");
    runFor(0.5s);
    EXPECT_TRUE(steel->destroyedWall);
}

// The cloud by itself, as a vent's spawn would set it up; the vent's danger zone is not part of it.
TEST_F(WeaponsTest, AGasCloudLastsTenSecondsAndSparesThoseWhoResistGas) {
    facingArena();
    // The two stand 0.25 to either side of the cloud's centre at 5.25, so the trait and not the
    // distance has to explain why one of them is spared.
    const Ref<Agent> breather = spawnAgent("Thief", at(5, 5));
    const Ref<Agent> resistant = spawnAgent("Thief", at(5.5f, 5));
    resistant->statusEffects->AddTrait("ResistGas");
    const Ref<Gas> gas = pool::take(Template::named("Gas"), {.position = Vec3{at(5.25f, 5), -0.8f}})->get<Gas>();
    gas->DoEnable();
    gas->contents = {"Confused"};
    gas->SetParticles();
    runFor(1s);
    EXPECT_TRUE(breather->statusEffects->hasStatusEffect("Confused"));
    EXPECT_FALSE(resistant->statusEffects->hasStatusEffect("Confused"));
    // The cloud is 9.8 seconds old at the first check and 10.2 at the second, which brackets the
    // ten seconds. Its removal from the list follows later and gets another 1.2 seconds.
    runFor(8.8s);
    EXPECT_FALSE(gas->destroying());
    runFor(0.4s);
    EXPECT_TRUE(gas->destroying());
    runFor(1.2s);
    EXPECT_FALSE(gc->gasesList.contains(gas));
}

// The guns that fire bullets, whether an item or a special ability holds them.
const char* const kGuns[] = {
    "Pistol",     "MachineGun",       "Revolver",    "Shotgun",         "RocketLauncher", "RocketLauncherInf",
    "FreezeRay",  "ShrinkRay",        "Taser",       "TranquilizerGun", "WaterPistol",    "Flamethrower",
    "LeafBlower", "FireExtinguisher", "ResearchGun", "WaterCannon",     "LaserGun",       "GhostBlaster"};

// Runs 18 guns in 8 directions for 2 shooters, 288 duels in all, so whatever one leaves behind
// could spoil the next. A failure is reported with gun, shooter and angle, and the loop goes on.
TEST_F(WeaponsTest, EveryGunHitsATargetTwoTilesAwayInEveryDirection) {
    const Ref<Agent> player = facingArena();
    const Ref<Agent> npc = spawnAgent("Cop", at(-8, -8));
    leaveAITick(npc);
    for (const Ref<Agent> shooter : {npc, player}) {
        // Rockets go off at the target, within reach of the shooter.
        shooter->statusEffects->AddTrait("ExplosionsDontDamageCauser");
        for (const std::string gun : kGuns) {
            for (int direction = 0; direction < 8; ++direction) {
                const float angle = 45.0f * static_cast<float>(direction);
                // Whoever is not shooting is parked in a far corner, out of the line of fire.
                place(shooter == player ? npc : player, at(-13, -13));
                place(shooter, at(0, 0));
                // 1.28 is two tiles of 0.64. At 90 degrees, for example, the target stands
                // straight along the other axis at that same distance.
                const Ref<Agent> target = spawnAgent("Thief", at(0, 0) + Vec2::fromAngle(angle) * 1.28f);
                const Shared<InvItem> weapon = arm(shooter, gun, gun == "Taser" ? 1 : 50);
                if (gun == "WaterPistol") {
                    // Loaded, as a syringe loads it.
                    weapon->contents = {"Poisoned"};
                    weapon->itemType = "WeaponProjectile";
                }
                aimAt(shooter, target, angle);
                runFrames(1);
                // Hits recorded in earlier duels are dropped, so that a hit seen below belongs to
                // this target and this gun.
                forgetBulletHits();
                const float before = target->health;
                bool hit = false;
                for (int frame = 0; frame < 40 && !hit; ++frame) {
                    // Fires on frames 0, 3, 6 and so on up to 39, at most 14 tries. Cooldown and
                    // ammunition are reset before each try, so neither can be the reason for a
                    // miss.
                    if (frame % 3 == 0) {
                        shooter->weaponCooldown = 0;
                        weapon->invItemCount = gun == "Taser" ? 1 : 50;
                        shooter->gun->CheckAttack(false);
                    }
                    holdStick(angle);
                    runFrames(1);
                    // Several signs count as a hit, because not all of these guns take health:
                    // some leave a status effect or just a recorded contact.
                    hit = bulletHit(target) || target->justHitByAgent2 == shooter || target->health < before ||
                          !target->statusEffects->StatusEffectList.empty();
                }
                EXPECT_TRUE(hit) << gun << " by " << shooter->agentName() << " at " << angle;
                // Shots still in the air get half a second to finish before the target is taken
                // away.
                runFor(0.5s);
                retire(target);
            }
        }
    }
}

// A flame only hurts the living; whoever it kills goes up in flames.
TEST_F(WeaponsTest, AFlamethrowerKillSetsTheBodyAlight) {
    const Ref<Agent> player = facingArena();
    const Ref<Agent> target = spawnAgent("Thief", at(0, 0) + Vec2{1.28f, 0});
    const Shared<InvItem> weapon = arm(player, "Flamethrower", 50);
    aimAt(player, target, 0);
    // Little health is left, so that the flames kill within the 120 frames allowed.
    target->health = 12;
    bool burning = false;
    for (int frame = 0; frame < 120 && !target->dead(); ++frame) {
        if (frame % 3 == 0) {
            player->weaponCooldown = 0;
            weapon->invItemCount = 50;
            player->gun->CheckAttack(false);
        }
        holdStick(0);
        runFrames(1);
        // Sampled after each frame while the target lives, as a single look at the end could miss
        // a fire that had come and gone. The frame of the death itself does not count.
        burning = burning || (!target->dead() && target->fire);
    }
    ASSERT_TRUE(target->dead());
    EXPECT_FALSE(burning) << "the living are burnt, not set alight";
    EXPECT_EQ(target->deathMethod, "Flamethrower");
    // The fire on the body is looked for two frames after the death, not at once.
    runFrames(2);
    EXPECT_TRUE(target->fire) << "the body burns";
}

// On a client, another player's blast is applied to a third player only by that player's own peer, even when the blast
// must hit everywhere; anyone else it must hit here.
TEST_F(WeaponsTest, OnAClientAnotherPlayersBlastOnlyShowsItsHitOnAThirdPlayerEvenWhenItMustHit) {
    // The client's situation is put together by hand in one process. The blast is spawned under
    // normal conditions, and the owner then becomes remote player 2 and the game a client for a
    // single direct call to ExplosionHit.
    facingArena();
    const Ref<Agent> owner = spawnAgent("Thief", at(-4, 4));
    owner->SetBrainActive(false);
    const struct {
        const char* target;
        int isPlayer;
        bool applied;
    } rows[] = {{"a person", 0, true}, {"a third player", 3, false}};
    for (const auto& row : rows) {
        const Ref<Agent> target = spawnAgent("Thief", at(4, 4));
        target->SetBrainActive(false);
        target->isPlayer = row.isPlayer;
        target->localPlayer = false;
        const Ref<Explosion> blast = gc->spawnerMain->SpawnExplosion(owner, Vec3{at(4, 4) + Vec2{0.3f, 0}, 0}, "Normal",
                                                                     {.hitMultPlayer = true});
        ASSERT_TRUE(blast && blast->mustHitOnServer) << row.target;
        owner->isPlayer = 2;
        owner->localPlayer = false;
        // Read after the spawn, so that the comparison covers what ExplosionHit does and nothing
        // earlier.
        const float health = target->health;
        gc->multiplayerMode = true;
        gc->serverPlayer = false;
        blast->ExplosionHit(target->objectSprite->node(), false);
        // The mode goes back before any check or clean-up, so that no frame and no other call runs
        // as a client.
        gc->serverPlayer = true;
        gc->multiplayerMode = false;
        owner->isPlayer = 0;
        // The two results exclude each other: the person loses health and shows no flash, while
        // player 3 flashes and keeps all health.
        EXPECT_EQ(target->health < health, row.applied) << row.target << ": the blast's damage";
        EXPECT_EQ(target->objectSprite->flashTime > 0, !row.applied) << row.target << ": the show of a hit";
        target->isPlayer = 0;
        blast->DestroyMe(true);
        retire(target);
    }
}

TEST_F(WeaponsTest, EveryExplosionTypeGoesOffAndReachesWhatStandsInIt) {
    const Ref<Agent> player = facingArena();
    // The big ones would slow the game down for a show.
    changeSettings([](SettingsSaveData& settings) { settings.slowMotionCinematic = false; });
    player->statusEffects->AddTrait("ExplosionsDontDamageCauser");
    // The fire bomb goes last: its flames stay where the next target would stand, and would burn and shove it.
    for (const std::string type : {"Normal", "Big", "Huge", "Ridiculous", "EMP", "Dizzy", "Warp", "PowerSap",
                                   "MindControl", "Stomp", "Water", "Slime", "Ooze", "Knocker", "Hack", "FireBomb"}) {
        const Ref<Agent> target = spawnAgent("Thief", at(4, 4));
        const float healthBefore = target->health;
        const Vec2 start = target->tr->position();
        const Ref<Explosion> explosion =
            gc->spawnerMain->SpawnExplosion(player, Vec3{at(4, 4) + Vec2{0.3f, 0}, 0}, type);
        ASSERT_TRUE(explosion) << type;
        runFor(0.5s);
        if (type == "Ridiculous") {
            // It is all show.
            EXPECT_EQ(target->health, healthBefore);
        } else if (type == "Knocker") {
            // It knocks away from the blast and hurts no one.
            EXPECT_EQ(target->health, healthBefore);
            EXPECT_LT(target->tr->position().x, start.x - 0.1f);
        } else {
            // The other fourteen types have different effects, so the test asks whether the blast
            // recorded the target instead of looking for damage.
            EXPECT_TRUE(explosion->objectList.contains(target->objectSprite->node())) << type;
        }
        // With the half second above this makes 2.5 seconds, by which time the explosion must have
        // left the controller's list.
        runFor(2s);
        EXPECT_FALSE(gc->explosionList.contains(explosion)) << type;
        retire(target);
    }
}

}  // namespace
}  // namespace gorvanth
