#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/machines/list_machine.h"

namespace gorvanth {

/// A machine in the home base where the challenges of the next run are switched on and off.
class ChallengeSetter : public ListMachine {
public:
    ChallengeSetter();
};

}  // namespace gorvanth
