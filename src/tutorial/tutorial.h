#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Leads the player through the tutorial level. The game reports what happens, and the current step decides what
/// counts: each handler acts only in its own steps and starts the routine that shows the next lesson. The cut scenes
/// between lessons and the guide's reactions to what the player does meanwhile are routines of this component too.
class Tutorial : public Component {
public:
    /// The current step, "Move" to "ExitTutorial"; other parts of the game read it.
    std::string tutorialPart = "Move";

    // The cast
    Ref<Agent> agent;          ///< the local player, once it exists
    Ref<Agent> tutorialAgent;  ///< the guide who speaks; after the combustion, the second leader
    Ref<Agent> tutorialAgent2;
    Ref<Agent> beatUpAgent;
    Ref<Agent> shopkeeperAgent;

    /// The phone's touch panel, which the touch controls use.
    Ref<Node> ControlPanel;
    /// The control help shown on the first tutorial played on the device.
    Ref<Node> TutorialPanel;
    /// Whether a key or a button that puts the control help away may do so now. The key that reads the lines of the
    /// first dialogue is one of them, and a player still pressing it on should see the help before it goes: a press
    /// within a moment of the help's showing, or of the last press so ignored, is ignored too.
    bool TutorialPanelTakesPress();
    /// Where the player stood when the move lesson began; zero until then.
    Vec3 agentInitialPosition;
    int tutorialPeopleKilled = 0;
    /// A destroyed generator leaves the quest sheet without its teleport.
    bool noTeleport = false;

    // One-shot flags, never cleared again unless a lesson says so
    bool firstDoorDestroyed = false;
    bool didCombustionCinematic = false;
    bool spawnedMoney = false;
    bool killedShopkeeper = false;
    bool showedOpenQuestSheetDialogue = false;
    bool showedOpenObjectInfoDialogue = false;
    bool spawnedWallBypasserInitial = false;
    bool didMeetBeatUpAgent = false;
    bool gaveBaseballBat = false;
    bool gaveTranquilizerGun = false;
    bool gaveKey = false;
    bool gaveSpecialAbility = false;
    bool spawnedBaconCheeseburger = false;
    bool spawnedRock = false;
    bool lostHealthGenerator = false;
    bool didQuickHealth = false;
    bool enteringTutorialQuickHealth = false;
    bool pickedUpRocks = false;
    bool droppedRocks = false;
    /// The permit of the two health lessons: each shows its line only while it is set.
    bool steppedNearLaser = false;
    bool steppedNearLaserAlready = false;
    bool tranquilizedResistanceLeaderAlready = false;
    bool rockedResistanceLeaderAlready = false;
    bool bananaPeeledResistanceLeaderAlready = false;
    bool didExitTutorialCinematic = false;

    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

    // Events that the game reports. Unless noted, only in the tutorial level.
    void InteractedDoor();
    void OpenedRedDoor();
    void OpenedDoor();
    void DestroyedDoor();
    void UseKeyOnDoor();
    void TargetSomething();
    void BlewUpTV();
    /// Also in every other level, with "ObjectInfo".
    void OpenedInterface(std::string interfaceType);
    void OpenedQuestSheet();
    void KillAgent(Ref<Agent> myAgent);
    void TranquilizeTarget(Ref<Agent> myAgent);
    void LoseHealth();
    void ThrowItemAtTarget();
    /// In every level.
    void UsedSpecialAbility();
    void CompleteMission();
    void ShootTarget(Ref<Agent> myAgent);
    void MeleeTarget(Ref<Agent> myAgent);
    void CycleWeapon();
    void QuickHealth();
    void OutOfMelee();
    void OutOfMeds();
    void OutOfWallBypassers();
    /// A wall bypasser that found no room beyond the wall: the guide says why nothing happened.
    void WallBypasserBlocked();
    void OutOfBullets();
    void CombineItems();
    void BreakOwned();
    void TranquilizedResistanceLeader(Ref<Agent> myAgent);
    void RockedResistanceLeader(Ref<Agent> myAgent);
    /// In every level, whatever the step.
    void BananaPeeledResistanceLeader(Ref<Agent> myAgent);

    // From the per-frame watch
    void FirstMove();
    void RetrieveFromChest();
    void PurchaseItem();
    void UseItemInToolbar();
    void Teleported();
    void QuickTeleported();
    void SteppedNearLaser();
    void ItemNearLaser(Ref<Item> myItem);

    // Cut scenes
    void StartCinematics();
    void BlackScreenDialogue();
    /// The title's animation has ended; acts only in the tutorial level.
    void LogoFinished();
    void FirstDialogue();
    void CombustionCinematic();
    void KilledShopkeeperCinematic();
    void MeetBeatUpAgentCinematic();
    void ExitTutorialCinematic();

