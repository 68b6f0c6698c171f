#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

struct FindDamageOptions {
    bool generic = false;   // treat the target as neither agent nor world object
    bool testOnly = false;  // leave out the lasting side effects
    bool fromClient = false;
};

/// The base of everything on the playfield: agents, world objects, items, bullets, fire, noises.
/// It holds the interaction buttons, the operating bar, prices and luck, the damage formula and destruction.
/// A kind that overrides one form of Damage, PressedButton or DestroyMe brings in the others with `using`.
class PlayfieldObject : public Component {
public:
    PlayfieldObject();
    ~PlayfieldObject() override;

    // Kind
    std::string playfieldObjectType;
    bool isAgent = false;
    bool isItem = false;
    bool isWreckage = false;
    bool isObjectReal = false;
    bool isBullet = false;
    bool isMelee = false;
    bool isNoise = false;
    bool isExplosion = false;
    bool isFire = false;
    bool isGas = false;
    bool isHole = false;
    Ref<Agent> playfieldObjectAgent;
    Ref<ObjectReal> playfieldObjectReal;
    Ref<Item> playfieldObjectItem;
    Ref<Bullet> playfieldObjectBullet;
    Ref<Melee> playfieldObjectMelee;
    Ref<Noise> playfieldObjectNoise;
    Ref<Explosion> playfieldObjectExplosion;
    Ref<Fire> playfieldObjectFire;
    Ref<Gas> playfieldObjectGas;

    // Identity
    int UID = 0;
    std::uint32_t objectNetID = 0;
    bool didAwake = false;
    std::string objectName2;  // holds objectName for a thing without a network component
    std::string description;

    // Stored in the network component, offline too; the numbers range from 0 to 255
    const std::string& objectName() const;
    void setObjectName(std::string value);
    const std::string& startingChunkRealDescription() const;
    void setStartingChunkRealDescription(std::string value);
    int questNum() const;
    void setQuestNum(int value);
    int startingChunk() const;
    void setStartingChunk(int value);
    int startingSector() const;
    void setStartingSector(int value);
    int hazardDamage() const;
    void setHazardDamage(int value);
    bool functional() const;
    void setFunctional(bool value);
    bool hackable() const;
    void setHackable(bool value);
    bool interactable() const;
    void setInteractable(bool value);
    bool someoneInteracting() const;
    void setSomeoneInteracting(bool value);
    bool noHighlighting() const;
    void setNoHighlighting(bool value);
    Vec2 startingPosition() const;
    void setStartingPosition(Vec2 value);

    /// The name shown to players; empty unless this is an agent or a world object.
    std::string realName() const;

    // Network components; those that the template lacks are empty
    Ref<ObjectMult> objectMult;
    Ref<ObjectMultExtra> objectMultExtra;
    Ref<ObjectMultExtraVars> objectMultExtraVars;
    Ref<ObjectMultUnreliable> objectMultUnreliable;
    Ref<ObjectMultReliableFragmented> objectMultReliableFragmented;
    Ref<ObjectMultPlayfield> objectMultPlayfield;
    Ref<ObjectMultAgent> objectMultAgent;
    Ref<ObjectMultAgent> oma;
    Ref<ObjectMultObject> objectMultObject;
    Ref<ObjectMultObject> ora;
    Ref<ObjectMultItem> objectMultItem;
    Ref<ObjectMultItem> oia;
    Ref<ObjectMultFire> ofa;
    Ref<ObjectMultGas> osa;
    Ref<ObjectMultHole> oha;
    Ref<ObjectMultGeneric> oga;
    Ref<NetworkIdentity> networkIdentity;
    Ref<NetworkVisibility> networkVisibility;
    Ref<NetworkTransform> networkTransform;
    Ref<NetworkTransformMod> networkTransformMod;

