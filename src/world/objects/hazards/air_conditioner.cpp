#include "world/objects/hazards/air_conditioner.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<AirConditioner> kAirConditioner("AirConditioner", {.animator = true});

}  // namespace
}  // namespace gorvanth
