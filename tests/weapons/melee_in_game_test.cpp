// Swings on a floor that plays: what each weapon reaches, how hard it knocks, what it wears and breaks.
#include "agents/body/agent_hitbox.h"
#include "agents/combat.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "engine/render/sprite_renderer.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "progression/stats.h"
#include "weapons/melee.h"
#include "weapons/melee_colliders.h"
#include "weapons/melee_hitbox.h"
#include "weapons/weapon_rules.h"
#include "weapons/weapons_test.h"
#include "world/objects/furniture/window.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class MeleeTest : public WeaponsTest {
protected:
    /// A fighter that stands where it is put and swings only when told.
    Ref<Agent> fighter(Vec2 position) {
        const Ref<Agent> agent = spawnAgent("Cop", position);
        agent->SetBrainActive(false);
        leaveAITick(agent);
        return agent;
    }

    /// A bystander that neither moves nor thinks, turned away from the swing. Its own hands are out of reach: a swing
    /// that meets them first is a parry, which has tests of its own.
    Ref<Agent> standing(Vec2 position, float facing) {
        const Ref<Agent> agent = spawnAgent("Thief", position);
        agent->SetBrainActive(false);
        leaveAITick(agent);
        agent->tr->setRotation(facing);
        agent->melee->meleeHitbox->boxCollider2D->setEnabled(false);
        return agent;
    }

    /// Lets the swing run to its end, and lists the sounds it started.
    List<std::string> swingThrough(Ref<Agent> attacker) {
        List<std::string> heard;
        for (int frame = 0; frame < 60 && attacker->melee->attackAnimPlaying; ++frame) {
            runFrames(1);
            for (const std::string& sound : gc->audioHandler->soundsPlayingRecently) {
                if (!heard.contains(sound)) {
                    heard.add(sound);
                }
            }
        }
        return heard;
    }

    static float health(Ref<Agent> agent) { return agent->health; }

    /// Like `arm`, but the fist is the inventory's own.
    static Shared<InvItem> wield(Ref<Agent> agent, std::string weapon) {
        if (weapon != "Fist") {
            return arm(agent, std::move(weapon), 100);
        }
        agent->inventory->DestroyAllItems();
        agent->inventory->EquipWeapon(agent->inventory->fist, false);
        return agent->inventory->fist;
    }
};

// A person and the player swing each weapon, each in another direction from row to row.
TEST_F(MeleeTest, EveryMeleeWeaponHitsWhatIsInItsArcKnocksItAwayAndWears) {
    const Ref<Agent> player = facingArena();
    const struct {
        const char* weapon;
        const char* swingSound;
        const char* hitSound;
    } rows[] = {
        {"Fist", "SwingWeaponFist", "MeleeHitAgent"},          {"Knife", "SwingWeaponSmall", "MeleeHitAgentCut"},
        {"Wrench", "SwingWeaponLarge", "MeleeHitAgent"},       {"PoliceBaton", "SwingWeaponLarge", "MeleeHitAgent"},
        {"Sledgehammer", "SwingWeaponLarge", "MeleeHitAgent"}, {"Crowbar", "SwingWeaponLarge", "MeleeHitAgent"},
        {"Axe", "SwingWeaponLarge", "MeleeHitAgentCut"},       {"PlasmaSword", "SwingWeaponLarge", "MeleeHitAgentCut"},
        {"Shovel", "SwingWeaponLarge", "MeleeHitAgent"},       {"FlamingSword", "SwingWeaponLarge", "MeleeHitAgentCut"},
        {"Sword", "SwingWeaponLarge", "MeleeHitAgentCut"},     {"BaseballBat", "SwingWeaponLarge", "MeleeHitAgent"},
        {"Chainsaw", "ChainsawSwing", "MeleeHitAgentCut"},     {"Blowtorch", "", "MeleeHitAgent"},
    };
    const Vec2 middle = at(-6, 5);
    const Ref<Agent> npc = fighter(middle);
    int index = 0;
    for (const auto& row : rows) {
        for (const Ref<Agent> attacker : {npc, player}) {
            SCOPED_TRACE(testing::Message() << row.weapon << " by " << attacker->agentName());
            // The player swings the opposite way to the person, and each goes round the compass in the table.
            const int turn = index + (attacker == player ? 4 : 0);
            const float angle = 45.0f * static_cast<float>(turn % 8);
            const Vec2 direction = Vec2::fromAngle(angle);
            place(attacker == player ? npc : player, at(-13, 13));
            place(attacker, middle);
            attacker->rb->setVelocity({});
            attacker->tr->setRotation(angle);
            const Ref<Agent> victim = standing(middle + direction * 0.64f, angle);
            const Shared<InvItem> weapon = wield(attacker, row.weapon);
            const float before = health(victim);
            const Vec2 start = victim->tr->position();

            attacker->weaponCooldown = 0;
            attacker->melee->Attack(victim);
            const List<std::string> heard = swingThrough(attacker);

            EXPECT_LT(health(victim), before);
            // A body that the blow does away with is not knocked anywhere.
            if (!victim->disappeared()) {
                EXPECT_GT(dot(victim->tr->position().xy() - start, direction), 0.05f) << "knocked along the swing";
            }
            if (std::string_view(row.weapon) != "Fist") {
                EXPECT_LT(weapon->invItemCount, 100) << "worn by the hit";
            }
            if (*row.swingSound != '\0') {
                EXPECT_TRUE(heard.contains(row.swingSound));
            }
            EXPECT_TRUE(heard.any([&](const std::string& sound) { return sound.starts_with(row.hitSound); }))
                << join(heard, " ");
            EXPECT_FALSE(attacker->melee->attackAnimPlaying);
            retire(victim);
        }
        ++index;
    }
}

