// A window: its template and set-up, its pane breaking, its destruction with its wall tile, and its use by hand.
#include "world/objects/furniture/window.h"

#include "agents/agent.h"
#include "agents/ai/noise.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult.h"
#include "net/object_mult_object.h"
#include "progression/skill_points.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/window_helper.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// A pane fills its gap in the wall line, and takes hits over the whole tile.
constexpr ObjectShape kWindowShape{{0.64f, 0.24f}, {}, {0.64f, 0.64f}, {}};

// A single hit of this size takes the whole window out; a smaller one only breaks the pane. Hits
// are compared one by one in DamagedObject, so 20 and then 20 leaves a broken window standing,
// while a later hit of 30 removes it.
constexpr int kThreshold = 30;
constexpr int kFirstHitVolume = 2;
constexpr int kLaterHitVolume = 1;
constexpr float kAlarmVolume = 2;
constexpr float kShatterVolume = 1;
constexpr float kCutterVolume = 0.5f;
constexpr float kSlipVolume = 0.2f;
constexpr float kSlipStep = 0.32f;
// DetermineButtons spells out 15HP and 7HP in its button texts, so a change to either cost has to
// be made there too.
constexpr int kSlipCost = 15;
constexpr int kSlipCostLowHealth = 7;
constexpr float kToolTime = 2;
constexpr float kSideLift = 0.28f;
constexpr float kSpriteDepth = -0.000001f;
constexpr float kSpriteLiftNS = 0.12f;

void addWindowHelper(const ObjectParts& parts) {
    engine::Template::named("WindowHelper").buildInto(parts.root->addChild("WindowHelper"));
}

const ObjectTemplate<Window> kWindow("Window", {.shape = kWindowShape,
                                                .layer = Layer::ItemsPassObject,
                                                .extras = addWindowHelper});

bool sideways(const Window& window) {
    return oneOf(window.direction(), {"E", "W"});
}

bool hostHere() {
    return gc->serverPlayer;
}

bool lowHealthChallenge() {
    return gc->challenges->contains("LowHealth");
}

// Runs after the base call in both onCreate and RecycleAwake, so a recycled window gets the same
// flags as a new one. It also goes back on windowList, where addOnce prevents a double entry.
void setVars(Window& window) {
    window.bulletsCanPass = true;
    window.noInterest = true;
    window.setDamageAccumulates(false);
    window.setDamageThreshold(kThreshold);
    window.noiseHitVol = kFirstHitVolume;
    window.strikeOnHit = true;
    window.noShadow = true;
    window.collidersDontDisappear = true;
    window.damageImmediateOnClient = true;
    window.importantToClient = true;
    window.alwaysVisibleVeskVision = true;
    window.isWindow = true;
    gc->windowList.addOnce(&window);
}

void placeSpriteHolder(Window& window) {
    if (window.node()->childCount() == 0) {
        return;
    }
    const float lift = sideways(window) ? 0 : kSpriteLiftNS;
    window.node()->childAt(0)->setLocalPosition({0, lift, kSpriteDepth});
}

/// Marks the three tiles of a side window as a destroyed window on this peer.
void markSideTilesHere(Window& window) {
    const Vec2 p = window.node()->position().xy();
    for (const float dy : {0.0f, kTileSize, -kTileSize}) {
        gc->tileInfo->GetTileData(p + Vec2(0, dy))->destroyedWindow = true;
    }
}

/// Marks the three tiles of a side window as a destroyed window, here and on the clients.
void markSideTiles(Window& window) {
    if (!sideways(window)) {
        return;
    }
    markSideTilesHere(window);
    if (gc->multiplayerMode && gc->serverPlayer) {
        const Shared<TileData> tile = gc->tileInfo->GetTileData(window.node()->position().xy());
        gc->playerAgent->objectMult->RpcDestroyWindow(tile->posX, tile->posY);
    }
}

