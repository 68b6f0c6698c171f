#include "world/objects/hazards/laser_emitter.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<LaserEmitter> kLaserEmitter("LaserEmitter");

}  // namespace
}  // namespace gorvanth
