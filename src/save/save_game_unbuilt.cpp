/*
 * Gives members of SaveGame a body through the NOT_BUILT macro, handing it {} where the member
 * returns a value. Save, Invalidate, CreateSavedGameClient and DepleteContinue are also defined in
 * save_game_write.cpp, so one program can link this file or that one, not both.
 */
#include "save/save_game.h"
#include "effects/status_effect_light.h"

namespace gorvanth {

void SaveGame::Save() NOT_BUILT()

void SaveGame::Load(bool secondTry, bool isMultiplayer) NOT_BUILT()

void SaveGame::LoadClient(bool secondTry) NOT_BUILT()

void SaveGame::LoadClient3() NOT_BUILT()

void SaveGame::Invalidate(bool isMultiplayer) NOT_BUILT()

void SaveGame::CreateSavedGameClient() NOT_BUILT()

void SaveGame::DepleteContinue() NOT_BUILT()

void SaveGame::IsValid(bool isMultiplayer, bool isClient) NOT_BUILT()

Shared<InvItemLight> SaveGame::GetItemLight(Shared<InvItem> myItem) const NOT_BUILT({})

Shared<InvItem> SaveGame::GetItem(Shared<InvItemLight> myItem) const NOT_BUILT({})

StatusEffectLight SaveGame::GetStatusEffectLight(Shared<StatusEffect> myStatusEffect) const NOT_BUILT({})

Shared<StatusEffect> SaveGame::GetStatusEffect(const StatusEffectLight & myStatusEffect) const NOT_BUILT({})

}  // namespace gorvanth
