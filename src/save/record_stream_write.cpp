// Writes a record and everything it refers to as one binary object stream. Records and lists are written after
// their holder, in the order they were first met, and a record met twice is written once and referred to again.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory_resource>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/ui/text/utf8.h"
#include "save/record_fields.h"
#include "save/record_stream.h"
#include "save/record_stream_format.h"

namespace gorvanth {
namespace stream {

std::string qualifiedName(const WireType& type) {
    switch (type.kind) {
        case WireType::Kind::Int32:
            return std::string("System.Int32, ") + kCoreLibrary;
        case WireType::Kind::UInt64:
            return std::string("System.UInt64, ") + kCoreLibrary;
        case WireType::Kind::Single:
            return std::string("System.Single, ") + kCoreLibrary;
        case WireType::Kind::Boolean:
            return std::string("System.Boolean, ") + kCoreLibrary;
        case WireType::Kind::Byte:
            return std::string("System.Byte, ") + kCoreLibrary;
        case WireType::Kind::String:
            return std::string("System.String, ") + kCoreLibrary;
        case WireType::Kind::Record:
        case WireType::Kind::Enum:
        case WireType::Kind::Wide:
            return type.name + ", " + (type.library.empty() ? std::string(kGameLibrary) : type.library);
        case WireType::Kind::List:
            return listClassName(*type.element) + ", " + kCoreLibrary;
        case WireType::Kind::Dictionary:
            return dictionaryClassName() + ", " + kCoreLibrary;
        case WireType::Kind::Array:
            fail("an array cannot be an element");
    }
    fail("unknown member type");
}

std::string dictionaryClassName() {
    return std::string("System.Collections.Generic.Dictionary`2[[") + kStringName + "],[" + kStringName + "]]";
}

std::string comparerClassName() {
    return std::string("System.Collections.Generic.GenericEqualityComparer`1[[") + kStringName + "]]";
}

std::string pairClassName() {
    return std::string("System.Collections.Generic.KeyValuePair`2[[") + kStringName + "],[" + kStringName + "]]";
}

std::string listClassName(const WireType& element) {
    return kListPrefix + qualifiedName(element) + "]]";
}

Primitive primitiveOf(WireType::Kind kind) {
    switch (kind) {
        case WireType::Kind::Int32:
        case WireType::Kind::Enum:
            return Primitive::Int32;
        case WireType::Kind::UInt64:
            return Primitive::UInt64;
        case WireType::Kind::Single:
            return Primitive::Single;
        case WireType::Kind::Boolean:
            return Primitive::Boolean;
        case WireType::Kind::Byte:
            return Primitive::Byte;
        default:
            fail("not a primitive member type");
    }
}

}  // namespace stream

namespace {

using namespace stream;

constexpr int kRootId = 1;
constexpr int kLibraryId = 2;
constexpr std::size_t kFirstReserve = 64 * 1024;
/// Records and texts of a saved run, so that the tables of those met need not grow in small steps.
constexpr std::size_t kFirstTableSize = 1024;

/// What the last stream written of a root class on this thread took: its bytes, the objects that waited their turn and
/// the records and texts among them. A saved run of a later floor takes some hundreds of kilobytes and ten thousand
/// objects, and growing to those from a guess would copy them over several times.
struct StreamSize {
    std::size_t bytes = 0;
    std::size_t objects = 0;
    std::size_t records = 0;
    std::size_t texts = 0;
};

StreamSize& lastSizeOf(const Record& root) {
    thread_local std::unordered_map<const std::type_info*, StreamSize> sizes;
    return sizes[&typeid(root)];
}

const WireType kWideMember{.kind = WireType::Kind::UInt64};

bool isPrimitive(WireType::Kind kind) {
    return kind == WireType::Kind::Int32 || kind == WireType::Kind::UInt64 || kind == WireType::Kind::Single ||
           kind == WireType::Kind::Boolean || kind == WireType::Kind::Byte;
}

/// The smallest prime of at least the count, the size of a stored dictionary's table.
int tableSize(int count) {
    for (int size = std::max(count, 3);; ++size) {
        bool prime = true;
        for (int divisor = 2; divisor * divisor <= size && prime; ++divisor) {
            prime = size % divisor != 0;
        }
        if (prime) {
            return size;
        }
    }
}

/// The size of an open table, a power of two, that holds so many entries at most half full.
std::size_t tableSizeFor(std::size_t entries) {
    std::size_t size = 64;
    while (size < 2 * entries + 2) {
        size *= 2;
    }
    return size;
}

/// The ids of the records met, by address: open addressing, at most half full. A saved run refers to its few thousand
/// records some ten thousand times, mostly from the bags of its random lists, and each reference asks for an id.
class RecordIds {
public:
    explicit RecordIds(std::size_t records) { grow(records); }

