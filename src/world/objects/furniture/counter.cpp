#include "world/objects/furniture/counter.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Counter> kCounter("Counter", {.sprite = "CounterEW", .shape = kTileShape, .inventory = true});

}  // namespace
}  // namespace gorvanth
