// Walking, knock-backs, holes and facings in the running game.
#include <string>
#include <vector>

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "platform/quornel_qelv_sdk.h"
#include "support/game_test.h"
#include "weapons/bullet.h"
#include "weapons/melee.h"
#include "world/tiles/hole.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Fixture for the tests below: each test gets a freshly started arena whose first player is a
// Soldier, already spawned when the test body begins. Movement tests share one pattern: place the
// player, clear its velocity, post input, run frames, then read the rigid body.
class MovementGameTest : public GameTest {
protected:
    /// Holds the first player's stick where it is pointed, on a pad plugged in for it.
    void holdStick(Vec2 direction) {
        using namespace engine;
        // The keyboard tests set this field to another value, so the stick claims it again on each
        // call.
        player->controllerType = "Pad";
        // The pad is announced once per test. The flag starts false again for the next test
        // because the fixture is built anew.
        if (!padPlugged) {
            Input::post(PadConnectedEvent{.padId = kPad});
            padPlugged = true;
        }
        // One post per axis is enough for a long walk: the stick counts as held there until
        // another value is posted. An empty vector therefore centres the stick, which is how
        // callers let go.
        Input::post(PadControlEvent{.padId = kPad, .control = PadControl::LeftStickX, .value = direction.x});
        Input::post(PadControlEvent{.padId = kPad, .control = PadControl::LeftStickY, .value = direction.y});
    }

    static constexpr int kPad = 1;
    bool padPlugged = false;

    // Length only, so a test that cares about direction has to check the heading separately.
    float speed() const { return player->rigidBody2D->velocity().length(); }

    // Runs after the GameTest base is constructed and before the test body, so tests can use the
    // player without a null check.
    Ref<Agent> player = startInArena("Soldier");
};

TEST_F(MovementGameTest, APlayerOfSpeedOneSettlesAtFourUnitsASecondStraightAndDiagonally) {
    player->SetSpeed(1);
    EXPECT_EQ(player->speedMax, 2000);
    // The diagonal (0.7, 0.7) has length 0.99, so it must reach the same 4 as a straight push.
    // Adding two full axes would give about 5.7 instead.
    for (const Vec2 direction : {Vec2(1, 0), Vec2(0.7F, 0.7F), Vec2(-1, 0)}) {
        // Position and velocity are both reset, so no direction inherits speed from the one before
        // and the walks do not add up to a collision with a wall.
        place(player, at(0));
        player->rigidBody2D->setVelocity({});
        holdStick(direction);
        runFor(1.5s);
        EXPECT_NEAR(speed(), 4, 0.05F) << direction.x << ", " << direction.y;
        const Vec2 heading = player->rigidBody2D->velocity().normalized();
        // Both vectors have length one, so the dot product is the cosine of the angle between
        // them; 0.99 allows about eight degrees of error.
        EXPECT_NEAR(dot(heading, direction.normalized()), 1, 0.01F);
    }
    holdStick({});
    runFor(1s);
    EXPECT_LT(speed(), 0.05F) << "without input the drag brings it to rest";
}

// Opposite keys must cancel per axis: left and right together leave up in force, and on their own
// they leave the player standing.
TEST_F(MovementGameTest, KeysWalkWhenOneOfAPairIsHeldAndOppositeKeysCancel) {
    player->SetSpeed(1);
    player->controllerType = "Keyboard";
    struct Row {
        bool left, right, up, down;
        Vec2 heading;
    };
    // Each row lists left, right, up, down and the heading they should give; an empty heading
    // means no walking at all.
    const Row rows[] = {{false, true, true, false, Vec2(1, 1).normalized()},
                        {true, true, false, false, Vec2()},
                        {true, true, true, false, Vec2(0, 1)}};
    for (const Row& row : rows) {
        place(player, at(0));
        player->rigidBody2D->setVelocity({});
        using engine::Key;
        // All four keys are posted for each row, releases included, so a key held in the previous
        // row cannot leak into this one.
        for (const auto [key, down] :
             {std::pair{Key::A, row.left}, {Key::D, row.right}, {Key::W, row.up}, {Key::S, row.down}}) {
            engine::Input::post(engine::KeyEvent{.key = key, .down = down});
        }
        runFor(1.5s);
        // A zero vector has no direction to compare, so the cancelled row checks for rest and for
        // the walking flag instead.
        if (row.heading == Vec2()) {
            EXPECT_LT(speed(), 0.05F);
            EXPECT_FALSE(player->walking);
        } else {
            EXPECT_NEAR(speed(), 4, 0.05F);
            EXPECT_NEAR(dot(player->rigidBody2D->velocity().normalized(), row.heading), 1, 0.01F);
        }
    }
}

