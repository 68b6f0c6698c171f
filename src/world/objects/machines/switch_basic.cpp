#include "world/objects/machines/switch_basic.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<SwitchBasic> kSwitchBasic("SwitchBasic", {.animator = true});

}  // namespace
}  // namespace gorvanth
