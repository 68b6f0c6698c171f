/*
 * Recycles template instances through one shelf node per scene, which holds a queue of waiting
 * instances for each template. An instance is built with a Pooled mark that names its template and
 * says whether it is out. take pops the front of the queue or builds anew, and giveBack
 * deactivates the instance, moves it under the shelf and queues it at the back. Templates are told
 * apart by address, so one must outlive its instances.
 */
#include "engine/scene/object_pool.h"

#include <deque>

#include "engine/base/map.h"
#include "engine/scene/frame.h"

namespace gorvanth::engine::pool {

namespace {

/// Marks an instance as the pool's.
struct Pooled : Component {
    const Template* source = nullptr;
    bool taken = false;
};

/// Holds the waiting instances as its children. It goes with the scene, and they with it.
struct Shelf : Component {
    Map<const Template*, std::deque<Ref<Node>>> waiting;
    List<const Template*> opened;
};

Ref<Shelf> shelf() {
    static Ref<Shelf> current;
    // The reference tests false once the scene has taken the shelf with it, so the next call makes
    // a fresh one with empty queues.
    if (!current) {
        current = Node::create("ObjectPool")->add<Shelf>();
    }
    return current;
}

std::deque<Ref<Node>>& waitingFor(const Template& source) {
    return shelf()->waiting.getOrAdd(&source);
}

Ref<Node> makeInstance(const Template& source, const Placement& placement) {
    const auto build = [&](Ref<Node> root) {
        source.buildInto(root);
        const Ref<Pooled> mark = root->add<Pooled>();
        mark->source = &source;
        // A new instance starts as taken, or the giveBack in prepare would pass over it and it
        // would never be queued.
        mark->taken = true;
    };
    return buildNode(source.cloneName(), build, placement);
}

}  // namespace

void prepare(const Template& source, int count) {
    open(source);
    // With a count of 5 and 2 waiting, three are made; with 5 or more waiting, none.
    for (int missing = count - waitingCount(source); missing > 0; --missing) {
        giveBack(makeInstance(source, {}));
    }
}

void open(const Template& source) {
    if (!isOpen(source)) {
        shelf()->opened.add(&source);
    }
}

bool isOpen(const Template& source) {
    return shelf()->opened.contains(&source);
}

Ref<Node> take(const Template& source, const Placement& placement) {
    std::deque<Ref<Node>>& waiting = waitingFor(source);
    // Waiting instances can be destroyed from outside, which leaves empty references in the queue.
    while (!waiting.empty() && !waiting.front()) {
        waiting.pop_front();
    }
    if (waiting.empty()) {
        return makeInstance(source, placement);
    }
    const Ref<Node> instance = waiting.front();
    waiting.pop_front();
    instance->get<Pooled>()->taken = true;
    instance->setParent(placement.parent, Keep::Local);
    if (placement.position) {
        instance->setPosition(*placement.position);
    } else {
        instance->setLocalPosition({});
    }
    instance->setRotation(placement.rotation.value_or(0));
    // Activated last, so that whatever runs on activation finds the instance already in its place.
    instance->setActive(true);
    return instance;
}

void giveBack(Ref<Node> instance) {
    if (!instance) {
        return;
    }
    const Ref<Pooled> mark = instance->get<Pooled>();
    if (!mark) {
        // Clearing the flag first makes a second giveBack do nothing, even one called while the
        // instance is being deactivated, so no instance is queued twice.
        destroy(instance);
    } else if (std::exchange(mark->taken, false)) {
        instance->setActive(false);
        instance->setParent(shelf()->node());
        waitingFor(*mark->source).push_back(instance);
    }
}

void giveBackAtFrameEnd(Ref<Node> instance) {
    atFrameEnd([instance] { giveBack(instance); });
}

void giveBackAll(const Template& source) {
    // Inactive ones are included because a taken instance may have been switched off by its user.
    // Those already waiting turn up too, and giveBack leaves them alone.
    for (const Ref<Pooled> mark : findAllOfType<Pooled>(Inactive::Include)) {
        if (mark->source == &source) {
            giveBack(mark->node());
        }
    }
}

bool isTaken(Ref<Node> instance) {
    const Ref<Pooled> mark = instance ? instance->get<Pooled>() : nullptr;
    return mark && mark->taken;
}

int waitingCount(const Template& source) {
    // Counts only live nodes, as destroyed ones stay queued until take reaches them.
    return static_cast<int>(std::ranges::count_if(waitingFor(source), [](Ref<Node> node) { return !!node; }));
}

}  // namespace gorvanth::engine::pool
