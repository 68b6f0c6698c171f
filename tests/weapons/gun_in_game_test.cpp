// The gun's aim and its attack check on a floor that plays, fed through the mouse and a pad as a player feeds them.
#include <cmath>

#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "engine/input/input.h"
#include "engine/input/input_player.h"
#include "hud/main_gui.h"
#include "level/spawner_main.h"
#include "menus/menu_gui.h"
#include "weapons/bullet.h"
#include "weapons/melee.h"
#include "weapons/weapons_test.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::PadControl;

class GunTest : public WeaponsTest {
protected:
    static constexpr int kPad = 6;

    /// Player 1 with a pistol, a pad plugged in for it and the mouse free to aim.
    Ref<Agent> pistolPlayer() {
        Input::post(engine::PadConnectedEvent{.padId = kPad});
        const Ref<Agent> player = startInArena("Soldier");
        gc->lightingType = "None";
        engine::InputMapper::player(0).assignPad(Input::pads().front());
        pistol = arm(player, "Pistol", 50);
        runFrames(2);
        return player;
    }

    static void pad(PadControl control, float value) {
        Input::post(engine::PadControlEvent{.padId = kPad, .control = control, .value = value});
    }

    static void useController(Ref<Agent> player, const std::string& type) {
        player->controllerType = type;
        player->controllerTypeSpecific = type;
    }

    /// The newest bullet of this shooter, if it fired one.
    static Ref<Bullet> lastBullet(Ref<Agent> shooter) {
        Ref<Bullet> last;
        for (const Ref<Bullet> bullet : gc->bulletList) {
            if (bullet->agent == shooter) {
                last = bullet;
            }
        }
        return last;
    }

    Shared<InvItem> pistol;
};

// Each row presses the attack of its controller in a frame that starts with the interface as the row has it. A
// knife's swing goes through the same pass after the gun's check.
TEST_F(GunTest, TheAttackInputFiresOrSwingsUnlessAnInterfaceHoldsItAndThePointerOnOneHoldsOnlyTheKeyboard) {
    const Ref<Agent> player = pistolPlayer();
    waitForFadeIn();  // the opening's black keeps the pointer off the floor until then
    const Shared<InvItem> knife = give(player, "Knife", 100);
    const struct {
        const char* weapon;
        const char* controller;
        bool overInterface;
        bool showingInterface;
        bool specialLunge;
        bool attacks;
    } rows[] = {
        {"Pistol", "Keyboard", false, false, false, true}, {"Pistol", "Keyboard", true, false, false, false},
        {"Pistol", "Gamepad", true, false, false, true},   {"Pistol", "Gamepad", false, true, false, false},
        {"Pistol", "Keyboard", false, true, false, false}, {"Knife", "Keyboard", false, false, false, true},
        {"Knife", "Keyboard", true, false, false, false},  {"Knife", "Gamepad", true, false, false, true},
        {"Knife", "Keyboard", true, false, true, true},    {"Knife", "Gamepad", false, true, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.weapon << " " << row.controller << (row.overInterface ? " over" : "")
                                        << (row.showingInterface ? " showing" : "")
                                        << (row.specialLunge ? " lunging" : ""));
        const bool gun = std::string_view(row.weapon) == "Pistol";
        player->inventory->EquipWeapon(gun ? pistol : knife, false);
        useController(player, row.controller);
        player->weaponCooldown = 0;
        runFrames(2);
        const int ammo = pistol->invItemCount;
        const bool keyboard = std::string_view(row.controller) == "Keyboard";
        if (keyboard) {
            pointAt(player->tr->position().xy() + Vec2{3, 0});
            mouseButton(0, true);
        } else {
            pad(PadControl::RightTrigger, 0.9f);
        }
        player->mainGUI->overInterface = row.overInterface;
        player->mainGUI->showingInterface = row.showingInterface;
        player->melee->specialLunge = row.specialLunge;
        runFrames(1);
        EXPECT_EQ(gun ? pistol->invItemCount < ammo : player->melee->attackAnimPlaying, row.attacks);
        player->mainGUI->showingInterface = false;
        if (keyboard) {
            mouseButton(0, false);
        } else {
            pad(PadControl::RightTrigger, 0);
        }
        runFor(0.5s);
        EXPECT_FALSE(player->melee->attackAnimPlaying);
    }
}

