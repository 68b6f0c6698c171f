#include "world/objects/furniture/statue.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Statue> kStatue("Statue", {.shape = kLongShape});

}  // namespace
}  // namespace gorvanth
