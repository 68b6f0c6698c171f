#include "world/objects/furniture/door_helper.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

/// Agents standing on a door's own sensor are found by this tag.
void tagSensor(const ObjectParts& parts) {
    parts.root->tag = "DoorHelper";
}

const ObjectTemplate<DoorHelper> kDoorHelper("DoorHelper", {.sprite = "Clear",
                                                            .shape = kTileShape,
                                                            .collider = ObjectCollider::Trigger,
                                                            .layer = Layer::Sensor,
                                                            .tangible = false,
                                                            .extras = tagSensor});

}  // namespace
}  // namespace gorvanth
