#include "engine/scene/component.h"

#include "engine/scene/scene_tree.h"
#include "engine/scene/scheduler.h"

namespace gorvanth::engine {

void Component::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled && created_) {
        refresh();
    }
}

RoutineHandle Component::start(Routine routine, RoutineName name) {
    return Scheduler::start(*this, std::move(routine), name);
}

void Component::stopRoutine(std::string_view name) {
    Scheduler::stop(*this, name);
}

void Component::stopAllRoutines() {
    Scheduler::stop(*this);
}

void Component::watchTransform() {
    if (std::ranges::find(node_->transformWatchers_, this) == node_->transformWatchers_.end()) {
        node_->transformWatchers_.push_back(this);
        node_->watched_ = true;
    }
}

void Component::refresh() {
    if (!finished_ && node_->activeInHierarchy() && !std::exchange(created_, true)) {
        guarded("Error in the creation of ", this, [&] { onCreate(); });
    }
    // Read after onCreate, which may have switched or destroyed anything.
    const bool wanted = !finished_ && enabled_ && node_->activeInHierarchy();
    if (std::exchange(live_, wanted) != wanted) {
        if (wanted) {
            SceneTree::enlist(*this);
            guarded("Error enabling ", this, [&] { onEnable(); });
        } else {
            SceneTree::noteLeaving();
            guarded("Error disabling ", this, [&] { onDisable(); });
        }
    }
}

bool Component::finish() {
    if (std::exchange(finished_, true)) {
        return false;
    }
    // Once finished, a refresh only disables a live component. Most of what a floor's end destroys already stands on
    // inactive nodes, such as the agents that the pool gave back.
    if (live_) {
        refresh();
    }
    if (created_) {
        guarded("Error in the destruction of ", this, [&] { onDestroy(); });
    }
    stopAllRoutines();
    return true;
}

void Component::tearDown() {
    finish();
    if (node_->components_.removeAll(this) > 0 && node_->activeInHierarchy_) {
        --detail::activeComponents[class_];
    }
    std::erase(node_->transformWatchers_, this);
    markDestroyed();
}

}  // namespace gorvanth::engine
