// The field lists of the saved records: for each record class its stream name and its members in file order, each
// with a way to read and to set it. The record stream is written and read from these lists alone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// What a member holds on the wire.
struct WireType {
    enum class Kind { Int32, UInt64, Single, Boolean, Byte, String, Record, List, Enum, Array, Dictionary, Wide };
    Kind kind = Kind::Int32;
    std::string name;                         // the record's, the enumeration's or the value's class name
    std::string member;                       // the one member of a value class (Wide)
    std::string library;                      // a value class's library, when it is not the game's own (Wide)
    std::shared_ptr<const WireType> element;  // of a list or an array
    int length = 0;                           // of an array
};

/// A member's value between a record and the stream.
struct WireValue {
    bool null = false;  // a string or record that is not there
    int integer = 0;    // Int32, Boolean and Enum
    std::uint64_t wide = 0;
    float single = 0;
    std::string text;
    Shared<Record> record;
    std::vector<WireValue> items;  // of a list or an array; a dictionary's keys and values by turns
};

/// A number, flag or text member read where it lies in its record. A saved run holds tens of thousands of these, and
/// the writer takes them so without a `WireValue` or a copy of the text.
struct WireScalar {
    int integer = 0;  // Int32, Boolean, Byte and Enum
    std::uint64_t wide = 0;
    float single = 0;
    const std::string* text = nullptr;  // the record's own text; none for a text that is not there
};

/// A member that is a list of records, read where it lies when the stream comes to the list. A saved run holds
/// thousands of these lists, and carrying each in a `WireValue` would copy every handle on the way.
struct WireRecordList {
    std::function<int(const Record&)> count;
    /// The record at a place in the holder's list, or none.
    std::function<const Record*(const Record&, int)> at;
    /// A handle to the same record, for the stream to keep until it writes the record.
    std::function<Shared<Record>(const Record&, int)> handleAt;
};

struct RecordField {
    std::string name;
    std::function<WireType()> type;
    std::function<WireValue(const Record&)> get;
    std::function<void(Record&, const WireValue&)> set;
    /// The same value as `get` gives, read in place; only for the members whose codec can (see `WireCodec::scalar`).
    std::function<WireScalar(const Record&)> scalar;
    /// The same list as `get` gives, read in place; only for members that are lists of records.
    WireRecordList records;
    /// An empty text of this member is written as no text, as a new record of the class holds it, unless the stream
    /// that the record came from held it empty.
    bool emptyIsNull = false;
};

/// The format tells a text that is not there from an empty one, and the game's texts do not: this remembers, for a
/// record read from a stream, which of its text members and text entries were not there, so that writing the record
/// again, while they are still empty, leaves them out again. `element` is the place in an array or list of texts, or
/// -1 for a text member itself. Records are known by their identity, so a record gone takes its marks with it.
class TextsNotThere {
public:
    enum class Read { Null, Empty };
    static void note(const Record& record, int field, int element, Read read);
    /// How the text was read, when it was read empty or not there; nothing for a record that no stream gave.
    static std::optional<Read> howRead(const Record& record, int field, int element);
};

struct RecordClass {
    std::string name;
    std::function<Shared<Record>()> make;
    std::vector<RecordField> fields;
    std::vector<std::string> formerNames;  // names that files of earlier builds gave the class; read, never written
    /// A member that the stream lacks reads as zero, false, empty or none rather than as the class's own default.
    bool absentMembersZero = false;
};

/// The record classes that a stream may hold, and the enumerations that their members use.
class RecordRegistry {
public:
    static RecordRegistry& instance();

    void add(std::type_index type, RecordClass recordClass);
    void addEnum(std::type_index type, std::string name);

    const RecordClass* find(std::string_view name) const;
    const RecordClass& of(const Record& record) const;
    const std::string& nameOf(std::type_index type) const;
    bool isEnum(std::string_view name) const;

private:
    std::vector<std::pair<std::type_index, RecordClass>> classes_;
    std::vector<std::pair<std::type_index, std::string>> enums_;
};