    /// The id that `record` has, or `id` once it has been given that one; and whether it was new.
    std::size_t size() const { return used_; }

    std::pair<int, bool> tryAdd(const Record* record, int id) {
        for (std::size_t at = slotOf(record);; at = (at + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[at];
            if (slot.record == record) {
                return {slot.id, false};
            }
            if (slot.record == nullptr) {
                slot = {.record = record, .id = id};
                if (2 * ++used_ > slots_.size()) {
                    grow(used_);
                }
                return {id, true};
            }
        }
    }

private:
    struct Slot {
        const Record* record = nullptr;
        int id = 0;
    };

    std::size_t slotOf(const Record* record) const {
        constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15U;
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(record) >> 4U) * kGolden >> 20U) &
               (slots_.size() - 1);
    }

    /// Room for this many records at most half full, with those already met placed again.
    void grow(std::size_t records) {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(tableSizeFor(records)));
        for (const Slot& slot : old) {
            if (slot.record != nullptr) {
                std::size_t at = slotOf(slot.record);
                while (slots_[at].record != nullptr) {
                    at = (at + 1) & (slots_.size() - 1);
                }
                slots_[at] = slot;
            }
        }
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

/// The ids of the texts met, by their characters: open addressing, at most half full, with the characters kept in the
/// stream's arena. A saved run writes some ten thousand texts, mostly names met again and again, and a general map
/// would hash each a byte at a time and then walk a chain of nodes to it.
class TextIds {
public:
    TextIds(std::pmr::memory_resource& arena, std::size_t texts) : arena_(arena) { grow(texts); }

    std::size_t size() const { return used_; }

    /// The id that `text` has, or `id` once it has been given that one; and whether it was new. Ids are never 0.
    std::pair<int, bool> tryAdd(std::string_view text, int id) {
        const std::uint64_t hash = hashOf(text);
        for (std::size_t at = slotOf(hash);; at = (at + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[at];
            if (slot.id == 0) {
                slot = {.hash = hash, .text = keep(text), .id = id};
                if (2 * ++used_ > slots_.size()) {
                    grow(used_);
                }
                return {id, true};
            }
            if (slot.hash == hash && slot.text == text) {
                return {slot.id, false};
            }
        }
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::string_view text;
        int id = 0;  ///< 0 marks a free slot
    };

    /// Eight characters at a time: the texts of a stream are names of a few dozen characters at most.
    static std::uint64_t hashOf(std::string_view text) {
        constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15U;
        std::uint64_t hash = text.size() * kMultiplier;
        std::size_t at = 0;
        for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, sizeof word);
            hash = (hash ^ word) * kMultiplier;
            hash ^= hash >> 29U;
        }
        std::uint64_t tail = 0;
        for (std::size_t shift = 0; at < text.size(); ++at, shift += 8) {
            tail |= std::uint64_t{static_cast<unsigned char>(text[at])} << shift;
        }
        hash = (hash ^ tail) * kMultiplier;
        return hash ^ (hash >> 32U);
    }
    std::size_t slotOf(std::uint64_t hash) const { return static_cast<std::size_t>(hash) & (slots_.size() - 1); }

    std::string_view keep(std::string_view text) {
        char* kept = static_cast<char*>(arena_.allocate(text.size(), 1));
        std::memcpy(kept, text.data(), text.size());
        return {kept, text.size()};
    }

    /// Room for this many texts at most half full, with those already met placed again.
    void grow(std::size_t texts) {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(tableSizeFor(texts)));
        for (const Slot& slot : old) {
            if (slot.id != 0) {
                std::size_t at = slotOf(slot.hash);
                while (slots_[at].id != 0) {
                    at = (at + 1) & (slots_.size() - 1);
                }
                slots_[at] = slot;
            }
        }
    }