TEST_F(GunTest, TheMouseAimsTheShotWhereThePointerIs) {
    const Ref<Agent> player = pistolPlayer();
    useController(player, "Keyboard");
    for (const Vec2 offset : {Vec2{3, 0}, Vec2{0, -3}, Vec2{-2, 2}}) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y);
        player->weaponCooldown = 0;
        player->accuracyStatMod = 4;
        pointAt(player->tr->position().xy() + offset);
        runFrames(2);
        mouseButton(0, true);
        runFrames(1);
        mouseButton(0, false);
        const Ref<Bullet> bullet = lastBullet(player);
        ASSERT_TRUE(bullet);
        const Vec2 from = bullet->tr->position();
        runFrames(3);
        EXPECT_GT(dot((bullet->tr->position().xy() - from).normalized(), offset.normalized()), 0.97f);
        runFor(0.5s);
    }
}

// The held stick as the input layer leaves it for the frame; the facing it falls back on is the agent's own.
TEST_F(GunTest, TheStickAimsOnlyPastItsDeadZoneAndAConfusedAgentAimsTheOtherWay) {
    const Ref<Agent> player = facingArena();
    arm(player, "Pistol", 10);
    constexpr float kFacing = 200;
    const struct {
        Vec2 stick;
        bool switchVersion;
        bool confused;
        float angle;
    } rows[] = {
        {{0.3f, 0}, false, false, kFacing}, {{0.36f, 0}, false, false, 0}, {{0.36f, 0}, true, false, kFacing},
        {{0, 1}, false, false, 90},         {{1, 0}, false, true, 180},    {{0, -1}, false, false, -90},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.stick.x << ", " << row.stick.y << (row.confused ? " confused" : ""));
        gc->switchVersion = row.switchVersion;
        if (row.confused) {
            player->statusEffects->AddStatusEffect("Confused");
        }
        player->tr->setRotation(kFacing);
        gc->playerControl->heldAxisX[0] = row.stick.x;
        gc->playerControl->heldAxisY[0] = row.stick.y;
        EXPECT_NEAR(player->gun->FindWeaponAngleGamepad(), row.angle, 0.01f);
        player->statusEffects->RemoveStatusEffect("Confused");
    }
    gc->switchVersion = false;
}

// Without the aim stick, a pad player's gun points where its body faces, and walking turns the body.
TEST_F(GunTest, APadPlayersShownGunTurnsWithItsBodyAsItWalks) {
    const Ref<Agent> player = pistolPlayer();
    useController(player, "Gamepad");
    player->gun->ShowGun(pistol);
    for (const auto [stick, facing] : {std::pair{Vec2{0, 1}, 90.0f}, {Vec2{-1, 0}, 180.0f}}) {
        SCOPED_TRACE(facing);
        pad(PadControl::LeftStickX, stick.x);
        pad(PadControl::LeftStickY, stick.y);
        player->gun->visibleTime = 4;
        runFor(1s);
        EXPECT_NEAR(std::remainder(player->gun->gunContainerTr->rotation() - facing, 360.0f), 0, 3);
        EXPECT_NEAR(std::remainder(player->tr->rotation() - facing, 360.0f), 0, 3);
    }
    pad(PadControl::LeftStickX, 0);
    pad(PadControl::LeftStickY, 0);
}

