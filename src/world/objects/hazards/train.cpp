#include "world/objects/hazards/train.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Train> kTrain(
    "Train", {.shape = kHugeShape, .collider = ObjectCollider::ChildTrigger, .moves = true, .dangerHelper = true});

}  // namespace
}  // namespace gorvanth
