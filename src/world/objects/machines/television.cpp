#include "world/objects/machines/television.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Television> kTelevision("Television", {.animator = true});

}  // namespace
}  // namespace gorvanth
