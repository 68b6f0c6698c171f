#pragma once

#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The screen on which a custom character is built, saved and loaded: its name, looks, attributes, traits, items,
/// special ability and big quest, priced against a budget of points. One component on the editor's panel, kept for
/// the whole scene; every opening either starts a new character, loads the slot's, or keeps the one under edit.
class CharacterCreation : public Component {
public:
    /// The seven sections, in the order of the tab bar's buttons.
    static constexpr std::string_view kTabs[] = {"Appearance", "Attributes", "Abilities",   "Traits",
                                                 "Items",      "BigQuest",   "BasicDetails"};
    /// The name becomes a folder name.
    static constexpr int kNameLimit = 40;
    static constexpr int kDescriptionLimit = 1000;
    /// The last description that passed the text check.
    static inline std::string _last_safe_description;

    CharacterCreation();
    ~CharacterCreation() override;

    void onCreate() override;
    void onUpdate() override;

    // The character under edit
    std::string nameChosen;
    std::string descriptionChosen;
    std::string bodyType;
    std::string bodyColor;
    std::string hairType;
    std::string hairColor;
    std::string facialHair;
    std::string skinColor;
    std::string legsColor;
    std::string eyesType;
    std::string eyesColor;
    std::string startingHeadPiece;  ///< an item name; empty for none
    // Positions of the looks in their lists, which share codes store
    int IntbodyType = 0;
    int IntbodyColor = 0;
    int InthairType = 0;
    int InthairColor = 0;
    int IntfacialHair = 0;
    int IntskinColor = 0;
    int IntlegsColor = 0;
    int InteyesType = 0;
    int InteyesColor = 0;
    int IntstartingHeadPiece = 0;
    // Attribute levels 0 to 3, shown one higher
    int endurance = 0;
    int strength = 0;
    int accuracy = 0;
    int speed = 0;
    std::string abilityChosen;
    std::string bigQuestChosen;
    List<Shared<Unlock>> traitsChosen;  ///< in the order chosen
    List<Shared<Unlock>> itemsChosen;

    // Points
    int usedPoints = 0;
    int totalPoints = 20;
    int traitCount = 0;
    int traitLimit = 8;
    int itemCount = 0;
    int itemLimit = 8;
    int slotNumber = 0;  ///< counted from the first custom slot
    bool loadedCharacter = false;
    bool needSave = false;  ///< an unlock became available while the lists were filled

    // The choices of each look, filled once; share codes store positions in them, so their order is fixed
    List<std::string> bodyTypes;
    List<std::string> bodyColors;
    List<std::string> hairTypes;
    List<std::string> facialHairTypes;
    List<std::string> hairColors;
    List<std::string> skinColors;
    List<std::string> legsColors;
    List<std::string> eyesTypes;
    List<std::string> eyesColors;
    List<std::string> startingHeadPieces;

    // Screen state
    Ref<Agent> agent;  ///< whose controller drives the editor
    Ref<PlayfieldObject> otherObject;
    std::string menuType;
    std::string selectedSpace;  ///< the section or prompt in front; empty while closed
    std::string previousSelectedSpace;
    std::string previousSelectedSpaceLoad;
    float timeOnMenu = 0.0f;  ///< seconds since opening
    bool showingCharacterCreation = false;
    bool justOpened = false;
    bool justClosed = false;
    bool canPressButtons = true;
    bool cantPressButtons = false;  ///< for one frame around a prompt opening or closing
    bool refreshing = false;
    bool justPressedSortBy = false;
    bool sortByName = true;
    bool usingEfficientScroller = true;
    bool openedAlready = false;
    bool deleteMode = false;
    bool isPressedSave = false;
    /// Counts the closings, so that a save check still running can tell that the editor was left meanwhile.
    int timesClosed = 0;
    bool submittingWorkshopContent = false;
    bool submittedWorkshopContent = false;
    bool failedWorkshopContent = false;
    /// The character could not be written while it was being shared: its own notice tells the result.
    bool writeFailedWhileSharing = false;
    std::string workshopTitle;
    std::string workshopDescription;
    std::string curPublishedFileName;
    std::uint64_t curPublishedFileID = kInvalidPublishedFileID;
    static constexpr std::uint64_t kInvalidPublishedFileID = ~std::uint64_t{0};
    List<std::string> removeCustomCharacters;  ///< taken out of character select when the editor closes

