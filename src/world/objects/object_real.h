#pragma once

#include <cstdint>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

/// The base of the world objects: doors, furniture, machines and traps. Each kind is a subclass that sets the flags
/// below when it is created and again when its pool hands it out.
class ObjectReal : public PlayfieldObject {
public:
    ObjectReal();
    ~ObjectReal() override;

    static constexpr float kShiftNotSet = 99.0f;
    static constexpr int kNoMaxCount = 999999;
    /// How far the sprite child stands in front of the object.
    static constexpr float kSpriteDepth = -0.000001f;

    // Stored in the network component, offline too
    const std::string& direction() const;
    void setDirection(std::string value);
    const std::string& startingObjectSprite() const;
    void setStartingObjectSprite(std::string value);
    Vec2 startingBoxColliderSize() const;
    void setStartingBoxColliderSize(Vec2 value);
    Vec2 startingBoxColliderOffset() const;
    void setStartingBoxColliderOffset(Vec2 value);
    Vec2 startingSpriteBoxColliderSize() const;
    void setStartingSpriteBoxColliderSize(Vec2 value);
    Vec2 startingSpriteBoxColliderOffset() const;
    void setStartingSpriteBoxColliderOffset(Vec2 value);
    Vec3 startingObjectSpritePosition() const;
    void setStartingObjectSpritePosition(Vec3 value);
    bool destroyed() const;
    void setDestroyed(bool value);
    bool cantMakeFollowersAttack() const;
    void setCantMakeFollowersAttack(bool value);
    bool damageAccumulates() const;
    void setDamageAccumulates(bool value);
    bool fireProof() const;
    void setFireProof(bool value);
    bool noLight() const;
    void setNoLight(bool value);
    bool usedObject() const;
    void setUsedObject(bool value);
    bool questChest() const;
    void setQuestChest(bool value);
    bool shiftedS() const;
    void setShiftedS(bool value);
    int damageThreshold() const;
    void setDamageThreshold(int value);
    int prisonObject() const;
    void setPrisonObject(int value);
    int owner() const;
    void setOwner(int value);
    float damageTotal() const;
    void setDamageTotal(float value);
    std::uint32_t objectAgentID() const;
    void setObjectAgentID(std::uint32_t value);
    std::uint32_t trapSwitch() const;
    void setTrapSwitch(std::uint32_t value);

    // Identity and state
    int objectRealID = 0;
    int chestID = 0;
    std::string prefabName;
    std::string objectRealRealName;
    std::string objectRealRealName2;  // the shown name on two lines
    Shared<TileData> curTileData;
    bool didStart = false;
    bool activeObject = false;  // agents are near it
    bool setInitialActiveness = false;
    bool beingAttacked = false;
    bool streamingModified = false;
    bool streamingChunkLoaded = false;
    bool spawningStreamingObjectReal = false;
    bool playerAdded = false;
    bool notInOriginalLocation = false;
    bool onPrisonEdge = false;
    bool destroying = false;
    bool justDamaged = false;
    bool hackExploding = false;

    // Components
    Ref<BoxCollider> objectCollider;
    Ref<BoxCollider> objectHitbox;
    Ref<BoxCollider> extraCollider;
    Ref<SpriteRenderer> objectMeshRenderer;
    Ref<Animator> animator;
    bool hasHitbox = false;
    bool hasAnimator = false;

    // As the template made them, for reuse
    Vec2 originalBoxColliderSize;
    Vec2 originalBoxColliderOffset;
    Vec2 originalSpriteBoxColliderSize;
    Vec2 originalSpriteBoxColliderOffset;
    bool originalBoxColliderActive = false;
    bool originalBoxColliderTrigger = false;
    bool originalSpriteBoxColliderActive = false;
    int originalLayer = 0;
    int originalSpriteLayer = 0;
    std::string originalTag;
    std::string originalSpriteTag;

