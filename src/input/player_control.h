#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

enum class buttonType { None, Attack, Interact, UseHealth, Cancel, Inventory, Stats, Quests, SpecialAbility };

/// Reads the local players' keyboard, pads and touch controls each frame and turns them into actions.
/// Arrays are indexed by `isPlayer - 1`; an argument named `playerNum` counts from 1.
class PlayerControl : public Component {
public:
    static constexpr int kPlayers = 4;
    static constexpr int kPlayersWithClients = 9;
    template <class T>
    using PerPlayer = Array<T, kPlayers>;
    using Locks = Array<int, kPlayersWithClients>;

    PlayerControl();
    ~PlayerControl() override;

    // Players and their devices
    PerPlayer<Ref<Agent>> player;
    Ref<Agent> keyboardPlayer;
    PerPlayer<engine::InputPlayer*> inputPlayer = {};
    Shared<ControllerScheme> keyboard;
    Shared<ControllerScheme> xbox1;
    Shared<ControllerScheme> xbox2;
    Shared<ControllerScheme> xbox3;
    Shared<ControllerScheme> xbox4;
    bool resetControls = false;
    bool changingKeyboardGamepad = false;
    bool applicationJustFocused = false;

    // This frame's input
    PerPlayer<bool> pressedAttack = {};
    PerPlayer<bool> releasedAttack = {};
    PerPlayer<bool> heldAttack = {};
    PerPlayer<bool> pressedCancel = {};
    PerPlayer<bool> pressedSpecialAbility = {};
    PerPlayer<bool> releasedSpecialAbility = {};
    PerPlayer<bool> heldSpecialAbility = {};
    PerPlayer<bool> pressedInteract = {};
    PerPlayer<bool> releasedInteract = {};
    PerPlayer<bool> heldInteract = {};
    PerPlayer<bool> pressedMenu = {};
    PerPlayer<bool> heldLeftK = {};
    PerPlayer<bool> heldRightK = {};
    PerPlayer<bool> heldUpK = {};
    PerPlayer<bool> heldDownK = {};
    PerPlayer<float> heldAxisX = {};
    PerPlayer<float> heldAxisY = {};
    bool pressedShift = false;
    bool pressedExtraInfo = false;
    bool pressedTeleportToObjective = false;

    // Seconds for which a button has been held
    PerPlayer<float> pressedInteractTime = {};
    PerPlayer<float> pressedSpecialAbilityTime = {};

    // Menu steps
    PerPlayer<std::string> analogNEWSDir;  ///< "N", "E", "S" or "W" on the frame of a step, else "None"
    PerPlayer<bool> analogNewsUpdating = {};

    // The name of the input action behind each control
    PerPlayer<std::string> selectLeftStr;
    PerPlayer<std::string> selectRightStr;
    PerPlayer<std::string> selectDownStr;
    PerPlayer<std::string> selectUpStr;
    PerPlayer<std::string> attackStr;
    PerPlayer<std::string> cancelStr;
    PerPlayer<std::string> specialAbilityStr;
    PerPlayer<std::string> interactStr;
    PerPlayer<std::string> inventoryStr;
    PerPlayer<std::string> questsStr;
    PerPlayer<std::string> statsStr;
    PerPlayer<std::string> useHealthStr;
    PerPlayer<std::string> item1Str;
    PerPlayer<std::string> item2Str;
    PerPlayer<std::string> item3Str;
    PerPlayer<std::string> item4Str;
    PerPlayer<std::string> item5Str;
    PerPlayer<std::string> menuJStr;

    // Locks
    bool cantPressButtons = false;
    bool cantRightClick = false;
    int cantPressGameplayButtons = 0;       ///< a short countdown after a panel has paused the game
    Locks cantPressGameplayButtonsP = {};   ///< non-zero while any gameplay reason holds
    Locks cantPressGameplayButtonsPB = {};  ///< the menu lock
    Locks cantPressGameplayButtonsCharge = {};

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

    void RealAwake();
    void RealAwakeB();
    void RealStart();
    void ChangeKeys(int playerNum, std::string playerScheme, bool reset);
    void SetInGameControllers();
    void SetTitleControllers();
    static Shared<ControllerScheme> TransferToMyScheme(Shared<ControllerScheme> existingScheme);

    /// Sets (status 1) or clears (0) one reason for refusing a player's buttons. `playerIndex` counts from 0.
    void SetCantPressGameplayButtons(std::string myType, int myStatus, int playerIndex);
    void SetCanPressAllButtons();

    bool keyCheck(buttonType button, Ref<Agent> myAgent);
    bool keyCheckHeld(buttonType button, Ref<Agent> myAgent);
    bool pressButtonDown(std::string_view buttonName, Ref<Agent> myAgent);
    bool mouseButtonDown(int buttonNum);
    bool mouseButtonUp(int buttonNum);
    bool SomeoneOpenedQuestSheet() const;
    std::string GetAnalogNEWS(int playerNum);
    Routine analogNEWSUpdate(int playerIndex);

    void Vibrate(int playerNum, float intensity, float duration);
    void StopVibration();
};

}  // namespace gorvanth
