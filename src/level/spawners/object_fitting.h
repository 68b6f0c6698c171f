// Fits a freshly placed world object to its spot, once it is known which way it faces.
#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The object's own box, or else that of its collider child. May be empty.
Ref<BoxCollider> bodyBoxOf(const ObjectReal& object);

/// `keepTemplateShape` spares the kinds whose size is "InPrefab".
void sizeColliders(ObjectReal& object, bool keepTemplateShape);
/// Marks the wall that the object hangs on, and the tile behind that.
void markAttachedTiles(Vec2 position, const std::string& facing);
void showSide(ObjectReal& object, const std::string& facing, bool resize);
/// Stands a tall picture on the same ground line as the others.
void raiseIfTall(ObjectReal& object);
/// Sends the object to the clients, or has it wait for the server's copy.
void shareWithPeers(Ref<ObjectReal> object);
/// Takes back an object that may not stay, with all that it registered.
void withdrawObject(Ref<ObjectReal> object);

}  // namespace gorvanth