    std::pmr::memory_resource& arena_;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

/// The bytes of a stream, written into room made ahead. A saved run is some hundreds of kilobytes, nearly all of it
/// put down one to four bytes at a time, where a string's own appending would check its room and end itself with a
/// terminator at every step.
class ByteBuffer {
public:
    void reserve(std::size_t bytes) {
        if (bytes > bytes_.size()) {
            bytes_.resize(bytes);
        }
    }
    std::size_t size() const { return used_; }
    void put(char value) {
        makeRoom(1);
        bytes_.data()[used_++] = value;
    }
    void put(const char* values, std::size_t count) {
        makeRoom(count);
        std::memcpy(bytes_.data() + used_, values, count);
        used_ += count;
    }
    /// What was written, which leaves the buffer empty.
    std::string take() {
        bytes_.resize(used_);
        used_ = 0;
        return std::move(bytes_);
    }

private:
    void makeRoom(std::size_t count) {
        if (used_ + count > bytes_.size()) [[unlikely]] {
            bytes_.resize(std::max(2 * bytes_.size(), used_ + count));
        }
    }

    /// Its size is the room made; only the first `used_` bytes are written.
    std::string bytes_;
    std::size_t used_ = 0;
};

class StreamWriter {
public:
    std::string write(const Shared<Record>& root) {
        if (!root) {
            fail("no record to write");
        }
        StreamSize& lastSize = lastSizeOf(*root);
        out_.reserve(std::max(kFirstReserve, lastSize.bytes));
        pending_.reserve(std::max(kFirstTableSize, lastSize.objects));
        byte(Kind::Header);
        int32(kRootId);
        int32(-1);
        int32(1);
        int32(0);
        byte(Kind::Library);
        int32(kLibraryId);
        text(kGameLibrary);
        recordIds_.emplace(std::max(kFirstTableSize, lastSize.records));
        textIds_.emplace(entries_, std::max(kFirstTableSize, lastSize.texts));
        recordIds_->tryAdd(root.get(), kRootId);
        pending_.push_back({.is = Pending::Is::Record, .id = kRootId, .record = root});
        for (std::size_t next = 0; next < pending_.size(); ++next) {
            // Taken out of the queue, since writing it adds to the queue and may move what is in it.
            Pending taken = std::move(pending_[next]);
            switch (taken.is) {
                case Pending::Is::Record:
                    writeRecord(taken.id, taken.record);
                    break;
                case Pending::Is::Array:
                    if (taken.inPlace) {
                        writeRecordArray(taken.id, *taken.type, *taken.record, *taken.inPlace);
                    } else {
                        writeArray(taken.id, *taken.type, taken.items);
                    }
                    break;
                case Pending::Is::List:
                    writeList(taken.id, std::move(taken));
                    break;
                case Pending::Is::Dictionary:
                    writeDictionary(taken.id, std::move(taken.items));
                    break;
                case Pending::Is::Comparer:
                    writeComparer(taken.id);
                    break;
                case Pending::Is::Pairs:
                    writePairs(taken.id, taken.items);
                    break;
            }
        }
        byte(Kind::MessageEnd);
        lastSize = {
            .bytes = out_.size(), .objects = pending_.size(), .records = recordIds_->size(), .texts = textIds_->size()};
        return out_.take();
    }

    std::string writeText(const std::optional<std::string>& root) {
        byte(Kind::Header);
        int32(root ? kRootId : 0);
        int32(-1);
        int32(1);
        int32(0);
        if (root) {
            byte(Kind::ObjectString);
            int32(kRootId);
            text(*root);
        } else {
            byte(Kind::ObjectNull);
        }
        byte(Kind::MessageEnd);
        return out_.take();
    }

private:
    /// An object of the stream that waits for its turn. A saved run holds thousands, most of them records, so only
    /// the items of a list, an array or a dictionary are kept rather than a whole value.
    struct Pending {
        enum class Is { Record, Array, List, Dictionary, Comparer, Pairs } is = Is::Record;
        int id = 0;
        Shared<Record> record;
        /// The element type of a list or array, held by the types of the record classes.
        const WireType* type = nullptr;
        std::vector<WireValue> items;
        /// Set for a list of records, and its array, that is read in place from its holder, kept in `record`.
        const WireRecordList* inPlace = nullptr;
    };

