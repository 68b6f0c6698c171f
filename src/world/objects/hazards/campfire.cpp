#include "world/objects/hazards/campfire.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Campfire> kCampfire("Campfire", {.collider = ObjectCollider::Trigger});

}  // namespace
}  // namespace gorvanth
