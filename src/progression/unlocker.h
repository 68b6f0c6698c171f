#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/machines/list_machine.h"

namespace gorvanth {

/// A machine in the home base where unlocks are bought: using it opens the list of item unlocks.
class Unlocker : public ListMachine {
public:
    Unlocker();
};

}  // namespace gorvanth
