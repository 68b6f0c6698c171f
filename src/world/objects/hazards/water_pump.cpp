#include "world/objects/hazards/water_pump.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<WaterPump> kWaterPump("WaterPump", {.animator = true});

}  // namespace
}  // namespace gorvanth
