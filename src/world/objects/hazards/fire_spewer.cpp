#include "world/objects/hazards/fire_spewer.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<FireSpewer> kFireSpewer("FireSpewer", {.pathingHelper = true, .dangerHelper = true});

}  // namespace
}  // namespace gorvanth