// Let go of the keys at four units a second, a player slides to rest under the drag of ten, about four tenths of a
// unit. The phone's stop-on-release setting stops it dead instead, except a courier, who always rolls on.
TEST_F(MovementGameTest, ReleasedKeysLetThePlayerSlideToRestUnlessThePhoneSettingStopsItDead) {
    player->SetSpeed(1);
    player->controllerType = "Keyboard";
    struct Row {
        const char* what;
        bool stopOnRelease;
        const char* originalName;
        bool slides;
    };
    // The second and third rows differ only in the name, which pins the exception on the name
    // rather than on the setting.
    const Row rows[] = {{"by default", false, "Soldier", true},
                        {"with the setting", true, "Soldier", false},
                        {"a courier with the setting", true, "Courier", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // This setting is static and outlives the player and the fixture, which is why the test
        // puts it back to false at the end.
        QuornelQELVSDK::IsMoveInertiaOff = row.stopOnRelease;
        // Only the name is changed; the agent is still the spawned Soldier with its usual weight
        // and drag, so the slide distances stay comparable.
        player->agentOriginalName = row.originalName;
        // Starts well to the west because 1.5 seconds at up to 4 units a second covers nearly 6
        // units eastward.
        place(player, at(-8));
        player->rigidBody2D->setVelocity({});
        engine::Input::post(engine::KeyEvent{.key = engine::Key::D, .down = true});
        runFor(1.5s);
        ASSERT_NEAR(speed(), 4, 0.05F);
        const float released = player->tr->position().x;
        engine::Input::post(engine::KeyEvent{.key = engine::Key::D, .down = false});
        runFrames(2);
        // Two frames are too short for drag alone to bring 4 below 1, so a speed under 1 here
        // means the player was stopped outright.
        EXPECT_EQ(speed() > 1, row.slides) << "just after the release";
        runFor(1s);
        EXPECT_LT(speed(), 0.05F);
        const float slide = player->tr->position().x - released;
        // With drag 10 the speed decays from 4 over a distance of about 4 / 10 = 0.4 units; the
        // bounds leave room for the frames around the release.
        if (row.slides) {
            EXPECT_GT(slide, 0.3F);
            EXPECT_LT(slide, 0.55F);
        } else {
            EXPECT_LT(slide, 0.1F);
        }
    }
    QuornelQELVSDK::IsMoveInertiaOff = false;
    player->agentOriginalName = "Soldier";
}

// Feeds PlayerMovement raw axis values and reads the resulting jumpDirection, so the shaping of
// the stick is tested apart from speed and physics.
TEST_F(MovementGameTest, TheStickDropsSmallAxesSnapsNearlyStraightOnesAndDoorwaysAndConfusionBendIt) {
    struct Row {
        Vec2 stick;
        int doorStuck;
        bool confused;
        Vec2 move;
    };
    // The dead zone ends between 0.17 and 0.18: the first x is dropped, while 0.18 beside 0.5
    // survives. In (-0.9, 0.2) the 0.2 is outside the dead zone, yet the strong x snaps the move
    // to (-1, 0). Door value 1 shrinks a downward push to 0.01 and leaves an upward one whole;
    // value 4 shrinks a push to the right. Confusion reverses the move.
    const Row rows[] = {
        {{0.17F, 0.9F}, 0, false, {0, 1}},        {{0.5F, 0.5F}, 0, false, {0.5F, 0.5F}},
        {{0.18F, 0.5F}, 0, false, {0.18F, 0.5F}}, {{-0.9F, 0.2F}, 0, false, {-1, 0}},
        {{0, -1}, 1, false, {0, -0.01F}},         {{0, 1}, 1, false, {0, 1}},
        {{1, 0}, 4, false, {0.01F, 0}},           {{1, 0}, 0, true, {-1, 0}},
    };
    player->controllerType = "Pad";
    runFrames(1);
    // Writes the axes straight into slot 0, the first player's, and calls the movement at once. No
    // frame runs in between, so input handling gets no chance to replace the values.
    const auto step = [&](Vec2 stick) {
        gc->playerControl->heldAxisX[0] = stick.x;
        gc->playerControl->heldAxisY[0] = stick.y;
        player->movement->PlayerMovement();
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.stick.x << ", " << row.stick.y << " door " << row.doorStuck);
        // Both states stay on the player between rows, so each row sets them even when it wants
        // them off.
        player->confused = row.confused;
        player->doorStuck = row.doorStuck;
        step(row.stick);
        // Holds for the doorway rows too: a push cut down to 0.01 still counts as walking.
        EXPECT_TRUE(player->walking);
        EXPECT_NEAR(player->jumpDirection.x, row.move.x, 1e-4F);
        EXPECT_NEAR(player->jumpDirection.y, row.move.y, 1e-4F);
    }
    // The last row leaves the player confused, so both states are cleared before the dead zone is
    // tried alone.
    player->confused = false;
    player->doorStuck = 0;
    step({0.1F, -0.17F});
    EXPECT_FALSE(player->walking) << "both axes fall inside the dead zone";
}

