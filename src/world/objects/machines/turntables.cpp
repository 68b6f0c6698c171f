#include "world/objects/machines/turntables.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Turntables> kTurntables("Turntables", {.shape = kWideShape, .animator = true});

}  // namespace
}  // namespace gorvanth
