#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"
#include "engine/ui/signal.h"

namespace gorvanth {

class DialogueBox;

/// One local player's panels: opens, closes, animates and navigates them. Player 1's also holds the shared ones.
/// A panel is named by a key ("Inventory", "QuestSheet"). Its opened flag is the truth, and the animations follow it.
class MainGUI : public Component, public engine::HoverHandler {
public:
    MainGUI();
    ~MainGUI() override;

    Ref<Agent> agent;
    bool startedMainGUITasks = false;  ///< the routines of RealStart are running
    int mainGUIID = 0;                 ///< its place in the order of waking, not its player number

    // Scene objects
    Ref<Node> safArea;
    Ref<Node> safLeftBottom;
    Ref<Node> inventory;
    float inventoryRestScale = 1;  ///< the inventory panel's scale when open and still, smaller for a crowded screen
    Ref<Node> invContent;
    Ref<Node> panelEdgesK;
    Ref<Node> characterSheet;
    Ref<Node> questSheet;
    Ref<Node> bigImage;
    Ref<Node> setSeed;
    Ref<Node> bigMessage;
    Ref<Node> creditsList;
    Ref<Node> arcadeGUI;
    Ref<Node> characterSelect;
    Ref<Node> characterCreation;
    Ref<Node> scrollingMenu;
    Ref<Node> scrollingMenuPersonal;
    Ref<Node> skipCutscene;
    Ref<Node> controlMapper;
    Ref<Node> controlMapperCanvas;
    Ref<Node> controlMapper2;
    Ref<Node> controlMapper2Canvas;
    Ref<Node> bigMapCloseButton;
    Ref<Node> bigMapStickPosition;
    Ref<Node> toolbar;
    Ref<Node> curtains;
    Ref<Node> statsScreen;
    Ref<Node> dialogueBox;
    Ref<Node> dialogueBoxOld;
    Ref<Node> dialogueBoxMobile;
    Ref<Node> fader;
    Ref<Node> fader2;
    Ref<Node> faderP1;
    Ref<Node> faderP1Coop;
    Ref<Node> faderP2Coop;
    Ref<Node> faderP1FourPlayer;
    Ref<Node> faderP2FourPlayer;
    Ref<Node> faderP3FourPlayer;
    Ref<Node> faderP4FourPlayer;
    Ref<Fader> faderReal;
    Ref<Fader> faderP1Real;
    Ref<Fader> faderP1CoopReal;
    Ref<Fader> faderP2CoopReal;
    Ref<Fader> faderP1FourPlayerReal;
    Ref<Fader> faderP2FourPlayerReal;
    Ref<Fader> faderP3FourPlayerReal;
    Ref<Fader> faderP4FourPlayerReal;

    // Where things stand on the desktop, before a pad or four players move them
    bool foundOriginalPositions = false;
    Vec3 inventoryOP;
    Vec3 toolbarOP;
    Vec3 panelEdgesOP;
    Vec3 touchUpFix;  ///< 20 world units up, in this GUI's space

    // Where things stand on the phone
    Ref<RectNode> mobileInventoryEdges;
    Ref<RectNode> mobileTransformToolbar;  ///< the toolbar itself, once that has moved there
    Ref<RectNode> mobileTransformInvContentMask;
    Ref<RectNode> mobileTransformTipUnder;
    Ref<RectNode> mobileTransformTipUnderMask;

    // Panels
    Ref<MenuGUI> menuGUI;
    Ref<InvInterface> invInterface;
    Ref<QuestNotification> questNotification;
    Ref<ProTip> proTip;
    Ref<CharacterSheet> characterSheetScript;
    Ref<QuestSheet> questSheetScript;
    Ref<CharacterSelect> characterSelectScript;
    Ref<CharacterCreation> characterCreationScript;
    Ref<ScrollingMenu> scrollingMenuScript;
    Ref<ScrollingMenu> scrollingMenuPersonalScript;
    Ref<gorvanth::DialogueBox> dialogueBoxScript;
    Ref<BigImage> bigImageScript;
    Ref<BigMessage> bigMessageScript;
    Ref<SetSeed> setSeedScript;
    Ref<StatsScreen> statsScreenScript;
    Ref<CreditsList> creditsListScript;
    Ref<ArcadeGUI> arcadeGUIScript;
    List<Ref<InvSlot>> AllSlots;

