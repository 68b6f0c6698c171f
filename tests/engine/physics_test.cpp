/*
 * Drives the physics world through scene nodes and compares the convex overlap routines with
 * independent reference answers. The fixture's helpers place nodes with colliders and bodies,
 * frames are run to step the world, and a Feeler on a node records the contact callbacks for the
 * test to read back. Callbacks arrive as frames run, whereas queries are expected to see a change
 * at once, so many query tests run no frame at all. The convex tests need no world: they sweep
 * shapes over a fine grid of positions and compare each answer with plain geometry, with Box2D's
 * distance search or with the general overlap function.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include <box2d/b2_distance.h>
#include <gmock/gmock.h>

#include "core/layers.h"
#include "engine/physics/convex.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// Writes down enters and exits ("+Wall", "-Wall"; solid ones with a "!") and counts the stays.
struct Feeler : Component {
    // Entries stand in the order of the calls, so tests can check the order of contacts as well as
    // their number.
    std::vector<std::string> log;
    // Shared by trigger and solid contacts, and not cleared by take(); a test that counts from
    // some point on must reset it itself.
    int stays = 0;
    // Written on enter only, so it keeps the normal and velocity of the first touch through later
    // stays and the exit.
    Collision lastCollision;
    // Runs for trigger enters, not for solid ones, and after the entry is logged, so a handler
    // that throws still leaves its "+" behind.
    std::function<void(Ref<Collider>)> onEnter;

    void onTriggerEnter(Ref<Collider> other) override {
        log.push_back("+" + other->node()->name);
        if (onEnter) {
            onEnter(other);
        }
    }
    void onTriggerStay(Ref<Collider>) override { ++stays; }
    void onTriggerExit(Ref<Collider> other) override { log.push_back("-" + other->node()->name); }
    void onCollisionEnter(const Collision& collision) override {
        log.push_back("+!" + collision.node->name);
        lastCollision = collision;
    }
    void onCollisionStay(const Collision&) override { ++stays; }
    void onCollisionExit(const Collision& collision) override { log.push_back("-!" + collision.node->name); }
    // Hands over the log and leaves it empty, so that each expectation sees just what happened
    // since the one before.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

class PhysicsTest : public EngineTest {
protected:
    // The layer is set before the caller adds a collider, so the collider starts out on its final
    // layer.
    static Ref<Node> place(std::string name, int layer, Vec2 position) {
        const auto node = Node::create(std::move(name));
        node->setLayer(layer);
        node->setPosition(position);
        return node;
    }
    // Reaches 0.32 to each side of its position; the resting places expected below are worked out
    // from that.
    static Ref<BoxCollider> wall(Vec2 position, int layer = Layer::Wall) {
        return addSolidBox(place("Wall", layer, position), {0.64, 0.64});
    }
    static Ref<BoxCollider> zone(std::string name, int layer, Vec2 position, Vec2 size = {1, 1}) {
        return addBoxTrigger(place(std::move(name), layer, position), size);
    }
    // A circle of radius 0.24 with mass 0.5 and drag 10. Against a wall at x = 1 it comes to rest
    // near 1 - 0.32 - 0.24 = 0.44.
    static Ref<RigidBody> walker(Vec2 position, int layer = Layer::Agent) {
        const auto node = place("Walker", layer, position);
        addSolidCircle(node, 0.24);
        node->add<Feeler>();
        return addDynamicBody(node, 0.5, 10);
    }
    // A force counts for a single step, so it is added anew before every frame. A frame is one
    // step of 1/60 s, which makes 60 steps one second of pushing.
    void push(Ref<RigidBody> body, Vec2 force, int steps) {
        for (int step = 0; step < steps; ++step) {
            body->addForce(force);
            runFrames(1);
        }
    }
    // Keeps the order of the list and any repeats, so callers may check both.
    static std::vector<std::string> names(const List<Ref<Collider>>& colliders) {
        std::vector<std::string> found;
        for (const auto collider : colliders) {
            found.push_back(collider->node()->name);
        }
        return found;
    }
};

TEST_F(PhysicsTest, AWalkingForceSettlesAtFourUnitsASecondAndDragStopsTheBodyDead) {
    // Drag balances the force at force / (mass * drag) = 20 / (0.5 * 10) = 4. With a drag of 10
    // the gap to that speed shrinks by a factor of e every 0.1 s, so 90 steps (1.5 s) leave
    // nothing measurable.
    const auto body = walker({0, 0});
    // The simulation is flat: a node's z has to survive the body writing its x and y back.
    body->node()->setPosition({0, 0, -2});
    push(body, {20, 0}, 90);
    EXPECT_NEAR(body->speed(), 4, 0.01);
    const float start = body->position().x;
    // 60 steps at 4 units a second cover 4 units.
    push(body, {20, 0}, 60);
    EXPECT_NEAR(body->node()->position().x - start, 4, 0.02);
    EXPECT_EQ(body->node()->position().z, -2);
    runFor(2s);
    // Compared exactly on purpose. Drag alone only takes a share of the speed each step and would
    // leave a tiny remainder, which would keep the body creeping.
    EXPECT_EQ(body->speed(), 0);
}

TEST_F(PhysicsTest, MassAndVelocitySurviveChangesToEachOtherAndToColliders) {
    const auto body = walker({0, 0});
    // Without drag any change of velocity below must come from an impulse or from a mistake.
    body->setDrag(0);
    // 1 / 0.5 = 2 units a second.
    body->addImpulse({1, 0});
    EXPECT_EQ(body->velocity(), Vec2(2, 0));
    body->setMass(2);
    runFrames(1);

    // A larger, shifted or missing circle must alter neither the mass set by hand nor the
    // velocity. The body is even switched off and on while it has no enabled collider, and ends
    // the sequence without one.
    const auto circle = body->get<CircleCollider>();
    circle->setRadius(1);
    circle->setOffset({0.5, 0});
    runFrames(1);
    circle->setEnabled(false);
    body->setSimulated(false);
    body->setSimulated(true);
    circle->setEnabled(true);
    runFrames(1);
    circle->setEnabled(false);
    EXPECT_EQ(body->velocity(), Vec2(2, 0));
    // 2 / 2 adds 1 to the velocity of 2. Any other result than 3 would mean that the collider
    // changes had touched the mass.
    body->addImpulse({2, 0});
    EXPECT_EQ(body->velocity(), Vec2(3, 0));

    // Deactivating the node does drop the velocity, unlike setSimulated(false) above, which keeps
    // it.
    body->node()->setActive(false);
    body->node()->setActive(true);
    EXPECT_EQ(body->velocity(), Vec2());
}

TEST_F(PhysicsTest, NothingMovesWhileTheBodyOrTheWorldIsSwitchedOff) {
    const auto body = walker({0, 0});
    // Forces added while the world stands still must not be saved up: the frame after stepping
    // resumes would otherwise release ten of them at once.
    physics::setAutoStep(false);
    push(body, {20, 0}, 10);
    physics::setAutoStep(true);
    runFrames(1);
    body->setSimulated(false);
    push(body, {20, 0}, 10);
    // A body that is not simulated takes its colliders out of the queries too.
    EXPECT_TRUE(physics::overlapPoint({0, 0}).empty());
    body->setSimulated(true);
    // A kinematic body ignores forces but can still be found, hence the one hit at the end.
    body->setKinematic(true);
    push(body, {20, 0}, 10);
    EXPECT_EQ(body->position(), Vec2());
    EXPECT_EQ(physics::overlapPoint({0, 0}).size(), 1);
}

TEST_F(PhysicsTest, TheLayersDecideWhatStopsWhat) {
    // One walker is pushed at one obstacle, and stops tells whether it is held up.
    struct Case {
        int mover;
        int obstacle;
        bool stops;
    };
    // Agents are held by walls and objects but not by each other, ghosts only by the hard wall of
    // the two tried, and a flying item by a blocker that lets a lying item through.
    const Case cases[] = {
        {Layer::Agent, Layer::Wall, true},          {Layer::Agent, Layer::Object, true},
        {Layer::Agent, Layer::Agent, false},        {Layer::Agent, Layer::Broken, false},
        {Layer::Agent, Layer::NoWalkZone, false},   {Layer::Agent, Layer::ItemsPassObject, true},
        {Layer::Ghost, Layer::Wall, false},         {Layer::Ghost, Layer::HardWall, true},
        {Layer::SmashingAgent, Layer::Wall, false}, {Layer::FlyingItem, Layer::ItemBlocker, true},
        {Layer::Item, Layer::ItemBlocker, false},   {Layer::FlyingItem, Layer::ItemsPassObject, false},
    };
    // Rows are 5 apart, so that a walker from one case cannot reach the obstacle of another.
    float row = 0;
    for (const Case& each : cases) {
        row += 5;
        wall({1, row}, each.obstacle);
        const auto body = walker({0, row}, each.mover);
        push(body, {20, 0}, 40);
        // A stopped walker rests near 0.44, and one that passes is beyond the obstacle's centre at
        // 1 after 40 steps, so the centre separates the two outcomes clearly.
        EXPECT_EQ(body->position().x < 1, each.stops) << each.mover << " against " << each.obstacle;
    }
}

TEST_F(PhysicsTest, ASolidContactEntersStaysAtRestAndEndsWithTheWall) {
    const auto obstacle = wall({1, 0});
    const auto body = walker({0, 0});
    const auto feeler = body->get<Feeler>();
    push(body, {20, 0}, 30);
    EXPECT_THAT(feeler->take(), ElementsAre("+!Wall"));
    // The normal points from the wall towards the body that is told, here to the left.
    EXPECT_EQ(feeler->lastCollision.normal, Vec2(-1, 0));
    // The velocity is the wall's as seen from the walker: the walker runs to the right, so x is
    // negative. It is taken before the contact stops the walker, or it would be near 0.
    EXPECT_LT(feeler->lastCollision.relativeVelocity.x, -2);

    runFor(2s);
    // The stays must go on for a body at rest, so the test first makes sure that it really sleeps.
    ASSERT_TRUE(body->isSleeping());
    feeler->stays = 0;
    // A new material on a touching collider must neither end the contact and start it again nor
    // interrupt the stays: ten frames, ten stays, no entries.
    body->get<Collider>()->setMaterial({.friction = 0.1});
    runFrames(10);
    EXPECT_EQ(feeler->stays, 10);
    EXPECT_THAT(feeler->take(), IsEmpty());

    // Agents pass through Broken, so the change of layer ends a contact that is still touching,
    // and the next push carries the body through.
    obstacle->node()->setLayer(Layer::Broken);
    push(body, {20, 0}, 30);
    EXPECT_THAT(feeler->take(), ElementsAre("-!Wall"));
    EXPECT_GT(body->position().x, 1.5);
}

TEST_F(PhysicsTest, ABouncyBodyReboundsAndAClosingDoorWakesASleeper) {
    wall({2, 0});
    const auto ball = walker({0, 0});
    // With no drag the ball meets the wall at the full 50, and half of it, 25, comes back.
    ball->setDrag(0);
    ball->get<Collider>()->setMaterial({.bounciness = 0.5});
    ball->setVelocity({50, 0});
    // The ball covers 50 / 60 = 0.83 units a step and has 2 - 0.32 - 0.24 = 1.44 to go, so it hits
    // in the second step. The other steps let it leave, so that the exit is logged as well.
    runFrames(8);
    EXPECT_NEAR(ball->velocity().x, -25, 0.1);
    EXPECT_THAT(ball->get<Feeler>()->log, ElementsAre("+!Wall", "-!Wall"));

    const auto sleeper = walker({0, 10});
    // Gives the walker time to fall asleep before the wall appears.
    runFor(1s);
    // The wall's left face stands at 0.3 - 0.32 = -0.02, across the middle of the sleeper, which
    // has to wake and be thrust out to about -0.02 - 0.24 = -0.26.
    wall({0.3, 10});
    runFor(1s);
    EXPECT_LT(sleeper->position().x, -0.2);
}

TEST_F(PhysicsTest, ABodyCaughtBetweenStandingCollidersSleepsUntilOneGoesOrItIsPushed) {
    // Each wall reaches 0.21 into the body, from either side, so neither can push it out.
    const auto left = wall({-0.35, 0});
    wall({0.35, 0});
    const auto body = walker({0, 0});
    runFor(2s);
    EXPECT_TRUE(body->isSleeping());
    // The two walls push equally hard from both sides, so the body has to settle near the middle
    // and not jitter or slip past one of them.
    EXPECT_LT(std::abs(body->position().x), 0.1F);
    // With the left wall gone the right one pushes the sleeper out to about 0.35 - 0.32 - 0.24 =
    // -0.21.
    destroy(left->node());
    runFor(1s);
    EXPECT_LT(body->position().x, -0.2);

    wall({9.65, 0});
    wall({10.35, 0});
    const auto pushed = walker({10, 0});
    runFor(2s);
    ASSERT_TRUE(pushed->isSleeping());
    // The gap runs along y, so a push that way has to wake the body and carry it out between the
    // walls.
    push(pushed, {0, 20}, 30);
    EXPECT_GT(pushed->position().y, 0.5);
}

TEST_F(PhysicsTest, AnIgnoredPairMeetsAgainWhenUndoneOrPooled) {
    const auto obstacle = wall({1, 0});
    const auto body = walker({0, 0});
    // Starts again from the origin each time and reports whether the push got the body past the
    // wall's centre.
    const auto passes = [&] {
        body->setPosition({0, 0});
        push(body, {20, 0}, 40);
        return body->position().x > 1;
    };
    physics::ignoreCollision(body->get<Collider>(), obstacle);
    EXPECT_TRUE(passes());
    // Undone with the two colliders the other way round, since the pair has no order.
    physics::ignoreCollision(obstacle, body->get<Collider>(), false);
    EXPECT_FALSE(passes());
    physics::ignoreCollision(body->get<Collider>(), obstacle);
    EXPECT_TRUE(passes());
    // Going inactive, as a pooled node does, must also forget the ignored pair, or the node would
    // come back able to walk through that wall.
    body->node()->setActive(false);
    body->node()->setActive(true);
    EXPECT_FALSE(passes());
}

TEST_F(PhysicsTest, TriggersFeelEveryWayOfComingAndGoing) {
    const auto fire = zone("Fire", Layer::Hazard, {0, 0});
    const auto feeler = fire->node()->add<Feeler>();
    const auto holder = place("Holder", Layer::Default, {5, 0});
    const auto hitbox = zone("Box", Layer::AgentHitbox, {5, 0});
    // The hitbox keeps its place in the world when it gets its parent. Both stand at x = 5, so its
    // offset from the holder is 0 and it follows the holder exactly.
    hitbox->node()->setParent(holder);
    // Makes one change, runs one frame and returns what that frame reported. Each line below
    // builds on the state left by the line before, so their order matters.
    const auto after = [&](const std::function<void()>& change) {
        change();
        runFrames(1);
        return feeler->take();
    };

    EXPECT_THAT(after([] {}), IsEmpty());
    // Fire ends at 0.5 and the box, 1 wide and centred on 0.9, starts at 0.4: an overlap of 0.1.
    EXPECT_THAT(after([&] { holder->setPosition({0.9, 0}); }), ElementsAre("+Box"));
    runFrames(5);
    EXPECT_EQ(feeler->stays, 5);
    // At half the width the box starts at 0.65 and no longer reaches the fire, although neither
    // node has moved.
    EXPECT_THAT(after([&] { hitbox->setSize({0.5, 0.5}); }), ElementsAre("-Box"));
    // A scale of 2 restores the width of 1, and the negative sign also mirrors the shape, which
    // must still be felt.
    EXPECT_THAT(after([&] { holder->setLocalScale({-2, 2, 1}); }), ElementsAre("+Box"));
    EXPECT_THAT(after([&] { hitbox->setEnabled(false); }), ElementsAre("-Box"));
    EXPECT_THAT(after([&] { hitbox->setEnabled(true); }), ElementsAre("+Box"));
    // Marker does not meet Hazard while Wall does, so changing the layer alone ends and starts the
    // contact.
    EXPECT_THAT(after([&] { hitbox->node()->setLayer(Layer::Marker); }), ElementsAre("-Box"));
    EXPECT_THAT(after([&] { hitbox->node()->setLayer(Layer::Wall); }), ElementsAre("+Box"));
    // Turning from trigger to solid starts the contact afresh, so both entries come within a
    // single frame.
    EXPECT_THAT(after([&] { hitbox->setTrigger(false); }), ElementsAre("-Box", "+Box"));
    EXPECT_THAT(after([&] { physics::ignoreCollision(fire, hitbox); }), ElementsAre("-Box"));
    EXPECT_THAT(after([&] { physics::ignoreCollision(fire, hitbox, false); }), ElementsAre("+Box"));
    // Destroying the parent takes the hitbox along, and the exit can still name it in the next
    // frame.
    EXPECT_THAT(after([&] { destroyNow(holder); }), ElementsAre("-Box"));
}

TEST_F(PhysicsTest, ChildCollidersRideWithTheirBodyAndDoNotFeelIt) {
    wall({2, 0});
    const auto body = walker({0, 0});
    const auto blade = body->node()->addChild("Blade", {0.2, 0});
    blade->setLayer(Layer::Hazard);
    // The blade spans 0.3 behind the body's centre to 0.7 ahead of it, so it overlaps both the
    // body's own circle and the nose.
    addBoxTrigger(blade, {1, 0.2});
    const auto feeler = blade->add<Feeler>();
    // The nose has no body of its own and adds to the walker's outline: its tip is 0.5 + 0.1 = 0.6
    // ahead of the centre.
    addSolidCircle(body->node()->addChild("Nose", {0.5, 0}), 0.1);

    push(body, {20, 0}, 60);
    // The wall's face is at 2 - 0.32 = 1.68, and the nose holds the centre 0.6 short of it, at
    // 1.08.
    EXPECT_NEAR(body->position().x, 2 - 0.32 - 0.6, 0.02);
    // The wall alone is felt. "+Nose" or "+Walker" here would mean that colliders of the same body
    // meet each other.
    EXPECT_THAT(feeler->take(), ElementsAre("+Wall"));
    // Turned round, the nose points away from the wall and the body's own radius of 0.24 decides:
    // it rests at 1.44.
    body->setRotation(180);
    push(body, {20, 0}, 60);
    EXPECT_NEAR(body->position().x, 2 - 0.32 - 0.24, 0.02);
}

TEST_F(PhysicsTest, ABulletMissesNothingAndMeetsThingsInTheOrderOfItsFlight) {
    // At every phase of the step, with the far target the older one.
    for (int phase = 0; phase < 10; ++phase) {
        // Each phase has a row of its own, since the bullets and targets of earlier phases stay in
        // the world.
        const float row = static_cast<float>(phase) * 5;
        // Both targets are 0.02 thick and 0.1 apart, while the bullet moves 25 / 60 = 0.417 a
        // step. Checking end positions alone would miss them, and reporting by age would put Far
        // first.
        zone("Far", Layer::AgentHitbox, {3.1, row}, {0.02, 1});
        zone("Near", Layer::ObjectHitbox, {3, row}, {0.02, 1});
        // The start shifts by 0.04 a phase, up to 0.36, so that the targets fall at ten different
        // points within the bullet's step.
        const auto bullet = addKinematicBody(place("Bullet", Layer::Projectile, {phase * 0.04, row}));
        const auto tip = bullet->node()->addChild("Tip");
        addCircleTrigger(tip, 0.02);
        // The tip has a kinematic body of its own and is carried by its parent, so its path has to
        // be swept even though nobody moves it directly.
        addKinematicBody(tip);
        const auto feeler = tip->add<Feeler>();
        for (int step = 0; step < 12; ++step) {
            bullet->movePosition(bullet->position() + Vec2(25, 0) * Time::fixedDeltaTime());
            runFrames(1);
        }
        // 12 steps of 25 / 60 make 5 units: hitting triggers must not shorten the flight.
        EXPECT_NEAR(bullet->position().x, 5 + phase * 0.04, 1e-3);
        // movePosition carries the body for one step and must leave no velocity behind.
        EXPECT_EQ(bullet->velocity(), Vec2());
        // An enter and an exit for each of the two targets.
        EXPECT_EQ(feeler->log.size(), 4U);
        // Only the order of the enters is compared below, so the exits are taken out.
        std::erase_if(feeler->log, [](const std::string& entry) { return entry[0] == '-'; });
        EXPECT_THAT(feeler->take(), ElementsAre("+Near", "+Far"));

        // Being put back is no flight.
        bullet->setPosition({0, row});
        runFrames(2);
        EXPECT_THAT(feeler->take(), IsEmpty());
    }
}

TEST_F(PhysicsTest, HandlersMaySpawnDestroyAndFail) {
    const auto first = zone("First", Layer::AgentHitbox, {-1, 0});
    const auto second = zone("Second", Layer::AgentHitbox, {1, 0});
    zone("Third", Layer::AgentHitbox, {0, 1.2});
    const auto feeler = zone("Blast", Layer::Projectile, {0, 0}, {3, 3})->node()->add<Feeler>();
    feeler->onEnter = [&](Ref<Collider> other) {
        // On meeting First the handler destroys a collider that is due an enter of its own, adds
        // another in the middle of the blast, and then throws.
        if (other == first) {
            destroyNow(second->node());
            wall({0, 0});
            // The query sees the new wall at once, even from within a callback: the blast and the
            // wall cover the origin.
            EXPECT_EQ(physics::overlapPoint({0, 0}).size(), 2);
            fail("a handler's own mistake");
        }
    };
    runFrames(2);
    // Second was destroyed before its turn, so neither an enter nor an exit may name it. The
    // failure does not keep Third and the new wall from being reported.
    EXPECT_THAT(feeler->take(), ElementsAre("+First", "+Third", "+Wall"));
    expectGuards(1);

    physics::setAutoStep(false);
    // First is destroyed and reclaimed while the world stands still. By the next step there is no
    // collider left to hand to a handler, so no exit is reported, unlike after a plain destroyNow.
    destroyNow(first->node());
    reclaim();
    reclaim();
    physics::setAutoStep(true);
    runFrames(1);
    EXPECT_THAT(feeler->take(), IsEmpty());
}

// While a floor is built the world stands still and thousands of colliders wait for its first step, some of which
// leave again, and are let go of only now and then.
TEST_F(PhysicsTest, AWorldThatStoodStillWhileCollidersCameAndWentFeelsThoseThatStayed) {
    physics::setAutoStep(false);
    const auto feeler = zone("Blast", Layer::Projectile, {0, 0}, {4, 4})->node()->add<Feeler>();
    std::vector<std::string> stayed;
    // In each of the 6 rounds 5 of the 40 walls stay (index % 8 equal to the round), so 30 enters
    // are due at the end. A different set stays each time, which mixes those that stay with those
    // that go.
    for (int round = 0; round < 6; ++round) {
        std::vector<Ref<Node>> passing;
        for (int index = 0; index < 40; ++index) {
            // A grid of 5 by 8 from (-0.6, -1.2) to (0.6, 0.9), well within the blast's 2 units to
            // each side. index / 5 is a whole-number division and gives the row.
            const Vec2 at{(index % 5) * 0.3F - 0.6F, (index / 5) * 0.3F - 1.2F};
            const bool stays = index % 8 == round % 8;
            const Ref<Node> node = wall(at)->node();
            node->name = fmt::format("{}{}-{}", stays ? "Stay" : "Gone", round, index);
            if (stays) {
                stayed.push_back("+" + node->name);
            } else {
                passing.push_back(node);
            }
        }
        runFrames(1);
        for (const Ref<Node>& node : passing) {
            destroyNow(node);
        }
        runFrames(1);
    }
    reclaim();
    reclaim();
    physics::setAutoStep(true);
    runFrames(1);
    // Every wall that stayed is reported exactly once, in any order; a "Gone" entry or a repeat
    // would fail.
    EXPECT_THAT(feeler->take(), UnorderedElementsAreArray(stayed));
    // The second step must not report the same walls again.
    runFrames(1);
    EXPECT_THAT(feeler->take(), IsEmpty());
}

TEST_F(PhysicsTest, UnderRandomChangesEntersAndExitsAddUpToWhatOverlaps) {
    constexpr int kCount = 40;
    constexpr int kLayers[] = {Layer::Hazard, Layer::Agent, Layer::Wall, Layer::AgentHitbox, Layer::Marker};
    // A fixed seed repeats the same run, so a failing round can be looked into.
    std::mt19937 random(3);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    // Names each node by its index, which is how log entries are matched to things below. A
    // replacement reuses the index, so the exit of the old collider and the enter of the new one
    // add up under the same number.
    const auto make = [&](int index) {
        const auto node = place(std::to_string(index), kLayers[below(5)], Vec2(below(500), below(500)) / 100);
        const Ref<Collider> collider =
            below(2) == 0 ? Ref<Collider>(addSolidCircle(node, 0.4)) : Ref<Collider>(addSolidBox(node, {0.9, 0.5}));
        collider->setTrigger(below(2) == 0);
        if (below(2) == 0) {
            addDynamicBody(node, 1, 5);
        }
        return collider;
    };
    // Covers 1.5 to 3.5 on both axes, while things are placed between 0 and 5, so that plenty lie
    // inside, outside and across the edge.
    const auto probe = zone("Probe", Layer::Projectile, {2.5, 2.5}, {2, 2});
    const auto feeler = probe->node()->add<Feeler>();
    std::vector<Ref<Collider>> things;
    for (int index = 0; index < kCount; ++index) {
        things.push_back(make(index));
    }

    // Enters minus exits for each thing, carried on from round to round, so that a lost or doubled
    // entry stays visible in later rounds.
    std::vector<int> inside(kCount);
    for (int round = 0; round < 1500; ++round) {
        // Up to six changes come before one step, and several may hit the same thing. Only the sum
        // of them may show in the log.
        for (int change = 0; change < 6; ++change) {
            const int index = below(kCount);
            const auto thing = things[index];
            // Fetched anew for each change, as an earlier one may have destroyed or added the
            // body.
            const auto body = thing->get<RigidBody>();
            const std::function<void()> changes[] = {
                [&] { thing->node()->setPosition(Vec2(below(500), below(500)) / 100); },
                [&] { thing->node()->setRotation(static_cast<float>(below(360))); },
                [&] { thing->node()->setLocalScale(Vec3(below(5) - 2, below(3), 1)); },
                [&] { thing->node()->setLayer(kLayers[below(5)]); },
                [&] { thing->node()->setActive(below(4) > 0); },
                [&] { thing->setEnabled(below(4) > 0); },
                [&] { thing->setTrigger(below(2) == 0); },
                [&] { body ? body->setSimulated(below(4) > 0) : void(); },
                [&] { body ? body->setKinematic(below(2) == 0) : void(); },
                [&] { body ? body->setVelocity(Vec2(below(5) - 2, below(5) - 2) / 2) : void(); },
                [&] { body ? destroyNow(body) : void(addDynamicBody(thing->node(), 1, 5)); },
                [&] {
                    destroyNow(thing->node());
                    things[index] = make(index);
                },
            };
            changes[below(std::size(changes))]();
        }
        runFrames(1);

        for (const std::string& entry : feeler->take()) {
            // Drops the sign and reads the index: "+12" adds 1 to inside[12]. The probe is a
            // trigger, so no entry carries the "!" that would break the number.
            inside[std::stoi(entry.substr(1))] += entry[0] == '+' ? 1 : -1;
        }
        for (int index = 0; index < kCount; ++index) {
            const auto thing = things[index];
            const auto body = thing->attachedBody();
            // Worked out from the present state alone, without the contact history: the thing is
            // on, its body, if any, is simulated, its layer meets the probe's, and the shapes
            // overlap.
            const bool expected = thing->isActiveAndEnabled() && (!body || body->simulated()) &&
                                  thing->node()->layer() != Layer::Marker && thing->overlaps(probe);
            // A dynamic solid that is thrust out of another may graze the probe on its way.
            const bool mayGraze = body && !body->isKinematic() && !thing->isTrigger();
            // One enter too few or too many gives -1 or 2 and always fails. Only a graze may leave
            // a 1 where no overlap is found.
            ASSERT_TRUE(inside[index] == (expected ? 1 : 0) || (mayGraze && inside[index] == 1)) << "round " << round;
        }
    }
}

TEST_F(PhysicsTest, AreaQueriesSeeChangesWithoutAStep) {
    const auto box = zone("Box", Layer::Terrain, {0, 0}, {2, 0.2});
    const auto circle = addSolidCircle(place("Circle", Layer::Agent, {3, 0}), 0.5);
    EXPECT_THAT(names(physics::overlapPoint({0.9, 0})), ElementsAre("Box"));
    // Turned by 45 degrees, the bar leaves (0.7, 0), now 0.49 from its axis with a half thickness
    // of 0.1, and covers (0.6, 0.6), 0.85 along an axis that reaches 1.
    box->node()->setRotation(45);
    EXPECT_THAT(names(physics::overlapPoint({0.7, 0})), IsEmpty());
    EXPECT_THAT(names(physics::overlapPoint({0.6, 0.6})), ElementsAre("Box"));

    // The centres are 0.6 * sqrt(2) = 0.849 apart. Radii of 0.5 and 0.3 reach only 0.8, and after
    // the change 0.6 and 0.3 reach 0.9. Upright boxes around the two would overlap in both cases.
    EXPECT_THAT(names(physics::overlapCircle({3.6, 0.6}, 0.3)), IsEmpty());
    circle->setRadius(0.6);
    EXPECT_THAT(names(physics::overlapCircle({3.6, 0.6}, 0.3)), ElementsAre("Circle"));
    EXPECT_THAT(names(physics::overlapBox({1.5, 0}, {3, 0.1})), ElementsAre("Box", "Circle"));
    // Turned by 90 degrees, the query box becomes a thin upright strip around x = 1.5, between the
    // two shapes.
    EXPECT_THAT(names(physics::overlapBox({1.5, 0}, {3, 0.1}, 90)), IsEmpty());
    EXPECT_THAT(names(physics::overlapBox({1.5, 0}, {3, 0.1}, 0, Mask::Agents)), ElementsAre("Circle"));
    circle->setEnabled(false);
    EXPECT_THAT(names(physics::overlapPoint({3, 0})), IsEmpty());
    // The bounds can still be asked for while the collider is off: twice the radius of 0.6.
    EXPECT_EQ(circle->bounds().size, Vec2(1.2, 1.2));
}

TEST_F(PhysicsTest, AQueryOfManyLayersListsThoseLayersOnlyAsThingsMoveAndChangeLayer) {
    constexpr int kLayers[] = {Layer::Wall, Layer::Agent, Layer::Object, Layer::Item, Layer::Hazard, Layer::Marker};
    std::vector<Ref<Node>> things;
    // Solid and zone alternate, so an even index is a solid and the next odd one the zone of the
    // same layer. After these twelve come the stray at 12 and the field at 13.
    for (const int layer : kLayers) {
        things.push_back(addSolidBox(place("Solid", layer, {0, 0}), {1, 1})->node());
        things.push_back(zone("Zone", layer, {0, 0})->node());
    }
    // A wide one, beside the small ones, and one that comes from far away.
    things.push_back(addSolidBox(place("Stray", Layer::Item, {30, -20}), {1, 1})->node());
    things.push_back(zone("Field", Layer::Hazard, {0, 0}, {8, 8})->node());
    // Compares both queries with a plain pass over the things. Whatever is centred on the origin
    // covers (0.1, 0.1) and crosses the ray; whatever is elsewhere is placed clear of both.
    const auto expectOnly = [&](LayerMask mask) {
        std::vector<Node*> expected;
        for (const Ref<Node> thing : things) {
            if (mask.has(thing->layer()) && thing->position().xy() == Vec2()) {
                expected.push_back(thing.get());
            }
        }
        std::vector<Node*> overlapping;
        for (const auto collider : physics::overlapPoint({0.1, 0.1}, mask)) {
            overlapping.push_back(collider->node().get());
        }
        std::vector<Node*> crossed;
        for (const RayHit& hit : physics::raycastAll({-3, 0.1}, {1, 0}, 6, mask)) {
            crossed.push_back(hit.node.get());
        }
        // Sorting makes the order irrelevant, yet a collider listed twice still shows, as the
        // lists then differ in length.
        for (auto* list : {&expected, &overlapping, &crossed}) {
            std::ranges::sort(*list);
        }
        EXPECT_EQ(overlapping, expected) << mask.bits;
        EXPECT_EQ(crossed, expected) << mask.bits;
    };
    const LayerMask masks[] = {LayerMask::all(), ~LayerMask::of(Layer::Agent), ~LayerMask::of(Layer::Wall, Layer::Item),
                               LayerMask::of(Layer::Hazard), LayerMask::of(Layer::Object, Layer::Marker)};
    for (const LayerMask mask : masks) {
        expectOnly(mask);
    }
    // Between them these changes move things out, in and very far away, switch layers, and shrink
    // the field to 0.8 wide. At that size it still covers the point, so it stays among the
    // expected.
    things[4]->setPosition({5, 5});
    things[12]->setPosition({0, 0});
    things[7]->setLayer(Layer::Projectile);
    things[2]->setLayer(Layer::Wall);
    things[9]->setPosition({-400, 900});
    things.back()->setLocalScale({0.1, 0.1, 1});
    for (const LayerMask mask : masks) {
        expectOnly(mask);
    }
    things[9]->setPosition({0, 0});
    things.back()->setLocalScale({1, 1, 1});
    things[4]->setPosition({0, 0});
    for (const LayerMask mask : masks) {
        expectOnly(mask);
    }
    // Asked again with nothing changed, since the answers must not depend on a move having come
    // just before.
    for (const LayerMask mask : masks) {
        expectOnly(mask);
    }
}

TEST_F(PhysicsTest, AQueryOfManyLayersFollowsAColliderThatMovesWithinItsCells) {
    // Far away, so that the layers are in use and such a query looks in the grid of every layer.
    for (const int layer : {Layer::Wall, Layer::Agent, Layer::Object}) {
        addSolidBox(place("Far", layer, {50, 50}), {0.2F, 0.2F});
    }
    const auto box = addSolidBox(place("Box", Layer::Item, {0.3F, 0.3F}), {0.2F, 0.2F});
    const auto namesAt = [](Vec2 point) { return names(physics::overlapPoint(point)); };
    // Both points are asked before the move as well, so anything the query has kept from then
    // would show up as a wrong answer afterwards.
    EXPECT_EQ(namesAt({0.3F, 0.3F}), std::vector<std::string>{"Box"});
    EXPECT_TRUE(namesAt({0.8F, 0.3F}).empty());
    box->node()->setPosition({0.8F, 0.3F});
    EXPECT_TRUE(namesAt({0.3F, 0.3F}).empty());
    EXPECT_EQ(namesAt({0.8F, 0.3F}), std::vector<std::string>{"Box"});
}

TEST_F(PhysicsTest, ABoxSearchOfManyLayersVisitsEachOverlapOnceAsThingsMove) {
    // Walls on cell borders and a field that is held apart, among things that move a little or a long way.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> spread(-3, 3);
    std::vector<Ref<Collider>> colliders;
    for (int x = -3; x <= 3; ++x) {
        // Spaced by their own width, the walls stand edge to edge and form a bar.
        colliders.push_back(wall({x * 0.64F, 0}));
    }
    colliders.push_back(zone("Field", Layer::Terrain, {1, 1}, {5, 5}));
    for (int index = 0; index < 30; ++index) {
        const Ref<Node> node = place("Thing", Layer::Agent, {spread(random), spread(random)});
        colliders.push_back(index % 2 == 0 ? Ref<Collider>(addCircleTrigger(node, 0.3F))
                                           : Ref<Collider>(addSolidBox(node, {0.5F, 0.9F})));
    }
    for (int round = 0; round < 40; ++round) {
        for (int move = 0; move < 4; ++move) {
            const Ref<Node> node = colliders[random() % colliders.size()]->node();
            const Vec2 nudge{spread(random) / 20, spread(random) / 20};
            const Vec2 elsewhere{spread(random), spread(random)};
            // Even moves shift a thing by at most 3 / 20 = 0.15 on each axis, odd ones put it
            // anywhere in the area.
            node->setPosition(move % 2 == 0 ? node->position().xy() + nudge : elsewhere);
        }
        const Vec2 center{spread(random), spread(random)};
        const Vec2 size{std::abs(spread(random)), std::abs(spread(random))};
        std::vector<Collider*> visited;
        physics::visitOverlapsOfBox(center, size, LayerMask::all(),
                                    [&](Ref<Collider> collider) { visited.push_back(collider.get()); });
        std::vector<Collider*> expected;
        const std::array box{boxShape(center, size, 0)};
        // The reference tests every collider's shapes against the box with no search structure in
        // between.
        for (const Ref<Collider>& collider : colliders) {
            std::vector<ConvexShape> shapes;
            collider->worldShapes(shapes);
            if (overlap(shapes, box)) {
                expected.push_back(collider.get());
            }
        }
        // Counts repeats, so a collider that is met in several cells and visited more than once
        // fails here.
        EXPECT_THAT(visited, UnorderedElementsAreArray(expected)) << round;
    }
}

TEST_F(PhysicsTest, FirstWantedOverlapAgreesWithTheCutList) {
    // A rotated bar whose upright box holds the probe's centre while its shape misses it, and three circles.
    const auto bar = zone("Bar", Layer::Terrain, {0, 0}, {2, 0.2});
    bar->node()->setRotation(45);
    // 0.1 from the probe, with radii adding up to 0.3: an overlap.
    addSolidCircle(place("Near", Layer::Agent, {0.7, -0.5}), 0.2);
    // 0.224 from the probe, with radii adding up to 0.25: a narrow overlap.
    addCircleTrigger(place("Touching", Layer::AgentHitbox, {0.5, -0.7}), 0.15);
    addSolidCircle(place("Far", Layer::Agent, {3, 0}), 0.2);
    const Vec2 probe{0.6, -0.5};
    for (const std::string wanted : {"Bar", "Near", "Touching", "Far"}) {
        // The limit cuts the list before the name is looked at, so a small one can hide the wanted
        // collider. The search has to agree at every limit, also when nothing is found and
        // expected stays null.
        for (int limit = 0; limit <= 4; ++limit) {
            const auto listed = physics::overlapCircle(probe, 0.1, LayerMask::all(), limit);
            Ref<Collider> expected;
            for (const Ref<Collider>& hit : listed) {
                if (hit->node()->name == wanted) {
                    expected = hit;
                    break;
                }
            }
            const auto found = physics::firstOverlapCircle(probe, 0.1, LayerMask::all(), limit,
                                                           [&](const Collider& c) { return c.node()->name == wanted; });
            EXPECT_EQ(found, expected) << wanted << " within " << limit;
        }
    }
    // The cut list drops the later of the two that overlap.
    EXPECT_THAT(names(physics::overlapCircle(probe, 0.1)), ElementsAre("Near", "Touching"));
    // With a limit of 1 the one overlap considered is Near. The limit counts overlaps, not those
    // that the predicate accepts.
    EXPECT_FALSE(physics::firstOverlapCircle(probe, 0.1, LayerMask::all(), 1,
                                             [](const Collider& c) { return c.node()->name == "Touching"; }));
}

TEST_F(PhysicsTest, OneSearchAtAndAroundAPointAgreesWithTwo) {
    // Walls on a grid, crossed by a rotated bar, with circles and triggers strewn about.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-2, 2);
    for (int x = -2; x <= 2; ++x) {
        wall({x * 0.64F, 0.64F});
    }
    zone("Bar", Layer::Terrain, {0, 0}, {3, 0.2})->node()->setRotation(30);
    // Large enough to be held apart from the small ones.
    zone("Field", Layer::Terrain, {3, -3}, {4, 4});
    for (int index = 0; index < 24; ++index) {
        const Ref<Node> node = place(index % 2 == 0 ? "Even" : "Odd", Layer::Agent, {spread(random), spread(random)});
        if (index % 3 == 0) {
            addCircleTrigger(node, 0.2F);
        } else {
            addSolidCircle(node, 0.15F);
        }
    }
    // Makes a predicate for one name, where "Any" accepts every collider. The view is captured by
    // value and points at string literals, which outlive it.
    const auto named = [](std::string_view name) {
        return [name](const Collider& c) { return name == "Any" || c.node()->name == name; };
    };
    for (int probe = 0; probe < 200; ++probe) {
        const Vec2 at{spread(random), spread(random)};
        // Every fourth probe has a tiny radius, so that the two searches nearly coincide; the
        // others range from 0 to 1.
        const float radius = probe % 4 == 0 ? 0.01F : 0.5F + spread(random) / 4;
        for (const int limit : {1, 3, 100}) {
            for (const auto& [here, around] : {std::pair{"Wall", "Even"}, {"Any", "Odd"}, {"Bar", "Any"}}) {
                const auto both =
                    physics::firstOverlapsAtAndAround(at, radius, LayerMask::all(), limit, named(here), named(around));
                // The first result must equal a search of radius 0 at the point and the second one
                // of the full radius, each with the whole limit to itself.
                EXPECT_EQ(both.first, physics::firstOverlapCircle(at, 0, LayerMask::all(), limit, named(here)))
                    << probe << " " << here << " within " << limit;
                EXPECT_EQ(both.second, physics::firstOverlapCircle(at, radius, LayerMask::all(), limit, named(around)))
                    << probe << " " << around << " within " << limit;
                EXPECT_EQ(
                    physics::anyOverlapAtOrAround(at, radius, LayerMask::all(), limit, named(here), named(around)),
                    both.first || both.second)
                    << probe << " " << here << " or " << around << " within " << limit;
            }
        }
    }
}

TEST_F(PhysicsTest, TheChangesSinceARevisionCoverWhereCollidersWereAndWhereTheyAre) {
    const auto crate = wall({2, 0});
    const auto changedSince = [](std::uint64_t revision) {
        std::vector<Bounds> areas;
        EXPECT_TRUE(physics::changesSince(revision, [&](Bounds area) { areas.push_back(area); }));
        return areas;
    };
    const auto covers = [](const std::vector<Bounds>& areas, Vec2 point) {
        return std::ranges::any_of(areas, [&](const Bounds& area) { return area.contains(point); });
    };
    const std::uint64_t placed = physics::revision();
    // Asking for the revision must not raise it.
    EXPECT_EQ(physics::revision(), placed);
    EXPECT_THAT(changedSince(placed), IsEmpty());

    crate->node()->setPosition({5, 0});
    const std::uint64_t moved = physics::revision();
    EXPECT_GT(moved, placed) << "a query would see the move without a step";
    const auto areas = changedSince(placed);
    // Both the old place and the new one must be reported: something kept about either is out of
    // date. The point at x = 8 guards against an answer that simply covers everything.
    EXPECT_TRUE(covers(areas, {2, 0}) && covers(areas, {5, 0}));
    EXPECT_FALSE(covers(areas, {8, 0}));

    crate->setEnabled(false);
    // Switching off counts as a change at the place where the collider was last found.
    EXPECT_TRUE(covers(changedSince(moved), {5, 0}));
    const std::uint64_t off = physics::revision();
    crate->node()->setPosition({9, 0});
    EXPECT_EQ(physics::revision(), off) << "a collider switched off is not found anywhere";

    crate->setEnabled(true);
    // 5000 moves between x = 0 and x = 1, with the revision read after each, outrun the history
    // that is kept.
    for (int step = 0; step < 5000; ++step) {
        crate->node()->setPosition({static_cast<float>(step % 2), 0});
        physics::revision();
    }
    // The call must return false without reporting a single area, since a partial list could pass
    // for a complete one.
    EXPECT_FALSE(physics::changesSince(placed, [](Bounds) { FAIL() << "too far back to tell"; }));
}

TEST_F(PhysicsTest, CollidersThatLeaveALayerAreGoneFromItsQueriesWhateverComesBetween) {
    const LayerMask terrain = LayerMask::of(Layer::Terrain);
    std::vector<Ref<BoxCollider>> zones;
    for (int index = 0; index < 4; ++index) {
        zones.push_back(zone(fmt::format("Zone{}", index), Layer::Terrain, {index * 2.0F, 0}));
    }
    // Along the ray, nearest first; the area query must list the same ones.
    const auto seen = [&] {
        std::vector<std::string> onRay;
        for (const RayHit& hit : physics::raycastAll({-2, 0}, {1, 0}, 10, terrain)) {
            onRay.push_back(hit.node->name);
        }
        EXPECT_THAT(names(physics::overlapBox({3, 0}, {8, 1}, 0, terrain)), UnorderedElementsAreArray(onRay));
        return onRay;
    };
    EXPECT_THAT(seen(), ElementsAre("Zone0", "Zone1", "Zone2", "Zone3"));

    // Some leave, and another comes before anything is asked.
    zones[1]->setEnabled(false);
    zones[3]->setEnabled(false);
    // Spans 2.75 to 3.25, between Zone1 and Zone2, so the ray must list it by distance and not by
    // age.
    const auto late = zone("Late", Layer::Terrain, {3, 0}, {0.5, 0.5});
    EXPECT_THAT(seen(), ElementsAre("Zone0", "Late", "Zone2"));
    // All leave, then two come back.
    for (const Ref<BoxCollider>& gone : {zones[0], zones[2], late}) {
        gone->setEnabled(false);
    }
    EXPECT_THAT(seen(), IsEmpty());
    // Switched on in reverse order, yet the ray still has to meet Zone1 first.
    zones[3]->setEnabled(true);
    zones[1]->setEnabled(true);
    EXPECT_THAT(seen(), ElementsAre("Zone1", "Zone3"));
    // Steps with no change must leave the answers as they are.
    runFrames(2);
    EXPECT_THAT(seen(), ElementsAre("Zone1", "Zone3"));
}

TEST_F(PhysicsTest, RaysHitEveryShapeNearestFirst) {
    // Mirroring reverses the winding of the corners; the normal must still point outwards.
    wall({6, 0})->node()->setLocalScale({-1, 1, 1});
    const auto edge = place("Edge", Layer::HardWall, {4, 0})->add<EdgeCollider>();
    // Two segments in one line. The ray at y = 0 hits the middle of the second.
    edge->setPoints({{0, -2}, {0, -1}, {0, 1}});
    addCircleTrigger(place("Circle", Layer::AgentHitbox, {2, 0}), 0.5);

    const auto hits = physics::raycastAll({0, 0}, {7, 0}, 10);
    ASSERT_EQ(hits.size(), 3);
    // The near faces: 2 - 0.5 = 1.5 for the circle, 4 for the edge and 6 - 0.32 = 5.68 for the
    // wall.
    const std::pair<std::string, float> expected[] = {{"Circle", 1.5}, {"Edge", 4}, {"Wall", 5.68}};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(hits[index].node->name, expected[index].first);
        EXPECT_NEAR(hits[index].point.x, expected[index].second, 1e-4);
        EXPECT_EQ(hits[index].normal, Vec2(-1, 0));
    }
    // From the other side, with a limit of 1: the nearest hit has to be the one that is kept.
    EXPECT_EQ(physics::raycastAll({8, 0}, {-1, 0}, kInfinity, LayerMask::all(), 1).last().node->name, "Wall");
    // The circle comes first on this line, but its layer is not part of Mask::Sight.
    EXPECT_EQ(physics::linecast({0, 0}, {9, 0}, Mask::Sight).collider, edge);
    EXPECT_FALSE(physics::linecast({0, 0}, {3.9, 0}, Mask::Sight));
    // Passes 0.01 above the wall, whose top is at 0.32.
    EXPECT_FALSE(physics::linecast({5, 0.33}, {9, 0.33}));
    // A ray that starts inside a shape hits it at distance 0, and a line of no length inside one
    // counts as a hit as well.
    EXPECT_EQ(physics::raycast({6, 0}, {1, 0}, 5).distance, 0);
    EXPECT_TRUE(physics::linecast({6, 0}, {6, 0}));
    // Not a number has to end as a miss.
    EXPECT_FALSE(physics::linecast({0, 0}, {std::nanf(""), 0}));

    const auto body = walker({3, 0});
    // The edge has no thickness, yet it has to stop a solid body as well.
    push(body, {20, 0}, 40);
    EXPECT_LT(body->position().x, 4);
}

TEST(ConvexTest, ACircleOverlapsABoxExactlyWhenItReachesIt) {
    struct Box {
        float degrees;
        bool mirrored;
    };
    for (const Box box : {Box{0, false}, Box{30, false}, Box{-75, true}}) {
        const Vec2 centre{0.3F, -0.2F};
        const Vec2 half{0.64F, 0.32F};
        ConvexShape shape = boxShape(centre, half * 2, box.degrees);
        if (box.mirrored) {
            // Reversed corners stand for a mirrored box, which covers the same area, so the
            // expected answer does not change.
            std::reverse(shape.points.begin(), shape.points.end());
        }
        const float turn = box.degrees * std::numbers::pi_v<float> / 180;
        for (const float radius : {0.0F, 0.25F}) {
            for (float x = -1.5F; x <= 2.1F; x += 0.037F) {
                for (float y = -1.5F; y <= 1.3F; y += 0.041F) {
                    // The distance to the box, in the box's own frame.
                    const Vec2 offset = Vec2(x, y) - centre;
                    // Turns the offset back by the box's angle, after which the box is upright and
                    // each axis can be treated by itself.
                    const Vec2 local{offset.x * std::cos(turn) + offset.y * std::sin(turn),
                                     -offset.x * std::sin(turn) + offset.y * std::cos(turn)};
                    // How far the point lies beyond the box on each axis, 0 if within. Unturned,
                    // the point (1.2, -0.2) has a local x of 0.9 and lies 0.9 - 0.64 = 0.26
                    // outside, just out of reach of a circle of 0.25.
                    const Vec2 outside{std::max(std::abs(local.x) - half.x, 0.0F),
                                       std::max(std::abs(local.y) - half.y, 0.0F)};
                    const float gap = outside.length();
                    // This close to touching, rounding may tip either calculation to the other
                    // side, so such points prove nothing.
                    if (std::abs(gap - radius) < 1e-4F) {
                        continue;
                    }
                    const ConvexShape circle = circleShape({x, y}, radius);
                    EXPECT_EQ(overlap(Shapes(&circle, 1), Shapes(&shape, 1)), gap < radius)
                        << "box at " << box.degrees << " degrees, circle of " << radius << " at " << x << ", " << y;
                }
            }
        }
    }
}

TEST(ConvexTest, ACircleTesterAnswersAsOverlapDoes) {
    // Reverses the whole array and not just the first count points, so it suits only shapes that
    // fill every slot; the segment below stays as it is.
    const auto mirrored = [](ConvexShape shape) {
        std::reverse(shape.points.begin(), shape.points.end());
        return shape;
    };
    const ConvexShape segment{.points = {Vec2(-0.32F, 0.64F), Vec2(0.64F, -0.32F)}, .count = 2};
    // Each entry is one obstacle: a plain, a mirrored, a turned and a flat box, then two made of
    // several shapes, where touching any one of them is enough.
    const std::vector<std::vector<ConvexShape>> obstacles = {
        {boxShape({0.32F, 0}, {0.64F, 0.64F}, 0)},
        {mirrored(boxShape({0, 0.16F}, {1.28F, 0.32F}, 0))},
        {boxShape({0, 0}, {0.64F, 0.64F}, 30)},
        {boxShape({0, 0}, {0.64F, 0}, 0)},
        {segment, circleShape({0.32F, 0.32F}, 0.2F)},
        {boxShape({-0.32F, 0}, {0.64F, 0.64F}, 0), boxShape({0.32F, 0}, {0.64F, 0.64F}, 45)},
    };
    int touching = 0;
    for (const std::vector<ConvexShape>& shapes : obstacles) {
        for (const float radius : {0.0F, 0.15F}) {
            // Built once for an obstacle and a radius, then asked for many centres, so no answer
            // may depend on the ones before.
            const CircleTester tester(shapes, radius);
            // The steps put many centres within a hair of the reach, where only the distance search decides.
            for (float x = -1.0F; x <= 1.0F; x += 0.01F) {
                for (float y = -1.0F; y <= 1.0F; y += 0.01F) {
                    const ConvexShape circle = circleShape({x, y}, radius);
                    const bool expected = overlap(Shapes(&circle, 1), shapes);
                    touching += expected;
                    ASSERT_EQ(tester.touches({x, y}), expected)
                        << "circle of " << radius << " at " << x << ", " << y << " against " << shapes.size()
                        << " shapes, the first of " << shapes[0].count << " corners";
                }
            }
        }
    }
    // Makes sure that the sweep really met the obstacles: a sweep of misses alone would agree with
    // a tester that always says no.
    EXPECT_GT(touching, 10000);
}

TEST(ConvexTest, AShapeTesterAnswersAsOverlapDoes) {
    const ConvexShape segment{.points = {Vec2(-0.32F, 0.64F), Vec2(0.64F, -0.32F)}, .count = 2};
    const std::vector<ConvexShape> obstacles = {
        boxShape({0.32F, 0}, {0.64F, 0.64F}, 0), boxShape({0, 0}, {0.64F, 0.64F}, 30), segment,
        circleShape({0.32F, 0.32F}, 0.2F),       circleShape({-0.2F, 0}, 0),
    };
    // As a collider's are kept: only the first obstacle is an upright box.
    std::vector<std::optional<UprightBox>> boxes;
    // One entry for each obstacle, at the same index, and empty where the shape is not an upright
    // box.
    std::ranges::transform(obstacles, std::back_inserter(boxes), uprightBoxOf);
    ASSERT_TRUE(boxes[0]);
    // Centre 0.32 and half width 0.32 give 0 to 0.64 across; the height runs from -0.32 to 0.32.
    EXPECT_EQ(boxes[0]->low, Vec2(0, -0.32F));
    EXPECT_EQ(boxes[0]->high, Vec2(0.64F, 0.32F));
    EXPECT_EQ(std::ranges::count_if(boxes, [](const auto& box) { return !box; }), 4);
    int touching = 0;
    // At 0 and 90 degrees the moving box is upright as well, at 20 it is not, so upright and
    // turned pairs are both covered.
    for (const float degrees : {0.0F, 90.0F, 20.0F}) {
        // The obstacles stand still and the query box moves over them, as a search's box meets its candidates.
        for (float x = -1.0F; x <= 1.0F; x += 0.02F) {
            for (float y = -1.0F; y <= 1.0F; y += 0.02F) {
                const ConvexShape box = boxShape({x, y}, {0.48F, 0.16F}, degrees);
                const ShapeTester tester(box);
                for (std::size_t index = 0; index < obstacles.size(); ++index) {
                    const Shapes obstacle(&obstacles[index], 1);
                    // Has to come from the same index as the obstacle, since shapes and boxes are
                    // matched by position.
                    const UprightBoxes obstacleBox(&boxes[index], 1);
                    const bool expected = overlap(Shapes(&box, 1), obstacle);
                    touching += expected;
                    ASSERT_EQ(tester.overlaps(obstacle, obstacleBox), expected)
                        << "box at " << degrees << " degrees at " << x << ", " << y << " against a shape of "
                        << obstacles[index].count << " corners";
                    // Handing over the known upright boxes may change how the answer is found, but
                    // never the answer.
                    ASSERT_EQ(overlap(Shapes(&box, 1), obstacle, obstacleBox), expected);
                }
                // All obstacles at once, as for a collider made of several shapes.
                EXPECT_EQ(tester.overlaps(obstacles, boxes), overlap(Shapes(&box, 1), obstacles));
            }
        }
    }
    EXPECT_GT(touching, 3000);
}

/// The distance between two shapes as Box2D's own search finds it, radii left out.
float searchedDistance(const ConvexShape& one, const ConvexShape& other) {
    // The proxies set below only point at these arrays, so they must live until b2Distance has
    // returned. All four slots are copied, but only the first count are used.
    std::array<b2Vec2, 4> first;
    std::array<b2Vec2, 4> second;
    std::transform(one.points.begin(), one.points.end(), first.begin(), [](Vec2 p) { return b2Vec2(p.x, p.y); });
    std::transform(other.points.begin(), other.points.end(), second.begin(), [](Vec2 p) { return b2Vec2(p.x, p.y); });
    b2DistanceInput input;
    input.proxyA.Set(first.data(), one.count, 0);
    input.proxyB.Set(second.data(), other.count, 0);
    // The corners are already in world coordinates, so neither shape needs a transform.
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // Gives the distance between the corners' hulls alone; the caller adds the radius of a circle
    // itself.
    input.useRadii = false;
    // Zeroed, because b2Distance reads the cache as the result of an earlier search, and a count
    // of 0 tells it to start afresh.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

TEST(ConvexTest, ShapesOverlapExactlyWhenTheDistanceSearchSaysTheyTouch) {
    // A box size and angle that are swept across the grid, against one shape that stands still.
    struct Pair {
        Vec2 size;
        float degrees;
        ConvexShape other;
    };
    const Pair pairs[] = {
        {{1.28F, 0.64F}, 0, boxShape({0.1F, 0.2F}, {0.64F, 0.64F}, 0)},
        {{0.32F, 1.28F}, 90, boxShape({-0.2F, 0.1F}, {1.1F, 0.16F}, 180)},
        {{1.28F, 0.64F}, 30, boxShape({0.1F, 0.2F}, {0.4F, 1.1F}, -45)},
        {{0.32F, 0.32F}, 90, boxShape({0, 0}, {2.5F, 0.2F}, 10)},
        {{1, 0}, 15, boxShape({0, 0}, {0.64F, 0.64F}, 0)},
        {{0.64F, 0.64F}, 0, circleShape({0.05F, -0.1F}, 0.3F)},
        {{0.64F, 0.64F}, 60, circleShape({0, 0}, 0)},
    };
    for (const Pair& pair : pairs) {
        for (float x = -1.6F; x <= 1.6F; x += 0.043F) {
            for (float y = -1.4F; y <= 1.4F; y += 0.047F) {
                // Takes the size as a parameter so that the full box and the shrunk one share
                // place, angle and winding. The left half of the sweep uses reversed corners, so
                // both windings are tried.
                const auto box = [&](Vec2 size) {
                    ConvexShape shape = boxShape({x, y}, size, pair.degrees);
                    if (x < 0) {
                        std::reverse(shape.points.begin(), shape.points.end());
                    }
                    return shape;
                };
                const ConvexShape moved = box(pair.size);
                // The moving box has no radius, so only the other shape's counts. The small
                // allowance makes a distance that is zero up to rounding count as touching.
                const float reach = pair.other.radius + 1e-5F;
                const float distance = searchedDistance(moved, pair.other);
                // Shapes that merely touch are left out; those that still overlap when shrunk a little are not.
                const Vec2 shrunk = Vec2(std::max(pair.size.x - 2e-3F, 0.0F), std::max(pair.size.y - 2e-3F, 0.0F));
                // The search gives 0 for a light touch and for a deep overlap alike. Only if the
                // box, made 0.001 smaller on every side, still gives 0 is the overlap beyond
                // doubt.
                const bool deep = distance == 0 && searchedDistance(box(shrunk), pair.other) == 0;
                // Two boxes that overlap have a distance of 0 and a reach of 0.00001, so they
                // always land in this band and only the deep ones are kept. For the circle of 0.3
                // a distance of 0 is far from the reach and is tested as it is.
                if (std::abs(distance - reach) < 1e-4F && !deep) {
                    continue;
                }
                // Overlap has no direction, so both orders must give the same answer.
                for (const auto& [one, other] : {std::pair(moved, pair.other), std::pair(pair.other, moved)}) {
                    EXPECT_EQ(overlap(Shapes(&one, 1), Shapes(&other, 1)), distance <= reach)
                        << "box of " << pair.size.x << " x " << pair.size.y << " at " << pair.degrees << " degrees and "
                        << x << ", " << y << " against one of " << pair.other.count << " corners";
                }
            }
        }
    }
}

}  // namespace
}  // namespace gorvanth
