#include "world/objects/hazards/laser.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Laser> kLaser("Laser", {.collider = ObjectCollider::Trigger, .layer = Layer::Beam});

}  // namespace
}  // namespace gorvanth
