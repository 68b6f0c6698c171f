// The game's sequences, all with int sizes and checked indexes. A List may be changed while it is walked: range-for
// yields copies, reaches additions and skips nothing on a removal.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/base/error.h"

namespace gorvanth::engine {

namespace detail {

inline std::size_t checkedIndex(int index, int size) {
    // As unsigned, a negative index becomes a huge number, so one comparison catches both ends.
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(size)) [[unlikely]] {
        failIndex(index, size);
    }
    return static_cast<std::size_t>(index);
}

class Walks;

/// The place of one running range-for.
class Walk {
public:
    explicit Walk(const Walks& list);
    // The list holds this object's address, so a walk can be neither copied nor moved.
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    ~Walk();

protected:
    friend class Walks;
    // Null once the list has been destroyed under the walk.
    const Walks* list_;
    Walk* next_;
    // May be -1 for a moment, when the element at 0 is removed during its own turn; the increment
    // then brings it back to 0.
    int index_ = 0;
};

/// Keeps the running walks of a list in step with its changes.
class Walks {
public:
    Walks() = default;
    // Walks belong to one list object and not to its contents. A copy starts with none, and a list
    // that is assigned to keeps its own, which carry on at their index in the new contents.
    Walks(const Walks&) noexcept {}
    Walks& operator=(const Walks&) noexcept { return *this; }
    ~Walks();

protected:
    void noteInserted(int index);
    void noteRemoved(int index, int count);

private:
    friend class Walk;
    // Head of the chain of running walks, which are not owned. Mutable, because walking a const
    // list must register too.
    mutable Walk* first_ = nullptr;
};

}  // namespace detail

// A vector that tells its running walks about insertions and removals. Changes made directly
// through items() bypass that, and the walks then keep their old index.
template <class T>
class List : public detail::Walks {
public:
    // Carries no position: the end is judged against the size at each step, which is how a walk
    // reaches elements added on the way.
    struct End {};

    class Cursor : detail::Walk {
    public:
        explicit Cursor(const List& list) : Walk(list) {}
        // Returns a copy, so the loop's body may remove the element or make the storage move
        // without losing what it works on.
        T operator*() const { return list().items_[static_cast<std::size_t>(index_)]; }
        void operator++() { ++index_; }
        // The null test comes first and ends the loop if its body destroyed the list.
        bool operator!=(End) const { return list_ != nullptr && index_ < list().size(); }

    private:
        const List& list() const { return *static_cast<const List*>(list_); }
    };

    List() = default;
    List(std::initializer_list<T> items) : items_(items) {}
    explicit List(std::vector<T> items) : items_(std::move(items)) {}

    // A negative count gives an empty list.
    static List filled(int count, const T& value) { return List(std::vector<T>(std::max(count, 0), value)); }

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    decltype(auto) operator[](int index) { return items_[detail::checkedIndex(index, size())]; }
    decltype(auto) operator[](int index) const { return items_[detail::checkedIndex(index, size())]; }
    decltype(auto) first() { return (*this)[0]; }
    decltype(auto) first() const { return (*this)[0]; }
    decltype(auto) last() { return (*this)[size() - 1]; }
    decltype(auto) last() const { return (*this)[size() - 1]; }

    /// -1 when it is absent.
    template <class U = T>
    int indexOf(const U& value) const {
        return findIndex([&](const T& item) { return item == value; });
    }
    template <class U = T>
    bool contains(const U& value) const {
        return indexOf(value) >= 0;
    }
    /// The test must not change the list.
    template <class Test>
    int findIndex(Test&& test) const {
        for (int index = 0; index < size(); ++index) {
            if (test(items_[static_cast<std::size_t>(index)])) {
                return index;
            }
        }
        return -1;
    }
    /// The first match, or an empty value.
    template <class Test>
    T find(Test&& test) const {
        // When an empty value can itself be an element, the result does not tell a match from
        // none; findIndex() does.
        const int index = findIndex(test);
        return index < 0 ? T{} : (*this)[index];
    }
    template <class Test>
    bool any(Test&& test) const {
        return findIndex(test) >= 0;
    }
    template <class Test>
    int count(Test&& test) const {
        return static_cast<int>(std::count_if(items_.begin(), items_.end(), test));
    }

