// An agent's traits in the order added, with a mark of the names it holds kept beside them: the rules of a floor's
// relations ask every pair of agents about a dozen traits that most never have.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/fwd.h"
#include "core/watched_list.h"
#include "engine/engine.h"

namespace gorvanth {

/// A `List` of traits whose changes all pass through it. A listed trait keeps its name.
class TraitRecords : public WatchedList<Shared<Trait>, TraitRecords> {
    using Base = List<Shared<Trait>>;

public:
    TraitRecords() = default;
    TraitRecords(const TraitRecords&) = default;
    TraitRecords& operator=(const TraitRecords&) = default;
    /// Takes over another list's traits.
    TraitRecords& operator=(Base traits);

    /// False when no listed trait can have this name; true when one may. Answers nothing while an empty handle is
    /// listed, since a walk over the names then fails on it.
    bool mayHold(std::string_view traitName) const { return emptyHandles_ > 0 || (names_ & bitOf(traitName)) != 0; }
    /// Taken afresh, from a count that every list shares, whenever the list changes; a copy takes its list's. So two
    /// reads with the same stamp saw the same traits, and what was worked out from them still holds.
    std::uint64_t stamp() const { return stamp_; }

    // Changes
    void add(Shared<Trait> trait);
    void insert(int index, Shared<Trait> trait);
    void removeAt(int index);
    void clear();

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
    void restamp();

    std::uint64_t names_ = 0;
    int emptyHandles_ = 0;
    /// 0 for a list that has never changed, and so holds nothing.
    std::uint64_t stamp_ = 0;
};

}  // namespace gorvanth
