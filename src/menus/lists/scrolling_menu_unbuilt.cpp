/*
 * Defines a group of ScrollingMenu methods whose bodies all come from the NOT_BUILT macro. The
 * macro's argument follows the return type: void methods pass nothing, GetSelectable passes {},
 * fillVoteOrRecordRow passes true and pushedBlockedChallenge passes false. The two bool values
 * differ, so they have to be kept apart when lines are copied or moved. The definitions do not
 * refer to one another, and their order here has no effect.
 */
#include "menus/lists/scrolling_menu.h"

namespace gorvanth {

// No braces or semicolon follow the signatures, so the macro has to supply the whole function
// body. To write a method out, remove its line here in the same change: a second definition of the
// same member function breaks the one-definition rule and normally stops the build at link time.
// The signature must go on matching the class declaration, including references such as the int&
// of GetSelectable. The indentation that grows down the file has no meaning; the definitions all
// stand side by side at namespace level.
void ScrollingMenu::followScrollPhone() NOT_BUILT()

    void ScrollingMenu::UpdateOtherVisibleMenus(std::string myMenuType) NOT_BUILT()

        void ScrollingMenu::DoDetailsScroll(float scrollDelta) NOT_BUILT()

            void ScrollingMenu::CountdownFinished() NOT_BUILT()

                Ref<Selectable> ScrollingMenu::GetSelectable(int& curSelectedChild) NOT_BUILT({})

                    void ScrollingMenu::ShowDetails(Ref<ButtonHelper> myButton) NOT_BUILT()

                        void ScrollingMenu::UpdateActiveCount() NOT_BUILT()

                            void ScrollingMenu::RefreshLoadouts(bool changeLoadouts) NOT_BUILT()

                                void ScrollingMenu::SetupChallenges(Shared<ButtonData> myButtonData,
                                                                    Shared<Unlock> myUnlock) NOT_BUILT()

                                    void ScrollingMenu::SetupItemUnlocks(Shared<ButtonData> myButtonData,
                                                                         Shared<Unlock> myUnlock) NOT_BUILT()

                                        void ScrollingMenu::SetupFreeItems(Shared<ButtonData> myButtonData,
                                                                           Shared<Unlock> myUnlock) NOT_BUILT()

                                            void ScrollingMenu::SetupTraitUnlocks(Shared<ButtonData> myButtonData,
                                                                                  Shared<Unlock> myUnlock) NOT_BUILT()

                                                void ScrollingMenu::SetupLoadouts(Shared<ButtonData> myButtonData,
                                                                                  Shared<Unlock> myUnlock) NOT_BUILT()

                                                    void ScrollingMenu::SetupCharacterSelect(
                                                        Shared<ButtonData> myButtonData,
                                                        std::string agentName) NOT_BUILT()

                                                        void ScrollingMenu::SetupConfigs(
                                                            Shared<ButtonData> myButtonData,
                                                            Shared<ConfigSaveData> myData) NOT_BUILT()

                                                            void ScrollingMenu::SetupUpgradeTraits(
                                                                Shared<ButtonData> myButtonData,
                                                                Shared<Unlock> myUnlock) NOT_BUILT()

                                                                void ScrollingMenu::SetupRemoveTraits(
                                                                    Shared<ButtonData> myButtonData,
                                                                    Shared<Unlock> myUnlock) NOT_BUILT()

                                                                    void ScrollingMenu::SetupChangeTraitsRandom(
                                                                        Shared<ButtonData> myButtonData,
                                                                        Shared<Unlock> myUnlock) NOT_BUILT()

                                                                        void ScrollingMenu::GetTraitsRemoveTrait() NOT_BUILT()

                                                                            void ScrollingMenu::GetTraitsChangeTraitRandom() NOT_BUILT()

                                                                                bool ScrollingMenu::fillVoteOrRecordRow(
                                                                                    Shared<ButtonData> row,
                                                                                    int rowNum) NOT_BUILT(true)

                                                                                    bool ScrollingMenu::pushedBlockedChallenge(
                                                                                        Ref<ButtonHelper>
                                                                                            myButton) NOT_BUILT(false)

                                                                                        void ScrollingMenu::pushedChallenge(
                                                                                            Ref<ButtonHelper> myButton,
                                                                                            Shared<ButtonData>
                                                                                                row) NOT_BUILT()

                                                                                            void ScrollingMenu::pushedFloor(
                                                                                                Ref<ButtonHelper>
                                                                                                    myButton,
                                                                                                Shared<ButtonData>
                                                                                                    row) NOT_BUILT()

                                                                                                void ScrollingMenu::pushedUnlock(
                                                                                                    Ref<ButtonHelper>
                                                                                                        myButton,
                                                                                                    Shared<ButtonData>
                                                                                                        row) NOT_BUILT()

                                                                                                    void ScrollingMenu::pushedFreeItem(
                                                                                                        Ref<ButtonHelper>
                                                                                                            myButton,
                                                                                                        Shared<
                                                                                                            ButtonData>
                                                                                                            row) NOT_BUILT()

                                                                                                        void ScrollingMenu::pushedCharacter(
                                                                                                            Ref<ButtonHelper>
                                                                                                                myButton,
                                                                                                            Shared<
                                                                                                                ButtonData>
                                                                                                                row) NOT_BUILT()

                                                                                                            void ScrollingMenu::pushedLoadout(
                                                                                                                Ref<ButtonHelper>
                                                                                                                    myButton,
                                                                                                                Shared<
                                                                                                                    ButtonData>
                                                                                                                    row) NOT_BUILT()

                                                                                                                void ScrollingMenu::pushedReward(
                                                                                                                    Ref<ButtonHelper>
                                                                                                                        myButton,
                                                                                                                    Shared<
                                                                                                                        ButtonData>
                                                                                                                        row) NOT_BUILT()

                                                                                                                    void ScrollingMenu::pushedLevelFeeling(
                                                                                                                        Ref<ButtonHelper>
                                                                                                                            myButton,
                                                                                                                        Shared<
                                                                                                                            ButtonData>
                                                                                                                            row) NOT_BUILT()

                                                                                                                        void ScrollingMenu::pushedTraitChange(
                                                                                                                            Ref<ButtonHelper>
                                                                                                                                myButton,
                                                                                                                            Shared<
                                                                                                                                ButtonData>
                                                                                                                                row) NOT_BUILT()

                                                                                                                            void ScrollingMenu::pushedConfig(
                                                                                                                                Ref<ButtonHelper>
                                                                                                                                    myButton,
                                                                                                                                Shared<
                                                                                                                                    ButtonData>
                                                                                                                                    row)
                                                                                                                                NOT_BUILT()

}  // namespace gorvanth