TEST_F(GunTest, TheGunFlipsOnlyWhenItPointsStrictlyBetweenNinetyOneAndTwoHundredSeventyOneDegrees) {
    facingArena();
    const Ref<Agent> npc = spawnAgent("Cop", at(-8, 8));
    leaveAITick(npc);
    arm(npc, "Pistol", 10);
    for (const auto [angle, flipped] : {std::pair{91.0f, false}, {91.5f, true}, {270.5f, true}, {271.0f, false}}) {
        SCOPED_TRACE(angle);
        npc->gun->gunContainerTr->setRotation(angle);
        npc->gun->AimGun();
        EXPECT_EQ(npc->gun->gunContainerTr->localScale().y < 0, flipped);
    }
}

TEST_F(GunTest, TheCooldownFollowsAccuracyAndRateOfFireButNotForRapidFire) {
    const Ref<Agent> player = facingArena();
    const struct {
        float base;
        int accuracy;
        bool rapid;
        bool rateOfFireMod;
        float cooldown;
    } rows[] = {
        {0.5f, 0, false, false, 0.7f},  {0.5f, 1, false, false, 0.6f},  {0.5f, 2, false, false, 0.5f},
        {0.5f, 3, false, false, 0.4f},  {0.5f, 4, false, false, 0.5f},  {0.5f, 3, false, true, 0.25f},
        {0.05f, 3, false, true, 0.05f}, {0.09f, 3, false, true, 0.09f}, {0.12f, 0, true, true, 0.12f},
    };
    const Shared<InvItem> gun = arm(player, "MachineGun", 50);
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.base << " at accuracy " << row.accuracy);
        player->accuracyStatMod = row.accuracy;
        gun->rapidFire = row.rapid;
        gun->contents.clear();
        if (row.rateOfFireMod) {
            gun->contents.add("RateOfFireMod");
        }
        player->gun->SetWeaponCooldown(row.base, gun);
        EXPECT_NEAR(player->weaponCooldown, row.cooldown, 1e-5f);
    }
}

TEST_F(GunTest, TheCheckAcceptsAnInputDuringTheCooldownButRefusesOneOnAMenu) {
    const Ref<Agent> player = facingArena();
    const Shared<InvItem> gun = arm(player, "Pistol", 10);
    player->weaponCooldown = 1;
    EXPECT_TRUE(player->gun->CheckAttack(false));
    EXPECT_EQ(gun->invItemCount, 10) << "the cooldown holds the shot";

    player->weaponCooldown = 0;
    gc->menuGUI->onMenu = true;
    EXPECT_FALSE(player->gun->CheckAttack(false));
    EXPECT_EQ(gun->invItemCount, 10);
    gc->menuGUI->onMenu = false;
    EXPECT_TRUE(player->gun->CheckAttack(false));
    EXPECT_EQ(gun->invItemCount, 9);
}

// Rows of the firing table with the turns that are easy to get wrong: a silencer, the endless rocket launcher that
// ignores it, and a taser still recharging, which only clicks.
TEST_F(GunTest, EachGunFiresItsOwnSoundCooldownAndAmmunition) {
    const Ref<Agent> player = facingArena();
    const struct {
        const char* weapon;
        const char* content;
        int count;
        const char* sound;
        bool fires;
        float cooldown;
        int ammoLeft;
    } rows[] = {
        {"Pistol", "", 10, "PistolFire", true, 0.09f, 9},
        {"Pistol", "Silencer", 10, "SilencedGun", true, 0.09f, 9},
        {"Revolver", "", 10, "RevolverFire", true, 0.79f, 9},
        {"RocketLauncherInf", "Silencer", 10, "RocketLauncherFire", true, 2.2f, 9},
        {"TranquilizerGun", "", 10, "TranquilizerFire", true, 0.39f, 9},
        {"Taser", "", 5, "TaserFireFail", false, 0, 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.weapon << " " << row.content << " " << row.count);
        const Shared<InvItem> weapon = arm(player, row.weapon, row.count);
        if (*row.content != '\0') {
            weapon->contents.add(row.content);
        }
        player->accuracyStatMod = 4;
        player->weaponCooldown = 0;
        runFrames(1);
        const Ref<Bullet> before = lastBullet(player);
        player->gun->Shoot(false, false, false);
        const Ref<Bullet> bullet = lastBullet(player);
        EXPECT_EQ(bullet && bullet != before, row.fires);
        EXPECT_TRUE(gc->audioHandler->soundList.contains(row.sound)) << join(gc->audioHandler->soundList, " ");
        EXPECT_FLOAT_EQ(player->weaponCooldown, row.cooldown);
        EXPECT_EQ(weapon->invItemCount, row.ammoLeft);
        if (row.fires && std::string_view(row.sound) == "SilencedGun") {
            EXPECT_TRUE(bullet->silenced);
        }
        runFor(0.5s);
    }
}