    // Helpers
    void StartCurrentPart();
    void SpawnTutorialItem(std::string itemName, int numItems);
    /// "Small" for lessons, "Large" for cut scenes.
    void SetDialogueBox(std::string boxType);
    void SetNewControl(bool isNew);
    Routine WaitForPlayerAgent();

    // Lessons, each named for the step that it ends
    Routine TutorialFirstMove();
    Routine TutorialInteractDoor();
    Routine TutorialRetrieveFromChest();
    Routine TutorialOpenDoor();
    Routine TutorialPurchaseItem();
    Routine TutorialTargetSomething();
    Routine TutorialOpenQuestSheet();
    Routine TutorialOpenObjectInfo();
    Routine TutorialUseItemInToolbar();
    Routine TutorialOpenRedDoor();
    Routine TutorialMeleeTarget();
    Routine TutorialMeleeTargetWithWeapon();
    Routine TutorialCycleWeapon();
    Routine TutorialTranquilizeTarget();
    Routine TutorialUseKeyOnDoor();
    Routine TutorialLoseHealth();
    Routine TutorialQuickHealth();
    Routine TutorialThrowItemAtTarget();
    Routine TutorialUseSpecialAbility();
    Routine TutorialOpenCharacterSheet();
    Routine TutorialTeleported();
    Routine TutorialQuickTeleported();
    Routine TutorialCompletedMission();

    // Side events
    Routine TutorialBananaPeeledResistanceLeader();
    Routine TutorialRockedResistanceLeader();
    Routine TutorialTranquilizedResistanceLeader();
    Routine TutorialSteppedNearLaser();
    Routine TutorialOutOfMelee();
    Routine TutorialOutOfMeds();
    Routine TutorialOutOfWallBypassers();
    Routine TutorialWallBypasserBlocked();
    Routine TutorialBlewUpTV();
    Routine TutorialKilledShopkeeper();
    Routine TutorialKilledBouncer();
    Routine TutorialDroppedRocks();
    Routine TutorialDidntTakeLaserDamage();

    // Cut-scene routines
    Routine TutorialCinematic1();
    Routine ResistanceLeaderFacePlayer();
    Routine BlackScreenDialogue2();
    Routine LogoFinished2();
    Routine FirstDialogue2();
    Routine FirstDialogue2AgentWalkAfter();
    Routine CombustionCinematic2();
    Routine PlayerWalkDuringCombustion();
    Routine KilledShopkeeperCinematic2();
    Routine MeetBeatUpAgentCinematic2();
    Routine ExitTutorialCinematic2();

private:
    /// Starts a routine of this component under its own name.
    void run(Routine routine, RoutineName name);
    /// The step check of the per-frame watch, the laser line and the rocks.
    void watchStep();
    void watchLaserLine();
    void watchRocks();
    void keepGuideAwake();

    // The shape of a lesson
    /// Opens the box and shows the line with the guide as speaker.
    void showLesson(std::string line);
    /// Waits until the line has been typed out, and gives the item.
    Routine GiveAfterLine(std::string itemName, int numItems);
    void walkGuideTo(Vec2 point);
    /// The line for the player's kind of controls: the phone's, the keyboard's or the pad's.
    std::string byControls(std::string phone, std::string keyboard, std::string pad) const;
    bool keyboardPlayer() const;

    // Side events
    /// Shows a warning once its first wait is over and the step is still the one it saw, and shows the lesson again
    /// afterwards if the step has still not moved.
    Routine Warn(std::string line, float firstWait, float afterLine);
    /// The guide trips the lasers itself once the player has no way to; `lessonStep` is the step this may end.
    Routine GiveUpOnLasers(std::string line, std::string lessonStep, bool mindHealth);
    bool everyLaserIntact() const;
    void tripEveryLaser();

    // Cut scenes
    /// The standard opening: the player drives a scene that cannot be skipped.
    void openScene(std::string name);
    /// Types a "Dialogue" line as a routine of this component and waits until the player has read it.
    Routine Line(std::string key, Ref<Agent> speaker);
    Routine GuideLine(std::string key);
    /// Hides the box, leaves the mode and ends the talk with the guide.
    void EndScene();
    void setUpCast();
    void dressPlayer();
    void dressLeaders();
    std::string moveInstruction() const;
    void setTouchGroupsAlpha(float alpha);
    void showTouchButtons(bool shown);

    /// When the control help was shown or last ignored a press, in real seconds.
    float tutorialPanelSettledFrom = 0;
};

}  // namespace gorvanth
