#include "world/objects/machines/satellite_dish.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<SatelliteDish> kSatelliteDish("SatelliteDish", {.animator = true});

}  // namespace
}  // namespace gorvanth