// Decides who is behind the hit: the agent itself, the wielder of a melee weapon or, with no
// damager at all, whoever hit the window last. A damager of another kind yields no agent and so
// counts as noisy.
bool quietHitter(Ref<PlayfieldObject> damager, Ref<Agent> lastHit) {
    Ref<Agent> agent = damager.as<Agent>();
    if (const Ref<Melee> melee = damager.as<Melee>()) {
        agent = melee->agent;
    }
    if (!damager) {
        agent = lastHit;
    }
    return agent && agent->statusEffects->hasTrait("HitObjectsNoNoise");
}

/// A window that is already broken as it is set up, on a guest that joined after it broke or in a streamed chunk that
/// comes back, leaves its tiles as its breaking left them on the peers that saw it: a guest paints the tile open, and
/// the tiles of a side window keep their marks, by which a walker passing high through the gap is not taken for one
/// stuck in the wall above. The peers that saw it break have their marks already, so nothing is sent.
void leaveTilesAsBroken(Window& window) {
    if (!gc->serverPlayer) {
        const Vec2 p = window.node()->position().xy();
        gc->tileInfo->SetupWindowAtPosition(p.x, p.y, true);
    }
    if (sideways(window)) {
        markSideTilesHere(window);
    }
}

// Makes the window's tile part of the wall, but only after the level, or in a streamed world the
// chunk, has loaded far enough. A destroyed window then has its wall tile removed, a streaming
// host only works out the light obstacle, and otherwise the tile is set up with its pane closed.
Routine SetWindowAsWall(Ref<Window> window) {
    if (gc->streamingWorld) {
        co_await window->WaitForChunk();
    } else {
        co_await until([] { return gc->loadCompleteEarly; });
    }
    TileInfo& tiles = *gc->tileInfo;
    const Vec2 p = window->node()->position().xy();
    if (gc->streamingWorld) {
        gc->loadLevel->ClearDoorWindowWalls(sideways(*window) ? "WindowEW" : "WindowNS", p.x, p.y);
        if (gc->serverPlayer) {
            (sideways(*window) ? tiles.windowPositionsEW : tiles.windowPositionsNS).addOnce(p);
        }
    }
    const Shared<TileData> tile = tiles.GetTileData(p);
    tile->wallSide = wallSideType::Window;
    // The flag sits on the shared TileInfo, so it is up only around these calls. A wait between
    // raising and lowering it would let other routines run with it still set.
    tiles.settingDoorFirstTime = true;
    if (window->destroyed()) {
        tiles.DestroyWallTileAtPosition(p.x, p.y);
        leaveTilesAsBroken(*window);
    } else if (gc->streamingWorld && gc->serverPlayer) {
        tiles.DetermineDoorLightObstacle(window);
    } else {
        tiles.SetupWindowAtPosition(p.x, p.y, false);
    }
    tiles.settingDoorFirstTime = false;
    if (gc->streamingWorld) {
        tile->wallMaterial = wallMaterialType::None;
    }
}

}  // namespace

// Replicated state

bool Window::broken() const {
    // Each flag has a slot of its own on ora: bool1 for broken, bool2 for hitWindowOnce and bool3
    // for windowMeleeCanPass. A getter and its setter have to name the same slot.
    return ora->bool1();
}

void Window::setBroken(bool value) {
    ora->setBool1(value);
}

bool Window::hitWindowOnce() const {
    return ora->bool2();
}

void Window::setHitWindowOnce(bool value) {
    ora->setBool2(value);
}

bool Window::windowMeleeCanPass() const {
    return ora->bool3();
}

void Window::setWindowMeleeCanPass(bool value) {
    ora->setBool3(value);
}

Vec3 Window::windowHelperPosition() const {
    // Only x and y are stored, so the depth is lost: {3, 4, 1} is read back as {3, 4, 0}.
    return {ora->vector2_1(), 0};
}

void Window::setWindowHelperPosition(Vec3 value) {
    ora->Networkvector2_1(value.xy());
}

// Life cycle

void Window::onCreate() {
    ObjectReal::onCreate();
    windowType = "Normal";
    setVars(*this);
    if (const Ref<Node> helper = node()->find("WindowHelper")) {
        windowHelper = helper->get<WindowHelper>();
    }
}

void Window::RecycleAwake() {
    ObjectReal::RecycleAwake();
    windowType = "Normal";
    setVars(*this);
    if (windowHelper) {
        windowHelper->RecycleAwake();
        windowHelper->DoStart();
    }
}

