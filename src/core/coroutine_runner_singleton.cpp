/*
 * DelayCall starts CallAfter on the one runner, which Instance makes whenever its handle is empty.
 */
#include "core/coroutine_runner_singleton.h"

namespace gorvanth {

Ref<CoroutineRunnerSingleton> CoroutineRunnerSingleton::Instance() {
    if (!instance) {
        const Ref<Node> node = Node::create("Coroutine Runner Singleton");
        node->keepAcrossScenes();
        instance = node->add<CoroutineRunnerSingleton>();
    }
    return instance;
}

void CoroutineRunnerSingleton::DelayCall(float duration, std::function<void()> callback) {
    start(CallAfter(duration, std::move(callback)));
}

Routine CoroutineRunnerSingleton::CallAfter(float duration, std::function<void()> callback) {
    // Real time, so slowed or stopped game time does not delay the callback.
    co_await realSeconds(duration);
    // Calling an empty std::function would throw.
    if (callback) {
        callback();
    }
}

}  // namespace gorvanth
