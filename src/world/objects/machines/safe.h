#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// A locked container that opens to its combination or to tools.
class Safe : public ObjectReal {
public:
    void UnlockSafe();

    bool locked() const;
    void setLocked(bool value);

    Ref<Agent> distributedKey;  ///< who was given its combination
};

}  // namespace gorvanth
