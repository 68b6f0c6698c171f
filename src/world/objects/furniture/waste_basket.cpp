/*
 * Defines the template of the waste basket, which asks for an inventory.
 */
#include "world/objects/furniture/waste_basket.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<WasteBasket> kWasteBasket("WasteBasket", {.inventory = true});

}  // namespace
}  // namespace gorvanth
