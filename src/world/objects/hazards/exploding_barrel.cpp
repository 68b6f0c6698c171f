#include "world/objects/hazards/exploding_barrel.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<ExplodingBarrel> kExplodingBarrel("ExplodingBarrel");

}  // namespace
}  // namespace gorvanth
