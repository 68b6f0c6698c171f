#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/object_real.h"

namespace gorvanth {

/// An altar on which corpses are offered.
class Altar : public ObjectReal {
public:
    void ChoseOffering(Ref<Agent> causerAgent, Ref<PlayfieldObject> offeredObject);
};

}  // namespace gorvanth
