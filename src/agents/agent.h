/*
 * Brings a character's parts together in one object: it refers to the components, holds much of
 * the state they work on as public fields, and offers the methods that change it. Control enters
 * through engine callbacks, the frame passes and actions returning Routine, which can outlast the
 * call that starts them. State comes in three layers: replicated values behind getters and
 * setters, local flags a client sets ahead of the server, and plain fields. Several fields come in
 * pairs, such as a Ref with its flag or a text with its code, and both halves must change
 * together.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

// Optional settings for SayDialogue, whose default argument leaves all three at the values below.
// A caller that needs one of them sets that field by name, which is harder to get wrong than a row
// of bare booleans in the call.
struct SayOptions {
    bool playerSayToAll = false;
    bool importantText = false;
    std::uint32_t myNetID = 0;
};

// SpawnParticleEffect takes this by value and defaults it to {}, so leaving it out means angle 0
// with doParent on. A caller that does not want doParent has to switch it off explicitly.
struct ParticleEffectOptions {
    float myAngle = 0;
    bool doParent = true;
};

// Adjusts the question put to CanHaveMoreFollowers. The defaults describe an ordinary check: no
// swap, and nobody made yet by the use being judged. A use that makes several followers passes the
// number it has already made, for instance 2 before the third, because the user's earlier check
// could not have counted them.
struct FollowerLimitOptions {
    bool atLeastOne = false;
    bool swappingFollowers = false;
    /// Followers already made by the one use that is being judged, which came after the user's own check.
    int madeByTheSameUse = 0;
};

/// A player or non-player character: its identity, stats and state, and the components that move it, think for it and
/// carry its things. An "object agent" has no body and stands in for a world object that others can fight.
class Agent : public PlayfieldObject {
public:
    // The member initialisers below run during construction and at no other time. An agent taken
    // from the pool is not constructed again, so a field added to this class also needs its
    // starting value restored on reuse, or it carries over from the agent's former life.
    Agent();
    // Being an override, this shows that the base destructor is virtual. Deleting an agent through
    // a pointer to PlayfieldObject therefore still destroys the strings, lists and shared handles
    // that are held here.
    ~Agent() override;

    // Life cycle
    void onCreate() override;
    void onStart() override;
    void onDisable() override;
    void onCollisionEnter(const Collision& collision) override;
    void RevertAllVars() override;
    void FullCleanUp();
    void RecycleAwake() override;
    // Restarts an agent that came from the pool. Part of the restart is a Routine, so it need not
    // be over when the call returns; recyclingAgent marks the interval, and code that meets the
    // agent during it cannot count on its state being ready.
    void RecycleStart();
    Routine RecycleStart2();
    void StartReal();
    // The start is divided between plain functions and Routines. A plain step is finished when it
    // returns, whereas a Routine may pause, so statements after the call that starts it can run
    // before the agent is fully set up.
    Routine StartReal2();
    void StartReal3();
    Routine StartRealWait();
    Routine Testt();
    Routine TurnOffAnimatorLate();
    // The four booleans have the same type, so two arguments given in the wrong order still
    // compile. They are passed by value, which means the Routine works with the states as they
    // were when it was started, not as they are when it resumes.
    Routine SpawnSyncvarsFailSafe(bool myHostPlayer, bool myNotReadyToEnterLevel, bool myHidden, bool myEffectsOnSpawn);
    Routine DoVisualStuffWhenLoaded();
    Routine GetJustHitByAgentWhenPossible();
    Routine DelayTrash();
    void SetBrainActive(bool isActive);
    void SetupAgentStats(std::string transformationType);
    Routine TestStatusEffect();
    void DestroyLate();
    // DestroyLate, SetEmployerNullLate, OnCameraFirstTime, Teleport and SetTempRun each have a
    // partner ending in 2 that returns a Routine. The Routine holds work that can wait, so code
    // following such a call must not assume that the effect has already taken place.
    Routine DestroyLate2();
    bool StreamingDontDisappear(bool secondPass) override;
    Routine JustSpawned();
    Routine JustSpawnedFourPlayer();
    Routine JustSpawnedNoHitbox();

    // Player start-up
    /// The operating bar and the indicator panel of a local player.
    void MakePlayerPanels();
    void SetPlayerIdentifier();
    void GetPing();
    Routine WaitToSetPlayerIdentifier();
    Routine WaitToGetNewClientInfo();
    Routine WaitToRetrieveTraits();
    Routine SetBigQuestStatus();
    void AddMoneyAtPlayerStart();
    void AddRevenueAtPlayerStart();

    // Frame passes and visibility
    void AgentUpdate();
    // Unlike onStart or onDisable, the frame passes are not overrides of base class callbacks.
    // Another pass declared beside them does nothing until some caller runs it every frame.
    void AgentFixedUpdate();
    void AgentLateUpdate();
    /// The two mission behaviours that run inside AgentUpdate on the server.
    void ArsonistSelectionUpdate();
    void BodyguardedUpdate();
    /// Also stores the answer in `onCamera`.
    bool AgentOnCamera();
    bool AgentOnCameraQuick(Ref<Agent> playerAgent);
    void OnCameraFirstTime();
    Routine OnCameraFirstTime2();
    void SetLightBrightness(bool isDead);
    // The field invisible is meant to be changed through this call. Writing the field directly
    // alters only what later tests read and skips whatever else belongs to the change.
    void SetInvisible(bool isInvisible);
    void SetVeskVisionInvisible(bool isInvisible);
    Routine DisplayPlayerIndicator(float displayTime);
    Ref<Node> SpawnParticleEffect(std::string effectType, Vec3 particlePosition, ParticleEffectOptions options = {});

    // Replicated state, stored in the network component
    const std::string& agentName() const;
    // Takes the string by value, so a temporary can be handed over without another copy. The
    // matching getter returns a reference, not a snapshot: code that compares the old name with
    // the new one has to copy the old one before it calls this.
    void setAgentName(std::string value);
    const std::string& agentSkinName() const;
    void setAgentSkinName(std::string value);
    const std::string& agentDivceID() const;
    void setAgentDivceID(std::string value);
    const std::string& playerUniqueID() const;
    void setPlayerUniqueID(std::string value);
    int playerUniqueNum() const;
    void setPlayerUniqueNum(int value);
    int currentHealth() const;
    // The replicated health is a whole number while the field health is a float. Passing 37.6 here
    // stores 37, because the conversion drops the fraction instead of rounding. Do arithmetic on
    // the float, or repeated small changes get lost.
    void setCurrentHealth(int value);
    int playerColor() const;
    void setPlayerColor(int value);
    int syncAngle() const;
    // Angles are replicated as whole numbers too. A float of 89.9 passed straight in becomes 89,
    // so round it first where the nearest degree matters.
    void setSyncAngle(int value);
    int mostRecentGoalByte() const;
    void setMostRecentGoalByte(int value);
    int influenceAngle() const;
    void setInfluenceAngle(int value);
    std::uint32_t assignedObjectRealID() const;
    // The assigned object is replicated as an id because a Ref to a local object would mean
    // nothing on another machine. Each side has to look up its own object for the number, and the
    // fields assignedObject and assignedObjectReal are separate from it.
    void setAssignedObjectRealID(std::uint32_t value);
    bool multWalking() const;
    void setMultWalking(bool value);
    bool dancing() const;
    void setDancing(bool value);
    bool arrested() const;
    void setArrested(bool value);
    bool sleeping() const;
    void setSleeping(bool value);
    bool disappeared() const;
    void setDisappeared(bool value);
    bool underWater() const;
    void setUnderWater(bool value);
    bool knockedOut() const;
    void setKnockedOut(bool value);
    bool dead() const;
    void setDead(bool value);
    bool isOperating() const;
    void setIsOperating(bool value);
    bool tripped() const;
    void setTripped(bool value);
    bool fellInHole() const;
    void setFellInHole(bool value);
    // Returned by value and without a setter, unlike the replicated names above. The caller owns
    // its copy and can keep it for as long as it likes.
    std::string playerColorfulName() const;

    // The same states as a client sees them for its own player, ahead of the server
    bool KnockedOut() const;
    // Differs from the replicated fellInHole only in its capital letter, and either one compiles.
    // When a client has noticed its own player's fall but the server has not answered yet,
    // fellInHole() is still false while this one can already be true. Use this form for what the
    // local player should feel at once.
    bool FellInHole() const;
    bool Tripped() const;

    // Stats
    void SetStrength(int strengthNum, bool doOnline = false);
    void SetAccuracy(int accuracyNum, bool doOnline = false);
    // All four stat setters leave doOnline false unless the caller asks for it. A call with one
    // argument is therefore the plain form, and the online form has to be chosen deliberately at
    // each place that needs it.
    void SetSpeed(int speedNum, bool doOnline = false);
    void SetEndurance(int enduranceNum, bool doOnline = false);
    /// The most health that this endurance gives the agent under the challenges that are active now.
    float HealthMaxOfEndurance(int enduranceNum) const;
    /// Also stores the result in `speedMax`.
    int FindSpeed();
    // Gives the speed for this moment as a float, whereas speedMax is an int counted in
    // hundredths. The two are not interchangeable without a conversion.
    float GetCurSpeed(bool ignoreWater = false);
    float FindOperatingTime(Ref<PlayfieldObject> operatingOnObject, float timeToUnlock);
    // newAmount is fixed when the Routine is started. Health gained or lost before the Routine
    // applies it is not reflected in that number.
    Routine SetHealthDelay(float newAmount);
    void ChangedHealth(int newVal);
    void FindCategories();

    // Ties to other agents; each setter keeps the matching `has...` flag
    void SetEmployer(Ref<Agent> myEmployer);
    // Clears the employer later rather than during the call. Code that runs straight afterwards
    // can still find employer and hasEmployer set, so use SetEmployer with an empty Ref where the
    // tie must be gone immediately.
    void SetEmployerNullLate();
    Routine SetEmployerNullLate2();
    void SetPreviousEmployer(Ref<Agent> agent);
    void SetFormerEmployer(Ref<Agent> agent);
    void SetFollowing(Ref<Agent> myFollowing);
    void SetGettingArrestedByAgent(Ref<Agent> agent);
    void SetGettingBitByAgent(Ref<Agent> agent);
    void SetBitingAgent(Ref<Agent> myBitingAgent);
    void SetArrestingAgent(Ref<Agent> myArrestingAgent);
    void SetStealingFromAgent(Ref<Agent> myStealingFromAgent);
    void SetBitingTarget(Ref<Agent> myBitingTarget);
    void SetCannibalizingTarget(Ref<Agent> myCannibalizingTarget);
    void SetGoGettingTarget(Ref<Item> myGoGettingTarget);
    void SetJustHitByAgent(Ref<Agent> myJustHitByAgent);
    void SetOpponent(Ref<Agent> myOpponent);
    void SetPreviousOpponent(Ref<Agent> myPreviousOpponent);
    void ClearSlaveOwners();

    // Combat
    void Damage(Ref<PlayfieldObject> damagerObject) override;
    // Both overloads are declared because a declaration of Damage in this class hides the base
    // class ones with the same name. Dropping either would make that form uncallable through an
    // Agent, though it would still work through a PlayfieldObject.
    void Damage(Ref<PlayfieldObject> damagerObject, bool fromClient) override;
    /// True when this agent may hurt the other, false when it spares it.
    bool DontHitAlignedCheck(Ref<Agent> otherAgent, bulletStatus bulletType = bulletStatus::None,
                             std::string_view statusEffectName = {});
    Routine StartedFire(bulletStatus bulletType);
    void EnableHitboxes(bool isEnabled);
    // Mouse boxes have a switch of their own, apart from the hitboxes, because consoles do without
    // them: EnableBody turns the hitboxes back on everywhere but leaves the mouse boxes alone
    // there.
    void EnableMouseboxes(bool isEnabled);
    /// Switches a hidden or vanished body back on: collider, hitboxes, item collider, mouse boxes (not on consoles),
    /// and shows the agent as present again.
    void EnableBody();
    void SimulateMouseboxesRb(bool isSimulated);
    Routine RecentlyAddedStatusEffect();

    // One-off actions
    void Suicide();
    void SuicideMult();
    Routine SuicideWhenPossible();
    Routine QuestNotificationFailSafe();
    void CauseLockdown();
    void SetChangeElectionPoints(Ref<Agent> myPlayer);
    void ChangeMainElectionScore(int numPoints);
    void ResetBodyguarded();
    void BodyguardedSorryMutiny();
    void SetCheckUseWithItemsAgain(Ref<ObjectReal> myObjectReal);
    void RemoveTypicalCantPressGameplayButtons();
    Shared<Quest> GetCurrentQuest();
    bool QuestInvolvementFull() const;
    bool ModProtectsProperty2Check(Ref<Agent> otherAgent);

    // Teleporting
    void Teleport(Vec3 position, bool bringOthers = false, bool immediate = false);
    // The target is taken by value so that the Routine keeps its own copy. A reference could
    // outlive the caller's variable if the Routine pauses before it uses the position.
    Routine Teleport2(Vec3 position);
    void TeleportEffects(Vec3 position);
    void TeleportReturnEffects(Vec3 position);
    Routine TeleportEndFailSafe();
    // The default is an empty Ref, which leaves open which player to go to. Pass a player only
    // when it has to be that one.
    void TeleportToOtherPlayer(Ref<Agent> specificPlayer = {});
    /// Where a player sent to the spot lands: there, or when another player stands or lands there, on the nearest
    /// free spot beside it.
    Vec2 LandingSpotBesidePlayers(Vec2 spot) const;
    /// Two players whose middles are nearer than this stand in each other: twice a body's radius.
    static constexpr float kPlayerClearance = 0.48F;
    Routine JustTeleportedToOtherPlayer();
    /// These two answer "Yes", or the dialogue key of the refusal.
    std::string CanTeleport(bool sayDialogue);
    // Compare the answer with "Yes" and do not test it for being empty. A refusal is a non-empty
    // text as well, so a test for emptiness would take it for permission.
    std::string CanTeleportToObject(Ref<PlayfieldObject> myObject, bool sayDialogue);
    Vec2 FindTeleportLocation(Vec3 myLocation, std::string myDir);
    Vec2 FindClosestDoor(int chunkID, Vec2 position);
    void TeleportToObject(Ref<PlayfieldObject> myObject);
    void TeleportMultiple(Vec2 position);
    void TeleportToObjective();
    void SetTeleportQuest(Shared<Quest> quest);
    void ResetTeleportQuest();
    // Steps of TeleportToObjective
    void TeleportGhostToPlayer();
    bool TeleportToPartner();
    // Going to the next objective needs memory from one teleport to the following one. That is why
    // lastTeleportedQuest, teleportQuestNum and teleportToOptionalQuest are fields and not locals,
    // and why ResetTeleportQuest exists to begin the round again.
    void TeleportToNextObjective();
    bool GeneratorFarAway() const;

    // Falling, tripping, jumping and facing
    void SetOverHole(bool isOver);
    Routine AgentFell(Ref<Hole> hole, Ref<TrapDoor> trapDoor);
    void FellInHoleReturnNPC();
    void EnableColliderIfPossible();
    void Trip(Ref<Item> causerObject);
    void UnTrip();
    void Jump();
    void UnJump();
    void SetTempDontMove(bool myType);
    Routine TempDontMoveTimer();
    Routine TemporarilyStop();
    void SetTempRun(bool isOn, float runTime);
    Routine SetTempRun2(float runTime);
    void SetImageAngle();

    // AI state
    void SetDefaultGoal(std::string myGoal);
    // Goals are kept twice, as text and as a goalType. Change them through this setter and
    // SetDefaultGoal, because an assignment to the text alone would leave previousDefaultGoalCode
    // or defaultGoalCode naming the former goal.
    void SetPreviousDefaultGoal(std::string myGoal);
    // Static, so the text of a goal can be turned into its code without an agent at hand. A
    // string_view lets callers pass a literal without building a string.
    static goalType GetGoalCode(std::string_view myGoal);
    static jobType GetJobCode(std::string_view jobString);
    // The name reads the other way round: this takes the number of a job and returns text.
    // GetJobCode goes from the text to the jobType, so a job added to one of them has to be added
    // to the other to survive the round trip.
    static std::string GetCodeFromJob(int jobInt);
    // The job name is a std::string by value although GetJobCode takes a view. A Routine can still
    // be running after the caller's string is gone, and a view into it would then dangle.
    Routine ChangeJobBig(std::string newJob);
    Routine JobTransition();
    void SetFinalDestPosition(Vec3 myPos);
    void SetFinalDestObject(Ref<PlayfieldObject> myObject);
    void SetSimpleSmoothModifier();
    void SetRunBackToPosition(bool runBack);
    Routine SetWalkingToPlayerFirstTime();
    void AddDesire(std::string desireName);
    void AddJob(std::string jobName, int jobValue);
    void SetTraversable(std::string type);
    void RetreatIndoors();
    /// The agent's whole gang makes its home where the agent retreated to.
    void MoveGangHome(Vec2 home);
    /// The agent's post becomes the spot of this furniture, and it stands there.
    void MoveOnto(Ref<ObjectReal> furniture);
    void SitDown(Ref<ObjectReal> seat, std::string_view remembered);
    void ExitLevelNPC();
    Routine SetBedAndChair();
    void SetFleeDontMakeNoise();
    void TattleOnAgent(Ref<Agent> myAgent);
    Routine SpawnDangerMajorMinorLate();
    Routine SpawnDangerMajorMinorLateMoreChecks();

    // Being talked to and commanded
    void Interact(Ref<Agent> otherAgent) override;
    void DetermineButtons() override;
    // The player's choice comes back as the text of the button. The string offered by
    // DetermineButtons and the string compared here therefore have to stay identical, and changing
    // one of them alone makes the button do nothing.
    void PressedButton(std::string buttonText) override;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    bool UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) override;
    // One entry point serves many actions: myAction selects the case, and the remaining arguments
    // mean whatever that case gives them. The compiler cannot check the pairing, so the sender and
    // the handler of an action must agree on its name and on which extras are filled.
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void FinishedOperating() override;
    int FindNumFollowing(Ref<Agent> myAgent);
    int FindNumFollowingCanAttack(Ref<Agent> myAgent);
    int FindNumFollowingCanStandGuard(Ref<Agent> myAgent);
    int FindNumFollowingCanFollow(Ref<Agent> myAgent);
    // Both arguments are agents, so swapping them compiles without a warning. They are passed
    // separately from the agent on which the method is called, which makes three agents that can
    // differ from each other.
    bool CanCommandAttack(Ref<Agent> curAgent, Ref<Agent> otherAgent);
    bool CanCommandStandGuard(Ref<Agent> curAgent, Ref<Agent> otherAgent);
    bool CanHaveMoreFollowers(bool sayCantJoin, FollowerLimitOptions options = {});
    bool CanShakeDown();
    int CalculateDebt();

    // Speech
    void LoadDialogue();
    void RefreshDialogue(Shared<DialogueType> myDialogueClass, std::string dialogueTypeName);
    /// Says a line of the given kind and returns its text, empty when nothing was said.
    std::string SayDialogue(std::string type, SayOptions options = {});
    // Takes the finished message, whereas SayDialogue takes the kind of line and finds the words
    // itself. Passing a kind to this method would show the kind as if it were speech.
    void Say(std::string myMessage, bool importantText = false);
    void ForceSay(std::string myMessage);
    bool SomeoneSaying(std::string_view myMessage);
    // lastSayingTime is in unscaled seconds, so the interval has to be measured on that same
    // clock. Mixing it with scaled time would give wrong gaps as soon as the game is slowed down
    // or paused.
    float LastSayingPassed() const;
    bool CanUnderstandEachOther(Ref<Agent> otherAgent, bool nonEnglishSpeakingCheck, bool okIfQuestGiver);

    // Identity
    static inline int gangCount = 0;  ///< the last gang number handed out
    // Other fields refer to an agent by this number. They do not share one sign for nobody:
    // followingNum uses 0, while opponentID, doingMugging and copBotAccosting start at -1, so
    // check which one applies before testing.
    int agentID = 0;
    /// Every agent made and not yet reclaimed, destroyed ones too, so that a question about all living agents (who
    /// else carries an id) need not be asked of each list that holds them.
    static const List<Ref<Agent>>& everyAgent();
    // As a condition this asks whether the agent is a player at all, but it holds a number. For
    // the second player it is 2, so a comparison with 1 asks for the first player, not for any
    // player. Whether the player sits at this machine is told by localPlayer.
    int isPlayer = 0;  ///< 0 for an NPC, else the player number
    bool localPlayer = false;
    // When this is set, the references of the body section further down are empty. Code that
    // reaches for the hitbox, the sprites or the animator of an arbitrary agent has to rule out
    // this case first.
    bool objectAgent = false;
    bool isDummy = false;
    bool isBackup = false;
    bool availableBackupAgent = false;
    bool gdkPlayer = false;
    std::string agentRealName;  ///< the shown name
    std::string agentOriginalName;
    std::string firstName;
    std::string lastName;
    std::string gender;
    std::string agentFamily;
    std::string IMID;
    std::string playerUniqueIDLocal;
    std::uint64_t steamID = 0;
    Shared<SaveCharacterData> customCharacterData;
    Shared<SkinQuest> skinQuest;

    // What a client knows before the server confirms it
    bool knockedOutLocal = false;
    // Holds only what this client believes. Read it through Tripped(), which presents the state
    // for the client's own player, because the flag alone does not tell what the server has
    // decided.
    bool trippedLocal = false;
    bool fellInHoleLocal = false;
    bool fellInHoleWhileDead = false;
    bool diedOnClient = false;
    bool killedOnClient = false;

    // Components
    Shared<AgentInteractions> agentInteractions;
    Ref<StatusEffects> statusEffects;
    Ref<Relationships> relationships;
    Ref<InvDatabase> inventory;
    Ref<Movement> movement;
    Ref<SkillPoints> skillPoints;
    Ref<Brain> brain;
    Ref<BrainUpdate> brainUpdate;
    Ref<GoalDetails> goalDetails;
    Ref<PathfindingAI> pathfindingAI;
    Ref<Combat> combat;
    Ref<Gun> gun;
    Ref<Melee> melee;
    Ref<AgentSecurityBeams> agentSecurityBeams;
    Ref<NetworkVisibility2> networkVisibility2;
    Ref<NetworkVisibilityPlayer> networkVisibilityPlayer;
    Ref<RigidBody> rigidBody2D;
    Ref<CircleCollider> agentCollider;
    Ref<Collider> myCollider2D;
    Ref<Seeker> pathSeeker;  ///< also smooths the paths it finds
    // Kept apart from pathSeeker so that a query about a noise and the search for a walking path
    // do not have to share one Seeker.
    Ref<Seeker> noiseSeeker;
    Ref<InteractionHelper> interactionHelper;
    Ref<AgentHealthBar> agentHealthBar;
    Shared<TileData> curTileData;

    // A player's camera and interface
    Ref<CameraScript> agentCamera;
    Ref<SpecialAbilityIndicator> specialAbilityIndicator;
    Ref<Target> target;
    Ref<TargetImage> targetImage;
    Ref<TargetImage> targetImageThrow;
    Ref<HealthBar> healthBar;
    Ref<SkillBar> skillBar;
    Ref<OperatingBar> operatingBar;
    Ref<PlayerIndicator> playerIndicator;

    // The body; all empty on an object agent
    Ref<AgentHitbox> agentHitboxScript;
    Ref<Node> agentSpriteContainer;
    Ref<Node> agentHitboxGo;
    Ref<Node> agentSpriteTransform;
    Ref<Node> agentHeadTransform;
    Ref<Node> agentHeadTransformWB;
    Ref<Animator> agentSpriteAnimator;
    Ref<WholeBody> wholeBody;
    Ref<Node> agentColliderNormalGo;
    // The collider, its rigid body, its node and the mouse box exist in a normal and a dead
    // variant. A change to the shape or setup of one variant usually needs a matching look at the
    // other, or the agent behaves differently once it lies down.
    Ref<Node> agentColliderDeadGo;
    Ref<BoxCollider> agentColliderNormal;
    Ref<BoxCollider> agentColliderDead;
    Ref<RigidBody> agentColliderNormalRb;
    Ref<RigidBody> agentColliderDeadRb;
    Ref<Node> agentMouseBoxTr;
    Ref<AgentMouseBox> agentMouseBoxNormal;
    Ref<AgentMouseBox> agentMouseBoxDead;
    Ref<RigidBody> agentMouseBoxNormalRb;
    Ref<RigidBody> agentMouseBoxDeadRb;
    Ref<BoxCollider> agentItemCollider;
    Ref<RigidBody> agentItemColliderRb;
    Ref<Node> agentItemColliderTr;
    Ref<CircleCollider> dangerDetector;
    Ref<CircleCollider> wallDestroyDetectorCollider;
    Ref<WallDestroyDetector> wallDestroyDetector;
    Ref<Light> veskLight;
    Ref<Node> depthMask;
    Ref<Node> agentHelperTr;
    Ref<Node> playerIdentifier;
    Ref<Node> playerIdentifierTr;
    Ref<Node> extraLight;

    // Ties to other agents, written through their setters
    Ref<Agent> employer;
    // Written through SetPreviousEmployer, as employer is through SetEmployer. Assigning an empty
    // Ref directly would leave hasPreviousEmployer true, and a branch that relies on the flag
    // would go on to use an agent that is not there.
    Ref<Agent> previousEmployer;
    Ref<Agent> formerEmployer;
    Ref<Agent> following;
    Ref<Agent> previousFollowing;
    Ref<Agent> gettingArrestedByAgent;
    Ref<Agent> arrestingAgent;
    Ref<Agent> bitingAgent;
    Ref<Agent> bitingTarget;
    Ref<Agent> cannibalizingTarget;
    Ref<Agent> stealingFromAgent;
    Ref<Agent> opponent;
    Ref<Agent> previousOpponent;
    // Since nobody is represented by the dummy agent, a test for an empty Ref is not enough to
    // learn whether there was an attacker. Exclude the dummy as well before blaming or rewarding
    // this agent.
    Ref<Agent> justHitByAgent;  ///< the dummy agent stands for nobody
    Ref<Item> goGettingTarget;
    int followingNum = 0;  ///< id of the followed agent, 0 for none
    int opponentID = -1;
    bool hasEmployer = false;
    bool hasPreviousEmployer = false;
    bool hasFormerEmployer = false;
    bool hasFollowing = false;
    bool hasGettingArrestedByAgent = false;
    // Only the flag is declared in this class, with no Ref of the same name next to it. The other
    // side of the tie is described by the biting agent's own fields.
    bool hasGettingBitByAgent = false;
    bool hasArrestingAgent = false;
    bool hasBitingAgent = false;
    bool hasBitingTarget = false;
    bool hasCannibalizingTarget = false;
    bool hasStealingFromAgent = false;
    bool hasGoGettingTarget = false;
    bool hasOpponent = false;
    bool hasPreviousOpponent = false;
    bool hasJustHitByAgent = false;

    // Network bookkeeping
    float rotationThreshold = 1;
    // Goes with rotationThreshold, which starts at 1. A turn from 90 to 90.4 is 0.4 and stays
    // under it, while a turn to 92 exceeds it. Degrees wrap round, so 359 and 1 are 2 apart
    // although the plain difference is 358.
    float previousRotation = 0;  ///< degrees
    bool previousWalking = false;
    float lerpRateRot = 15;
    int previousInfluenceAngle = 0;
    // Keeps the last value seen of the replicated goal number. Comparing the two shows that the
    // goal has changed, so this must be updated once the change is handled or the same change is
    // noticed again.
    int previousMostRecentGoalByte = 0;
    bool multExitedLevel = false;
    std::string multNextCharacter;
    // Covers the way there and back. A ping of 120 means that a message needs roughly 60 ms in one
    // direction, so halve it when estimating how old a received state is.
    int clientPing = 0;           ///< round trip in milliseconds
    bool recyclingAgent = false;  ///< taken from the pool and not yet restarted
    bool waitingToRemove = false;
    std::string controllerType;
    std::string controllerTypeSpecific;
    bool clientOutOfControl = false;
    bool retrievedAllData = false;
    bool finalCheckBeforSceneChangeMult = false;
    bool inactivePlayer = false;
    bool readyForObjects = false;
    bool clientQuitting = false;
    bool clientBeingKicked = false;
    bool clientBeingBanned = false;
    bool justStartedGameClient = false;
    bool startedLocalPlayer = false;
    bool readyToEnterLevel = false;
    bool verifiedAgent = false;
    bool dontRetrieveSessionData = false;
    bool updateNetworkVisibilityPlayer = false;
    bool sentJoinedGame = false;
    bool clientSpawnedAssassins = false;
    bool clientRecentlyLandedOnLand = false;
    bool clientRecentlyLandedOnWater = false;
    bool turnOnCollisionMult2Running = false;
    bool turnOnCollisionMult2RunAgain = false;
    int clientTeamSize = 0;
    int clientOtherTeamSize = 0;
    float fillWaterPistolClientTime = 0;
    int mult_PeerID = 0;
    int mult_ID = 0;
    int mult_MadePlayer = 0;
    int mult_LookAtX = 0;
    int mult_LookAtY = 0;
    int mult_Inputs = 0;
    int mult_FirstShot = 0;
    int mult_NoAI = 0;
    bool mult_NotPlayer = false;
    bool mult_IsPlayer = false;
    int mult_BulletAngle = 0;
    int mult_GhostID = 0;
    int mult_Moving = 0;
    bool testingNewClientLerps = false;

    // Stats and abilities
    float health = 100;
    // Starts at 0 while health starts at 100. Until the stats are set up, health / healthMax
    // divides by zero, and limiting health to this maximum would kill the agent.
    float healthMax = 0;
    int enduranceStatMod = 0;
    // FindSpeed refreshes this as well as returning it, so even a call made only to look changes
    // the field. A value of 450 stands for 4.5 speed units; anything finer than a hundredth is
    // lost.
    int speedMax = 0;  ///< hundredths of a speed unit
    int speedStatMod = 0;
    int specialWalkSpeed = 0;
    int strength = 20;
    int strengthMax = 20;
    int strengthStatMod = 0;
    int accuracyStatMod = 0;
    int critChance = 2;
    std::string specialAbility;
    float LOSRange = 13.44F;
    // Because this is the full width, the agent sees half of it to either side of its facing. At
    // 96 the limit is 48 degrees: something 40 degrees off is inside the cone, something 50
    // degrees off is outside.
    float LOSCone = 96;  ///< full width in degrees
    float hearingRange = 100;
    int modMeleeSkill = 0;
    int modGunSkill = 0;
    int modLeashes = 99;
    int modVigilant = 0;
    int modToughness = 0;
    int tiredness = 0;
    int moneyTier = 1;
    bool currentlySettingUpStats = false;
    bool canHaveSuperSpecialAbility = false;
    bool specialAbilityAttack = false;
    bool hasSpecialAbilityArm2 = false;
    bool setInitialCategories = false;
    std::string category1;
    std::string category2;
    std::string category3;
    bool normalEndurance = false;
    bool halfEndurance = false;
    bool halfEndurancePlus = false;
    bool halfEndurancePlus2 = false;
    bool halfEndurancePlus3 = false;
    bool setupStats = false;
    List<std::string> categories;
    List<std::string> agentCategories;
    int AISpeedOffset = 0;
    int hue = 0;
    int enduranceStatDefault = 0;
    int strengthStatDefault = 0;
    int speedStatDefault = 0;
    int accuracyStatDefault = 0;

    // Equipment and items
    std::string weapon;
    std::string weaponType;
    std::string armor;
    int weaponUID = 0;
    int armorUID = 0;
    int weaponInvSlot = 0;
    bool lowerItemChance = false;
    bool NPCChestIsSpecial = false;
    bool mustSpillMoney = false;
    bool dontPickUpWeapons = false;
    bool didShopDrops = false;
    // Starts at -1, which no count of shots can be. A mech with 0 shots left can thus be told from
    // one that was never given a count, so do not treat every value below 1 alike.
    int laserAmmo = -1;  ///< of an empty mech
    Shared<InvItem> interactingUsingItem;
    bool usingVoucher = false;
    bool checkUseWithItemsAgain = false;
    List<Ref<ObjectReal>> objectRealCheckList;
    List<Shared<InvItem>> prevItemList;
    List<Shared<InvItem>> prevItemList2;
    List<Shared<InvItem>> prevItemList3;
    List<Shared<InvItem>> prevItemList4;

    // Goals, jobs and assignments
    goalType mostRecentGoalCode = goalType::None;
    // The text that belongs to mostRecentGoalCode. Update both in the same step, since readers may
    // look at either one.
    std::string mostRecentGoal;
    std::string job;
    jobType jobCode = jobType::None;
    Vec3 assignedPos;
    Ref<Agent> assignedAgent;
    Ref<ObjectReal> assignedObject;
    Shared<Interest> interest;
    Shared<PatrolPointInterest> patrolPointInterest;
    Ref<Bed> chosenBed;
    Ref<Chair> chosenChair;
    Ref<BarStool> chosenBarStool;
    // Starts before the first point, so one step forward gives index 0. It can be used as an index
    // only from 0 to totalPatrolPoints - 1, for example 0 to 3 with four points, and -1 has to be
    // caught before any lookup.
    int curPatrolPoint = -1;
    int totalPatrolPoints = 0;
    bool wantsToExit = false;
    bool reachedExit = false;
    bool slaveWantsToExit = false;
    bool wasInteractingFar = false;
    bool wasInteractingCounter = false;
    bool doorFollow = false;
    bool answeringDoor = false;
    bool canGoBetweenLevels = false;
    bool reversePatrol = false;
    bool notMovedSinceLastAIUpdate = false;
    bool sitAndListenToJoke = false;
    bool guardingSomething = false;
    bool wanderRepath = false;
    bool retreatedIndoors = false;
    bool retreatedDesperate = false;
    bool retreatIndoorsCheck = false;
    bool alwaysActiveWanderFar = false;
    bool AICanGo = false;
    bool walkingToPlayerFirstTime = false;
    float timeSinceCleaned = 0;
    Ref<PlayfieldObject> wantsToExitLocation;
    int patrolNum = 0;
    std::string jobBig;
    jobType jobBigCode = jobType::None;
    bool jobTransitioning = false;
    int windowClaim = 0;
    bool dontLeavePost = false;
    Vec3 wanderFarDest;
    bool cantSleep = false;
    bool hasWindow = false;
    bool runBackToPosition = false;
    bool goBackToPosition = false;
    int myAIOffsetGroup = 0;
    Ref<EventTriggerFloor> assignedEventTrigger;
    Ref<EventTriggerFloor> assignedEventTrigger2;
    Ref<ObjectReal> assignedObjectReal;
    std::string personalObjectButtonsType;
    List<Shared<Desire>> Desires;
    List<Shared<Job>> Jobs;
    List<Shared<Interest>> interests;
    List<Shared<PatrolPointInterest>> patrolPointInterests;
    std::string defaultGoal;
    goalType defaultGoalCode = goalType::None;
    std::string previousDefaultGoal;
    goalType previousDefaultGoalCode = goalType::None;
    Ref<PlayfieldObject> mostRecentCleaningFocus;
    goalType testGoal = goalType::None;

    // Navigation
    int finalDestX = 0;
    int finalDestY = 0;
    Vec3 finalDestPosition;
    Vec3 previousFinalDestPosition;
    Ref<PlayfieldObject> finalDestObject;
    // The flag is needed because a Vec3 has no empty state: the zero vector is a real place on the
    // map. Check this before using finalDestPosition, and change both through
    // SetFinalDestPosition.
    bool hasFinalDestPosition = false;
    bool hasFinalDestObject = false;
    bool newTargetPosition = false;
    Ref<ObjectReal> blockedByDoor;
    bool isBlockedByDoor = false;
    float blockedByDoorTime = 0;
    // Any value other than 0 means stuck, and the number tells the side. With 3 the agent stands
    // east of the door, so the way through leads west.
    int doorStuck = 0;  ///< 0 free, else stuck 1 north, 2 south, 3 east or 4 west of a door
    std::string curTraversable;
    // A test for not 0 also matches a failed request. Ask for 1 to learn whether the agent is
    // really on a path, and treat 2 as a result that still has to be dealt with.
    int pathing = 0;  ///< 0 idle, 1 following a path, 2 the last request failed
    bool turning = false;
    List<int> nearbyChunks;

    // Perception, dangers, noises and investigations
    bool overDanger = false;
    bool dontStopForDanger = false;
    bool loud = false;
    bool hasDangerMajorMinor = false;
    bool losCheckAtIntervals = false;
    bool fleeDontMakeNoise = false;
    int losCheckAtIntervalsTime = 0;
    int investigation = 0;  ///< stage of the investigate goal, 0 for none
    Ref<Agent> investigationTarget;
    int investigateX = 0;
    int investigateY = 0;
    Vec3 investigatePosition;
    bool investigatingCrime = false;
    float crimeInvestigationTime = 0;
    Ref<Agent> canWarn;
    int justWarnedID = 0;
    float canWarnBestDist = 0;
    float curNoiseVol = 0;
    List<Ref<Agent>> losCheckAtIntervalsList;
    List<Ref<Agent>> tattledOnAgents;
    List<Ref<Agent>> sawBiteList;
    List<Shared<DangerRel>> dangerRels;
    List<Ref<Danger>> dangers;
    List<Ref<Danger>> dangersAvoid;
    Ref<Noise> mostRecentNoise;

    // Combat and hits
    bool enraged = false;
    bool outOfControl = false;
    bool arenaBattler = false;
    bool arenaBattleStarted = false;
    bool arenaFighting = false;
    bool warZoneAgent = false;
    bool warZoneHero = false;
    bool warZoneOpponent = false;
    bool bountyHunter = false;
    bool bountyHunterProjectileWeapon = false;
    bool canChallengeToFight = false;
    bool cantChallengeToFight = false;
    bool cantBeBountyHunter = false;
    // An agent that passes through both stages is held for 0.4 s in total. Comparing with 1 misses
    // the second half, so test for not 0 to ask whether it is stunned.
    int stunLocked = 0;         ///< 0 none, then stages 1 and 2 of 0.2 s each
    // Not 0 covers a challenge that was merely issued as well as a running fight. Code that should
    // act only during the fight has to compare with 2.
    int challengedToFight = 0;  ///< 0 none, 1 challenged, 2 fighting
    int challengedToFightAgentID = 0;
    Ref<Agent> challengedToFightAgent;
    float attackCooldown = 0;
    float weaponCooldown = 0;
    bool inCombat = false;
    bool inCombatRecently = false;
    float inCombatRecentlyTime = 0;
    bool isBattling = false;
    bool inFleeCombat = false;
    bool wontFlee = false;
    bool mustFlee = false;
    bool critted = false;
    Vec3 hitByRocket;
    bool setInitialJustHitByAgent = false;
    Ref<Agent> justHitByAgent2;
    bool justHitByAgent3 = false;
    Ref<Agent> lastHitByAgent;
    Ref<Agent> killedByAgent;
    Ref<Agent> killedByAgentIndirect;
    Ref<Agent> zombifiedByAgent;
    int killsForEmployer = 0;
    bool battlingBeforeTrip = false;
    bool hasFled = false;
    float justKnocked = 0;
    Vec3 knockBackFrom;
    int lastDamageVal = 0;

    // Ownership, groups and social state
    int prisoner = 0;  ///< prison number, 0 when free
    bool dismissed = false;
    bool preventsMindControl = false;
    bool dontHate = false;
    bool haterated = false;
    bool enslavedByPlayer = false;
    bool enslavedByPlayerLight = false;
    bool mutinous = false;
    bool hasSecretHate = false;
    bool choseSecretHate = false;
    bool choseRandomAligned = false;
    bool cannotSecretHate = false;
    bool gangLeader = false;
    bool hasMugged = false;
    bool dontChangeRelationships = false;
    bool hasSecretKiller = false;
    bool destroySlaveHelmetNoCauser = false;
    bool dontWalkGang = false;
    bool settingRelsLate = false;
    bool justHypnotized = false;
    bool stoleStuff = false;
    bool noRandomPeopleAligned = false;
    bool canStealProperty = false;
    bool memoryErasing = false;
    bool ownersNotHostile = false;
    int pickpocketedTimes = 0;
    bool hasProtector = false;
    Ref<Agent> protectingAgent;
    Ref<Agent> shookDownAgent;
    int shakedownAmount = 0;
    Ref<Agent> formerPossessor;
    Ref<Agent> listeningToAgentsJoke;
    Ref<Agent> listeningToAgentsJokeNPC;
    int stealAttempts = 0;
    // Compare two owners only after checking that the number is not 0. Two agents that own nothing
    // have equal ids, yet they have no property in common.
    int ownerID = 0;  ///< 0 owns nothing
    int initialOwnerID = 0;
    int initialStartingChunk = 0;
    int prisonEscape = 0;
    List<Ref<Agent>> slaveOwners;
    List<Ref<Agent>> formerSlaveOwners;
    List<Ref<Agent>> slavesOwned;
    List<Ref<Agent>> gangMembers;
    List<int> hectoredAgents;
    Ref<Agent> formerSlaveOwner;
    bool hasFormerSlaveOwner = false;
    bool gaveFreeSlave = false;
    bool gotSlaveLegit = false;
    // Numbers come from the static gangCount, which all agents share and which holds the last one
    // handed out. As it starts at 0, the first gang gets 1, and 0 remains free for an agent
    // without a gang.
    int gang = 0;
    int gangStalking = 0;
    int gangMugging = 0;
    int formerGang = 0;
    int doingMugging = -1;     ///< id of the agent being mugged or accosted
    int copBotAccosting = -1;  ///< id of the robot that accosts this agent
    Ref<Agent> mindControlAgent;
    Ref<Agent> recentMindControlAgent;
    bool hasMindControl = false;
    bool mindControlling = false;
    bool justUnderMindControl = false;
    Ref<Agent> justUnderMindControlAgent;
    std::string mindControlRel;
    float mindControlHate = 0;
    relStatus identifierRel = relStatus::Neutral;  ///< what the marker overhead shows
    List<Ref<Agent>> freedAgents;
    List<std::string> myDialogueList;
    List<std::string> myDialogueType;
    std::string annoyedGetOut;
    std::string strike1;
    std::string strike2;
    std::string strike2Owner;
    std::string mugMayor;
    // Taken from the clock that ignores slowed or stopped game time. Store only unscaled times
    // here, because LastSayingPassed depends on it.
    float lastSayingTime = 0;  ///< unscaled seconds

    // Life, death and condition
    bool ghost = false;
    bool frozen = false;
    bool zombified = false;
    bool preventStatusEffects = false;
    bool invisible = false;  ///< write through SetInvisible
    bool suicided = false;
    bool justDied = false;
    bool justDied2 = false;
    bool sleepKnockedOut = false;
    bool resurrect = false;
    bool quickResurrect = false;
    bool fakeDead = false;
    bool bodyVanished = false;
    bool shrunk = false;
    bool confused = false;
    bool dizzy = false;
    bool electrocuted = false;
    bool settingNewHealth = false;
    bool aboutToCombust = false;
    bool zombieWhenDead = false;
    bool agentHealthBarIsActive = false;
    bool deadFiveSeconds = false;
    bool gotAdministerTreatment = false;
    bool cantCannibalize = false;
    bool recentlyAddedStatusEffect = false;
    bool currentlyCannibalizing = false;
    bool diminutive = false;
    bool gibbed = false;
    bool haunted = false;
    bool fullHealthAfterResurrect = false;
    int researchedAmount = 0;
    bool researchedFully = false;
    bool researchedStatusEffect = false;
    int gaveBlood = 0;
    std::string previousStatusEffectChange;
    Ref<Agent> zombieSpiritAgent;
    std::string zombieReaction;
    int bloodTaken = 0;
    int cannibalizedAmount = 0;
    int countdownToInvisible = 0;
    float timeSinceLastTookDrugs = 0;
    float deadTime = 0;
    float knockedOutTime = 0;
    float healthBeforeKnockout = 0;
    int tranqTime = 0;
    Ref<Agent> tranqer;
    float hologramTime = 0;
    bool hologram = false;
    bool bloodyMessed = false;
    bool justGotUp = false;
    std::string deathMethod;
    std::string deathMethodItem;
    std::string deathMethodObject;
    std::string deathKiller;
    float cantShowHealthBar = 0;  ///< seconds
    bool suiciding = false;

    // Movement, position, facing and water
    bool walking = false;
    bool jumped = false;
    std::string playerDir;  ///< "N", "NE", ... "NW"
    std::string previousPlayerDir;
    std::string startingDir;
    bool overHole = false;
    bool overWall = false;
    bool underBox = false;
    bool alwaysRun = false;
    bool tempDontMove = false;
    bool tempDontMoveIncludingPlayer = false;
    bool isHoisting = false;
    bool slippedOnBananaPeel = false;
    bool onIce = false;
    bool nearWater = false;
    bool needsCurAngle = false;
    bool cantBump = false;
    bool blockWalking = false;
    bool bigCollider = false;
    bool stomping = false;
    bool stomping2 = false;
    bool enteringBuilding = false;
    int justPlayedJumpIntoWater = 0;
    Ref<ObjectReal> hiddenInObject;
    Ref<ObjectReal> hiddenInBush;
    Ref<ObjectReal> hoistingObject;
    int timeInWall = 0;
    Vec3 podiumPos;
    bool chargingForward = false;
    bool bouncy = false;
    Vec3 mostRecentLandPos;
    Vec3 mostRecentLandPos2;
    Vec3 mostRecentLandPosLight;
    Vec3 mostRecentLandPosLight2;
    Vec2 previousPosTileDataCheck;
    Vec2 curWallDestroyVelocity;
    Vec2 curRightAngle;
    float curPosX = 0;
    float curPosY = 0;
    Vec2 curPosLateUpdate;
    Vec2 previousPosition;
    Vec3 previousPositionTick;
    Vec3 previousPositionMindControlled;
    Vec2 chargeDirection;
    Vec2 jumpDirection;
    Vec3 jumpEuler;
    float jumpSpeed = 0;
    bool justLanded = false;
    bool justLandedFrame = false;
    float curAngle = 0;
    float previousAngle = 0;
    float previousPreviousAngle = 0;
    Ref<Water> swimWater;
    int swimWaterID = 0;
    float oozeTime = 0;
    float timeInWater = 0;
    int startingAngle = 0;
    bool testingNewWallDestroy = false;
    // Keeps hold of the running timer so that it can be reached again when the pause is renewed.
    // Suppose a one-second pause is renewed after 0.5 s: an old timer left running would free the
    // agent at 1 s instead of 1.5 s.
    RoutineHandle tempDontMoveCoroutine;
    // A count and not a flag, because stops can overlap. With two under way, the end of the first
    // leaves 1 and the agent must stay still; only the fall to 0 ends the stop. dragBeforeStop has
    // to be saved by the first stop alone, since a later one would save the drag of the stopped
    // body.
    int temporaryStops = 0;  ///< one-frame stops under way
    float dragBeforeStop = 0;

    // Teleporting
    bool teleporting = false;
    bool justTeleported = false;
    bool justTeleportedLonger = false;
    bool justEndedTeleport = false;
    bool toiletTeleporting = false;
    bool useQuickEscapeTeleporter = false;
    Vec2 lastTeleportedLocation;
    // Optional because any Vec2, including (0, 0), can be a real target. A player under way is not
    // yet standing at the goal, so the spot would look free without this. With kPlayerClearance at
    // 0.48, a landing at (10, 5) rules out (10.3, 5), which is 0.3 away, but not (10.5, 5).
    std::optional<Vec2> teleportLandingSpot;  ///< where the teleport under way ends, until it has
    Shared<Quest> lastTeleportedQuest;
    int teleportQuestNum = 0;
    int teleportFailTries = 0;
    bool teleportToOptionalQuest = false;

    // Kind flags
    bool cinematic = false;
    bool aboveTheLaw = false;
    bool copsDontCare = false;
    bool upperCrusty = false;
    bool shapeShifter = false;
    bool inhuman = false;
    bool beast = false;
    bool enforcer = false;
    bool shirtless = false;
    bool pantsless = false;
    bool scary = false;
    bool scary2 = false;
    bool usesNewHead = false;
    bool killerRobot = false;
    bool electronic = false;
    bool copBot = false;
    bool butlerBot = false;
    bool firefighter = false;
    bool fightsFires = false;
    bool onFireServer = false;
    bool spawnedAnotherButlerBot = false;
    bool originalWerewolf = false;
    bool guardingMayor = false;
    bool angryAtMayor = false;
    bool isMayor = false;
    bool secretShapeShifter = false;
    bool barrelMonkey = false;
    bool mechEmpty = false;
    bool mechFilled = false;
    bool mechPilotTarget = false;
    float distanceFromMayor = 99;
    bool hasLosMayor = false;
    float timeSinceWerewolfAlert = 0;
    int mechTiedToPlayer = 0;

    // Special roles
    bool noEnforcerAlert = false;
    bool feelingLucky = false;
    bool feelingUnlucky = false;
    bool arsonist = false;
    bool formerArsonist = false;
    bool activeArsonist = false;
    bool didArson = false;
    bool usedAlarmButton = false;
    bool usingAugmentationBooth = false;
    bool clonedAgent = false;
    bool startedDeliveries = false;
    bool guardTargetKill = false;
    bool guardSequence = false;
    int deliveriesMade = 0;
    float courierPackageDamage = 0;
    int needArsonist = 0;
    float needArsonistTime = 0;
    float arsonistAppearance = 0;
    float bodyguardedNeedTime = 0;  ///< counts down to the next need
    float bodyguardedAnnoyThresholdTime = 0;
    float bodyguardedFanTime = 0;
    float bodyguardedFanTimeWindow = 0;
    float bodyguardedFanTimeWindow2 = 0;
    std::string bodyguardedNeed;
    bool bodyguardedFilledNeed = false;
    bool bodyguardedWantsRevenge = false;
    bool bodyguardedSecondWarning = false;
    int bodyguardedNeedNumber = 0;
    int bodyguardedNeedsTotal = 0;
    // Apart from 0 the numbers only name kinds and have no order, so compare for equality. A new
    // kind needs a number of its own and a case wherever the reward is handed out or described.
    int bodyguardedReward = 0;  ///< 0 none, 1 money, 2 shop item, 3 drug, 4 drink
    int bodyguardedDisobey = 0;
    bool noRecognizeMusician = false;
    bool bodyguardedSetNonFans = false;
    List<std::string> bodyguardedCompleted;
    float fireChunkTime = 0;
    Ref<ObjectReal> curArsonTarget;
    List<Ref<ObjectReal>> arsonTargets;

    // Possession and transformation
    bool possessing = false;
    bool beingPossessed = false;
    bool transforming = false;
    bool wasTransforming = false;
    bool wasPossessing = false;
    bool wasPossessed = false;
    bool wasPossessed2 = false;
    bool possessingAndDestroying = false;
    bool revertingAgent = false;
    Ref<Agent> myBackupAgent;

    // Level progress, missions and election
    bool finishedLevel = false;
    bool finishedLevelImmediate = false;
    bool finishedLevelImmediateMult = false;
    bool finishedLevelRealMult = false;
    bool stopTime = false;
    bool addedEndLevelTrait = false;
    bool disappearedArcade = false;
    bool setUpBigQuestDetails = false;
    bool removedBigQuestMarkerSpecial = false;
    bool finishedBigQuestRun = false;
    bool hasQuestGiverQuest = false;
    bool hasQuestEnderQuest = false;
    std::string bigQuest;
    int bigQuestObjectCountTemp = 0;
    int bigQuestObjectCountTotalTemp = 0;
    bool completedBigQuestLevel = false;
    bool completingBigQuestLevel = false;
    bool failingBigQuestLevel = false;
    int quitOnLevel = 0;
    int spawnedSupercops = 0;
    int changeElectionPoints = 0;
    int changeElectionPoints2 = 0;
    int changeElectionPoints3 = 0;
    int changeElectionPoints4 = 0;
    bool missionElectionBonus = false;
    List<Ref<Agent>> playersReceivedPoints;
    List<Shared<Quest>> myQuests;
    Shared<Quest> curQuest;
    Shared<Quest> questGiverQuest;
    Shared<Quest> questEnderQuest;
    Shared<Quest> killForQuest;
    Shared<Quest> rescueForQuest;

    // Streaming world
    bool streamingModified = false;
    int npcFromPreviousLevel = 0;
    bool spawnedInChunk = false;
    bool fakeNotActiveStreaming = false;
    bool modifiedChestStreaming = false;
    int streamingWanderTimer = 0;
    List<Vec3> streamingLoadChunkWorldDataList;
    bool streamingChunkLoaded = false;
    int startingChunkWander = 0;
    Ref<Chunk> startingChunkWanderReal;

    // Visibility, light and colours
    bool agentActive = false;
    bool glowDirty = false;
    bool veskVisionSeenDead = false;
    bool hasLight = false;
    bool checkedVeskVision = false;
    bool hasVeskVision = false;
    bool lightingTypeMedNon = false;
    bool showingCursorText = false;
    bool onCameraOnce = false;
    bool onCameraOnce2 = false;
    bool reenabledRendererHead = false;
    bool reenabledRendererArm1 = false;
    bool reenabledRendererArm2 = false;
    bool reenabledRendererLeg1 = false;
    bool reenabledRendererLeg2 = false;
    int previousIdentifierAgentID = 0;
    float previousIdentifierTime = 0;
    int lightBrightnessTiming = 0;
    bool previousActiveState = false;
    int oldLightAlpha = 0;
    bool lightFadingIn = false;
    bool lightFadingOut = false;
    // The colours are built from channels of 0 to 255, and the last one is 255 throughout, so none
    // of them is see-through. Being static constexpr, they are fixed at compile time and add
    // nothing to the size of an agent.
    static constexpr Color legsColorSoldier = Color::bytes(66, 101, 61, 255);
    static constexpr Color legsColorGrey = Color::bytes(96, 96, 96, 255);
    static constexpr Color legsColorDarkGrey = Color::bytes(81, 81, 81, 255);
    static constexpr Color legsColorBlue = Color::bytes(47, 95, 173, 255);
    static constexpr Color legsColorDarkBlue = Color::bytes(0, 73, 190, 255);
    static constexpr Color legsColorBrown = Color::bytes(82, 74, 35, 255);
    static constexpr Color legsColorLightBrown = Color::bytes(99, 87, 38, 255);
    static constexpr Color legsColorRed = Color::bytes(142, 31, 31, 255);
    static constexpr Color legsColorZombie = Color::bytes(71, 82, 35, 255);
    static constexpr Color legsColorPurple = Color::bytes(94, 0, 94, 255);
    static constexpr Color legsColorCyan = Color::bytes(33, 106, 100, 255);

    // Spawn timing
    float timeSinceSpawn = 0;
    // Holds the time that remains, not the moment when the pause ends. Something has to take the
    // elapsed time off it in every pass: a pause of 2 s with passes of 0.02 s lasts 100 of them.
    float pause = 0;  ///< seconds left of a pause goal
    bool justSpawned = false;
    bool justSpawnedFourPlayer = false;
    bool justSpawnedMult = false;

    // Start bookkeeping
    bool didStartReal = false;
    // Distinguishes an agent built to fill the pool from one that is about to enter the level. As
    // with didStartReal, the value belongs to one life of the agent and must not be left over when
    // the object is used again.
    bool initializingForPool = false;
};

}  // namespace gorvanth
