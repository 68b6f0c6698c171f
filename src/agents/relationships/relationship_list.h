// An agent's records in creation order, with the agents they are about kept beside them. Every agent looks up its
// record toward every other many times while a floor is populated, and a walk over the records themselves reads one
// scattered record for each; here a search by agent reads a table, and a search by id a compact array.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/fwd.h"
#include "core/watched_list.h"
#include "engine/engine.h"

namespace gorvanth {

/// A `List` of records whose changes all pass through it, so that what it keeps beside the records stays in step.
/// Reading is as from any list. A record's `agent` may only change while it is listed if `agentsChanged()` follows.
class RelationshipList : public WatchedList<Shared<Relationship>, RelationshipList> {
    using Base = List<Shared<Relationship>>;

public:
    /// The first record about `other` itself, or -1. Answers as a walk that compares each record's `agent` would.
    int indexOfAgent(const Ref<Agent>& other) const;
    /// How many records are about `other` itself.
    int countOfAgent(const Ref<Agent>& other) const;
    /// Both of the above from one look in the table.
    struct AgentRecords {
        int first = -1;
        int count = 0;
    };
    AgentRecords recordsAboutAgent(const Ref<Agent>& other) const;
    /// The first record whose agent lives and has this id, or -1.
    int indexOfLivingId(int agentID) const;
    /// Whether a record without a record handle was listed. The searches above then tell nothing, and a caller walks
    /// the records as it always did, meeting the failure where it did.
    bool holdsEmptyHandles() const { return emptyHandles_ > 0; }
    /// The agent of the record at that place, as the record has it, read from the list's own array rather than from
    /// the record. Empty for an empty handle.
    const Ref<Agent>& agentAt(int index) const {
        return agents_[static_cast<std::size_t>(engine::detail::checkedIndex(index, size()))];
    }

    // Changes
    void add(Shared<Relationship> record);
    void insert(int index, Shared<Relationship> record);
    void removeAt(int index);
    /// As `removeIf`, with the test asked of each record's agent. Only while no empty handle is listed.
    template <class Test>
    int removeIfAbout(Test&& test) {
        const int before = size();
        for (int index = size() - 1; index >= 0; --index) {
            if (test(agents_[static_cast<std::size_t>(index)])) {
                removeAt(index);
            }
        }
        return before - size();
    }
    void clear();
    /// Room for this many records in all, so that a list filled toward every agent of a floor grows once.
    void reserve(int records);
    void reverse() = delete;
    /// Reads the agents of the records again, after one was changed while listed.
    void agentsChanged();

private:
    struct Entry {
        engine::detail::Handle agent;
        int first = -1;  ///< -1 marks a free entry
        int count = 0;
    };

    Shared<Relationship>& at(int index) { return Base::operator[](index); }
    void note(const Shared<Relationship>& record, int index);
    void index(const Ref<Agent>& about, int position) const;
    void sizeTable(int records) const;
    void place(engine::detail::Handle handle, int position) const;
    const Entry* entryOf(const Ref<Agent>& other) const;
    void rebuildTable() const;

    /// The agent of each record, in the order of the records.
    std::vector<Ref<Agent>> agents_;
    int emptyHandles_ = 0;
    /// By agent, the first record about it and how many there are; open addressing, at most half full. Made again
    /// on the first search after a removal, since a removal moves the records behind it.
    mutable std::vector<Entry> table_;
    mutable int tableUsed_ = 0;
    mutable bool tableReady_ = false;
};

}  // namespace gorvanth
