#include "world/objects/machines/podium.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Podium> kPodium("Podium", {.animator = true});

}  // namespace
}  // namespace gorvanth
