#include "world/objects/hazards/flaming_barrel.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<FlamingBarrel> kFlamingBarrel("FlamingBarrel");

}  // namespace
}  // namespace gorvanth
