/*
 * Defines the MainGUI methods for the character, list and end-of-run screens, the pad and key
 * navigation and five private routines, with NOT_BUILT in place of a written body. The macro's
 * argument is the value for methods that return something: {} for a Routine or a Ref, false for a
 * bool, and nothing for void. A new entry has to match its declaration in the header exactly,
 * constness included, and takes no semicolon. The constructor and destructor are real definitions
 * and stand apart from that pattern.
 */
#include "hud/main_gui.h"
#include "hud/widgets/dialogue_box.h"

namespace gorvanth {

// Defaulted, so a new GUI starts from the initial values written beside the fields in the header:
// inventoryRestScale 1, nextpad true, every opened flag false. A field added without such a value
// gets only its type's own default, which for a plain int or bool is none.
MainGUI::MainGUI() = default;

// Overrides the base class's virtual destructor, so deleting through a base pointer ends up here.
// The members are then destroyed in the reverse order of their declaration, with no step of its
// own before that.
MainGUI::~MainGUI() = default;

// The two overloads are separate definitions and no default argument joins them, so a call with
// empty brackets always picks this one and never reaches the other by itself.
void MainGUI::HideCharacterSelect() NOT_BUILT()

    void MainGUI::HideCharacterSelect(bool doAnnounce) NOT_BUILT()

        Routine MainGUI::InitialCharacterSelect() NOT_BUILT({})

            Routine MainGUI::SetupCharacters() NOT_BUILT({})

                void MainGUI::ShowCharacterCreation(Ref<PlayfieldObject> otherObject, Ref<Agent> myAgent,
                                                    int slotNumber) NOT_BUILT()

                    void MainGUI::HideCharacterCreation() NOT_BUILT()

                        void MainGUI::ShowScrollingMenu(std::string type, Ref<PlayfieldObject> otherObject,
                                                        Ref<Agent> myAgent) NOT_BUILT()

                            void MainGUI::HideScrollingMenu() NOT_BUILT()

                                void MainGUI::ShowScrollingMenuPersonal(std::string type,
                                                                        Ref<PlayfieldObject> otherObject) NOT_BUILT()

                                    void MainGUI::HideScrollingMenuPersonal() NOT_BUILT()

                                        void MainGUI::HideLocalCoopStuff() NOT_BUILT()

                                            void MainGUI::RemoveQuestNotificationEndGame() NOT_BUILT()

                                                void MainGUI::ReturnQuestNotificationEndGame() NOT_BUILT()

                                                    void MainGUI::ShowStatsScreen() NOT_BUILT()

                                                        void MainGUI::HideStatsScreen() NOT_BUILT()

                                                            void MainGUI::ShowCreditsList() NOT_BUILT()

                                                                void MainGUI::HideCreditsList() NOT_BUILT()

                                                                    void MainGUI::ShowArcadeGUI(
                                                                        std::string textName, std::string imageName,
                                                                        std::string special,
                                                                        Ref<PlayfieldObject> otherObject) NOT_BUILT()

                                                                        void MainGUI::HideArcadeGUI() NOT_BUILT()

                                                                            bool MainGUI::dPadDir(
                                                                                std::string_view dir) const
    NOT_BUILT(false)

        void MainGUI::KeyboardNav() NOT_BUILT()

            void MainGUI::GamepadNav() NOT_BUILT()

                void MainGUI::CharacterCreationCurSelected() NOT_BUILT()

                    void MainGUI::QuestButtonSelect(std::string myDir) NOT_BUILT()

                        Ref<Selectable> MainGUI::findSelectable(std::string dir) NOT_BUILT({})

                            void MainGUI::FakeSelectNewSelection(Ref<Selectable> newSelection) NOT_BUILT()

                                void MainGUI::ReSelect() NOT_BUILT()

                                    Routine MainGUI::ShowCharacterSelect1() NOT_BUILT({})

                                        Routine MainGUI::ShowCharacterSelect2() NOT_BUILT({})

                                            Routine MainGUI::ShowCharacterSelectBox() NOT_BUILT({})

                                                Routine MainGUI::ShowCharacterCreation2() NOT_BUILT({})

                                                    Routine MainGUI::ShowScrollingMenuAsync(std::string type,
                                                                                            Ref<Agent> myAgent)
                                                        NOT_BUILT({})

}  // namespace gorvanth
