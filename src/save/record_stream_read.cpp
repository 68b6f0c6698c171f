// Reads a binary object stream back into records. Only the record classes of the field lists, their enumerations
// and the generic lists of them are accepted; every length is checked against what is left, and nesting is bounded.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <unordered_map>

#include "engine/ui/text/utf8.h"
#include "save/record_fields.h"
#include "save/record_stream.h"
#include "save/record_stream_format.h"

namespace gorvanth {
namespace {

using namespace stream;

constexpr int kMostObjects = 1 << 20;
constexpr int kDeepest = 64;

/// A member's or an array slot's content as read: nothing, a number or flag, or the id of an object. A stream holds
/// slots by the hundred thousand, so a number is kept as the bits it was stored in and its type, and read from them.
struct Slot {
    std::uint64_t wide = 0;  // the exact bits of a number
    int object = 0;
    enum class Is : std::uint8_t { Null, Number, Object } is = Is::Null;
    Primitive type = Primitive::Null;
};

struct MemberType {
    BinaryType binary = BinaryType::Object;
    Primitive primitive = Primitive::Null;
    std::string className;
};

struct ClassShape {
    std::string name;
    std::vector<std::string> members;
    std::vector<MemberType> types;
};

struct Parsed {
    enum class Is { Class, String, Array } is = Is::Class;
    const ClassShape* shape = nullptr;
    std::string_view text;    // where it lies in the stream, which outlives the reader
    std::vector<Slot> slots;  // members of a class, items of an array
};

class StreamReader {
public:
    /// A reader that only `checks` takes every step of the read and refuses what the read refuses, but its records
    /// are one scratch record of each class, written over again and again, where the read keeps one of each object.
    StreamReader(std::string_view bytes, bool checks) : in_(bytes), checks_(checks) {}

    StreamReader(const StreamReader&) = delete;
    StreamReader& operator=(const StreamReader&) = delete;
    ~StreamReader() {
        // A scratch record may hold another, or itself: emptied, none keeps another alive.
        for (auto& [recordClass, scratch] : scratch_) {
            for (const RecordField& field : recordClass->fields) {
                try {
                    field.set(*scratch, WireValue{.null = true});
                } catch (const std::exception&) {
                }
            }
        }
    }

    Shared<Record> read() {
        const int root = readRecords(false);
        const Parsed& top = object(root);
        if (top.is != Parsed::Is::Class || !RecordRegistry::instance().find(top.shape->name)) {
            fail("the stream's root is not a record");
        }
        return recordOf(root, top.shape->name, 0);
    }

    /// A stream whose root is a text; a null root gives nothing.
    std::optional<std::string> readText() {
        const int root = readRecords(true);
        if (root == 0 || !objects_.contains(root)) {
            return std::nullopt;
        }
        const Parsed& top = object(root);
        if (top.is != Parsed::Is::String) {
            fail("the stream's root is not a text");
        }
        return std::string(top.text);
    }

private:
    /// Reads the header and every top-level record up to the stream's end, and gives the root's id. A top-level null
    /// is passed over where `nullsAllowed`, and is a fault elsewhere.
    int readRecords(bool nullsAllowed) {
        if (kind() != Kind::Header) {
            fail("not a record stream");
        }
        const int root = int32();
        skip(12);
        for (;;) {
            const Kind next = kind();
            if (next == Kind::MessageEnd) {
                return root;
            }
            if (nullsAllowed && nullRecord(next)) {
                continue;
            }
            topRecord(next);
        }
    }

