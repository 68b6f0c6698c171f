/*
 * Turns ids and points into playfield objects, agents and world objects, and objects into text for
 * log lines. The agent lookups go through the object lookup of the same side, so an id of 0, or
 * one that finds no node, ends as an empty Ref in both. No state is kept between calls.
 */
#include "net/items/item_calls.h"

#include "agents/agent.h"
#include "agents/interactions/interaction_targets.h"
#include "engine/physics/physics.h"
#include "net/object_mult.h"
#include "world/objects/object_real.h"

namespace gorvanth::item_calls {

namespace {

constexpr float kSamePositionSquared = 1e-10f;

}  // namespace

std::string describe(const PlayfieldObject* object) {
    if (object == nullptr) {
        return "nothing";
    }
    return fmt::format("{} ({})", object->node()->name, object->playfieldObjectType);
}

std::string describe(const Ref<PlayfieldObject>& object) {
    return describe(object ? &*object : nullptr);
}

std::string describe(const Ref<Agent>& agent) {
    return agent ? describe(static_cast<const PlayfieldObject*>(&*agent)) : std::string("nothing");
}

Ref<PlayfieldObject> serverObject(const ObjectMult& hub, std::uint32_t id) {
    if (id == 0) {
        return {};
    }
    const Ref<Node> node = hub.FindServerLocalObject(id);
    return node ? node->get<PlayfieldObject>() : Ref<PlayfieldObject>();
}

Ref<PlayfieldObject> clientObject(const ObjectMult& hub, std::uint32_t id) {
    if (id == 0) {
        return {};
    }
    const Ref<Node> node = hub.FindClientLocalObject(id);
    return node ? node->get<PlayfieldObject>() : Ref<PlayfieldObject>();
}

Ref<Agent> serverAgent(const ObjectMult& hub, std::uint32_t id) {
    const Ref<PlayfieldObject> object = serverObject(hub, id);
    return object ? object.as<Agent>() : Ref<Agent>();
}

Ref<Agent> clientAgent(const ObjectMult& hub, std::uint32_t id) {
    const Ref<PlayfieldObject> object = clientObject(hub, id);
    return object ? object.as<Agent>() : Ref<Agent>();
}

// Two passes over the same hits let a collider tagged "ObjectReal" win even when a sprite's
// collider stands earlier in the list. A tagged hit that yields no object is passed over and the
// search goes on.
Ref<ObjectReal> simpleObjectAt(Vec2 position) {
    const List<Ref<Collider>> hits = physics::overlapPoint(position);
    for (const Ref<Collider>& hit : hits) {
        if (hit && hit->node()->tag == "ObjectReal") {
            if (const Ref<ObjectReal> object = hit->node()->get<ObjectReal>()) {
                return object;
            }
        }
    }
    for (const Ref<Collider>& hit : hits) {
        if (hit && hit->node()->tag == "ObjectRealSprite") {
            if (const Ref<ObjectReal> object = reach::objectOf(hit->node())) {
                return object;
            }
        }
    }
    return {};
}

bool samePosition(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    // Squared lengths are compared, which spares a square root: points 0.000005 apart give 2.5e-11
    // and match, while points 0.00002 apart give 4e-10 and do not.
    return d.x * d.x + d.y * d.y < kSamePositionSquared;
}

}  // namespace gorvanth::item_calls
