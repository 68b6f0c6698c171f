#include "world/objects/machines/safe.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Safe> kSafe("Safe", {.inventory = true, .animator = true});

}  // namespace
}  // namespace gorvanth
