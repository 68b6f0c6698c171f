#include "world/objects/hazards/pipe.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Pipe> kPipe("Pipe", {.pathingHelper = true, .dangerHelper = true});

}  // namespace
}  // namespace gorvanth