// Walks the player from dry floor into the pool. The order matters: first in the water, then the
// hop finished, then a second to settle, because speed during the hop is not wading speed.
TEST_F(MovementGameTest, APlayerHopsIntoALakeAndWadesAtSixTenthsOfItsSpeed) {
    player->SetSpeed(1);
    // A pool of water tiles east of the player, as a lake lays them down.
    gc->loadLevel->hasLakes = true;
    // Marks a block of seven by seven tiles, wide enough that the player is still wading when its
    // speed is read.
    for (int east = 2; east <= 8; ++east) {
        for (int north = -3; north <= 3; ++north) {
            gc->tileInfo->GetTileData(at(static_cast<float>(east), static_cast<float>(north)))->water = true;
        }
    }
    runFrames(2);
    place(player, at(-1));
    holdStick({1, 0});
    ASSERT_TRUE(runUntil([&] { return player->underWater(); }, 3s));
    EXPECT_TRUE(runUntil([&] { return !player->jumped; }, 1s));
    runFor(1s);
    // 4 * 0.6 = 2.4 units a second, measured with the stick still fully pushed.
    EXPECT_NEAR(speed(), 4 * 0.6F, 0.05F);
}

// Follows one knock-back through its phases. The checks right after the call run before any frame,
// so they see the bare impulse; the later ones sample the timers on both sides of their limits.
TEST_F(MovementGameTest, AKnockBackOfNinetyGivesAnImpulseOfFourAndAHalfAndThreeTenthsOfBounce) {
    place(player, at(0));
    runFrames(2);
    const Ref<Node> blast = Node::create("Blast");
    blast->setPosition(Vec2(at(-1)));
    // The impulse adds to whatever motion the body has, so it starts from zero to make the 9 units
    // a second exact.
    player->rigidBody2D->setVelocity({});
    player->movement->KnockBack(blast, 90, {});
    // The push lands while the body still weighs 0.5; the bouncy phase makes it heavier but keeps the speed.
    EXPECT_NEAR(player->rigidBody2D->velocity().x, 4.5F / 0.5F, 0.01F);
    EXPECT_NEAR(player->rigidBody2D->velocity().y, 0, 0.01F);
    EXPECT_TRUE(player->bouncy);
    EXPECT_FLOAT_EQ(player->rigidBody2D->mass(), 1.25F);
    // The stun lock has two stages: 1 at once, 2 while the bounce is ending, and 0 only after the
    // bounce is over.
    EXPECT_EQ(player->stunLocked, 1);
    runFor(0.25s);
    EXPECT_TRUE(player->bouncy);
    EXPECT_EQ(player->stunLocked, 2);
    // Now 0.35 seconds in. Together with the check at 0.25 this brackets the 0.3 second bounce
    // without relying on the exact frame.
    runFor(0.1s);
    EXPECT_FALSE(player->bouncy);
    EXPECT_EQ(player->movement->curPhysicsType, "Normal");
    EXPECT_FLOAT_EQ(player->rigidBody2D->mass(), 0.5F);
    runFor(0.1s);
    EXPECT_EQ(player->stunLocked, 0);
}

// Checks the strength calculation alone, without pushing anything: traits and the challenge
// multiply, and the result is kept between 0 and 360.
TEST_F(MovementGameTest, TraitsAndTheChallengeScaleTheStrengthOfAKnockBack) {
    struct Row {
        const char* trait;
        float strength;
        float scaled;
    };
    // Without a trait 400 is cut to 360. KnockbackMore multiplies by 1.5, so 300 would be 450 and
    // is cut as well, while 100 gives 150. KnockbackLess takes a third off, 150 to 100, and
    // KnockbackLess2 halves. A negative strength becomes 0 and does not turn into a pull.
    const Row rows[] = {{"", 400, 360},
                        {"KnockbackMore", 300, 360},
                        {"KnockbackMore", 100, 150},
                        {"KnockbackLess", 150, 100},
                        {"KnockbackLess2", 100, 50},
                        {"", -20, 0}};
    for (const Row& row : rows) {
        // Traits last until removed, so all three are cleared before each row; otherwise the
        // factors of earlier rows would multiply in.
        for (const char* trait : {"KnockbackMore", "KnockbackLess", "KnockbackLess2"}) {
            player->statusEffects->RemoveTrait(trait);
        }
        // An empty string marks a row that is to run with no trait.
        if (*row.trait != '\0') {
            player->statusEffects->AddTrait(row.trait);
        }
        EXPECT_FLOAT_EQ(player->movement->FindKnockBackStrength(row.strength), row.scaled) << row.trait;
    }
    // The last row had no trait, so only this one is active: 100 * 0.5 * 1.5 = 75.
    player->statusEffects->AddTrait("KnockbackLess2");
    gc->challenges->add("BigKnockbackForAll");
    EXPECT_FLOAT_EQ(player->movement->FindKnockBackStrength(100), 75)
        << "KnockbackLess2 halves, the challenge adds half";
}

