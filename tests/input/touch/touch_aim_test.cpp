/*
 * Plays the phone edition and checks what the touch controls aim at, which player they act for and
 * whether the skill control shows as a stick or a button. The tests set a stick's touched state
 * directly through the controller manager rather than posting finger events, let frames run so the
 * game reacts, then read the result from the manager, the sticks, the players' targets, the guns
 * or the mapped input. Agents and objects stand at hand-picked offsets, so an expected direction
 * is a plain unit vector, with negative x as west.
 */
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "app/start.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/input/input_player.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "input/target.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/mobile_joystick_controller.h"
#include "input/touch/target_select_layer.h"
#include "input/touch/ui_setting_panel_window.h"
#include "items/inv_database.h"
#include "support/game_test.h"
#include "weapons/gun.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

class TouchAimTest : public GameTest {
protected:
    static Ref<MobileControllerManager> touch() { return MobileControllerManager::Instance(); }

    /// Someone who hates the player, standing where he is put.
    Ref<Agent> enemyAt(Vec2 position, Ref<Agent> player) {
        const Ref<Agent> enemy = spawnAgent("Slum", position);
        // The hatred is set from the spawned agent's side only. Without this call a "Slum" counts
        // as neutral, which the first test relies on for its bystander.
        enemy->relationships->SetRel(player, "Hateful");
        return enemy;
    }
};

// Distances decide the result: the enemies stand 4 east and 2.5 west, the neutral 1.5 east. The
// neutral is skipped and 2.5 beats 4, so the direction must come out near (-1, 0).
TEST_F(TouchAimTest, AHeldAimStickAutoAimsAtTheNearestEnemyAndNeverASecondPlayersPad) {
    const Ref<Agent> player = startInArena("Soldier", {.players = 2, .edition = Edition::Phone});
    runFor(0.2s);
    const List<Ref<Agent>> players = gc->playerAgentList;
    ASSERT_EQ(players.size(), 2);
    // The order of the list is not assumed: the agent returned by startInArena is the touch
    // player, and the other one is the pad player.
    const Ref<Agent> second = players[1] == player ? players[0] : players[1];
    place(player, at(0));
    place(second, at(0, 4));
    enemyAt(at(4), player);
    enemyAt(at(-2.5F), player);
    spawnAgent("Slum", at(1.5F));  // a neutral one nearer still is passed over
    runFrames(3);

    // The stick is held without being pushed anywhere, so the direction read below can only come
    // from auto aim.
    touch()->_right_stick_controller->setIsTouching(true);
    runFrames(2);
    EXPECT_TRUE(touch()->AutoLocatedTarget());
    const Vec2 aimed = touch()->_right_stick_controller->AutoStickValue();
    EXPECT_NEAR(aimed.x, -1, 0.05F) << "toward the nearer enemy, west";
    EXPECT_GT(player->target->magnitude, 0.9F) << "the touch player aims at full length";
    EXPECT_EQ(second->target->magnitude, 0)
        << "the pad player's idle stick is not turned toward the touch player's enemy";

    // Letting go must bring the target's magnitude back to exactly 0, not merely leave it without
    // an enemy.
    touch()->_right_stick_controller->setIsTouching(false);
    runFrames(2);
    EXPECT_EQ(player->target->magnitude, 0);
}

TEST_F(TouchAimTest, TheHandAimMarksTheNearestThingInTheLineOfFireAndPassesOverLowFurniture) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    runFor(0.2s);
    place(player, at(0));
    // He stands in the same line as the furniture but twice as far off, so a low piece that is
    // passed over gives x at 4 instead of 2.
    const Ref<Agent> behind = spawnAgent("Slum", at(4));
    struct Row {
        const char* kind;
        bool marksTheObject;
    };
    for (const Row row : {Row{"Computer", true}, Row{"ChestBasic", true}, Row{"Table", false}, Row{"Chair", false}}) {
        const Ref<ObjectReal> object = spawnObject(row.kind, at(2));
        runFrames(3);
        bool located = false;
        Vec2 position;
        touch()->CheckAim({1, 0}, located, position, false);
        EXPECT_TRUE(located) << row.kind;
        const Vec2 expected = (row.marksTheObject ? object->tr : behind->tr)->position().xy();
        EXPECT_NEAR(position.x, expected.x, 0.01F) << row.kind;
        EXPECT_NEAR(position.y, expected.y, 0.01F) << row.kind;
        // Each piece goes before the next is spawned on the same spot; a leftover computer would
        // otherwise still be marked in the table's row.
        destroy(object->node());
        runFrames(2);
    }
    // Starts as true so that the check below passes only if CheckAim itself writes false.
    bool located = true;
    Vec2 position;
    touch()->CheckAim({0.09F, 0}, located, position, false);
    EXPECT_FALSE(located) << "too short a push aims at nothing";
}

