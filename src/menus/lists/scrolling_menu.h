#pragma once

#include <limits>
#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The list window for choosing traits, items, unlocks, loadouts, challenges and floors.
/// There is a shared one, and a personal one for each local player. `menuType` chooses what it lists.
class ScrollingMenu : public Component {
public:
    ScrollingMenu();
    ~ScrollingMenu() override;

    // Set by the opener
    Ref<Agent> agent;
    Ref<PlayfieldObject> otherObject;
    std::string menuType;

    // State of the open list
    float timeOnMenu = 0.0f;  ///< seconds since opening
    float numButtons = 0.0f;
    float numButtonsOnScreen = 12.0f;
    float yOffset = 46.0f;  ///< a row's height
    float totalSize = 0.0f;
    float shouldScrolldistance = std::numeric_limits<float>::infinity();
    float unitBarValue = 0.0f;  ///< the phone's scroll-bar fraction of one row
    Ref<ButtonHelper> curSelectedButton;
    int curSelectedButtonNum = 0;
    int curSelectedChildFreeItems = 0;
    bool setInitialSelectedChildFreeItems = false;
    float scrollBarFreeItems = 1.0f;
    int twitchButtonNum = 0;
    bool canPressButtons = true;
    bool usingEfficientScroller = false;
    bool isPersonal = false;
    bool justOpened = false;
    bool refreshing = false;
    bool needSave = false;
    bool hasSetupLoadouts = false;
    bool loadingLoadouts = false;
    bool twitchCountdownOn = false;
    bool twitchCountdownWasOn = false;
    bool _is_touching_scrolling = false;
    float autoScrollVelocity = 0.0f;  ///< of the phone's follow-scrolling
    /// Counts the list's routines; one started for a list closed and opened again in one frame ends the one before.
    int routineGeneration = 0;

    // Prices and pool sizes
    int minTraits = 12;
    int minRewards = 19;
    int activeTraitCount = 0;
    int activeRewardCount = 0;
    int upgradeTraitAdjust = 75;  ///< money per trait value
    int removeTraitAdjust = 150;
    int changeTraitRandomAdjustPositiveTrait = 35;
    int changeTraitRandomAdjustNegativeTrait = 75;
    int reRollCost = 5;  ///< nuggets for new loadouts
    static inline const std::string coinProNugget = "<sprite=\"Icon\" name=\"Nugget\">";
    static inline const std::string coinProMoney = "<sprite=\"Icon\" name=\"Money\">";

    // Rows and what stands behind them
    List<Shared<ButtonData>> buttonsData;
    List<Shared<Unlock>> listUnlocks;
    List<Shared<Unlock>> loadoutList;
    List<Shared<Unlock>> customTraitList;  ///< what the augmentation booth offers
    List<Shared<Unlock>> smallTraitList;   ///< the level-up offer, in row order
    List<Shared<InvItem>> smallRewardList;
    List<std::string> smallLevelFeelingList;

    // Memory of the level-up offer, cleared at every opening
    std::string usedCategory2;
    std::string usedCategory3;
    bool usedAttribute = false;

    // Details pane
    float MinDetailsScroll = 211.0f;
    float MaxDetailsScroll = 0.0f;
    float DetailsScrollSpeed = 100.0f;
    std::string previousButtonName;

    // Parts of the window
    Ref<Canvas> canvas;
    Ref<Label> titleText;
    Ref<ScrollView> scrollView;
    Ref<ScrollView> scrollViewNew;
    Ref<ScrollView> scrollViewDetails;
    Ref<Node> content;
    Ref<ScrollBar> scrollBar;
    Ref<ScrollBar> scrollBarDetails;
    Ref<Node> details;
    Ref<Label> detailsTitle;
    Ref<Label> detailsText;
    Ref<Label> detailsTextPro;
    Ref<Image> detailsImage;
    Ref<Node> instructionText;
    Ref<Node> instructionMobile;
    Ref<Label> instructionTextMain;
    Ref<Label> instructionText1;
    Ref<Label> instructionText2;
    Ref<Label> instructionText3;
    Ref<Label> instructionText4;
    Ref<Image> instructionTextImage1;
    Ref<Image> instructionTextImage2;
    Ref<Image> instructionTextImage3;
    Ref<Image> instructionTextImage4;
    Ref<Image> instructionTextImage5;
    Ref<Node> instructionTextB;
    Ref<Label> instructionTextB1;
    Ref<Label> instructionTextB2;
    Ref<Label> instructionTextB3;
    Ref<Node> controlInstructions;
    Vec2 instructionText2OriginalPosition;
    Vec2 instructionTextImage2OriginalPosition;
    Ref<InputField> configInputField;
    Ref<Node> configButtons;
    Ref<ScrollerController> scrollerController;
    Ref<MoneySlot> moneySlot;
    Ref<NuggetSlot> nuggetSlot;
    const Sprite* solidObjectButton = nullptr;
    const Sprite* solidObjectButtonSelected = nullptr;
    const Sprite* solidObjectButtonLocked = nullptr;
    const Sprite* solidObjectButtonRed = nullptr;

