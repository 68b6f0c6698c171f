#include "menus/menu_gui.h"

namespace gorvanth {

MenuGUI::MenuGUI() = default;

MenuGUI::~MenuGUI() = default;

void MenuGUI::RealAwake() NOT_BUILT()

    void MenuGUI::CloseMainMenu() NOT_BUILT()

        void MenuGUI::CloseCurrentMenu() NOT_BUILT()

            void MenuGUI::CloseAllMenus() NOT_BUILT()

                void MenuGUI::FadeIn() NOT_BUILT()

                    void MenuGUI::OpenReadThis() NOT_BUILT()

                        void MenuGUI::SetInstructionText() NOT_BUILT()

                            void MenuGUI::SetupMenuText() NOT_BUILT()

                                void MenuGUI::setCurrentSelect(Ref<Selectable> selection) NOT_BUILT()

                                    Routine
    MenuGUI::GenericJustClosed() NOT_BUILT({})

        void MenuGUI::PressedStartGame(int numPlayers) NOT_BUILT()

            void MenuGUI::PressedReturnToGame() NOT_BUILT()

                void MenuGUI::PressedRestartGame() NOT_BUILT()

                    void MenuGUI::WakeUPButtonReturnGame() NOT_BUILT()

                        void MenuGUI::FindRandomMutators() NOT_BUILT()

                            void MenuGUI::OpenYesNoScreen() NOT_BUILT()

                                void MenuGUI::CloseYesNoScreen() NOT_BUILT()

                                    void MenuGUI::PressedYesButton() NOT_BUILT()

                                        void MenuGUI::PressedNoButton() NOT_BUILT()

                                            void MenuGUI::PressedOKButton() NOT_BUILT()

                                                void MenuGUI::GamepadNavigation() NOT_BUILT()

                                                    void MenuGUI::OpenNotification(std::string extraVar) NOT_BUILT()

                                                        void MenuGUI::OpenNotificationText(std::string text) NOT_BUILT()

                                                            void MenuGUI::CloseNotification() NOT_BUILT()

                                                                List<std::string> MenuGUI::GetFullCampaignFileList()
                                                                    const
    NOT_BUILT({})

        List<std::string> MenuGUI::GetFullChunkPackFileList() const
    NOT_BUILT({})

        Shared<CampaignData> MenuGUI::LoadFileCampaign(std::string fileName, bool fromDownloads) NOT_BUILT({})

            Shared<ChunkPackData> MenuGUI::LoadFileChunkPack(std::string fileName, bool fromDownloads) NOT_BUILT({})

                void MenuGUI::PressedLoadCampaignReal(Shared<CampaignData> myCampaign) NOT_BUILT()

                    void MenuGUI::PressedLoadChunkPackReal(Shared<ChunkPackData> myChunkPack) NOT_BUILT()

                        void MenuGUI::SetResolution(int width, int height, bool fullScreen) NOT_BUILT()

                            void MenuGUI::ControllerDisconnected() NOT_BUILT()

                                void MenuGUI::ChangedUser() NOT_BUILT()

                                    void MenuGUI::ChangeUserMidGame(std::string previousName) NOT_BUILT()

                                        void MenuGUI::AccessVirtualKeyboard() NOT_BUILT()

                                            void MenuGUI::DismissVirtualKeyboard(bool submitted,
                                                                                 std::string returnedText) NOT_BUILT()

                                                void MenuGUI::OpenConnecting() NOT_BUILT()

                                                    void MenuGUI::CloseConnecting() NOT_BUILT()

                                                        void MenuGUI::OpenPasswordEntry() NOT_BUILT()

                                                            void MenuGUI::ClosePasswordEntry() NOT_BUILT()

                                                                void MenuGUI::CreateMatchFailed(std::string failReason)
                                                                    NOT_BUILT()

                                                                        void MenuGUI::JoinMatchFailed(
                                                                            std::string failReason) NOT_BUILT()

                                                                            void MenuGUI::ListMatchesFailed(
                                                                                std::string failReason,
                                                                                bool useDB) NOT_BUILT()

                                                                                void MenuGUI::SetClientPlayerName(
                                                                                    std::string clientName) NOT_BUILT()

                                                                                    void MenuGUI::SetEndLevelTimerText()
                                                                                        NOT_BUILT()

}  // namespace gorvanth