    /// The outline that shows a pad's cursor on the pages and prompts, laid over the selected control.
    Ref<Node> padSelection;

    // Remembered pad selections, per section and per list row
    Ref<Selectable> curSelectedBasicDetails;
    Ref<Selectable> curSelectedAppearance;
    Ref<Selectable> curSelectedAttributes;
    Ref<Selectable> curSelectedTraits;
    Ref<Selectable> curSelectedItems;
    Ref<Selectable> curSelectedAbilities;
    Ref<Selectable> curSelectedBigQuests;
    int curSelectedChildTraits = 0;
    int curSelectedChildItems = 0;
    int curSelectedChildAbilities = 0;
    int curSelectedChildBigQuests = 0;
    Ref<Selectable> previousCurSelectedMenuGUI;
    Ref<Selectable> previousCurSelectedMainGUI;
    Ref<Selectable> previousCurSelectedMainGUILoad;

    // Stream votes on the rows
    int twitchButtonNum = 0;
    bool twitchCountdownOn = false;
    float twitchCountdown = 0.0f;
    int twitchCountdownLimit = 0;

    // The preview
    Ref<Agent> dummyAgent;
    Ref<Node> slotAgent;
    Ref<Node> detailsSlotAgent;

    // The five lists: Load, Traits, Items, Abilities, BigQuests
    List<Shared<ButtonData>> buttonsDataLoad;
    List<Shared<ButtonData>> buttonsDataTraits;
    List<Shared<ButtonData>> buttonsDataItems;
    List<Shared<ButtonData>> buttonsDataAbilities;
    List<Shared<ButtonData>> buttonsDataBigQuests;
    List<Shared<Unlock>> listUnlocksTraits;
    List<Shared<Unlock>> listUnlocksItems;
    List<Shared<Unlock>> listUnlocksAbilities;
    List<Shared<Unlock>> listUnlocksBigQuests;
    float numButtonsLoad = 0.0f;
    float numButtonsTraits = 0.0f;
    float numButtonsItems = 0.0f;
    float numButtonsAbilities = 0.0f;
    float numButtonsBigQuests = 0.0f;
    float numButtonsOnScreen = 16.0f;
    float yOffset = 46.0f;  ///< a row's height
    float totalSizeLoad = 0.0f;
    float totalSizeTraits = 0.0f;
    float totalSizeItems = 0.0f;
    float totalSizeAbilities = 0.0f;
    float totalSizeBigQuests = 0.0f;
    Ref<ScrollView> scrollViewLoad;
    Ref<ScrollView> scrollViewTraits;
    Ref<ScrollView> scrollViewItems;
    Ref<ScrollView> scrollViewAbilities;
    Ref<ScrollView> scrollViewBigQuests;
    Ref<RectNode> contentLoad;
    Ref<RectNode> contentTraits;
    Ref<RectNode> contentItems;
    Ref<RectNode> contentAbilities;
    Ref<RectNode> contentBigQuests;
    Ref<ScrollBar> scrollBarLoad;
    Ref<ScrollBar> scrollBarTraits;
    Ref<ScrollBar> scrollBarItems;
    Ref<ScrollBar> scrollBarAbilities;
    Ref<ScrollBar> scrollBarBigQuests;
    Ref<ScrollerController> scrollerControllerLoad;
    Ref<ScrollerController> scrollerControllerTraits;
    Ref<ScrollerController> scrollerControllerItems;
    Ref<ScrollerController> scrollerControllerAbilities;
    Ref<ScrollerController> scrollerControllerBigQuests;
    List<Ref<Node>> buttonCacheLoad;
    List<Ref<Node>> buttonCacheTraits;
    List<Ref<Node>> buttonCacheItems;
    List<Ref<Node>> buttonCacheAbilities;
    List<Ref<Node>> buttonCacheBigQuests;
    Ref<ButtonHelper> curSelectedButton;  ///< the row last entered
    int curSelectedButtonNum = 0;
    List<Shared<Unlock>> smallTraitList;
    List<Shared<InvItem>> smallRewardList;
    List<std::string> smallLevelFeelingList;
    // Row backgrounds; the plain name is the selected look
    const Sprite* solidObjectButton = nullptr;
    const Sprite* solidObjectButton2 = nullptr;
    const Sprite* solidObjectButtonSelected = nullptr;
    const Sprite* solidObjectButtonSelected2 = nullptr;
    const Sprite* solidObjectButtonLocked = nullptr;
    const Sprite* solidObjectButtonLocked2 = nullptr;
    const Sprite* solidObjectButtonRed = nullptr;
    const Sprite* solidObjectButtonRed2 = nullptr;
    const Sprite* solidObjectButtonGrey = nullptr;
    const Sprite* solidObjectButtonGrey2 = nullptr;