template <class T>
struct WireCodec;

template <>
struct WireCodec<int> {
    static WireType type() { return {.kind = WireType::Kind::Int32}; }
    static WireValue get(int value) { return {.integer = value}; }
    static WireScalar scalar(int value) { return {.integer = value}; }
    static void set(int& to, const WireValue& value) { to = value.integer; }
};

template <>
struct WireCodec<std::uint64_t> {
    static WireType type() { return {.kind = WireType::Kind::UInt64}; }
    static WireValue get(std::uint64_t value) { return {.wide = value}; }
    static WireScalar scalar(std::uint64_t value) { return {.wide = value}; }
    static void set(std::uint64_t& to, const WireValue& value) { to = value.wide; }
};

template <>
struct WireCodec<float> {
    static WireType type() { return {.kind = WireType::Kind::Single}; }
    static WireValue get(float value) { return {.single = value}; }
    static WireScalar scalar(float value) { return {.single = value}; }
    static void set(float& to, const WireValue& value) { to = value.single; }
};

template <>
struct WireCodec<bool> {
    static WireType type() { return {.kind = WireType::Kind::Boolean}; }
    static WireValue get(bool value) { return {.integer = value ? 1 : 0}; }
    static WireScalar scalar(bool value) { return {.integer = value ? 1 : 0}; }
    static void set(bool& to, const WireValue& value) { to = value.integer != 0; }
};

template <>
struct WireCodec<std::uint8_t> {
    static WireType type() { return {.kind = WireType::Kind::Byte}; }
    static WireValue get(std::uint8_t value) { return {.integer = value}; }
    static WireScalar scalar(std::uint8_t value) { return {.integer = value}; }
    static void set(std::uint8_t& to, const WireValue& value) { to = static_cast<std::uint8_t>(value.integer); }
};

/// An empty text is written as an empty text, never as nothing.
template <>
struct WireCodec<std::string> {
    static WireType type() { return {.kind = WireType::Kind::String}; }
    static WireValue get(const std::string& value) { return {.text = value}; }
    static WireScalar scalar(const std::string& value) { return {.text = &value}; }
    static void set(std::string& to, const WireValue& value) { to = value.null ? std::string() : value.text; }
};

template <>
struct WireCodec<std::optional<std::string>> {
    static WireType type() { return {.kind = WireType::Kind::String}; }
    static WireValue get(const std::optional<std::string>& value) {
        return value ? WireValue{.text = *value} : WireValue{.null = true};
    }
    static WireScalar scalar(const std::optional<std::string>& value) { return {.text = value ? &*value : nullptr}; }
    static void set(std::optional<std::string>& to, const WireValue& value) {
        to = value.null ? std::nullopt : std::optional<std::string>(value.text);
    }
};

template <class E>
    requires std::is_enum_v<E>
struct WireCodec<E> {
    static WireType type() {
        return {.kind = WireType::Kind::Enum, .name = RecordRegistry::instance().nameOf(typeid(E))};
    }
    static WireValue get(E value) { return {.integer = static_cast<int>(value)}; }
    static WireScalar scalar(E value) { return {.integer = static_cast<int>(value)}; }
    static void set(E& to, const WireValue& value) { to = static_cast<E>(value.integer); }
};

template <class R>
struct WireCodec<Shared<R>> {
    static WireType type() {
        return {.kind = WireType::Kind::Record, .name = RecordRegistry::instance().nameOf(typeid(R))};
    }
    static WireValue get(const Shared<R>& value) {
        return value ? WireValue{.record = Shared<Record>(value)} : WireValue{.null = true};
    }
    static void set(Shared<R>& to, const WireValue& value) {
        to = value.record ? value.record.template as<R>() : Shared<R>();
        if (value.record && !to) {
            fail("a stored record has an unexpected class");
        }
    }
};

