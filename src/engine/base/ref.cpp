#include "engine/base/ref.h"

#include <vector>

#include "engine/base/error.h"

namespace gorvanth::engine {

detail::ObjectSlot detail::objectSlots[kMaxObjects];

namespace {

using detail::objectSlots;

struct Registry {
    std::uint32_t usedSlots = 1;
    std::vector<std::uint32_t> freeSlots;
    std::vector<Object*> newlyDead;
    std::vector<Object*> longDead;
};

Registry& registry() {
    static auto* const state = new Registry;
    return *state;
}

}  // namespace

void detail::failHandle(Handle handle) {
    fail(handle.slot == 0 ? "empty handle" : "handle to a reclaimed object");
}

Object::Object() {
    Registry& state = registry();
    if (!state.freeSlots.empty()) {
        handle_.slot = state.freeSlots.back();
        state.freeSlots.pop_back();
    } else if (state.usedSlots < detail::kMaxObjects) {
        handle_.slot = state.usedSlots++;
    } else {
        fail("too many scene objects");
    }
    detail::ObjectSlot& slot = objectSlots[handle_.slot];
    slot.object = this;
    slot.alive = true;
    handle_.generation = slot.generation;
}

Object::~Object() {
    objectSlots[handle_.slot] = {.generation = handle_.generation + 1};
    registry().freeSlots.push_back(handle_.slot);
}

void Object::markDestroyed() {
    if (std::exchange(objectSlots[handle_.slot].alive, false)) {
        registry().newlyDead.push_back(this);
    }
}

std::string describe(const Object* object) {
    return object != nullptr ? object->debugName() : "nothing";
}

void reclaim() {
    Registry& state = registry();
    std::vector<Object*> freeing;
    freeing.swap(state.longDead);
    state.longDead.swap(state.newlyDead);
    for (Object* object : freeing) {
        delete object;
    }
    // A floor's dead number some hundred thousand: the freed list's room takes the next ones without growing from
    // nothing. Those that the destructors above marked stay where they are.
    if (state.newlyDead.empty()) {
        freeing.clear();
        state.newlyDead.swap(freeing);
    }
}

int objectCount() {
    return static_cast<int>(registry().usedSlots - 1 - registry().freeSlots.size());
}

}  // namespace gorvanth::engine
