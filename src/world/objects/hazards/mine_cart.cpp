#include "world/objects/hazards/mine_cart.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<MineCart> kMineCart("MineCart", {.collider = ObjectCollider::ChildTrigger,
                                                      .moves = true,
                                                      .dangerHelper = true});

}  // namespace
}  // namespace gorvanth