// The move and the reappearance are separate steps: at 0.6 seconds the body is already at the
// target while the teleporting flag is still set.
TEST_F(MovementGameTest, ATeleportVanishesForAMomentAndLandsWhereItWasSent) {
    place(player, at(0));
    runFrames(2);
    player->Teleport(Vec3(at(6, 6)));
    EXPECT_TRUE(player->teleporting);
    // fakeDead hides the player for the length of the teleport; the real dead flag must stay
    // false, as checked at the end.
    EXPECT_TRUE(player->fakeDead);
    runFor(0.6s);
    EXPECT_NEAR(distance(player->tr->position().xy(), at(6, 6)), 0, 0.01F);
    EXPECT_TRUE(player->teleporting) << "still out of sight";
    // Waits on the flag instead of a fixed time, then confirms that each state the teleport may
    // have changed is back to normal.
    ASSERT_TRUE(runUntil([&] { return !player->teleporting; }, 1s));
    EXPECT_FALSE(player->fakeDead);
    EXPECT_FALSE(player->bulletsCanPass);
    EXPECT_FALSE(player->dead());
    EXPECT_EQ(player->movement->curPhysicsType, "Normal");
}

TEST_F(MovementGameTest, ATripHoldsThePlayerDownUntilItGetsUpAndAJumpLands) {
    place(player, at(0));
    runFrames(2);
    player->Trip({});
    EXPECT_TRUE(player->Tripped());
    EXPECT_EQ(player->GetCurSpeed(), 0);
    // A second trip while already down must not leave the player stuck: it still has to get up
    // within the three seconds below.
    player->Trip({});
    EXPECT_TRUE(runUntil([&] { return !player->Tripped(); }, 3s));
    EXPECT_GT(player->GetCurSpeed(), 0);

    player->Jump();
    EXPECT_TRUE(player->jumped);
    EXPECT_TRUE(runUntil([&] { return !player->jumped; }, 1s));
    // No frame runs between the jump and UnJump, so the flag must be cleared by the call itself
    // and not by the landing.
    player->Jump();
    player->UnJump();
    EXPECT_FALSE(player->jumped);
}

// SetPhysics picks mass and drag from the kind, the skates and the agent's state, and applies them
// at once, so no frames are run here.
TEST_F(MovementGameTest, SkatesSetTheWeightOfEachPhysicsKindUnlessSlowedOrHeld) {
    struct Row {
        const char* type;
        std::vector<const char*> traits;
        std::vector<const char*> effects;
        bool special;
        bool inHole;
        const char* kind;
        float mass;
        float drag;
    };
    // Plain agents follow the kind alone. Skates, or being a Courier, give mass 0.75 and drag
    // 1.75; the better skates or the Courier's special lower the drag to 1.25, the special only
    // for Normal here. Slow cancels the skates unless Fast is present too. A hole cancels them for
    // Normal but not for Ice or Lunge, and ReallyNormal ignores them altogether.
    const Row rows[] = {
        {"Soldier", {}, {}, false, false, "Normal", 0.5F, 10},
        {"Soldier", {}, {}, false, false, "Bouncy", 1.25F, 3.75F},
        {"Soldier", {}, {}, false, false, "Ice", 2.5F, 0.7F},
        {"Soldier", {"RollerSkates"}, {}, false, false, "Normal", 0.75F, 1.75F},
        {"Soldier", {"RollerSkates2"}, {}, false, false, "Lunge", 0.75F, 1.25F},
        {"Soldier", {"RollerSkates2"}, {}, false, false, "ReallyNormal", 0.5F, 10},
        {"Courier", {}, {}, true, false, "Normal", 0.75F, 1.25F},
        {"Courier", {}, {}, true, false, "Ice", 0.75F, 1.75F},
        {"Courier", {}, {}, true, false, "Bouncy", 0.75F, 1.75F},
        {"Courier", {}, {}, false, false, "Normal", 0.75F, 1.75F},
        {"Soldier", {"RollerSkates"}, {"Slow", "Fast"}, false, false, "Normal", 0.75F, 1.75F},
        {"Soldier", {"RollerSkates"}, {"Slow"}, false, false, "Normal", 0.5F, 10},
        {"Soldier", {"RollerSkates"}, {}, false, true, "Normal", 0.5F, 10},
        {"Soldier", {"RollerSkates"}, {}, false, true, "Ice", 0.75F, 1.75F},
        {"Soldier", {"RollerSkates"}, {}, false, true, "Lunge", 0.75F, 1.75F},
    };
    float east = -3;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.type) + " " + row.kind);
        // A new agent per row keeps traits, effects and flags from carrying over. Fifteen rows
        // half a step apart run from -3 to 4, so no two spawn on the same spot.
        const Ref<Agent> someone = spawnAgent(row.type, at(east, 3));
        east += 0.5F;
        for (const char* trait : row.traits) {
            someone->statusEffects->AddTrait(trait);
        }
        for (const char* effect : row.effects) {
            someone->statusEffects->AddStatusEffect(effect);
        }
        someone->oma->setSuperSpecialAbility(row.special);
        // Sets the state directly; there is no hole in the arena, so nothing else about falling
        // takes part.
        someone->setFellInHole(row.inHole);
        someone->movement->SetPhysics(row.kind);
        EXPECT_FLOAT_EQ(someone->rigidBody2D->mass(), row.mass);
        EXPECT_FLOAT_EQ(someone->rigidBody2D->drag(), row.drag);
        // A kind that SetPhysics does not know is still recorded as the current one, but the body
        // keeps the weight it had.
        someone->movement->SetPhysics("Sideways");
        EXPECT_EQ(someone->movement->curPhysicsType, "Sideways");
        EXPECT_FLOAT_EQ(someone->rigidBody2D->mass(), row.mass);
    }
}

