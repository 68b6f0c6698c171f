#include "world/objects/machines/pawn_shop_machine.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<PawnShopMachine> kPawnShopMachine("PawnShopMachine", {.animator = true});

}  // namespace
}  // namespace gorvanth