// What a player beaten by a person records as the cause of death, far from a hole and knocked into one. The blow
// names itself; the fall takes over only from someone still alive as it lands, whom its damage then finishes.
TEST_F(MeleeTest, APlayerBeatenIntoAHoleDiesOfTheFallOnlyIfTheBlowLeftItAlive) {
    const struct {
        bool hole;
        float health;  ///< before the blow
        const char* method;
        const char* killer;
    } rows[] = {
        {false, 1, "Fist", "Cop"},
        {true, 1, "Fist", "Cop"},
        {true, 20, "FellInHole", "Self"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.hole ? "by a hole" : "far from holes") << " at " << row.health);
        const Ref<Agent> player = facingArena();
        const Vec2 middle = at(-6, 5);
        const Ref<Agent> npc = fighter(middle);
        wield(npc, "Fist");
        npc->tr->setRotation(0);
        place(player, middle + Vec2::fromAngle(0) * 0.64F);
        player->melee->meleeHitbox->boxCollider2D->setEnabled(false);
        runFor(0.5s);
        if (row.hole) {
            const Vec2 pit = player->tr->position().xy() + Vec2::fromAngle(0) * 0.9F;
            gc->spawnerMain->SpawnHole({}, Vec3(pit), {1, 1, 1}, 0, false, false);
            runFor(0.2s);
            ASSERT_FALSE(player->FellInHole()) << "the player stands at the edge until the blow";
        }
        player->health = row.health;
        npc->weaponCooldown = 0;
        npc->melee->Attack(player);
        swingThrough(npc);
        if (row.hole) {
            EXPECT_TRUE(runUntil([&] { return player->FellInHole(); }, 1s)) << "knocked in";
        }
        // A player down a hole counts as dead until it climbs out 1.5 s later, hurt by the fall.
        runFor(2s);
        EXPECT_TRUE(player->dead());
        EXPECT_LE(player->health, 0);
        EXPECT_EQ(player->deathMethod, row.method);
        EXPECT_EQ(player->deathKiller, row.killer);
    }
}

// The contact is reported as the hit box would report it; the sight line through the wall refuses it.
TEST_F(MeleeTest, ASwingDoesNotReachThroughAWallButDoesInTheOpen) {
    facingArena();
    for (const bool wall : {true, false}) {
        SCOPED_TRACE(wall ? "behind a wall" : "in the open");
        const float north = wall ? -6.0f : -3.0f;
        const Ref<Agent> attacker = fighter(at(2, north));
        const Ref<Agent> victim = standing(at(4, north), 0);
        if (wall) {
            const Vec2 between = at(3, north);
            gc->tileInfo->BuildWallTileAtPosition(between.x, between.y, wallMaterialType::Normal);
            runFrames(3);
        }
        arm(attacker, "Sword", 100);
        attacker->melee->invItem = attacker->inventory->equippedWeapon;
        attacker->melee->canDamage = true;
        const float before = health(victim);
        attacker->melee->meleeHitbox->HitObject(victim->objectSprite->node(), false);
        EXPECT_EQ(health(victim) < before, !wall);
        attacker->melee->meleeHitbox->SetDisabled();
        retire(victim);
        retire(attacker);
    }
}

