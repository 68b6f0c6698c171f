#include "world/objects/hazards/tube.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Tube> kTube("Tube", {.pathingHelper = true, .dangerHelper = true});

}  // namespace
}  // namespace gorvanth
