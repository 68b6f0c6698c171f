#include "world/objects/machines/transmogrifier.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Transmogrifier> kTransmogrifier("Transmogrifier", {.animator = true});

}  // namespace
}  // namespace gorvanth
