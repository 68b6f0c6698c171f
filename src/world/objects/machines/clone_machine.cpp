#include "world/objects/machines/clone_machine.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<CloneMachine> kCloneMachine("CloneMachine", {.animator = true});

}  // namespace
}  // namespace gorvanth
