#include "menus/characters/character_creation.h"

namespace gorvanth {

// clang-format off
void CharacterCreation::OpenWorkshopSubmission() NOT_BUILT()
void CharacterCreation::CloseWorkshopSubmission() NOT_BUILT()
void CharacterCreation::ConsoleCharacterDirectoryLoadCompleted(List<Shared<Record>> objectList) NOT_BUILT()
void CharacterCreation::SubmitWorkshopContent2() NOT_BUILT()
void CharacterCreation::SubmitWorkshopContent3() NOT_BUILT()
void CharacterCreation::FinishedWorkshopSubmit() NOT_BUILT()
void CharacterCreation::WorkshopFail(std::string failReason) NOT_BUILT()
// clang-format on

}  // namespace gorvanth
