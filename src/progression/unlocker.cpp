// The unlock machine of the home base.
#include "progression/unlocker.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Unlocker> kUnlocker("Unlocker", {.animator = true});

}  // namespace

Unlocker::Unlocker() : ListMachine("Items") {}

}  // namespace gorvanth
