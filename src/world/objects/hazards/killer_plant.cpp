#include "world/objects/hazards/killer_plant.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<KillerPlant> kKillerPlant("KillerPlant", {.pathingHelper = true});

}  // namespace
}  // namespace gorvanth
