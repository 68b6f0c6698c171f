#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

struct ObjectParts;

/// A tree, which blocks the view like a wall.
class Tree : public ObjectReal {};

/// The wall-like child "TreeWall" of trees and billboards, which stops sight and light while the object stands.
void addTreeWall(const ObjectParts& parts);

}  // namespace gorvanth