    // Bytes, little-endian
    void byte(Kind kind) { out_.put(static_cast<char>(kind)); }
    void raw(std::uint8_t value) { out_.put(static_cast<char>(value)); }
    /// The four bytes go on in one step: a saved run holds some tens of thousands of these numbers.
    void int32(int value) {
        const auto bits = static_cast<std::uint32_t>(value);
        const char bytes[] = {static_cast<char>(bits & 0xff), static_cast<char>((bits >> 8) & 0xff),
                              static_cast<char>((bits >> 16) & 0xff), static_cast<char>(bits >> 24)};
        out_.put(bytes, sizeof bytes);
    }
    void single(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        int32(static_cast<int>(bits));
    }
    void text(std::string_view given) {
        // What is not UTF-8 (a name that came over the network, a damaged source) goes out as replacement
        // characters, so that every reader of the format can read the file.
        const std::string mended =
            engine::isValidUtf8(given) ? std::string() : engine::encodeUtf8(engine::decodeUtf8(given));
        const std::string_view value = mended.empty() ? given : std::string_view(mended);
        auto length = static_cast<std::uint32_t>(value.size());
        do {
            const auto low = static_cast<std::uint8_t>(length & 0x7f);
            length >>= 7;
            raw(length ? (low | 0x80) : low);
        } while (length);
        out_.put(value.data(), value.size());
    }

    // Member type descriptions
    void binaryType(const WireType& type) {
        switch (type.kind) {
            case WireType::Kind::Int32:
            case WireType::Kind::UInt64:
            case WireType::Kind::Single:
            case WireType::Kind::Boolean:
            case WireType::Kind::Byte:
                raw(static_cast<std::uint8_t>(BinaryType::Primitive));
                break;
            case WireType::Kind::String:
                raw(static_cast<std::uint8_t>(BinaryType::String));
                break;
            case WireType::Kind::Record:
            case WireType::Kind::Enum:
            case WireType::Kind::Wide:
                raw(static_cast<std::uint8_t>(BinaryType::Class));
                break;
            case WireType::Kind::List:
            case WireType::Kind::Dictionary:
                raw(static_cast<std::uint8_t>(BinaryType::SystemClass));
                break;
            case WireType::Kind::Array:
                arrayBinaryType(*type.element);
                break;
        }
    }
    /// How an array's holder describes it: the same as a list's backing array.
    void arrayBinaryType(const WireType& element) {
        if (isPrimitive(element.kind)) {
            raw(static_cast<std::uint8_t>(BinaryType::PrimitiveArray));
        } else if (element.kind == WireType::Kind::String) {
            raw(static_cast<std::uint8_t>(BinaryType::StringArray));
        } else if (element.kind == WireType::Kind::List) {
            raw(static_cast<std::uint8_t>(BinaryType::SystemClass));
        } else {
            raw(static_cast<std::uint8_t>(BinaryType::Class));
        }
    }
    void arrayAdditionalInfo(const WireType& element) {
        if (isPrimitive(element.kind)) {
            raw(static_cast<std::uint8_t>(primitiveOf(element.kind)));
        } else if (element.kind == WireType::Kind::List) {
            text(listClassName(*element.element) + "[]");
        } else if (element.kind != WireType::Kind::String) {
            text(element.name + "[]");
            int32(kLibraryId);
        }
    }
    void additionalInfo(const WireType& type) {
        if (isPrimitive(type.kind)) {
            raw(static_cast<std::uint8_t>(primitiveOf(type.kind)));
        } else if (type.kind == WireType::Kind::Record || type.kind == WireType::Kind::Enum ||
                   type.kind == WireType::Kind::Wide) {
            text(type.name);
            int32(libraryOf(type));
        } else if (type.kind == WireType::Kind::List) {
            text(listClassOf(*type.element).name);
        } else if (type.kind == WireType::Kind::Dictionary) {
            text(dictionaryClassName());
        } else if (type.kind == WireType::Kind::Array) {
            arrayAdditionalInfo(*type.element);
        }
    }

    /// A value class of another library names that library in a record of its own, before the first class whose
    /// members hold one. Its records then refer to the library by its id.
    void declareLibrary(const WireType& type) {
        if (type.kind != WireType::Kind::Wide || type.library.empty() || libraryIds_.contains(type.library)) {
            return;
        }
        const int id = nextId_++;
        libraryIds_.emplace(type.library, id);
        byte(Kind::Library);
        int32(id);
        text(type.library);
    }
    int libraryOf(const WireType& type) const {
        const auto found = type.library.empty() ? libraryIds_.end() : libraryIds_.find(type.library);
        return found != libraryIds_.end() ? found->second : kLibraryId;
    }

