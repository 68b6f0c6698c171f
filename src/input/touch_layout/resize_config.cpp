/*
 * Turns a touch layout into JSON text and back, copies it record by record, and maps anchor types
 * to points of the parent. Writing and reading go through paired helpers for spans, controls and
 * areas, so the key strings of a pair must stay the same. The readers throw on a missing or
 * mistyped required field, and fromJson catches that for the whole text, so a layout is read
 * completely or not at all. A copied layout holds new records, so moving a control in one leaves
 * the other as it was.
 */
#include "input/touch_layout/resize_config.h"

#include <nlohmann/json.hpp>

#include "engine/ui/rect_node.h"

namespace gorvanth::ResizeSettingLib::Core::Config {
namespace {

using Json = nlohmann::ordered_json;

Json spanJson(const Span& span) {
    return Json{{"Item1", span.Item1}, {"Item2", span.Item2}};
}

Span spanFrom(const Json& json) {
    return {.Item1 = json.at("Item1").get<double>(), .Item2 = json.at("Item2").get<double>()};
}

Json controlJson(const DragObjectConfigNode& node) {
    return Json{
        {"anchorType", static_cast<std::int32_t>(node.anchorType)},
        {"xpos", node.xpos},
        {"ypos", node.ypos},
        {"size", node.size},
        {"sizeMin", node.sizeMin},
        {"sizeMax", node.sizeMax},
        {"sizeStep", node.sizeStep},
        {"spriteIndex", node.spriteIndex},
        {"id", node.id},
        {"name", node.name},
    };
}

Shared<DragObjectConfigNode> controlFrom(const Json& json) {
    auto node = makeShared<DragObjectConfigNode>();
    // The cast checks no range: a stored 9 becomes an enum value without a name, for which
    // anchorPointOf gives none and setAnchorOf changes nothing.
    node->anchorType = static_cast<AnchorTypeEnum>(json.at("anchorType").get<std::int32_t>());
    node->xpos = json.at("xpos").get<double>();
    node->ypos = json.at("ypos").get<double>();
    node->size = json.at("size").get<double>();
    node->sizeMin = json.at("sizeMin").get<double>();
    node->sizeMax = json.at("sizeMax").get<double>();
    node->sizeStep = json.at("sizeStep").get<double>();
    node->spriteIndex = json.at("spriteIndex").get<std::int32_t>();
    node->id = json.at("id").get<std::int32_t>();
    // The name alone may be missing or of another type and then stays empty; the fields above
    // throw from at() or get().
    if (json.contains("name") && json.at("name").is_string()) {
        node->name = json.at("name").get<std::string>();
    }
    return node;
}

Json areaJson(const LimitAreaConfigNode& area) {
    Json ids = Json::array();
    for (const std::int32_t id : area.limitIds) {
        ids.push_back(id);
    }
    return Json{
        {"limitIds", ids},   {"limitX", spanJson(area.limitX)}, {"limitY", spanJson(area.limitY)}, {"id", area.id},
        {"name", area.name},
    };
}

Shared<LimitAreaConfigNode> areaFrom(const Json& json) {
    auto area = makeShared<LimitAreaConfigNode>();
    for (const Json& id : json.at("limitIds")) {
        area->limitIds.add(id.get<std::int32_t>());
    }
    area->limitX = spanFrom(json.at("limitX"));
    area->limitY = spanFrom(json.at("limitY"));
    area->id = json.at("id").get<std::int32_t>();
    if (json.contains("name") && json.at("name").is_string()) {
        area->name = json.at("name").get<std::string>();
    }
    return area;
}

}  // namespace

std::optional<Vec2> anchorPointOf(AnchorTypeEnum type) {
    switch (type) {
        case AnchorTypeEnum::LeftDown:
            return Vec2(0, 0);
        case AnchorTypeEnum::LeftTop:
            return Vec2(0, 1);
        case AnchorTypeEnum::RightTop:
            return Vec2(1, 1);
        case AnchorTypeEnum::RightDown:
            return Vec2(1, 0);
        case AnchorTypeEnum::Center:
            return Vec2(0.5F, 0.5F);
    }
    // Reached by values outside the enumerators, such as a number read from stored text.
    return std::nullopt;
}

void setAnchorOf(RectNode& rect, AnchorTypeEnum type) {
    if (const std::optional<Vec2> point = anchorPointOf(type)) {
        rect.setAnchors(*point, *point);
    }
}

// Copies field by field, so a new field must be added here as well as in controlJson and
// controlFrom, or it is lost on copying or saving.
Shared<DragObjectConfigNode> DragObjectConfigNode::CopySelf() const {
    auto copy = makeShared<DragObjectConfigNode>();
    copy->anchorType = anchorType;
    copy->id = id;
    copy->name = name;
    copy->xpos = xpos;
    copy->ypos = ypos;
    copy->size = size;
    copy->sizeMin = sizeMin;
    copy->sizeMax = sizeMax;
    copy->sizeStep = sizeStep;
    copy->spriteIndex = spriteIndex;
    return copy;
}

std::pair<Vec2, Vec2> DragObjectConfigNode::GetAnchorPoint() const {
    switch (anchorType) {
        case AnchorTypeEnum::LeftTop:
            return {{0, 1}, {0, 1}};
        case AnchorTypeEnum::RightTop:
            return {{1, 1}, {1, 1}};
        case AnchorTypeEnum::RightDown:
            return {{1, 0}, {1, 0}};
        default:
            return {{0, 0}, {0, 0}};
    }
}

Shared<LimitAreaConfigNode> LimitAreaConfigNode::CopySelf() const {
    auto copy = makeShared<LimitAreaConfigNode>();
    copy->id = id;
    copy->name = name;
    copy->limitIds = limitIds;
    copy->limitX = limitX;
    copy->limitY = limitY;
    return copy;
}

Shared<ResizeConfigData> ResizeConfigData::CopySelf() const {
    auto copy = makeShared<ResizeConfigData>();
    // Entries are dereferenced unchecked, so neither the map nor the list may hold a null record.
    for (const auto& [key, node] : buttonConfigNodes) {
        copy->buttonConfigNodes.set(key, node->CopySelf());
    }
    for (const Shared<LimitAreaConfigNode>& area : limitAreaConfigNodes) {
        copy->limitAreaConfigNodes.add(area->CopySelf());
    }
    return copy;
}

std::string ResizeConfigData::toJson() const {
    Json controls = Json::object();
    for (const auto& [key, node] : buttonConfigNodes) {
        // The ordered JSON type keeps insertion order, so the controls are written in the order in
        // which the map yields them.
        controls[key] = controlJson(*node);
    }
    Json areas = Json::array();
    for (const Shared<LimitAreaConfigNode>& area : limitAreaConfigNodes) {
        areas.push_back(areaJson(*area));
    }
    // Names must be valid UTF-8, because dump throws on other bytes.
    return Json{{"buttonConfigNodes", controls}, {"limitAreaConfigNodes", areas}}.dump();
}

Shared<ResizeConfigData> ResizeConfigData::fromJson(std::string_view text) {
    try {
        // Empty or malformed text throws here and ends in the handler below.
        const Json json = Json::parse(text);
        auto layout = makeShared<ResizeConfigData>();
        // A missing section is no error: the text {} gives a layout without controls or areas, not
        // an empty pointer.
        if (json.contains("buttonConfigNodes")) {
            for (const auto& [key, value] : json.at("buttonConfigNodes").items()) {
                layout->buttonConfigNodes.set(key, controlFrom(value));
            }
        }
        if (json.contains("limitAreaConfigNodes")) {
            for (const Json& area : json.at("limitAreaConfigNodes")) {
                layout->limitAreaConfigNodes.add(areaFrom(area));
            }
        }
        return layout;
    } catch (const Json::exception& error) {
        // A bad record drops the whole layout, including the controls already read. Callers must
        // test for the empty result before using it.
        logWarning(std::string("A stored touch layout cannot be read: ") + error.what());
        return {};
    }
}

}  // namespace gorvanth::ResizeSettingLib::Core::Config
