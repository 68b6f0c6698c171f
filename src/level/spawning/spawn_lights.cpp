// Making lights, and deciding how each kind of thing is lit.
#include "agents/agent.h"
#include "camera/light_object.h"
#include "camera/light_real.h"
#include "camera/light_temp.h"
#include "core/game_controller.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "level/spawning/spawn_support.h"
#include "level/streaming/streaming_world.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

using namespace spawning;

namespace {

// Takes the place of a lightSize of 0 in SetLightRealDetails, so 0 there means "not set" rather
// than "no light".
constexpr int kDefaultLightSize = 2;
constexpr int kObjectLightRange = 1;
constexpr Vec3 kAgentLightScale{4, 4, 1};
constexpr Vec3 kIndoorLightScale{3, 3, 1};
constexpr Vec3 kCorpseLightPlace{0, -0.2f, 0};
constexpr float kPlayerLightLift = 0.5f;

// GetLightColor compares a row's theme with this value as well as with the current level theme, so
// a row that keeps the default fits on every level.
constexpr int kAnyTheme = -1;
constexpr int kUptown = 4;
constexpr int kMayorVillage = 5;

// Pairs a colour with the SpawnerMain field that receives it. The member pointer lets the table
// stay constexpr while setLightColors writes through it into whichever spawner it is handed.
struct LightColor {
    Color SpawnerMain::* field;
    Color value;
};

// The fourth byte is alpha. Whatever one of these fields held before is overwritten when
// setLightColors runs, so a new named colour needs its field, a row here and a row in
// kNamedLights.
constexpr LightColor kLightColors[] = {
    {&SpawnerMain::defaultColor, Color::bytes(161, 161, 161, 105)},
    {&SpawnerMain::labColor, Color::bytes(64, 224, 255, 180)},
    {&SpawnerMain::homeColor, Color::bytes(199, 174, 120, 160)},
    {&SpawnerMain::homeColorUptown, Color::bytes(205, 173, 219, 85)},
    {&SpawnerMain::homeColorMayorVillage, Color::bytes(212, 122, 244, 160)},
    {&SpawnerMain::whiteColor, Color::bytes(255, 255, 255, 120)},
    {&SpawnerMain::redColor, Color::bytes(159, 0, 0, 200)},
    {&SpawnerMain::pinkColor, Color::bytes(159, 0, 148, 200)},
    {&SpawnerMain::pinkWhiteColor, Color::bytes(208, 163, 255, 120)},
    {&SpawnerMain::purpleColor, Color::bytes(111, 0, 159, 200)},
    {&SpawnerMain::blueColor, Color::bytes(62, 62, 255, 200)},
    {&SpawnerMain::cyanColor, Color::bytes(0, 113, 159, 200)},
    {&SpawnerMain::greenColor, Color::bytes(0, 159, 60, 200)},
    {&SpawnerMain::cyanGreenColor, Color::bytes(0, 180, 143, 200)},
    {&SpawnerMain::poolColor, Color::bytes(0, 213, 255, 85)},
    {&SpawnerMain::poolColorLighter, Color::bytes(144, 237, 255, 85)},
    {&SpawnerMain::zooColor, Color::bytes(0, 255, 181, 85)},
    {&SpawnerMain::lightBlueColor, Color::bytes(124, 151, 189, 180)},
    {&SpawnerMain::lightBlueColorMayorVillage, Color::bytes(44, 106, 193, 180)},
    {&SpawnerMain::fireStationColor, Color::bytes(125, 87, 248, 111)},
    {&SpawnerMain::arenaRingColor, Color::bytes(167, 76, 134, 200)},
    {&SpawnerMain::lakeColor, Color::bytes(0, 213, 255, 85)},
    {&SpawnerMain::privateClubColor, Color::bytes(163, 178, 110, 160)},
    {&SpawnerMain::mallColor, Color::bytes(255, 255, 255, 80)},
};

// Ties a light's name to a SpawnerMain field, not to a colour value, so a lookup gives what the
// field holds at that moment. A name may have several rows that differ in theme.
struct NamedLight {
    std::string_view name;
    Color SpawnerMain::* color;
    // A row with a theme must stand above the row of the same name without one. If the plain
    // "HomeLight" row came first, the two themed rows below it would never be reached.
    int theme = kAnyTheme;
};

/// The first row that fits counts.
constexpr NamedLight kNamedLights[] = {
    {"DefaultLight", &SpawnerMain::defaultColor},
    {"LabLight", &SpawnerMain::labColor},
    {"HomeLight", &SpawnerMain::homeColorUptown, kUptown},
    {"HomeLight", &SpawnerMain::homeColorMayorVillage, kMayorVillage},
    {"HomeLight", &SpawnerMain::homeColor},
    {"FarmLight", &SpawnerMain::homeColor},
    {"HospitalLight", &SpawnerMain::homeColorMayorVillage, kMayorVillage},
    {"HospitalLight", &SpawnerMain::whiteColor},
    {"WhiteLight", &SpawnerMain::whiteColor},
    {"OfficeLight", &SpawnerMain::whiteColor},
    {"KitchenLight", &SpawnerMain::whiteColor},
    {"BankLight", &SpawnerMain::whiteColor},
    {"RedLight", &SpawnerMain::redColor},
    {"PinkLight", &SpawnerMain::pinkColor},
    {"PinkWhiteLight", &SpawnerMain::pinkWhiteColor},
    {"PurpleLight", &SpawnerMain::purpleColor},
    {"BlueLight", &SpawnerMain::blueColor},
    {"CyanLight", &SpawnerMain::cyanColor},
    {"GraveyardLight", &SpawnerMain::cyanColor},
    {"GreenLight", &SpawnerMain::greenColor},
    {"CyanGreenLight", &SpawnerMain::cyanGreenColor},
    {"PoolLight", &SpawnerMain::poolColorLighter, kMayorVillage},
    {"PoolLight", &SpawnerMain::poolColor},
    {"ZooLight", &SpawnerMain::zooColor},
    {"LightBlueLight", &SpawnerMain::lightBlueColorMayorVillage, kMayorVillage},
    {"LightBlueLight", &SpawnerMain::lightBlueColor},
    {"FireStationLight", &SpawnerMain::fireStationColor},
    {"ArenaRingLight", &SpawnerMain::arenaRingColor},
    {"LakeLight", &SpawnerMain::lakeColor},
    {"PrivateClubLight", &SpawnerMain::privateClubColor},
    {"MallLight", &SpawnerMain::mallColor},
    {"TVStationLight", &SpawnerMain::mallColor},
};

// Gates the lasting lights of objects and agents and the size and colour of named lights.
// SpawnLightTemp asks a looser question and turns back only at "None".
bool lightsAreOn() {
    return oneOf(gc->lightingType, {"Full", "Med"});
}

// Hands out the lights of a growing list in order, with `next` as the cursor. With count 3 and
// next 1, made[1] is woken and moved, and next becomes 2. With count 3 and next 3, a new light is
// added as made[3], and both numbers become 4. The references are the caller's own counters, so
// the progress outlives the call. `next` only grows here, so a light is handed out again only once
// the cursor has been set back.
Ref<LightReal> reuseLight(const Template* prefab, Vec3 position, List<Ref<Node>>& made, int& count, int& next) {
    if (next >= count) {
        made.add(take(prefab, {.position = position}));
        ++count;
    }
    const Ref<Node> instance = made[next++];
    // A light from an earlier round may have been switched off and stands where it was last used,
    // so both are set anew; for a light just made this changes nothing.
    instance->setActive(true);
    instance->setPosition(position);
    return instance->get<LightReal>();
}

// Named lights and plain ones come from different templates, and in the streaming world each kind
// has its own list, count and cursor. The three must be passed as a matching set, or one kind
// would be handed out as the other. Outside the streaming world the light comes straight from
// take.
Ref<LightReal> obtainLight(bool named, Vec3 position) {
    const Template* prefab = named ? gc->spawnerMain->lightReal2Prefab : gc->spawnerMain->lightRealPrefab;
    if (!gc->streamingWorld) {
        return take<LightReal>(prefab, position);
    }
    const Ref<StreamingWorld> world = gc->streamingWorldController;
    return named
               ? reuseLight(prefab, position, world->lightReal2List, world->lightReal2Count, world->lightReal2Iterator)
               : reuseLight(prefab, position, world->lightRealList, world->lightRealCount, world->lightRealIterator);
}

/// An agent, an object and an item each know themselves by a link that they set as they are made, which is read here
/// rather than cast to: thousands of lights are given out for every floor, and a failed cast compares type names.
void giveLightTo(Ref<PlayfieldObject> owner, Ref<LightObject> lamp, Ref<LightReal> light) {
    // An agent's light hangs under its "AgentSprite" node, found below the first child of the
    // root; the light of anything else hangs directly under the root.
    const Ref<Node> root = owner->node();
    light->node()->setParent(owner->playfieldObjectAgent ? root->childAt(0)->find("AgentSprite") : root);
    owner->lightReal = light;
    light->startingChunk = owner->startingChunk();
    // Only a LightObject carries a size and a colour name. Other owners skip this, so their lights
    // are not entered in lightRealsAmbientList from here.
    if (lamp) {
        gc->spawnerMain->SetLightRealDetails(light, root, lamp->startingChunk(), lamp->startingChunkReal,
                                             lamp->lightSize, lamp->lightSizeMedX, lamp->lightSizeMedY,
                                             lamp->lightColor);
    }
    // A lightAlpha of 0 means that the owner asks for nothing, and the light keeps its own colour.
    // Any other value makes it white at that alpha.
    if (owner->lightAlpha != 0 && light->fancyLight) {
        light->fancyLight->color = Color::bytes(255, 255, 255, owner->lightAlpha);
    }
}

/// Leaves alone a picture that glows or is in the middle of a flash.
void setLit(Ref<SpriteRenderer> picture, bool lit) {
    // Only the two plain modes are exchanged for each other, so calling this again is harmless. An
    // empty picture is passed over.
    if (picture && oneOf(picture->mode, {RenderMode::Lit, RenderMode::Unlit})) {
        picture->mode = lit ? RenderMode::Lit : RenderMode::Unlit;
    }
}

// The picture is switched at once, but the light itself comes from a routine that waits at least a
// frame. An object with noLight() still has its picture lit or unlit like the rest.
void lightObject(Ref<ObjectReal> object) {
    setLit(object->spr, lightsAreOn());
    if (lightsAreOn() && !object->noLight()) {
        gc->spawnerMain->start(gc->spawnerMain->SetLightingLater(object));
    }
}

/// What can be picked up shines in the dark; debris does not.
void lightItem(Ref<Item> item) {
    // An item without an invItem counts as debris, just like one of type "NonItem".
    const bool realItem = item->invItem && item->invItem->itemType != "NonItem";
    // With the lights on, debris is Lit and takes the light around it, while a real item is Unlit
    // and gets a temporary light of its own. With the lights off both are Unlit and no light is
    // made.
    setLit(itemPicture(item), lightsAreOn() && !realItem);
    if (lightsAreOn() && realItem) {
        gc->spawnerMain->SpawnLightTemp(item->node()->position(), item, "Item");
    }
}

// Agents don't draw on the shared lights: theirs is the "LightRealAgent" node below their sprite,
// which is only configured here. Agents standing in for an object are skipped.
void lightAgent(Ref<Agent> agent) {
    if (agent->objectAgent || !lightsAreOn()) {
        return;
    }
    const Ref<Node> light = agent->agentSpriteTransform->find("LightRealAgent");
    agent->lightReal = light->get<LightReal>();
    agent->lightReal->agentLight = true;
    light->setLocalScale(kAgentLightScale);
    // The local place has to be set before the player's shift in depth. In the other order a dead
    // player's light would lose the shift, since setLocalPosition replaces the whole position.
    if (agent->dead()) {
        light->setLocalPosition(kCorpseLightPlace);
    }
    if (agent->isPlayer > 0) {
        // This moves the light in world space towards smaller z: from -1 it would go to -1.5.
        light->setPosition(light->position() - Vec3{0, 0, kPlayerLightLift});
    }
    // Switching the node off comes last, so a hidden agent's light is already set up and linked,
    // and waking the node is enough to show it.
    if (agent->invisible || agent->veskVisionInvisible) {
        light->setActive(false);
    }
}

}  // namespace

