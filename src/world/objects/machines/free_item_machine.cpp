#include "world/objects/machines/free_item_machine.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<FreeItemMachine> kFreeItemMachine("FreeItemMachine", {.animator = true});

}  // namespace
}  // namespace gorvanth
