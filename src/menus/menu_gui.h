#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The title and pause menus with all their panels: starting and quitting, options, lobbies and popups.
class MenuGUI : public Component {
public:
    /// The values of the three `...SaveValid` fields.
    static constexpr int kSaveUnchecked = 0;
    static constexpr int kSaveMissing = 1;
    static constexpr int kSaveValid = 2;

    static inline bool DontCheckPre = false;   ///< the current floor is being loaded again
    static inline bool tutorialClose = false;  ///< the tutorial was started from the home base

    MenuGUI();
    ~MenuGUI() override;

    // State
    bool onMenu = false;  ///< stays set for a moment after closing
    bool onMenuReal = false;
    bool titleScreen = false;
    bool firstStartup = false;
    bool onFirstUserSelect = false;
    bool startingGame = false;
    bool endedGame = false;
    bool runOver = false;  ///< the arcade mode's run has reached its end
    bool demoOver = false;
    bool genericJustClosed = false;
    bool closingAllMenus = false;

    // Saved runs
    int offlineSaveValid = 0;
    int onlineHostSaveValid = 0;
    int onlineClientSaveValid = 0;
    bool canResumeSavedGame = false;
    bool canResumeSavedMultGame = false;

    // Elements
    Ref<Node> resumeGame;
    Ref<Node> nuggetSlot;
    Ref<Node> blackScreen;
    Ref<Node> multiplayerMenu;
    Ref<Node> multiplayerHost;
    Ref<Node> controlMapper;
    Ref<Node> controlMapperCanvas;
    Ref<Node> controlMapper2;
    Ref<Node> controlMapper2Canvas;
    Ref<CanvasGroup> blackScreenCanvasGroup;
    Ref<Label> mutatorList;
    Ref<Label> instructionText;
    Ref<LogoMenu> logoMenu;
    Ref<FeedbackForm> feedbackForm;
    Ref<MailingList> mailingList;

    // Selection and popups
    Ref<Selectable> curSelected;
    Ref<Selectable> previousCurSelected;
    Ref<ScrollBar> curScrollBar;
    float curNumChoices = 0.0f;
    std::string yesNoType;
    std::string notificationType;
    std::string virtualKeyboardType;

    // The room being joined
    std::string myCurrentLobbyID;
    std::string myCurrentPassword;
    std::string myRealPassword;

    void RealAwake();
    void OpenMainMenu();
    void CloseMainMenu();
    void CloseCurrentMenu();
    void CloseAllMenus();
    void FadeIn();
    void OpenReadThis();
    void SetInstructionText();
    void SetupMenuText();
    void MousedOverInstructionText(std::string type);
    /// Moves the selection among the shown controls with a pad, and presses the selected one.
    void GamepadNavigation();
    void setCurrentSelect(Ref<Selectable> selection);
    Routine GenericJustClosed();

    // Starting and resuming
    void PressedStartGame(int numPlayers);
    void PressedReturnToGame();
    void PressedRestartGame();
    void WakeUPButtonReturnGame();
    void FindRandomMutators();
    void SetSplitScreen(bool split);

    // Popups. The text is chosen by `yesNoType` or `notificationType`.
    void OpenYesNoScreen();
    void CloseYesNoScreen();
    void PressedYesButton();
    void PressedNoButton();
    void PressedOKButton();
    void OpenNotification(std::string extraVar = "");
    void OpenNotificationText(std::string text);
    void CloseNotification();

    // Custom content
    List<std::string> GetFullCampaignFileList() const;
    List<std::string> GetFullChunkPackFileList() const;
    Shared<CampaignData> LoadFileCampaign(std::string fileName, bool fromDownloads);
    Shared<ChunkPackData> LoadFileChunkPack(std::string fileName, bool fromDownloads);
    void PressedLoadCampaignReal(Shared<CampaignData> myCampaign);
    void PressedLoadChunkPackReal(Shared<ChunkPackData> myChunkPack);

    // Devices
    void SetResolution(int width, int height, bool fullScreen);
    void SetResolutionAspect();
    void ControllerDisconnected();
    void ChangedUser();
    void ChangeUserMidGame(std::string previousName);
    void AccessVirtualKeyboard();
    void DismissVirtualKeyboard(bool submitted, std::string returnedText);
    /// The short label and the picture of a key or pad button.
    std::string FixText(std::string_view elementName) const;
    const Sprite* GetButtonSprite(std::string_view elementName) const;

    // Online play
    void OpenConnecting();
    void CloseConnecting();
    void OpenPasswordEntry();
    void ClosePasswordEntry();
    void CreateMatchFailed(std::string failReason);
    void JoinMatchFailed(std::string failReason);
    void ListMatchesFailed(std::string failReason, bool useDB);
    void SetClientPlayerName(std::string clientName);
    void SetEndLevelTimerText();
};

}  // namespace gorvanth
