#include "progression/unlocker.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Unlocker> kUnlocker("Unlocker", {.animator = true});

}  // namespace
}  // namespace gorvanth
