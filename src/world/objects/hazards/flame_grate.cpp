#include "world/objects/hazards/flame_grate.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<FlameGrate> kFlameGrate("FlameGrate", {.shape = kTileShape,
                                                            .collider = ObjectCollider::Trigger,
                                                            .pathingHelper = true});

}  // namespace
}  // namespace gorvanth
