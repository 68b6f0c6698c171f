#include "world/objects/hazards/generator2.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Generator2> kGenerator2("Generator2", {.animator = true});

}  // namespace
}  // namespace gorvanth
