#pragma once

#include <initializer_list>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

enum class buttonType { None, Attack, Interact, UseHealth, Cancel, Inventory, Stats, Quests, SpecialAbility };

/// Reads the local players' keyboard, pads and touch controls each frame and turns them into actions.
/// Arrays are indexed by a player's slot, `isPlayer - 1`; an argument named `playerNum` counts from 1.
/// It runs beside the updater: the engine calls its frame and fixed-step handlers directly.
class PlayerControl : public Component {
public:
    static constexpr int kPlayers = 4;
    static constexpr int kPlayersWithClients = 9;
    template <class T>
    using PerPlayer = Array<T, kPlayers>;
    using Locks = Array<int, kPlayersWithClients>;

    PlayerControl();
    ~PlayerControl() override;

    void onCreate() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void onDestroy() override;

    // Players and their devices
    int players = 0;             ///< 4 once set up; 0 before
    int playersWithClients = 0;  ///< entries of the lock arrays; 9 once set up
    PerPlayer<Ref<Node>> inventory;
    PerPlayer<Ref<MainGUI>> mainGUI;
    PerPlayer<Ref<WorldSpaceGUI>> worldSpaceGUI;
    PerPlayer<Ref<InvInterface>> invInterface;
    PerPlayer<Ref<Agent>> player;
    Ref<Agent> keyboardPlayer;
    Ref<CameraScript> myCamera;
    engine::InputPlayer* systemPlayer = nullptr;
    PerPlayer<engine::InputPlayer*> mappedPlayer = {};
    bool resetControls = false;
    bool changingKeyboardGamepad = false;
    bool applicationJustFocused = false;
    bool realStarted = false;

    // The controller labels that ChangeKeys writes: "Keyboard" or "Xbox"
    std::string controller1;
    std::string controller2;
    std::string controller3;
    std::string controller4;

    // The built-in schemes
    Shared<ControllerScheme> keyboard;
    Shared<ControllerScheme> xbox1;
    Shared<ControllerScheme> xbox2;
    Shared<ControllerScheme> xbox3;
    Shared<ControllerScheme> xbox4;

