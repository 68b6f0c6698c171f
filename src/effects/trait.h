#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One trait of an agent. The names and order of its fields are part of the save format.
struct Trait : public Record {
    std::string traitName;
    bool requiresUpdates = false;
    bool addedInGame = false;  ///< gained in play, not a starting trait
    bool upgradedOriginalTrait = false;
    bool justAddedForNewCharacterEveryLevel = false;
};

}  // namespace gorvanth