    // Links
    Ref<GameResources> gr;
    Ref<MainGUI> mainGUI;
    Ref<WorldSpaceGUI> worldSpaceGUI;
    Ref<Node> go;
    Ref<Node> tr;
    Ref<Node> sprTr;
    Ref<RigidBody> rb;
    Ref<SpriteRenderer> spr;
    Ref<ObjectSprite> objectSprite;
    Ref<PathArea> graphUpdateScene;
    Shared<PlayfieldObjectInteractions> playfieldObjectInteractions;
    Color defaultColor = Color::white();

    // Place
    Vec2 curPosition;
    Vec2 originalSpawnerPos;
    Vec2 originalPosReal;
    Vec3 originalLocation;
    int curChunk = 0;
    int curOwnerTile = 0;  // the owner of the tile under it, for agents
    Ref<Chunk> startingChunkReal;
    bool hasStartingChunkReal = false;
    std::string chunkFunctionType;
    std::string scenarioChoice;
    int streamingChunkObjectID = 0;
    bool fakeStreaming = false;
    bool cameFromFakeStreaming = false;
    bool important = false;
    bool spawnChanceSpecial = false;
    bool dontSpawn = false;
    bool makeObjectsHaveColliders = false;

    // Buttons: three lists by position, of which the last two may be shorter
    List<std::string> buttons;
    List<std::string> buttonsExtra;
    List<int> buttonPrices;
    int buttonsBeforePush = 0;
    bool buttonsHaveTooltips = false;

    // Interaction
    Ref<Agent> interactingAgent;
    Ref<Agent> commander;
    Ref<Agent> counterAgent;  // stands behind this counter
    bool hasInteracted = false;
    bool immediateInteractions = false;
    bool justInteractedImmediate = false;
    bool lowInteractionPriority = false;
    bool mouseable = true;
    bool tempNoInteractions = false;
    bool exitingRange = false;
    bool noMoreObjectActions = false;
    bool hackingToolUsed = false;
    bool hiredHackerHacking = false;
    bool simpleObject = false;  // has no network identity; clients name it by position

    // Operating bar
    Ref<Agent> operatingAgent;
    Shared<InvItem> operatingItem;
    std::string operatingBarType;
    int firstTicks = 0;
    float timeOperating = 0.0f;
    bool justFinishedOperating = false;
    bool justStoppedOperating = false;
    bool serverSaysStopOperating = false;
    bool tempNoOperating = false;
    bool mustStopOperating = false;

    // Texts and markers over the thing
    Ref<TalkText> talkText;
    bool hasTalkText = false;
    int hasStatusText = 0;  // how many are stacked
    Ref<StateIndicator> stateIndicator;
    Array<Ref<ObjectInfo>, 4> objectInfo;
    bool showingObjectInfo = false;
    Ref<QuestMarker> questObjectMarker;
    Ref<QuestMarker> nonQuestObjectMarker;
    Ref<QuestMarker> homeBaseMarker;

    // Inventories
    Ref<InvDatabase> playerInvDatabase;  // the interacting agent's
    Ref<InvDatabase> objectInvDatabase;
    Ref<InvDatabase> agentInvDatabase;
    Ref<InvDatabase> specialInvDatabase;
    bool hasSpecialInvDatabase = false;
    bool chestReal = false;

    // Effects, sound, fire and light
    Ref<ParticleEffect> particleEffect;
    bool particleEffectGetsDeattached = false;
    bool particleEffectAttached = false;
    Ref<AudioSource> audioSource;
    Ref<Node> soundHelper;
    Ref<Node> audioObject;
    std::string ambientAudio;
    bool specialCaseAmbient = false;  // the kind starts its ambient sound itself
    bool dontPlayMultAudio = false;
    Ref<Fire> fire;
    Ref<Fire> destroyedByFire;
    Ref<Fire> objectAgentFire;
    bool hasObjectAgentFire = false;
    bool hasWallFire = false;
    bool burnt = false;
    Ref<LightReal> lightReal;
    Ref<LightReal> lightRealSpecial;
    Ref<LightTemp> lightTemp;
    std::uint8_t lightAlpha = 0;

