#include "platform/qn/qn_entity.h"

#include <charconv>

#include "platform/qn/qn_json.h"

namespace gorvanth {
namespace {

/// A declared field's value as text; none when it holds nothing.
struct FieldText {
    std::optional<std::string> operator()(std::optional<std::string>* field) const { return *field; }
    std::optional<std::string> operator()(int* field) const { return std::to_string(*field); }
    std::optional<std::string> operator()(std::int64_t* field) const { return std::to_string(*field); }
    std::optional<std::string> operator()(float* field) const { return fmt::format("{:.7G}", *field); }
    std::optional<std::string> operator()(double* field) const { return QNJsonUtil::numberText(*field); }
    std::optional<std::string> operator()(bool* field) const { return *field ? "True" : "False"; }
    std::optional<std::string> operator()(const QNRecordSlot& field) const {
        const QNEntity* record = field.get();
        return record != nullptr ? std::optional<std::string>(record->toJson()) : std::nullopt;
    }
    std::optional<std::string> operator()(const QNRecordListSlot& field) const {
        if (field.absent()) {
            return std::nullopt;
        }
        List<std::string> texts;
        for (int i = 0; i < field.size(); ++i) {
            texts.add(field.at(i)->toJson());
        }
        return "[" + join(texts, ",") + "]";
    }
    std::optional<std::string> operator()(const QNUnsupportedSlot&) const { return std::nullopt; }
};

/// A decimal text as a number of that type; blanks around it and a sign are allowed.
template <class T>
std::optional<T> parseValue(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool QNField::readsKey(std::string_view member) const {
    if (!key) {
        return QNStore<int>::sameKey(name, member);
    }
    if (key->use == BaseKeyAttribute::Use::WriteOnly || key->use == BaseKeyAttribute::Use::Ignore) {
        return false;
    }
    for (const std::string& alternative : split(key->Key, '|')) {
        if (QNStore<int>::sameKey(alternative, member)) {
            return true;
        }
    }
    return false;
}

std::optional<std::string_view> QNField::writtenKey() const {
    if (!key) {
        return name;
    }
    if (key->use == BaseKeyAttribute::Use::ReadOnly || key->use == BaseKeyAttribute::Use::Ignore) {
        return std::nullopt;
    }
    return key->Key.substr(0, key->Key.find('|'));
}

const List<QNField>& QNEntity::fields() const {
    static const List<QNField> kNone;
    return kNone;
}

QNEntity& QNEntity::put(std::string_view key, std::optional<std::string> value) {
    if (value) {
        strings_.set(key, std::move(*value));
    } else {
        strings_.remove(key);
    }
    return *this;
}

QNEntity& QNEntity::putObj(std::string_view key, std::optional<QNObject> value) {
    if (value) {
        objects_.set(key, std::move(*value));
    } else {
        objects_.remove(key);
    }
    return *this;
}

std::optional<std::string> QNEntity::get(std::string_view key) const {
    if (const std::string* text = strings_.find(key)) {
        return *text;
    }
    if (!key.empty()) {
        auto& self = const_cast<QNEntity&>(*this);
        for (const QNField& field : fields()) {
            if (field.name == key) {
                return std::visit(FieldText{}, field.slot(self));
            }
        }
        for (const QNField& field : fields()) {
            if (QNStore<int>::sameKey(field.name, key)) {
                if (std::optional<std::string> text = std::visit(FieldText{}, field.slot(self))) {
                    return text;
                }
            }
        }
    }
    if (const QNObject* object = objects_.find(key)) {
        return listToString(*object);
    }
    return std::nullopt;
}

template <class T>
    requires(!std::is_base_of_v<QNEntity, T>)
T QNEntity::get(std::string_view key, T defaultValue) const {
    const std::optional<std::string> text = get(key);
    if (!text) {
        return defaultValue;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        return *text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return *text == "1" || toLower(*text) == "true";
    } else {
        return parseValue<T>(*text).value_or(defaultValue);
    }
}

template bool QNEntity::get<bool>(std::string_view, bool) const;
template int QNEntity::get<int>(std::string_view, int) const;
template std::int64_t QNEntity::get<std::int64_t>(std::string_view, std::int64_t) const;
template float QNEntity::get<float>(std::string_view, float) const;
template double QNEntity::get<double>(std::string_view, double) const;
template std::string QNEntity::get<std::string>(std::string_view, std::string) const;

std::string QNEntity::toJson() const {
    return QNJsonUtil::QNEntityToJsonStringWithoutNull(this);
}

void QNEntity::fromJson(std::optional<std::string_view> jsonStr) {
    QNJsonUtil::JsonStringToQNEntity(jsonStr, *this);
}

std::string QNEntity::listToString(const QNObject& list) {
    return QNJsonUtil::listToString(list);
}

void QNParam::fromJson(std::optional<std::string_view> jsonStr) {
    if (!jsonStr || jsonStr->empty()) {
        return;
    }
    if (jsonStr->size() > 1 && jsonStr->starts_with('{')) {
        QNJsonUtil::JsonStringToQNEntity(jsonStr, *this);
    } else {
        putResult(std::string(*jsonStr));
    }
}

const List<QNField>& QNResult::fields() const {
    static const List<QNField> kFields = {
        qnField<&QNResult::code>("code"),
        qnField<&QNResult::msg>("msg"),
        qnField<&QNResult::data>("data"),
    };
    return kFields;
}

}  // namespace gorvanth
