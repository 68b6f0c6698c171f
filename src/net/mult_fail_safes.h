#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Repeats a step of the join handshake that got no answer, and leaves for the main menu if that fails too.
class MultFailSafes : public Component {
public:
    Routine RetryVerifyCheck(Ref<Agent> myAgent);
    Routine RetryRetrieveUsedChunks(Ref<Agent> myAgent);
    Routine RetryRetrieveLoadLevelStuffCheck(Ref<Agent> myAgent);
    Routine RetryLoadLevelStuff4(Ref<Agent> myAgent);
    Routine RetryLoadLevelStuff5(Ref<Agent> myAgent);
    Routine RetryReadyForObjects(Ref<Agent> myAgent);
    Routine RetryPlayerReady(Ref<Agent> myAgent);
};

}  // namespace gorvanth
