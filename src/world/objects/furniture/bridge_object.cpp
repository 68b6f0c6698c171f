#include "world/objects/furniture/bridge_object.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<BridgeObject> kBridgeObject("BridgeObject", {.shape = kTileShape,
                                                                  .collider = ObjectCollider::Trigger,
                                                                  .layer = Layer::Terrain});

}  // namespace
}  // namespace gorvanth
