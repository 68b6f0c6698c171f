#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The agents of one cell of the streaming world, as parallel lists indexed by element position.
class WorldDataAgent : public Record {
public:
    List<float> xList;
    List<float> yList;
    List<bool> saveToFile;
    List<std::string> agentNameList;
    List<bool> deadList;
    List<bool> disappearedList;
    List<int> healthList;
    List<bool> wandererList;
    List<int> angleList;
    List<int> streamingChunkObjectIDList;
    List<Shared<AgentRels>> relsList;
    List<float> originalPosListX;
    List<float> originalPosListY;
    List<float> newPosListX;
    List<float> newPosListY;
    Array<List<std::string>, 5> invItemList;
    Array<List<int>, 5> invItemCountList;
};

}  // namespace gorvanth
