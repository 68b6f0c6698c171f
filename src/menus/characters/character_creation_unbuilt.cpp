#include "menus/characters/character_creation.h"

namespace gorvanth {

void CharacterCreation::DoLoad(std::string characterName) NOT_BUILT() void CharacterCreation::ToggleDeleteMode()
    NOT_BUILT() void CharacterCreation::PressedSave() NOT_BUILT() void CharacterCreation::PressedLoad()
        NOT_BUILT() void CharacterCreation::OpenWorkshopSubmission()
            NOT_BUILT() void CharacterCreation::CheckInputName(std::string text)
                NOT_BUILT() void CharacterCreation::CheckInputDescription(std::string text)
                    NOT_BUILT() void CharacterCreation::DoDelete() NOT_BUILT() void CharacterCreation::CloseLoad()
                        NOT_BUILT() void CharacterCreation::CloseWorkshopSubmission() NOT_BUILT()

}  // namespace gorvanth
