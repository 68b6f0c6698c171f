// Small steps that the receivers of item, interaction and world-edit calls share.
#pragma once

#include <cstdint>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth::item_calls {

/// A readable form of an object for the log: its node's name and its kind.
std::string describe(const PlayfieldObject* object);
std::string describe(const Ref<PlayfieldObject>& object);
std::string describe(const Ref<Agent>& agent);

/// The playfield object of that id among what this peer serves; none for an id it does not hold.
Ref<PlayfieldObject> serverObject(const ObjectMult& hub, std::uint32_t id);
/// The same in this peer's copies as a client.
Ref<PlayfieldObject> clientObject(const ObjectMult& hub, std::uint32_t id);
Ref<Agent> serverAgent(const ObjectMult& hub, std::uint32_t id);
Ref<Agent> clientAgent(const ObjectMult& hub, std::uint32_t id);

/// A world object without a network id, by the point it stands on: a collider tagged "ObjectReal" there, else one
/// tagged "ObjectRealSprite" whose sprite leads to the object.
Ref<ObjectReal> simpleObjectAt(Vec2 position);

/// Positions that the engine counts as the same: closer than the square root of 1e-10.
bool samePosition(Vec2 a, Vec2 b);

}  // namespace gorvanth::item_calls
