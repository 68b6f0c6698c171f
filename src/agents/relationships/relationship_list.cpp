/*
 * Keeps three things in step: the records, an array with the agent of each, and a hash table from
 * agent to first position and count. Appending extends a ready table in place, while other changes
 * to the records or their agents only mark it stale, and the next search by agent builds it again
 * from the array. The search by id walks the array and leaves the table alone. Searches by agent
 * are const yet may write the table, so threads sharing a list need a lock even to search it.
 */
#include "agents/relationships/relationship_list.h"

#include <algorithm>

#include "agents/agent.h"
#include "agents/relationships/relationship.h"

namespace gorvanth {
namespace {

constexpr std::size_t kFirstTableSize = 64;

// The mask reaches every entry only if `tableSize` is a power of two, which `sizeTable` ensures by
// doubling from 64.
std::size_t hashOf(engine::detail::Handle handle, std::size_t tableSize) {
    constexpr std::uint32_t kGolden = 0x9E3779B1U;
    return static_cast<std::size_t>((handle.slot ^ (handle.generation << 16U)) * kGolden) & (tableSize - 1);
}

}  // namespace

int RelationshipList::indexOfAgent(const Ref<Agent>& other) const {
    const Entry* entry = entryOf(other);
    return entry != nullptr ? entry->first : -1;
}

int RelationshipList::countOfAgent(const Ref<Agent>& other) const {
    const Entry* entry = entryOf(other);
    return entry != nullptr ? entry->count : 0;
}

RelationshipList::AgentRecords RelationshipList::recordsAboutAgent(const Ref<Agent>& other) const {
    const Entry* entry = entryOf(other);
    return entry != nullptr ? AgentRecords{.first = entry->first, .count = entry->count} : AgentRecords{};
}

int RelationshipList::indexOfLivingId(int agentID) const {
    // As `about && about->agentID == agentID`, with the slot read once: every agent looks through every other's list
    // whenever one joins the floor.
    for (int position = 0; position < std::ssize(agents_); ++position) {
        const engine::detail::Handle handle = agents_[static_cast<std::size_t>(position)].handle();
        const engine::detail::ObjectSlot& slot = engine::detail::objectSlots[handle.slot];
        // Generation and alive flag are tested before the object is touched, so the id is read
        // only from the living agent that the handle names.
        if (slot.generation == handle.generation && slot.alive &&
            static_cast<const Agent*>(slot.object)->agentID == agentID) {
            return position;
        }
    }
    return -1;
}

void RelationshipList::add(Shared<Relationship> record) {
    // Must come before the move below: `record` still holds its handle here, and `size()` is still
    // the position it will take.
    note(record, size());
    Base::add(std::move(record));
}

void RelationshipList::insert(int index, Shared<Relationship> record) {
    Base::insert(index, record);
    agents_.insert(agents_.begin() + index, record ? record->agent : Ref<Agent>());
    emptyHandles_ += record ? 0 : 1;
    tableReady_ = false;
}

void RelationshipList::removeAt(int index) {
    // Read before the removal, since afterwards this index names the next record or none.
    const bool empty = !(*this)[index];
    Base::removeAt(index);
    agents_.erase(agents_.begin() + index);
    emptyHandles_ -= empty ? 1 : 0;
    tableReady_ = false;
}

void RelationshipList::clear() {
    Base::clear();
    agents_.clear();
    emptyHandles_ = 0;
    tableReady_ = false;
}

void RelationshipList::reserve(int records) {
    const auto room = static_cast<std::size_t>(std::max(records, 0));
    Base::items().reserve(room);
    agents_.reserve(room);
}

void RelationshipList::agentsChanged() {
    for (int position = 0; position < size(); ++position) {
        const Shared<Relationship>& record = (*this)[position];
        agents_[static_cast<std::size_t>(position)] = record ? record->agent : Ref<Agent>();
    }
    tableReady_ = false;
}

void RelationshipList::note(const Shared<Relationship>& record, int position) {
    agents_.push_back(record ? record->agent : Ref<Agent>());
    emptyHandles_ += record ? 0 : 1;
    if (tableReady_) {
        index(agents_.back(), position);
    }
}

void RelationshipList::index(const Ref<Agent>& about, int position) const {
    // Grows before the table passes half full: with 32 of 64 entries used, 2 * 33 exceeds 64, and
    // the table becomes 128. That wipes it, so the earlier agents are placed again first.
    if (2 * (tableUsed_ + 1) > std::ssize(table_)) {
        sizeTable(position + 1);
        for (int earlier = 0; earlier < position; ++earlier) {
            place(agents_[static_cast<std::size_t>(earlier)].handle(), earlier);
        }
    }
    place(about.handle(), position);
}

void RelationshipList::sizeTable(int records) const {
    std::size_t wanted = kFirstTableSize;
    // 31 records fit 64 entries, while 32 need 66 and so get 128.
    while (wanted < 2 * (static_cast<std::size_t>(records) + 1)) {
        wanted *= 2;
    }
    table_.assign(wanted, Entry{});
    tableUsed_ = 0;
}

// Probes onward from the hash, and ends because a half-full table has free entries. Callers place
// positions in ascending order, so `first` stays the lowest: records 2 and 5 about one agent give
// first 2, count 2.
void RelationshipList::place(engine::detail::Handle handle, int position) const {
    for (std::size_t at = hashOf(handle, table_.size());; at = (at + 1) & (table_.size() - 1)) {
        Entry& entry = table_[at];
        if (entry.first < 0) {
            entry = {.agent = handle, .first = position, .count = 1};
            ++tableUsed_;
            return;
        }
        if (entry.agent == handle) {
            ++entry.count;
            return;
        }
    }
}

const RelationshipList::Entry* RelationshipList::entryOf(const Ref<Agent>& other) const {
    if (!tableReady_) {
        rebuildTable();
    }
    if (table_.empty()) {
        return nullptr;
    }
    const engine::detail::Handle handle = other.handle();
    for (std::size_t at = hashOf(handle, table_.size());; at = (at + 1) & (table_.size() - 1)) {
        const Entry& entry = table_[at];
        // A free entry proves the agent absent, as entries are never freed singly.
        if (entry.first < 0) {
            return nullptr;
        }
        if (entry.agent == handle) {
            return &entry;
        }
    }
}

void RelationshipList::rebuildTable() const {
    sizeTable(size());
    for (int position = 0; position < std::ssize(agents_); ++position) {
        place(agents_[static_cast<std::size_t>(position)].handle(), position);
    }
    tableReady_ = true;
}

}  // namespace gorvanth
