/*
 * Gives the slot's public methods NOT_BUILT bodies in place of working ones, with an empty value
 * passed for the two that return a Routine.
 */
#include "items/equipped_item_slot.h"

namespace gorvanth {

void EquippedItemSlot::RealStart() NOT_BUILT()

    void EquippedItemSlot::RealStartB() NOT_BUILT()

        Routine EquippedItemSlot::YieldUntilMultStart() NOT_BUILT({})

            void EquippedItemSlot::LateUpdateEquippedItemSlot() NOT_BUILT()

                void EquippedItemSlot::MakeUsable() NOT_BUILT()

                    void EquippedItemSlot::MakeNotUsable() NOT_BUILT()

                        Routine EquippedItemSlot::itemCountFlash() NOT_BUILT({})

}  // namespace gorvanth