    // What is open
    bool openedInventory = false;
    bool openedItemButtons = false;
    bool openedQuestSheet = false;
    bool openedCharacterSheet = false;
    bool phoneSheetAlone = false;     ///< the sheet stands in the middle, as the only one open
    bool phoneSheetSplit = false;     ///< the sheet stands where split views have it
    bool statsCopyBelowList = false;  ///< the figures beside the sheet stand below the player list
    Vec2 statsCopyPlace;              ///< where the figures stand with no list above them
    bool openedStatsScreen = false;
    bool openedBigImage = false;
    bool openedBigMessage = false;
    bool openedSetSeed = false;
    bool openedDialogueBox = false;
    bool openedCreditsList = false;
    bool openedArcadeGUI = false;
    bool openedCharacterSelect = false;
    bool openedCharacterCreation = false;
    bool openedScrollingMenu = false;
    bool openedScrollingMenuPersonal = false;
    bool openedScrollingMenuPersonalSlow = false;  ///< and it holds the game in slow motion
    bool openedOperatingBar = false;
    bool openedExtraInfo = false;
    bool openedMinimap = false;
    bool showingInterface = false;  ///< any of this player's panels
    bool doingInitialCharacterSelect = false;
    bool justOpenedUseOn = false;
    Ref<Node> lastUseObject;
    engine::Signal<> onShowCharacterSelect;
    engine::Signal<> onHideCharacterSelect;

    // What has closed in this frame
    bool justClosedInventory = false;
    bool justClosedObjectButtons = false;
    bool justClosedCharacterSheet = false;
    bool justClosedBigImage = false;
    bool justClosedBigMessage = false;
    bool justClosedArcadeGUI = false;
    bool justClosedScrollingMenu = false;
    bool justClosedScrollingMenuPersonal = false;
    bool justClosedDialogueBox = false;
    bool justClosedMinimap = false;
    bool justClosedItemButtons = false;
    bool justClosedQuestSheet = false;
    bool justClosedSetSeed = false;
    bool justClosedCharacterSelect = false;
    bool justClosedCharacterSelectMultiplayer = false;
    bool justClosedCharacterCreation = false;
    bool justOpenedClosedMenuMult = false;
    bool closingMenu = false;

    // Choosing a target
    bool showingTarget = false;
    bool dontHideTarget = false;  ///< opening the inventory keeps the target mode
    Shared<InvItem> targetItem;
    Ref<PlayfieldObject> targetObject;

    // Pointer and selection
    bool overInterface = false;
    bool overNonClickableGUI = false;
    bool preventClicks = false;
    bool noInterfaceControl = false;
    bool noInterfaceControlExternal = false;
    bool noGameplayControl = false;
    Ref<Selectable> curSelected;
    Ref<Selectable> previousCurSelectedCharSelect;
    Ref<Selectable> lastSelectedSlot;
    Ref<Selectable> lastSelectedPlayerSlot;
    Ref<Selectable> lastSelectedPlayerSlotChest;  ///< where the selection returns to from a chest
    Ref<Selectable> lastSelectedChestSlot;
    int curSelectedChild = 0;  ///< the row inside an open list or bubble
    bool fourPlayerNoToolbar = true;
    bool nextpad = true;  ///< off while the character preview is rebuilt
    /// A player on the keyboard walks the character select with the arrows, until the mouse moves: the box and the
    /// preview then follow the keys' cursor, as they follow a pad's.
    bool keysSteerCharacterSelect = false;
    // A direction that was held when a panel opened moves nothing until it is let go.
    bool alreadyPressing = false;
    bool alreadyPressing2 = false;