void Window::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (broken()) {
        setBroken(false);
    }
    if (hitWindowOnce()) {
        setHitWindowOnce(false);
    }
    if (windowMeleeCanPass()) {
        setWindowMeleeCanPass(false);
    }
    windowHelperDir.clear();
    windowType.clear();
    wallMaterial = wallMaterialType::None;
    if (windowHelperPosition() != Vec3()) {
        setWindowHelperPosition({});
    }
    guarded("Error in RevertAllVars windowHelper: ", this, [&] {
        if (!gc->streamingWorld) {
            windowHelper->node()->setLocalPosition({});
        }
        windowHelper->RevertAllVars();
    });
    reallyDestroyedWindow = false;
    tempNoNoise = false;
    specialDestroying = false;
    if (windowHelper) {
        windowHelper->node()->name = "WindowHelper";
    }
}

// Links the helper to the window, then fits sprite, collider and tile to the facing in tempDir. In
// a streamed world positions and collider sizes are left alone.
void Window::SpawnActions(Vec3 spawnPosition2, Vec3 spawnPosition3, int ownedByID, int myStartingChunk,
                          std::string tempDir, int myExtraVar, Ref<BoxCollider> boxCollider,
                          Ref<TileMap> tilemapWalls) {
    if (windowHelper) {
        if (!gc->streamingWorld) {
            windowHelper->node()->setPosition(spawnPosition2);
        }
        windowHelper->setObjectName("WindowHelper");
        windowHelper->setOwner(ownedByID);
        windowHelper->setStartingChunk(myStartingChunk);
        windowHelper->setStartingPosition(node()->position().xy());
        // Keep::World holds the helper at its position while its parent changes. That world
        // position is then recorded for the guests, which read it back in onStart.
        windowHelper->node()->setParent(node(), Keep::World);
        windowHelper->window = this;
        setWindowHelperPosition(windowHelper->node()->position());
    }
    windowHelperDir = tempDir;
    setDirection(tempDir);
    const Ref<BoxCollider> box = boxCollider ? boxCollider : objectCollider;
    if (sideways(*this)) {
        if (!gc->streamingWorld && box) {
            box->setSize({0.24f, 0.84f});
            box->setOffset({0, -0.02f});
            // The shift of 0.28 is less than half a tile, so a window that stood at the centre of
            // its tile still finds the same tile in the lookup at the end.
            node()->setPositionXY(node()->position().xy() + Vec2(0, kSideLift));
        }
        SetObjectSprite("WindowNS");
        setStartingObjectSprite("WindowNS");
    } else if (!gc->streamingWorld && box) {
        box->setSize({0.64f, 0.44f});
        box->setOffset({0, 0.1f});
    }
    if (!gc->streamingWorld) {
        placeSpriteHolder(*this);
    }
    if (broken() && hostHere()) {
        SetBrokenSprites();
    }
    const Shared<TileData> tile = gc->tileInfo->GetTileData(node()->position().xy());
    tile->wallMaterialOffset = 0;
    tile->wallMaterialOffsetTop = 0;
    // The wall's own material has to be saved before Window overwrites it on the tile, since
    // onStart decides from the saved value whether the window is fireproof.
    wallMaterial = tile->wallMaterial;
    tile->wallMaterial = wallMaterialType::Window;
}

void Window::onStart() {
    ObjectReal::onStart();
    // A guest links its helper and rebuilds the rest from replicated values: the helper's place
    // from windowHelperPosition, and meleeCanPass from windowMeleeCanPass, so that blows pass a
    // pane that broke before the guest's copy started.
    if (!gc->serverPlayer) {
        if (windowHelper) {
            windowHelper->window = this;
            if (!gc->streamingWorld) {
                windowHelper->node()->setPosition(windowHelperPosition());
            }
            windowHelper->setStartingChunk(startingChunk());
            windowHelper->startingChunkReal = startingChunkReal;
        }
        if (!gc->streamingWorld) {
            placeSpriteHolder(*this);
        }
        if (windowMeleeCanPass()) {
            meleeCanPass = true;
        }
    }
    start(SetWindowAsWall(this), "SetWindowAsWall");
    // A window in a wooden wall is not made fireproof here. A wallMaterial still at None counts as
    // not wood, so such a window is made fireproof as well.
    if (wallMaterial != wallMaterialType::Wood) {
        setFireProof(true);
    }
    if (sideways(*this) && !gc->streamingWorld) {
        if (objectCollider) {
            objectCollider->setSize({0.32f, 0.84f});
        }
        if (objectHitbox) {
            objectHitbox->setSize({0.4f, 1.04f});
        }
    }
}

