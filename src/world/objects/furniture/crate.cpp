/*
 * Registers Crate under the name "Crate", with an inventory of its own.
 */
#include "world/objects/furniture/crate.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Crate> kCrate("Crate", {.inventory = true});

}  // namespace
}  // namespace gorvanth