template <class T>
struct WireCodec<List<T>> {
    static WireType type() {
        return {.kind = WireType::Kind::List, .element = std::make_shared<const WireType>(WireCodec<T>::type())};
    }
    static WireValue get(const List<T>& list) {
        WireValue value;
        value.items.reserve(static_cast<std::size_t>(list.size()));
        for (int i = 0; i < list.size(); ++i) {
            value.items.push_back(WireCodec<T>::get(list[i]));
        }
        return value;
    }
    static void set(List<T>& to, const WireValue& value) {
        to.clear();
        for (const WireValue& item : value.items) {
            T element{};
            WireCodec<T>::set(element, item);
            to.add(std::move(element));
        }
    }
};

/// A fixed array that may be absent, such as a saved run's arrays of one entry per character slot. A stored array
/// of another length is refused.
template <class T, int N>
struct WireCodec<std::optional<Array<T, N>>> {
    static WireType type() {
        return {.kind = WireType::Kind::Array,
                .element = std::make_shared<const WireType>(WireCodec<T>::type()),
                .length = N};
    }
    static WireValue get(const std::optional<Array<T, N>>& array) {
        if (!array) {
            return {.null = true};
        }
        WireValue value;
        value.items.reserve(N);
        for (int i = 0; i < N; ++i) {
            value.items.push_back(WireCodec<T>::get((*array)[i]));
        }
        return value;
    }
    static void set(std::optional<Array<T, N>>& to, const WireValue& value) {
        if (value.null) {
            to.reset();
            return;
        }
        if (static_cast<int>(value.items.size()) != N) {
            fail("a stored array has " + std::to_string(value.items.size()) + " entries where " + std::to_string(N) +
                 " belong");
        }
        to.emplace();
        for (int i = 0; i < N; ++i) {
            WireCodec<T>::set((*to)[i], value.items[static_cast<std::size_t>(i)]);
        }
    }
};

/// An array slot that holds a list; an absent list reads as an empty one.
template <class T>
struct WireCodec<std::optional<List<T>>> {
    static WireType type() { return WireCodec<List<T>>::type(); }
    static WireValue get(const std::optional<List<T>>& list) {
        return list ? WireCodec<List<T>>::get(*list) : WireValue{.null = true};
    }
    static void set(std::optional<List<T>>& to, const WireValue& value) {
        if (value.null) {
            to.reset();
            return;
        }
        to.emplace();
        WireCodec<List<T>>::set(*to, value);
    }
};

/// The one dictionary that is stored: texts by text, in insertion order.
template <>
struct WireCodec<Map<std::string, std::string>> {
    static WireType type() { return {.kind = WireType::Kind::Dictionary}; }
    static WireValue get(const Map<std::string, std::string>& map) {
        WireValue value;
        value.items.reserve(2 * static_cast<std::size_t>(map.size()));
        for (int i = 0; i < map.size(); ++i) {
            value.items.push_back({.text = map.keyAt(i)});
            value.items.push_back({.text = map.valueAt(i)});
        }
        return value;
    }
    static void set(Map<std::string, std::string>& to, const WireValue& value) {
        to.clear();
        for (std::size_t i = 0; i + 1 < value.items.size(); i += 2) {
            to.set(value.items[i].text, value.items[i + 1].text);
        }
    }
};

template <>
struct WireCodec<std::optional<Map<std::string, std::string>>> {
    using Plain = WireCodec<Map<std::string, std::string>>;
    static WireType type() { return Plain::type(); }
    static WireValue get(const std::optional<Map<std::string, std::string>>& map) {
        return map ? Plain::get(*map) : WireValue{.null = true};
    }
    static void set(std::optional<Map<std::string, std::string>>& to, const WireValue& value) {
        if (value.null) {
            to.reset();
            return;
        }
        to.emplace();
        Plain::set(*to, value);
    }
};