    // This frame's input. The attack and special-ability flags last until the next fixed step.
    PerPlayer<bool> pressedAttack = {};
    PerPlayer<bool> releasedAttack = {};
    PerPlayer<bool> heldAttack = {};
    PerPlayer<bool> pressedCancel = {};
    PerPlayer<bool> releasedCancel = {};
    PerPlayer<bool> heldCancel = {};
    PerPlayer<bool> pressedSpecialAbility = {};
    PerPlayer<bool> releasedSpecialAbility = {};
    PerPlayer<bool> heldSpecialAbility = {};
    PerPlayer<bool> pressedInteract = {};
    PerPlayer<bool> releasedInteract = {};
    PerPlayer<bool> heldInteract = {};
    PerPlayer<bool> pressedInventory = {};
    PerPlayer<bool> releasedInventory = {};
    PerPlayer<bool> heldInventory = {};
    PerPlayer<bool> pressedQuests = {};
    PerPlayer<bool> releasedQuests = {};
    PerPlayer<bool> heldQuests = {};
    PerPlayer<bool> pressedStats = {};
    PerPlayer<bool> releasedStats = {};
    PerPlayer<bool> heldStats = {};
    PerPlayer<bool> pressedUseItem = {};
    PerPlayer<bool> releasedUseItem = {};
    PerPlayer<bool> heldUseItem = {};
    PerPlayer<bool> pressedUseHealth = {};
    PerPlayer<bool> releasedUseHealth = {};
    PerPlayer<bool> heldUseHealth = {};
    PerPlayer<bool> pressedItemA = {};
    PerPlayer<bool> releasedItemA = {};
    PerPlayer<bool> heldItemA = {};
    PerPlayer<bool> pressedItemB = {};
    PerPlayer<bool> releasedItemB = {};
    PerPlayer<bool> heldItemB = {};
    PerPlayer<bool> pressedItemX = {};
    PerPlayer<bool> releasedItemX = {};
    PerPlayer<bool> heldItemX = {};
    PerPlayer<bool> pressedItemY = {};
    PerPlayer<bool> releasedItemY = {};
    PerPlayer<bool> heldItemY = {};
    PerPlayer<bool> pressedItem1 = {};
    PerPlayer<bool> releasedItem1 = {};
    PerPlayer<bool> heldItem1 = {};
    PerPlayer<bool> pressedItem2 = {};
    PerPlayer<bool> releasedItem2 = {};
    PerPlayer<bool> heldItem2 = {};
    PerPlayer<bool> pressedItem3 = {};
    PerPlayer<bool> releasedItem3 = {};
    PerPlayer<bool> heldItem3 = {};
    PerPlayer<bool> pressedItem4 = {};
    PerPlayer<bool> releasedItem4 = {};
    PerPlayer<bool> heldItem4 = {};
    PerPlayer<bool> pressedItem5 = {};
    PerPlayer<bool> releasedItem5 = {};
    PerPlayer<bool> heldItem5 = {};
    PerPlayer<bool> pressedMenu = {};
    PerPlayer<bool> releasedMenu = {};
    PerPlayer<bool> heldMenu = {};
    PerPlayer<bool> pressedChat = {};
    PerPlayer<bool> pressedChatA = {};
    PerPlayer<bool> pressedSelectUp = {};
    PerPlayer<bool> pressedSelectDown = {};
    PerPlayer<bool> pressedSelectLeft = {};
    PerPlayer<bool> pressedSelectRight = {};
    PerPlayer<bool> pressedSelectNext = {};
    PerPlayer<bool> pressedSelectPrev = {};
    PerPlayer<bool> heldLeftK = {};
    PerPlayer<bool> heldRightK = {};
    PerPlayer<bool> heldUpK = {};
    PerPlayer<bool> heldDownK = {};
    PerPlayer<float> heldAxisX = {};
    PerPlayer<float> heldAxisY = {};
    // Player 1 only
    bool pressedShift = false;
    bool pressedExtraInfo = false;
    bool pressedTeleportToObjective = false;
    // Single-frame key flags; only the R key sets one
    bool pressed1 = false;
    bool pressed2 = false;
    bool pressed3 = false;
    bool pressed4 = false;
    bool pressed5 = false;
    bool pressed6 = false;
    bool pressed7 = false;
    bool pressed8 = false;
    bool pressed9 = false;
    bool pressed0 = false;
    bool pressedR = false;
    bool cycleUp = false;
    bool cycleDown = false;
    bool rightClickSuccess = false;  ///< a panel took this frame's right click
    PerPlayer<bool> justMovedToToolbar = {};

    // The pad triggers, read as buttons
    PerPlayer<std::string> rightTriggerKey;
    PerPlayer<float> lastRightTriggerVal = {};
    PerPlayer<std::string> leftTriggerKey;
    PerPlayer<float> lastLeftTriggerVal = {};
    PerPlayer<bool> initialPressAttackTrigger = {};
    PerPlayer<bool> initialPressSpecialAbilityTrigger = {};
    bool alternativeTriggerMode = false;  ///< read the raw combined trigger axis of each pad instead

    // Seconds for which a button has been held; 0 when not running
    float holdTime = 0.25f;
    PerPlayer<float> pressedInteractTime = {};
    PerPlayer<float> pressedCancelTime = {};
    PerPlayer<float> pressedQuestsTime = {};
    PerPlayer<float> pressedSpecialAbilityTime = {};  ///< above 0 while the ability is engaged
    PerPlayer<float> heldItemATime = {};
    PerPlayer<float> heldItemBTime = {};
    PerPlayer<float> heldItemXTime = {};
    PerPlayer<float> heldItemYTime = {};