    // Missions
    bool isQuestObject = false;
    bool hasOptionalQuest = false;
    bool isBigQuestObject = false;
    int questTrigger = 0;
    List<std::string> potentialQuestTypes;
    std::string bigQuestType;
    bool noBigQuestMarker = false;
    bool showBigQuestMarker = false;
    bool bigQuestMarkerAlwaysSeen = false;
    bool bigQuestMarkerMustBeDiscovered = false;
    bool spawnedBigQuestMarkerRecently = false;

    // Being seen, aimed at and avoided
    Ref<Danger> danger;
    bool hasDanger = false;
    bool dangerWasEnabled = false;
    std::string hazardType;
    Vec3 observeLocation;  // where curious agents look from; zero for none
    float observeDistance = 0.0f;
    float aimAtAngle = 0.0f;
    float aimAtDistance = 0.0f;
    float hardToSeeFromDistance = 1.0f;  // divides the range at which others notice it
    Array<bool, 4> visibleToMultPlayer;
    bool veskVisionInvisible = false;
    bool veskVisionUseFar = false;
    bool veskVisionSeen = false;
    bool onCamera = false;
    bool wasOnCamera = false;  // at the previous culling of an agent
    bool blocksView = false;
    bool tempRun = false;

    // Hits
    bool notRealObject = false;
    bool bulletsCanPass = false;
    bool meleeCanPass = false;
    bool tempNoMeleeHits = false;
    bool nonLethal = false;
    bool noAngerOnHit = false;
    bool spawnedExplosion = false;
    bulletStatus bulletType = bulletStatus::None;
    int damagedAmount = 0;
    Ref<PlayfieldObject> knockedByObject;
    float recentlyKnockedBack = 0.0f;  // seconds left

    // Damage collected until the end of the frame
    int tickEndDamage = 0;
    int damageThisTick = 0;
    bool tickEndDamageFromClient = false;
    bool shotgunHitsThisTick = false;
    bool tickEndShakes = true;
    Ref<PlayfieldObject> tickEndObject;
    Ref<Bullet> tickEndBullet;
    float tickEndRotation = 0.0f;  // degrees

    // Pooling and removal
    bool dirtyObject = false;  // handed out by its pool
    bool fakeActive = false;
    bool dontRecycleOrDestroy = false;
    bool mustDestroyNotRecycle = false;
    bool dontDestroyOnLevelEnd = false;
    bool importantToClient = false;
    bool removingObjectRealLate = false;
    /// The late removal of a world object, when it runs on the shared runner rather than on the object: a
    /// deactivation leaves it going, and a return to the pool ends it.
    RoutineHandle removingObjectRealLateOnRunner;

    // Free for the kinds to use
    float timer = -1.0f;
    int extraVar = 0;
    std::string extraVarString;
    std::string extraVarString2;
    std::string extraVarString3;
    std::string extraVarString4;
    int timeCountdownClock = 0;  // seconds left; a reset makes it -1, no countdown

    // Life cycle
    void onCreate() override;
    void onDestroy() override;
    virtual void RevertAllVars();
    virtual void RecycleAwake();
    virtual void FakeSetActive();
    virtual void FakeSetInactive();
    virtual bool StreamingDontDisappear(bool secondPass);

