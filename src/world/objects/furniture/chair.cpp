/*
 * Registers the Chair class under two template names, so both share one class.
 */
#include "world/objects/furniture/chair.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Chair> kChair("Chair");
const ObjectTemplate<Chair> kChair2("Chair2");

}  // namespace
}  // namespace gorvanth