    // Placement
    bool shiftTowardWalls = false;
    bool shiftTowardWallsExclusive = false;
    bool fourDirection = false;
    bool faceAwayFromWalls = false;
    bool faceAwayFromWallsFlipEW = false;
    bool destroyIfBetweenWalls = false;
    bool attachedToWall = false;
    bool OnFloor = false;
    bool OnFloorCanCommandWalk = false;
    bool onShadowLayer = false;
    bool wasSwitch = false;
    float shiftAmountN = kShiftNotSet;
    float shiftAmountS = kShiftNotSet;
    float shiftAmountEW = kShiftNotSet;
    int maxCount = kNoMaxCount;
    std::string colliderSize;

    // Updates and contacts
    bool hasUpdate = false;
    bool hasLateUpdate = false;
    bool animates = false;
    bool needsObjectCollideStay = false;
    bool usingObjectColliderChild = false;
    bool movingObject = false;
    List<Ref<Agent>> AgentCollisions;  // touched it a moment ago
    List<Ref<ObjectReal>> potentialTraps;
    List<std::string> potentialTrapTypes;

    // Damage and destruction
    bool fireDoesntDestroy = false;
    bool fireDoesntDamage = false;
    bool canStartFireInObject = false;
    bool removeClientVersion = false;
    bool dontDestroyImmediateOnClient = false;
    bool damageImmediateOnClient = false;
    bool destroyingDisappear = false;
    bool destroyedSimpleObject = false;
    bool noDestroyEffects = false;
    bool noWreckage = false;
    bool noBrokenSprite = false;
    bool noDestroySound = false;
    bool noDamageSound = false;
    bool noDamageNoise = false;
    bool noMetallicSound = false;
    bool cantBeDestroyed = false;
    bool damageOnTouch = false;
    bool chargeSpecialDestroy = false;
    bool breakForAthleteQuest = false;
    std::string specialDestroySound;
    std::string specialDamageSound;
    std::string specialDestroySoundAddition;
    int noiseHitVol = 1;
    Ref<Agent> fireAgent;
    Ref<Agent> lastHitByAgent;
    Ref<Explosion> damagerExplosion;

    // Missions and ownership
    bool noStrikesIfDestroyed = false;
    bool noStrikesIfHit = false;
    bool strikeOnHit = false;
    bool noOwnCheck = false;
    bool tempCanOwnCheck = false;
    bool destroyableForQuest = false;
    bool usable = false;
    bool plantable = false;
    bool failedUseObject = false;
    Shared<Quest> destroyForQuest;
    Shared<Quest> useForQuest;
    Ref<Agent> usedQuestObject;

    // AI and aiming
    bool noInterest = false;
    bool objectWall = false;
    bool aimAtObject = false;
    bool attractAutoAim = false;
    bool dontAttractMelee = false;
    bool dangerousAttackable = false;
    bool alwaysVisibleVeskVision = false;
    bool objectSpriteNotActive = false;
    bool collidersDontDisappear = false;
    bool collidersDontDisappearActiveObject = false;
    bool simulatedRb = false;
    Ref<PlayfieldObject> dangerHelper;
    Ref<PlayfieldObject> pathingHelper;
    Ref<Agent> objectAgent;  // the hidden agent that sees and shoots for the object
    bool hasObjectAgent = false;
    Ref<Agent> agentHiding;

    // What sort of thing it is
    bool electronic = false;
    bool canChargeRobot = false;
    bool canExplosiveStimulate = false;
    bool vendingMachine = false;
    bool isDoor = false;
    bool isWindow = false;
    bool isMovieScreen = false;
    bool powerBoxShutDown = false;

    // Carrying and contents
    bool pickUppable = false;
    bool objectBeingThrown = false;
    bool canSpill = true;
    Ref<Agent> tossedBy;
    std::string chestType;
    std::string itemObjectStatusEffect;
    int chestMoneyTier = 0;
    bool allowedToSteal = false;
    bool tookTreasure = false;
    bool modifiedChestStreaming = false;

