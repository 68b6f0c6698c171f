#include "menus/characters/character_creation.h"

namespace gorvanth {

void CharacterCreation::LoadCharacter(std::string characterName, bool secondTry) NOT_BUILT()

    void CharacterCreation::LoadCharacterLight(int slotNum, bool secondTry) NOT_BUILT()

        void CharacterCreation::SaveCharacter() NOT_BUILT()

            void CharacterCreation::DoLoad(std::string characterName) NOT_BUILT()

                void CharacterCreation::ToggleDeleteMode() NOT_BUILT()

                    void CharacterCreation::PressedSave() NOT_BUILT()

                        void CharacterCreation::PressedLoad() NOT_BUILT()

                            void CharacterCreation::PressedClearCharacter() NOT_BUILT()

                                void CharacterCreation::OpenCancelPrompt() NOT_BUILT()

                                    void CharacterCreation::OpenDeletePrompt(std::string characterName) NOT_BUILT()

                                        void CharacterCreation::OpenWorkshopSubmission() NOT_BUILT()

                                            void CharacterCreation::CheckInputName(std::string text) NOT_BUILT()

                                                void CharacterCreation::CheckInputDescription(
                                                    std::string text) NOT_BUILT()

                                                    void CharacterCreation::DoSave() NOT_BUILT()

                                                        void CharacterCreation::DoDelete() NOT_BUILT()

                                                            void CharacterCreation::DoClearCharacter() NOT_BUILT()

                                                                void CharacterCreation::CloseFromCancelPrompt() NOT_BUILT()

                                                                    void CharacterCreation::CloseLoad() NOT_BUILT()

                                                                        void CharacterCreation::CloseCancelPrompt() NOT_BUILT()

                                                                            void CharacterCreation::CloseSavePrompt() NOT_BUILT()

                                                                                void CharacterCreation::CloseDeletePrompt() NOT_BUILT()

                                                                                    void CharacterCreation::
                                                                                        CloseClearCharacterPrompt() NOT_BUILT()

                                                                                            void CharacterCreation::
                                                                                                CloseWorkshopSubmitPrompt() NOT_BUILT()

                                                                                                    void CharacterCreation::
                                                                                                        CloseWorkshopSubmission()
                                                                                                            NOT_BUILT()

                                                                                                                void CharacterCreation::
                                                                                                                    CloseNotification()
                                                                                                                        NOT_BUILT()

}  // namespace gorvanth
