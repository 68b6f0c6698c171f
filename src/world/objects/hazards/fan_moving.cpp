/*
 * Registers FanMoving under its own name as an object template that moves.
 */
#include "world/objects/hazards/fan_moving.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<FanMoving> kFanMoving("FanMoving", {.moves = true});

}  // namespace
}  // namespace gorvanth