// A taser that is still recharging stays quiet in the hands of a person and of a player whom rage has taken over,
// while one that has recharged fires for both; neither hears the failed click that the player's own finger would.
TEST_F(GunTest, ARechargingTaserFiresForNoPersonNorEnragedPlayerOnTheHost) {
    const Ref<Agent> player = facingArena();
    const Ref<Agent> person = spawnAgent("Cop", at(3, 3));
    person->SetBrainActive(false);
    leaveAITick(person);
    player->statusEffects->AddStatusEffect("Enraged");
    ASSERT_TRUE(player->outOfControl);
    for (const Ref<Agent> shooter : {person, player}) {
        for (const int count : {5, 1}) {
            SCOPED_TRACE(testing::Message() << shooter->agentName() << " at " << count);
            const Shared<InvItem> taser = arm(shooter, "Taser", count);
            shooter->weaponCooldown = 0;
            runFrames(1);
            const Ref<Bullet> before = lastBullet(shooter);
            shooter->gun->Shoot(false, false, false);
            const Ref<Bullet> after = lastBullet(shooter);
            EXPECT_EQ(after && after != before, count == 1);
            EXPECT_FALSE(gc->audioHandler->soundList.contains("TaserFireFail"));
            if (count == 5) {
                EXPECT_EQ(taser->invItemCount, 5) << "still recharging, untouched";
            }
            runFor(0.5s);
        }
    }
}

// With auto-aim on, a shot close enough to a foe turns toward it; the player keeps facing where it did.
TEST_F(GunTest, AnAutoAimedShotTurnsTowardTheFoeAndLeavesThePlayersFacingAlone) {
    const Ref<Agent> player = facingArena();
    gc->sessionDataBig->autoAim = "On";
    arm(player, "Pistol", 10);
    const Vec2 toFoe{3, 0.6f};
    const Ref<Agent> foe = spawnAgent("Thief", player->tr->position().xy() + toFoe);
    foe->SetBrainActive(false);
    leaveAITick(foe);
    foe->SetBrainActive(true);
    foe->relationships->SetRel(player, "Hateful");
    runFrames(2);
    player->rb->setVelocity({});
    player->tr->setRotation(0);
    player->accuracyStatMod = 4;
    player->weaponCooldown = 0;
    player->gun->Shoot(false, false, false);
    const Ref<Bullet> bullet = lastBullet(player);
    ASSERT_TRUE(bullet);
    const float toward = std::atan2(toFoe.y, toFoe.x) * 57.29578f - 90;
    EXPECT_NEAR(std::remainder(bullet->tr->rotation() - toward, 360.0f), 0, 2);
    EXPECT_EQ(player->tr->rotation(), 0);
    // The turned shot flies along its new line, into the foe, and the shooter still faces the way it did.
    const float before = foe->health;
    runFor(0.5s);
    EXPECT_LT(foe->health, before);
    EXPECT_EQ(player->tr->rotation(), 0);
}