// Two timers are told apart here: the bounce, which a new knock-back restarts, and the stun lock,
// which keeps to its first schedule.
TEST_F(MovementGameTest, TheBouncyPhaseLastsByStrengthFromTheLatestKnockBackAndTheStunLockRunsOn) {
    place(player, at(0));
    runFrames(2);
    const Ref<Node> blast = Node::create("Blast");
    blast->setPosition(Vec3(at(-1)));
    struct Row {
        float strength;
        float seconds;
    };
    // The length grows with strength up to half a second; 200 and 600 last equally long.
    for (const Row row : {Row{30, 0.2F}, Row{90, 0.3F}, Row{200, 0.5F}, Row{600, 0.5F}}) {
        SCOPED_TRACE(row.strength);
        // The stun lock outlasts the bounce, so the next row has to wait for it or it would begin
        // inside the previous one.
        ASSERT_TRUE(runUntil([&] { return player->stunLocked == 0; }, 1s));
        const float began = Time::time();
        player->movement->KnockBack(blast, row.strength, {});
        EXPECT_TRUE(player->bouncy);
        EXPECT_EQ(player->movement->curPhysicsType, "Bouncy");
        ASSERT_TRUE(runUntil([&] { return !player->bouncy; }, 1s));
        EXPECT_NEAR(Time::time() - began, row.seconds, 0.04F);
        EXPECT_EQ(player->movement->curPhysicsType, "Normal");
    }

    ASSERT_TRUE(runUntil([&] { return player->stunLocked == 0; }, 1s));
    // Timeline from here: hits at 0 and 0.1, checks at 0.25, bounce over at 0.1 + 0.2 = 0.3, stun
    // lock over at 0.4 as if only the first hit had happened.
    const float began = Time::time();
    player->movement->KnockBack(blast, 30, {});
    EXPECT_EQ(player->stunLocked, 1);
    runFor(0.1s);
    player->movement->KnockBack(blast, 30, {});
    runFor(0.15s);
    // A single hit of strength 30 would have stopped bouncing at 0.2, so still bouncing at 0.25
    // proves the restart.
    EXPECT_TRUE(player->bouncy) << "the second knock-back starts its wait anew";
    EXPECT_EQ(player->stunLocked, 2) << "the first stun lock is neither restarted nor extended";
    ASSERT_TRUE(runUntil([&] { return !player->bouncy; }, 1s));
    EXPECT_NEAR(Time::time() - began, 0.3F, 0.04F);
    ASSERT_TRUE(runUntil([&] { return player->stunLocked == 0; }, 1s));
    EXPECT_NEAR(Time::time() - began, 0.4F, 0.04F);
}