    void onCreate() override;
    /// The pad keys of the lists of saved configurations, once a frame.
    void onUpdate() override;

    void OpenScrollingMenu();
    void CloseScrollingMenu();
    Routine ScrollingMenuCoroutine();
    Routine JustOpenedYield();
    Routine MakeButtonsVisible();
    Routine ShowMenuDelay(std::string newMenuType, Ref<Agent> myAgent);
    Routine NextLevelDelay();
    Routine PersonalMenuDelay();
    void UpdateOtherVisibleMenus(std::string myMenuType);
    void DoDetailsScroll(float scrollDelta);
    void CountdownFinished();
    /// The cell that shows that row; the row number may be corrected.
    Ref<Selectable> GetSelectable(int& curSelectedChild);
    /// Closes the list through the first player's interface, unless it may not be closed now.
    void TryToCloseMenu();

    std::string DetailsText() const;
    void setDetailsText(std::string text);
    bool IsTouchingScrolling() const { return _is_touching_scrolling; }
    void setIsTouchingScrolling(bool touching) { _is_touching_scrolling = touching; }

    // Rows
    void PushedButton(Ref<ButtonHelper> myButton);
    void ShowDetails(Ref<ButtonHelper> myButton);
    void ShowAgentStats(std::string mySlotAgentType);
    /// Hands out a voted reward after a moment, and closes the list.
    Routine HideRewardsDelay(Ref<ButtonHelper> myButton);
    /// Centres the list on the selected row.
    void TryToConfirmSelected();

    // Unlock lists
    /// Refills `listUnlocks` in the order that the open list shows.
    void SortUnlocks(const List<Shared<Unlock>>& myUnlockList, std::string_view unlockType);
    void ActiveCountFlash();

    // Saved configurations
    void PressedLoadConfigButton();
    void PressedSaveConfigButton(bool forceReplace);
    void PressedDeleteConfigButton();
    void PressedReallyDeleteConfigButton();
    void ConfigTextChanged();
    void ConfigFinishedEntry();
    void AfterInputSaveName(std::string text);
    /// Cuts the name at the first character that a file name may not hold, and puts it in the field.
    void ACheckSaveName(std::string text);
    void SetInstructionText();
    void UpdateActiveCount();
    void RefreshLoadouts(bool changeLoadouts);
    void SetupChallenges(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock);
    void SetupItemUnlocks(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock);
    void SetupFreeItems(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock);
    void SetupTraitUnlocks(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock);
    void SetupLoadouts(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock);
    void SetupCharacterSelect(Shared<ButtonData> myButtonData, std::string agentName);
    void SetupConfigs(Shared<ButtonData> myButtonData, Shared<ConfigSaveData> myData);
    void SetupUpgradeTraits(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock);
    void SetupRemoveTraits(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock);
    void SetupChangeTraitsRandom(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock);
    void RefreshButtonText(int buttonNum, Shared<ButtonData> myButtonData);
    /// The live-stream vote's form, for the row a cell shows.
    void RefreshButtonText(int buttonNum, Ref<ButtonHelper> myButtonHelper);
    void RefreshButtonText(int buttonNum, Ref<ButtonHelper> myButtonHelper, Shared<ButtonData> myButtonData);

    // The level-up trait offer
    Shared<Unlock> FindTrait(int traitNum);
    int FindTraitTier(int myLevel);
    static int FindRealTraitCost(int traitTier);

    // Which traits may be offered
    bool CanHaveTrait(Shared<Unlock> myUnlock);
    bool HasNoCancellations(Shared<Unlock> myUnlock);
    bool TraitOK(Shared<Unlock> myUnlock);

    // These fill `customTraitList`
    void GetTraitsUpgradeTrait();
    void GetTraitsRemoveTrait();
    void GetTraitsChangeTraitRandom();

private:
    static bool isConfigTypeName(std::string_view type);