void Window::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    worldData->boolList[elementPosition] = broken();
    worldData->boolList2[elementPosition] = hitWindowOnce();
    worldData->boolList3[elementPosition] = windowMeleeCanPass();
}

void Window::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setBroken(worldData->boolList[elementPosition]);
    setHitWindowOnce(worldData->boolList2[elementPosition]);
    setWindowMeleeCanPass(worldData->boolList3[elementPosition]);
}

// Use

void Window::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    ShowObjectButtons();
}

void Window::DetermineButtons() {
    ObjectReal::DetermineButtons();
    const Ref<Agent> agent = interactingAgent;
    if (!agent) {
        return;
    }
    const auto add = [&](std::string key, std::string extra) {
        buttons.add(std::move(key));
        buttonsExtra.add(std::move(extra));
        buttonPrices.add(0);
    };
    const Ref<Node> helperSprite = windowHelper ? windowHelper->node()->find("ObjectSprite") : Ref<Node>();
    const bool touchingHelper = helperSprite && agent->interactionHelper->TriggerList.contains(helperSprite);
    if (!touchingHelper && !gc->tileInfo->IsIndoors(agent->node()->position().xy(), false)) {
        add("RapOnWindow", "");
    }
    if (const Shared<InvItem> cutter = agent->inventory->FindItem("WindowCutter")) {
        add("UseWindowCutter", fmt::format(" ({})", cutter->invItemCount));
    }
    if (broken() && gc->levelType != "Tutorial") {
        add("SlipThroughWindow", lowHealthChallenge() ? " - 7HP" : " - 15HP");
    }
}

void Window::PressedButton(std::string buttonText) {
    ObjectReal::PressedButton(buttonText);
    const Ref<Agent> agent = interactingAgent;
    if (!agent) {
        return;
    }
    // Rapping reads interactingAgent, so it comes before the interaction is stopped. Cutting
    // leaves the interaction open, and FinishedOperating closes it once the work is done.
    if (buttonText == "RapOnWindow") {
        RapOnWindow();
        StopInteraction();
    } else if (buttonText == "UseWindowCutter") {
        start(Operating(agent, agent->inventory->FindItem("WindowCutter"), kToolTime, true, "Cutting"), "Operating");
    } else if (buttonText == "SlipThroughWindow") {
        SlipThroughWindow(agent);
    } else {
        StopInteraction();
    }
}

bool Window::UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) {
    // The cutter is the one item accepted. It gets true whatever the combineType, but work starts
    // only on "Combine", so other calls merely learn that the item fits.
    if (item->invItemName != "WindowCutter") {
        return false;
    }
    if (combineType == "Combine") {
        start(Operating(interactingAgent, item, kToolTime, true, "Cutting"), "Operating");
    }
    return true;
}

bool Window::playerHasUsableItem(const Shared<InvItem>& myItem) {
    return myItem->canBeUsedOnWindow;
}

// Ends the cutting begun by the button or by combining the cutter with the window; other items are
// ignored. One cutter is used up unless a trait saves it: the chance of keeping it starts at 80 or
// 40 and goes through DetermineLuck before the roll. With neither trait it is 0 and there is no
// roll.
void Window::FinishedOperating() {
    ObjectReal::FinishedOperating();
    if (!operatingItem || operatingItem->invItemName != "WindowCutter") {
        return;
    }
    const Ref<Agent> agent = operatingAgent;
    int chance = 0;
    if (agent->statusEffects->hasTrait("ThiefToolsMayNotSubtract2")) {
        chance = 80;
    } else if (agent->statusEffects->hasTrait("ThiefToolsMayNotSubtract")) {
        chance = 40;
    }
    const bool kept = chance > 0 && gc->percentChance(agent->DetermineLuck(chance, "ThiefToolsMayNotSubtract", true));
    if (!kept) {
        agent->inventory->SubtractFromItemCount(operatingItem, 1);
    }
    FinishWindowCutter(agent);
    StopInteraction();
}

