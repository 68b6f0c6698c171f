// Writes a record and everything it refers to as one binary object stream. Records and lists are written after
// their holder, in the order they were first met, and a record met twice is written once and referred to again.
#include <cstring>
#include <deque>
#include <map>
#include <unordered_map>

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
        case WireType::Kind::String:
            return std::string("System.String, ") + kCoreLibrary;
        case WireType::Kind::Record:
        case WireType::Kind::Enum:
            return type.name + ", " + kGameLibrary;
        case WireType::Kind::List:
            return listClassName(*type.element) + ", " + kCoreLibrary;
    }
    fail("unknown member type");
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
        default:
            fail("not a primitive member type");
    }
}

}  // namespace stream

namespace {

using namespace stream;

constexpr int kRootId = 1;
constexpr int kLibraryId = 2;

bool isPrimitive(WireType::Kind kind) {
    return kind == WireType::Kind::Int32 || kind == WireType::Kind::UInt64 || kind == WireType::Kind::Single ||
           kind == WireType::Kind::Boolean;
}

class StreamWriter {
public:
    std::string write(const Shared<Record>& root) {
        if (!root) {
            fail("no record to write");
        }
        byte(Kind::Header);
        int32(kRootId);
        int32(-1);
        int32(1);
        int32(0);
        byte(Kind::Library);
        int32(kLibraryId);
        text(kGameLibrary);
        recordIds_[root.get()] = kRootId;
        pending_.push_back({.id = kRootId, .record = root});
        while (!pending_.empty()) {
            const Pending next = std::move(pending_.front());
            pending_.pop_front();
            if (next.record) {
                writeRecord(next.id, *next.record);
            } else if (next.isArray) {
                writeArray(next.id, next.type, next.value);
            } else {
                writeList(next.id, next.type, next.value);
            }
        }
        byte(Kind::MessageEnd);
        return std::move(out_);
    }

private:
    struct Pending {
        int id = 0;
        Shared<Record> record;
        bool isArray = false;
        WireType type;  // the element type of a list or array
        WireValue value;
    };

    // Bytes, little-endian
    void byte(Kind kind) { out_.push_back(static_cast<char>(kind)); }
    void raw(std::uint8_t value) { out_.push_back(static_cast<char>(value)); }
    void int32(int value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            raw(static_cast<std::uint8_t>(bits >> shift));
        }
    }
    void single(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        int32(static_cast<int>(bits));
    }
    void text(std::string_view value) {
        auto length = static_cast<std::uint32_t>(value.size());
        do {
            const auto low = static_cast<std::uint8_t>(length & 0x7f);
            length >>= 7;
            raw(length ? (low | 0x80) : low);
        } while (length);
        out_.append(value);
    }

    // Member type descriptions
    void binaryType(const WireType& type) {
        switch (type.kind) {
            case WireType::Kind::Int32:
            case WireType::Kind::UInt64:
            case WireType::Kind::Single:
            case WireType::Kind::Boolean:
                raw(static_cast<std::uint8_t>(BinaryType::Primitive));
                break;
            case WireType::Kind::String:
                raw(static_cast<std::uint8_t>(BinaryType::String));
                break;
            case WireType::Kind::Record:
            case WireType::Kind::Enum:
                raw(static_cast<std::uint8_t>(BinaryType::Class));
                break;
            case WireType::Kind::List:
                raw(static_cast<std::uint8_t>(BinaryType::SystemClass));
                break;
        }
    }
    void additionalInfo(const WireType& type) {
        if (isPrimitive(type.kind)) {
            raw(static_cast<std::uint8_t>(primitiveOf(type.kind)));
        } else if (type.kind == WireType::Kind::Record || type.kind == WireType::Kind::Enum) {
            text(type.name);
            int32(kLibraryId);
        } else if (type.kind == WireType::Kind::List) {
            text(listClassName(*type.element));
        }
    }

    /// Writes the class's member list the first time, and refers to it from then on. Returns false if referred.
    bool classHead(int id, const std::string& name) {
        const auto known = classIds_.find(name);
        if (known == classIds_.end()) {
            classIds_[name] = id;
            return true;
        }
        byte(Kind::ClassWithId);
        int32(id);
        int32(known->second);
        return false;
    }
    void classInfo(int id, const std::string& name, const std::vector<std::string>& members) {
        int32(id);
        text(name);
        int32(static_cast<int>(members.size()));
        for (const std::string& member : members) {
            text(member);
        }
    }

