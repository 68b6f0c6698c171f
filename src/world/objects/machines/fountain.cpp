#include "world/objects/machines/fountain.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Fountain> kFountain("Fountain", {.shape = kHugeShape});

}  // namespace
}  // namespace gorvanth
