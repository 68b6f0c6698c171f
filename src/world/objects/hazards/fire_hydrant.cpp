#include "world/objects/hazards/fire_hydrant.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<FireHydrant> kFireHydrant("FireHydrant", {.pathingHelper = true, .dangerHelper = true});

}  // namespace
}  // namespace gorvanth
