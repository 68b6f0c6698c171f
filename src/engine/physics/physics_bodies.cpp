// Keeps Box2D's bodies and fixtures in step with the nodes.
#include <bit>

#include "engine/physics/physics_world.h"

namespace gorvanth::engine {
namespace {

constexpr float kAngularDrag = 0.05F;
constexpr float kDegreeTolerance = 1e-3F;
/// A child's place on its body comes out a little differently each time; less than this is no change.
constexpr float kShapeTolerance = 1e-3F;

bool nearlySame(const ConvexShape& one, const ConvexShape& other) {
    return std::abs(one.radius - other.radius) < kShapeTolerance &&
           std::ranges::equal(
               one.points, other.points,
               [](Vec2 a, Vec2 b) { return (a - b).lengthSquared() < kShapeTolerance * kShapeTolerance; });
}

void moveIntoFrameOf(const Node& node, ConvexShape& shape) {
    for (int index = 0; index < shape.count; ++index) {
        const Vec2 offset = shape.points[index] - node.position().xy();
        shape.points[index] = {dot(offset, node.right()), dot(offset, node.up())};
    }
}

/// Null for a shape that is too small for Box2D.
b2Fixture* createFixture(b2Body& body, const ConvexShape& shape, b2FixtureDef definition) {
    const auto create = [&](const b2Shape& made) {
        definition.shape = &made;
        return body.CreateFixture(&definition);
    };
    if (shape.count == 1) {
        b2CircleShape circle;
        circle.m_p = toBox2d(shape.points[0]);
        circle.m_radius = shape.radius;
        return shape.radius > b2_linearSlop ? create(circle) : nullptr;
    }
    const Vec2 across = shape.points[1] - shape.points[0];
    if (across.length() <= b2_linearSlop) {
        return nullptr;
    }
    if (shape.count == 2) {
        b2EdgeShape edge;
        edge.SetTwoSided(toBox2d(shape.points[0]), toBox2d(shape.points[1]));
        return create(edge);
    }
    const float height = distance(shape.points[0], shape.points[3]);
    b2PolygonShape box;
    box.SetAsBox(across.length() / 2, height / 2, toBox2d((shape.points[0] + shape.points[2]) / 2),
                 std::atan2(across.y, across.x));
    return height > b2_linearSlop ? create(box) : nullptr;
}

/// The bits of a number as they stand, so that -0 is not 0.
std::uint32_t bitsOf(float number) {
    return std::bit_cast<std::uint32_t>(number);
}

bool samePlace(b2Vec2 one, Vec2 other) {
    return bitsOf(one.x) == bitsOf(other.x) && bitsOf(one.y) == bitsOf(other.y);
}

/// Everything that Box2D keeps of the body's contacts and carries from one step into the next, hashed; none when one
/// of them is with a body that can move.
std::optional<std::uint64_t> contactsWithStanding(const b2Body& body) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    const auto addVector = [&](b2Vec2 vector) {
        add(bitsOf(vector.x));
        add(bitsOf(vector.y));
    };
    for (const b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
        if (edge->other->GetType() != b2_staticBody) {
            return std::nullopt;
        }
        const b2Contact& contact = *edge->contact;
        add(reinterpret_cast<std::uintptr_t>(contact.GetFixtureA()));
        add(reinterpret_cast<std::uintptr_t>(contact.GetFixtureB()));
        add(static_cast<std::uint32_t>(contact.GetChildIndexA()) << 16 ^
            static_cast<std::uint32_t>(contact.GetChildIndexB()) << 2 ^ (contact.IsTouching() ? 2u : 0u) ^
            (contact.IsEnabled() ? 1u : 0u));
        const b2Manifold& manifold = *contact.GetManifold();
        add(static_cast<std::uint32_t>(manifold.pointCount));
        // A manifold without points is left unwritten past its count; only one with points has a kind and a frame.
        if (manifold.pointCount > 0) {
            add(static_cast<std::uint32_t>(manifold.type));
            addVector(manifold.localNormal);
            addVector(manifold.localPoint);
        }
        for (int index = 0; index < manifold.pointCount; ++index) {
            const b2ManifoldPoint& point = manifold.points[index];
            addVector(point.localPoint);
            add(bitsOf(point.normalImpulse));
            add(bitsOf(point.tangentImpulse));
            add(point.id.key);
        }
    }
    return hash;
}

}  // namespace

