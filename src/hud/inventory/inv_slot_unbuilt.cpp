#include "hud/inventory/inv_slot.h"

namespace gorvanth {

void InvSlot::RealStart() NOT_BUILT()

void InvSlot::RealStartB() NOT_BUILT()

void InvSlot::EnteredSlot() NOT_BUILT()

void InvSlot::ExitSlot() NOT_BUILT()

void InvSlot::UseSlot() NOT_BUILT()

bool InvSlot::rightClickSlot() NOT_BUILT(false)

bool InvSlot::BuyItem() NOT_BUILT(false)

bool InvSlot::MoveFromChestToInventory() NOT_BUILT(false)

}  // namespace gorvanth
