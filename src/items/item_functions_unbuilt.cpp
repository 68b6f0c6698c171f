/*
 * Defines the ItemFunctions methods through the NOT_BUILT macro in place of written bodies.
 * Methods that return a value hand the macro a result of their own type, false for bool and 0 for
 * int, while void methods hand it nothing. The signatures must match the class declaration
 * exactly, or they do not compile.
 */
#include "items/item_functions.h"

namespace gorvanth {

void ItemFunctions::UseItem(Shared<InvItem> item, Ref<Agent> agent) NOT_BUILT()

void ItemFunctions::UseItemAnim(Shared<InvItem> item, Ref<Agent> agent) NOT_BUILT()

bool ItemFunctions::CombineItems(Shared<InvItem> item, Ref<Agent> agent, Shared<InvItem> otherItem, int slotNum,
    std::string combineType) NOT_BUILT(false)

bool ItemFunctions::TargetObject(Shared<InvItem> item, Ref<Agent> agent, Ref<PlayfieldObject> otherObject,
    std::string combineType) NOT_BUILT(false)

int ItemFunctions::DetermineHealthChange(Shared<InvItem> item, Ref<Agent> agent) NOT_BUILT(0)

void ItemFunctions::GiveFollowersHealth(Ref<Agent> agent, int healthNum) NOT_BUILT()

void ItemFunctions::EquipArmor(Shared<InvItem> item, Ref<Agent> agent) NOT_BUILT()

void ItemFunctions::UnequipArmor(Shared<InvItem> item, Ref<Agent> agent) NOT_BUILT()

void ItemFunctions::AddToWaterPistol(Shared<InvItem> myItem, Ref<Agent> agent, std::string myStatusEffect,
    bool identifiedContents, bool filledExternally) NOT_BUILT()

}  // namespace gorvanth
