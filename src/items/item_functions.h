#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// What items do when they are used, combined, aimed at something or worn. It has no state.
class ItemFunctions {
public:
    static void UseItem(Shared<InvItem> item, Ref<Agent> agent);
    static void UseItemAnim(Shared<InvItem> item, Ref<Agent> agent);

    // These act when `combineType` is "Combine", and otherwise only tell whether they could
    static bool CombineItems(Shared<InvItem> item, Ref<Agent> agent, Shared<InvItem> otherItem, int slotNum,
                             std::string combineType);
    static bool TargetObject(Shared<InvItem> item, Ref<Agent> agent, Ref<PlayfieldObject> otherObject,
                             std::string combineType);

    // Effects
    static int DetermineHealthChange(Shared<InvItem> item, Ref<Agent> agent);
    static void GiveFollowersHealth(Ref<Agent> agent, int healthNum);
    static void EquipArmor(Shared<InvItem> item, Ref<Agent> agent);
    static void UnequipArmor(Shared<InvItem> item, Ref<Agent> agent);
    static void AddToWaterPistol(Shared<InvItem> myItem, Ref<Agent> agent, std::string myStatusEffect,
                                 bool identifiedContents, bool filledExternally);
};

}  // namespace gorvanth