    // Panels
    Ref<Label> titleText;
    Ref<Node> menuSelector;
    Ref<Label> menuSelectorText;
    Array<Ref<Node>, 7> SelectMenuSelectorButtons;
    Ref<Node> basicDetails;
    Ref<Node> appearance;
    Ref<Node> attributesMenu;
    Ref<Node> traitsMenu;
    Ref<Node> itemsMenu;
    Ref<Node> abilitiesMenu;
    Ref<Node> bigQuestsMenu;
    Ref<Node> loadMenu;
    Ref<Label> loadMenuTitleText;
    Ref<Node> pointTally;
    Ref<Label> pointTallyText;
    Ref<Node> savePrompt;
    Ref<Node> workshopSubmitPrompt;
    Ref<Node> clearCharacterPrompt;
    Ref<Node> cancelPrompt;
    Ref<Node> notification;
    Ref<Node> deletePrompt;
    Ref<Node> workshopSubmission;
    Ref<Node> workshopSubmissionOverlay;
    Ref<Node> ShareCodePannel;
    Ref<InputField> ShareCodeInputField;
    Ref<Node> nuggetSlot;

    // Controls
    Ref<Node> strengthButton;
    Ref<Node> enduranceButton;
    Ref<Node> accuracyButton;
    Ref<Node> speedButton;
    Ref<Label> strengthTextAmount;
    Ref<Label> enduranceTextAmount;
    Ref<Label> accuracyTextAmount;
    Ref<Label> speedTextAmount;
    /// Endurance, speed, strength, accuracy.
    Array<Ref<Slider>, 4> Sliders;
    Ref<Node> bodyTypeButton;
    Ref<Node> bodyColorButton;
    Ref<Node> hairTypeButton;
    Ref<Node> hairColorButton;
    Ref<Node> facialHairButton;
    Ref<Node> skinColorButton;
    Ref<Node> legsColorButton;
    Ref<Node> eyesTypeButton;
    Ref<Node> eyesColorButton;
    Ref<Node> startingHeadPieceButton;
    Ref<Node> randomizeButton;
    Ref<Label> bodyTypeText;
    Ref<Label> bodyColorText;
    Ref<Label> hairTypeText;
    Ref<Label> hairColorText;
    Ref<Label> facialHairText;
    Ref<Label> skinColorText;
    Ref<Label> legsColorText;
    Ref<Label> eyesTypeText;
    Ref<Label> eyesColorText;
    Ref<Label> startingHeadPieceText;
    Ref<Node> saveCharacterButton;
    Ref<Node> sortByButton;
    Ref<Label> sortByText;
    Ref<Node> clearCharacterButton;
    Ref<Node> cancelButton;
    Ref<Node> loadButton;
    Ref<Node> phoneAcceptButton;  ///< the phone's only
    Ref<Node> deleteButton;
    Ref<Node> cancelButton2;
    Ref<Node> workshopSubmitButton;
    Ref<Node> characterName;
    Ref<Node> characterDescription;
    Ref<InputField> characterNameField;
    Ref<InputField> descriptionField;

    // Details beside each list
    Ref<Node> detailsLoad;
    Ref<Label> detailsTitleLoad;
    Ref<Label> detailsTextLoad;
    Ref<Image> detailsImageLoad;
    Ref<Node> detailsTraits;
    Ref<Label> detailsTitleTraits;
    Ref<Label> detailsTextTraits;
    Ref<Image> detailsImageTraits;
    Ref<Node> detailsItems;
    Ref<Label> detailsTitleItems;
    Ref<Label> detailsTextItems;
    Ref<Image> detailsImageItems;
    Ref<Node> detailsAbilities;
    Ref<Label> detailsTitleAbilities;
    Ref<Label> detailsTextAbilities;
    Ref<Image> detailsImageAbilities;
    Ref<Node> detailsBigQuests;
    Ref<Label> detailsTitleBigQuests;
    Ref<Label> detailsTextBigQuests;
    Ref<Image> detailsImageBigQuests;
    Ref<Node> detailsAttributes;
    Ref<Label> detailsTitleAttributes;
    Ref<Label> detailsTextAttributes;
    float MinDetailsScroll = 211.0f;
    float MaxDetailsScroll = 0.0f;
    float DetailsScrollSpeed = 100.0f;