    /// Writes the class's member list the first time, and refers to it from then on. Returns false if referred.
    bool classHead(int id, const std::string& name) {
        const auto [known, added] = classIds_.try_emplace(name, id);
        if (added) {
            return true;
        }
        referToClass(id, known->second);
        return false;
    }
    void referToClass(int id, int classId) {
        byte(Kind::ClassWithId);
        int32(id);
        int32(classId);
    }
    void classInfo(int id, const std::string& name, const std::vector<std::string>& members) {
        int32(id);
        text(name);
        int32(static_cast<int>(members.size()));
        for (const std::string& member : members) {
            text(member);
        }
    }

    /// What the stream has learnt of a record class: its member types, and once its member list has been written,
    /// the object that holds it.
    struct SeenClass {
        std::vector<WireType> types;
        int headId = 0;
    };

    /// Worked out the first time that the stream meets the class.
    SeenClass& seen(const RecordClass& recordClass) {
        auto [known, added] = classTypes_.try_emplace(&recordClass);
        if (added) {
            for (const RecordField& field : recordClass.fields) {
                known->second.types.push_back(field.type());
            }
        }
        return known->second;
    }

    void writeRecord(int id, const Shared<Record>& holder) {
        const Record& record = *holder;
        const RecordClass& recordClass = RecordRegistry::instance().of(record);
        SeenClass& seenClass = seen(recordClass);
        const std::vector<WireType>& types = seenClass.types;
        // Most objects of a stream are records of a few classes, and the class is a cheaper key than its name.
        if (seenClass.headId != 0) {
            referToClass(id, seenClass.headId);
        } else if (classHead(id, recordClass.name)) {
            for (const WireType& type : types) {
                declareLibrary(type);
            }
            byte(Kind::ClassWithMembersAndTypes);
            std::vector<std::string> names;
            for (const RecordField& field : recordClass.fields) {
                names.push_back(field.name);
            }
            classInfo(id, recordClass.name, names);
            for (const WireType& type : types) {
                binaryType(type);
            }
            for (const WireType& type : types) {
                additionalInfo(type);
            }
            int32(kLibraryId);
        }
        if (seenClass.headId == 0) {
            seenClass.headId = classIds_.find(recordClass.name)->second;
        }
        for (std::size_t i = 0; i < types.size(); ++i) {
            const RecordField& field = recordClass.fields[i];
            const int index = static_cast<int>(i);
            if (field.scalar) {
                WireScalar scalar = field.scalar(record);
                if (types[i].kind == WireType::Kind::String && scalar.text && scalar.text->empty() &&
                    emptyWritesNull(record, field, index, -1)) {
                    scalar.text = nullptr;
                }
                scalarMember(types[i], scalar);
            } else if (field.records.count) {
                recordListInPlace(types[i], holder, field.records);
            } else {
                WireValue value = field.get(record);
                if (types[i].element && types[i].element->kind == WireType::Kind::String) {
                    for (std::size_t at = 0; at < value.items.size(); ++at) {
                        WireValue& text = value.items[at];
                        if (!text.null && text.text.empty() &&
                            emptyWritesNull(record, field, index, static_cast<int>(at))) {
                            text.null = true;
                        }
                    }
                }
                member(types[i], std::move(value));
            }
        }
    }

    /// An empty text goes out as none where the stream that gave the record held none, or where the member is one
    /// that a new record holds as none and no stream held it empty.
    static bool emptyWritesNull(const Record& record, const RecordField& field, int index, int element) {
        const std::optional<TextsNotThere::Read> read = TextsNotThere::howRead(record, index, element);
        if (read) {
            return *read == TextsNotThere::Read::Null;
        }
        return field.emptyIsNull;
    }

    void member(const WireType& type, WireValue&& value) {
        switch (type.kind) {
            case WireType::Kind::Int32:
            case WireType::Kind::UInt64:
            case WireType::Kind::Single:
            case WireType::Kind::Boolean:
            case WireType::Kind::Byte:
            case WireType::Kind::Enum:
                scalarMember(type, {.integer = value.integer, .wide = value.wide, .single = value.single});
                return;
            case WireType::Kind::Wide:
                wideValue(type, value.wide);
                return;
            case WireType::Kind::String:
            case WireType::Kind::Record:
            case WireType::Kind::List:
            case WireType::Kind::Array:
            case WireType::Kind::Dictionary:
                reference(type, std::move(value));
                return;
        }
    }