    // Menu steps of a held stick
    PerPlayer<std::string> analogNEWSDir;  ///< "N", "E", "S" or "W" on the frame of a step, else "None"
    PerPlayer<float> analogNEWSTime = {};  ///< 0 while the stick rests
    PerPlayer<bool> doAnalogNewsChange = {};
    PerPlayer<bool> analogNewsUpdateHelperRunning = {};
    PerPlayer<bool> startedNewAnalogNEWS = {};
    // A step routine runs for slot 0, 1, 2 or 3; a return to the title clears them so that new ones may start
    bool analogNewsUpdating1 = false;
    bool analogNewsUpdating2 = false;
    bool analogNewsUpdating3 = false;
    bool analogNewsUpdating4 = false;
    PerPlayer<RoutineHandle> analogNewsUpdateHelperCoroutine;

    // Developer controls of this frame
    bool pressedTeleport = false;
    bool pressedTeleport2 = false;
    bool pressedZoomIn = false;
    bool pressedZoomOut = false;
    bool pressedPause = false;
    bool pressedSlowMo1 = false;
    bool pressedSlowMo2 = false;
    bool pressedInvincible = false;
    bool pressedInterfaceOff = false;
    bool pressedNextLevel = false;
    bool pressedIncreaseMusicVol = false;
    bool pressedDecreaseMusicVol = false;

    // The name of the input action behind each control
    PerPlayer<std::string> leftStr;
    PerPlayer<std::string> rightStr;
    PerPlayer<std::string> downStr;
    PerPlayer<std::string> upStr;
    PerPlayer<std::string> aimLeftStr;
    PerPlayer<std::string> aimRightStr;
    PerPlayer<std::string> aimDownStr;
    PerPlayer<std::string> aimUpStr;
    PerPlayer<std::string> selectLeftStr;
    PerPlayer<std::string> selectRightStr;
    PerPlayer<std::string> selectDownStr;
    PerPlayer<std::string> selectUpStr;
    PerPlayer<std::string> selectNextStr;
    PerPlayer<std::string> selectPrevStr;
    PerPlayer<std::string> attackStr;
    PerPlayer<std::string> cancelStr;
    PerPlayer<std::string> specialAbilityStr;
    PerPlayer<std::string> interactStr;
    PerPlayer<std::string> inventoryStr;
    PerPlayer<std::string> questsStr;
    PerPlayer<std::string> statsStr;
    PerPlayer<std::string> useItemStr;
    PerPlayer<std::string> useHealthStr;
    PerPlayer<std::string> itemAStr;
    PerPlayer<std::string> itemBStr;
    PerPlayer<std::string> itemXStr;
    PerPlayer<std::string> itemYStr;
    PerPlayer<std::string> item1Str;
    PerPlayer<std::string> item2Str;
    PerPlayer<std::string> item3Str;
    PerPlayer<std::string> item4Str;
    PerPlayer<std::string> item5Str;
    PerPlayer<std::string> menuJStr;
    PerPlayer<std::string> chatStr;
    PerPlayer<std::string> chatAStr;

    // Locks
    bool cantPressButtons = false;          ///< the "All" lock
    int cantPressGameplayButtons = 0;       ///< a short countdown after a panel has paused the game
    Locks cantPressGameplayButtonsP = {};   ///< 1 while any gameplay reason holds
    Locks cantPressGameplayButtonsPB = {};  ///< the menu lock
    // One per reason, in the order in which the combined lock is recomputed
    Locks cantPressGameplayButtonsDead = {};
    Locks cantPressGameplayButtonsFrozen = {};
    Locks cantPressGameplayButtonsEnraged = {};
    Locks cantPressGameplayButtonsDizzy = {};
    Locks cantPressGameplayButtonsDizzyB = {};
    Locks cantPressGameplayButtonsElectrocuted = {};
    Locks cantPressGameplayButtonsBite = {};
    Locks cantPressGameplayButtonsTeleport = {};
    Locks cantPressGameplayButtonsTrip = {};
    Locks cantPressGameplayButtonsJump = {};
    Locks cantPressGameplayButtonsFellInHole = {};
    Locks cantPressGameplayButtonsCharge = {};
    Locks cantPressGameplayButtonsCinematics = {};
    Locks cantPressGameplayButtonsChatlog = {};
    Locks cantPressGameplayButtonsAttract = {};
    float timeSinceLastRightClick = 0.0f;  ///< real seconds left of the right-click guard
    bool cantRightClick = false;

