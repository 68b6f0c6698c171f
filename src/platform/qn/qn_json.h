// The SDK's JSON adapter: which members of a JSON object become declared fields, which go to the text store and
// which to the object store, and how an entity is written back, fields first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

/// Extra conversions for a generic object-to-JSON mapper: type names, floats, 2- and 3-vectors and quaternions.
class JsonWriterExtend {
public:
    struct Conversion {
        std::string_view type;
        std::function<std::string(const void* value)> write;
    };

    static void Register();
    static const List<Conversion>& registered();
};

}  // namespace gorvanth