    /// A number, flag or text, whether read in place or carried by a value.
    void scalarMember(const WireType& type, const WireScalar& value) {
        switch (type.kind) {
            case WireType::Kind::Int32:
                int32(value.integer);
                return;
            case WireType::Kind::UInt64:
                int32(static_cast<int>(static_cast<std::uint32_t>(value.wide)));
                int32(static_cast<int>(static_cast<std::uint32_t>(value.wide >> 32)));
                return;
            case WireType::Kind::Single:
                single(value.single);
                return;
            case WireType::Kind::Boolean:
                raw(value.integer ? 1 : 0);
                return;
            case WireType::Kind::Byte:
                raw(static_cast<std::uint8_t>(value.integer));
                return;
            case WireType::Kind::Enum:
                enumValue(type, value.integer);
                return;
            case WireType::Kind::String:
                if (value.text) {
                    stringValue(*value.text);
                } else {
                    byte(Kind::ObjectNull);
                }
                return;
            case WireType::Kind::Wide:
            case WireType::Kind::Record:
            case WireType::Kind::List:
            case WireType::Kind::Array:
            case WireType::Kind::Dictionary:
                fail("a member of this kind is not read in place");
        }
    }

    /// A value class of one wide number, written in place like an enumeration.
    void wideValue(const WireType& type, std::uint64_t number) {
        const int id = -(++nextValueId_);
        if (classHead(id, type.name)) {
            byte(Kind::ClassWithMembersAndTypes);
            classInfo(id, type.name, {type.member});
            raw(static_cast<std::uint8_t>(BinaryType::Primitive));
            raw(static_cast<std::uint8_t>(Primitive::UInt64));
            int32(libraryOf(type));
        }
        member(kWideMember, {.wide = number});
    }

    /// An enumeration is a value: written in place, as a class with its one number.
    void enumValue(const WireType& type, int number) {
        const int id = -(++nextValueId_);
        if (classHead(id, type.name)) {
            byte(Kind::ClassWithMembersAndTypes);
            classInfo(id, type.name, {"value__"});
            raw(static_cast<std::uint8_t>(BinaryType::Primitive));
            raw(static_cast<std::uint8_t>(Primitive::Int32));
            int32(kLibraryId);
        }
        int32(number);
    }

    /// A text, record or list in a member or an array slot. A list's value moves on to be written after its holder.
    void reference(const WireType& type, WireValue&& value) {
        if (value.null) {
            byte(Kind::ObjectNull);
        } else if (type.kind == WireType::Kind::String) {
            stringValue(value.text);
        } else if (type.kind == WireType::Kind::Record) {
            byte(Kind::MemberReference);
            int32(recordId(value.record));
        } else {
            const int id = nextId_++;
            if (type.kind == WireType::Kind::Array) {
                pending_.push_back(
                    {.is = Pending::Is::Array, .id = id, .type = type.element.get(), .items = std::move(value.items)});
            } else if (type.kind == WireType::Kind::Dictionary) {
                pending_.push_back({.is = Pending::Is::Dictionary, .id = id, .items = std::move(value.items)});
            } else {
                pending_.push_back(
                    {.is = Pending::Is::List, .id = id, .type = type.element.get(), .items = std::move(value.items)});
            }
            byte(Kind::MemberReference);
            int32(id);
        }
    }

    void stringValue(const std::string& value) {
        const auto [known, added] = textIds_->tryAdd(value, nextId_);
        if (!added) {
            byte(Kind::MemberReference);
            int32(known);
            return;
        }
        const int id = nextId_++;
        byte(Kind::ObjectString);
        int32(id);
        text(value);
    }

    int recordId(const Shared<Record>& record) {
        return recordId(record.get(), [&] { return record; });
    }

    /// The id of a record, which is queued to be written when it is first met; `handle` then gives a handle to it.
    template <class Handle>
    int recordId(const Record* record, const Handle& handle) {
        const auto [known, added] = recordIds_->tryAdd(record, nextId_);
        if (!added) {
            return known;
        }
        const int id = nextId_++;
        pending_.push_back({.is = Pending::Is::Record, .id = id, .record = handle()});
        return id;
    }