    // Interaction
    virtual void Interact(Ref<Agent> agent);
    virtual void InteractFar(Ref<Agent> agent);
    virtual void InteractImmediate(Ref<Agent> agent);
    virtual void DetermineButtons();
    virtual void PressedButton(std::string buttonText);
    virtual void PressedButton(std::string buttonText, int buttonPrice);
    virtual void EnteredButton(std::string buttonText);
    virtual bool UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType);
    virtual bool playerHasUsableItem(const Shared<InvItem>& myItem);
    virtual void ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                              Ref<PlayfieldObject> extraObject);
    bool TargetObject(Ref<PlayfieldObject> otherObject, std::string combineType);
    void StopInteraction(bool dontSend = false);

    // Panels shown to the interacting agent
    void ShowObjectButtons();
    void RefreshButtons();
    void HideObjectButtons();
    void ShowChest();
    void HideChest();
    void MakeChestNonInteractable();
    /// Does nothing: a client's container is filled by the interaction's success instead.
    void LoadItemsFromChest();
    void ShowNPCChest();
    void ShowNPCChest(Ref<InvDatabase> myDatabase, bool isSpecialDatabase);
    void HideNPCChest();
    void ShowUseOn(std::string useOnType);
    void HideUseOn();
    void ShowBigImage(std::string textName, std::string imageName, std::string special);
    void HideBigImage();
    void ShowScrollingMenu(std::string type);
    void HideScrollingMenu();

    // Operating bar
    Routine Operating(Ref<Agent> myAgent, Shared<InvItem> item, float timeToUnlock, bool makeNoise,
                      std::string barType);
    virtual void FinishedOperating();
    void TempNoOperating();
    void MustStopOperating();
    Routine ServerSaysStopOperating();

    // Prices and luck
    int determineMoneyCost(std::string_view transactionType);
    int determineMoneyCost(int moneyAmt, std::string_view transactionType = "");
    int determineMoneyCost(Shared<InvItem> myItem, int moneyAmt, std::string_view transactionType);
    int determineMoneyCostSelling(Shared<InvItem> myItem, int moneyAmt, std::string_view transactionType = "");
    float MoneyCostDurabilityAmmo(Shared<InvItem> myItem, int moneyAmt, float moneyAmtFloat,
                                  std::string_view transactionType);
    bool moneySuccess(int moneyAmt, bool countTowardStats = true);
    int DetermineLuck(int originalLuck, std::string_view luckType, bool cancelStatusEffects);

    // Damage
    virtual void Damage(Ref<PlayfieldObject> damagerObject);
    virtual void Damage(Ref<PlayfieldObject> damagerObject, bool fromClient);

    /// The damage that a hit deals to this thing, or kDeferredDamage.
    int FindDamage(Ref<PlayfieldObject> damagerObject, FindDamageOptions options = {});
    int FindDamageTestOnly(Ref<PlayfieldObject> damagerObject);
    int FindDamageFromClient(Ref<PlayfieldObject> damagerObject);
    Vec3 FindDamageNoisePos(Vec3 originalPos);
    void TickEndDamage();
    void TickEndAftermath(Ref<Agent> myAgent, int myDamage, Ref<Agent> bulletAgent, Ref<Bullet> myBullet,
                          float myTickEndRotation);
    Routine StopTickEndShakes();

    /// Breaks the thing, as `damagerObject` would.
    virtual void DestroyMe(Ref<PlayfieldObject> damagerObject);

    /// Takes the thing out of play.
    virtual void DestroyMe(bool reset);
    void DestroyMe(const void*) = delete;

    // Steps of removal
    void DestroyNoise();
    void DestroyBullet();
    void DestroyAgentExtras();
    void DestroyObjectExtras();
    void DestroyLightReal();
    Routine RemoveObjectRealLate();
    Routine Destroying();

    // Map markers
    void SpawnNewMapMarker();
    void MinimapDisplay(bool isBigQuest = false);
    Routine SpawnBigQuestMapMarker(bool fromClient);
    Routine SpawnedBigQuestMarkerRecently();

    // Countdown
    void TimeCountdown();
    virtual void countdownReachedZero();

    // Other shared behaviour
    bool VeskVisionCheck();
    void EnslaveAnnoy(Ref<Agent> myAgent, Ref<Agent> enslavingAgent, bool legallyEnslaving);
    void DestroyKeyItem(std::string myItemType, bool sendToOthers = true);
    void DestroySlaveHelmetRemote(int helmetItemCode, bool sendToOthers = true);
    void SetupSpecialInvDatabase();
    Routine WaitToStartAmbientAudio();
};

}  // namespace gorvanth
