/*
 * Defines InvSlot's pointer, drag, click, use, purchase and chest methods with the NOT_BUILT macro
 * in place of a written body. What the macro is given follows the return type: nothing for the
 * void methods, false for the bool ones and {} for the Routine. A method whose return type changes
 * needs its macro argument changed with it.
 */
#include "hud/inventory/inv_slot.h"

namespace gorvanth {

void InvSlot::onPointerDown(const PointerEvent& event) NOT_BUILT()

    void InvSlot::onPointerUp(const PointerEvent& event) NOT_BUILT()

        void InvSlot::onPointerEnter(const PointerEvent& event) NOT_BUILT()

            void InvSlot::onPointerExit(const PointerEvent& event) NOT_BUILT()

                void InvSlot::onDrag(const PointerEvent& event) NOT_BUILT()

                    void InvSlot::ClickInvBox(const PointerEvent* data, bool rightClicked) NOT_BUILT()

                        bool InvSlot::rightClickSlot() NOT_BUILT(false)

                            void InvSlot::EnteredSlot() NOT_BUILT()

                                void InvSlot::ExitSlot() NOT_BUILT()

                                    void InvSlot::UseSlot() NOT_BUILT()

                                        void InvSlot::UseOnSlot() NOT_BUILT()

                                            bool InvSlot::BuyItem() NOT_BUILT(false)

                                                bool InvSlot::MoveFromChestToInventory() NOT_BUILT(false)

                                                    Routine InvSlot::PreventRightClicksSlot() NOT_BUILT({})

}  // namespace gorvanth
