#include "world/objects/hazards/boulder.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Boulder> kBoulder("Boulder", {.shape = kHugeShape});

}  // namespace
}  // namespace gorvanth