    // The arcade demo
    float timeUntilTimeout = 0.0f;  ///< real seconds without input

    // Focus
    float soundEffectVol = 0.0f;  ///< the volume to restore when focus returns; 0 for none

    // Button pictures for the kind of pad in use
    const Sprite* buttonA = nullptr;
    const Sprite* buttonB = nullptr;
    const Sprite* buttonX = nullptr;
    const Sprite* buttonY = nullptr;
    const Sprite* buttonDPad = nullptr;
    const Sprite* buttonAnalogL = nullptr;
    const Sprite* buttonAnalogR = nullptr;
    const Sprite* buttonStart = nullptr;
    const Sprite* buttonBack = nullptr;
    const Sprite* buttonRB = nullptr;
    const Sprite* buttonLB = nullptr;
    const Sprite* buttonRT = nullptr;
    const Sprite* buttonLT = nullptr;
    const Sprite* buttonClear = nullptr;
    // The phone's, which replace them there
    const Sprite* buttonMEmpty = nullptr;
    const Sprite* buttonMA = nullptr;
    const Sprite* buttonMB = nullptr;
    const Sprite* buttonMX = nullptr;
    const Sprite* buttonMY = nullptr;
    const Sprite* buttonMLT = nullptr;
    const Sprite* buttonMTouch = nullptr;

    // Set-up
    void RealAwake();
    Routine RealAwake2();
    void RealAwakeB();
    Routine RealAwakeB2();
    void RealStart();
    /// Writes the controller labels of one player; `playerNum` counts from 1.
    void ChangeKeys(int playerNum, std::string playerScheme, bool reset);
    static Shared<ControllerScheme> TransferToMyScheme(Shared<ControllerScheme> existingScheme);

    // Pads
    void SetInGameControllers();
    Routine SetInGameControllers2();
    void SetTitleControllers();

    /// Sets (status 1) or clears (0) one reason for refusing a player's buttons. `playerIndex` counts from 0.
    void SetCantPressGameplayButtons(std::string myType, int myStatus, int playerIndex);
    void SetCanPressAllButtons();

    // Queries
    bool keyCheck(buttonType button, Ref<Agent> myAgent);
    bool keyCheckHeld(buttonType button, Ref<Agent> myAgent);
    bool pressButtonDown(std::string_view buttonName, Ref<Agent> myAgent);
    /// Any of the four players pressed one of the actions in this frame, whatever it plays with and whether or not
    /// it plays: for the windows that stand over everything and take every player's answer.
    bool anyPlayerPressed(std::initializer_list<std::string_view> actions) const;
    bool mouseButtonDown(int buttonNum);
    bool mouseButtonUp(int buttonNum);
    bool useItemCheck(buttonType button, int playerNum) const;
    bool SomeoneOpenedQuestSheet() const;
    /// Closes the topmost thing that the player has open.
    void CancelThings(int i);
    std::string GetAnalogNEWS(int playerNum);
    Routine analogNEWSUpdate(int playerIndex);
    /// The slot's flag among analogNewsUpdating1 to analogNewsUpdating4.
    bool& analogNewsUpdating(int slot);
    Routine analogNEWSUpdateHelper();
    Routine analogNEWSUpdateHelper2();
    Routine analogNEWSUpdateHelper3();
    Routine analogNEWSUpdateHelper4();

    // Rumble and focus
    void Vibrate(int playerNum, float intensity, float duration);
    void DoVibration(int playerNum, float intensity);
    Routine Vibrate2(int playerNum, float intensity, float duration);
    void StopVibration();
    void OnApplicationFocus(bool focusStatus);
    Routine ApplicationJustFocused();
    void OnApplicationQuit();

    // Toolbar controls of the touch layout
    void FakeMoveItemToToolbarSlot(Ref<InvSlot> slot, int placedItemInToolbar);
    void FakeRemoveItemFromToolbar(Ref<InvSlot> slot);

private:
    Routine analogNEWSRepeat(int i);
};

/// Gives the four input players and the system player the default maps of every named action.
void InstallDefaultInputMaps();

}  // namespace gorvanth
