#include "world/objects/machines/jukebox.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Jukebox> kJukebox("Jukebox", {.animator = true});

}  // namespace
}  // namespace gorvanth
