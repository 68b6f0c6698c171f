#include "world/objects/hazards/dart_trap.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<DartTrap> kDartTrap("DartTrap");

}  // namespace
}  // namespace gorvanth