// The second stop begins while the first has the drag at 100. If it took that 100 for the value to
// restore, the player would be left almost unable to move.
TEST_F(MovementGameTest, TwoStopsInOneFramePutTheDragBackAsItWas) {
    const float drag = player->rigidBody2D->drag();
    player->start(player->TemporarilyStop());
    player->start(player->TemporarilyStop());
    // Read before any frame, so starting the coroutine must already raise the drag and not wait
    // for the next update.
    EXPECT_FLOAT_EQ(player->rigidBody2D->drag(), 100);
    runFrames(2);
    EXPECT_FLOAT_EQ(player->rigidBody2D->drag(), drag);
}

// The player is turned while the other agent stays due east, so rotation 0 looks at it, 180 away
// from it and 90 past it at a right angle.
TEST_F(MovementGameTest, APlayerSeesAPersonInFrontOfItButNotBehindIt) {
    place(player, at(0));
    const Ref<Agent> other = spawnAgent("Slum", at(4));
    runFrames(2);
    const Ref<Movement> eyes = player->movement;
    player->rigidBody2D->setRotation(0);
    // A frame runs after each turn so that the sight checks work from the new rotation.
    runFrames(1);
    EXPECT_TRUE(eyes->HasLOSObject(other, "Normal"));
    EXPECT_TRUE(eyes->HasLOSObject360(other));
    EXPECT_TRUE(eyes->HasLOSPosition(other->tr->position(), "Normal"));
    EXPECT_TRUE(eyes->InVisionBounds(other));
    player->rigidBody2D->setRotation(180);
    runFrames(1);
    EXPECT_FALSE(eyes->HasLOSObject(other, "Normal")) << "outside the view cone";
    EXPECT_FALSE(eyes->HasLOSObject(other, "Behind")) << "the 135 degrees straight behind are blind";
    EXPECT_TRUE(eyes->HasLOSObject(other, "360"));
    player->rigidBody2D->setRotation(90);
    runFrames(1);
    // A blind sector of 135 degrees reaches 67.5 to each side of straight back, so it begins 112.5
    // degrees from the facing; at 90 degrees the other is still outside it.
    EXPECT_TRUE(eyes->HasLOSObject(other, "Behind")) << "square to the facing is still seen";
}

// The bystander stands halfway between shooter and target, so only its relation and state decide
// whether the line is clear.
TEST_F(MovementGameTest, AShotLineIsBlockedByBystandersThatAreNotHostileAliveOrDead) {
    place(player, at(0));
    const Ref<Agent> target = spawnAgent("Slum", at(6));
    const Ref<Agent> bystander = spawnAgent("Slum", at(3));
    runFrames(2);
    const Ref<Movement> eyes = player->movement;
    player->relationships->SetRel(target, "Hateful");
    struct Row {
        const char* relation;
        bool dead;
        bool clear;
    };
    // A dead Neutral still blocks, so death does not open the line; a Hateful bystander does not
    // block, since hitting it is acceptable.
    for (const Row row : {Row{"Neutral", false, false}, Row{"Neutral", true, false}, Row{"Aligned", false, false},
                          Row{"Hateful", false, true}}) {
        SCOPED_TRACE(testing::Message() << row.relation << (row.dead ? " dead" : ""));
        player->relationships->SetRel(bystander, row.relation);
        bystander->setDead(row.dead);
        EXPECT_EQ(eyes->HasShotLine(target), row.clear);
    }
    bystander->setDead(false);
    // It goes back to Neutral, a relation that blocked a moment ago, so a clear line can only come
    // from its new position.
    place(bystander, at(3, 3));
    runFrames(2);
    player->relationships->SetRel(bystander, "Neutral");
    EXPECT_TRUE(eyes->HasShotLine(target)) << "a bystander off the line is no matter";
}

TEST_F(MovementGameTest, TheVisionBoxesLeaveOutTheirBorders) {
    runFrames(1);
    const Ref<Movement> eyes = player->movement;
    // Built from the player's stored position, the one the bounds are measured from, rather than
    // read from the transform.
    const Vec3 here(player->curPosX, player->curPosY, 0);
    // The point is about 18.95 units away along the diagonal but within 13.44 on each axis, which
    // shows the region is a box and not a circle.
    EXPECT_TRUE(eyes->InVisionBoundsPos(here + Vec3(13.4F, -13.4F, 0)));
    // Stepping back from the player's place keeps the sums exact, so these lie on the borders themselves.
    EXPECT_FALSE(eyes->InVisionBoundsPos(here - Vec3(13.44F, 0, 0)));
    EXPECT_FALSE(eyes->InVisionBoundsPos(here - Vec3(0, 13.44F, 0)));
    EXPECT_FALSE(eyes->InVisionBoundsPos(here + Vec3(13.45F, 0, 0)));
}

