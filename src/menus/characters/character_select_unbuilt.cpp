/*
 * Gives members of CharacterSelect definitions whose bodies are the NOT_BUILT macro, so that calls
 * to them link. Members with a result hand the macro a value: an empty list for AllAgentNames,
 * false for OpenedForAWhile. OpenCreationForMobile and the slot overload of CheckCreation have
 * full bodies in character_select_touch.cpp, and a program may define a member only once, so it
 * links either this unit or that one.
 */
#include "menus/characters/character_select.h"

namespace gorvanth {

// Defaulted here and not in the class, so its code belongs to this unit; initialisers written at
// the members still apply.
CharacterSelect::CharacterSelect() = default;

CharacterSelect::~CharacterSelect() = default;

// The macro stands where the braces would, with no semicolon after it; a member that gets a full
// body elsewhere must lose its line here.
void CharacterSelect::FakeStart() NOT_BUILT()

    void CharacterSelect::RealStart() NOT_BUILT()

        void CharacterSelect::RealStartB() NOT_BUILT()


                void CharacterSelect::SetupCharacters2() NOT_BUILT()

                    void CharacterSelect::RefreshSuperSpecials() NOT_BUILT()

                        void CharacterSelect::UnlockAgent(std::string agentName) NOT_BUILT()

                            void CharacterSelect::AddCustomCharacter(int slotNum) NOT_BUILT()

                                void CharacterSelect::RemoveCustomCharacter(std::string agentName) NOT_BUILT()

                                    void CharacterSelect::OpenCreationForMobile() NOT_BUILT()

                                        List<std::string> CharacterSelect::AllAgentNames() const NOT_BUILT({})

                                            bool CharacterSelect::OpenedForAWhile() const
    NOT_BUILT(false)

        void CharacterSelect::SetupSlotAgent(int n, std::string mySlotAgentType, Ref<Agent> curPlayer) NOT_BUILT()

            void CharacterSelect::CheckCreation(Ref<InvSlot> slot) NOT_BUILT()

                void CharacterSelect::AcceptChoice() NOT_BUILT()

                    void CharacterSelect::AcceptChoice(int playerIndex) NOT_BUILT()

                        void CharacterSelect::UnAcceptChoice(int playerIndex) NOT_BUILT()

                            void CharacterSelect::UnAcceptChoice(int playerIndex, bool doAnnounce,
                                                                 bool sendChatAnnouncement) NOT_BUILT()

                                void CharacterSelect::ChangeHairType(std::string dir, Ref<Agent> curPlayer) NOT_BUILT()

                                    void CharacterSelect::ChangeHairColor(std::string dir,
                                                                          Ref<Agent> curPlayer) NOT_BUILT()

                                        void CharacterSelect::ChangeFacialHairType(std::string dir,
                                                                                   Ref<Agent> curPlayer) NOT_BUILT()

                                            void CharacterSelect::ChangeSkinColor(std::string dir, Ref<Agent> curPlayer)
                                                NOT_BUILT()

}  // namespace gorvanth
