#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The changed relations of one agent, stored with its chunk in a streaming world. Entries are
/// `streamingChunkObjectID`s.
struct AgentRels : public Record {
    List<int> alignedList;
    List<int> loyalList;
    List<int> friendlyList;
    List<int> submissiveList;
    List<int> neutralList;
    List<int> annoyedList;
    List<int> hostileList;
};

}  // namespace gorvanth