TEST_F(MeleeTest, AWrenchShattersAWindowPaneWithTheSoundOfGlassAndThenSwingsThroughTheFrame) {
    facingArena();
    const Vec2 pane = at(0, 3);
    const Ref<Window> window = gc->spawnerMain->spawnObjectReal(pane, {}, "Window", {.myDir = "S"}).as<Window>();
    window->SpawnActions({pane - Vec2(0, kTileSize), 0}, {}, 0, window->startingChunk(), "S", 0, {}, {});
    const Ref<Agent> attacker = fighter(at(0, 2));
    wield(attacker, "Wrench");
    const auto swing = [&] {
        attacker->tr->setRotation(90);
        attacker->weaponCooldown = 0;
        attacker->melee->CheckAttack(false);
        return swingThrough(attacker);
    };
    const List<std::string> first = swing();
    EXPECT_TRUE(window->broken());
    EXPECT_TRUE(window->windowMeleeCanPass());
    EXPECT_TRUE(first.contains("WindowDamage")) << join(first, ",");
    runFor(0.5s);
    const List<std::string> second = swing();
    EXPECT_FALSE(second.contains("WindowDamage")) << join(second, ",");
    EXPECT_FALSE(window->destroyed() || window->destroying);
    EXPECT_EQ(gc->tileInfo->GetTileData(pane)->wallSide, wallSideType::Window);
}

// Rage takes the player's hands but not its body: its blows still feed it, stop the picture and hurt its fists on a
// blade.
TEST_F(MeleeTest, AnEnragedPlayersBlowStillFeedsItsFleshFeastAndItsFistIsHurtByABlade) {
    const Ref<Agent> player = facingArena();
    player->statusEffects->AddTrait("FleshFeast");
    for (const bool enraged : {false, true}) {
        SCOPED_TRACE(enraged ? "enraged" : "calm");
        if (enraged) {
            player->statusEffects->AddStatusEffect("Enraged");
            ASSERT_TRUE(player->outOfControl);
        }
        const float north = enraged ? 6.0f : -6.0f;
        place(player, at(0, north));
        const Ref<Agent> victim = standing(at(1, north), 0);
        arm(player, "Sword", 100);
        player->melee->invItem = player->inventory->equippedWeapon;
        player->melee->canDamage = true;
        player->health = 50;
        gc->freezeFrame = kNoFreezeFrame;
        player->melee->meleeHitbox->HitObject(victim->objectSprite->node(), false);
        EXPECT_EQ(player->health, 53);
        EXPECT_NE(gc->freezeFrame, kNoFreezeFrame) << "the blow stops the picture";
        player->melee->meleeHitbox->SetDisabled();

        // The player's fist meets a person's knife in mid-swing.
        const Ref<Agent> knifer = fighter(at(-1, north));
        arm(knifer, "Knife", 100);
        knifer->melee->Attack(player);
        knifer->melee->canDamage = true;
        wield(player, "Fist");
        player->melee->Attack(knifer);
        player->melee->canDamage = true;
        player->health = 50;
        player->melee->meleeHitbox->HitObject(knifer->melee->meleeHitbox->node(), false);
        EXPECT_EQ(player->health, 49);
        player->melee->meleeHitbox->SetDisabled();
        knifer->melee->meleeHitbox->SetDisabled();
        retire(victim);
        retire(knifer);
    }
}

