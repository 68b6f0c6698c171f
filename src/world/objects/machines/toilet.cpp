#include "world/objects/machines/toilet.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Toilet> kToilet("Toilet", {.animator = true});

}  // namespace
}  // namespace gorvanth