    // Slide animations
    bool uiAnims = false;
    bool interfaceAnimPlaying = false;
    int interfaceAnimsPlaying = 0;
    float interfaceFadeSpeed = 1;
    RoutineHandle showInterfaceAnimTask;  ///< the character sheet's

    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;

    void RealAwake();
    void RealStart();
    void RealAwakeB();
    void RealStartB();
    void MainGUIUpdate();
    /// Works out `showingInterface` again from the opened flags, for a caller that has just closed panels mid-frame.
    void RefreshShowingInterface();
    void MainGUILateUpdate();
    void CheckMouseOver();
    bool CanSpeedUp() const;
    bool CanSpeedUpSpecialCase() const;
    bool CanSpeedUpAfterScrollingMenu() const;
    void HideEverything();
    bool BlockerOver() const { return _blocker_over; }
    void setBlockerOver(bool over) { _blocker_over = over; }
    /// Gives the players their controls back once time runs again.
    Routine ReturnFromTimescaleZero();

    // Panels by key. An unknown key gives nothing, is not open and switches nothing.
    Ref<Node> GetInterfaceGO(std::string_view interfaceType) const;
    bool IsInterfaceOpened(std::string_view interfaceType) const;
    /// Shows or hides it at once, and leaves its opened flag alone.
    void SetInterfaceActive(std::string interfaceType, bool active);

    // Sheets
    void ToggleInventory();
    void ShowInventory(Ref<InvSlot> currentSelect);
    void HideInventory();
    void ShowUseOnInventory(Ref<Node> object, Ref<Agent> interactingAgent, std::string useOnType);
    void HideUseOnInventory();
    void ToggleCharacterSheet();
    void ShowCharacterSheet();
    void HideCharacterSheet();
    /// Also cuts its opening animation short.
    void HideCharacterSheet2();
    void ToggleQuestSheet();
    void ShowQuestSheet(Ref<Agent> questGiver);
    void HideQuestSheet();
    void ToggleFromButton(std::string myButton);
    Routine PlayerSayHowToUseInventoryM(std::optional<List<std::string>> talks);
    // The inventory growing in, shrinking out, and going dark after a wait
    Routine ShowInventory2();
    Routine HideInventory2();
    Routine HideInventory3();

    // Toolbar and minimap
    float ToolbarAlpha() const;
    void setToolbarAlpha(float alpha);
    void ShowToolbar();
    void HideToolbar();
    void ShowToolbarAndOtherInfo();
    void HideToolbarAndOtherInfo();
    void HeldExtraInfo();
    void ReleasedExtraInfo();
    void ShowMinimap();
    void HideMinimap(bool teleportClose);
    void HideExtraInfoAndMinimap();

    // Overlays
    /// The box that this edition uses.
    Ref<Node> DialogueBox() const;
    void ShowDialogueBox();
    void HideDialogueBox();
    void ShowBigImage(std::string textName, std::string imageName, std::string special,
                      Ref<PlayfieldObject> otherObject);
    void HideBigImage();
    void ShowBigMessage(std::string textName, std::string imageName, std::string special,
                        Ref<PlayfieldObject> otherObject);
    void HideBigMessage();
    void ShowSetSeed(Ref<PlayfieldObject> otherObject);
    void HideSetSeed(bool cleanUp);

    // The pause menu
    void ShowMainMenu();
    void HideMainMenu();
    Routine ClosingMenu();
    Routine JustOpenedClosedMenuYield(bool isOpen);

