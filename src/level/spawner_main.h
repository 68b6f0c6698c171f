/*
 * Declares the service that creates agents, objects, bullets, items, terrain, lights and effects,
 * and the option structs its calls take. A typical spawn gets a place, a source and a type name,
 * while rarer settings travel in a struct whose defaults a caller may leave alone. Templates,
 * parent nodes, colours and sprites are state shared by the spawns. Templates are found when the
 * service is made and light colours are set when it starts, so the colours come later. Methods
 * that return a Routine can spread their work over several frames, and hand back no spawned thing.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

// Goes with the SpawnAgent overload that takes a source. A caller names just what differs, as in
// {.multPlayer = true}. Designated fields must follow the order of declaration, so reordering the
// fields of this or another option struct breaks such calls.
struct SpawnAgentOptions {
    int fromPreviousLevel = 0;  ///< the follower slot whose stored state the agent takes over
    Ref<ObjectReal> assignedObjectReal;
    bool multPlayer = false;
    std::string spawnType;
    Ref<Agent> cameFromAgent;
    // The shorter SpawnAgent overload takes this value as a plain argument instead.
    int playerColor = 0;
    Ref<Fire> assignedFire;
    bool superSpecial = false;
};

// The flag and the skin's name belong together: giving a name alone leaves `skin` false.
struct TransformOptions {
    std::string transformationType;
    bool skin = false;  ///< wear `agentSkinName`
    std::string agentSkinName;
};

struct SpawnObjectOptions {
    std::string myDir;  ///< empty faces south
    Shared<WorldDataObject> worldDataObjects;
    // -1 lies below every list index, so an unset position can be told from element 0.
    int worldDataElementPosition = -1;
};

// The owner and the real source are separate from the sourceObject argument of SpawnExplosion.
// Both start empty, so the spawn has to cope with neither being given.
struct ExplosionOptions {
    bool immediateHit = false;
    int explosionNetID = -1;
    bool hitMultPlayer = false;
    bool mustSpawnOnClients = false;
    Ref<Agent> explosionOwner;
    Ref<PlayfieldObject> realSource;
};

// Taken by the two SpawnFire overloads that are given a place. The overload that takes just a
// source and a burning node has no options.
struct FireOptions {
    bool spawnOnClients = false;
    int fireNetID = -1;
    bool oilFire = false;
    bool neverGoOut = false;
};

// Goes with the SpawnItem overload that takes an InvItem; the one that takes a name has no
// options.
struct SpawnItemOptions {
    bool actionsAfterDrop = false;
    Ref<Agent> owner;
};

struct SpillOptions {
    Ref<PlayfieldObject> spillTowardObject;
    // The one flag among these option structs that starts true, so a caller who wants no bounce
    // must switch it off.
    bool doBounce = true;
};

// Left at their defaults, both agents are empty, which SpawnNoise has to accept.
struct NoiseOptions {
    Ref<Agent> searchAgentSource;
    bool dontAttract = false;
    Ref<Agent> targetAgent;
};

// The extra texts start as empty strings, so a text without them needs no further arguments.
struct StatusTextOptions {
    std::string textDB;  ///< the name table to look the text up in; empty shows it as it is
    std::uint32_t cameFromClient = 0;
    std::string extraText1;
    std::string extraText2;
};

/// The one factory for everything that appears during play. It holds a template for each kind of thing, and a pool for
/// most of them. Any spawn may come back empty: it was refused, or a client had to ask the host. Angles are in degrees.
class SpawnerMain : public Component {
public:
    SpawnerMain();
    ~SpawnerMain() override;
    void onCreate() override;
    // The named light colours get their values at this stage. Until then the colour fields below
    // don't hold them, although the templates are already in place.
    void onStart() override;

    // Agents
    Ref<Agent> SpawnAgent(Vec3 agentPos, Ref<PlayfieldObject> agentSource, std::string agentType,
                          SpawnAgentOptions options = {});
    /// A player agent for the slot `playerColor`.
    Ref<Agent> SpawnAgent(Vec3 agentPos, std::string agentType, int playerColor, bool superSpecial = false);
    // The last two arguments bear the names of fields in SpawnAgentOptions, so the values given to
    // a spawn can be handed on here.
    void ActionsAfterAgentSpawn(Ref<Agent> myAgent, Ref<PlayfieldObject> agentSource, Ref<Agent> cameFromAgent,
                                std::string spawnType);
    // Returns no agent: the caller goes on with the one it passed in.
    void TransformAgent(Ref<Agent> myAgent, std::string agentType, TransformOptions options = {});
    // Returns nothing, so the caller gets no hold on what was spawned. alternatePos has no default
    // and must be passed even when spawnedFromObject is given.
    void SpawnEnforcer(Ref<Agent> criminal, Ref<Agent> causerAgent, Ref<ObjectReal> spawnedFromObject,
                       std::string spawnType, Vec3 alternatePos);
    void SpawnButlerBot();
    // The routines take their arguments by value because a coroutine keeps its own copies of them
    // across a wait; a reference parameter could dangle by then. A Ref may also have become empty
    // during a wait, so it needs a new test afterwards.
    Routine SetRelsLate(Ref<Agent> agent, Ref<Relationships> rel);
    // Takes the type first and the agent second, the reverse of TransformAgent.
    Routine SetRelsLate2(std::string transformationType, Ref<Agent> myAgent);
    // Works on an agent that has already been spawned. A spawn may come back empty, so test its
    // result before starting this routine or the ones below.
    Routine SayDialogueAfterSpawn(Ref<Agent> myAgent, std::string myDialogue);
    Routine StateIndicatorAfterSpawn(Ref<Agent> myAgent, std::string myStateIndicator);
    Routine SetSecurityType(Ref<Agent> myAgent, std::string spawnType);
    Routine SetAgentColorDirtyLate(Ref<Agent> myAgent);

    // World objects
    Ref<ObjectReal> spawnObjectReal(Vec3 objectPos, Ref<PlayfieldObject> objectSource, std::string objectType,
                                    SpawnObjectOptions options = {});
    // Takes a flat place and returns only the depth, which the caller has to combine with x and y.
    // The three flags are all plain bools, so the compiler won't notice if two are swapped.
    float AdjustZObject(Vec2 myPos, bool onFloor, bool onShadowLayer, bool beneathPlayer);

    // Things that do damage
    Ref<Bullet> SpawnBullet(Vec3 bulletPos, bulletStatus bulletType, Ref<PlayfieldObject> myPlayfieldObject,
                            int bulletNetID = -1);
    // The source comes before the place here, while SpawnBullet and SpawnNoise take the place
    // first.
    Ref<Explosion> SpawnExplosion(Ref<PlayfieldObject> sourceObject, Vec3 explosionPos, std::string explosionType,
                                  ExplosionOptions options = {});
    /// Sets a thing alight.
    Ref<Fire> SpawnFire(Ref<PlayfieldObject> sourceObject, Ref<Node> burningObject);
    /// A fire on the floor.
    Ref<Fire> SpawnFire(Ref<PlayfieldObject> sourceObject, Vec3 firePos, FireOptions options = {});
    // The full form, with both a node and a place. Since noObject has no default, this overload
    // needs four or five arguments, and calls with two or three go to the shorter forms.
    Ref<Fire> SpawnFire(Ref<PlayfieldObject> sourceObject, Ref<Node> burningObject, Vec3 firePos, bool noObject,
                        FireOptions options = {});
    Routine SetFireAngleLate(Ref<Fire> fire);
    // spawnOnClients is a plain last argument here, whereas fires carry it in FireOptions.
    Ref<Gas> SpawnGas(Ref<PlayfieldObject> sourceObject, Vec3 gasPos, List<std::string> contents, Ref<Agent> myAgent,
                      bool spawnOnClients = false);
    Ref<BombFalling> SpawnBombFalling(Vec3 bombPos, std::string bombType);
    // A const lookup: it can be called from a const service and spawns nothing by its signature.
    Ref<Agent> FindSourceAgent(Ref<PlayfieldObject> sourceObject) const;

    // Items and wreckage
    Ref<Item> SpawnItem(Vec3 itemPos, std::string itemName);
    // Starts from an existing record instead of a name. The record comes as a Shared, so the
    // caller may still hold the same one, and a change made through either handle shows in both.
    Ref<Item> SpawnItem(Vec3 itemPos, Shared<InvItem> item, SpawnItemOptions options = {});
    Ref<Item> SpillItem(Vec3 itemPos, Shared<InvItem> item, SpillOptions options = {});
    Ref<Item> SpawnItemWeapon(Vec3 itemPos, Shared<InvItem> item, Ref<ObjectReal> objectItem, Ref<Agent> owner);
    void SpawnItemSprite(Shared<InvItem> item, Ref<SpriteRenderer> itemImage, Ref<Item> newItem);
    // spillAwayObject is the counterpart of spillTowardObject in SpillOptions, with the opposite
    // sense. Unlike the wreckage calls below, this one returns what it made.
    Ref<Item> SpawnWreckage(Vec3 itemPos, Shared<InvItem> item, Ref<PlayfieldObject> sourceObject,
                            Ref<PlayfieldObject> spillAwayObject, bool burntWall);
    void SpawnWreckage2(Vec3 wreckagePos, std::string wreckageType, bool burnt);
    void SpawnWreckagePileWall(Vec3 wreckagePos, std::string wallType, bool burnt);
    void SpawnWreckagePileObject(Vec3 wreckagePos, std::string objectType, bool burnt);
    // The last argument is `ice` here but `burnt` in the two calls above. Both are bools, so a
    // mix-up compiles.
    void SpawnWreckagePileGibs(Vec3 wreckagePos, bool ice);
    void SpawnFloorDecal(Vec3 decalPos, std::string decalType);

    // Noises and dangers
    Ref<Noise> SpawnNoise(Vec3 noisePos, float noiseVolume, Ref<PlayfieldObject> sourceObject, std::string noiseType,
                          NoiseOptions options = {});
    /// Empty when the owner's existing zone was kept.
    Ref<Danger> SpawnDanger(Ref<PlayfieldObject> playfieldObject, std::string dangerType, std::string dangerSize,
                            Ref<Agent> dangerTarget = {});
    // Takes the same arguments as SpawnDanger but returns a Routine in place of the zone. A caller
    // that needs the Danger itself has to use the direct call.
    Routine SpawnDangerLate(Ref<PlayfieldObject> playfieldObject, std::string dangerType, std::string dangerSize,
                            Ref<Agent> dangerTarget = {});
    Routine UpdateDangerAfterLoad(Ref<Danger> danger);

    // Terrain. Scales are in tiles; a rotation above zero swaps width and height.
    Ref<Hole> SpawnHole(Ref<PlayfieldObject> playfieldObject, Vec3 holePos, Vec3 holeScale, float holeRot,
                        bool spawnDanger, bool networkHole);
    // The counterpart of SpawnHole for callers that can do without the Hole, since the Routine
    // doesn't hand it back.
    Routine SpawnHoleLate(Ref<PlayfieldObject> playfieldObject, Vec3 holePos, Vec3 holeScale, float holeRot,
                          bool spawnDanger, bool networkHole);
    // Water 3 tiles wide and 2 high covers 2 by 3 with a waterRot of 90, and stays 3 by 2 with a
    // waterRot of 0.
    Ref<Water> SpawnWater(Ref<PlayfieldObject> playfieldObject, Vec3 waterPos, Vec3 waterScale, float waterRot,
                          bool spawnDanger, Ref<Chunk> myChunk);
    // The rotation and the direction are separate arguments. A belt 4 wide and 1 high with a
    // beltRot of 90 covers 1 by 4, and myDir still has to be given.
    Ref<ConveyorBelt> SpawnConveyorBelt(Ref<PlayfieldObject> playfieldObject, Vec3 beltPos, Vec3 beltScale,
                                        float beltRot, std::string myDir, bool spawnDanger, Ref<Chunk> myChunk);
    // Takes a belt that exists already, so SpawnConveyorBelt has to come first and its result must
    // not be empty.
    Routine SpawnConveyorBeltDanger(Ref<ConveyorBelt> belt);
    void SpawnPathingHelperTile(Vec3 spawnPosition);

    // Lights
    Ref<LightReal> SpawnLightReal(Vec3 lightPos, Ref<PlayfieldObject> playfieldObject, int lightRange);
    // Works on a light and a node that the caller already has. startingChunk and the three sizes
    // are all ints, so the compiler can't tell them apart; keep their order.
    void SetLightRealDetails(Ref<LightReal> lightReal, Ref<Node> lightRealInstance, int startingChunk,
                             Ref<Chunk> myChunk, int lightSize, int lightSizeMedX, int lightSizeMedY,
                             std::string lightRealName);
    Ref<LightTemp> SpawnLightTemp(Vec3 lightPos, Ref<PlayfieldObject> playfieldObject, std::string lightType);
    // The view owns no text, so the name must not be kept beyond the call. Being const, the lookup
    // leaves the colour fields unchanged.
    Color GetLightColor(std::string_view lightRealName) const;
    void SetLightRange(Ref<Light> myLight, int lightRange);
    void SetLighting(Ref<PlayfieldObject> myObject);
    void SetLighting2(Ref<PlayfieldObject> myObject);
    // Accepts any playfield object, while SetLightingLater takes only an ObjectReal.
    Routine WaitToSetLighting(Ref<PlayfieldObject> myObject);
    Routine SetLightingLater(Ref<ObjectReal> objectReal);

    // Effects, texts and indicators
    /// Empty for an unknown name, and for blood while blood is off. The names are in spawning/particle_effects.cpp.
    Ref<Node> SpawnParticleEffect(std::string effectType, Vec3 particleEffectPos, float angle = 0,
                                  Ref<Node> myParent = {});
    // The sprite comes as a plain pointer, which keeps nothing alive, so it has to outlast its use
    // by the animation.
    Ref<UIAnim> SpawnUIAnim(std::string animType, Vec3 animPos, const Sprite* mySprite, Ref<MainGUI> myMainGUI);
    // Takes a flat place, so depth plays no part in the answer.
    bool PositionOnCamera(Vec2 pos) const;
    // With textDB set to "Interface", the text "SetSeed" is a key to look up in that table; with
    // textDB left empty, the word "SetSeed" itself is shown. Type and text are both strings, with
    // the type first.
    Ref<StatusText> SpawnStatusText(Ref<PlayfieldObject> myPlayfieldObject, std::string textType, std::string myText,
                                    StatusTextOptions options = {});
    Routine StatusTextSpawned(Ref<PlayfieldObject> myPlayfieldObject);
    Ref<TalkText> SpawnTalkText(Ref<PlayfieldObject> myPlayfieldObject, std::string myText, bool important = false);
    // Takes the agent alone, as RemoveAllObjectInfo does, so the two can be paired by passing the
    // same agent.
    void SpawnAllObjectInfo(Ref<Agent> myAgent);
    Ref<ObjectInfo> SpawnObjectInfo(Ref<PlayfieldObject> myPlayfieldObject, Ref<Agent> myAgent);
    void RemoveAllObjectInfo(Ref<Agent> myAgent);
    Ref<StateIndicator> SpawnStateIndicator(Ref<PlayfieldObject> myPlayfieldObject, std::string myIndicator);

    // Object templates, found by their registered names when the service is made. Empty where the game has none.
    const Template* agentPrefab = nullptr;
    const Template* objectAgentPrefab = nullptr;  ///< an agent that acts for a burning object or a fire
    // Like the other templates it starts as null and may stay so, which means a spawn has to test
    // the pointer before making anything from it.
    const Template* agentPlayerPrefab = nullptr;

    // Bullets: a family for each look, in its plain size, `_S` for the shrunk, `_M` for big bullets and `_B` for giants
    const Template* bulletPrefab = nullptr;
    const Template* bulletPrefab_S = nullptr;
    const Template* bulletPrefab_M = nullptr;
    const Template* bulletPrefab_B = nullptr;
    // Each look from here on repeats the same four sizes: a shrunk laser shot has
    // bulletLaserPrefab_S and a giant's has bulletLaserPrefab_B. Twenty looks in four sizes make
    // eighty pointers, so a new look needs four fields.
    const Template* bulletNormalPrefab = nullptr;
    const Template* bulletNormalPrefab_S = nullptr;
    const Template* bulletNormalPrefab_M = nullptr;
    const Template* bulletNormalPrefab_B = nullptr;
    const Template* bulletShotgunPrefab = nullptr;
    const Template* bulletShotgunPrefab_S = nullptr;
    const Template* bulletShotgunPrefab_M = nullptr;
    const Template* bulletShotgunPrefab_B = nullptr;
    const Template* bulletRevolverPrefab = nullptr;
    const Template* bulletRevolverPrefab_S = nullptr;
    const Template* bulletRevolverPrefab_M = nullptr;
    const Template* bulletRevolverPrefab_B = nullptr;
    const Template* bulletWaterPrefab = nullptr;
    const Template* bulletWaterPrefab_S = nullptr;
    const Template* bulletWaterPrefab_M = nullptr;
    const Template* bulletWaterPrefab_B = nullptr;
    const Template* bulletWater2Prefab = nullptr;
    const Template* bulletWater2Prefab_S = nullptr;
    const Template* bulletWater2Prefab_M = nullptr;
    const Template* bulletWater2Prefab_B = nullptr;
    const Template* bulletFireExtinguisherPrefab = nullptr;
    const Template* bulletFireExtinguisherPrefab_S = nullptr;
    const Template* bulletFireExtinguisherPrefab_M = nullptr;
    const Template* bulletFireExtinguisherPrefab_B = nullptr;
    const Template* bulletLeafBlowerPrefab = nullptr;
    const Template* bulletLeafBlowerPrefab_S = nullptr;
    const Template* bulletLeafBlowerPrefab_M = nullptr;
    const Template* bulletLeafBlowerPrefab_B = nullptr;
    const Template* bulletResearchGunPrefab = nullptr;
    const Template* bulletResearchGunPrefab_S = nullptr;
    const Template* bulletResearchGunPrefab_M = nullptr;
    const Template* bulletResearchGunPrefab_B = nullptr;
    const Template* bulletFirePrefab = nullptr;
    const Template* bulletFirePrefab_S = nullptr;
    const Template* bulletFirePrefab_M = nullptr;
    const Template* bulletFirePrefab_B = nullptr;
    const Template* bulletTaserPrefab = nullptr;
    const Template* bulletTaserPrefab_S = nullptr;
    const Template* bulletTaserPrefab_M = nullptr;
    const Template* bulletTaserPrefab_B = nullptr;
    const Template* bulletWaterPistolPrefab = nullptr;
    const Template* bulletWaterPistolPrefab_S = nullptr;
    const Template* bulletWaterPistolPrefab_M = nullptr;
    const Template* bulletWaterPistolPrefab_B = nullptr;
    const Template* bulletFreezeRayPrefab = nullptr;
    const Template* bulletFreezeRayPrefab_S = nullptr;
    const Template* bulletFreezeRayPrefab_M = nullptr;
    const Template* bulletFreezeRayPrefab_B = nullptr;
    const Template* bulletLaserPrefab = nullptr;
    const Template* bulletLaserPrefab_S = nullptr;
    const Template* bulletLaserPrefab_M = nullptr;
    const Template* bulletLaserPrefab_B = nullptr;
    const Template* bulletShrinkPrefab = nullptr;
    const Template* bulletShrinkPrefab_S = nullptr;
    const Template* bulletShrinkPrefab_M = nullptr;
    const Template* bulletShrinkPrefab_B = nullptr;
    const Template* bulletZombieSpitPrefab = nullptr;
    const Template* bulletZombieSpitPrefab_S = nullptr;
    const Template* bulletZombieSpitPrefab_M = nullptr;
    const Template* bulletZombieSpitPrefab_B = nullptr;
    const Template* bulletMindControlPrefab = nullptr;
    const Template* bulletMindControlPrefab_S = nullptr;
    const Template* bulletMindControlPrefab_M = nullptr;
    const Template* bulletMindControlPrefab_B = nullptr;
    const Template* bulletRocketPrefab = nullptr;
    const Template* bulletRocketPrefab_S = nullptr;
    const Template* bulletRocketPrefab_M = nullptr;
    const Template* bulletRocketPrefab_B = nullptr;
    const Template* bulletTranquilizerPrefab = nullptr;
    const Template* bulletTranquilizerPrefab_S = nullptr;
    const Template* bulletTranquilizerPrefab_M = nullptr;
    const Template* bulletTranquilizerPrefab_B = nullptr;
    const Template* bulletGhostBlasterPrefab = nullptr;
    const Template* bulletGhostBlasterPrefab_S = nullptr;
    const Template* bulletGhostBlasterPrefab_M = nullptr;
    const Template* bulletGhostBlasterPrefab_B = nullptr;

    // Things that do damage
    const Template* explosionPrefab = nullptr;
    const Template* firePrefab = nullptr;
    const Template* gasPrefab = nullptr;
    const Template* bombFallingPrefab = nullptr;

    // Items, wreckage, and the AI's signals
    const Template* itemPrefab = nullptr;
    const Template* wreckagePrefab = nullptr;
    const Template* factoryObjectPrefab = nullptr;
    // Shares its number with SpawnWreckage2, which returns nothing, while SpawnWreckage returns an
    // Item.
    const Template* wreckage2Prefab = nullptr;
    const Template* noisePrefab = nullptr;
    const Template* dangerPrefab = nullptr;
    // Box and circle are separate templates, so the shape of a zone is settled by which of the two
    // is used.
    const Template* dangerBoxColliderPrefab = nullptr;
    const Template* dangerCircleColliderPrefab = nullptr;

    // Lights and floor decals
    const Template* floorDecalPrefab = nullptr;
    const Template* lightRealPrefab = nullptr;
    const Template* lightReal2Prefab = nullptr;
    const Template* lightReal2MedPrefab = nullptr;
    const Template* lightRealFirePrefab = nullptr;
    const Template* lightRobotPrefab = nullptr;
    const Template* lightTempPrefab = nullptr;
    const Template* lightTemp2Prefab = nullptr;

    // Labels, bars, indicators and helpers
    const Template* uiAnimPrefab = nullptr;
    const Template* statusTextPrefab = nullptr;
    const Template* talkTextPrefab = nullptr;
    const Template* objectInfoPrefab = nullptr;
    const Template* agentHealthBarPrefab = nullptr;
    const Template* operatingBarPrefab = nullptr;
    const Template* playerIndicatorPrefab = nullptr;
    const Template* stateIndicatorPrefab = nullptr;
    const Template* dizzyStarsPrefab = nullptr;
    const Template* dizzyBStarsPrefab = nullptr;
    const Template* statusEffectDisplayPiecePrefab = nullptr;
    const Template* soundHelperPrefab = nullptr;
    const Template* specialInvDatabasePrefab = nullptr;
    const Template* objectShadowPrefab = nullptr;
    const Template* pathingHelperTilePrefab = nullptr;

    // Particle effects
    const Template* particleAirParticlesPrefab = nullptr;
    // Callers ask for an effect by name through SpawnParticleEffect, not by field. A new field
    // here is therefore not enough: until its name is known there, the call comes back empty.
    const Template* particleBloodExplosionPrefab = nullptr;
    const Template* particleBloodExplosionGhostPrefab = nullptr;
    // Red and yellow hits each come in a plain, a large and a medium size. With blood off the
    // spawn returns an empty Ref, which callers must allow for.
    const Template* particleBloodHitPrefab = nullptr;
    const Template* particleBloodHitLargePrefab = nullptr;
    const Template* particleBloodHitMedPrefab = nullptr;
    const Template* particleBloodHitYellowPrefab = nullptr;
    const Template* particleBloodHitYellowLargePrefab = nullptr;
    const Template* particleBloodHitYellowMedPrefab = nullptr;
    const Template* particleBloodTrailPrefab = nullptr;
    const Template* particleBulletHitPrefab = nullptr;
    const Template* particleBulletHitFreezeRayPrefab = nullptr;
    const Template* particleBulletHitLaserPrefab = nullptr;
    const Template* particleBulletHitMindControlPrefab = nullptr;
    const Template* particleBulletHitShrinkRayPrefab = nullptr;
    const Template* particleBulletHitTaserPrefab = nullptr;
    const Template* particleBulletHitTranquilizerPrefab = nullptr;
    const Template* particleBulletHitZombieSpitPrefab = nullptr;
    const Template* particleBulletTrailPrefab = nullptr;
    // Each look that has a hit effect of its own above also has a trail. Clear and GhostBlaster
    // occur as trails only, with no matching hit field.
    const Template* particleBulletTrailClearPrefab = nullptr;
    const Template* particleBulletTrailFreezeRayPrefab = nullptr;
    const Template* particleBulletTrailGhostBlasterPrefab = nullptr;
    const Template* particleBulletTrailLaserPrefab = nullptr;
    const Template* particleBulletTrailMindControlPrefab = nullptr;
    const Template* particleBulletTrailShrinkRayPrefab = nullptr;
    const Template* particleBulletTrailTaserPrefab = nullptr;
    const Template* particleBulletTrailTranquilizerPrefab = nullptr;
    const Template* particleBulletTrailZombieSpitPrefab = nullptr;
    const Template* particleElectrocutionPrefab = nullptr;
    const Template* particleExplosionPrefab = nullptr;
    const Template* particleExplosionBigPrefab = nullptr;
    const Template* particleExplosionDizzyPrefab = nullptr;
    const Template* particleExplosionEMPPrefab = nullptr;
    const Template* particleExplosionHugePrefab = nullptr;
    const Template* particleExplosionMindControlPrefab = nullptr;
    const Template* particleExplosionPowerSapPrefab = nullptr;
    const Template* particleExplosionRidiculousPrefab = nullptr;
    const Template* particleExplosionStompPrefab = nullptr;
    const Template* particleExplosionWarpPrefab = nullptr;
    const Template* particleFirePrefab = nullptr;
    const Template* particleFireBarrelPrefab = nullptr;
    const Template* particleFireExtinguisherPrefab = nullptr;
    const Template* particleFlamethrowerPrefab = nullptr;
    const Template* particleGasPrefab = nullptr;
    const Template* particleHackPrefab = nullptr;
    const Template* particleHack2Prefab = nullptr;
    const Template* particleLeafBlowerPrefab = nullptr;
    const Template* particleMeleeTrailPrefab = nullptr;
    const Template* particleMusicNotesPrefab = nullptr;
    const Template* particleObjectDestroyedPrefab = nullptr;
    const Template* particleObjectDestroyedSmokePrefab = nullptr;
    const Template* particleOozeExplosionPrefab = nullptr;
    const Template* particleResearchGunPrefab = nullptr;
    // Six beams in all: the first has no number and the others run from 2 to 6.
    const Template* particleSecurityCamBeamPrefab = nullptr;
    const Template* particleSecurityCamBeam2Prefab = nullptr;
    const Template* particleSecurityCamBeam3Prefab = nullptr;
    const Template* particleSecurityCamBeam4Prefab = nullptr;
    const Template* particleSecurityCamBeam5Prefab = nullptr;
    const Template* particleSecurityCamBeam6Prefab = nullptr;
    const Template* particleSlimeExplosionPrefab = nullptr;
    const Template* particleSmokePrefab = nullptr;
    const Template* particleSmokePuffsPrefab = nullptr;
    const Template* particleSpawnPrefab = nullptr;
    const Template* particleWallDestroyedPrefab = nullptr;
    const Template* particleWaterExplosionPrefab = nullptr;
    const Template* particleWaterSprayPrefab = nullptr;

    // Pieces of terrain
    const Template* ownerPropertyColliderPrefab = nullptr;
    const Template* floorPenaltyPrefab = nullptr;
    const Template* holePrefab = nullptr;
    // The two hole templates match the two values of the networkHole argument of SpawnHole.
    const Template* holeNetworkPrefab = nullptr;
    const Template* waterPrefab = nullptr;
    const Template* conveyorBeltPrefab = nullptr;
    const Template* conveyorBeltImagePrefab = nullptr;
    const Template* lineObjectPrefab = nullptr;

    // The nodes under which spawned things are placed
    Ref<Node> agentTransform;
    // Each node gathers one kind of spawned thing. Holes, water, belts and dangers have no node in
    // this group.
    Ref<Node> bulletTransform;
    Ref<Node> explosionTransform;
    Ref<Node> fireTransform;
    Ref<Node> gasTransform;
    Ref<Node> bombsFallingTransform;
    Ref<Node> itemTransform;
    Ref<Node> wreckageTransform;
    Ref<Node> noiseTransform;
    Ref<Node> lightTransform;
    Ref<Node> particleEffectTransform;
    Ref<Node> UIAnimTransform;

    // The colours of the named lights, set when the service starts
    Color defaultColor;
    // A new named light takes more than a field: it needs a value set at start and a name that
    // GetLightColor knows.
    Color labColor;
    Color homeColor;
    Color homeColorUptown;
    // Home and light blue have separate colours for the Mayor Village, so a change to the base
    // colour doesn't carry over to them.
    Color homeColorMayorVillage;
    Color whiteColor;
    Color redColor;
    Color pinkColor;
    Color pinkWhiteColor;
    Color purpleColor;
    Color blueColor;
    Color cyanColor;
    Color greenColor;
    Color cyanGreenColor;
    Color poolColor;
    Color poolColorLighter;
    Color zooColor;
    Color lightBlueColor;
    Color lightBlueColorMayorVillage;
    Color fireStationColor;
    Color arenaRingColor;
    Color lakeColor;
    Color privateClubColor;
    Color mallColor;

    // Sprites
    const SpriteCollection* objectSprites = nullptr;
    const SpriteCollection* itemSprites = nullptr;
    const SpriteCollection* floorSprites = nullptr;

    // Pending work
    bool sortingLayerNameFloors = false;  ///< the next world object goes on the floor layer
    // Until these nodes are applied the path grid doesn't take them into account, so a path worked
    // out earlier ignores them.
    List<Ref<Node>> pathingHelpers;       ///< not yet applied to the path grid
};

}  // namespace gorvanth
