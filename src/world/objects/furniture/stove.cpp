/*
 * Registers the stove's template under "Stove" with default options.
 */
#include "world/objects/furniture/stove.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Stove> kStove("Stove");

}  // namespace
}  // namespace gorvanth
