/*
 * Checks the movement component without a running game, first its static conversions between
 * angles, compass names and bytes, then its pushes and turns on a single loose body. The fixture
 * puts an inactive controller in the global gc and clears it afterwards. With mass 1 and no drag,
 * a speed read right after a push equals the impulse, so most tests run no further frames. The
 * list of recent spill angles is static and has to be cleared by the test that uses it.
 */
#include "agents/movement.h"

#include <cmath>

#include "core/game_controller.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {
namespace {

TEST(MovementFacings, NamesBytesAndAnglesAgree) {
    // Each sector is 45 degrees wide and owns its lower border but not its upper: 22.5 is NE while
    // 22.4 is E. East wraps around zero, so -10 and 360 belong to it too.
    const std::pair<float, const char*> sectors[] = {
        {22.5F, "NE"},  {67.4F, "NE"},  {67.5F, "N"},  {112.5F, "NW"}, {157.5F, "W"}, {202.5F, "SW"}, {247.5F, "S"},
        {292.5F, "SE"}, {337.4F, "SE"}, {337.5F, "E"}, {360, "E"},     {-10, "E"},    {0, "E"},       {22.4F, "E"}};
    for (const auto& [angle, name] : sectors) {
        EXPECT_EQ(Movement::FindAngle8Dir(angle), name) << angle;
    }
    // NaN fails every comparison, so it fits no sector and gets an empty name.
    EXPECT_EQ(Movement::FindAngle8Dir(std::nanf("")), "");

    // Bytes run clockwise from N = 1, whereas angles run counter-clockwise from E = 0.
    const char* names[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    for (int byte = 1; byte <= 8; ++byte) {
        const std::string name = names[byte - 1];
        EXPECT_EQ(Movement::FindAngleFromByte(byte), name);
        EXPECT_EQ(Movement::FindByteFromPlayerDir(name), byte);
        EXPECT_EQ(Movement::FindRotationFromByte(byte), Movement::FindAngleFromDirReverse(name));
        EXPECT_EQ(Movement::FindAngle8Dir(Movement::FindRotationFromByte(byte)), name);
    }
    for (int outside : {0, 9, -1}) {
        EXPECT_EQ(Movement::FindAngleFromByte(outside), "");
        // For a bad byte the angle 0 is the same as facing east, so only the empty name reveals
        // it.
        EXPECT_EQ(Movement::FindRotationFromByte(outside), 0);
    }
    EXPECT_EQ(Movement::FindByteFromPlayerDir("n"), 0);
    EXPECT_EQ(Movement::FindAngleFromDirReverse(""), 0);
}

/// A thing with no place in a level's registers, only a body.
struct BareThing : PlayfieldObject {
    // Overridden with nothing, so the base class's own creation step does not run.
    void onCreate() override {}
};

/// A loose thing on the floor, of mass 1, with nothing to slow it.
class MovementTest : public EngineTest {
protected:
    MovementTest() {
        // The node is switched off before the controller is added, so gc has an object to point at
        // while no game gets going.
        const auto dormant = Node::create("Controller");
        dormant->setActive(false);
        gc = dormant->add<GameController>();
        addDynamicBody(thing, 1, 0);
        addSolidCircle(thing, 0.2F);
        thing->add<BareThing>();
        movement = thing->add<Movement>();
        runFrames(1);
    }

    // gc is global, so it is emptied to keep this controller from showing up in the next test.
    ~MovementTest() override { gc = {}; }

    Ref<Node> thing = Node::create("Thing");
    Ref<Node> other = Node::create("Other");
    Ref<Movement> movement;
};

TEST_F(MovementTest, KnockBacksPushAwayFromTheOtherWithACappedImpulse) {
    other->setPosition(Vec2(-1, 0));
    struct Row {
        float strength;
        bool bump;
        float speed;
    };
    // A strength is divided by 20: 100 gives 5. KnockBack stops at 15, reached at 300, while
    // KnockBackBump goes up to 18, which is 360 / 20. A negative strength gives no push.
    const Row rows[] = {{100, false, 5}, {300, false, 15}, {400, false, 15}, {-20, false, 0}, {400, true, 18}};
    for (const Row& row : rows) {
        thing->get<RigidBody>()->setVelocity({});
        if (row.bump) {
            movement->KnockBackBump(other->add<BareThing>(), row.strength, {});
        } else {
            movement->KnockBack(other, row.strength, {});
        }
        const Vec2 velocity = thing->get<RigidBody>()->velocity();
        EXPECT_NEAR(velocity.x, row.speed, 1e-3F) << row.strength;
        EXPECT_NEAR(velocity.y, 0, 1e-3F);
        EXPECT_NEAR(thing->rotation(), 0, 1e-3F) << "the body's rotation is put back";
    }
}

TEST_F(MovementTest, AThrowPushesAlongTheUpAxisBetweenFiveAndFifty) {
    thing->setRotation(90);
    // The speed is five times the strength, held between 5 and 50: 0 is raised to 5, and 20 would
    // be 100 but is cut to 50. Turned by 90 degrees the up axis points to -x, hence the minus
    // sign.
    for (const auto& [strength, speed] : {std::pair{0.0F, 5.0F}, {5, 25}, {20, 50}, {100, 50}}) {
        thing->get<RigidBody>()->setVelocity({});
        movement->Throw(strength);
        EXPECT_NEAR(thing->get<RigidBody>()->velocity().x, -speed, 1e-3F) << strength;
    }
}

TEST_F(MovementTest, SpillsNeverRepeatOneOfTheLastFiveAngles) {
    Movement::recentlySpilledAngles.clear();
    List<int> used;
    for (int spill = 0; spill < 40; ++spill) {
        movement->Spill(10, {}, {});
        const int angle = Movement::recentlySpilledAngles[Movement::recentlySpilledAngles.size() - 1];
        // The newest angle is compared with up to five before it; the second condition covers the
        // first spills, when fewer exist.
        for (int back = 1; back <= 5 && back <= used.size(); ++back) {
            EXPECT_NE(angle, used[used.size() - back]);
        }
        used.add(angle);
        EXPECT_LE(Movement::recentlySpilledAngles.size(), 5);
    }
    EXPECT_NEAR(thing->rotation(), 0, 1e-3F);
}

TEST_F(MovementTest, TheDirectionMovedIsNamedFromTheLastAfterFramePass) {
    movement->LateUpdateMovement();
    EXPECT_EQ(movement->GetDirection8(), "None");
    // Only the depth changes. The thing counts as moved, so the answer is not "None", but the flat
    // offset is zero and its angle 0 reads as E.
    thing->setPosition(Vec3(0, 0, -1));
    EXPECT_EQ(movement->GetDirection8(), "E");
    thing->setPosition(Vec2(-1, -1));
    EXPECT_EQ(movement->GetDirection8(), "SW");
}

TEST_F(MovementTest, TurnsFaceTheTargetWithTheirOffsets) {
    other->setPosition(Vec2(0, 2));
    movement->RotateToObject(other);
    EXPECT_NEAR(thing->rotation(), 90, 1e-3F);
    // The offset turn is 90 degrees less, so the up axis points at the target instead of the right
    // axis; the away turn points the up axis the opposite way.
    movement->RotateToObjectOffset(other);
    EXPECT_NEAR(thing->rotation(), 0, 1e-3F);
    movement->RotateAwayObjectOffsetTr(other);
    EXPECT_NEAR(thing->rotation(), 180, 1e-3F);
    // An empty target leaves the rotation as it was, while a target at the thing's own position
    // turns it to 0.
    movement->RotateToObject(Ref<Node>());
    EXPECT_NEAR(thing->rotation(), 180, 1e-3F);
    movement->RotateToPositionTr(thing->position());
    EXPECT_NEAR(thing->rotation(), 0, 1e-3F);
    // The angle is snapped to its sector first: 337.5 already belongs to E, and 100 falls in N.
    // The snapped angle is both applied and returned.
    EXPECT_EQ(movement->RotateToAngle8Dir(337.5F), 0);
    EXPECT_EQ(movement->RotateToAngle8Dir(100), 90);
    EXPECT_NEAR(thing->rotation(), 90, 1e-3F);
}

}  // namespace
}  // namespace gorvanth