/// Whether a member type is a list of records, which a stream reads in place (see `WireRecordList`).
template <class M>
inline constexpr bool kIsRecordList = false;
template <class R>
inline constexpr bool kIsRecordList<List<Shared<R>>> = true;

/// Builds one record class's field list: `RecordFields<Unlock>("Unlock").add("unlockName", &Unlock::unlockName)`.
template <class C>
class RecordFields {
public:
    explicit RecordFields(std::string name) {
        class_.name = std::move(name);
        class_.make = [] { return Shared<Record>(makeShared<C>()); };
    }

    template <class Owner, class M>
    RecordFields& add(std::string name, M Owner::* member) {
        class_.fields.push_back({
            .name = std::move(name),
            .type = [] { return WireCodec<M>::type(); },
            .get = [member](const Record& record) { return WireCodec<M>::get(static_cast<const C&>(record).*member); },
            .set = [member](Record& record,
                            const WireValue& value) { WireCodec<M>::set(static_cast<C&>(record).*member, value); },
            .scalar = scalarReader(member),
            .records = recordListReader(member),
        });
        return *this;
    }

    /// A member that the stream holds in another form: `store` makes that form, `restore` turns it back.
    template <class Owner, class M, class Stored>
    RecordFields& addAs(std::string name, M Owner::* member, Stored (*store)(const M&), M (*restore)(const Stored&)) {
        class_.fields.push_back({
            .name = std::move(name),
            .type = [] { return WireCodec<Stored>::type(); },
            .get =
                [member, store](const Record& record) {
                    return WireCodec<Stored>::get(store(static_cast<const C&>(record).*member));
                },
            .set =
                [member, restore](Record& record, const WireValue& value) {
                    Stored stored{};
                    WireCodec<Stored>::set(stored, value);
                    static_cast<C&>(record).*member = restore(stored);
                },
        });
        return *this;
    }

    /// The stream alone gives the record its values: what it lacks is zero, false, empty or none, whatever the
    /// class's defaults are.
    RecordFields& absentMembersZero() {
        class_.absentMembersZero = true;
        return *this;
    }

    /// The member added last is a text that a new record holds as no text at all (see `RecordField::emptyIsNull`).
    RecordFields& emptyIsNull() {
        class_.fields.back().emptyIsNull = true;
        return *this;
    }

    /// A name that files written by earlier builds give the class, still read as this class.
    RecordFields& formerly(std::string name) {
        class_.formerNames.push_back(std::move(name));
        return *this;
    }

    void enter(RecordRegistry& registry) { registry.add(typeid(C), std::move(class_)); }

private:
    template <class Owner, class M>
    static std::function<WireScalar(const Record&)> scalarReader(M Owner::* member) {
        if constexpr (requires(const M& value) { WireCodec<M>::scalar(value); }) {
            return
                [member](const Record& record) { return WireCodec<M>::scalar(static_cast<const C&>(record).*member); };
        } else {
            return {};
        }
    }

    template <class Owner, class M>
    static WireRecordList recordListReader(M Owner::* member) {
        if constexpr (kIsRecordList<M>) {
            const auto listOf = [member](const Record& holder) -> const M& {
                return static_cast<const C&>(holder).*member;
            };
            return {
                .count = [listOf](const Record& holder) { return listOf(holder).size(); },
                .at = [listOf](const Record& holder, int index) -> const Record* {
                    return listOf(holder)[index].get();
                },
                .handleAt = [listOf](const Record& holder, int index) { return Shared<Record>(listOf(holder)[index]); },
            };
        } else {
            return {};
        }
    }

    RecordClass class_;
};

// Each file of field lists enters its classes here; the registry calls them all on first use.
void enterProgressionRecords(RecordRegistry& registry);
void enterSaveRecords(RecordRegistry& registry);
void enterSavedRunRecords(RecordRegistry& registry);
void enterLevelContentRecords(RecordRegistry& registry);
void enterQuestRecords(RecordRegistry& registry);

}  // namespace gorvanth
