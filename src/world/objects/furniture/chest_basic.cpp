/*
 * Registers ChestBasic as an object template, with the inventory option on.
 */
#include "world/objects/furniture/chest_basic.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<ChestBasic> kChestBasic("ChestBasic", {.inventory = true});

}  // namespace
}  // namespace gorvanth