void PhysicsWorld::updateBody(RigidBody& body, bool wanted) {
    if (wanted && body.body_ == nullptr) {
        body.agreedPosition_ = isSane(body.position()) ? body.position() : Vec2();
        body.agreedRotation_ = std::isfinite(body.rotation()) ? body.rotation() : 0;
        b2BodyDef definition;
        definition.type = body.kinematic_ ? b2_kinematicBody : b2_dynamicBody;
        definition.position = toBox2d(body.agreedPosition_);
        definition.angle = body.agreedRotation_ * kDegToRad;
        definition.linearVelocity = toBox2d(body.velocity_);
        definition.angularVelocity = body.angularVelocity_ * kDegToRad;
        definition.linearDamping = body.drag_;
        definition.angularDamping = kAngularDrag;
        definition.fixedRotation = true;
        definition.bullet = body.continuous_;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
        body.body_ = box2d_.CreateBody(&definition);
        body.applyMass();
        body.slot_ = static_cast<int>(bodies_.size());
        bodies_.push_back(&body);
    } else if (!wanted && body.body_ != nullptr) {
        body.velocity_ = body.velocity();
        body.angularVelocity_ = body.angularVelocity();
        body.moveTarget_.reset();
        body.turnTarget_.reset();
        while (b2Fixture* fixture = body.body_->GetFixtureList()) {
            destroyFixtures(*reinterpret_cast<ColliderProxy*>(fixture->GetUserData().pointer));
        }
        box2d_.DestroyBody(std::exchange(body.body_, nullptr));
        bodies_.back()->slot_ = body.slot_;
        bodies_[body.slot_] = bodies_.back();
        bodies_.pop_back();
    } else {
        return;
    }
    body.reassignColliders();
}

void PhysicsWorld::updateFixtures(ColliderProxy& proxy) {
    proxy.needsFixtures = false;
    if (!proxy.inWorld()) {
        destroyFixtures(proxy);
        return;
    }
    scratchShapes_.assign(proxy.shapes.begin(), proxy.shapes.end());
    if (proxy.body) {
        for (ConvexShape& shape : scratchShapes_) {
            moveIntoFrameOf(proxy.body->rawNode(), shape);
        }
    }
    if (!std::exchange(proxy.mustRebuildFixtures, false) &&
        std::ranges::equal(scratchShapes_, proxy.fixtureShapes, nearlySame)) {
        return;
    }

    destroyFixtures(proxy);
    proxy.fixtureShapes = scratchShapes_;
    if (!proxy.body) {
        const b2BodyDef standing;
        proxy.standingBody = box2d_.CreateBody(&standing);
        wakeBodiesNear(proxy.bounds);
    }
    b2Body& body = proxy.body ? *proxy.body->body_ : *proxy.standingBody;
    b2FixtureDef definition;
    definition.friction = proxy.collider->material_.friction;
    definition.restitution = proxy.collider->material_.bounciness;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&proxy);
    for (const ConvexShape& shape : proxy.fixtureShapes) {
        if (b2Fixture* fixture = createFixture(body, shape, definition)) {
            proxy.fixtures.push_back(fixture);
        }
    }
    body.SetAwake(true);
}

void PhysicsWorld::destroyFixtures(ColliderProxy& proxy) {
    if (proxy.standingBody != nullptr) {
        // Box2D wakes what touched it; a caught body that it was only near wakes too, as it would have gone on awake.
        for (const b2ContactEdge* edge = proxy.standingBody->GetContactList(); edge != nullptr; edge = edge->next) {
            if (edge->other->GetType() == b2_dynamicBody &&
                reinterpret_cast<RigidBody*>(edge->other->GetUserData().pointer)->caught_) {
                edge->other->SetAwake(true);
            }
        }
        box2d_.DestroyBody(std::exchange(proxy.standingBody, nullptr));
    } else {
        for (b2Fixture* fixture : proxy.fixtures) {
            b2Body* body = fixture->GetBody();
            body->DestroyFixture(fixture);
            // Box2D has just worked the mass out from the fixtures.
            reinterpret_cast<RigidBody*>(body->GetUserData().pointer)->applyMass();
        }
    }
    proxy.fixtures.clear();
    proxy.fixtureShapes.clear();
}

/// Box2D looks at no contact between a sleeping body and a standing one, not even at a new one.
void PhysicsWorld::wakeBodiesNear(Bounds area) {
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            fixture->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    const InBox2d clock;
    box2d_.QueryAABB(&waker, toBox2d(area));
}

