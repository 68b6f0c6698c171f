#include "world/objects/hazards/turret.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Turret> kTurret("Turret");

}  // namespace
}  // namespace gorvanth