void spawning::setLightColors(SpawnerMain& spawner) {
    for (const LightColor& color : kLightColors) {
        spawner.*color.field = color.value;
    }
}

// Gets a light, ties it to its owner if there is one, and starts it in the streaming world.
// Whether the owner is a LightObject decides which template is used. Without an owner the light
// gets no parent, no chunk and no colour here, and the caller has to keep the returned reference.
Ref<LightReal> SpawnerMain::SpawnLightReal(Vec3 lightPos, Ref<PlayfieldObject> playfieldObject, int lightRange) {
    const Ref<LightObject> lamp = playfieldObject.as<LightObject>();
    const Ref<LightReal> light = obtainLight(static_cast<bool>(lamp), {lightPos, Consts::zLightReal});
    if (playfieldObject) {
        giveLightTo(playfieldObject, lamp, light);
    }
    light->lightRange = lightRange;
    // StartLight comes after the owner, colour and range have been written, so it can't meet
    // values left from the light's previous use.
    if (gc->streamingWorld) {
        light->StartLight();
    }
    return light;
}

// Works in two parts. The name, chunk, place in the ambient list and cached position are recorded
// under every lighting setting; size, colour and shape only when lights are on. The caller must
// have positioned and parented the light first, because its world position is copied here.
void SpawnerMain::SetLightRealDetails(Ref<LightReal> lightReal, Ref<Node> lightRealInstance, int startingChunk,
                                      Ref<Chunk> myChunk, int lightSize, int lightSizeMedX, int lightSizeMedY,
                                      std::string lightRealName) {
    lightRealInstance->name = fmt::format("{} ({})", lightRealName, lightReal->lightRealID);
    lightReal->startingChunk = startingChunk;
    lightReal->startingChunkReal = myChunk;
    gc->lightRealsAmbientList.add(lightReal);
    lightReal->curPosition = lightReal->node()->position();
    lightReal->curPosX = lightReal->curPosition.x;
    lightReal->curPosY = lightReal->curPosition.y;
    if (!lightsAreOn()) {
        return;
    }
    // A lightSize of 0 becomes 2, while 3 stays 3. The two medium sizes are taken as given, 0
    // included.
    lightReal->lightSize = lightSize != 0 ? lightSize : kDefaultLightSize;
    lightReal->lightSizeMedX = lightSizeMedX;
    lightReal->lightSizeMedY = lightSizeMedY;
    lightReal->lightReal2Color = GetLightColor(lightRealName);
    if (lightRealName == "FarmLight" && lightReal->fancyLight) {
        lightReal->fancyLight->shape = lightReal->pointLightSpecial;
    }
}