TEST_F(MovementGameTest, AutoAimLeadsABulletOntoAMovingTarget) {
    place(player, at(0));
    const Ref<Agent> target = spawnAgent("Slum", at(6));
    runFrames(2);
    const Ref<Bullet> bullet = gc->spawnerMain->SpawnBullet(player->tr->position(), bulletStatus::Normal, player);
    ASSERT_TRUE(bullet);
    bullet->speed = 10;
    const Vec2 offset = target->tr->position().xy() - player->tr->position().xy();
    // No frame runs after this, so the target has a velocity but is still at the measured offset
    // when AutoAim reads it.
    target->rigidBody2D->setVelocity({0, 2});
    // |offset + v t| = 10 t has the one positive root t = |offset| / sqrt(100 - 4) when v is square to the offset.
    const float lead = offset.length() / std::sqrt(96.0F);
    const Vec2 aimed = (offset + Vec2(0, 2) * lead).normalized();
    bullet->movement->AutoAim(player, target, bullet);
    // The lead angle has sine 2 / 10, about 11.5 degrees. Aiming straight at the target would give
    // a dot product near 0.98, so the tolerance of 0.001 tells the two apart.
    EXPECT_NEAR(dot(bullet->tr->up(), aimed), 1, 1e-3F);
}

TEST_F(MovementGameTest, APlayerMayTeleportOnlyFarEnoughFromWhatItTeleportsTo) {
    place(player, at(0));
    // Dividing by 0.64 turns a distance into the steps at() counts in, so the two agents stand
    // just inside and just outside seven units.
    const Ref<Agent> near = spawnAgent("Slum", at(6.99F / 0.64F - 0.01F));
    const Ref<Agent> far = spawnAgent("Slum", at(7.01F / 0.64F));
    runFrames(2);
    EXPECT_EQ(player->CanTeleport(false), "Yes");
    // The answers are reason strings, with "Yes" for allowed. Being the player itself is reported
    // ahead of being too close.
    EXPECT_EQ(player->CanTeleportToObject(player, false), "CantTeleportToSelf");
    EXPECT_EQ(player->CanTeleportToObject(near, false), "CantTeleportTooCloseObject");
    EXPECT_EQ(player->CanTeleportToObject(far, false), "Yes");
    // An empty target has no distance to fail, so it is allowed.
    EXPECT_EQ(player->CanTeleportToObject({}, false), "Yes");
    gc->lockdown = true;
    EXPECT_EQ(player->CanTeleport(false), "CantTeleportLockdown");
    // The lockdown is still on here; the trait overrides it.
    player->statusEffects->AddTrait("TeleportAnytime");
    EXPECT_EQ(player->CanTeleport(false), "Yes");
}

TEST_F(MovementGameTest, FacingPicksTheBodySpritesOfTheDirection) {
    struct Row {
        float angle;
        const char* direction;
        const char* body;
        const char* head;
        bool eyes;
    };
    // Facing north shows the back of the head, so that row expects no eyes.
    const Row rows[] = {{0, "E", "SoldierE", "HeadE", true}, {90, "N", "SoldierN", "HeadN", false}};
    for (const Row& row : rows) {
        player->rigidBody2D->setRotation(row.angle);
        // The facing needs a few frames to pass from the body's rotation to playerDir and on to
        // the sprites.
        runFrames(3);
        EXPECT_EQ(player->playerDir, row.direction);
        const Ref<AgentHitbox> hitbox = player->agentHitboxScript;
        ASSERT_TRUE(hitbox->body->sprite());
        EXPECT_EQ(hitbox->body->sprite()->name, row.body);
        EXPECT_EQ(hitbox->head->sprite()->name, row.head);
        // Eyes can be hidden in three ways: renderer off, no sprite, or the sprite named "Clear".
        // The order of the tests keeps an empty sprite from being read.
        const bool eyesShown =
            hitbox->eyes->enabled() && hitbox->eyes->sprite() && hitbox->eyes->sprite()->name != "Clear";
        EXPECT_EQ(eyesShown, row.eyes) << row.direction;
        if (row.eyes) {
            EXPECT_EQ(hitbox->eyes->sprite()->name, "EyesE");
        }
    }
}

