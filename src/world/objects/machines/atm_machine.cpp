#include "world/objects/machines/atm_machine.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<ATMMachine> kATMMachine("ATMMachine", {.animator = true});

}  // namespace
}  // namespace gorvanth
