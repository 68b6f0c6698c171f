#include "world/objects/hazards/boulder_small.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<BoulderSmall> kBoulderSmall("BoulderSmall");

}  // namespace
}  // namespace gorvanth
