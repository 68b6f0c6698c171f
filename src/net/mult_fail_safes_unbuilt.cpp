/*
 * Defines the class's routines, which each take an agent, through NOT_BUILT({}) instead of bodies
 * of their own, so no retry steps are written out here.
 */
#include "net/mult_fail_safes.h"

namespace gorvanth {

Routine MultFailSafes::RetryVerifyCheck(Ref<Agent> myAgent) NOT_BUILT({})

Routine MultFailSafes::RetryRetrieveUsedChunks(Ref<Agent> myAgent) NOT_BUILT({})

Routine MultFailSafes::RetryRetrieveLoadLevelStuffCheck(Ref<Agent> myAgent) NOT_BUILT({})

Routine MultFailSafes::RetryLoadLevelStuff4(Ref<Agent> myAgent) NOT_BUILT({})

Routine MultFailSafes::RetryLoadLevelStuff5(Ref<Agent> myAgent) NOT_BUILT({})

Routine MultFailSafes::RetryReadyForObjects(Ref<Agent> myAgent) NOT_BUILT({})

Routine MultFailSafes::RetryPlayerReady(Ref<Agent> myAgent) NOT_BUILT({})

}  // namespace gorvanth