// A person's blast that misses a running player: the first pellet leads the target and the other two keep the line to
// where it stands, each turned by the same miss and its own small stray. The lead turns the bullet, never its shooter.
TEST_F(GunTest, APersonsMissedBlastLeadsARunningTargetWithItsFirstPelletOnly) {
    const Ref<Agent> player = facingArena();
    player->statusEffects->AddTrait("HardToShoot2");
    const Ref<Agent> shooter = spawnAgent("Cop", player->tr->position().xy() + Vec2{3, 0});
    shooter->SetBrainActive(false);
    leaveAITick(shooter);
    int misses = 0;
    for (int shot = 0; shot < 12 && misses < 3; ++shot) {
        arm(shooter, "Shotgun", 10);
        shooter->rb->setVelocity({});
        shooter->tr->setRotation(180);
        shooter->gun->gunContainerTr->setRotation(180);
        shooter->opponent = player;
        shooter->hasOpponent = true;
        shooter->accuracyStatMod = 0;
        shooter->weaponCooldown = 0;
        // Running across the line of fire as the blast goes off.
        player->rb->setVelocity({0, 6});
        shooter->gun->Shoot(false, false, false);
        EXPECT_EQ(shooter->tr->rotation(), 180) << "the bullets are led, not the shooter";
        List<float> angles;
        for (const Ref<Bullet> bullet : gc->bulletList) {
            if (bullet->agent == shooter && bullet->bulletType == bulletStatus::Shotgun) {
                angles.add(bullet->tr->rotation());
                bullet->DestroyMe(true);
            }
        }
        ASSERT_EQ(angles.size(), 3);
        const auto apart = [](float from, float to) { return std::remainder(to - from, 360.0f); };
        // Where the player stands, from the shooter: west, so a bullet flying along its local up is turned by 90.
        const float straight = 90;
        const float first = apart(straight, angles[0]);
        const float others = (apart(straight, angles[1]) + apart(straight, angles[2])) / 2;
        player->rb->setVelocity({});
        runFrames(2);
        if (std::abs(first) <= 2.5f) {
            continue;  // a hit: every pellet keeps the straight line
        }
        ++misses;
        // The miss turns all three alike; the lead is what sets the first apart from the other two.
        EXPECT_GE(std::abs(others), 9.0f) << "the others stray by the miss";
        EXPECT_GT(std::abs(first - others), 6.0f) << "only the first leads the running target";
    }
    EXPECT_GT(misses, 0);
}

// A held machine gun strays by the shooter's accuracy from its second bullet on; the first, after a pause, flies
// true.
TEST_F(GunTest, AHeldRapidFireGunStraysOnlyAfterItsFirstShot) {
    const Ref<Agent> player = pistolPlayer();
    useController(player, "Gamepad");
    arm(player, "MachineGun", 100);
    player->accuracyStatMod = 0;
    player->weaponCooldown = 0;
    gc->sessionDataBig->autoAim = "Off";
    runFor(0.5s);
    const float aim = player->tr->rotation() - 90;
    List<Ref<Bullet>> seen;
    List<float> strays;
    pad(PadControl::RightTrigger, 0.9f);
    for (int frame = 0; frame < 60; ++frame) {
        runFrames(1);
        for (const Ref<Bullet> bullet : gc->bulletList) {
            if (bullet->agent == player && !seen.contains(bullet)) {
                seen.add(bullet);
                strays.add(std::remainder(bullet->tr->rotation() - aim, 360.0f));
            }
        }
    }
    pad(PadControl::RightTrigger, 0);
    ASSERT_GE(strays.size(), 5);
    EXPECT_NEAR(strays[0], 0, 0.01f) << "the first shot";
    bool strayed = false;
    for (int index = 1; index < strays.size(); ++index) {
        EXPECT_GE(strays[index], -20.01f);
        EXPECT_LE(strays[index], 19.01f);
        strayed = strayed || std::abs(strays[index]) > 0.5f;
    }
    EXPECT_TRUE(strayed);
}

}  // namespace
}  // namespace gorvanth
