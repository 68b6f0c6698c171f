#include "world/objects/furniture/bathtub.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Bathtub> kBathtub("Bathtub");

}  // namespace
}  // namespace gorvanth