    // Characters and lists
    void ShowCharacterSelect();
    /// Announces the withdrawal, and online in the home base also puts the earlier skin back.
    void HideCharacterSelect();
    void HideCharacterSelect(bool doAnnounce);
    Routine InitialCharacterSelect();
    Routine SetupCharacters();
    void ShowCharacterCreation(Ref<PlayfieldObject> otherObject, Ref<Agent> myAgent, int slotNumber);
    void HideCharacterCreation();
    void ShowScrollingMenu(std::string type, Ref<PlayfieldObject> otherObject, Ref<Agent> myAgent);
    void HideScrollingMenu();
    void ShowScrollingMenuPersonal(std::string type, Ref<PlayfieldObject> otherObject);
    void HideScrollingMenuPersonal();
    void HideLocalCoopStuff();
    void RemoveQuestNotificationEndGame();
    void ReturnQuestNotificationEndGame();

    // The end of a level or a run
    Routine ShowStatsScreenDelayed();
    void ShowStatsScreen();
    void HideStatsScreen();
    void ShowCreditsList();
    void HideCreditsList();
    void ShowArcadeGUI(std::string textName, std::string imageName, std::string special,
                       Ref<PlayfieldObject> otherObject);
    void HideArcadeGUI();

    // Navigation and animation
    // Directions are "N", "S", "E" and "W".
    bool dPadDir(std::string_view dir) const;
    void KeyboardNav();
    void GamepadNav();
    void CharacterCreationCurSelected();
    void QuestButtonSelect(std::string myDir);
    /// Empty when the direction leads to nothing.
    Ref<Selectable> findSelectable(std::string dir);
    void FakeSelectNewSelection(Ref<Selectable> newSelection);
    void ReSelect();
    Routine ShowInterfaceAnim(std::string interfaceType);
    Routine HideInterfaceAnim(std::string interfaceType);
    void ClearInterfaceAnimsPlaying();

private:
    // A guest that takes up its host's open world finds the faders that the open world uses, as the set-up would have.
    friend class GameController;

    Routine Start2();
    Routine HideToolbarLate();
    Routine TimeIndependentUpdate();
    /// A pad player's share of the pass above.
    void GamepadNavPass();
    void SetWorldInterfaceActive(std::string_view interfaceType, bool active);
    Routine ShowCharacterSelect1();
    Routine ShowCharacterSelect2();
    Routine ShowCharacterSelectBox();
    Routine ShowCharacterCreation2();
    Routine ShowScrollingMenuAsync(std::string type, Ref<Agent> myAgent);

    // The steps of the set-up
    void TakeAgentAndID();
    void FindInventoryParts();
    void PlaceForPlatform();
    void PlaceForControls();
    void PlaceFourPlayerToolbar();
    void PlaceInventoryOnSeatSide();
    void PlacePhoneInventoryOnSeatSide(RectNode& rect);
    void FindPanels();
    void PlaceFourPlayerCharacterSheet();
    void PlacePhoneCharacterSheet(RectNode& rect, bool top);
    /// On the phone with other seats, a sheet open alone stands larger in the middle, and goes back to its seat's
    /// smaller place once another seat's sheet opens beside it.
    void KeepPhoneSheetReadable();
    /// On the phone the room's player list stands at the top of the figures beside player 1's sheet; the figures go
    /// down below the list, as small as the rest of the screen's height needs, and back when the list goes.
    void KeepStatsCopyBelowPlayerList();
    void TakeDialogueBox();
    void TakePanelScripts();
    void SetUpTooltip();
    void SetUpCursorTexts();
    void SetUpScreenCovers();
    void FindViewportFaders();
    void ColourPanelEdges();
    void CloseEverythingAtStart();
    void TakeKeyBindingScreens();
    void SetMinimapAtStart();

    // The steps of opening and closing
    bool gameIsOver() const;
    void PlayShowSound();
    /// Stays silent when the panel was shut, or another panel has just opened.
    void PlayHideSound(bool wasOpen);
    /// Starts the hide animation once, however often the panel closes in a frame.
    void HideWithAnim(bool& justClosed, std::string_view key);
    void SelectOnOpeningInventory(const Ref<InvSlot>& currentSelect);
    void StopUseOnInteraction();
    void CloseChestViews();
    void FillQuestSheet();
    /// The sheet's own canvas, or the one on its object.
    Ref<Canvas> QuestSheetCanvas() const;
    /// Whether the minimap stays on screen in this layout with "AlwaysOn".
    bool MinimapStaysOnAfterQuestSheet() const;
    bool MinimapPinnedByLayout() const;
    void DisableInventoryContent();