// Makes a short-lived light and links it to its owner, replacing the link to an earlier one. The
// result is empty when lighting is "None", so callers must test it before use.
Ref<LightTemp> SpawnerMain::SpawnLightTemp(Vec3 lightPos, Ref<PlayfieldObject> playfieldObject, std::string lightType) {
    if (gc->lightingType == "None") {
        return {};
    }
    // The listed types must match exactly, but "Bullet" may stand anywhere in the name, so a new
    // kind of bullet gets the second template without a change here.
    const bool bright =
        oneOf(lightType, {"Explosion", "GunFlash", "Lamp", "Fire", "PowerSap"}) || contains(lightType, "Bullet");
    const Ref<LightTemp> light =
        take<LightTemp>(bright ? lightTemp2Prefab : lightTempPrefab, {lightPos, Consts::zLightReal});
    light->FakeSetActive();
    light->lightType = lightType;
    if (playfieldObject) {
        const Ref<Node> root = playfieldObject->node();
        // An item's light hangs under its picture instead of its root, so the item must have the
        // "ItemImage/RealImage" path.
        light->node()->setParent(lightType == "Item" ? root->find("ItemImage/RealImage") : root);
        playfieldObject->lightTemp = light;
    } else {
        light->node()->setParent(lightTransform);
    }
    // Runs after the type and the parent are set, so that both are in place when the light is set
    // up.
    light->SetupLight();
    return light;
}

