#include "world/objects/furniture/bench.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Bench> kBench("Bench", {.shape = kWideShape});

}  // namespace
}  // namespace gorvanth
