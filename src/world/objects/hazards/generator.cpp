#include "world/objects/hazards/generator.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Generator> kGenerator("Generator", {.animator = true});

}  // namespace
}  // namespace gorvanth
