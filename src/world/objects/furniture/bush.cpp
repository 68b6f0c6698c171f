#include "world/objects/furniture/bush.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Bush> kBush("Bush");

}  // namespace
}  // namespace gorvanth
