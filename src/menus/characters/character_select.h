#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The screen on which the players pick a built-in or a custom character and its looks.
class CharacterSelect : public Component {
public:
    /// The slots of the grid. The four large previews follow them.
    static constexpr int AgentDisplayCount = 48;
    /// In the order of their slots.
    static constexpr std::string_view kBuiltInCharacters[] = {
        "Hobo",        "Soldier",  "Gangbanger",    "Thief",        "Shopkeeper",  "GangbangerB", "Bartender",
        "Hacker",      "Doctor",   "Scientist",     "Gorilla",      "Cop",         "Vampire",     "Wrestler",
        "Assassin",    "Comedian", "Athlete",       "ShapeShifter", "Businessman", "Werewolf",    "Cannibal",
        "Slavemaster", "Zombie",   "Firefighter",   "Mafia",        "RobotPlayer", "Bouncer",     "Courier",
        "Alien",       "Guard",    "Demolitionist", "MechPilot"};
    /// What "Hobo", "Cop" and "Guard" become once their big quests are done.
    static constexpr std::string_view kAlternateCharacters[] = {"UpperCruster", "Cop2", "Guard2"};
    static inline int agentCount = 0;  ///< built-in characters; the custom slots come after them

    CharacterSelect();
    ~CharacterSelect() override;

    Ref<Canvas> canvas;
    Ref<Node> acceptButton;
    Ref<Node> characterSelectSelectables1;
    List<std::string> slotAgentTypes;
    List<std::string> slotAgentTypesComplete;
    Array<Ref<Node>, AgentDisplayCount + 4> slotAgent;
    bool justOpened = false;
    bool allSlotsLoaded = false;
    bool didSetupCharacters2 = false;

    // By custom slot
    Array<bool, AgentDisplayCount> characterLoaded = {};
    Array<bool, AgentDisplayCount> attemptedCharacterLoad = {};

    // By local player
    Array<Ref<Node>, 4> playerTr;
    Array<Ref<Node>, 4> acceptBox;
    Array<Ref<Animator>, 4> slotAgentAnimator;
    Array<Ref<InvSlot>, 4> selectedInvSlot;
    Array<bool, 4> choiceAccepted = {};

    void FakeStart();
    void RealStart();
    void RealStartB();
    void LoadCharacters();
    void SetupCharacters2();
    void RefreshSuperSpecials();
    void UnlockAgent(std::string agentName);
    void AddCustomCharacter(int slotNum);
    void RemoveCustomCharacter(std::string agentName);
    /// Opens the editor again for the selected custom slot.
    void OpenCreationForMobile();
    List<std::string> AllAgentNames() const;
    bool OpenedForAWhile() const;

    // Choosing. `playerIndex` counts from 0.
    void SelectInitialAgent();
    void SetupSlotAgent(int n, std::string mySlotAgentType, Ref<Agent> curPlayer);
    void CheckCreation(Ref<InvSlot> slot);
    /// Toggles player 1's choice.
    void AcceptChoice();
    void AcceptChoice(int playerIndex);
    /// Refused when it is repeated within a second.
    void UnAcceptChoice(int playerIndex);
    void UnAcceptChoice(int playerIndex, bool doAnnounce, bool sendChatAnnouncement = true);

    // Looks. `dir` is "Up" or "Down".
    void ChangeHairType(std::string dir, Ref<Agent> curPlayer);
    void ChangeHairColor(std::string dir, Ref<Agent> curPlayer);
    void ChangeFacialHairType(std::string dir, Ref<Agent> curPlayer);
    void ChangeSkinColor(std::string dir, Ref<Agent> curPlayer);
};

}  // namespace gorvanth
