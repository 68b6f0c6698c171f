#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The screen on which up to four local players each pick a built-in or a custom character and its looks, and accept
/// it. The grid's 48 slots are the inventory screen's; the four large previews, the texts beside them and the look
/// rows belong to each player's panel group.
class CharacterSelect : public Component {
public:
    /// The slots of the grid, 6 rows of 8. The four large previews follow them, as slots 48 to 51.
    static constexpr int AgentDisplayCount = 48;
    static constexpr int AgentColumns = 6;
    static constexpr int AgentRows = 8;
    static constexpr int kSlots = AgentDisplayCount + 4;
    static constexpr int kPlayers = 4;
    /// In the order of their slots.
    static constexpr std::string_view kBuiltInCharacters[] = {
        "Hobo",        "Soldier",  "Gangbanger",    "Thief",        "Shopkeeper",  "GangbangerB", "Bartender",
        "Hacker",      "Doctor",   "Scientist",     "Gorilla",      "Cop",         "Vampire",     "Wrestler",
        "Assassin",    "Comedian", "Athlete",       "ShapeShifter", "Businessman", "Werewolf",    "Cannibal",
        "Slavemaster", "Zombie",   "Firefighter",   "Mafia",        "RobotPlayer", "Bouncer",     "Courier",
        "Alien",       "Guard",    "Demolitionist", "MechPilot"};
    /// What "Hobo", "Cop" and "Guard" become once their big quests are done.
    static constexpr std::string_view kAlternateCharacters[] = {"UpperCruster", "Cop2", "Guard2"};
    /// Characters that a build without them leaves out of the list.
    static constexpr std::string_view agentBlackList[] = {
        "Thief", "Cop", "Cop2", "Cannibal", "Demolitionist", "Slavemaster", "Mafia", "Wrestler", "Athlete"};
    static inline int agentCount = 32;  ///< built-in characters; the custom slots come after them
    static int AgentCount() { return agentCount; }

    CharacterSelect();
    ~CharacterSelect() override;

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    // Whose screen it is
    Ref<Agent> agent;  ///< player 1's
    Ref<InvInterface> invInterface;
    Ref<Agent> dummyAgent;  ///< hidden, and dressed as each character to read its looks and texts
    Ref<Canvas> canvas;
    bool awoken = false;

    // The slots
    List<std::string> slotAgentTypes;
    List<std::string> slotAgentTypesComplete;
    Array<Ref<Node>, kSlots> slotAgent;
    Array<bool, kSlots> setSlotAgent = {};
    Array<bool, kSlots> unlocked = {};
    Array<bool, kSlots> armorBehindHair = {};
    Array<bool, kSlots> cantShowHair = {};
    bool resettingSlotAgent = false;
    bool removingCustomCharacter = false;
    bool unlockedNewCharacters = false;
    bool allSlotsLoaded = false;
    bool didSetupCharacters2 = false;
    // By custom slot
    Array<bool, AgentDisplayCount> characterLoaded = {};
    Array<bool, AgentDisplayCount> attemptedCharacterLoad = {};

    // Each player's looks of each character, as grid(player, slot)
    Grid<std::string> hairType;
    Grid<std::string> facialHairType;
    Grid<std::string> hairColor;
    Grid<std::string> facialHairColor;
    Grid<std::string> skinColor;
    Grid<Color> hairColor32;
    Grid<Color> facialHairColor32;
    Grid<Color> skinColor32;
    // The choices that the look rows step through, in their order
    List<std::string> skinColors;
    List<std::string> skinColorsZombie;
    List<std::string> hairTypes;
    List<std::string> facialHairTypes;
    List<std::string> hairColors;

    // By local player
    Array<std::string, kPlayers> curSelected;
    Array<int, kPlayers> curSelectedNum = {};
    Array<Ref<InvSlot>, kPlayers> selectedInvSlot;
    Array<bool, kPlayers> choiceAccepted = {};
    Array<bool, kPlayers> justAcceptedChoice = {};
    Array<Ref<Node>, kPlayers> playerTr;   ///< the panel groups "Player1" to "Player4"
    Array<Ref<Node>, kPlayers> acceptBox;  ///< "AcceptBox1" to "AcceptBox4"
    Array<Ref<Node>, kPlayers> bigSlot;
    Array<Ref<Label>, kPlayers> bigSlotText;
    Array<Ref<Animator>, kPlayers> slotAgentAnimator;
    Array<Ref<Label>, kPlayers> characterSelectStatsText;
    Array<Ref<Label>, kPlayers> characterSelectDescriptionText;
    Array<Ref<Label>, kPlayers> characterSelectQuestBigText;
    Array<Ref<Label>, kPlayers> characterSelectUnlockInfoText;
    Array<Ref<Selectable>, kPlayers> selectableHairType;
    Array<Ref<Selectable>, kPlayers> selectableHairColor;
    Array<Ref<Selectable>, kPlayers> selectableFacialHairType;
    Array<Ref<Selectable>, kPlayers> selectableSkinColor;
    Array<Ref<Selectable>, kPlayers> lastSelected;
    Array<Ref<Selectable>, kPlayers> lastSelectableCosmetic;
    Array<Ref<Node>, kPlayers> instructionText;
    Array<Ref<Label>, kPlayers> instructionText1;
    Array<Ref<Label>, kPlayers> instructionText2;
    Array<Ref<Label>, kPlayers> instructionText3;
    Array<Ref<Label>, kPlayers> instructionText4;
    Array<Ref<Image>, kPlayers> instructionTextImage1;
    Array<Ref<Image>, kPlayers> instructionTextImage2;
    Array<Ref<Image>, kPlayers> instructionTextImage3;
    Array<Ref<Image>, kPlayers> instructionTextImage4;

