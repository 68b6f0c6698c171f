#include "world/objects/hazards/gas_vent.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<GasVent> kGasVent("GasVent", {.shape = kTileShape, .collider = ObjectCollider::Trigger});

}  // namespace
}  // namespace gorvanth
