// The per-player arrays of the session that a save keeps, each beside the field of the save that holds it. Writing and
// reading walk the same pairs, so an array is restored from the field it was saved in.
#pragma once

#include "core/session_data.h"
#include "save/save_game_data.h"

namespace gorvanth {

struct SavedEquipmentField {
    SaveGameData::Slots<Shared<InvItemLight>> SaveGameData::* saved;
    SessionData::Slots<Shared<InvItem>> SessionData::* live;
};

inline constexpr SavedEquipmentField kSavedEquipment[] = {
    {&SaveGameData::equippedWeapon, &SessionData::equippedWeapon},
    {&SaveGameData::equippedSpecialAbility, &SessionData::equippedSpecialAbility},
    {&SaveGameData::equippedArmor, &SessionData::equippedArmor},
    {&SaveGameData::equippedArmorHead, &SessionData::equippedArmorHead},
    {&SaveGameData::defaultArmorHead, &SessionData::defaultArmorHead},
};

struct SavedColourField {
    SaveGameData::Slots<Shared<Color32Light>> SaveGameData::* saved;
    SessionData::Slots<Color> SessionData::* live;
};

inline constexpr SavedColourField kSavedColours[] = {
    {&SaveGameData::skinColor, &SessionData::skinColor},
    {&SaveGameData::hairColor, &SessionData::hairColor},
    {&SaveGameData::facialHairColor, &SessionData::facialHairColor},
    {&SaveGameData::bodyColor, &SessionData::bodyColor},
    {&SaveGameData::legsColor, &SessionData::legsColor},
    {&SaveGameData::eyesColor, &SessionData::eyesColor},
};

}  // namespace gorvanth
