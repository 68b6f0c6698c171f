#include "world/objects/machines/power_box.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<PowerBox> kPowerBox("PowerBox", {.animator = true});

}  // namespace
}  // namespace gorvanth
