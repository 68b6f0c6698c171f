/*
 * Holds the two process-wide tables behind the record stream: the marks of texts read as null or
 * empty, and the registry of record classes and enumerations. The registry fills itself on the
 * first `instance()` call and is then searched by stream name through `find`, by an object's own
 * class through `of`, and by type for the names in a `WireType`. One mutex guards the marks; the
 * registry has no lock, so entries must be added before threads share it.
 */
#include "save/record_fields.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <mutex>
#include <typeinfo>
#include <unordered_map>

namespace gorvanth {

namespace {

struct TextMark {
    int field = 0;
    int element = 0;
    TextsNotThere::Read read = TextsNotThere::Read::Null;
};

struct MarkedRecord {
    std::weak_ptr<const Record> alive;
    std::vector<TextMark> marks;
};

/// The marks by record, swept of the records that are gone whenever the table has doubled since the last sweep.
struct MarkTable {
    std::mutex lock;
    std::unordered_map<const Record*, MarkedRecord> records;
    std::size_t sweepAt = 1024;

    /// The entry of a record that is still the one it was made for; a gone record's place is forgotten.
    MarkedRecord* find(const Record& record) {
        const auto found = records.find(&record);
        if (found == records.end()) {
            return nullptr;
        }
        // A freed record's address may be given to a new record. The weak pointer tells the two
        // apart, so the new one does not inherit the old marks.
        if (found->second.alive.expired() || found->second.alive.lock().get() != &record) {
            records.erase(found);
            return nullptr;
        }
        return &found->second;
    }

    void sweep() {
        std::erase_if(records, [](const auto& entry) { return entry.second.alive.expired(); });
        // With 900 records left the next sweep waits for 1,800 entries; with 300 left it waits for
        // 1,024.
        sweepAt = std::max<std::size_t>(1024, records.size() * 2);
    }
};

MarkTable& markTable() {
    static MarkTable table;
    return table;
}

}  // namespace

void TextsNotThere::note(const Record& record, int field, int element, Read read) {
    MarkTable& table = markTable();
    const std::lock_guard held(table.lock);
    MarkedRecord* marked = table.find(record);
    if (!marked) {
        // The sweep comes before the insertion: a new entry has an empty weak pointer until
        // `alive` is set, so a sweep in between would erase it and leave `marked` dangling.
        if (table.records.size() >= table.sweepAt) {
            table.sweep();
        }
        marked = &table.records[&record];
        marked->alive = record.weak_from_this();
    }
    // An earlier mark for the same place is not replaced, and `howRead` returns the first match,
    // so the first note wins.
    marked->marks.push_back({.field = field, .element = element, .read = read});
}

std::optional<TextsNotThere::Read> TextsNotThere::howRead(const Record& record, int field, int element) {
    MarkTable& table = markTable();
    const std::lock_guard held(table.lock);
    if (const MarkedRecord* marked = table.find(record)) {
        for (const TextMark& mark : marked->marks) {
            if (mark.field == field && mark.element == element) {
                return mark.read;
            }
        }
    }
    return std::nullopt;
}

RecordRegistry& RecordRegistry::instance() {
    // The enter functions get the local registry, since calling `instance()` again during this
    // initialization would be undefined. Field types are stored as functions, so they ask
    // `instance()` for names only when called later.
    static RecordRegistry registry = [] {
        RecordRegistry entered;
        enterProgressionRecords(entered);
        enterSaveRecords(entered);
        enterSavedRunRecords(entered);
        enterLevelContentRecords(entered);
        enterQuestRecords(entered);
        return entered;
    }();
    return registry;
}

void RecordRegistry::add(std::type_index type, RecordClass recordClass) {
    classes_.emplace_back(type, std::move(recordClass));
}

void RecordRegistry::addEnum(std::type_index type, std::string name) {
    enums_.emplace_back(type, std::move(name));
}

const RecordClass* RecordRegistry::find(std::string_view name) const {
    const auto found =
        std::find_if(classes_.begin(), classes_.end(), [&](const auto& entry) { return entry.second.name == name; });
    if (found != classes_.end()) {
        return &found->second;
    }
    // Former names count only when no class bears the name now, so a current name wins over
    // another class's former one.
    const auto former = std::find_if(classes_.begin(), classes_.end(), [&](const auto& entry) {
        return std::ranges::find(entry.second.formerNames, name) != entry.second.formerNames.end();
    });
    return former == classes_.end() ? nullptr : &former->second;
}

const RecordClass& RecordRegistry::of(const Record& record) const {
    const std::type_info& info = typeid(record);
    const std::type_index type = info;
    // A save asks this of every record it writes, and a class stays where it was entered, so each thread keeps the
    // places it has found. Saves also run on background threads.
    struct Known {
        const RecordRegistry* registry = nullptr;
        const std::type_info* type = nullptr;
        std::size_t place = 0;
    };
    constexpr std::size_t kKnownSlots = 256;
    constexpr int kRecordBits = 4;
    thread_local std::array<Known, kKnownSlots> known{};
    // The lowest address bits hardly vary between aligned objects, so they are dropped: 0x1230
    // becomes 0x123, which is 291, and lands in slot 35. Two classes that share a slot just
    // replace each other.
    Known& slot = known[(std::bit_cast<std::uintptr_t>(&info) >> kRecordBits) % kKnownSlots];
    if (slot.registry == this && slot.type == &info && slot.place < classes_.size() &&
        classes_[slot.place].first == type) {
        return classes_[slot.place].second;
    }
    const auto found =
        std::find_if(classes_.begin(), classes_.end(), [&](const auto& entry) { return entry.first == type; });
    if (found == classes_.end()) {
        fail(std::string("no field list for the record class ") + type.name());
    }
    slot = {.registry = this, .type = &info, .place = static_cast<std::size_t>(found - classes_.begin())};
    return found->second;
}

const std::string& RecordRegistry::nameOf(std::type_index type) const {
    for (const auto& [key, recordClass] : classes_) {
        if (key == type) {
            return recordClass.name;
        }
    }
    for (const auto& [key, name] : enums_) {
        if (key == type) {
            return name;
        }
    }
    fail(std::string("no stream name for ") + type.name());
}

bool RecordRegistry::isEnum(std::string_view name) const {
    return std::any_of(enums_.begin(), enums_.end(), [&](const auto& entry) { return entry.second == name; });
}

}  // namespace gorvanth