    // Instruction lines
    Ref<Node> instructionText;
    Ref<Label> instructionTextMain;
    Ref<Label> instructionText1;
    Ref<Label> instructionText2;
    Ref<Label> instructionText3;
    Ref<Image> instructionTextImage1;
    Ref<Image> instructionTextImage2;
    Ref<Image> instructionTextImage3;
    Ref<Image> instructionTextImage4;
    Ref<Image> instructionTextImageLB;
    Ref<Image> instructionTextImageRB;

    // The width animations of the tally and of the load list's details
    RoutineHandle pointTallySizeCoroutine;
    RoutineHandle loadSelectionSizeCoroutine;
    float pointTallySizeVelocity = 0.0f;

    // Opening
    /// With `resetting` the character under edit is kept, and only the screen and lists are rebuilt.
    void OpenCharacterCreation(bool resetting = false);

    // Looks
    void IncreaseAppearance(std::string statName);
    void DecreaseAppearance(std::string statName);
    void RandomizeAppearance();
    /// For the given hair type, or the current one.
    bool CanHaveFacialHair(std::optional<std::string> OverrideType = std::nullopt) const;
    bool CanHaveStartingHeadpiece(std::optional<std::string> overrideHairtype = std::nullopt) const;
    void ShowSlotAgent();
    void ResetBottomSlotAgent();

    // Texts
    void RefreshText();
    void SetInstructionText();
    void RefreshButtonText(int buttonNum, Ref<ButtonHelper> myButtonHelper, Shared<ButtonData> myButtonData);
    void SetBasicDetails();
    /// Drops symbols and punctuation, but keeps the black circle.
    static std::string cleanName(std::string_view typed);

    // Points
    void CreatePointTallyText();
    /// An item's name, how many come with it where that says something, and its cost.
    static std::string itemLabel(const Unlock& unlock);
    static std::string bigQuestLine(const std::string& bigQuest);
    /// A cost with its colour opened: orange with a plus, or green with its minus for a refund.
    static std::string pointsText(int cost);
    void ResetPointTallySize(bool havebar);
    void ResetPointLoadSelection(bool havebar);
    Routine UptatePointTallySize(bool haveBar);
    Routine UptatePointLoadSelection(bool haveBar);

    // The choice lists
    void SortUnlocks(List<Shared<Unlock>>& myUnlockList, std::string unlockType);
    void SetupTraits(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock);
    void SetupItems(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock);
    void SetupAbilities(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock);
    void SetupBigQuests(Shared<ButtonData> myButtonData, Shared<Unlock> myUnlock);
    bool HasUnlock(std::string_view listType, std::string_view unlockName) const;
    void AddToList(std::string listType, std::string unlockName);
    void RemoveFromList(std::string listType, std::string unlockName);
    void DoCancellations(Ref<ButtonHelper> myButton);
    void PushedButton(Ref<ButtonHelper> myButton, bool isDelete);
    void ClearAllTraits();
    void ClearAllItem();
    bool CanHaveTrait(Shared<Unlock> myUnlock) const;
    Routine ScrollingMenuCoroutine();
    /// Moves the pad's row in the list in front by so many rows, over two frames.
    Routine PageJump(int rows);
    void ShowDetails(Ref<ButtonHelper> myButton);
    void DoDetailsScroll(float scrollDelta);

    // Attributes
    void IncreaseStat(std::string statName);
    void DecreaseStat(std::string statName);
    void SetStat(std::string statName);

    // Navigation
    void IncreaseMenuSelector();
    void DecreaseMenuSelector();
    void SelectMenuSelector(int index);
    void AcceptSelect();
    void DelectSelect();
    void PressedSortBy();
    void CloseCharacterCreation(bool isOpenAgain);
    Routine JustOpenedYield();
    Routine JustClosedYield();
    Routine CantPressButtons();
    Routine MakeButtonsVisible();
    Routine MakeButtonsVisible2();
    Routine SetPreviousCurSelectedChars(bool isOpenAgain);
    Routine SortBySelectableWait();

