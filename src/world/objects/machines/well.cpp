#include "world/objects/machines/well.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Well> kWell("Well");

}  // namespace
}  // namespace gorvanth
