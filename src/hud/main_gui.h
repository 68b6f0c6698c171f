#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class DialogueBox;

/// One local player's panels: opens, closes, animates and navigates them. Player 1's also holds the shared ones.
class MainGUI : public Component {
public:
    MainGUI();
    ~MainGUI() override;

    Ref<Agent> agent;
    bool startedMainGUITasks = false;  ///< the routines of RealStart are running

    // Scene objects
    Ref<Node> safLeftBottom;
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
    bool openedStatsScreen = false;
    bool openedBigImage = false;
    bool openedBigMessage = false;
    bool openedSetSeed = false;
    bool openedDialogueBox = false;
    bool openedCreditsList = false;
    bool openedCharacterSelect = false;
    bool openedCharacterCreation = false;
    bool openedScrollingMenu = false;
    bool openedScrollingMenuPersonal = false;
    bool openedOperatingBar = false;
    bool openedExtraInfo = false;
    bool openedMinimap = false;
    bool showingInterface = false;  ///< any of this player's panels
    bool doingInitialCharacterSelect = false;

    // What has just closed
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
    int curSelectedChild = 0;  ///< the row inside an open list or bubble
    bool fourPlayerNoToolbar = true;

    // Slide animations
    bool uiAnims = false;
    bool interfaceAnimPlaying = false;
    int interfaceAnimsPlaying = 0;

    void RealAwake();
    void RealStart();
    void RealAwakeB();
    void RealStartB();
    void MainGUIUpdate();
    void MainGUILateUpdate();
    void CheckMouseOver();
    bool CanSpeedUp() const;
    bool CanSpeedUpSpecialCase() const;
    bool CanSpeedUpAfterScrollingMenu() const;
    void HideEverything();

    // Sheets
    void ToggleInventory();
    void ShowInventory(Ref<InvSlot> currentSelect);
    void HideInventory();
    void ShowUseOnInventory(Ref<Node> object, Ref<Agent> interactingAgent, std::string useOnType);
    void ToggleCharacterSheet();
    void ShowCharacterSheet();
    void HideCharacterSheet();
    void ToggleQuestSheet();
    void ShowQuestSheet(Ref<Agent> questGiver);
    void HideQuestSheet();

    // Toolbar and minimap
    float ToolbarAlpha() const;
    void setToolbarAlpha(float alpha);
    void ShowToolbarAndOtherInfo();
    void HideToolbarAndOtherInfo();
    void HeldExtraInfo();
    void ReleasedExtraInfo();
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

    // The end of a level or a run
    Routine ShowStatsScreenDelayed();
    void ShowStatsScreen();
    void HideStatsScreen();
    void ShowCreditsList();
    void HideCreditsList();
    void HideArcadeGUI();

    // Navigation and animation
    Ref<Selectable> findSelectable(std::string dir);
    void FakeSelectNewSelection(Ref<Selectable> newSelection);
    void ReSelect();
    Routine ShowInterfaceAnim(std::string interfaceType);
    Routine HideInterfaceAnim(std::string interfaceType);
    void ClearInterfaceAnimsPlaying();
};

}  // namespace gorvanth