// The selections overlap on purpose: the pad player opens first, the touch player opens second,
// and the pad player closes while the other is still choosing. Only the touch player's own calls
// may change the layer.
TEST_F(TouchAimTest, APadPlayersTargetSelectionLeavesTheTouchPlayersSelectionLayerAlone) {
    const Ref<Agent> player = startInArena("Soldier", {.players = 2, .edition = Edition::Phone});
    runFor(0.2s);
    const Ref<Agent> second = gc->playerAgentList[0] == player ? gc->playerAgentList[1] : gc->playerAgentList[0];
    const Ref<Node> layer = touch()->_ui_target_select_layer->node();

    second->mainGUI->invInterface->ShowTarget(give(second, "HackingTool"));
    runFrames(2);
    EXPECT_FALSE(touch()->_is_using_target) << "the pad player aims his own cursor";
    EXPECT_FALSE(layer->activeSelf());

    player->mainGUI->invInterface->ShowTarget(give(player, "HackingTool"));
    runFrames(2);
    EXPECT_TRUE(touch()->_is_using_target);
    second->mainGUI->invInterface->HideTarget();
    runFrames(2);
    EXPECT_TRUE(touch()->_is_using_target) << "closing the pad player's selection keeps the touch player's open";
    EXPECT_TRUE(layer->activeSelf());
    player->mainGUI->invInterface->HideTarget();
    // No frames run in between, so the flag has to drop within HideTarget itself.
    EXPECT_FALSE(touch()->_is_using_target);
}

TEST_F(TouchAimTest, AHeldAimStickSwingsTheTouchPlayersKnifeButNotAPadPlayersBesideHim) {
    const Ref<Agent> player = startInArena("Soldier", {.players = 2, .edition = Edition::Phone});
    runFor(0.2s);
    const Ref<Agent> second = gc->playerAgentList[0] == player ? gc->playerAgentList[1] : gc->playerAgentList[0];
    // Both get the same weapon, so a difference in swinging can only come from the controls.
    for (const Ref<Agent> agent : {player, second}) {
        agent->inventory->EquipWeapon(give(agent, "Knife"), false);
    }
    // The mode is a static setting, so the test fixes it itself before touching the stick.
    UISettingPanelWindow::ControlModeBool = true;
    runFrames(3);
    touch()->_right_stick_controller->setIsTouching(true);
    bool touchPlayerSwung = false;
    bool padPlayerSwung = false;
    // pressedFire is collected over all the frames because a look at the last one alone could miss
    // a swing that has already ended. The loop has to outlast the fifth of a second the stick must
    // be held.
    for (int frame = 0; frame < 40; ++frame) {
        runFrames(1);
        touchPlayerSwung = touchPlayerSwung || player->gun->pressedFire;
        padPlayerSwung = padPlayerSwung || second->gun->pressedFire;
    }
    touch()->_right_stick_controller->setIsTouching(false);
    EXPECT_TRUE(touchPlayerSwung) << "held past a fifth of a second, the stick swings the touch player's knife";
    EXPECT_FALSE(padPlayerSwung);
}

TEST_F(TouchAimTest, AutoAimNeverPicksAnEnemyBehindAClosedDoorButDoesThroughAnOpenOne) {
    const Ref<Agent> player = startInArena("Hobo", {.edition = Edition::Phone});
    runFor(0.2s);
    place(player, at(0, -2));
    // The door lies halfway between the player at y -2 and the enemy at y 2, squarely across the
    // line of fire.
    const Ref<Door> door = spawnObject("Door", at(0, 0)).as<Door>();
    ASSERT_TRUE(door);
    enemyAt(at(0, 2), player);
    runFrames(3);
    touch()->_right_stick_controller->setIsTouching(true);
    runFrames(2);
    EXPECT_FALSE(touch()->AutoLocatedTarget()) << "the shut door stands in the line of fire";
    // The stick stays held while the door opens, so auto aim has to find the enemy without a new
    // touch.
    door->OpenDoor(player);
    runFrames(3);
    // Separates a door that failed to open from an aim that failed to see through it.
    ASSERT_TRUE(door->open());
    EXPECT_TRUE(touch()->AutoLocatedTarget());
    EXPECT_NEAR(touch()->_right_stick_controller->AutoStickValue().y, 1, 0.05F);
    touch()->_right_stick_controller->setIsTouching(false);
}