    // Files
    void LoadCharacter(std::string characterName, bool secondTry);
    void LoadCharacterLight(int slotNum, bool secondTry);
    /// False when the character could not be written, after a notification has said why.
    bool SaveCharacter();
    void DoLoad(std::string characterName);
    void ToggleDeleteMode();
    /// The second stage of a load: with the record a save service handed over, or read from the file.
    void LoadCharacter2(std::string characterName, bool secondTry, bool foundFile, Shared<Record> mySaveObject);
    void LoadCharacterLight2(int slotNum, bool secondTry, bool foundFile, Shared<Record> mySaveObject);
    /// A second later, the first backup takes the saved record and hands its former content to the second.
    Routine BackupCharacter(std::string nameChosen, Shared<SaveCharacterData> data);
    /// Starts `BackupCharacter` here, for a character written by someone else.
    void DoBackupCharacter(std::string nameChosen, Shared<SaveCharacterData> data);
    /// Writes the character's file, the former one becoming the first backup and, a second later, the second.
    void writeCharacterFile(const std::string& name, const Shared<SaveCharacterData>& record);
    /// For debugging a slow save service: the second stage of a load, five seconds late.
    Routine Testt(std::string characterName, bool secondTry, bool foundFile, Shared<Record> mySaveObject);
    /// Deletes the folder and files of the character named in `curDeleting`; its backups stay.
    void DeleteCharacterData();
    /// The position of the first entry equal to the text, or 0.
    static int SetInt(const List<std::string>& myList, std::string_view myString);
    std::string curDeleting;  ///< the saved character that the delete prompt asks about

    // Share codes
    void ShareCodePannel_OnClick();
    /// Puts the code of the character under edit on the clipboard.
    void GetShareCode();
    /// Applies a code, by default the one in the panel's field; a code that cannot be read changes nothing.
    void SetShareCode(std::string baseString = {});
    std::string shareCode();

    // The load list
    void OpenLoad();
    void OpenLoadExtra(List<Shared<SaveCharacterData>> dataList);
    /// Lists the characters that a store's save service keeps.
    Routine OpenLoadAsync();
    /// Lists the characters of the older layout, whose files lay side by side in the characters' folder.
    void OpenLoadOld();
    /// A save service's answer for a row of that listing.
    void OpenLoad2(int buttonNum, Shared<Record> mySaveObject);
    /// For debugging a slow save service: the rows, five seconds late.
    Routine Testt2(List<Shared<SaveCharacterData>> dataList);
    int openLoadCount = 0;  ///< answers received for the rows of the older listing
    /// Waits for the load, then closes the list unless the load failed.
    Routine DoLoad2();
    void SetDeleteMode(bool myMode);
    Routine JustDeleted();
    void PressedImport();
    bool justDeleted = false;  ///< from a delete until the next frame

    // Prompts
    void PressedSave();
    void PressedLoad();
    void PressedClearCharacter();
    void OpenCancelPrompt();
    void OpenDeletePrompt(std::string characterName);
    void DoSave();
    void DoDelete();
    void DoClearCharacter();
    void CloseFromCancelPrompt();
    void CloseLoad();
    void CloseCancelPrompt();
    void CloseSavePrompt();
    void CloseDeletePrompt();
    void CloseClearCharacterPrompt();
    void CloseWorkshopSubmitPrompt();
    void CloseWorkshopSubmission();
    void CloseNotification();
    void CloseAll();
    void OpenNotification(std::string notificationType);
    void OpenSavePrompt();
    /// Moderation of both fields, the name checks, then the save prompt.
    Routine PressedSaveCoroutine();
    /// Whether the character may be saved under the name in the field, which it cleans first.
    bool CheckCanSave();
    void OpenClearCharacterPrompt();
    void CheckInputName(std::string text);
    void CheckInputDescription(std::string text);
    /// Another system's text input answers here; nothing comes of it.
    void AHarmonyInputName(std::string text);
    void AHarmonyInputDescription(std::string text);
    void OpenWorkshopSubmission();
    /// A console's answer to the request for every stored character.
    void ConsoleCharacterDirectoryLoadCompleted(List<Shared<Record>> objectList);
    // The store's steps of sharing the character, after the item exists and after its update is open
    void SubmitWorkshopContent2();
    void SubmitWorkshopContent3();
    void FinishedWorkshopSubmit();
    void WorkshopFail(std::string failReason);
    void PressedCloseWorkshopSubmission();
    void PressSubmitWorkshopContent();
    void OpenWorkshopSubmitPrompt();
    void PressSubmitWorkshopTosButton();
    /// The confirmation's answer: creates the item, or updates the one the character was shared as.
    void SubmitWorkshopContent();
    /// Shows the overlay until the submission's result has been dismissed.
    Routine SubmitWorkshopContentWait();
    void endWorkshopSubmission();
    /// The store's answer can arrive within the frame in which the prompt closes, whose guard would swallow it.
    Routine OpenWorkshopResult(std::string notificationType);
    std::string workshopFolder() const;

