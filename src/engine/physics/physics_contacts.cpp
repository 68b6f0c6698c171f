// Follows which colliders touch, and tells their components once the step is over.
#include "engine/physics/physics_world.h"

namespace gorvanth::engine {
namespace {

/// Two colliders that come less than this nearer in a step are only tested where they end up.
constexpr float kSweptTravel = 0.05F;

ColliderProxy& proxyOf(b2Fixture* fixture) {
    return *reinterpret_cast<ColliderProxy*>(fixture->GetUserData().pointer);
}

std::uint64_t pairKey(const ColliderProxy& one, const ColliderProxy& other) {
    return std::uint64_t{std::min(one.id, other.id)} << 32 | std::max(one.id, other.id);
}

/// Handlers may add and remove components, and put the node away.
template <class Call>
void tellComponents(Ref<Node> node, Call call) {
    for (std::size_t index = 0; node && node->activeInHierarchy() && index < node->rawComponents().size(); ++index) {
        Component* component = node->rawComponents()[index];
        guarded("Error in a contact of ", component, [&] { call(*component); });
    }
}

}  // namespace

PhysicsWorld::Contact& PhysicsWorld::contactOf(ColliderProxy& one, ColliderProxy& other) {
    const auto [entry, isNew] = contactsByPair_.try_emplace(pairKey(one, other));
    Contact& contact = entry->second;
    if (isNew) {
        contact.first = (one.id < other.id ? one : other).shared_from_this();
        contact.second = (one.id < other.id ? other : one).shared_from_this();
        contacts_.push_back(&contact);
    }
    return contact;
}

bool PhysicsWorld::ShouldCollide(b2Fixture* one, b2Fixture* other) {
    return mayMeet(proxyOf(one), proxyOf(other));
}

void PhysicsWorld::BeginContact(b2Contact* touch) {
    ColliderProxy& proxyA = proxyOf(touch->GetFixtureA());
    Contact& contact = contactOf(proxyA, proxyOf(touch->GetFixtureB()));
    ++contact.touchingFixtures;
    contact.touchedInStep = true;

    b2WorldManifold manifold;
    touch->GetWorldManifold(&manifold);
    const b2Vec2 velocityA = touch->GetFixtureA()->GetBody()->GetLinearVelocity();
    const b2Vec2 velocityB = touch->GetFixtureB()->GetBody()->GetLinearVelocity();
    const float side = contact.first.get() == &proxyA ? 1 : -1;
    contact.point = fromBox2d(manifold.points[0]);
    contact.normal = fromBox2d(manifold.normal) * side;
    contact.relativeVelocity = fromBox2d(velocityB - velocityA) * side;
}

void PhysicsWorld::EndContact(b2Contact* touch) {
    --contactsByPair_.at(pairKey(proxyOf(touch->GetFixtureA()), proxyOf(touch->GetFixtureB()))).touchingFixtures;
}

/// A leaf has room to move in, so a collider looks for partners only every few steps.
void PhysicsWorld::findPartners() {
    std::vector<ColliderProxy*> near;
    for (const ProxyPtr& proxy : needingPartners_) {
        proxy->needsPartners = false;
        if (!proxy->inWorld()) {
            continue;
        }
        near.clear();
        const LayerMask partners = physics::partnersOf(proxy->layer);
        collect(triggers_, roomOf(*proxy), partners, near);
        if (proxy->trigger) {
            collect(solids_, roomOf(*proxy), partners, near);
        }
        for (ColliderProxy* other : near) {
            if (mayMeet(*proxy, *other)) {
                contactOf(*proxy, *other);
            }
        }
    }
    needingPartners_.clear();
}

/// Returns when in the step the two came to touch.
float PhysicsWorld::updateTrigger(Contact& contact) const {
    const ColliderProxy& first = *contact.first;
    const ColliderProxy& second = *contact.second;
    const bool wasTouching = contact.touching;
    const bool changed = first.changedInStep == step_ || second.changedInStep == step_;
    // A touch that only the sweep found is over, though neither may move again.
    const bool onlyGrazed = std::exchange(contact.touchedInStep, false);
    if (!changed && !onlyGrazed && first.inWorld() && second.inWorld()) {
        return 0;
    }
    if (!mayMeet(first, second) || !b2TestOverlap(roomOf(first), roomOf(second))) {
        contact.touching = false;
        contact.finished = true;
        return 0;
    }

    contact.touching =
        first.bounds.intersects(second.bounds) && overlap(first.shapes, second.shapes, second.uprightBoxes);
    const auto travelOf = [&](const ColliderProxy& proxy) {
        return proxy.changedInStep == step_ ? proxy.travel : Vec2();
    };
    const Vec2 travel = travelOf(first) - travelOf(second);
    if (wasTouching || travel.lengthSquared() < kSweptTravel * kSweptTravel) {
        return 0;
    }
    const Bounds way{first.bounds.center - travel / 2,
                     first.bounds.size + Vec2(std::abs(travel.x), std::abs(travel.y))};
    const auto moment = way.intersects(second.bounds) ? firstTouch(first.shapes, travel, second.shapes) : std::nullopt;
    if (moment && !contact.touching) {
        contact.touching = true;
        contact.touchedInStep = true;
    }
    return moment.value_or(0);
}

void PhysicsWorld::updateContacts() {
    events_.clear();
    for (Contact* contact : contacts_) {
        float moment = 0;
        if (contact->solid()) {
            // A bounce can begin and end within one step; it is still an enter, and then an exit.
            const bool bounced = std::exchange(contact->touchedInStep, false);
            contact->touching = contact->touchingFixtures > 0 || bounced;
            contact->finished = !contact->touching;
        } else {
            moment = updateTrigger(*contact);
        }
        if (contact->touching) {
            events_.push_back({contact, contact->reported ? EventKind::Stay : EventKind::Enter, moment});
        } else if (contact->reported) {
            events_.push_back({contact, EventKind::Exit});
        }
    }
    // What the handlers change belongs to the next step.
    ++step_;

    // Enters come in the order in which they happened, so that a bullet hits the wall before the agent behind it.
    std::ranges::stable_sort(events_, {}, [](const Event& event) { return std::pair(event.kind, event.moment); });
    for (const Event& event : events_) {
        deliver(event);
    }
    std::erase_if(contacts_, [&](const Contact* contact) {
        return contact->finished && contactsByPair_.erase(pairKey(*contact->first, *contact->second)) > 0;
    });
}

void PhysicsWorld::deliver(const Event& event) {
    Contact& contact = *event.contact;
    // An earlier handler may have switched one of the two off.
    if (event.kind != EventKind::Exit && (contact.first->retired || contact.second->retired)) {
        return;
    }
    contact.reported = event.kind != EventKind::Exit;

    constexpr std::array kTriggerHooks{&Component::onTriggerExit, &Component::onTriggerEnter,
                                       &Component::onTriggerStay};
    constexpr std::array kCollisionHooks{&Component::onCollisionExit, &Component::onCollisionEnter,
                                         &Component::onCollisionStay};
    const auto hook = static_cast<std::size_t>(event.kind);
    const auto tell = [&](const ColliderProxy& own, const ColliderProxy& other, float side) {
        const bool reclaimed = other.collider.handle().find() == nullptr;
        if (reclaimed) {
            return;
        }
        if (!contact.solid()) {
            tellComponents(own.node, [&](Component& component) { (component.*kTriggerHooks[hook])(other.collider); });
            return;
        }
        const Collision collision{.collider = other.collider,
                                  .node = other.node,
                                  .ownCollider = own.collider,
                                  .point = contact.point,
                                  .normal = contact.normal * -side,
                                  .relativeVelocity = contact.relativeVelocity * side};
        tellComponents(own.node, [&](Component& component) { (component.*kCollisionHooks[hook])(collision); });
    };
    tell(*contact.first, *contact.second, 1);
    tell(*contact.second, *contact.first, -1);
}

}  // namespace gorvanth::engine
