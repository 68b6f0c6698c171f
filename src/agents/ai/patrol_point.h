#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

/// One stop on a patrol route.
class PatrolPoint : public PlayfieldObject {
public:
    void onStart() override;

    int patrolNum = 0;  ///< the route
    int pointNum = 0;   ///< its place on the route, from 1
};

}  // namespace gorvanth