    // What the four choice lists share, by list kind ("Traits", "Items", "Abilities", "BigQuest")
    struct ChoiceList {
        std::string_view kind;
        Ref<Node> panel;
        List<Shared<ButtonData>>* rows;
        List<Shared<Unlock>>* unlocks;
        float* count;
        Ref<ScrollBar> bar;
        Ref<ScrollerController> controller;
        Ref<Selectable>* remembered;
        int* rememberedRow;
        Ref<Label> detailsTitle;
        Ref<Label> detailsText;
        Ref<Image> detailsImage;
        /// Traits and items have a row past their entries.
        bool extraRow;
    };
    /// One row of the looks: its name, its choices, and the fields and label it sets.
    struct AppearanceRow {
        std::string_view name;
        const List<std::string>* choices;
        std::string* value;
        int* position;
        Ref<Label> text;
    };
    /// In the order of the tab's rows, which is also the order of a random draw and of a share code's bytes: a share
    /// code stores each look as its position in its list, so neither this order nor a list's may change.
    List<AppearanceRow> appearanceRows();

    /// The list that pad pages and the wheel move: a choice list or the load list.
    struct ScrolledList {
        Ref<ScrollBar> bar;
        Ref<ScrollerController> controller;
        float count;
        bool extraRow;
        std::optional<ChoiceList> choice;
    };
    std::optional<ScrolledList> scrolledList();
    std::optional<ScrolledList> scrolledListOf(std::string_view kind);
    static float listPosition(float barValue);
    static bool isTab(std::string_view space);

