/*
 * Declares the template named "BarStool", with default options throughout.
 */
#include "world/objects/furniture/bar_stool.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<BarStool> kBarStool("BarStool");

}  // namespace
}  // namespace gorvanth
