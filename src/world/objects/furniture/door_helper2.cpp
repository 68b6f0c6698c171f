/*
 * Defines how a DoorHelper2 is built: a clear, intangible, tile-shaped trigger on the sensor
 * layer. Unlike the DoorHelper template it sets no tag, so door_agents.cpp's sensor search passes
 * it over.
 */
#include "world/objects/furniture/door_helper2.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<DoorHelper2> kDoorHelper2("DoorHelper2", {.sprite = "Clear",
                                                               .shape = kTileShape,
                                                               .collider = ObjectCollider::Trigger,
                                                               .layer = Layer::Sensor,
                                                               .tangible = false});

}  // namespace
}  // namespace gorvanth
