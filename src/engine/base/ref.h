// Scene objects and the handles to them. A Ref tests false once its target is destroyed, but the target stays
// readable until reclaim() frees it; from then on, as on an empty handle, `->` throws.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/base/block_store.h"

namespace gorvanth::engine {

class Object;

namespace detail {

struct ObjectSlot {
    Object* object;
    std::uint32_t generation;
    bool alive;
};

inline constexpr std::uint32_t kMaxObjects = 1U << 22;
extern ObjectSlot objectSlots[kMaxObjects];

/// A slot and the generation it had when the handle was made. Slot 0 is never used and never has generation 1.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 1;

    bool operator==(const Handle&) const = default;

    bool alive() const { return objectSlots[slot].generation == generation && objectSlots[slot].alive; }
    /// The target, destroyed or not; null when there is none.
    Object* find() const { return objectSlots[slot].generation == generation ? objectSlots[slot].object : nullptr; }
};

[[noreturn]] void failHandle(Handle handle);

inline Object* resolve(Handle handle) {
    if (objectSlots[handle.slot].generation != handle.generation) [[unlikely]] {
        failHandle(handle);
    }
    return objectSlots[handle.slot].object;
}

}  // namespace detail

/// Base of nodes and components. The scene owns them.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Scene objects live in the engine's blocks.
    static void* operator new(std::size_t bytes) { return blockStore::take(bytes); }
    static void operator delete(void* object, std::size_t bytes) noexcept { blockStore::giveBack(object, bytes); }

    detail::Handle objectHandle() const { return handle_; }
    bool isDestroyed() const { return !detail::objectSlots[handle_.slot].alive; }
    /// The name of the node, for the log.
    virtual std::string debugName() const = 0;

protected:
    Object();

    /// Hands the object over to reclaim().
    void markDestroyed();

private:
    friend void destroyObjectNow(Object* object);
    virtual void tearDown() = 0;

    detail::Handle handle_;
};

template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : handle_(object ? object->objectHandle() : detail::Handle{}) {}

    /// Converts up. Needs the header of U.
    template <class U, class = decltype(std::declval<void (&)(T*)>()(std::declval<U*>()))>
    Ref(Ref<U> other) : handle_(other.handle()) {}

    explicit operator bool() const { return handle_.alive(); }
    T* operator->() const { return static_cast<T*>(detail::resolve(handle_)); }
    T& operator*() const { return *operator->(); }
    /// The living target or null. Never stored.
    T* get() const { return handle_.alive() ? operator->() : nullptr; }

    /// Casts down; empty when the target is something else.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(handle_.find());
    }

    bool operator==(const Ref&) const = default;
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle_ == other.handle();
    }
    bool operator==(const Object* other) const { return other ? handle_ == other->objectHandle() : !*this; }
    bool operator==(std::nullptr_t) const = delete;

    detail::Handle handle() const { return handle_; }

private:
    detail::Handle handle_;
};

std::string describe(const Object* object);

template <class T>
std::string describe(Ref<T> ref) {
    return describe(ref.handle().find());
}

/// Frees the objects that were already destroyed at the previous call.
void reclaim();
/// Objects that hold memory, destroyed or not.
int objectCount();

}  // namespace gorvanth::engine

template <class T>
struct std::hash<gorvanth::engine::Ref<T>> {
    std::size_t operator()(gorvanth::engine::Ref<T> ref) const noexcept { return ref.handle().slot; }
};
