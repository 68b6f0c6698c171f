#include "world/objects/machines/computer.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Computer> kComputer("Computer", {.animator = true});

}  // namespace
}  // namespace gorvanth
