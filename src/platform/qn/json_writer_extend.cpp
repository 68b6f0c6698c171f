#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "platform/qn/qn_json.h"

namespace gorvanth {
namespace {

using Json = nlohmann::ordered_json;
using Quaternion = JsonWriterExtend::Quaternion;

struct KnownType {
    std::type_index type;
    std::string name;
    bool gameOwn = false;
};

struct Registry {
    List<JsonWriterExtend::Conversion> conversions;
    List<KnownType> types;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

std::string nameOf(std::type_index type) {
    for (const KnownType& known : registry().types) {
        if (known.type == type) {
            return known.name;
        }
    }
    return type.name();
}

std::any typeNamed(const std::string& name) {
    for (const bool gameOwn : {true, false}) {
        for (const KnownType& known : registry().types) {
            if (known.gameOwn == gameOwn && known.name == name) {
                return known.type;
            }
        }
    }
    return {};
}

float member(const Json& object, const char* name) {
    return object.value(name, 0.0F);
}

template <class T>
void add(std::function<Json(const T&)> write, std::function<T(const Json&)> read) {
    registry().conversions.add(
        {.type = typeid(T),
         .write = [write](const std::any& value) { return write(std::any_cast<const T&>(value)).dump(); },
         .read = [read](std::string_view json) { return std::any(read(Json::parse(json))); }});
}

}  // namespace

void JsonWriterExtend::Register() {
    registry().conversions.clear();
    add<std::type_index>([](const std::type_index& type) { return Json(nameOf(type)); },
                         [](const Json& json) {
                             const std::any found = typeNamed(json.get<std::string>());
                             return found.has_value() ? std::any_cast<std::type_index>(found)
                                                      : std::type_index(typeid(void));
                         });
    add<float>([](const float& value) { return Json(static_cast<double>(value)); },
               [](const Json& json) { return static_cast<float>(json.get<double>()); });
    add<Vec3>([](const Vec3& v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; },
              [](const Json& json) { return Vec3{member(json, "x"), member(json, "y"), member(json, "z")}; });
    add<Vec2>([](const Vec2& v) { return Json{{"x", v.x}, {"y", v.y}}; },
              [](const Json& json) { return Vec2{member(json, "x"), member(json, "y")}; });
    add<Quaternion>([](const Quaternion& q) { return Json{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}; },
                    [](const Json& json) {
                        return Quaternion{member(json, "x"), member(json, "y"), member(json, "z"), member(json, "w")};
                    });
}

const List<JsonWriterExtend::Conversion>& JsonWriterExtend::registered() {
    return registry().conversions;
}

std::optional<std::string> JsonWriterExtend::write(const std::any& value) {
    for (const Conversion& conversion : registry().conversions) {
        if (conversion.type == std::type_index(value.type())) {
            return conversion.write(value);
        }
    }
    return std::nullopt;
}

std::any JsonWriterExtend::read(std::type_index type, std::string_view json) {
    for (const Conversion& conversion : registry().conversions) {
        if (conversion.type == type) {
            return conversion.read(json);
        }
    }
    return {};
}

void JsonWriterExtend::knowType(std::type_index type, std::string name, bool gameOwn) {
    registry().types.add({.type = type, .name = std::move(name), .gameOwn = gameOwn});
}

}  // namespace gorvanth