    // The message panels
    void ShowMessagePanel(Ref<Node> panel, Ref<Label> text, Ref<Image> image, const std::string& textName,
                          const std::string& imageName);
    /// Online, the host tells everyone of the new seed.
    void StoreSeed(std::string seed);

    // The toolbar and the minimap
    /// The minimap stays on screen, and extra info neither opens nor closes it.
    static bool MinimapPinned();
    static bool SomeoneHoldsExtraInfo();
    void SwitchToolbarSlots(bool active);
    /// The buff display and the health bar, of which four players see only the open panel.
    void SwitchOtherInfo(float alpha);

    // The steps of the character and list screens
    void OpenCharacterSelectPanels();
    void CloseCharacterSelectPanels(bool doAnnounce);
    /// Online at the home base the character is given, not chosen.
    void GiveHomeBaseCharacter();
    void SwitchCreationScreen(bool on, bool canvasToo);
    void CloseCharacterCreation();
    void OpenScrollingMenuNow(std::string_view type);

    // The maps of the selection navigation
    Ref<Selectable> SlotAt(int index) const;
    Ref<Selectable> FromTakeAllButton(std::string_view dir);
    Ref<Selectable> InObjectButtons(std::string_view dir);
    Ref<Selectable> InCharacterCreation(std::string_view dir);
    Ref<Selectable> InLooksRows(std::string_view dir);
    /// The grids answer an index of the inventory's slot list, or less than 0 for nothing or the take-all button.
    int InPlayerGrid(const InvSlot& slot, std::string_view dir);
    int InChestGrid(const InvSlot& slot, std::string_view dir);
    int InNPCChestGrid(const InvSlot& slot, std::string_view dir);
    int InCharacterGrid(const InvSlot& slot, std::string_view dir);
    Ref<Selectable> QuestButton(int slotNumber, std::string_view button) const;
    bool AnyLocalQuestSheetOpen() const;
    bool MayMoveVertically() const;
    bool MayMoveSideways() const;
    bool ChoiceAccepted() const;
    /// A list that must not move up or down while its details scroll or it slides.
    bool VerticalMoveHeld(std::string_view heldAction) const;
    /// One pad step; a given selection takes the place of the map's answer.
    void MoveSelection(std::string_view dir, std::optional<Ref<Selectable>> given);
    /// The step itself, for a pad past its repeat guard and for the arrow keys.
    void TakeStep(std::string_view dir, std::optional<Ref<Selectable>> given);
    /// The arrow keys over the character select's grid and look rows, as a pad steps there.
    void KeysOnCharacterSelect();
    void RefreshCharacterPreview();
    void FollowSelectionInInventory();
    void ScrollOpenSheets();

    // The steps of the slide animations
    void FinishShowInterfaceAnim(std::string_view interfaceType);
    void PauseForQuestSheet();
    void RestoreTimeScaleAfter(std::string_view interfaceType);
    Routine ShowQuestSheetSlide(Ref<RectNode> rect);
    Routine HideQuestSheetSlide(Ref<RectNode> rect);
    Routine SlideInventory(Ref<RectNode> rect, bool show);
    Routine SlideCharacterSheet(Ref<RectNode> rect, Ref<CanvasGroup> group, bool show);
    Routine PopIn(std::string interfaceType, Ref<Node> panel, Ref<CanvasGroup> group);
    Routine PopOut(std::string interfaceType, Ref<Node> panel, Ref<CanvasGroup> group);
    void ClearObjectNameDisplay();

    float _toolbar_alpha = 1;
    float _last_player_saying_time = -1;  ///< the real time before which no hint is spoken
    bool _blocker_over = false;
};

}  // namespace gorvanth
