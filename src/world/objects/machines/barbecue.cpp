#include "world/objects/machines/barbecue.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Barbecue> kBarbecue("Barbecue");

}  // namespace
}  // namespace gorvanth
