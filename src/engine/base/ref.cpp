#include "engine/base/ref.h"

#include <cstddef>
#include <vector>

#include <sys/mman.h>

#include "engine/base/error.h"

namespace gorvanth::engine {

namespace {

/// The size of the system's large pages, to which the slots are aligned.
constexpr std::size_t kLargePage = std::size_t{1} << 21;

}  // namespace

// Every handle that is followed reads its slot, and a floor's objects hold some hundred thousand slots spread over
// megabytes, so the look-ups of their pages compete with those of the objects themselves. The table starts on a large
// page, so that the few megabytes in use can be held in a couple of them.
alignas(kLargePage) detail::ObjectSlot detail::objectSlots[kMaxObjects];

namespace {

using detail::objectSlots;

/// Asks for large pages before the first slot is written. Where the system refuses them, small pages serve as before.
struct LargeSlotPages {
    LargeSlotPages() {
#ifdef MADV_HUGEPAGE
        static_cast<void>(madvise(objectSlots, sizeof(objectSlots), MADV_HUGEPAGE));
#endif
    }
};
[[gnu::init_priority(101)]] const LargeSlotPages kLargeSlotPages;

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
    // The objects have gone cold since they died, and each delete begins by reading the object's first line: the
    // next few are fetched meanwhile, so that their misses overlap rather than come one after the other.
    constexpr std::size_t kFetchAhead = 8;
    for (std::size_t i = 0; i < freeing.size(); ++i) {
        if (i + kFetchAhead < freeing.size()) {
            __builtin_prefetch(freeing[i + kFetchAhead]);
        }
        delete freeing[i];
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
