#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A player's strip of HUD slots: weapon, money, armour and special ability.
class BuffDisplay : public Component {
public:
    void onCreate() override;
    void RealStart();
    void RealStartB();
    void AddSpecialAbility();
    void RemoveSpecialAbility();
    /// `armorType` is "Armor" or "ArmorHead".
    void AddArmor(std::string armorType);
    void RemoveArmor(std::string armorType);
    void AddArmor2(std::string armorType);
    void LateUpdateBuffDisplay();

    Ref<Agent> agent;
    const Template* equippedItemSlotPrefab = nullptr;  ///< one slot; the strip's own when the HUD gives none
    Ref<Node> myArmorSlot;
    Ref<Node> myArmorHeadSlot;
    Ref<Node> mySpecialAbilitySlot;
    Ref<EquippedItemSlot> specialAbilitySlot;
    Ref<EquippedItemSlot> weaponSlot;
    Ref<MoneySlot> moneySlot;
    List<Ref<Node>> myBuffs;  ///< the extra slots, in strip order
    List<Ref<EquippedItemSlot>> myArmors;
    Vec3 originalPos;
    bool hasSpecialAbility = false;
    bool realStarted = false;

private:
    /// A slot of the strip, under it and named for what it shows, at the end of the row.
    Ref<Node> makeSlot(std::string name);
};

}  // namespace gorvanth
