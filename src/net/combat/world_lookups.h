// Where a client may say that something happened, and what lies there.
#pragma once

#include "core/fwd.h"
#include "engine/base/ref.h"
#include "engine/fwd.h"
#include "engine/math/vector.h"

namespace gorvanth {

/// Whether the point lies on the level's grid of tiles, or in the world, on one of the chunks streamed in.
bool onTheFloor(Vec2 point);

/// The world object without a network id of its own at the point: the one whose collider is there, else the one
/// whose sprite is.
Ref<ObjectReal> simpleObjectAt(Vec2 point);

}  // namespace gorvanth
