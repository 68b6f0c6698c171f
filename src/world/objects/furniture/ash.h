#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A heap of ash on the floor: pure decor, which nothing can use, hit or burn.
class Ash : public ObjectReal {
public:
    void onCreate() override;
    /// Lies just above the floor, whatever depth it was spawned at. The base's first frame is not run.
    void onStart() override;
};

}  // namespace gorvanth