TEST_F(MeleeTest, ASwordSwingHurtsEveryoneInItsArcWhileAHankieTakesOneVictim) {
    facingArena();
    const struct {
        const char* weapon;
        int hurt;
    } rows[] = {{"Sword", 2}, {"ChloroformHankie", 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.weapon);
        const Vec2 middle = at(-6, -6);
        const Ref<Agent> attacker = fighter(middle);
        // Side by side across the swing, both looking away from it.
        const Ref<Agent> left = standing(middle + Vec2{0.6f, 0.22f}, 0);
        const Ref<Agent> right = standing(middle + Vec2{0.6f, -0.22f}, 0);
        wield(attacker, row.weapon);
        attacker->tr->setRotation(0);
        const auto hit = [&](Ref<Agent> victim, float before) {
            return victim->health < before || victim->knockedOut();
        };
        const float leftBefore = health(left);
        const float rightBefore = health(right);
        attacker->weaponCooldown = 0;
        attacker->melee->Attack(left);
        swingThrough(attacker);
        EXPECT_EQ(static_cast<int>(hit(left, leftBefore)) + static_cast<int>(hit(right, rightBefore)), row.hurt);
        retire(left);
        retire(right);
        retire(attacker);
    }
}

// A swing at a wall tile: the thresholds by material and trait, the giant's reach and the wear of a breakage. The
// arena's rim is of border walls; the others are built of brick.
TEST_F(MeleeTest, SwingsBreakWallsByMaterialAndTraitAndWearTheWeaponForIt) {
    facingArena();
    const struct {
        const char* weapon;
        const char* trait;
        bool giant;
        wallMaterialType material;
        bool breaks;
        int wear;
    } rows[] = {
        {"Sledgehammer", "", false, wallMaterialType::Normal, false, 0},
        {"Sledgehammer", "MeleeDestroysWalls", false, wallMaterialType::Normal, true, 20},
        {"Sledgehammer", "MeleeDestroysWalls", false, wallMaterialType::Border, false, 0},
        {"Fist", "MeleeDestroysWalls", false, wallMaterialType::Normal, false, 0},
        {"Sledgehammer", "MeleeDestroysWalls2", false, wallMaterialType::Border, true, 10},
        {"Fist", "", true, wallMaterialType::Border, true, 0},
    };
    int index = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.weapon << " " << row.trait << (row.giant ? " giant" : ""));
        const float north = -10.0f + 3.0f * static_cast<float>(index++);
        const bool rim = row.material == wallMaterialType::Border;
        const Vec2 tile = at(rim ? 15 : 8, north);
        if (!rim) {
            gc->tileInfo->BuildWallTileAtPosition(tile.x, tile.y, row.material);
        }
        ASSERT_EQ(gc->tileInfo->GetTileData(tile)->wallMaterial, row.material);
        const Ref<Agent> attacker = fighter(tile - Vec2{0.64f, 0});
        if (*row.trait != '\0') {
            attacker->statusEffects->AddTrait(row.trait);
        }
        if (row.giant) {
            attacker->statusEffects->AddStatusEffect("Giant");
            runFor(1s);
            place(attacker, tile - Vec2{1.1f, 0});
        }
        runFrames(3);
        const Shared<InvItem> weapon = wield(attacker, row.weapon);
        attacker->tr->setRotation(0);
        attacker->weaponCooldown = 0;
        attacker->melee->CheckAttack(false);
        swingThrough(attacker);
        EXPECT_EQ(gc->tileInfo->GetTileData(tile)->destroyedWall, row.breaks);
        if (row.wear > 0) {
            EXPECT_EQ(100 - weapon->invItemCount, row.wear);
        }
        retire(attacker);
    }
}

TEST_F(MeleeTest, ASwingKnocksAnItemOnTheFloorAlongAndMakesTheSwingerItsThrower) {
    facingArena();
    const Ref<Agent> attacker = fighter(at(-3, -9));
    const Ref<Item> item = spawnItem("Wrench", at(-2, -9));
    const Vec2 start = item->tr->position();
    arm(attacker, "BaseballBat", 100);
    attacker->tr->setRotation(0);
    attacker->weaponCooldown = 0;
    attacker->melee->CheckAttack(false);
    swingThrough(attacker);
    EXPECT_EQ(item->thrower, attacker);
    EXPECT_GT(item->tr->position().x - start.x, 0.1f);
}

