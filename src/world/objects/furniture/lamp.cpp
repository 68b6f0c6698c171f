#include "world/objects/furniture/lamp.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Lamp> kLamp("Lamp", {.shape = kLongShape, .inventory = true});

}  // namespace
}  // namespace gorvanth