    // Shadows, sprites and effects
    bool noShadow = false;
    bool customShadow = false;
    bool customShadowLate = false;
    bool spawnedShadow = false;
    bool startedFlashing = false;
    Ref<SpriteRenderer> objectShadow;
    Ref<SpriteRenderer> objectShadowCustom;
    Ref<SpriteRenderer> attachmentImage;
    List<Ref<ObjectSprite>> extraSprites;
    Ref<ParticleEffect> attachedParticleEffect;
    Ref<ParticleSystem> myParticleSystem;
    Ref<Light> lightSprite;
    bool needsParticleStoppingPoint = false;
    Vec3 particleStoppingPoint;

    // Life cycle
    void onCreate() override;
    void onStart() override;
    void RevertAllVars() override;
    void RecycleAwake() override;
    void RecycleStart();

    /// Runs the first-frame set-up now.
    void DoStart();

    /// Waits until the level has loaded or, in a streaming world, the object's own chunk.
    Routine WaitForChunk();
    /// The same, but outside a streaming world one frame passes first.
    Routine WaitForChunkAfterFrame();
    virtual void ObjectUpdate();
    virtual void ObjectLateUpdate();
    bool ObjectRealOnCamera();
    virtual void SimulateRb(bool isSimulated, bool changeStatus);