void Window::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                          Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // A raised flag swallows one action: it is lowered here, so it does not hold back the next.
    if (noMoreObjectActions) {
        noMoreObjectActions = false;
        return;
    }
    if (myAction == "RapOnWindow") {
        RapOnWindow();
    } else if (myAction == "FinishWindowCutter") {
        FinishWindowCutter(causerAgent);
    } else if (myAction == "SpawnShards" && !broken()) {
        SpawnShards(causerAgent);
    }
}

void Window::RapOnWindow() {
    // A guest only passes the request on. The host makes the noise at the helper's position, not
    // the window's, and plays the sound if its copy has an interacting agent.
    if (!gc->serverPlayer) {
        interactingAgent->objectMult->ObjectAction(objectNetID, "RapOnWindow");
        return;
    }
    if (windowHelper) {
        const Ref<Noise> noise =
            gc->spawnerMain->SpawnNoise(windowHelper->node()->position(), kAlarmVolume, windowHelper, "WindowHelper");
        if (noise) {
            noise->type2 = "RapOnWindow";
        }
    }
    if (interactingAgent) {
        gc->audioHandler->Play(interactingAgent, "RapOnWindow");
    }
}

void Window::SlipThroughWindow(Ref<Agent> myAgent) {
    if (myAgent->statusEffects->hasTrait("BigCollider") && !myAgent->shrunk) {
        myAgent->SayDialogue("CantFit");
        gc->audioHandler->Play(myAgent, "CantDo");
        StopInteraction();
        return;
    }
    gc->audioHandler->Play(myAgent, "MeleeHitAgentCutSmallClients");
    StopInteraction();
    const Vec3 w = node()->position();
    const Vec3 a = myAgent->node()->position();
    Vec2 target;
    // The agent goes to the opposite side along the axis that crosses the pane, and is centred on
    // the window along the other. For a window facing N or S at y 5, an agent at 4.8 lands at 5.32
    // and one at 5.2 lands at 4.68.
    if (sideways(*this)) {
        target = {a.x < w.x ? w.x + kSlipStep : w.x - kSlipStep, w.y};
    } else {
        target = {w.x, a.y < w.y ? w.y + kSlipStep : w.y - kSlipStep};
    }
    myAgent->node()->setPositionXY(target);
    myAgent->curPosition = target;
    myAgent->deathMethod = "BrokenGlass";
    const int cost = lowHealthChallenge() ? kSlipCostLowHealth : kSlipCost;
    // The loss is capped at one below the agent's health: with a cost of 15, an agent at 10 is
    // charged 9, while one at 16 is charged the full 15.
    const float loss = myAgent->health <= static_cast<float>(cost) ? myAgent->health - 1 : static_cast<float>(cost);
    myAgent->statusEffects->ChangeHealth(-loss);
    gc->spawnerMain->SpawnNoise({target, a.z}, kSlipVolume, {}, "", {.searchAgentSource = myAgent});
}

// A guest breaks its own copy at once and then asks the host, which runs this same method through
// ObjectAction. Noise, ownership check and points are left to the host, so the guest does not add
// them a second time.
void Window::FinishWindowCutter(Ref<Agent> causerAgent) {
    if (!gc->serverPlayer) {
        SpecialWindowDestroy(causerAgent);
        causerAgent->objectMult->ObjectAction(objectNetID, "FinishWindowCutter");
        return;
    }
    lastHitByAgent = causerAgent;
    SpecialWindowDestroy(causerAgent);
    gc->spawnerMain->SpawnNoise(node()->position(), kCutterVolume, {}, "", {.searchAgentSource = causerAgent});
    gc->OwnCheck(causerAgent, node(), "Normal", 0);
    causerAgent->skillPoints->AddPoints("RemoveWindowPoints");
}