TEST_F(MeleeTest, ARemoteBombGoesOffUnderASwingButNotUnderAStep) {
    facingArena();
    const Ref<Agent> attacker = fighter(at(-3, -9));
    const Ref<Item> bomb =
        gc->spawnerMain->SpawnItem(Vec3(at(-2, -9), 0), InvItem::Create("RemoteBomb", 1), {.actionsAfterDrop = true});
    runFrames(3);
    ASSERT_TRUE(bomb->dangerous());
    const Ref<Agent> walker = standing(at(-2, -6), 0);
    place(walker, bomb->tr->position().xy());
    runFrames(10);
    EXPECT_FALSE(bomb->didExplode) << "stepped on";
    place(walker, at(6, 6));
    runFrames(2);
    arm(attacker, "BaseballBat", 100);
    attacker->tr->setRotation(0);
    attacker->weaponCooldown = 0;
    attacker->melee->CheckAttack(false);
    swingThrough(attacker);
    EXPECT_TRUE(bomb->didExplode);
}

// The glove takes from one who does not see it coming; one who sees it keeps its things and turns on the thief.
TEST_F(MeleeTest, AStealingGloveRobsAnUnwaryVictimAndAngersAWatchfulOne) {
    const Ref<Agent> player = facingArena();
    for (const bool watching : {false, true}) {
        SCOPED_TRACE(watching ? "watching" : "looking away");
        const float north = watching ? 6.0f : -6.0f;
        place(player, at(0, north));
        player->tr->setRotation(0);
        // Facing the player, or turned away from it.
        const Ref<Agent> victim = standing(at(1, north), watching ? 180 : 0);
        victim->inventory->DestroyAllItems();
        const Shared<InvItem> loot = give(victim, "Banana", 3);
        arm(player, "StealingGlove", 1);
        player->weaponCooldown = 0;
        player->melee->Attack(victim);
        swingThrough(player);
        EXPECT_EQ(static_cast<bool>(player->inventory->FindItem("Banana")), !watching);
        EXPECT_EQ(static_cast<bool>(victim->inventory->FindItem("Banana")), watching);
        // A robbed victim that can see the thief afterwards turns on it as well.
        EXPECT_EQ(victim->relationships->GetRel(player), "Hateful");
        retire(victim);
    }
}

TEST_F(MeleeTest, InTheHomeBaseAPlayersSwingIsRefusedWhileAPersonsGoesThrough) {
    const Ref<Agent> player = startGame({.character = "Soldier", .floor = kHomeBaseFloor});
    ASSERT_EQ(gc->levelType, "HomeBase");
    arm(player, "Knife", 100);
    player->weaponCooldown = 0;
    EXPECT_FALSE(player->melee->CheckAttack(false));
    EXPECT_FALSE(player->melee->attackAnimPlaying);

    const Ref<Agent> npc = fighter(player->tr->position().xy() + Vec2{1.5f, 0});
    arm(npc, "Knife", 100);
    npc->weaponCooldown = 0;
    EXPECT_TRUE(npc->melee->CheckAttack(false));
    EXPECT_TRUE(npc->melee->attackAnimPlaying);
    swingThrough(npc);
}

// The sound and the stop of a blow grow with the damage it did.
TEST_F(MeleeTest, ABlowsSoundAndFreezeFramesFollowTheDamageItDid) {
    const Ref<Agent> player = facingArena();
    const Ref<Agent> victim = standing(at(1, 0), 0);
    const struct {
        const char* weapon;
        int damage;
        const char* sound;
        int freezeFrames;
    } rows[] = {
        {"BaseballBat", 0, "MeleeHitAgentSmall", 1},  {"BaseballBat", 9, "MeleeHitAgentSmall", 1},
        {"BaseballBat", 10, "MeleeHitAgentLarge", 2}, {"BaseballBat", 14, "MeleeHitAgentLarge", 2},
        {"BaseballBat", 15, "MeleeHitAgentLarge", 3}, {"Knife", 11, "MeleeHitAgentCutSmall", 2},
        {"Knife", 12, "MeleeHitAgentCutLarge", 2},
    };
    for (const auto& row : rows) {
        wield(player, row.weapon);
        runFrames(2);
        victim->damagedAmount = row.damage;
        gc->freezeFrame = kNoFreezeFrame;
        player->melee->meleeHitbox->MeleeHitEffect(victim->objectSprite->node());
        const List<std::string>& started = gc->audioHandler->soundList;
        EXPECT_TRUE(started.contains(row.sound)) << row.weapon << " " << row.damage << ": " << join(started, " ");
        EXPECT_EQ(started.count([](const std::string& sound) { return sound.starts_with("MeleeHitAgent"); }), 1)
            << row.weapon << " " << row.damage << ": " << join(started, " ");
        EXPECT_EQ(gc->freezeFrame, static_cast<float>(row.freezeFrames)) << row.weapon << " " << row.damage;
    }
}