    // Bytes
    void need(std::size_t count) const {
        if (in_.size() - at_ < count) {
            fail("the record stream ends early");
        }
    }
    void skip(std::size_t count) {
        need(count);
        at_ += count;
    }
    std::uint8_t byte() {
        need(1);
        return static_cast<std::uint8_t>(in_[at_++]);
    }
    Kind kind() { return static_cast<Kind>(byte()); }
    std::uint64_t bytes(int count) {
        need(static_cast<std::size_t>(count));
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i) {
            value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(in_[at_++])) << (8 * i);
        }
        return value;
    }
    int int32() { return static_cast<int>(static_cast<std::uint32_t>(bytes(4))); }
    int count() {
        const int value = int32();
        if (value < 0 || static_cast<std::size_t>(value) > in_.size() - at_) {
            fail("a count in the record stream is out of bounds");
        }
        return value;
    }
    std::string text() { return std::string(textInPlace()); }
    /// A text where it lies in the stream.
    std::string_view textInPlace() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) {
                fail("a text length in the record stream is malformed");
            }
            const std::uint8_t part = byte();
            length |= static_cast<std::uint32_t>(part & 0x7f) << shift;
            if (!(part & 0x80)) {
                break;
            }
        }
        need(length);
        const std::string_view value = in_.substr(at_, length);
        at_ += length;
        // Texts of the format are UTF-8. A text with other bytes in it, as another program may leave, reads with a
        // replacement character in place of each bad sequence, as the format's other readers read it, rather than
        // costing the whole file; written again, it is UTF-8.
        if (!engine::isValidUtf8(value)) {
            return repaired_.emplace_back(engine::encodeUtf8(engine::decodeUtf8(value)));
        }
        return value;
    }
    /// How many bytes a primitive of the type takes; a type that the format does not store is a fault.
    static int widthOf(Primitive type) {
        switch (type) {
            case Primitive::Boolean:
            case Primitive::Byte:
            case Primitive::SByte:
                return 1;
            case Primitive::Int16:
            case Primitive::UInt16:
            case Primitive::Char:
                return 2;
            case Primitive::Int32:
            case Primitive::UInt32:
            case Primitive::Single:
                return 4;
            case Primitive::Int64:
            case Primitive::TimeSpan:
            case Primitive::DateTime:
            case Primitive::UInt64:
            case Primitive::Double:
                return 8;
            default:
                fail("an unexpected primitive type in the record stream");
        }
    }
    /// The value of a primitive of the type stored in these bits.
    static double valueOf(Primitive type, std::uint64_t bits) {
        switch (type) {
            case Primitive::SByte:
                return static_cast<std::int8_t>(bits);
            case Primitive::Int16:
                return static_cast<std::int16_t>(bits);
            case Primitive::Int32:
                return static_cast<std::int32_t>(bits);
            case Primitive::Int64:
            case Primitive::TimeSpan:
            case Primitive::DateTime:
                return static_cast<double>(static_cast<std::int64_t>(bits));
            case Primitive::Single: {
                const auto narrow = static_cast<std::uint32_t>(bits);
                float value = 0;
                std::memcpy(&value, &narrow, sizeof value);
                return value;
            }
            case Primitive::Double: {
                double value = 0;
                std::memcpy(&value, &bits, sizeof value);
                return value;
            }
            default:
                return static_cast<double>(bits);
        }
    }
    Slot primitive(Primitive type) {
        const int width = widthOf(type);
        return {.wide = bytes(width), .is = Slot::Is::Number, .type = type};
    }

    // Objects
    Parsed& store(int id, Parsed parsed) {
        if (static_cast<int>(objects_.size()) >= kMostObjects) {
            fail("the record stream holds too many objects");
        }
        if (objects_.contains(id)) {
            fail("an object id appears twice in the record stream");
        }
        return objects_[id] = std::move(parsed);
    }
    const Parsed& object(int id) const {
        const auto found = objects_.find(id);
        if (found == objects_.end()) {
            fail("the record stream refers to a missing object");
        }
        return found->second;
    }

    void expectClass(const std::string& name) const {
        if (RecordRegistry::instance().find(name) || RecordRegistry::instance().isEnum(name)) {
            return;
        }
        if (name == dictionaryClassName() || name == comparerClassName() || name == pairClassName() ||
            name == pairClassName() + "[]") {
            return;
        }
        std::string_view rest = name;
        if (rest.ends_with("[]")) {
            rest.remove_suffix(2);
        }
        if (rest.starts_with(kListPrefix)) {
            return;  // its element classes are checked when the list is read into a record
        }
        if (RecordRegistry::instance().find(rest)) {
            return;
        }
        fail("an unexpected class in the record stream: " + name);
    }

    MemberType typeInfo(BinaryType binary) {
        MemberType type{.binary = binary};
        switch (binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = static_cast<Primitive>(byte());
                break;
            case BinaryType::SystemClass:
                type.className = text();
                expectClass(type.className);
                break;
            case BinaryType::Class:
                type.className = text();
                expectClass(type.className);
                int32();
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                break;
            default:
                fail("an unexpected member type in the record stream");
        }
        return type;
    }

    void topRecord(Kind next) {
        if (next == Kind::Library) {
            int32();
            text();
            return;
        }
        if (nullRecord(next)) {
            fail("a stray null in the record stream");
        }
        if (next == Kind::MemberReference) {
            fail("a stray reference in the record stream");
        }
        objectRecord(next, 0);
    }

    /// Nothing, or a run of nothing; returns the run's length, or 0 if the record is something else.
    int nullRecord(Kind next) {
        switch (next) {
            case Kind::ObjectNull:
                return 1;
            case Kind::ObjectNullMultiple256:
                return std::max<int>(1, byte());
            case Kind::ObjectNullMultiple:
                return std::max(1, count());
            default:
                return 0;
        }
    }

    /// A class, text or array record; returns its id.
    int objectRecord(Kind next, int depth) {
        if (depth > kDeepest) {
            fail("the record stream nests too deeply");
        }
        switch (next) {
            case Kind::ClassWithMembersAndTypes:
            case Kind::SystemClassWithMembersAndTypes:
                return classRecord(next == Kind::ClassWithMembersAndTypes, depth);
            case Kind::ClassWithId: {
                const int id = int32();
                const auto shape = shapes_.find(int32());
                if (shape == shapes_.end()) {
                    fail("the record stream refers to a missing class");
                }
                return members(id, shape->second.get(), depth);
            }
            case Kind::ObjectString: {
                const int id = int32();
                store(id, {.is = Parsed::Is::String, .text = textInPlace()});
                return id;
            }
            case Kind::ArraySinglePrimitive:
                return primitiveArray();
            case Kind::ArraySingleString:
            case Kind::ArraySingleObject: {
                const int id = int32();
                return arrayItems(id, count(), {.binary = BinaryType::Object}, depth);
            }
            case Kind::Array:
                return binaryArray(depth);
            default:
                fail("an unexpected record in the record stream");
        }
    }

    int classRecord(bool withLibrary, int depth) {
        const int id = int32();
        auto shape = std::make_unique<ClassShape>();
        shape->name = text();
        expectClass(shape->name);
        const int memberCount = count();
        for (int i = 0; i < memberCount; ++i) {
            shape->members.push_back(text());
        }
        std::vector<BinaryType> binaries;
        for (int i = 0; i < memberCount; ++i) {
            binaries.push_back(static_cast<BinaryType>(byte()));
        }
        for (const BinaryType binary : binaries) {
            shape->types.push_back(typeInfo(binary));
        }
        if (withLibrary) {
            int32();
        }
        // A second class under an id in use would free the shape that an enclosing record is still reading.
        if (shapes_.contains(id) || objects_.contains(id)) {
            fail("an object id appears twice in the record stream");
        }
        const ClassShape* kept = shape.get();
        shapes_[id] = std::move(shape);
        return members(id, kept, depth);
    }

    int members(int id, const ClassShape* shape, int depth) {
        Parsed parsed{.is = Parsed::Is::Class, .shape = shape};
        parsed.slots.reserve(shape->types.size());
        for (const MemberType& type : shape->types) {
            if (type.binary == BinaryType::Primitive) {
                parsed.slots.push_back(primitive(type.primitive));
                continue;
            }
            const Kind next = kind();
            if (nullRecord(next)) {
                parsed.slots.push_back({});
            } else {
                parsed.slots.push_back(slot(next, depth));
            }
        }
        store(id, std::move(parsed));
        return id;
    }

    /// A reference, or an object written in place.
    Slot slot(Kind next, int depth) {
        while (next == Kind::Library) {
            int32();
            text();
            next = kind();
        }
        if (next == Kind::MemberReference) {
            return {.object = int32(), .is = Slot::Is::Object};
        }
        if (next == Kind::MemberPrimitiveTyped) {
            const auto type = static_cast<Primitive>(byte());
            return primitive(type);
        }
        return {.object = objectRecord(next, depth + 1), .is = Slot::Is::Object};
    }

    int primitiveArray() {
        const int id = int32();
        const int length = count();
        const auto type = static_cast<Primitive>(byte());
        Parsed parsed{.is = Parsed::Is::Array};
        parsed.slots.reserve(static_cast<std::size_t>(length));
        for (int i = 0; i < length; ++i) {
            parsed.slots.push_back(primitive(type));
        }
        store(id, std::move(parsed));
        return id;
    }

    int binaryArray(int depth) {
        const int id = int32();
        const std::uint8_t shape = byte();
        const int rank = count();
        if (rank != 1 || (shape != 0 && shape != 3)) {
            fail("only single-dimension arrays are stored");
        }
        const int length = count();
        if (shape == 3) {
            int32();  // lower bound
        }
        const MemberType element = typeInfo(static_cast<BinaryType>(byte()));
        if (element.binary == BinaryType::Primitive) {
            Parsed parsed{.is = Parsed::Is::Array};
            parsed.slots.reserve(static_cast<std::size_t>(length));
            for (int i = 0; i < length; ++i) {
                parsed.slots.push_back(primitive(element.primitive));
            }
            store(id, std::move(parsed));
            return id;
        }
        return arrayItems(id, length, element, depth);
    }

    int arrayItems(int id, int length, const MemberType&, int depth) {
        Parsed parsed{.is = Parsed::Is::Array};
        // Every count was checked against the bytes left, so the room is never more than a few times the stream.
        parsed.slots.reserve(static_cast<std::size_t>(length));
        while (static_cast<int>(parsed.slots.size()) < length) {
            const Kind next = kind();
            if (const int nulls = nullRecord(next)) {
                if (nulls > length - static_cast<int>(parsed.slots.size())) {
                    fail("a run of nulls overruns its array");
                }
                parsed.slots.resize(parsed.slots.size() + static_cast<std::size_t>(nulls));
                continue;
            }
            parsed.slots.push_back(slot(next, depth));
        }
        store(id, std::move(parsed));
        return id;
    }

    // Classes that files of earlier builds named otherwise
    static bool formerlyNamed(const RecordClass& recordClass, const std::string& name) {
        return std::ranges::find(recordClass.formerNames, name) != recordClass.formerNames.end();
    }
    /// A generic list names its element's library, and builds of the game have named their own library with other
    /// versions: lists are told apart by their classes alone.
    static std::string withoutVersions(std::string_view name) {
        constexpr std::string_view kVersion = ", Version=";
        std::string plain;
        while (!name.empty()) {
            const std::size_t at = name.find(kVersion);
            plain += name.substr(0, at);
            if (at == std::string_view::npos) {
                break;
            }
            const std::size_t end = name.find_first_of(",]", at + kVersion.size());
            name.remove_prefix(end == std::string_view::npos ? name.size() : end);
        }
        return plain;
    }

    static bool isSameList(const std::string& name, const WireType& element) {
        return name == listClassName(element) || withoutVersions(name) == withoutVersions(listClassName(element));
    }

    static bool isFormerList(const std::string& name, const WireType& element) {
        if (element.kind != WireType::Kind::Record) {
            return false;
        }
        const RecordClass* recordClass = RecordRegistry::instance().find(element.name);
        if (!recordClass) {
            return false;
        }
        WireType former = element;
        for (const std::string& formerName : recordClass->formerNames) {
            former.name = formerName;
            if (isSameList(name, former)) {
                return true;
            }
        }
        return false;
    }

    // From objects to records
    Shared<Record> recordOf(int id, const std::string& expected, int depth) {
        if (const auto made = records_.find(id); made != records_.end()) {
            return made->second;
        }
        const Parsed& parsed = object(id);
        const RecordClass* recordClass = RecordRegistry::instance().find(expected);
        if (parsed.is != Parsed::Is::Class ||
            (parsed.shape->name != expected && !(recordClass && formerlyNamed(*recordClass, parsed.shape->name)))) {
            fail("the record stream holds " + (parsed.shape ? parsed.shape->name : std::string("no class")) +
                 " where " + expected + " belongs");
        }
        if (!recordClass) {
            fail("an unexpected class in the record stream: " + expected);
        }
        Shared<Record> record = checks_ ? scratchOf(recordClass) : recordClass->make();
        records_[id] = record;  // before its members, so that a loop of references closes
        for (int index = 0; index < std::ssize(recordClass->fields); ++index) {
            const RecordField& field = recordClass->fields[static_cast<std::size_t>(index)];
            const ClassShape& shape = *parsed.shape;
            bool held = false;
            for (std::size_t i = 0; i < shape.members.size() && !held; ++i) {
                if (shape.members[i] == field.name) {
                    const WireType type = field.type();
                    const WireValue read = value(parsed.slots[i], type, depth + 1);
                    field.set(*record, read);
                    if (!checks_) {
                        noteTextsNotThere(*record, field, index, type, read);
                    }
                    held = true;
                }
            }
            if (!held && recordClass->absentMembersZero) {
                field.set(*record, WireValue{.null = true});
            }
        }
        return record;
    }

    /// Which of a member's texts the stream did not hold, and, where an empty text is written as none, which it held
    /// empty: written again, each keeps its form.
    static void noteTextsNotThere(const Record& record, const RecordField& field, int index, const WireType& type,
                                  const WireValue& read) {
        const auto noteOne = [&](const WireValue& text, int element) {
            if (text.null) {
                TextsNotThere::note(record, index, element, TextsNotThere::Read::Null);
            } else if (field.emptyIsNull && text.text.empty()) {
                TextsNotThere::note(record, index, element, TextsNotThere::Read::Empty);
            }
        };
        if (type.kind == WireType::Kind::String) {
            noteOne(read, -1);
        } else if ((type.kind == WireType::Kind::Array || type.kind == WireType::Kind::List) && type.element &&
                   type.element->kind == WireType::Kind::String) {
            for (std::size_t i = 0; i < read.items.size(); ++i) {
                noteOne(read.items[i], static_cast<int>(i));
            }
        }
    }

    WireValue value(const Slot& slot, const WireType& type, int depth) {
        if (depth > kDeepest) {
            fail("the record stream nests too deeply");
        }
        if (slot.is == Slot::Is::Null) {
            return {.null = true};
        }
        switch (type.kind) {
            case WireType::Kind::Int32:
            case WireType::Kind::Boolean:
            case WireType::Kind::Byte:
                return {.integer = whole(number(slot))};
            case WireType::Kind::UInt64:
                number(slot);
                return {.wide = slot.wide};
            case WireType::Kind::Single:
                return {.single = static_cast<float>(number(slot))};
            case WireType::Kind::Enum:
                return {.integer = enumNumber(slot)};
            case WireType::Kind::String: {
                const Parsed& parsed = object(objectId(slot));
                if (parsed.is != Parsed::Is::String) {
                    fail("the record stream holds no text where one belongs");
                }
                return {.text = std::string(parsed.text)};
            }
            case WireType::Kind::Record:
                return {.record = recordOf(objectId(slot), type.name, depth)};
            case WireType::Kind::List:
                return list(objectId(slot), *type.element, depth);
            case WireType::Kind::Array:
                return array(objectId(slot), *type.element, depth);
            case WireType::Kind::Dictionary:
                return dictionary(objectId(slot));
            case WireType::Kind::Wide:
                return {.wide = wideNumber(slot)};
        }
        fail("unknown member type");
    }

    /// A value class of one wide number; an older file holds the bare number.
    std::uint64_t wideNumber(const Slot& slot) {
        if (slot.is == Slot::Is::Number) {
            return slot.wide;
        }
        const Parsed& parsed = object(slot.object);
        if (parsed.is != Parsed::Is::Class || parsed.slots.size() != 1) {
            fail("the record stream holds no wide value where one belongs");
        }
        number(parsed.slots[0]);
        return parsed.slots[0].wide;
    }

    WireValue array(int id, const WireType& element, int depth) {
        const Parsed& parsed = object(id);
        if (parsed.is != Parsed::Is::Array) {
            fail("the record stream holds no array where one belongs");
        }
        WireValue result;
        for (const Slot& item : parsed.slots) {
            result.items.push_back(value(item, element, depth + 1));
        }
        return result;
    }

    WireValue dictionary(int id) {
        const Parsed& parsed = object(id);
        if (parsed.is != Parsed::Is::Class || parsed.shape->name != dictionaryClassName()) {
            fail("the record stream holds no dictionary where one belongs");
        }
        WireValue result;
        for (std::size_t i = 0; i < parsed.shape->members.size(); ++i) {
            if (parsed.shape->members[i] != "KeyValuePairs" || parsed.slots[i].is == Slot::Is::Null) {
                continue;
            }
            const Parsed& pairs = object(objectId(parsed.slots[i]));
            if (pairs.is != Parsed::Is::Array) {
                fail("a dictionary's pairs are no array");
            }
            for (const Slot& pair : pairs.slots) {
                const Parsed& entry = object(objectId(pair));
                if (entry.is != Parsed::Is::Class || entry.shape->name != pairClassName()) {
                    fail("a dictionary holds something other than pairs");
                }
                result.items.push_back(pairText(entry, "key"));
                result.items.push_back(pairText(entry, "value"));
            }
        }
        return result;
    }

    WireValue pairText(const Parsed& entry, std::string_view member) {
        for (std::size_t i = 0; i < entry.shape->members.size(); ++i) {
            if (entry.shape->members[i] == member) {
                return value(entry.slots[i], {.kind = WireType::Kind::String}, 0);
            }
        }
        fail("a dictionary's pair lacks its " + std::string(member));
    }

    static double number(const Slot& slot) {
        if (slot.is != Slot::Is::Number) {
            fail("the record stream holds no number where one belongs");
        }
        return valueOf(slot.type, slot.wide);
    }

    /// Whole numbers outside the range of an int are held at its ends; a number that is none reads as 0.
    static int whole(double value) {
        if (std::isnan(value)) {
            return 0;
        }
        return static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
    }

    static int objectId(const Slot& slot) {
        if (slot.is != Slot::Is::Object) {
            fail("the record stream holds a number where an object belongs");
        }
        return slot.object;
    }

    int enumNumber(const Slot& slot) {
        if (slot.is == Slot::Is::Number) {
            return whole(number(slot));
        }
        const Parsed& parsed = object(slot.object);
        if (parsed.is != Parsed::Is::Class || parsed.slots.size() != 1) {
            fail("the record stream holds no enumeration where one belongs");
        }
        return whole(number(parsed.slots[0]));
    }

    WireValue list(int id, const WireType& element, int depth) {
        const Parsed& parsed = object(id);
        if (parsed.is != Parsed::Is::Class ||
            (!isSameList(parsed.shape->name, element) && !isFormerList(parsed.shape->name, element))) {
            fail("the record stream holds another list where " + listClassName(element) + " belongs");
        }
        const Slot* items = nullptr;
        int size = 0;
        for (std::size_t i = 0; i < parsed.shape->members.size(); ++i) {
            if (parsed.shape->members[i] == "_items") {
                items = &parsed.slots[i];
            } else if (parsed.shape->members[i] == "_size") {
                size = whole(number(parsed.slots[i]));
            }
        }
        WireValue result;
        if (!items || items->is == Slot::Is::Null) {
            return result;
        }
        const Parsed& array = object(objectId(*items));
        if (array.is != Parsed::Is::Array || size < 0 || size > static_cast<int>(array.slots.size())) {
            fail("a list's size does not fit its items");
        }
        for (int i = 0; i < size; ++i) {
            // A text that is not there stays so, for the record to remember; the member itself reads it as empty.
            result.items.push_back(value(array.slots[static_cast<std::size_t>(i)], element, depth + 1));
        }
        return result;
    }

    /// The one record of the class that a check writes each of its objects into.
    Shared<Record> scratchOf(const RecordClass* recordClass) {
        Shared<Record>& scratch = scratch_[recordClass];
        if (!scratch) {
            scratch = recordClass->make();
        }
        return scratch;
    }

    std::string_view in_;
    /// The texts that were not UTF-8, mended; kept here, since the records read point into them.
    std::deque<std::string> repaired_;
    bool checks_ = false;
    std::unordered_map<const RecordClass*, Shared<Record>> scratch_;
    std::size_t at_ = 0;
    std::unordered_map<int, Parsed> objects_;
    std::unordered_map<int, std::unique_ptr<ClassShape>> shapes_;
    std::unordered_map<int, Shared<Record>> records_;
};

}  // namespace

Shared<Record> readRecordStream(std::string_view bytes) {
    return StreamReader(bytes, false).read();
}

void checkRecordStream(std::string_view bytes) {
    StreamReader(bytes, true).read();
}

std::optional<std::string> readTextStream(std::string_view bytes) {
    return StreamReader(bytes, false).readText();
}

}  // namespace gorvanth