// Breaking

Routine Window::TempNoNoise() {
    tempNoNoise = true;
    co_await nextFrame();
    tempNoNoise = false;
}

// Closes the first hit a frame later: noiseHitVol drops from 2 to 1, and destroying, raised by
// DamagedObject, no longer makes DestroyMe return early.
Routine Window::lowerHitVol() {
    co_await nextFrame();
    noiseHitVol = kLaterHitVolume;
    destroying = false;
}

// Sorts a hit into three cases. At the threshold or above, the window goes down through
// SpecialWindowDestroy, with shards first if the pane was whole. A weaker hit on a whole pane
// breaks it. A weaker hit on a broken one does no more than the base call and the melee and noise
// marks.
void Window::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    if (const Ref<Agent> agent = damagerObject.as<Agent>(); agent && agent->melee && agent->melee->meleeHitbox) {
        agent->melee->meleeHitbox->justHitWindow = true;
    }
    if (quietHitter(damagerObject, lastHitByAgent)) {
        start(TempNoNoise(), "TempNoNoise");
    }
    if (damageAmount >= damageThreshold()) {
        if (!broken()) {
            SpawnShards(damagerObject);
        }
        SpecialWindowDestroy(damagerObject);
        return;
    }
    if (broken()) {
        return;
    }
    setBroken(true);
    meleeCanPass = true;
    setWindowMeleeCanPass(true);
    setHitWindowOnce(true);
    RemoveObjectAgent();
    start(JustDamaged(), "JustDamaged");
    // The host makes up to two noises: volume 2 at the helper, and volume 1 a tile away from the
    // window on the opposite side. A quiet hitter causes neither, and a prisonObject other than 0
    // skips the first.
    if (prisonObject() == 0 && gc->serverPlayer && windowHelper && !tempNoNoise) {
        gc->spawnerMain->SpawnNoise(windowHelper->node()->position(), kAlarmVolume, windowHelper, "WindowHelper");
    }
    const Vec2 far = SetBrokenSprites();
    if (gc->serverPlayer && !tempNoNoise) {
        gc->spawnerMain->SpawnNoise({far, node()->position().z}, kShatterVolume, {}, "");
    }
    if (!dontPlayMultAudio) {
        gc->audioHandler->Play(this, "WindowDamage");
    }
    dontPlayMultAudio = true;
    SpawnShards(damagerObject);
    if (gc->multiplayerMode) {
        gc->playerAgent->objectMult->ObjectAction(objectNetID, "SpawnShards");
    }
    // While this is up, DestroyMe returns at once, so the window outlasts the frame in which its
    // pane broke. SpecialWindowDestroy lowers it itself when the window really has to go.
    destroying = true;
    start(lowerHitVol(), "lowerHitVol");
}

// Shows the broken pane, lets melee through, and returns a point one tile from the window on the
// side away from windowHelperDir: "N" lowers y by a tile, "E" lowers x. DamagedObject places its
// second noise there, while SpawnActions needs only the new look.
Vec2 Window::SetBrokenSprites() {
    setCantMakeFollowersAttack(true);
    meleeCanPass = true;
    const Vec2 p = node()->position().xy();
    if (windowHelperDir == "N") {
        SetObjectSprite("WindowBroken");
        return {p.x, p.y - kTileSize};
    }
    if (windowHelperDir == "S") {
        SetObjectSprite("WindowBroken");
        return {p.x, p.y + kTileSize};
    }
    if (windowHelperDir == "E") {
        SetObjectSprite("WindowBrokenNS");
        return {p.x - kTileSize, p.y};
    }
    if (windowHelperDir == "W") {
        SetObjectSprite("WindowBrokenNS");
        return {p.x + kTileSize, p.y};
    }
    return {};
}

