#include "world/objects/furniture/gravestone.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Gravestone> kGravestone("Gravestone");

}  // namespace
}  // namespace gorvanth