    // Interaction
    void Interact(Ref<Agent> agent) override;
    void InteractFar(Ref<Agent> agent) override;
    void DetermineButtons() override;
    void PressedButton(std::string buttonText) override;
    void PressedButton(std::string buttonText, int buttonPrice) override;
    bool UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) override;
    void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                      Ref<PlayfieldObject> extraObject) override;
    void FinishedOperating() override;
    virtual void NPCUseObject(Ref<Agent> interactingNPC, Ref<PlayfieldObject> extraObject);
    virtual void TossObjectPickUp();
    virtual void TreasureBonus(Ref<Agent> myAgent);
    void Say(std::string myMessage);

    // Breaking down and hacking
    virtual void MakeNonFunctional(Ref<PlayfieldObject> damagerObject);
    virtual void MakeFunctional();

    /// Not just a question: when the object is out of order, the agent says so and the interaction stops.
    bool isBroken();
    bool isBrokenShowButtons();
    void HackObject(Ref<Agent> agent);
    void LaptopHack(Ref<Agent> agent);
    void HackingToolHack(Ref<Agent> agent);
    void HackExplode(Ref<Agent> causerAgent);
    Routine HackOwnCheck();

    // Damage and destruction
    using PlayfieldObject::DestroyMe;
    void Damage(Ref<PlayfieldObject> damagerObject) override;
    void Damage(Ref<PlayfieldObject> damagerObject, bool fromClient) override;
    virtual void DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount);
    Routine JustDamaged();
    void DestroyMe(Ref<PlayfieldObject> damagerObject) override;
    void DestroyMe(bool reset) override;
    Routine DestroyMe2(Ref<PlayfieldObject> damagerObject);
    virtual void DestroyMe3();
    void DestroyMeGeneric(Ref<PlayfieldObject> damagerObject, Ref<Agent> causerAgent);
    Routine DestroyObjectExtrasLate();
    bool FindMustSpawnExplosionOnClients(Ref<PlayfieldObject> damagerObject);
    void RemoveMe();
    void RemoveMeLight();
    /// Whether the object is one of this floor's and has not taken itself off it. What asks the world around it as
    /// a floor is laid needs this: the floor before leaves its objects in the world until the end of the frame in
    /// which the next one lays its walls, and online an object that takes itself off stays there until its frame ends.
    bool standsOnThisFloor() const;
    virtual void StartFireInObject();
    virtual void StopFireInObject(Ref<Agent> myAgent);

    // Contacts
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    void CollisionEnter(Ref<Collider> other, bool isTrigger);
    void CollisionStay(Ref<Collider> other, bool isTrigger);
    void CollisionExit(Ref<Collider> other, bool isTrigger);
    Routine AgentCollisionTimer(Ref<Agent> myAgent);
    virtual void ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger);
    virtual void ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger);
    virtual void ObjectExit(Ref<PlayfieldObject> collidingObject, bool isTrigger);
    virtual void ObjectCollideWall(Ref<Node> collidingObject, bool isTrigger);

    // Traps and switch links
    /// Whether the two were placed in one chunk, or in one sector of several chunks.
    bool IsLinkedTo(Ref<PlayfieldObject> other) const;
    virtual void Trap(Ref<Agent> myAgent);
    Routine FindTraps();
    void TrapOperate(Ref<Agent> myAgent);
    void SwitchLinkOperate(std::string type, std::string state, Ref<Agent> myAgent);
    Routine SwitchLinkOperate2(std::string type, std::string state, Ref<Agent> myAgent, Ref<ObjectReal> otherObject);

    // Placement
    void ShiftTowardWalls(std::string myDir = "");
    void ShiftTowardWallsExclusive(std::string tempDir);
    void AdjustZ();
    void AdjustZLight();
    void AddExtraColliderWallS();
    void SetTileOwner();
    Routine SetTileOwner2();
    void SetSDangerousToWalk(bool surrounding);

    // Removal at the start of a level; the kind starts these on itself
    Routine RemoveAtStartOfLevel();
    Routine RemoveIfChunkHasQuest();
    Routine RemoveUseObjectIfNoQuest();
    Routine RemoveDestroyObjectIfNoQuest();
    Routine RemoveIfNextToObject();

    // Shadows, sprites, lights and names
    Routine SpawnShadow();
    Ref<SpriteRenderer> SpawnOrActivateShadow(Ref<SpriteRenderer> shadow, Vec3 localPosition, bool isStreamingWorld);
    int DetermineCustomShadowSprite();
    void SetObjectSprite(std::string newSprite);
    void ChangeSprite(std::string newSprite);
    void ChangeSpriteByID(int newSpriteID);
    void RefreshShader();
    Routine RefreshShaderAtStart();
    void PlayAnim(std::string animType, Ref<Agent> causerAgent);
    void StopAnim();
    void PlayObjectSpriteEffect(std::string effectType);
    void AddAttachmentImage(std::string spriteName, Vec3 pos);
    void RemoveAttachmentImage();
    void SpawnParticleEffect(std::string effectType, Vec3 particlePosition);
    virtual void StopFireParticles();
    virtual void SetLightBrightness();
    Routine TurnOffLightReal();
    Routine TurnOffLightTemp();
    /// Under "VeskVision" a thing that this peer's player cannot see from where it stands starts in the dark.
    void DarkenUnlessSeen();
    void ChangeObjectRealName(std::string realName1);
    void ChangeObjectRealName(std::string realName1, std::string realName2);
    virtual void SetObjectNameDisplay(Ref<Agent> myAgent);

    // The helper agent, and agents near by
    Routine SpawnObjectAgentAtStart();
    Ref<Agent> SpawnObjectAgent();
    Routine SpawnObjectAgent2(Ref<Agent> myObjectAgent);
    Vec3 FindDoorObjectAgentPos();
    void RemoveObjectAgent();
    void SetMustStopAgentHelperPos(Ref<Agent> myAgent, std::string myDir);
    void ChangePathing();
    void RemoveAgentInterests();

    // Missions
    void UseObjectForQuest(Ref<Agent> myAgent);
    bool QuestInvolvementFull();
    bool QuestInvolvesChunk(Shared<Quest> quest) const;
    void FillChestAfterQuestAssigned();
    virtual void CollectPart();
    virtual bool CollectedPart();
    bool CanCollectAlienPart();
    void ShowCollectAlienPartButton();

    // Streamed chunks
    bool StreamingDontDisappear(bool secondPass) override;
    virtual void SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition);
    virtual void LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition);
    Routine LoadWorldData2(List<std::string> itemNameList, List<int> itemCountList);
};

}  // namespace gorvanth