TEST_F(TouchAimTest, ASpittingZombiePassesOverItsKindAndWithoutAnEnemyAutoAimTakesAMachineInReach) {
    const Ref<Agent> player = startInArena("Zombie", {.edition = Edition::Phone});
    runFor(0.2s);
    place(player, at(0));
    // The distances are 1, 1.5 and 3, so the right target is the farthest. None of the three is
    // made hateful through enemyAt, yet the man at x -3 is still chosen.
    const List<Ref<Agent>> near = {spawnAgent("Zombie", at(1)), spawnAgent("Slum", at(0, 1.5F)),
                                   spawnAgent("Slum", at(-3))};
    near[1]->statusEffects->AddStatusEffect("ZombieSpirit");
    runFrames(3);
    ASSERT_EQ(player->specialAbility, "ZombieSpit");
    // Holding the skill stick takes both the touched state and the start call, and the release
    // below mirrors them. The direction found is still read from the right stick.
    touch()->_skill_stick->setIsTouching(true);
    touch()->SkillStickStart();
    runFrames(2);
    EXPECT_TRUE(touch()->AutoLocatedTarget());
    EXPECT_NEAR(touch()->_right_stick_controller->AutoStickValue().x, -1, 0.05F)
        << "past the zombie and the one carrying a zombie's spirit, to the man in the west";
    touch()->_skill_stick->setIsTouching(false);
    touch()->SkillStickEnd();
    // The fallback to a machine is tested with nobody left, so everyone spawned above has to go
    // first.
    for (const Ref<Agent> agent : near) {
        destroy(agent->node());
    }
    runFrames(2);

    // With nobody about, a camera on the wall within 3 units is aimed at, and one farther off is not.
    spawnObject("SecurityCam", at(0, -3));
    runFrames(3);
    touch()->_right_stick_controller->setIsTouching(true);
    runFrames(2);
    EXPECT_TRUE(touch()->AutoLocatedTarget());
    EXPECT_NEAR(touch()->_right_stick_controller->AutoStickValue().y, -1, 0.1F);
    // The distance grows from 3 to 6.5 while the stick stays held, so a target already found must
    // be dropped again.
    place(player, at(0, 3.5F));
    runFrames(3);
    EXPECT_FALSE(touch()->AutoLocatedTarget()) << "farther than 3 units the camera is out of reach";
    touch()->_right_stick_controller->setIsTouching(false);
}

TEST_F(TouchAimTest, TheSkillControlIsAStickOnlyForAbilitiesThatAimAndAHeldOneIsHeldWithIt) {
    const Ref<Agent> player = startInArena("Soldier", {.edition = Edition::Phone});
    runFor(0.2s);
    const Ref<MobileControllerManager> manager = touch();
    const engine::InputPlayer& input = engine::InputMapper::player(0);
    struct Row {
        const char* ability;
        bool stick;
        bool held;
    };
    // The rows cover three cases: a stick that also holds the ability button, a stick that only
    // aims, and a plain button. The stick is driven in the button rows too, where it must not hold
    // the ability.
    for (const Row row : {Row{"WaterCannon", true, true}, Row{"Charge", true, true}, Row{"MindControl", true, false},
                          Row{"TranquilizerGun", true, false}, Row{"Toss", false, false}, Row{"AcidSpit", false, false},
                          Row{"Laptop", false, false}}) {
        SCOPED_TRACE(row.ability);
        player->specialAbility = row.ability;
        // The test calls this after changing the ability so that the control shown matches the new
        // one.
        manager->RefreashSpecialAbilityController();
        EXPECT_EQ(manager->_skill_stick->node()->activeSelf(), row.stick);
        EXPECT_EQ(manager->_skill_button->activeSelf(), !row.stick);
        manager->_skill_stick->setIsTouching(true);
        manager->SkillStickStart();
        runFrames(2);
        EXPECT_EQ(input.buttonHeld("SpecialAbilityJ"), row.held);
        manager->_skill_stick->setIsTouching(false);
        manager->SkillStickEnd();
        runFrames(2);
        EXPECT_FALSE(input.buttonHeld("SpecialAbilityJ")) << "letting go of the stick lets go of the ability";
    }
    // Toss showed the button in the rows above, so the stick that appears now is due to the
    // hoisted chair alone.
    player->specialAbility = "Toss";
    player->hoistingObject = spawnObject("Chair", at(3));
    manager->RefreashSpecialAbilityController();
    EXPECT_TRUE(manager->_skill_stick->node()->activeSelf()) << "something hoisted is thrown where the stick aims";
    player->hoistingObject = {};
    // The switch back is delayed by 0.1 seconds: two frames later the stick is still up, and after
    // a further 0.2 seconds the button has replaced it.
    manager->ResetSkillControlType(false, 0.1F);
    runFrames(2);
    EXPECT_TRUE(manager->_skill_stick->node()->activeSelf()) << "the button comes back a tenth of a second later";
    runFor(0.2s);
    EXPECT_FALSE(manager->_skill_stick->node()->activeSelf());
    EXPECT_TRUE(manager->_skill_button->activeSelf());
}

}  // namespace
}  // namespace gorvanth
