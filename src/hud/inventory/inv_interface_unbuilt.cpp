#include "hud/inventory/inv_interface.h"

namespace gorvanth {

void InvInterface::ShowTooltip(Vec3 position, Ref<InvSlot> slot, std::string buttonName) NOT_BUILT()

    void InvInterface::ShowTooltipPhoneUse() NOT_BUILT()

        void InvInterface::HideTooltip() NOT_BUILT()

            void InvInterface::TooltipUpdate() NOT_BUILT()

                void InvInterface::SetTooltipPosition(std::string yPos, std::string overUnder) NOT_BUILT()

                    Routine InvInterface::SwitchTooltip(Ref<InvSlot> slot) NOT_BUILT({})

                        std::string InvInterface::AddSyringeText(Shared<InvItem> item, bool isTitle) const NOT_BUILT({})

                            std::string InvInterface::AddSyringeStatusText(std::string_view myContents) const
    NOT_BUILT({})

        int InvInterface::AddSyringeTime(Shared<InvItem> item) const NOT_BUILT(0)

            void InvInterface::ShowCursorText(std::string myText, CursorTextOptions options) NOT_BUILT()

                void InvInterface::HideCursorText() NOT_BUILT()

                    void InvInterface::ShowItemButtons(Shared<InvItem> myItem) NOT_BUILT()

                        void InvInterface::ShowItemButtons(int slotNum) NOT_BUILT()

                            void InvInterface::ShowItemButtons(int slotNum, int sortedSlotNum) NOT_BUILT()

                                void InvInterface::HideItemButtons() NOT_BUILT()

                                    void InvInterface::PressedItemButton(int buttonNum) NOT_BUILT()

                                        void InvInterface::ShowTarget(Shared<InvItem> item) NOT_BUILT()

                                            void InvInterface::ShowTarget(Ref<PlayfieldObject> myObject,
                                                                          std::string myTargetType) NOT_BUILT()

                                                void InvInterface::ShowOrHideTarget(Shared<InvItem> item) NOT_BUILT()

                                                    void InvInterface::ShowTarget2() NOT_BUILT()

                                                        void InvInterface::CombineItem(Shared<InvItem> myItem,
                                                                                       int mySlotNum) NOT_BUILT()

                                                            void InvInterface::HideTarget() NOT_BUILT()

                                                                void InvInterface::TargetAnywhere(Vec2 myPos,
                                                                                                  bool pressedButton)
                                                                    NOT_BUILT()

}  // namespace gorvanth
