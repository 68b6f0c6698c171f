#include "world/objects/hazards/fireplace.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Fireplace> kFireplace("Fireplace");

}  // namespace
}  // namespace gorvanth