// One hole opens under the player and one just beyond the other agent, so both kinds of fall run
// side by side.
TEST_F(MovementGameTest, APlayerComesBackFromAHoleHurtAndAnNPCDiesDroppingItsKey) {
    gc->lightingType = "None";  // a lit floor gives the dropped key a light, which has no template yet
    const Ref<Agent> npc = spawnAgent("Slum", at(3.4F));
    give(npc, "Key");
    place(player, at(-4));
    runFor(0.5s);
    // Read before the holes appear, as the baseline for the 30 health a fall costs.
    const float playerHealth = player->health;
    gc->spawnerMain->SpawnHole({}, Vec3(at(-4)), {1, 1, 1}, 0, false, false);
    gc->spawnerMain->SpawnHole({}, Vec3(at(4)), {1, 1, 1}, 0, false, false);
    runFor(0.5s);
    // A non-player keeps its feet at the edge of a hole until something knocks it in.
    EXPECT_FALSE(npc->FellInHole());
    const Ref<Node> blast = Node::create("Blast");
    blast->setPosition(Vec2(at(2)));
    // The blast is west of the agent and the hole is east of it, so even a weak push of 20 carries
    // it over the edge.
    npc->movement->KnockBack(blast, 20, {});
    ASSERT_TRUE(runUntil([&] { return player->FellInHole() && npc->FellInHole(); }, 1s));
    EXPECT_TRUE(runUntil([&] { return !player->FellInHole(); }, 2s));
    EXPECT_FLOAT_EQ(player->health, playerHealth - 30);
    // The fall is recorded as the death method even though the player survives it, so this field
    // alone does not mean death.
    EXPECT_EQ(player->deathMethod, "FellInHole");
    EXPECT_FALSE(player->dead());
    EXPECT_TRUE(player->agentSpriteTransform->activeInHierarchy()) << "the player comes back in sight";

    ASSERT_TRUE(runUntil([&] { return npc->deathMethod == "FellInHole"; }, 1s));
    EXPECT_TRUE(npc->dead());
    // The key must turn up beside the player and not in the pit, where it could not be reached.
    bool keyByPlayer = false;
    for (const Ref<Item>& item : gc->itemList) {
        if (item->invItem && item->invItem->invItemName == "Key") {
            keyByPlayer = distance(item->tr->position().xy(), player->tr->position().xy()) < 1.5F;
        }
    }
    EXPECT_TRUE(keyByPlayer);
}

TEST_F(MovementGameTest, AFallenPlayerComesBackOnTheGroundItLastStoodOnAndNotAtItsStart) {
    const Vec2 start = player->tr->position().xy();
    // A hole can show up as a flag on the tile or as an object overlapping the spot, so either one
    // counts.
    const auto overAHole = [&](Vec2 spot) {
        const Shared<TileData> tile = gc->tileInfo->GetTileData(spot);
        return (tile && tile->hole) || static_cast<bool>(gc->tileInfo->IsOverlapping(spot, "Hole"));
    };
    // One complete fall: in, out again, and exactly 30 health lost. Both cases below must pass
    // through it.
    const auto fallAndReturn = [&] {
        const float healthBefore = player->health;
        EXPECT_TRUE(runUntil([&] { return player->FellInHole(); }, 3s));
        EXPECT_TRUE(runUntil([&] { return !player->FellInHole(); }, 2s));
        EXPECT_FLOAT_EQ(player->health, healthBefore - 30);
    };

    // Walking into a pit: back where it was two safe records ago, a step short of the edge.
    place(player, at(-6));
    // Standing still for a second lets the game record safe ground here, far from the starting
    // point.
    runFor(1s);
    gc->spawnerMain->SpawnHole({}, Vec3(at(-9)), {3, 3, 1}, 0, false, false);
    holdStick({-1, 0});
    fallAndReturn();
    // The stick must be let go once the player is back, or it would walk straight into the pit
    // again.
    holdStick({});
    Vec2 landed = player->tr->position().xy();
    EXPECT_FALSE(overAHole(landed));
    EXPECT_GT(distance(landed, start), 3) << "not sent back to where the floor began";
    EXPECT_LT(distance(landed, at(-9)), 4);

    // A pit that opens under a player standing still: its last safe ground is the pit, so it lands two to five
    // units off on each axis, clear of it.
    place(player, at(6, 6));
    runFor(1s);
    const Vec2 stood = player->tr->position().xy();
    // Opens exactly where the player stands, so its recent safe ground is now over the pit.
    gc->spawnerMain->SpawnHole({}, Vec3(stood), {2, 2, 1}, 0, false, false);
    fallAndReturn();
    landed = player->tr->position().xy();
    EXPECT_FALSE(overAHole(landed));
    const Vec2 offset = landed - stood;
    // The larger of the two axis offsets is compared, since the landing distance is chosen per
    // axis; the extra 0.01 absorbs rounding.
    EXPECT_LE(std::max(std::abs(offset.x), std::abs(offset.y)), 5.01F);
    EXPECT_GE(std::max(std::abs(offset.x), std::abs(offset.y)), 1.99F);
    EXPECT_GT(distance(landed, start), 3);
    runFor(2s);
    EXPECT_FALSE(player->FellInHole()) << "it does not fall straight back in";
}

}  // namespace
}  // namespace gorvanth
