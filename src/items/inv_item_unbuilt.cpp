/*
 * Defines InvItem methods for using, combining, stealing, dropping and comparing items through the
 * NOT_BUILT macro instead of written-out bodies. The macro's argument fits the return type: empty
 * for void, false for bool, 0 for the comparison and empty braces for the tooltip routine. No
 * method here reads the item's fields or calls another.
 */
#include "items/inv_item.h"

namespace gorvanth {

// The parentheses stay empty because the method returns void; a method with a result needs a value
// of its own type there.
void InvItem::OperateItem() NOT_BUILT()

void InvItem::UseItem() NOT_BUILT()

Routine InvItem::TooltipCheck(Ref<Agent> myAgent) NOT_BUILT({})

bool InvItem::TargetObject(Ref<PlayfieldObject> otherObject, std::string combineType) NOT_BUILT(false)

bool InvItem::CombineItems(Shared<InvItem> otherItem, int otherSlotNum, std::string combineType, Ref<Agent> myAgent)
    NOT_BUILT(false)

void InvItem::addStatusEffect(Ref<Agent> affectedAgent, Ref<Agent> damagerAgent) NOT_BUILT()

void InvItem::addStatusEffectFromContents(Ref<Agent> affectedAgent, Ref<Agent> damagerAgent) NOT_BUILT()

void InvItem::ShowPickingUpText(Ref<Agent> myAgent) NOT_BUILT()

void InvItem::ShowDropDownText(Ref<Agent> myAgent) NOT_BUILT()

bool InvItem::ShouldAutoToolBar() const NOT_BUILT(false)

int InvItem::CompareTo(const Shared<InvItem> & item) const NOT_BUILT(0)

bool InvItem::CanSteal(Ref<Agent> myAgent) const NOT_BUILT(false)

bool InvItem::CantDrop(std::string_view agentName) const NOT_BUILT(false)

bool InvItem::CantDrop(Ref<Agent> myAgent) const NOT_BUILT(false)

bool InvItem::CharacterExclusiveSpecificCharacter(std::string_view agentName) const NOT_BUILT(false)

bool InvItem::CharacterExclusiveSpecificCharacter(Ref<Agent> myAgent) const NOT_BUILT(false)

bool InvItem::StealFromInnocent(Ref<Agent> agentGettingPoints) const NOT_BUILT(false)

bool InvItem::IsRealWeapon(Ref<Agent> myAgent) const NOT_BUILT(false)

bool InvItem::CanSplitStack() const NOT_BUILT(false)

}  // namespace gorvanth