// The swing clips drive the reach of the swing; its colliders grow along with it so that a fast swing skips no one.
TEST_F(MeleeTest, ALungeSweepsEveryColliderUpToItsReachWhileASwingUsesOnlyTheOneAtIt) {
    const Ref<Agent> player = facingArena();
    Melee& melee = *player->melee;
    const Ref<MeleeColliders> rig = melee.meleeColliders;
    const auto switchedOn = [](const auto& colliders) {
        List<int> on;
        for (int index = 0; index < colliders.size(); ++index) {
            if (colliders[index]->activeSelf()) {
                on.add(index + 1);
            }
        }
        return on;
    };
    const struct {
        const char* animClass;
        float scale;
        List<int> fist;
        List<int> swing;
        List<int> stab;
    } rows[] = {
        {"Fist", 1.3f, {2}, {}, {}},  {"FistLunge", 1.3f, {1, 2}, {}, {}},
        {"Claw", 2.9f, {10}, {}, {}}, {"ClawLunge", 1.5f, {1, 2, 3}, {}, {}},
        {"Swing", 1.2f, {}, {2}, {}}, {"SwingLunge", 1.45f, {}, {1, 2, 3, 4, 5}, {}},
        {"Stab", 1.0f, {}, {}, {1}},  {"StabLunge", 1.3f, {}, {}, {1, 2, 3}},
        {"Throw", 1.3f, {}, {}, {}},  {"LungeLunge", 1.3f, {}, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.animClass);
        // Switching the rig off and on again leaves every collider off, as at the start of a swing.
        rig->node()->setActive(false);
        rig->node()->setActive(true);
        rig->fistTr->setLocalRotation(90);
        melee.animClass = row.animClass;
        rig->meleeTr->setLocalScale({row.scale, row.scale, 1});
        runFrames(1);
        EXPECT_EQ(switchedOn(rig->fistColliders), row.fist);
        EXPECT_EQ(switchedOn(rig->swingColliders), row.swing);
        EXPECT_EQ(switchedOn(rig->stabColliders), row.stab);
        if (std::string_view(row.animClass).starts_with("Claw")) {
            EXPECT_EQ(rig->fistTr->localRotation(), 315);
        } else if (std::string_view(row.animClass).starts_with("Fist")) {
            EXPECT_EQ(rig->fistTr->localRotation(), 0);
        }
    }
    rig->node()->setActive(false);
    EXPECT_TRUE(switchedOn(rig->fistColliders).empty());
}

// A person whom the player's mind controls lunges along its charge, not at the thing it was told to hit, both on the
// host that runs it and on the player's own client that aims it.
TEST_F(MeleeTest, AMindControlledPersonsSpecialLungeFollowsItsChargeOnTheHostAndOnTheControllingClient) {
    const Ref<Agent> player = facingArena();
    const Ref<Agent> person = fighter(at(0, 4));
    const Ref<Agent> object = standing(at(3, 4), 0);
    for (const bool client : {false, true}) {
        SCOPED_TRACE(client ? "on the client" : "on the host");
        wield(person, "Sword");
        person->oma->setMindControlled(true);
        person->mindControlAgent = player;
        person->melee->attackObject = object;
        person->melee->specialLunge = true;
        person->combat->chargingAngle = 135;
        weapons::turnAgent(*person, 0);
        gc->serverPlayer = !client;
        person->melee->Attack(false);
        gc->serverPlayer = true;
        EXPECT_NEAR(person->melee->meleeContainerTr->rotation(), 135, 0.01f);
        EXPECT_NEAR(person->tr->rotation(), 135, 0.01f);
        person->melee->meleeHitbox->SetDisabled();
        runFrames(2);
    }
}

