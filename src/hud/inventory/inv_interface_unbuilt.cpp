#include "hud/inventory/inv_interface.h"

namespace gorvanth {

InvInterface::InvInterface() = default;

InvInterface::~InvInterface() = default;

void InvInterface::RealAwake() NOT_BUILT()

void InvInterface::RealAwakeB() NOT_BUILT()

void InvInterface::DirtySlots() NOT_BUILT()

void InvInterface::DirtySlotsMoreTime() NOT_BUILT()

bool InvInterface::RightClickInvInterface() NOT_BUILT(false)

void InvInterface::UpdateInvInterface() NOT_BUILT()

Routine InvInterface::InventoryCoroutine() NOT_BUILT({})

bool InvInterface::onPlayer2QuestSheet() const NOT_BUILT(false)

void InvInterface::ShowTooltip(Vec3 position, Ref<InvSlot> slot, std::string buttonName) NOT_BUILT()

void InvInterface::HideTooltip() NOT_BUILT()

void InvInterface::TooltipUpdate() NOT_BUILT()

float InvInterface::MobileToolTipLocation() const NOT_BUILT(0)

void InvInterface::setMobileToolTipLocation(float value) NOT_BUILT()

void InvInterface::SetTooltipPosition(std::string yPos, std::string overUnder) NOT_BUILT()

Routine InvInterface::SwitchTooltip(Ref<InvSlot> slot) NOT_BUILT({})

std::string InvInterface::AddSyringeText(Shared<InvItem> item, bool isTitle) const NOT_BUILT({})

std::string InvInterface::AddSyringeStatusText(std::string_view myContents) const NOT_BUILT({})

void InvInterface::ShowCursorText(std::string myText, CursorTextOptions options) NOT_BUILT()

void InvInterface::HideCursorText() NOT_BUILT()

void InvInterface::HideItemButtons() NOT_BUILT()

void InvInterface::PressedItemButton(int buttonNum) NOT_BUILT()

void InvInterface::ShowTarget(Shared<InvItem> item) NOT_BUILT()

void InvInterface::CombineItem(Shared<InvItem> myItem, int mySlotNum) NOT_BUILT()

void InvInterface::ShowTarget(Ref<PlayfieldObject> myObject, std::string myTargetType) NOT_BUILT()

void InvInterface::ShowOrHideTarget(Shared<InvItem> item) NOT_BUILT()

void InvInterface::HideTarget() NOT_BUILT()

void InvInterface::TargetAnywhere(Vec2 myPos, bool pressedButton) NOT_BUILT()

void InvInterface::ShowDraggedItem(Shared<InvItem> item) NOT_BUILT()

void InvInterface::HideDraggedItem() NOT_BUILT()

void InvInterface::PutDraggedItemBack() NOT_BUILT()

void InvInterface::HideThrownItem() NOT_BUILT()

}  // namespace gorvanth