void PhysicsWorld::prepare(RigidBody& body, float seconds) {
    b2Body& solver = *body.body_;
    const bool onlyCarriesTriggers = body.kinematic_ && solver.GetFixtureList() == nullptr && !body.moveTarget_ &&
                                     body.velocity() == Vec2() && solver.GetAngularVelocity() == 0;
    if (onlyCarriesTriggers) {
        return;
    }

    const Vec2 position = body.position();
    const float rotation = body.rotation();
    const bool placed =
        position != body.agreedPosition_ || std::abs(rotation - body.agreedRotation_) > kDegreeTolerance;
    if (placed && isSane(position) && std::isfinite(rotation)) {
        body.agreedPosition_ = position;
        body.agreedRotation_ = rotation;
        solver.SetTransform(toBox2d(position), rotation * kDegToRad);
        solver.SetAwake(true);
    }
    if (body.moveTarget_) {
        body.velocity_ = body.velocity();
        solver.SetLinearVelocity(toBox2d((*body.moveTarget_ - body.agreedPosition_) / seconds));
        solver.SetLinearDamping(0);
    }
}

/// A body that stands still against nothing but standing colliders, as a sleeper squeezed between a bed and the wall
/// does, may come out of a step exactly as it went in: Box2D pushes it out of one and back from the other, in as many
/// sub-steps as it allows, and cannot let it sleep while the two still overlap. What a step does depends only on what
/// goes into it, so every step after would do the same again, and the body sleeps instead. It first stands so a little
/// longer than Box2D lets a body rest before it sleeps, so that one that Box2D could let sleep has slept: for any
/// other, Box2D counts the time at rest on, where it counts it from nothing again once a sleeper is woken.
/// This notes what goes into the step.
void PhysicsWorld::noteRest(RigidBody& body) {
    const b2Body& solver = *body.body_;
    const bool pushed = std::exchange(body.pushed_, false);
    if (!solver.IsAwake()) {
        body.stepsCaught_ = 0;
        return;
    }
    body.caught_ = false;
    const b2Vec2 velocity = solver.GetLinearVelocity();
    if (bitsOf(velocity.x) == 0 && bitsOf(velocity.y) == 0 && bitsOf(solver.GetAngularVelocity()) == 0 && !pushed &&
        !body.moveTarget_ && !body.turnTarget_) {
        body.restPosition_ = fromBox2d(solver.GetPosition());
        body.restAngle_ = solver.GetAngle();
        body.restContacts_ = contactsWithStanding(solver);
    }
    if (!body.restContacts_) {
        body.stepsCaught_ = 0;
    }
}

/// A body caught between standing colliders, as a sleeper squeezed between its bed and a wall, is put to sleep once a
/// few steps in a row have left it exactly where they found it, where the solver would push it to and fro every step.
/// A push, a move or a change of the colliders round it wakes it.
void PhysicsWorld::holdIfCaught(RigidBody& body, float seconds) {
    b2Body& solver = *body.body_;
    const b2Vec2 velocity = solver.GetLinearVelocity();
    const bool unchanged = solver.IsAwake() && samePlace(solver.GetPosition(), body.restPosition_) &&
                           bitsOf(solver.GetAngle()) == bitsOf(body.restAngle_) && bitsOf(velocity.x) == 0 &&
                           bitsOf(velocity.y) == 0 && bitsOf(solver.GetAngularVelocity()) == 0 &&
                           contactsWithStanding(solver) == body.restContacts_;
    body.restContacts_.reset();
    body.stepsCaught_ = unchanged ? body.stepsCaught_ + 1 : 0;
    if (static_cast<float>(body.stepsCaught_ - 2) * seconds > b2_timeToSleep) {
        solver.SetAwake(false);
        body.caught_ = true;
        body.stepsCaught_ = 0;
    }
}

void PhysicsWorld::writeBack(RigidBody& body) {
    b2Body& solver = *body.body_;
    const Vec2 position = fromBox2d(solver.GetPosition());
    if (position != body.agreedPosition_) {
        body.agreedPosition_ = position;
        body.setPosition(position);
    }
    if (solver.GetAngularVelocity() != 0) {
        body.setRotation(solver.GetAngle() * kRadToDeg);
        body.agreedRotation_ = body.rotation();
    }
    if (std::exchange(body.moveTarget_, std::nullopt)) {
        solver.SetLinearVelocity(toBox2d(body.velocity_));
        solver.SetLinearDamping(body.drag_);
    }
    if (const auto turn = std::exchange(body.turnTarget_, std::nullopt)) {
        body.setRotation(*turn);
    }
}

}  // namespace gorvanth::engine
