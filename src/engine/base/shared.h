// Ownership of records that have identity but are not in the scene. Make one with makeShared<T>().
#pragma once

#include <memory>
#include <utility>

#include "engine/base/block_store.h"
#include "engine/base/error.h"

namespace gorvanth::engine {

/// Base of the records that hand out `this`. A copy is a new record.
class Record : public std::enable_shared_from_this<Record> {
public:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    virtual ~Record() = default;
};

template <class T>
class Shared {
public:
    constexpr Shared() = default;
    constexpr Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> pointer) : pointer_(std::move(pointer)) {}
    /// From `this` of a Record that is already shared.
    Shared(T* record) : pointer_(record ? std::shared_ptr<T>(record->shared_from_this(), record) : nullptr) {}

    template <class U, class = decltype(std::declval<void (&)(T*)>()(std::declval<U*>()))>
    Shared(const Shared<U>& other) : pointer_(other.pointer()) {}

    explicit operator bool() const { return pointer_ != nullptr; }
    T* operator->() const {
        if (!pointer_) [[unlikely]] {
            fail("empty record handle");
        }
        return pointer_.get();
    }
    T& operator*() const { return *operator->(); }
    T* get() const { return pointer_.get(); }

    template <class U>
    Shared<U> as() const {
        return Shared<U>(std::dynamic_pointer_cast<U>(pointer_));
    }

    bool operator==(const Shared&) const = default;
    bool operator==(const T* other) const { return pointer_.get() == other; }
    bool operator==(std::nullptr_t) const = delete;

    const std::shared_ptr<T>& pointer() const { return pointer_; }

private:
    std::shared_ptr<T> pointer_;
};

template <class T, class... Args>
Shared<T> makeShared(Args&&... args) {
    return Shared<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

/// For records that the main thread makes and drops by the thousand with every floor, such as tiles: their memory comes
/// from the block store. Only the main thread may drop the last handle to one.
template <class T, class... Args>
Shared<T> makeSharedInBlocks(Args&&... args) {
    return Shared<T>(std::allocate_shared<T>(blockStore::Allocator<T>(), std::forward<Args>(args)...));
}

/// A back reference that does not keep its record alive.
template <class T>
class Weak {
public:
    constexpr Weak() = default;
    constexpr Weak(std::nullptr_t) {}
    Weak(const Shared<T>& shared) : pointer_(shared.pointer()) {}
    Weak(T* record) : Weak(Shared<T>(record)) {}

    explicit operator bool() const { return !pointer_.expired(); }
    Shared<T> lock() const { return Shared<T>(pointer_.lock()); }
    Shared<T> operator->() const { return lock(); }
    bool operator==(const Shared<T>& other) const { return lock() == other; }

private:
    std::weak_ptr<T> pointer_;
};

}  // namespace gorvanth::engine

template <class T>
struct std::hash<gorvanth::engine::Shared<T>> {
    std::size_t operator()(const gorvanth::engine::Shared<T>& shared) const noexcept {
        return std::hash<T*>{}(shared.get());
    }
};