// Walks the table from the top. On theme 4 "HomeLight" gives homeColorUptown; on theme 5 the first
// row fails and the second gives homeColorMayorVillage; on theme 2 both fail and homeColor is the
// answer. An unknown name gives defaultColor.
Color SpawnerMain::GetLightColor(std::string_view lightRealName) const {
    for (const NamedLight& light : kNamedLights) {
        if (light.name == lightRealName && oneOf(light.theme, {kAnyTheme, gc->levelTheme})) {
            return this->*light.color;
        }
    }
    return defaultColor;
}

// Range 1 gives a radius of 10 and range 0 a radius of 5. Any other range leaves the radius as it
// was.
void SpawnerMain::SetLightRange(Ref<Light> myLight, int lightRange) {
    if (lightRange == 1) {
        myLight->radius = 10;
    } else if (lightRange == 0) {
        myLight->radius = 5;
    }
}

void SpawnerMain::SetLighting(Ref<PlayfieldObject> myObject) {
    // On a client, things tagged "ObjectReal" wait for the level to finish loading. The host, and
    // all other things, are lit at once.
    if (gc->serverPlayer || myObject->node()->tag != "ObjectReal") {
        SetLighting2(myObject);
    } else {
        start(WaitToSetLighting(myObject));
    }
}

Routine SpawnerMain::WaitToSetLighting(Ref<PlayfieldObject> myObject) {
    co_await until([] { return gc->loadComplete; });
    // The thing may have disappeared during the wait, which can span many frames.
    if (myObject) {
        SetLighting2(myObject);
    }
}

