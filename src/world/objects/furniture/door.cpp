#include "world/objects/furniture/door.h"

#include "engine/paths/path_area.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "world/objects/furniture/door_helper.h"
#include "world/objects/furniture/door_helper2.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

/// A closed door fills its gap in the wall line; what takes hits is the whole tile.
constexpr ObjectShape kDoorShape{{0.64f, 0.24f}, {}, {0.64f, 0.64f}, {}};
constexpr int kOpenDoorTag = 2;

void nest(const ObjectParts& parts, std::string_view kind) {
    engine::Template::named(kind).buildInto(parts.root->addChild(std::string(kind)));
}

/// The two sensors, the corner marker and the shadow that a closed door casts.
void addDoorParts(const ObjectParts& parts) {
    parts.pathArea->blocking = engine::PathBlocking::Never;
    parts.pathArea->modifyTag = true;
    parts.pathArea->setTag = kOpenDoorTag;
    nest(parts, "DoorHelper");
    nest(parts, "DoorHelper2");
    nest(parts, "CornerCombatHelper");
    const Ref<Node> shadow = parts.root->addChild("LightObstacle");
    shadow->add<engine::LightObstacle>()->size = kDoorShape.size;
}

const ObjectTemplate<Door> kDoor(
    "Door", {.shape = kDoorShape, .layer = Layer::Wall, .attachmentImage = true, .extras = addDoorParts});

}  // namespace
}  // namespace gorvanth