    /// A list member of records, as `reference` writes a list, with the list left in its holder until its turn.
    void recordListInPlace(const WireType& type, const Shared<Record>& holder, const WireRecordList& records) {
        const int id = nextId_++;
        pending_.push_back(
            {.is = Pending::Is::List, .id = id, .record = holder, .type = type.element.get(), .inPlace = &records});
        byte(Kind::MemberReference);
        int32(id);
    }

    /// A generic list: its backing array, its size and its version.
    void writeList(int id, Pending&& list) {
        const WireType& element = *list.type;
        ListClass& listClass = listClassOf(element);
        // A saved run holds thousands of lists of a few kinds, and the kind is a cheaper key than its long name.
        if (listClass.headId != 0) {
            referToClass(id, listClass.headId);
        } else if (classHead(id, listClass.name)) {
            byte(Kind::SystemClassWithMembersAndTypes);
            classInfo(id, listClass.name, {"_items", "_size", "_version"});
            arrayBinaryType(element);
            raw(static_cast<std::uint8_t>(BinaryType::Primitive));
            raw(static_cast<std::uint8_t>(BinaryType::Primitive));
            arrayAdditionalInfo(element);
            raw(static_cast<std::uint8_t>(Primitive::Int32));
            raw(static_cast<std::uint8_t>(Primitive::Int32));
        }
        if (listClass.headId == 0) {
            listClass.headId = classIds_.find(listClass.name)->second;
        }
        const int arrayId = nextId_++;
        const int size = list.inPlace ? list.inPlace->count(*list.record) : static_cast<int>(list.items.size());
        list.is = Pending::Is::Array;
        list.id = arrayId;
        pending_.push_back(std::move(list));
        byte(Kind::MemberReference);
        int32(arrayId);
        int32(size);
        int32(size);
    }

    /// What the stream has learnt of the lists of one element type: their class name, made once, and once their
    /// member list has been written, the object that holds it.
    struct ListClass {
        std::string name;
        int headId = 0;
    };

    ListClass& listClassOf(const WireType& element) {
        auto [known, added] = listClasses_.try_emplace(&element);
        if (added) {
            known->second.name = listClassName(element);
        }
        return known->second;
    }

    /// The backing array of a list of records read in place, written as `writeArray` writes one carried in values.
    void writeRecordArray(int id, const WireType& element, const Record& holder, const WireRecordList& records) {
        const int length = records.count(holder);
        objectArrayHead(id, element, length);
        for (int i = 0; i < length;) {
            if (const Record* record = records.at(holder, i)) {
                byte(Kind::MemberReference);
                int32(recordId(record, [&] { return records.handleAt(holder, i); }));
                ++i;
                continue;
            }
            int nulls = 1;
            while (i + nulls < length && !records.at(holder, i + nulls)) {
                ++nulls;
            }
            nullRun(nulls);
            i += nulls;
        }
    }

    void writeArray(int id, const WireType& element, std::vector<WireValue>& items) {
        const int length = static_cast<int>(items.size());
        if (element.kind == WireType::Kind::Enum) {
            fail("a list of enumerations cannot be stored");
        }
        if (isPrimitive(element.kind)) {
            byte(Kind::ArraySinglePrimitive);
            int32(id);
            int32(length);
            raw(static_cast<std::uint8_t>(primitiveOf(element.kind)));
            for (WireValue& item : items) {
                member(element, std::move(item));
            }
            return;
        }
        if (element.kind == WireType::Kind::String) {
            byte(Kind::ArraySingleString);
            int32(id);
            int32(length);
        } else {
            objectArrayHead(id, element, length);
        }
        for (int i = 0; i < length;) {
            int nulls = 0;
            while (i + nulls < length && items[static_cast<std::size_t>(i + nulls)].null) {
                ++nulls;
            }
            if (nulls > 0) {
                nullRun(nulls);
                i += nulls;
                continue;
            }
            reference(element, std::move(items[static_cast<std::size_t>(i)]));
            ++i;
        }
    }

