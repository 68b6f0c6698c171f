#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// The pump through which a lake or a pool is dosed.
class WaterPump : public ObjectReal {
public:
    void SpreadPoisonStart(Shared<InvItem> item, bool doClean);

    Ref<Water> lake;
    List<Ref<Water>> lakeList;
};

}  // namespace gorvanth
