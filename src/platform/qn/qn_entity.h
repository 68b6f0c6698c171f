// The platform SDK's flat maps: what every request sends and every answer brings, as JSON objects. A map has a store
// of texts and a store of nested maps and lists, both keyed without regard to case, and a derived record may declare
// fields of its own, which the JSON adapter reads and writes by name.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/engine.h"

namespace gorvanth {

class QNEntity;
class QNParam;

/// An answer: code, message and the data object's JSON text. The texts may be absent.
using QNBack = std::function<void(int code, std::optional<std::string> msg, std::optional<std::string> dataStr)>;

struct QNCode {
    static constexpr int kSuccess = 1;
    static constexpr int kFailure = -1;
    static constexpr int kCancelled = -2;
    static bool isSucc(int code) { return code == kSuccess; }
};

/// What the object store holds: a nested map, or a list of texts, integers, doubles, booleans or maps.
using QNObject =
    std::variant<Shared<QNParam>, List<std::string>, List<int>, List<double>, List<bool>, List<Shared<QNParam>>>;

/// Entries keyed by text without regard to case. A key keeps the form it was first stored with.
template <class V>
class QNStore {
public:
    const V* find(std::string_view key) const {
        for (const auto& entry : entries_) {
            if (sameKey(entry.first, key)) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    void set(std::string_view key, V value) {
        for (auto& entry : entries_) {
            if (sameKey(entry.first, key)) {
                entry.second = std::move(value);
                return;
            }
        }
        entries_.push_back({std::string(key), std::move(value)});
    }
    void remove(std::string_view key) {
        std::erase_if(entries_, [&](const auto& entry) { return sameKey(entry.first, key); });
    }
    const std::vector<std::pair<std::string, V>>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

    static bool sameKey(std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    }

private:
    std::vector<std::pair<std::string, V>> entries_;
};

/// A declared field of a record that holds another record, reached without knowing its type.
struct QNRecordSlot {
    std::function<QNEntity*()> get;
    /// Puts a new, empty record into the field and gives it.
    std::function<QNEntity*()> makeNew;
    std::function<void()> clear;
};

/// A declared field that holds a list of records.
struct QNRecordListSlot {
    std::function<int()> size;
    std::function<QNEntity*(int)> at;
    std::function<QNEntity*()> addNew;
    /// Absent, as against empty.
    std::function<bool()> absent;
    std::function<void()> makeEmpty;
};

/// A declared field of a type that the JSON adapter does not convert: reading passes it by for the next field of the
/// same key, writing leaves it out, and both say so in the log.
struct QNUnsupportedSlot {
    std::string_view typeName;
};

/// Where a declared field's value lives.
using QNFieldSlot = std::variant<std::optional<std::string>*, int*, std::int64_t*, float*, double*, bool*, QNRecordSlot,
                                 QNRecordListSlot, QNUnsupportedSlot>;

/// A field's own key in the JSON text in place of its name: alternatives separated by "|", of which the first is
/// written. A field may also be only read, only written, or left out of both. No record of the game carries one.
struct BaseKeyAttribute {
    enum class Use { ReadAndWrite, ReadOnly, WriteOnly, Ignore };
    std::string_view Key;
    Use use = Use::ReadAndWrite;
};

struct QNField {
    std::string_view name;
    QNFieldSlot (*slot)(QNEntity& owner);
    std::optional<BaseKeyAttribute> key;

    /// Whether a member of that key is read into this field; keys match without regard to case.
    bool readsKey(std::string_view member) const;
    /// The key the field is written under; none when it is not written.
    std::optional<std::string_view> writtenKey() const;
};

class QNEntity : public Record {
public:
    QNEntity() = default;
    QNEntity(const QNEntity&) = default;
    QNEntity& operator=(const QNEntity&) = default;

    /// Declared fields, in declaration order, which is also their order in the JSON text.
    virtual const List<QNField>& fields() const;

    /// An absent value removes the key. The entity itself, for chaining.
    QNEntity& put(std::string_view key, std::optional<std::string> value);
    QNEntity& putObj(std::string_view key, std::optional<QNObject> value);
    /// The text store first, then a declared field, then the object store's text form.
    std::optional<std::string> get(std::string_view key) const;
    /// Converted as the SDK's callers read values: an absent value, or one that does not parse, gives the default.
    template <class T>
        requires(!std::is_base_of_v<QNEntity, T>)
    T get(std::string_view key, T defaultValue) const;
    /// A record read from the value's text, or none when there is no value.
    template <class R>
        requires std::is_base_of_v<QNEntity, R>
    Shared<R> getRecord(std::string_view key) const {
        const std::optional<std::string> text = get(key);
        if (!text) {
            return {};
        }
        const auto record = makeShared<R>();
        record->fromJson(*text);
        return record;
    }

    std::string toJson() const;
    std::string ToString() const { return toJson(); }
    /// Reads the members of a JSON object into the entity. Text that is no JSON throws.
    virtual void fromJson(std::optional<std::string_view> jsonStr);

    const QNStore<std::string>& getDictionary() const { return strings_; }
    const QNStore<QNObject>& getDictionaryObj() const { return objects_; }
    static std::string listToString(const QNObject& list);

private:
    QNStore<std::string> strings_;
    QNStore<QNObject> objects_;
};

/// Defines a field of a record for its `fields()` table: `qnField<&QNResult::code>("code")`.
template <auto Member>
QNField qnField(std::string_view name);

namespace qn_fields {

template <class Owner, class T>
Owner ownerOf(T Owner::*);

template <class Owner, class T>
T typeOf(T Owner::*);

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<Shared<T>> : std::true_type {};

template <class R>
QNRecordSlot recordSlot(Shared<R>& field) {
    return {.get = [&field] { return static_cast<QNEntity*>(field.get()); },
            .makeNew =
                [&field] {
                    field = makeShared<R>();
                    return static_cast<QNEntity*>(field.get());
                },
            .clear = [&field] { field = {}; }};
}

template <class R>
QNRecordListSlot recordListSlot(std::optional<List<Shared<R>>>& field) {
    return {.size = [&field] { return field ? field->size() : 0; },
            .at = [&field](int index) { return static_cast<QNEntity*>((*field)[index].get()); },
            .addNew =
                [&field] {
                    if (!field) {
                        field.emplace();
                    }
                    field->add(makeShared<R>());
                    return static_cast<QNEntity*>(field->last().get());
                },
            .absent = [&field] { return !field.has_value(); },
            .makeEmpty = [&field] { field.emplace(); }};
}

template <class T>
struct IsOptionalRecordList : std::false_type {};
template <class T>
struct IsOptionalRecordList<std::optional<List<Shared<T>>>> : std::true_type {};

}  // namespace qn_fields

template <auto Member>
QNField qnField(std::string_view name) {
    using Owner = decltype(qn_fields::ownerOf(Member));
    using T = decltype(qn_fields::typeOf(Member));
    return {.name = name, .slot = [](QNEntity& owner) -> QNFieldSlot {
                T& field = static_cast<Owner&>(owner).*Member;
                if constexpr (qn_fields::IsShared<T>::value) {
                    return qn_fields::recordSlot(field);
                } else if constexpr (qn_fields::IsOptionalRecordList<T>::value) {
                    return qn_fields::recordListSlot(field);
                } else {
                    return &field;
                }
            }};
}

/// The parameter and answer map of every SDK operation.
class QNParam : public QNEntity {
public:
    static constexpr std::string_view KEY_ID = "_id_";
    static constexpr std::string_view KEY_API = "_api_";
    static constexpr std::string_view KEY_KEEP = "_keep_";
    static constexpr std::string_view KEY_RESULT = "_result_";

    QNParam() = default;
    explicit QNParam(std::optional<std::string_view> jsonStr) { QNParam::fromJson(jsonStr); }

    /// A text that is no JSON object is kept whole under "_result_".
    void fromJson(std::optional<std::string_view> jsonStr) override;
    void putResult(std::string text) { put(KEY_RESULT, std::move(text)); }
};

/// One answer of the SDK, as its callback text brings it.
class QNResult : public QNParam {
public:
    QNResult() = default;
    explicit QNResult(std::optional<std::string_view> jsonStr) { QNParam::fromJson(jsonStr); }

    const List<QNField>& fields() const override;

    int code = 0;
    std::optional<std::string> msg;
    Shared<QNParam> data;
};

}  // namespace gorvanth
