#include "menus/characters/character_creation.h"

namespace gorvanth {

CharacterCreation::CharacterCreation() = default;

CharacterCreation::~CharacterCreation() = default;

void CharacterCreation::OpenCharacterCreation(bool resetting) NOT_BUILT()

Routine CharacterCreation::ScrollingMenuCoroutine() NOT_BUILT({})

void CharacterCreation::PushedButton(Ref<ButtonHelper> myButton, bool isDelete) NOT_BUILT()

void CharacterCreation::ShowDetails(Ref<ButtonHelper> myButton) NOT_BUILT()

void CharacterCreation::IncreaseAppearance(std::string statName) NOT_BUILT()

void CharacterCreation::DecreaseAppearance(std::string statName) NOT_BUILT()

void CharacterCreation::RandomizeAppearance() NOT_BUILT()

void CharacterCreation::IncreaseStat(std::string statName) NOT_BUILT()

void CharacterCreation::DecreaseStat(std::string statName) NOT_BUILT()

void CharacterCreation::LoadCharacterLight(int slotNum, bool secondTry) NOT_BUILT()

void CharacterCreation::SaveCharacter() NOT_BUILT()

void CharacterCreation::OpenCancelPrompt() NOT_BUILT()

void CharacterCreation::DoSave() NOT_BUILT()

void CharacterCreation::DoDelete() NOT_BUILT()

void CharacterCreation::DoClearCharacter() NOT_BUILT()

void CharacterCreation::CloseFromCancelPrompt() NOT_BUILT()

void CharacterCreation::CloseLoad() NOT_BUILT()

void CharacterCreation::CloseCancelPrompt() NOT_BUILT()

void CharacterCreation::CloseSavePrompt() NOT_BUILT()

void CharacterCreation::CloseDeletePrompt() NOT_BUILT()

void CharacterCreation::CloseClearCharacterPrompt() NOT_BUILT()

void CharacterCreation::CloseWorkshopSubmitPrompt() NOT_BUILT()

void CharacterCreation::CloseWorkshopSubmission() NOT_BUILT()

void CharacterCreation::CloseNotification() NOT_BUILT()

void CharacterCreation::CloseAll() NOT_BUILT()

}  // namespace gorvanth
