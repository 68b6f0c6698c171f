#include "world/objects/machines/capsule_machine.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<CapsuleMachine> kCapsuleMachine("CapsuleMachine", {.animator = true});

}  // namespace
}  // namespace gorvanth
