// The SDK's JSON adapter: which members of a JSON object become declared fields, which go to the text store and
// which to the object store, and how an entity is written back, fields first.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/qn/qn_entity.h"

namespace gorvanth {

class QNJsonUtil {
public:
    /// Text of one character or less changes nothing; text that is no JSON throws.
    static void JsonStringToQNEntity(std::optional<std::string_view> jsonStr, QNEntity& entity);
    /// Absent values are left out.
    static std::string QNEntityToJsonStringWithoutNull(const QNEntity* entity);
    static std::string listToString(const QNObject& list);
    /// A number's text as the SDK's side writes it: at most 15 significant digits, with an exponent when long.
    static std::string numberText(double value);
};

class QNJsonImpl {
public:
    static void LogErr(std::string_view text);
};

/// Extra conversions for the game's generic object-to-JSON mapper: type names, floats as doubles, and 2- and
/// 3-vectors and quaternions as objects of their members. Nothing at start-up registers them.
class JsonWriterExtend {
public:
    struct Quaternion {
        float x = 0, y = 0, z = 0, w = 1;
    };

    /// How one type is written and read back.
    struct Conversion {
        std::type_index type;
        std::function<std::string(const std::any& value)> write;
        std::function<std::any(std::string_view json)> read;
    };

    static void Register();
    static const List<Conversion>& registered();
    /// None when no conversion is registered for the value's type.
    static std::optional<std::string> write(const std::any& value);
    static std::any read(std::type_index type, std::string_view json);

    /// Makes a type known by name, so that a written type name can be read back: the game's own types are
    /// searched before the others.
    static void knowType(std::type_index type, std::string name, bool gameOwn);
};

}  // namespace gorvanth