    // Shared parts of the screen
    Ref<Node> acceptButton;  ///< player 1's
    Ref<Node> characterSelectSelectables1;
    Ref<Node> content;  ///< player 1's "Scroll View/Viewport/Content"
    Ref<InvSlot> fakeSlot;
    Ref<Node> blocker2;
    Ref<Label> statsTextPro;
    Ref<Label> descriptionTextPro;
    Ref<Label> questBigPro;
    Ref<ScrollBar> questBigProScrollbar;
    Ref<Node> mobileCreationButton;
    Ref<Node> mobileRandomButton;
    Ref<CharacterSelectScrollView> mobileScrollView;

    /// A row of looks with the arrows beside it: "Down" (">") steps to the next entry of the row's list, "Up" ("<")
    /// back.
    struct LookRow {
        std::string_view selectable;
        std::string_view down;
        std::string_view up;
        std::string_view caption;  ///< its key in the "Interface" table
    };
    /// Top to bottom, as `selectableHairType` and the three rows after it above.
    static constexpr LookRow kLookRows[] = {
        {"SelectableHairType", "ButtonHairTypeDown", "ButtonHairTypeUp", "HairType"},
        {"SelectableHairColor", "ButtonHairColorDown", "ButtonHairColorUp", "HairColor"},
        {"SelectableFacialHairType", "ButtonFacialHairTypeDown", "ButtonFacialHairTypeUp", "FacialHairType"},
        {"SelectableSkinColor", "ButtonSkinColorDown", "ButtonSkinColorUp", "SkinColor"},
    };

    // The panels' first layout, kept so that a later build starts from it again: by player, the eight panels in the
    // order of `kPanels`
    static constexpr std::string_view kPanels[] = {
        "CharacterSelectStats",      "CharacterSelectDescription", "CharacterSelectBigSlot", "CharacterSelectQuestBig",
        "CharacterSelectUnlockInfo", "CharacterSelectSelectables", "AcceptButton",           "InstructionText"};
    Array<Array<Vec3, 8>, kPlayers> originalPositions = {};
    Vec3 characterBoxesOP;
    Color characterSelectStatsImageOP;
    Color characterSelectStatsPanelEdgesOP;
    Color characterSelectStatsImage2OP;
    Color characterSelectStatsPanelEdges2OP;
    bool setOriginalPositions = false;

    // Timing
    float gamePadTimer = 0;  ///< seconds since the screen was last shown or hidden
    bool justOpened = false;
    /// A text field, the lobby's chat among them, had the keyboard when the screen last looked: the key that ended
    /// its typing is the field's.
    bool fieldHadKeyboard = false;
    float pauseCountdown = 0;  ///< seconds before the run starts once everybody accepted
    bool settingInitialInstructionText = false;
    float _last_press_accept_time = 0;       ///< game time of the last withdrawal that was taken
    float _pressed_accept_time_locker = -1;  ///< unscaled time before which the phone's accept does nothing
    float _enable_start_time = kInfinity;    ///< unscaled time at which the screen was last shown

    // Start-up
    void FakeStart();
    /// Writes the screen's title, the captions of its look rows and its accept button in the game's language, as the
    /// first start does; a floor that reads a new language calls it again.
    void SetCaptions();
    void RealStart();
    void RealStartB();
    void RealStartB2();
    void SetupCharacters();
    Routine SetInstructionTextWhenPossible();
    void LoadCharacters();
    Routine LoadCharacters2();
    bool OpenedForAWhile() const;

    // The slots
    void SetupCharacters2();
    bool IsAgentUnlocked(std::string_view agentName) const;
    void RefreshSuperSpecials();
    void UnlockAgent(std::string agentName);
    void AddCustomCharacter(int slotNum);
    void RemoveCustomCharacter(std::string agentName);
    void RemoveBlackAgents();
    Ref<Node> FindSlot(std::string_view searchName) const;
    List<std::string> AllAgentNames() const;

    // Dressing a preview: `n` is a grid slot, or 48 for the large preview of `curPlayer`
    void SetupSlotAgent(int n, std::string mySlotAgentType, Ref<Agent> curPlayer);
    void HideHighlightImages();
    void ShowPlusImage();
    void MakeSelectablesInteractable(int playerNum, bool isInteractable);

