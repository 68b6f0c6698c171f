// The world object that a sprite collider belongs to, for rays and touches that meet objects by their pictures.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The world object on the collider's parent, or else on its grandparent, where an extra sprite hangs one level
/// deeper. Empty when neither holds one.
Ref<ObjectReal> spriteOwner(const Ref<Node>& collider);

}  // namespace gorvanth
