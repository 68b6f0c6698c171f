#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// One weighted entry of a random list. Saved with the run, so the fields keep their names and order.
struct RandomElement : Record {
    std::string rName;        // may be the name of another list
    int fastRNameNumber = 0;  // rName as a number, or -1
    int rChance = 0;
};

/// A bag of weighted names that is drawn empty before it is refilled. Saved with the run, like its elements.
struct RandomList : Record {
    std::string rName;
    std::string rCategory;
    std::string rObjectType;
    List<Shared<RandomElement>> elementList;            // the bag: each element as often as its weight
    List<Shared<RandomElement>> elementListDefinition;  // each element once

    /// The number of a random entry; leaves the bag as it is.
    int GetFastRandom() const;
};

}  // namespace gorvanth
