/*
 * Gives the runner's two public methods NOT_BUILT bodies in place of working ones.
 */
#include "core/coroutine_runner_singleton.h"

namespace gorvanth {

Ref<CoroutineRunnerSingleton> CoroutineRunnerSingleton::Instance() NOT_BUILT({})

void CoroutineRunnerSingleton::DelayCall(float duration, std::function<void ()> callback) NOT_BUILT()

}  // namespace gorvanth
