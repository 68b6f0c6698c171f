#include "world/objects/hazards/crusher.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Crusher> kCrusher(
    "Crusher", {.moves = true, .pathingHelper = true, .dangerHelper = true, .itemCollider = true});

}  // namespace
}  // namespace gorvanth
