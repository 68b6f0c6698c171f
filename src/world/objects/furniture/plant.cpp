#include "world/objects/furniture/plant.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Plant> kPlant("Plant");

}  // namespace
}  // namespace gorvanth
