#include "world/objects/hazards/fireball_spitter.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<FireballSpitter> kFireballSpitter("FireballSpitter",
                                                       {.pathingHelper = true, .dangerHelper = true});

}  // namespace
}  // namespace gorvanth
