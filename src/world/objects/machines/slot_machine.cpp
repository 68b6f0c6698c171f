#include "world/objects/machines/slot_machine.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<SlotMachine> kSlotMachine("SlotMachine", {.animator = true});

}  // namespace
}  // namespace gorvanth
