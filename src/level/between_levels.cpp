#include "level/between_levels.h"

#include "core/scene_lookup.h"
#include "core/session_data_big.h"

namespace gorvanth {

void BetweenLevels::onCreate() {
    logInfo("In Between");
    // Every picture and sound stays loaded for the whole run, so there is nothing to collect or release here.
    const Ref<Node> session = findInScene("SessionDataBig");
    const Ref<SessionDataBig> sessionData = session ? session->get<SessionDataBig>() : Ref<SessionDataBig>();
    if (sessionData && sessionData->multiplayerMode) {
        start(WaitAFrame(), "WaitAFrame");
        return;
    }
    loadScene("MainGame");
}

Routine BetweenLevels::WaitAFrame() {
    co_await nextFrame();
}

void LoopCheckTrigger::onUpdate() {
    for (const std::function<void()> callback : _update_callback) {
        callback();
    }
}

void LoopCheckTrigger::onLateUpdate() {
    for (const std::function<void()> callback : _late_update_callback) {
        callback();
    }
}

}  // namespace gorvanth