    /// The dictionary's stored form: a version, its comparer, its table size and the array of its pairs.
    void writeDictionary(int id, std::vector<WireValue>&& items) {
        const int count = static_cast<int>(items.size() / 2);
        const std::string name = dictionaryClassName();
        if (classHead(id, name)) {
            byte(Kind::SystemClassWithMembersAndTypes);
            classInfo(id, name, {"Version", "Comparer", "HashSize", "KeyValuePairs"});
            raw(static_cast<std::uint8_t>(BinaryType::Primitive));
            raw(static_cast<std::uint8_t>(BinaryType::SystemClass));
            raw(static_cast<std::uint8_t>(BinaryType::Primitive));
            raw(static_cast<std::uint8_t>(BinaryType::SystemClass));
            raw(static_cast<std::uint8_t>(Primitive::Int32));
            text(comparerClassName());
            raw(static_cast<std::uint8_t>(Primitive::Int32));
            text(pairClassName() + "[]");
        }
        int32(count);
        const int comparerId = nextId_++;
        pending_.push_back({.is = Pending::Is::Comparer, .id = comparerId});
        byte(Kind::MemberReference);
        int32(comparerId);
        int32(count == 0 ? 0 : tableSize(count));
        if (count == 0) {
            byte(Kind::ObjectNull);
            return;
        }
        const int pairsId = nextId_++;
        pending_.push_back({.is = Pending::Is::Pairs, .id = pairsId, .items = std::move(items)});
        byte(Kind::MemberReference);
        int32(pairsId);
    }

    void writeComparer(int id) {
        const std::string name = comparerClassName();
        if (classHead(id, name)) {
            byte(Kind::SystemClassWithMembersAndTypes);
            classInfo(id, name, {});
        }
    }

    /// The pairs are values, so each stands in place in the array.
    void writePairs(int id, const std::vector<WireValue>& items) {
        const int count = static_cast<int>(items.size() / 2);
        arrayHead(id, count);
        raw(static_cast<std::uint8_t>(BinaryType::SystemClass));
        text(pairClassName());
        const std::string name = pairClassName();
        for (int i = 0; i < count; ++i) {
            const int pairId = -(++nextValueId_);
            if (classHead(pairId, name)) {
                byte(Kind::SystemClassWithMembersAndTypes);
                classInfo(pairId, name, {"key", "value"});
                raw(static_cast<std::uint8_t>(BinaryType::String));
                raw(static_cast<std::uint8_t>(BinaryType::String));
            }
            stringValue(items[static_cast<std::size_t>(2 * i)].text);
            stringValue(items[static_cast<std::size_t>(2 * i + 1)].text);
        }
    }

    /// The head of a single-dimension array of `length` slots, before the type of its elements.
    void arrayHead(int id, int length) {
        byte(Kind::Array);
        int32(id);
        raw(0);  // a single-dimension array
        int32(1);
        int32(length);
    }

    void objectArrayHead(int id, const WireType& element, int length) {
        arrayHead(id, length);
        binaryType(element);
        additionalInfo(element);
    }

    /// `count` empty slots in a row; a lone one is written as a plain null.
    void nullRun(int count) {
        if (count == 1) {
            byte(Kind::ObjectNull);
        } else if (count < 256) {
            byte(Kind::ObjectNullMultiple256);
            raw(static_cast<std::uint8_t>(count));
        } else {
            byte(Kind::ObjectNullMultiple);
            int32(count);
        }
    }

    ByteBuffer out_;
    int nextId_ = kLibraryId + 1;
    int nextValueId_ = 0;
    /// In the order met; written from the front, and kept whole until the stream ends.
    std::vector<Pending> pending_;
    /// The tables below take their entries from here, a stream at a time: a saved run meets thousands of records and
    /// texts, each an entry, and all are let go together.
    std::pmr::monotonic_buffer_resource entries_;
    /// Sized when the stream starts, from what the last of its kind held.
    std::optional<RecordIds> recordIds_;
    std::optional<TextIds> textIds_;
    std::pmr::unordered_map<std::string, int> classIds_{&entries_};
    std::map<std::string, int, std::less<>> libraryIds_;
    // Worked out once per stream; the pending lists point into them
    std::unordered_map<const RecordClass*, SeenClass> classTypes_;
    std::unordered_map<const WireType*, ListClass> listClasses_;
};

}  // namespace

std::string writeRecordStream(const Shared<Record>& root) {
    return StreamWriter().write(root);
}

std::string writeTextStream(const std::optional<std::string>& text) {
    return StreamWriter().writeText(text);
}

}  // namespace gorvanth
