/*
 * Defines MoneySlot's start and update methods through the NOT_BUILT macro.
 */
#include "hud/inventory/money_slot.h"

namespace gorvanth {

void MoneySlot::RealStart() NOT_BUILT()

void MoneySlot::RealStartB() NOT_BUILT()

void MoneySlot::LateUpdateMoneySlot() NOT_BUILT()

}  // namespace gorvanth