// Between swings a person holds its weapon in the hand: a gun small and turned by its kind and by whether it faces
// west, a blade upright above the hand.
TEST_F(MeleeTest, AHeldGunSitsInTheHandByItsKindAndMirrorsFacingWestWhileABladeStandsAboveIt) {
    facingArena();
    // Only a thinking person on camera dresses its hands, so this one keeps its brain but is kept from its goals.
    const Ref<Agent> person = spawnAgent("Cop", at(2, 2));
    leaveAITick(person);
    const Ref<Node> held = person->agentHitboxScript->heldItemTR;
    const struct {
        const char* weapon;
        float facing;
        Vec2 place;
        float rotation;
        float mirror;
    } rows[] = {
        {"Pistol", 180, {-0.12f, -0.02f}, 65, -1},  {"Pistol", 0, {0.12f, -0.02f}, 295, 1},
        {"MachineGun", 0, {0.08f, -0.02f}, 295, 1}, {"Shotgun", 180, {-0.16f, -0.08f}, 65, -1},
        {"Knife", 180, {0, 0.16f}, 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.weapon << " facing " << row.facing);
        wield(person, row.weapon);
        weapons::turnAgent(*person, row.facing);
        runFrames(3);
        ASSERT_TRUE(person->agentHitboxScript->heldItem->enabled());
        EXPECT_EQ(person->playerDir, row.facing == 180 ? "W" : "E");
        EXPECT_NEAR(held->localPosition().x, row.place.x, 1e-4f);
        EXPECT_NEAR(held->localPosition().y, row.place.y, 1e-4f);
        EXPECT_NEAR(held->localRotation(), row.rotation, 1e-3f);
        EXPECT_EQ(held->localScale().x, row.mirror);
    }
}

// A person can be robbed again and again, but only its first three losses count as the thief's pickpocketing.
TEST_F(MeleeTest, APersonRobbedAFourthTimeStillLosesTheItemButCountsForNoMorePickpocketing) {
    const Ref<Agent> player = facingArena();
    const Ref<Agent> victim = standing(at(1, 0), 0);
    victim->inventory->DestroyAllItems();
    for (const char* loot : {"Banana", "Beer", "Cigarettes", "Whiskey"}) {
        give(victim, loot, 1);
    }
    arm(player, "StealingGlove", 1);
    const int stolenBefore = gc->stats->stoleItems[player->isPlayer];
    for (int theft = 1; theft <= 4; ++theft) {
        SCOPED_TRACE(theft);
        const int carried =
            player->inventory->InvItemList.count([](const Shared<InvItem>& item) { return !item->IsEmpty(); });
        player->melee->meleeHitbox->HitAftermath(victim->objectSprite->node(), false, victim, "StealingGlove");
        EXPECT_EQ(player->inventory->InvItemList.count([](const Shared<InvItem>& item) { return !item->IsEmpty(); }),
                  carried + 1);
        EXPECT_EQ(victim->pickpocketedTimes, std::min(theft, 3));
        EXPECT_EQ(gc->stats->stoleItems[player->isPlayer] - stolenBefore, std::min(theft, 3));
        runFrames(2);
    }
}

// Presses in the last part of a swing, after it lets the fighter attack again, queue one more swing however many
// there are; the queued swing starts as the first ends.
TEST_F(MeleeTest, PressesLateInASwingQueueExactlyOneMoreSwing) {
    facingArena();
    const Ref<Agent> attacker = fighter(at(0, 4));
    wield(attacker, "Wrench");
    attacker->weaponCooldown = 0;
    ASSERT_TRUE(attacker->melee->CheckAttack(false));
    const int shows = attacker->melee->failSafeCount;
    ASSERT_TRUE(runUntil([&] { return attacker->melee->canAttackAgain; }, 2s));
    ASSERT_TRUE(attacker->melee->attackAnimPlaying) << "still swinging when it may attack again";
    for (int press = 0; press < 3; ++press) {
        attacker->melee->CheckAttack(false);
    }
    EXPECT_TRUE(attacker->melee->didAttackAgain);
    EXPECT_TRUE(runUntil([&] { return attacker->melee->failSafeCount == shows + 1; }, 2s));
    runFor(2s);
    EXPECT_EQ(attacker->melee->failSafeCount, shows + 1);
    EXPECT_FALSE(attacker->melee->attackAnimPlaying);
}

}  // namespace
}  // namespace gorvanth
