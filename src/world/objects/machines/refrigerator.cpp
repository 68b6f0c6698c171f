#include "world/objects/machines/refrigerator.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Refrigerator> kRefrigerator("Refrigerator", {.inventory = true, .animator = true});

}  // namespace
}  // namespace gorvanth
