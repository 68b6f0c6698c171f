#include "world/objects/hazards/mine.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Mine> kMine("Mine", {.sprite = "Clear", .collider = ObjectCollider::Trigger});

}  // namespace
}  // namespace gorvanth
