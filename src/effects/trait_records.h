// An agent's traits in the order added, with a mark of the names it holds kept beside them: the rules of a floor's
// relations ask every pair of agents about a dozen traits that most never have.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A `List` of traits whose changes all pass through it. A listed trait keeps its name.
class TraitRecords : public List<Shared<Trait>> {
    using Base = List<Shared<Trait>>;

public:
    TraitRecords() = default;
    TraitRecords(const TraitRecords&) = default;
    TraitRecords& operator=(const TraitRecords&) = default;
    /// Takes over another list's traits.
    TraitRecords& operator=(Base traits);

    // Reading, never writing through an index
    const Shared<Trait>& operator[](int index) const { return Base::operator[](index); }
    const Shared<Trait>& first() const { return Base::first(); }
    const Shared<Trait>& last() const { return Base::last(); }
    const std::vector<Shared<Trait>>& items() const { return Base::items(); }

    /// False when no listed trait can have this name; true when one may. Answers nothing while an empty handle is
    /// listed, since a walk over the names then fails on it.
    bool mayHold(std::string_view traitName) const { return emptyHandles_ > 0 || (names_ & bitOf(traitName)) != 0; }

    // Changes
    void add(Shared<Trait> trait);
    bool addOnce(Shared<Trait> trait);
    void addAll(List<Shared<Trait>> traits);
    void insert(int index, Shared<Trait> trait);
    void removeAt(int index);
    bool remove(const Shared<Trait>& trait);
    template <class Test>
    int removeIf(Test&& test) {
        const int before = size();
        for (int index = size() - 1; index >= 0; --index) {
            if (test(std::as_const(*this)[index])) {
                removeAt(index);
            }
        }
        return before - size();
    }
    void clear();
    void resize(int count) = delete;
    template <class Less>
    void sort(Less less) = delete;

private:
    static std::uint64_t bitOf(std::string_view name) {
        constexpr int kBits = 64;
        const std::size_t length = name.size();
        const std::size_t mix = length == 0 ? 0
                                            : length * 7 + static_cast<unsigned char>(name.front()) * 3 +
                                                  static_cast<unsigned char>(name.back());
        return std::uint64_t{1} << (mix % kBits);
    }
    void noteAll();

    std::uint64_t names_ = 0;
    int emptyHandles_ = 0;
};

}  // namespace gorvanth