// In multiplayer this only lets melee through and spawns no wreckage. Otherwise nine pieces
// appear, the first sprite once and the other four twice, all from one item whose sprite is
// changed before each spawn.
void Window::SpawnShards(Ref<PlayfieldObject> damagerObject) {
    meleeCanPass = true;
    if (gc->multiplayerMode) {
        return;
    }
    const Shared<InvItem> wreckage = InvItem::Create("Wreckage", 1);
    for (const char* piece : {"Wreckage1", "Wreckage2", "Wreckage3", "Wreckage4", "Wreckage5", "Wreckage2", "Wreckage3",
                              "Wreckage4", "Wreckage5"}) {
        wreckage->LoadItemSprite(objectName() + piece);
        gc->spawnerMain->SpawnWreckage(node()->position(), wreckage, this, damagerObject, false);
    }
}

// Takes the whole window out of the wall: the tile first, then the helper, then the window itself.
// In multiplayer the host also sends the wall's destruction on, while a guest's call sends nothing
// of the kind. Callers set lastHitByAgent beforehand, because both the tile destruction and
// Door::freerAgent take it from there.
void Window::SpecialWindowDestroy(Ref<PlayfieldObject> damagerObject) {
    specialDestroying = true;
    Door::freerAgent = lastHitByAgent;
    if (!dontPlayMultAudio) {
        gc->audioHandler->Play(this, "WindowDamage");
    }
    dontPlayMultAudio = true;
    const Vec3 p = node()->position();
    if (gc->multiplayerMode && gc->serverPlayer) {
        gc->playerAgent->objectMult->DestroyWall(p.xy(), p, false, false, {});
    }
    TileInfo& tiles = *gc->tileInfo;
    tiles.DestroyWallTileAtPosition(p.x, p.y, {.checkPrisonWallDown = true, .lastHitByAgent = lastHitByAgent});
    tiles.SetupWindowAtPosition(p.x, p.y, true);
    tiles.GetTileData(p.xy())->wallSide = wallSideType::None;
    reallyDestroyedWindow = true;
    if (windowHelper) {
        // The helper leaves the game's shared lists before it is destroyed, so later passes over
        // them do not meet it.
        gc->playfieldObjectDic.remove(windowHelper->UID);
        gc->objectRealList.remove(windowHelper);
        gc->objectRealListActive.remove(windowHelper);
        gc->objectRealListAnimator.remove(windowHelper);
        gc->objectRealListUpdate.remove(windowHelper);
        windowHelper->DestroyMe(true);
    }
    // A pane that broke in this very frame holds the window up no longer.
    destroying = false;
    ObjectReal::DestroyMe(damagerObject);
    markSideTiles(*this);
}

// Takes the window off windowList, to which setVars adds it again on reuse. A guest also sets its
// tile up as broken here, a step the host takes in SpecialWindowDestroy.
void Window::DestroyMe(bool reset) {
    if (destroying) {
        return;
    }
    ObjectReal::DestroyMe(reset);
    gc->windowList.remove(this);
    if (!gc->serverPlayer) {
        const Vec2 p = node()->position().xy();
        gc->tileInfo->SetupWindowAtPosition(p.x, p.y, true);
    }
    markSideTiles(*this);
}

// The helper

namespace {

// Makes the helper a passive marker: a collider of one tile, an empty hitbox, nothing to click,
// and no obstacle to bullets or blows. Creation and recycling both come through here, so a reused
// helper matches a new one.
void setUpHelper(WindowHelper& helper) {
    helper.notRealObject = true;
    helper.setInteractable(false);
    helper.mouseable = false;
    helper.bulletsCanPass = true;
    helper.meleeCanPass = true;
    helper.noInterest = true;
    helper.noShadow = true;
    helper.dontRecycleOrDestroy = true;
    const Vec2 tile{kTileSize, kTileSize};
    if (helper.objectCollider && helper.objectCollider->size() != tile) {
        helper.objectCollider->setSize(tile);
    }
    if (helper.objectHitbox && helper.objectHitbox->size() != Vec2()) {
        helper.objectHitbox->setSize({});
    }
    helper.DoStart();
}

}  // namespace

void WindowHelper::onCreate() {
    ObjectReal::onCreate();
    setUpHelper(*this);
}

void WindowHelper::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setUpHelper(*this);
}

// The base reset is not run, so the flags and sizes from setUpHelper stay in place when the window
// reverts.
void WindowHelper::RevertAllVars() {
    // Nothing of it changes in play.
}

}  // namespace gorvanth
