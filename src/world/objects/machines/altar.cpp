#include "world/objects/machines/altar.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Altar> kAltar("Altar", {.animator = true});

}  // namespace
}  // namespace gorvanth