    /// In the order traits, items, abilities, big quests.
    List<ChoiceList> choiceLists();
    /// Null for a space that is not one of the four lists.
    std::optional<ChoiceList> choiceList(std::string_view kind);
    /// The list row of a view, if the view shows one of this editor's lists.
    Shared<ButtonData> rowOf(Ref<ButtonHelper> view);

private:
    void showPadCursor(Ref<Selectable> cursor);
    /// A question of the editor answered from the keys: the arrows choose between its answers, Return answers.
    void answerQuestionByKeys(MenuGUI& menu);
    // The keys without the pointer: the pages, the lists and the buttons along the bottom
    /// The keys moved the selection since the pointer last moved, which shows the selection's outline.
    bool keysUsed = false;
    void readKeys(MenuGUI& menu);
    void keysOnPage(MenuGUI& menu, Vec2 step, bool submit);
    void keysOnList(MenuGUI& menu, Vec2 step, bool submit);
    void keysOnBar(MenuGUI& menu, Vec2 step, bool submit);
    void keysBackFromBar(MenuGUI& menu);
    void keysOnSharePanel(MenuGUI& menu, Vec2 step, bool submit);
    void tellHelpOfPageControl(MenuGUI& menu);
    /// The row of buttons along the bottom of the tabs, or of the load list.
    Ref<Node> keysBar() const;
    Ref<Selectable> firstOfPage();
    int listRowInView();
    Ref<RecyclingList> rowsInFront();
    void selectListRow(int row);
    /// The list scrolls to put the row in the middle of its view, and the row is selected once it is drawn there.
    Routine SelectRowByKeys(int row);
    void centreRow(const std::optional<ScrolledList>& list, int rowNumber);
    Shared<SaveCharacterData> recordOfCharacter() const;
    void noticeWriteFailure(std::string notificationType);
    bool writeCharacter(const Shared<SaveCharacterData>& record);
    void putIntoSlot(const Shared<SaveCharacterData>& record);
    void applyRecord(const SaveCharacterData& data);
    void applyLookPositions();
    /// The four attribute sliders show the levels taken, and hand nothing back.
    void showLevelsOnSliders();
    /// Takes the ability and the big quest where they are unlocked, and the standard eyes where none came.
    void takeAbilityBigQuestAndEyes(const std::string& ability, const std::string& bigQuest);
    void applySavedTraits(const List<std::string>& traits);
    void applySavedItems(const List<std::string>& items);
    void markChosenRows();
    bool openPrompt(Ref<Node> prompt, std::string_view space, std::string_view key);
    void closePrompt(Ref<Node> prompt, bool forDelete);
    void rememberSelections(bool forDelete);
    void giveSelectionsBack(bool forDelete);
    void enterPrompt(std::string_view space, Ref<Node> prompt, std::string_view selected);
    void leaveThroughPrompt(Ref<Node> prompt);
    void nameCheckFailed();
    void showNameAndDescription();
    void checkLookPositions(const std::string& bytes);
    void applyShareCode(const List<std::string>& fields);
    void descriptionCheckFailed();
    void refuseName(std::string_view notificationType);
    List<Shared<SaveCharacterData>> savedCharacters();
    Shared<ButtonData> loadRow(const std::string& name, const Shared<SaveCharacterData>& data, int position);
    void retireLoadRows(int rows);
    /// Shows the list and remembers where to return to; false while buttons cannot be pressed.
    bool openLoadPanel();
    void scrollLoadListToTop();
    void hoverPhoneRow();
    void takeParts();
    void takeAttributeParts();
    void takeAppearanceParts();
    void takeButtons();
    void takeListParts();
    void takeInstructionParts();
    void fillChoiceLists();
    void takeListControllers();
    void takeRowSprites();
    void hidePanels();
    void showBasicDetails();
    void startNewCharacter();
    void refillUnlockLists();
    void resetListRows();
    void createRows();
    void refreshListViews();
    void setSortButtonsFor(std::string_view space, bool sortButtonToo);
    void markTab(int index);
    Ref<Node> tabPanel(int index);
    Ref<Selectable>* rememberedSelection(int index);
    void stepTabs(int step);
    int tabBeside(int step) const;
    std::optional<std::pair<int*, Ref<Slider>>> attribute(std::string_view statName);
    void changeStat(const std::string& statName, const std::function<int(int, Ref<Slider>)>& change, bool moveSlider);
    void showLockedDetails(Ref<ButtonHelper> myButton, const Unlock& unlock);
    void showLoadDetails(Ref<ButtonHelper> myButton);
    void showEntryDetails(Ref<ButtonHelper> myButton, const Unlock& unlock);
    void followWithPad(Ref<ButtonHelper> myButton);
    void setBar(Ref<ScrollBar> bar, float value);
    void readOwnerInput();
    void readPadInput();
    void readKeyboardActions();
    void goBack();
    void switchTypingField();
    void scrollByWheel();
    void trackRowOnPhone();
    void lookOfListRow(ButtonData& row, Shared<Unlock> myUnlock, bool available, bool choosable, bool chosen,
                       std::string label);
    void unmarkRows(List<Shared<ButtonData>>& rows, std::string_view name, bool chosenOnly);
    void pressLoadRow(Ref<ButtonHelper> myButton, bool isDelete);
    void pressTraitOrItem(Ref<ButtonHelper> myButton, std::string listType, std::string_view clearAll, bool choosable);
    void pressSingleChoice(Ref<ButtonHelper> myButton, std::string& chosen, List<Shared<ButtonData>>& rows,
                           Ref<ScrollerController> controller);
    void clearAll(List<Shared<ButtonData>>& rows, std::string listType, Ref<ScrollerController> controller);
    Routine easeWidth(Ref<Node> panel, bool haveBar, RoutineHandle* handle);
    void stepAppearance(const std::string& statName, int step);
    Color lookColor(const std::string& colorName, const std::string& bodyPart);
    void prepareDummyAgent();
    void dressHeadPiece(Ref<Node> first, Ref<Node> second, bool wholeHead);
    void resetVotes();
    void SetFixedLabels();
    void showAttributeAmounts();
    void labelControls();
    void setInstructionLines();
    void showTab(std::string_view space);
    void announceSelection(bool logFailure);
    void selectRowInList(std::string_view kind);
};

}  // namespace gorvanth
