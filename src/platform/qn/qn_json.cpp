/*
 * Converts between JSON text and QNEntity objects, with an ordered JSON tree as the middle step.
 * Reading offers each non-null member to the declared fields through intoField, and intoStores
 * keeps what no field took. Writing goes the other way: entityValue builds a tree from fields and
 * stores, and writeValue turns it into text by hand so that numbers get the form of numberText.
 * FieldReader and FieldWriter are the two visitors that know the field types, so a new slot type
 * needs a case in both.
 */
#include "platform/qn/qn_json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace gorvanth {
namespace {

using Json = nlohmann::ordered_json;

// Reading.

/// Every JSON value's text form: a string its text, a number the double's text, a boolean "True" or "False",
/// and an object or array nothing.
std::string textForm(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number()) {
        return QNJsonUtil::numberText(value.get<double>());
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "True" : "False";
    }
    return {};
}

// Reads the whole text or nothing: "12abc" stops before the end and gives none, as do empty text
// and a value out of range. The leading plus is removed because std::from_chars does not accept
// one, so "+3.5" gives 3.5.
std::optional<double> parseDouble(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Follows the rules of parseDouble but takes whole numbers only: "1.5" stops at the point and
// gives none.
std::optional<std::int64_t> parseInteger(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Never fails: a boolean, an object, an array or a string that is no number counts as 0.
double asNumber(const Json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    return value.is_string() ? parseDouble(value.get<std::string>()).value_or(0) : 0;
}

// Cuts toward zero and holds the result within int, since converting a double outside that range
// is undefined: 2.9 gives 2, -2.9 gives -2 and 3e9 gives 2147483647. NaN has to be caught first
// because clamping does not change it.
int cutToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double cut = std::trunc(value);
    return static_cast<int>(std::clamp(cut, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

bool asBoolean(const Json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    // A number is cut before the comparison, so 1 and 1.9 are true while 0 and 2 are false.
    if (value.is_number()) {
        return cutToInt(value.get<double>()) == 1;
    }
    // Strings are true as "1" or as "true" in any letter case; an object or array has empty text
    // here and is false.
    const std::string text = textForm(value);
    return text == "1" || toLower(text) == "true";
}

void fillRecord(QNEntity& record, const Json& value) {
    // An object is turned back into text because a record reads itself from text. A string hands
    // over its content, so a record sent as JSON inside a string is read as well.
    record.fromJson(value.is_object() ? value.dump() : textForm(value));
}

/// What became of a member offered to a declared field.
enum class Taken { Stored, Refused, NotConverted };

// Stores one JSON value into the field type that the slot holds. The scalar cases report Stored
// even when the value does not fit and a default such as 0 or false is written.
struct FieldReader {
    const Json& value;

    // An object is kept as its JSON text, while an array has no text form and leaves an empty
    // string.
    Taken operator()(std::optional<std::string>* field) const {
        *field = value.is_object() ? value.dump() : textForm(value);
        return Taken::Stored;
    }
    Taken operator()(int* field) const {
        *field = cutToInt(asNumber(value));
        return Taken::Stored;
    }
    // Goes through text instead of asNumber, so a long id sent as a string keeps its last digits,
    // which a double could lose. Text that is no whole number gives 0.
    Taken operator()(std::int64_t* field) const {
        *field = parseInteger(textForm(value)).value_or(0);
        return Taken::Stored;
    }
    Taken operator()(float* field) const {
        *field = static_cast<float>(asNumber(value));
        return Taken::Stored;
    }
    Taken operator()(double* field) const {
        *field = asNumber(value);
        return Taken::Stored;
    }
    Taken operator()(bool* field) const {
        *field = asBoolean(value);
        return Taken::Stored;
    }
    Taken operator()(const QNRecordSlot& field) const {
        fillRecord(*field.makeNew(), value);
        return Taken::Stored;
    }
    Taken operator()(const QNRecordListSlot& field) const {
        // Checked before makeEmpty, so a refused value leaves the current list as it was.
        if (!value.is_array()) {
            return Taken::Refused;
        }
        field.makeEmpty();
        for (const Json& element : value) {
            // A record is added for every element, so positions match the array: [{"uid":"1"},5]
            // gives two records and the second is not filled.
            QNEntity* record = field.addNew();
            if (element.is_object()) {
                fillRecord(*record, element);
            }
        }
        return Taken::Stored;
    }
    Taken operator()(const QNUnsupportedSlot&) const { return Taken::NotConverted; }
};

std::string logText(const Json& value) {
    return value.is_structured() ? value.dump() : textForm(value);
}

/// R2.2-R2.5: whether a declared field took the member.
bool intoField(QNEntity& entity, const std::string& key, const Json& value) {
    // The first field that reads the key and can hold the value ends the search, so the order of
    // the entity's field table matters.
    for (const QNField& field : entity.fields()) {
        if (!field.readsKey(key)) {
            continue;
        }
        const QNFieldSlot slot = field.slot(entity);
        switch (std::visit(FieldReader{value}, slot)) {
            case Taken::Stored:
                return true;
            case Taken::Refused:
                QNJsonImpl::LogErr("QNJson SetValue(" + entity.toJson() + ", " + logText(value) +
                                   ") err: a list field takes only an array");
                // Reported as taken although nothing was stored; otherwise the member would go on
                // into the stores under the key of a declared field.
                return true;
            case Taken::NotConverted:
                QNJsonImpl::LogErr("QNJson not surpport type: " +
                                   std::string(std::get<QNUnsupportedSlot>(slot).typeName));
                // Leaves only the switch. The search goes on with the later fields, and if none
                // takes the member, the caller puts it into the stores.
                break;
        }
    }
    return false;
}

Shared<QNParam> nestedParam(const Json& value) {
    return makeShared<QNParam>(value.dump());
}

/// R2.6: a member that no field took.
void intoStores(QNEntity& entity, const std::string& key, const Json& value) {
    if (value.is_object()) {
        entity.putObj(key, QNObject(nestedParam(value)));
        return;
    }
    if (!value.is_array()) {
        entity.put(key, textForm(value));
        return;
    }
    // The element type is chosen from the first element, so an empty array offers none and its key
    // is not stored.
    if (value.empty()) {
        return;
    }
    // The first element decides for the whole list and the others are converted to its type:
    // [1,"2",3.7] becomes the ints 1, 2 and 3. A list that starts with null or with another array
    // matches no branch and is not stored.
    const Json& first = value.front();
    if (first.is_string()) {
        List<std::string> texts;
        for (const Json& element : value) {
            texts.add(textForm(element));
        }
        entity.putObj(key, QNObject(texts));
    } else if (first.is_number() && contains(textForm(first), ".")) {
        List<double> numbers;
        for (const Json& element : value) {
            numbers.add(asNumber(element));
        }
        entity.putObj(key, QNObject(numbers));
    } else if (first.is_number()) {
        List<int> numbers;
        for (const Json& element : value) {
            numbers.add(cutToInt(asNumber(element)));
        }
        entity.putObj(key, QNObject(numbers));
    } else if (first.is_boolean()) {
        List<bool> flags;
        for (const Json& element : value) {
            flags.add(asBoolean(element));
        }
        entity.putObj(key, QNObject(flags));
    } else if (first.is_object()) {
        List<Shared<QNParam>> maps;
        for (const Json& element : value) {
            maps.add(nestedParam(element));
        }
        entity.putObj(key, QNObject(maps));
    }
}

// Writing.

/// Numbers are held as doubles, as the SDK's side holds them; the writer gives them its text form.
Json numberValue(double value) {
    return Json(value);
}

// Declared ahead because the writers below and entityValue call each other for nested records.
Json entityValue(const QNEntity& entity);

// Gives the JSON value of one field, or none to leave its key out. Numbers and booleans have no
// absent state, so 0 and false are written too.
struct FieldWriter {
    std::optional<Json> operator()(std::optional<std::string>* field) const {
        return *field ? std::optional<Json>(**field) : std::nullopt;
    }
    std::optional<Json> operator()(int* field) const { return numberValue(*field); }
    std::optional<Json> operator()(std::int64_t* field) const { return numberValue(static_cast<double>(*field)); }
    // A float goes out as its own decimal text says, not as the double nearest to it.
    std::optional<Json> operator()(float* field) const { return numberValue(std::stod(fmt::format("{:.7G}", *field))); }
    std::optional<Json> operator()(double* field) const { return numberValue(*field); }
    std::optional<Json> operator()(bool* field) const { return Json(*field); }
    std::optional<Json> operator()(const QNRecordSlot& field) const {
        const QNEntity* record = field.get();
        return record != nullptr ? std::optional<Json>(entityValue(*record)) : std::nullopt;
    }
    std::optional<Json> operator()(const QNRecordListSlot& field) const {
        // An absent list loses its key, but a list that is present and empty is written as [].
        if (field.absent()) {
            return std::nullopt;
        }
        Json list = Json::array();
        for (int i = 0; i < field.size(); ++i) {
            list.push_back(entityValue(*field.at(i)));
        }
        return list;
    }
    std::optional<Json> operator()(const QNUnsupportedSlot& field) const {
        QNJsonImpl::LogErr("QNJson not surpport type: " + std::string(field.typeName));
        return std::nullopt;
    }
};

// Writes the kinds of value the object store can hold. A null map becomes {}, unlike a null record
// field, which is left out.
struct ObjectWriter {
    Json operator()(const Shared<QNParam>& map) const { return map ? entityValue(*map) : Json::object(); }
    Json operator()(const List<std::string>& texts) const { return Json(texts.items()); }
    Json operator()(const List<int>& numbers) const {
        Json list = Json::array();
        for (const int number : numbers) {
            list.push_back(numberValue(number));
        }
        return list;
    }
    Json operator()(const List<double>& numbers) const {
        Json list = Json::array();
        for (const double number : numbers) {
            list.push_back(numberValue(number));
        }
        return list;
    }
    Json operator()(const List<bool>& flags) const {
        Json list = Json::array();
        for (const bool flag : flags) {
            list.push_back(flag);
        }
        return list;
    }
    Json operator()(const List<Shared<QNParam>>& maps) const {
        Json list = Json::array();
        for (const Shared<QNParam>& map : maps) {
            list.push_back(map ? entityValue(*map) : Json::object());
        }
        return list;
    }
};

/// W2: fields, then the text store, then the object store; a later member of the same key takes the first's place.
Json entityValue(const QNEntity& entity) {
    Json object = Json::object();
    // slot takes a non-const entity because reading needs pointers it can write through; the
    // writer only reads through them, so the entity stays unchanged.
    auto& writable = const_cast<QNEntity&>(entity);
    for (const QNField& field : entity.fields()) {
        const std::optional<std::string_view> key = field.writtenKey();
        // A field without a written key is skipped here, though intoField may still fill it.
        if (!key) {
            continue;
        }
        if (const std::optional<Json> value = std::visit(FieldWriter{}, field.slot(writable))) {
            object[std::string(*key)] = *value;
        }
    }
    // These values are texts, so they are written as JSON strings: a 5 that no field took was
    // stored as "5" and goes out in quotes.
    for (const auto& [key, value] : entity.getDictionary().entries()) {
        object[key] = value;
    }
    for (const auto& [key, value] : entity.getDictionaryObj().entries()) {
        object[key] = std::visit(ObjectWriter{}, value);
    }
    return object;
}

void writeString(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

/// W3: compact, with numbers in the double's text form.
void writeValue(std::string& out, const Json& value) {
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            out += first ? "" : ",";
            first = false;
            writeString(out, key);
            out += ':';
            writeValue(out, member);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            out += i == 0 ? "" : ",";
            writeValue(out, value[i]);
        }
        out += ']';
    } else if (value.is_string()) {
        writeString(out, value.get<std::string>());
    } else if (value.is_boolean()) {
        out += value.get<bool>() ? "true" : "false";
    } else if (value.is_number()) {
        out += QNJsonUtil::numberText(value.get<double>());
    } else {
        out += "null";
    }
}

// Builds a readable text, not JSON: strings stand without quotes or escapes and booleans are
// capitalized, so the texts a and b give [a,b]. Maps inside a list are written as JSON, and a null
// map as empty text.
struct ListText {
    std::string operator()(const Shared<QNParam>& map) const { return map ? map->toJson() : std::string(); }
    template <class T>
    std::string operator()(const List<T>& list) const {
        List<std::string> texts;
        for (const T element : list) {
            texts.add(elementText(element));
        }
        return "[" + join(texts, ",") + "]";
    }
    static std::string elementText(const std::string& text) { return text; }
    static std::string elementText(int number) { return std::to_string(number); }
    static std::string elementText(double number) { return QNJsonUtil::numberText(number); }
    static std::string elementText(bool flag) { return flag ? "True" : "False"; }
    static std::string elementText(const Shared<QNParam>& map) { return map ? map->toJson() : std::string(); }
};

}  // namespace

void QNJsonUtil::JsonStringToQNEntity(std::optional<std::string_view> jsonStr, QNEntity& entity) {
    if (!jsonStr || jsonStr->size() <= 1) {
        return;
    }
    const Json parsed = Json::parse(*jsonStr);
    // Valid JSON that is not an object, such as [1], has no members to offer and changes nothing.
    if (!parsed.is_object()) {
        return;
    }
    for (const auto& [key, value] : parsed.items()) {
        // A null member does not clear anything: the field or store entry keeps the value it had
        // before.
        if (value.is_null()) {
            continue;
        }
        if (!intoField(entity, key, value)) {
            intoStores(entity, key, value);
        }
    }
}

std::string QNJsonUtil::QNEntityToJsonStringWithoutNull(const QNEntity* entity) {
    std::string out;
    writeValue(out, entity != nullptr ? entityValue(*entity) : Json::object());
    return out;
}

std::string QNJsonUtil::listToString(const QNObject& list) {
    return std::visit(ListText{}, list);
}

std::string QNJsonUtil::numberText(double value) {
    // Whole numbers below 1e15 are printed as integers, and the size check also keeps the cast
    // within range. 5.0 gives "5" and 0.1 + 0.2 gives "0.3", while 1e15 takes the other path and
    // gives "1E+15".
    if (value == std::trunc(value) && std::abs(value) < 1e15) {
        return fmt::format("{}", static_cast<std::int64_t>(value));
    }
    // At most 15 significant digits, and an exponent of at least two digits ("E+16", "E-05") when it is long.
    return fmt::format("{:.15G}", value);
}

void QNJsonImpl::LogErr(std::string_view text) {
    logError(text);
}

}  // namespace gorvanth