    // No walk needs telling, as the new element lies behind all their positions.
    void add(T value) { items_.push_back(std::move(value)); }
    /// Adds the value unless it is there; tells whether it did.
    bool addOnce(T value) {
        if (contains(value)) {
            return false;
        }
        add(std::move(value));
        return true;
    }
    // Taken by value, so a list can be added to itself, and the elements are moved out of the
    // copy.
    void addAll(List other) {
        for (auto&& item : other.items_) {
            items_.push_back(std::move(item));
        }
    }
    void insert(int index, T value) {
        // One more than the size is allowed, so an index equal to the size appends. The check
        // comes first, and a bad index changes nothing.
        items_.insert(items_.begin() + detail::checkedIndex(index, size() + 1), std::move(value));
        // A walk standing at or behind the index moves up with its element and does not visit the
        // new one; a walk before it will.
        noteInserted(index);
    }
    void removeAt(int index) {
        items_.erase(items_.begin() + detail::checkedIndex(index, size()));
        noteRemoved(index, 1);
    }
    /// Removes the first equal element; tells whether there was one.
    template <class U = T>
    bool remove(const U& value) {
        const int index = indexOf(value);
        if (index >= 0) {
            removeAt(index);
        }
        return index >= 0;
    }
    template <class Test>
    int removeIf(Test&& test) {
        const int before = size();
        // Backwards, so that a removal shifts only elements already tested: taking 3 out of 0 to 4
        // moves the old 4, and 2 is next as before. The test therefore sees the last element
        // first.
        for (int index = size() - 1; index >= 0; --index) {
            if (test(std::as_const(*this)[index])) {
                removeAt(index);
            }
        }
        return before - size();
    }
    void clear() {
        // Must come before the clearing, while the size is still known. Each walk drops to -1, so
        // elements added later in the same turn are visited from 0.
        noteRemoved(0, size());
        items_.clear();
    }
    // New elements are empty values and a negative count leaves none. Walks are not told: one at 5
    // in a list cut to 3 ends at its next check.
    void resize(int count) { items_.resize(static_cast<std::size_t>(std::max(count, 0))); }
    // Like sort(), this leaves walks at their index, so a loop running meanwhile can meet an
    // element twice or miss one.
    void reverse() { std::reverse(items_.begin(), items_.end()); }
    /// Stable, so the result is the same everywhere.
    template <class Less = std::less<>>
    void sort(Less less = {}) {
        std::stable_sort(items_.begin(), items_.end(), less);
    }

    // The Cursor is built directly in the loop's own variable, so the address it registers remains
    // right.
    Cursor begin() const { return Cursor(*this); }
    End end() const { return {}; }
    /// The storage, for algorithms and for hot loops that add and remove nothing.
    std::vector<T>& items() { return items_; }
    const std::vector<T>& items() const { return items_; }

    bool operator==(const List& other) const { return items_ == other.items_; }

private:
    std::vector<T> items_;
};

/// A fixed array. Its elements start empty.
template <class T, int N>
struct Array {
    T items[N]{};

    static constexpr int size() { return N; }
    constexpr T& operator[](int index) { return items[checked(index)]; }
    constexpr const T& operator[](int index) const { return items[checked(index)]; }
    constexpr void fill(const T& value) { std::fill(begin(), end(), value); }
    template <class U = T>
    constexpr bool contains(const U& value) const {
        return std::find(begin(), end(), value) != end();
    }

    constexpr T* begin() { return items; }
    constexpr T* end() { return items + N; }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + N; }

    // In a constant expression a bad index stops the compilation, since failIndex() cannot run
    // there; otherwise it throws.
    static constexpr int checked(int index) {
        if (index < 0 || index >= N) [[unlikely]] {
            failIndex(index, N);
        }
        return index;
    }
};

/// A two-dimensional array: grid(x, y).
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height) : width_(width), height_(height), cells_(static_cast<std::size_t>(width * height)) {}
    Grid(int width, int height, const T& value) : Grid(width, height) { fill(value); }

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    decltype(auto) operator()(int x, int y) { return cells_[offset(x, y)]; }
    decltype(auto) operator()(int x, int y) const { return cells_[offset(x, y)]; }
    void fill(const T& value) { std::fill(cells_.begin(), cells_.end(), value); }

    auto begin() { return cells_.begin(); }
    auto end() { return cells_.end(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

private:
    // Cells lie row by row: in a grid 10 wide, (3, 2) is cell 23. Both coordinates are checked,
    // because an x of 12 would otherwise land silently in the next row.
    std::size_t offset(int x, int y) const {
        return detail::checkedIndex(y, height_) * static_cast<std::size_t>(width_) + detail::checkedIndex(x, width_);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<T> cells_;
};

}  // namespace gorvanth::engine
