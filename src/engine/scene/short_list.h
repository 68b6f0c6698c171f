// A list of pointers that keeps its first few inside itself. Most nodes carry one or two components, and a walk of the
// tree that finds them beside the node's other fields spares a trip to a block of their own for each node it passes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "engine/base/block_store.h"

namespace gorvanth::engine {

template <class T, int kInline>
class ShortList {
    static_assert(std::is_trivially_copyable_v<T> && kInline > 0);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    ShortList() = default;
    ShortList(const ShortList&) = delete;
    ShortList& operator=(const ShortList&) = delete;
    /// Takes the other's items, which leaves it empty.
    ShortList(ShortList&& other) noexcept { take(other); }
    ShortList& operator=(ShortList&& other) noexcept {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    ~ShortList() { release(); }

    T* data() { return onHeap() ? heap_ : inline_; }
    const T* data() const { return onHeap() ? heap_ : inline_; }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    std::reverse_iterator<T*> rbegin() { return std::reverse_iterator<T*>(end()); }
    std::reverse_iterator<T*> rend() { return std::reverse_iterator<T*>(begin()); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t capacity() const { return capacity_; }
    T& operator[](std::size_t index) { return data()[index]; }
    const T& operator[](std::size_t index) const { return data()[index]; }
    T& back() { return data()[size_ - 1]; }
    const T& back() const { return data()[size_ - 1]; }

    void reserve(std::size_t wanted) {
        if (wanted > capacity_) {
            grow(wanted);
        }
    }
    void push_back(T value) {
        if (size_ == capacity_) [[unlikely]] {
            grow(2 * static_cast<std::size_t>(capacity_));
        }
        data()[size_++] = value;
    }
    void clear() { size_ = 0; }
    T* erase(const T* place) {
        T* const at = begin() + (place - begin());
        std::copy(at + 1, end(), at);
        --size_;
        return at;
    }
    T* insert(const T* place, T value) {
        const std::ptrdiff_t index = place - begin();
        push_back(value);
        std::rotate(begin() + index, end() - 1, end());
        return begin() + index;
    }
    /// Takes out every copy of the value; returns how many there were.
    std::size_t removeAll(T value) {
        T* const kept = std::remove(begin(), end(), value);
        const auto removed = static_cast<std::size_t>(end() - kept);
        size_ -= static_cast<std::uint32_t>(removed);
        return removed;
    }

private:
    bool onHeap() const { return capacity_ > static_cast<std::uint32_t>(kInline); }

    void release() {
        if (onHeap()) {
            blockStore::giveBack(heap_, capacity_ * sizeof(T));
        }
    }
    /// The items inside are copied and a block outside changes hands; either way the other is left empty and inside.
    void take(ShortList& other) {
        std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(ShortList));
        other.size_ = 0;
        other.capacity_ = kInline;
    }

    /// Out of line, so that an add that fits stays a few instructions long.
    [[gnu::noinline]] void grow(std::size_t wanted) {
        const std::size_t capacity = std::max(wanted, 2 * static_cast<std::size_t>(kInline));
        auto* grown = static_cast<T*>(blockStore::take(capacity * sizeof(T)));
        std::memcpy(grown, data(), size_ * sizeof(T));
        if (onHeap()) {
            blockStore::giveBack(heap_, capacity_ * sizeof(T));
        }
        heap_ = grown;
        capacity_ = static_cast<std::uint32_t>(capacity);
    }

    union {
        T inline_[kInline];
        T* heap_;
    };
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = kInline;
};

}  // namespace gorvanth::engine
