// The shared half of the lists that keep something of their own beside their items (an index, a mark of the names
// held): every change goes through the list built on this one, which supplies `add`, `insert`, `removeAt` and `clear`
// and updates what it keeps; the other changes are made of those four.
#pragma once

#include <utility>
#include <vector>

#include "engine/engine.h"

namespace gorvanth {

/// A `List` that is read as any list but written only through `Self`'s own changes.
template <class T, class Self>
class WatchedList : public List<T> {
    using Items = List<T>;

public:
    // Reading, never writing through an index
    const T& operator[](int index) const { return Items::operator[](index); }
    const T& first() const { return Items::first(); }
    const T& last() const { return Items::last(); }
    const std::vector<T>& items() const { return Items::items(); }

    // Changes made of `Self`'s own
    bool addOnce(T item) {
        if (this->contains(item)) {
            return false;
        }
        self().add(std::move(item));
        return true;
    }
    void addAll(List<T> more) {
        for (int index = 0; index < more.size(); ++index) {
            self().add(more[index]);
        }
    }
    bool remove(const T& item) {
        const int index = this->indexOf(item);
        if (index >= 0) {
            self().removeAt(index);
        }
        return index >= 0;
    }
    template <class Test>
    int removeIf(Test&& test) {
        const int before = this->size();
        for (int index = this->size() - 1; index >= 0; --index) {
            if (test(std::as_const(*this)[index])) {
                self().removeAt(index);
            }
        }
        return before - this->size();
    }
    void resize(int count) = delete;
    template <class Less>
    void sort(Less less) = delete;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace gorvanth
