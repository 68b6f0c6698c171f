#include "world/objects/hazards/fan.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Fan> kFan("Fan");

}  // namespace
}  // namespace gorvanth
