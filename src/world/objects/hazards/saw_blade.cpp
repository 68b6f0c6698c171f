#include "world/objects/hazards/saw_blade.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<SawBlade> kSawBlade(
    "SawBlade", {.collider = ObjectCollider::ChildTrigger, .moves = true, .pathingHelper = true, .dangerHelper = true});

}  // namespace
}  // namespace gorvanth
