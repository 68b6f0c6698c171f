/*
 * Gives the listed SpawnerMain methods their definitions through the NOT_BUILT macro, so no
 * spawning, lighting or text logic is written out below. Only the constructor and destructor have
 * ordinary, defaulted definitions. No shared state and no call from one method to another is
 * written here, so these definitions set no order of calls. The macro's argument follows the
 * return type: none for void, {} for class types, 0 for a float, false for a bool. Each signature
 * has to agree with its declaration in level/spawner_main.h, and a second definition of the same
 * member linked into the program would clash with this one.
 */
#include "level/spawner_main.h"

namespace gorvanth {

// Defaulted here and not inside the class, which makes it a user-provided constructor:
// value-initialising a SpawnerMain runs it without zeroing the object first. A member of plain
// type, such as an int or a raw pointer, therefore starts with a defined value only if its
// declaration gives an initialiser. Members are built in the order the class declares them, so an
// initialiser that reads another member needs that one declared earlier.
SpawnerMain::SpawnerMain() = default;

// Member destruction is generated at this point, in reverse order of declaration, so a type that
// an owning member needs complete has to be complete in this file. A declared destructor also
// keeps the compiler from generating move operations; unless the header adds them, moving falls
// back to copying where copying is allowed. No explicit release code runs here: what happens to
// held objects follows from the destructors of the members that hold them.
SpawnerMain::~SpawnerMain() = default;

// No braces or semicolon follow the macro, so its expansion has to be the complete function body,
// here and below. The parentheses stay empty because there is no value to return; a method with a
// result names one, as PositionOnCamera does with false and AdjustZObject with 0. Braces do not
// shield commas from the preprocessor, so a value such as {1, 2} would be split into two macro
// arguments, while {} passes as one. Overloads such as the three SpawnFire forms need an entry
// each.
void SpawnerMain::onStart() NOT_BUILT()

Ref<Agent> SpawnerMain::SpawnAgent(Vec3 agentPos, Ref<PlayfieldObject> agentSource, std::string agentType,
    SpawnAgentOptions options) NOT_BUILT({})

Ref<Agent> SpawnerMain::SpawnAgent(Vec3 agentPos, std::string agentType, int playerColor, bool superSpecial)
    NOT_BUILT({})

void SpawnerMain::ActionsAfterAgentSpawn(Ref<Agent> myAgent, Ref<PlayfieldObject> agentSource, Ref<Agent> cameFromAgent,
    std::string spawnType) NOT_BUILT()

void SpawnerMain::TransformAgent(Ref<Agent> myAgent, std::string agentType, TransformOptions options) NOT_BUILT()

void SpawnerMain::SpawnEnforcer(Ref<Agent> criminal, Ref<Agent> causerAgent, Ref<ObjectReal> spawnedFromObject,
    std::string spawnType, Vec3 alternatePos) NOT_BUILT()

void SpawnerMain::SpawnButlerBot() NOT_BUILT()

Routine SpawnerMain::SetRelsLate(Ref<Agent> agent, std::string rel) NOT_BUILT({})

Routine SpawnerMain::SetRelsLate2(std::string transformationType, Ref<Agent> myAgent) NOT_BUILT({})

Routine SpawnerMain::SayDialogueAfterSpawn(Ref<Agent> myAgent, std::string myDialogue) NOT_BUILT({})

Routine SpawnerMain::StateIndicatorAfterSpawn(Ref<Agent> myAgent, std::string myStateIndicator) NOT_BUILT({})

Routine SpawnerMain::SetSecurityType(Ref<Agent> myAgent, std::string spawnType) NOT_BUILT({})

Routine SpawnerMain::SetAgentColorDirtyLate(Ref<Agent> myAgent) NOT_BUILT({})

Ref<ObjectReal> SpawnerMain::spawnObjectReal(Vec3 objectPos, Ref<PlayfieldObject> objectSource, std::string objectType,
    SpawnObjectOptions options) NOT_BUILT({})

float SpawnerMain::AdjustZObject(Vec2 myPos, bool onFloor, bool onShadowLayer, bool beneathPlayer) NOT_BUILT(0)

Ref<Bullet> SpawnerMain::SpawnBullet(Vec3 bulletPos, bulletStatus bulletType, Ref<PlayfieldObject> myPlayfieldObject,
    int bulletNetID) NOT_BUILT({})

Ref<Explosion> SpawnerMain::SpawnExplosion(Ref<PlayfieldObject> sourceObject, Vec3 explosionPos,
    std::string explosionType, ExplosionOptions options) NOT_BUILT({})

Ref<Fire> SpawnerMain::SpawnFire(Ref<PlayfieldObject> sourceObject, Ref<Node> burningObject) NOT_BUILT({})

Ref<Fire> SpawnerMain::SpawnFire(Ref<PlayfieldObject> sourceObject, Vec3 firePos, FireOptions options) NOT_BUILT({})

Ref<Fire> SpawnerMain::SpawnFire(Ref<PlayfieldObject> sourceObject, Ref<Node> burningObject, Vec3 firePos,
    bool noObject, FireOptions options) NOT_BUILT({})

Routine SpawnerMain::SetFireAngleLate(Ref<Fire> fire) NOT_BUILT({})

Ref<Gas> SpawnerMain::SpawnGas(Ref<PlayfieldObject> sourceObject, Vec3 gasPos, List<std::string> contents,
    Ref<Agent> myAgent, bool spawnOnClients) NOT_BUILT({})

Ref<BombFalling> SpawnerMain::SpawnBombFalling(Vec3 bombPos, std::string bombType) NOT_BUILT({})

Ref<Agent> SpawnerMain::FindSourceAgent(Ref<PlayfieldObject> sourceObject) const NOT_BUILT({})

Ref<Item> SpawnerMain::SpawnItem(Vec3 itemPos, std::string itemName) NOT_BUILT({})

Ref<Item> SpawnerMain::SpawnItem(Vec3 itemPos, Shared<InvItem> item, SpawnItemOptions options) NOT_BUILT({})

Ref<Item> SpawnerMain::SpillItem(Vec3 itemPos, Shared<InvItem> item, SpillOptions options) NOT_BUILT({})

Ref<Item> SpawnerMain::SpawnItemWeapon(Vec3 itemPos, Shared<InvItem> item, Ref<ObjectReal> objectItem, Ref<Agent> owner)
    NOT_BUILT({})

void SpawnerMain::SpawnItemSprite(Shared<InvItem> item, Ref<SpriteRenderer> itemImage, Ref<Item> newItem) NOT_BUILT()

Ref<Item> SpawnerMain::SpawnWreckage(Vec3 itemPos, Shared<InvItem> item, Ref<PlayfieldObject> sourceObject,
    Ref<PlayfieldObject> spillAwayObject, bool burntWall) NOT_BUILT({})

void SpawnerMain::SpawnWreckage2(Vec3 wreckagePos, std::string wreckageType, bool burnt) NOT_BUILT()

void SpawnerMain::SpawnWreckagePileWall(Vec3 wreckagePos, wallMaterialType wallType, bool burnt) NOT_BUILT()

void SpawnerMain::SpawnWreckagePileObject(Vec3 wreckagePos, std::string objectType, bool burnt) NOT_BUILT()

void SpawnerMain::SpawnWreckagePileGibs(Vec3 wreckagePos, bool ice) NOT_BUILT()

void SpawnerMain::SpawnFloorDecal(Vec3 decalPos, std::string decalType) NOT_BUILT()

Ref<Noise> SpawnerMain::SpawnNoise(Vec3 noisePos, float noiseVolume, Ref<PlayfieldObject> sourceObject,
    std::string noiseType, NoiseOptions options) NOT_BUILT({})

Ref<Danger> SpawnerMain::SpawnDanger(Ref<PlayfieldObject> playfieldObject, std::string dangerType,
    std::string dangerSize, Ref<Agent> dangerTarget) NOT_BUILT({})

Routine SpawnerMain::SpawnDangerLate(Ref<PlayfieldObject> playfieldObject, std::string dangerType,
    std::string dangerSize, Ref<Agent> dangerTarget) NOT_BUILT({})

Routine SpawnerMain::UpdateDangerAfterLoad(Ref<Danger> danger) NOT_BUILT({})

Ref<Hole> SpawnerMain::SpawnHole(Ref<PlayfieldObject> playfieldObject, Vec3 holePos, Vec3 holeScale, float holeRot,
    bool spawnDanger, bool networkHole) NOT_BUILT({})

Routine SpawnerMain::SpawnHoleLate(Ref<PlayfieldObject> playfieldObject, Vec3 holePos, Vec3 holeScale, float holeRot,
    bool spawnDanger, bool networkHole) NOT_BUILT({})

Ref<Water> SpawnerMain::SpawnWater(Ref<PlayfieldObject> playfieldObject, Vec3 waterPos, Vec3 waterScale, float waterRot,
    bool spawnDanger, Ref<Chunk> myChunk) NOT_BUILT({})

Ref<ConveyorBelt> SpawnerMain::SpawnConveyorBelt(Ref<PlayfieldObject> playfieldObject, Vec3 beltPos, Vec3 beltScale,
    float beltRot, std::string myDir, bool spawnDanger, Ref<Chunk> myChunk) NOT_BUILT({})

Routine SpawnerMain::SpawnConveyorBeltDanger(Ref<ConveyorBelt> belt) NOT_BUILT({})

void SpawnerMain::SpawnPathingHelperTile(Vec3 spawnPosition) NOT_BUILT()

Ref<LightReal> SpawnerMain::SpawnLightReal(Vec3 lightPos, Ref<PlayfieldObject> playfieldObject, int lightRange)
    NOT_BUILT({})

void SpawnerMain::SetLightRealDetails(Ref<LightReal> lightReal, Ref<Node> lightRealInstance, int startingChunk,
    Ref<Chunk> myChunk, int lightSize, int lightSizeMedX, int lightSizeMedY, std::string lightRealName) NOT_BUILT()

Ref<LightTemp> SpawnerMain::SpawnLightTemp(Vec3 lightPos, Ref<PlayfieldObject> playfieldObject, std::string lightType)
    NOT_BUILT({})

Color SpawnerMain::GetLightColor(std::string_view lightRealName) const NOT_BUILT({})

void SpawnerMain::SetLightRange(Ref<Light> myLight, int lightRange) NOT_BUILT()

void SpawnerMain::SetLighting(Ref<PlayfieldObject> myObject) NOT_BUILT()

void SpawnerMain::SetLighting2(Ref<PlayfieldObject> myObject) NOT_BUILT()

Routine SpawnerMain::WaitToSetLighting(Ref<PlayfieldObject> myObject) NOT_BUILT({})

Routine SpawnerMain::SetLightingLater(Ref<ObjectReal> objectReal) NOT_BUILT({})

Ref<Node> SpawnerMain::SpawnParticleEffect(std::string effectType, Vec3 particleEffectPos, float angle,
    Ref<Node> myParent) NOT_BUILT({})

Ref<UIAnim> SpawnerMain::SpawnUIAnim(std::string animType, Vec3 animPos, const Sprite * mySprite,
    Ref<MainGUI> myMainGUI) NOT_BUILT({})

bool SpawnerMain::PositionOnCamera(Vec2 pos) const NOT_BUILT(false)

Ref<StatusText> SpawnerMain::SpawnStatusText(Ref<PlayfieldObject> myPlayfieldObject, std::string textType,
    std::string myText, StatusTextOptions options) NOT_BUILT({})

Routine SpawnerMain::StatusTextSpawned(Ref<PlayfieldObject> myPlayfieldObject) NOT_BUILT({})

Ref<TalkText> SpawnerMain::SpawnTalkText(Ref<PlayfieldObject> myPlayfieldObject, std::string myText, bool important)
    NOT_BUILT({})

void SpawnerMain::SpawnAllObjectInfo(Ref<Agent> myAgent) NOT_BUILT()

Ref<ObjectInfo> SpawnerMain::SpawnObjectInfo(Ref<PlayfieldObject> myPlayfieldObject, Ref<Agent> myAgent) NOT_BUILT({})

void SpawnerMain::RemoveAllObjectInfo(Ref<Agent> myAgent) NOT_BUILT()

Ref<StateIndicator> SpawnerMain::SpawnStateIndicator(Ref<PlayfieldObject> myPlayfieldObject, std::string myIndicator)
    NOT_BUILT({})

}  // namespace gorvanth