    void writeRecord(int id, const Record& record) {
        const RecordClass& recordClass = RecordRegistry::instance().of(record);
        std::vector<WireType> types;
        for (const RecordField& field : recordClass.fields) {
            types.push_back(field.type());
        }
        if (classHead(id, recordClass.name)) {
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
        for (std::size_t i = 0; i < types.size(); ++i) {
            member(types[i], recordClass.fields[i].get(record));
        }
    }

    void member(const WireType& type, const WireValue& value) {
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
            case WireType::Kind::Enum:
                enumValue(type, value.integer);
                return;
            case WireType::Kind::String:
            case WireType::Kind::Record:
            case WireType::Kind::List:
                reference(type, value);
                return;
        }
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

    /// A text, record or list in a member or an array slot.
    void reference(const WireType& type, const WireValue& value) {
        if (value.null) {
            byte(Kind::ObjectNull);
        } else if (type.kind == WireType::Kind::String) {
            stringValue(value.text);
        } else if (type.kind == WireType::Kind::Record) {
            byte(Kind::MemberReference);
            int32(recordId(value.record));
        } else {
            const int id = nextId_++;
            pending_.push_back({.id = id, .type = *type.element, .value = value});
            byte(Kind::MemberReference);
            int32(id);
        }
    }

    void stringValue(const std::string& value) {
        const auto known = stringIds_.find(value);
        if (known != stringIds_.end()) {
            byte(Kind::MemberReference);
            int32(known->second);
            return;
        }
        const int id = nextId_++;
        stringIds_[value] = id;
        byte(Kind::ObjectString);
        int32(id);
        text(value);
    }

    int recordId(const Shared<Record>& record) {
        const auto known = recordIds_.find(record.get());
        if (known != recordIds_.end()) {
            return known->second;
        }
        const int id = nextId_++;
        recordIds_[record.get()] = id;
        pending_.push_back({.id = id, .record = record});
        return id;
    }

    /// A generic list: its backing array, its size and its version.
    void writeList(int id, const WireType& element, const WireValue& value) {
        const std::string name = listClassName(element);
        if (classHead(id, name)) {
            byte(Kind::SystemClassWithMembersAndTypes);
            classInfo(id, name, {"_items", "_size", "_version"});
            if (isPrimitive(element.kind)) {
                raw(static_cast<std::uint8_t>(BinaryType::PrimitiveArray));
            } else if (element.kind == WireType::Kind::String) {
                raw(static_cast<std::uint8_t>(BinaryType::StringArray));
            } else if (element.kind == WireType::Kind::List) {
                raw(static_cast<std::uint8_t>(BinaryType::SystemClass));
            } else {
                raw(static_cast<std::uint8_t>(BinaryType::Class));
            }
            raw(static_cast<std::uint8_t>(BinaryType::Primitive));
            raw(static_cast<std::uint8_t>(BinaryType::Primitive));
            if (isPrimitive(element.kind)) {
                raw(static_cast<std::uint8_t>(primitiveOf(element.kind)));
            } else if (element.kind == WireType::Kind::List) {
                text(listClassName(*element.element) + "[]");
            } else if (element.kind != WireType::Kind::String) {
                text(element.name + "[]");
                int32(kLibraryId);
            }
            raw(static_cast<std::uint8_t>(Primitive::Int32));
            raw(static_cast<std::uint8_t>(Primitive::Int32));
        }
        const int arrayId = nextId_++;
        pending_.push_back({.id = arrayId, .isArray = true, .type = element, .value = value});
        byte(Kind::MemberReference);
        int32(arrayId);
        int32(static_cast<int>(value.items.size()));
        int32(static_cast<int>(value.items.size()));
    }

    void writeArray(int id, const WireType& element, const WireValue& value) {
        const int length = static_cast<int>(value.items.size());
        if (element.kind == WireType::Kind::Enum) {
            fail("a list of enumerations cannot be stored");
        }
        if (isPrimitive(element.kind)) {
            byte(Kind::ArraySinglePrimitive);
            int32(id);
            int32(length);
            raw(static_cast<std::uint8_t>(primitiveOf(element.kind)));
            for (const WireValue& item : value.items) {
                member(element, item);
            }
            return;
        }
        if (element.kind == WireType::Kind::String) {
            byte(Kind::ArraySingleString);
            int32(id);
            int32(length);
        } else {
            byte(Kind::Array);
            int32(id);
            raw(0);  // a single-dimension array
            int32(1);
            int32(length);
            binaryType(element);
            additionalInfo(element);
        }
        for (int i = 0; i < length;) {
            int nulls = 0;
            while (i + nulls < length && value.items[static_cast<std::size_t>(i + nulls)].null) {
                ++nulls;
            }
            if (nulls > 1) {
                nullRun(nulls);
                i += nulls;
                continue;
            }
            reference(element, value.items[static_cast<std::size_t>(i)]);
            ++i;
        }
    }

    void nullRun(int count) {
        if (count < 256) {
            byte(Kind::ObjectNullMultiple256);
            raw(static_cast<std::uint8_t>(count));
        } else {
            byte(Kind::ObjectNullMultiple);
            int32(count);
        }
    }

    std::string out_;
    int nextId_ = kLibraryId + 1;
    int nextValueId_ = 0;
    std::deque<Pending> pending_;
    std::unordered_map<const Record*, int> recordIds_;
    std::map<std::string, int, std::less<>> stringIds_;
    std::map<std::string, int, std::less<>> classIds_;
};

}  // namespace

std::string writeRecordStream(const Shared<Record>& root) {
    return StreamWriter().write(root);
}

}  // namespace gorvanth
