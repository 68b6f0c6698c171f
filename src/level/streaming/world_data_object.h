#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The world objects of one cell of the streaming world, as parallel lists indexed by element position.
class WorldDataObject : public Record {
public:
    List<float> xList;
    List<float> yList;
    List<std::string> objectNameList;
    List<int> wallDownListX;
    List<int> wallDownListY;

    // Free for each kind of object to use
    List<int> intList;
    List<int> intList2;
    List<std::string> stringList;
    List<std::string> stringList2;
    List<bool> boolList;
    List<bool> boolList2;
    List<bool> boolList3;
    List<bool> boolList4;

    // Common state
    List<bool> destroyedList;
    List<bool> disappearedList;
    List<bool> functionalList;
    List<bool> playerAddedList;
    List<int> damageTotalList;
    List<int> streamingChunkObjectIDList;
    Array<List<std::string>, 3> invItemList;
    Array<List<int>, 3> invItemCountList;
};

}  // namespace gorvanth