    // Choosing. `playerNum` counts from 0.
    void SelectInitialAgent();
    /// Toggles player 1's choice.
    void AcceptChoice();
    void AcceptChoice(int playerNum);
    /// Refused when it is repeated within a second.
    void UnAcceptChoice(int playerNum);
    void UnAcceptChoice(int playerNum, bool doAnnounce, bool sendChatAnnouncement = true);
    bool isChoiceAccepted() const;
    void RandomCharacter(int playerNum);
    void RandomLooks(int playerNum);
    void LeaveScreen(bool quitCasesToo);
    void OpenCreation(int playerNum, int slotNumber);
    Routine PauseBeforeRestart();
    void SetInstructionText(int playerNum);

    // The phone's buttons
    void AcceptChoiceMobile();
    void RefreashMobileAcceptButton();
    void RandomForMobile();
    void RandomStyleForMobile();
    void ExitForMobile();
    void OpenCreationForMobile();
    void CheckCreation(bool isCustom);
    void CheckCreation(Ref<InvSlot> slot);
    void CheckCreation(InvSlot* slot) = delete;

    // Looks. `dir` is "Up", "Down" or "Random".
    bool CanChangeBodyParts(Ref<Agent> curPlayer, std::string_view bodyPart) const;
    void ChangeHairType(std::string dir, Ref<Agent> curPlayer);
    void ChangeHairColor(std::string dir, Ref<Agent> curPlayer);
    void ChangeFacialHairType(std::string dir, Ref<Agent> curPlayer);
    void ChangeSkinColor(std::string dir, Ref<Agent> curPlayer);
    void ChangeHairType(std::string dir);
    void ChangeHairColor(std::string dir);
    void ChangeFacialHairType(std::string dir);
    void ChangeSkinColor(std::string dir);
    /// Back to the third skin colour of the character's list.
    void ChangeSkinColor(Ref<Agent> curPlayer);
    void MoveToCosmeticChoices(int playerNum);
    void MoveBackFromCosmeticChoices(int playerNum);
    /// The look row under each player's cursor shows it.
    void lightLookRows();

private:
    // Steps of the slot set-up
    void setupBuiltInSlot(int slot);
    void setupCustomSlot(int slot);
    // Kinds of dressing
    void dressGridSlot(int n, const std::string& type);
    void restoreGridSlot(int n, const std::string& type, const Ref<Agent>& curPlayer);
    void dressLargePreview(const std::string& type, const Ref<Agent>& curPlayer);
    void clearLargePreview(const Ref<Agent>& curPlayer);
    /// Leaves the dummy agent with exactly the character's own ability, traits and items.
    void resetDummyForTexts();
    void recordSelection(int p, const Ref<InvSlot>& gridSlot, const Ref<Agent>& curPlayer, bool custom);
    // The texts beside a large preview
    void writeTexts(int p);
    void clearTexts(int p);
    /// The phone shows player 1's texts in boxes that scroll.
    void copyTextsForPhone();
    // Steps of choosing
    std::string initialCharacter(int playerNum) const;
    void reportAcceptToAnalytics() const;
    bool acceptRefused(int playerNum);
    /// The level loader dresses the player's agent from these as the run starts.
    void handLooksToLevel(int playerNum);
    void setAcceptButtonText(std::string_view key);
    void showAcceptFaceOnPhone(int playerNum);
    void showCreationButton(bool shown, const Ref<InvSlot>& slot);
    void reseedRandom();
    List<int> drawableSlots(int playerNum, bool phoneRule) const;
    int drawSlot(int playerNum, bool phoneRule);
    void highlightSlot(int playerNum, int slot);
    void startRestart();
    /// Writes every player's choice into the session and starts the run, or tells the peers.
    void handOverChoices();
    void storeChoice(int playerNum);
    void openLevelForFirstChoice(MainGUI& first);
    void startRun();
    // Steps of the look changes
    void changeLook(std::string_view bodyPart, const std::string& dir, const Ref<Agent>& curPlayer);
    void dressHairStyle(const Ref<Node>& figure, const std::string& style);
    void dressHairColor(const Ref<Node>& figure, int p, int col, const std::string& chosen);
    void dressSkin(const Ref<Node>& figure, const std::string& type, Color skin);
    // Steps of the build
    void takePanels();
    void recordOrRestoreLayout();
    void layOutTwoPlayers();
    void layOutFourPlayers();
    void layOutOnePlayer();
    void colourGroup(int playerNum, Color fill, Color edges, bool statsEdgesOnly);
    void colourLookRows(int playerNum, Color edges);
    void adoptKeptLooks(const SessionDataBig& session);
    void createLookGrids();
    void fillOptionLists();
    void takePhoneParts();
    void keepTouchButtonsClearOfHints();
    // Steps of the update
    void updatePlayer1();
    void updateOtherPlayer(int playerNum);

    /// The one routine that starts the run; a new start ends the one that waits.
    RoutineHandle restartRoutine_;
};

}  // namespace gorvanth