    // Opening
    void takeParts();
    void placePersonalWindow();
    void prepareDetails();
    void openHead();
    void openSpecialHead();
    void showSlots();
    void showConfigButtonImages();
    void retireRows();
    void buildRows();
    Shared<ButtonData> newRow(int rowNum);
    /// False drops the row.
    bool fillRow(Shared<ButtonData> row, int rowNum, int attempt);
    bool fillOtherRow(Shared<ButtonData> row, int rowNum);
    bool fillVoteOrRecordRow(Shared<ButtonData> row, int rowNum);
    void afterLastTraitTaken();
    void levelEndContinuation();
    Routine afterChoiceWait();

    // The open list's frame
    float barValueCentring(int row) const;
    bool mayClose() const;
    void closeThrough(MainGUI& gui);
    void scrollByWheel();
    std::optional<int> pageTarget(std::string& key);
    void followScrollPhone();

    // Live-stream votes
    bool voteRunsFor(std::string_view type) const;
    void resetVoteCount();
    void startVote();
    void writeVoteTexts();
    void hideVotePanel();

    // Presses, by list
    void markChosen(Ref<ButtonHelper> myButton, ButtonData& row, bool chosen);
    void refreshVisibleRows();
    bool pushedBlockedChallenge(Ref<ButtonHelper> myButton);
    void pushedChallenge(Ref<ButtonHelper> myButton, Shared<ButtonData> row);
    void pushedFloor(Ref<ButtonHelper> myButton, Shared<ButtonData> row);
    void pushedTrait(Ref<ButtonHelper> myButton, Shared<ButtonData> row);
    void pushedUnlock(Ref<ButtonHelper> myButton, Shared<ButtonData> row);
    void pushedFreeItem(Ref<ButtonHelper> myButton, Shared<ButtonData> row);
    void pushedCharacter(Ref<ButtonHelper> myButton, Shared<ButtonData> row);
    void pushedLoadout(Ref<ButtonHelper> myButton, Shared<ButtonData> row);
    void pushedReward(Ref<ButtonHelper> myButton, Shared<ButtonData> row);
    void pushedLevelFeeling(Ref<ButtonHelper> myButton, Shared<ButtonData> row);
    void pushedTraitChange(Ref<ButtonHelper> myButton, Shared<ButtonData> row);
    void pushedConfig(Ref<ButtonHelper> myButton, Shared<ButtonData> row);
    void refuse(Ref<ButtonHelper> myButton, bool showDetails);

    // Rows
    static List<std::string>* loadoutsOf(int player);
    bool prerequisitesMet(Unlock& entry, std::string_view unlockType);
    bool ownedOrPrerequisitesMet(Unlock& entry, std::string_view unlockType);
    void setHiddenName(ButtonData& row, Shared<Unlock> myUnlock);
    void setupUnlockRow(ButtonData& row, Shared<Unlock> myUnlock, std::string_view unlockType,
                        std::string_view nameTable);
    bool inLoadouts(const std::string& name) const;
    void drawLoadout();
    void redressRows(std::string_view myMenuType);
    Routine activeCountFlash();

    // The booth's lists
    void fillCustomTraitList(bool (*test)(const Unlock&));
    int upgradePrice(const Unlock& entry) const;
    int removePrice(const Unlock& entry) const;
    int swapPrice(const Unlock& entry) const;
    void setupTraitChangeRow(ButtonData& row, Shared<Unlock> myUnlock, int price);
    List<Shared<Unlock>> swapCandidates(const Unlock& traded);
    bool paidBooth(int price);

    // Setting the run up
    static int floorStartLevel(std::string_view floor, bool quickGame);
    void switchChallenge(Ref<ButtonHelper> myButton, Shared<ButtonData> row, const Unlock& entry);
    void giveFreeItem(std::string itemName);

    // Details pane
    void recordSelection(Ref<ButtonHelper> myButton);
    void showConfigDetails(const ButtonHelper& cell);
    std::string configText(const ConfigSaveData& record) const;
    void showUnlockDetails(const ButtonHelper& cell, const Unlock& entry);
    std::string lockedText(const Unlock& entry) const;

    // Saved configurations
    std::string configFieldText() const;
    void setConfigFieldText(std::string text);
    void showDeleteButton();
    std::string chosenConfigName() const;
    std::optional<int> selectedConfigSlot() const;
    void reopenConfigs();
    Routine reselectConfigField();
    void configPadKeys();
};

/// Builds the window's parts onto its node: title, list, details pane and instruction lines.
void buildScrollingMenuWindow(Ref<Node> window);

}  // namespace gorvanth
