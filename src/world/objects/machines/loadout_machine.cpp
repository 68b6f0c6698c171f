#include "world/objects/machines/loadout_machine.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<LoadoutMachine> kLoadoutMachine("LoadoutMachine", {.animator = true});

}  // namespace
}  // namespace gorvanth