void SpawnerMain::SetLighting2(Ref<PlayfieldObject> myObject) {
    // The tag decides, not the links alone: something with an object link but tagged "Wreckage" is
    // lit as an item. Things with other tags are left alone.
    const std::string& tag = myObject->node()->tag;
    if (const Ref<ObjectReal> object = myObject->playfieldObjectReal; object && tag == "ObjectReal") {
        lightObject(object);
    } else if (oneOf(tag, {"Item", "Wreckage"})) {
        lightItem(myObject->playfieldObjectItem);
    } else if (tag == "Agent") {
        lightAgent(myObject->playfieldObjectAgent);
    }
}

Routine SpawnerMain::SetLightingLater(Ref<ObjectReal> objectReal) {
    // Asked again after each wait, because in the meantime the object may have gone, been switched
    // off or received a light by another way. Without the lightReal test it could end up with two.
    const auto wantsLight = [objectReal] {
        return objectReal && !objectReal->lightReal && objectReal->node()->activeSelf();
    };
    co_await nextFrame();
    // Only a client in the streaming world waits here, until the object's chunk is loaded. Asking
    // wantsLight first ends the loop for an object that is gone before its chunk is read.
    while (wantsLight() && gc->streamingWorld && !gc->serverPlayer &&
           !gc->streamingWorldController->StreamingLoaded(objectReal->startingChunk(), objectReal->startingChunkReal)) {
        co_await nextFrame();
    }
    // The loop also ends when the light is no longer wanted, so its end alone doesn't mean that
    // one should be made.
    if (!wantsLight()) {
        co_return;
    }
    const Vec3 position = objectReal->node()->position();
    const Ref<LightReal> light = SpawnLightReal(position, objectReal, kObjectLightRange);
    if (gc->tileInfo->IsIndoors(position)) {
        light->node()->setLocalScale(kIndoorLightScale);
    }
}

}  // namespace gorvanth
