// What keeps a door shut or breaks it: locks, keys and lock tools, the build's locks and traps, hard doors,
// detonators, and the door's destruction.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/building/level_seed.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "progression/skill_points.h"
#include "tutorial/tutorial.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/door_helper.h"
#include "world/objects/furniture/door_helper2.h"
#include "world/objects/furniture/door_steps.h"
#include "world/objects/machines/machine_common.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using door_steps::isHost;
using door_steps::setPathTag;
using door_steps::showName;
using door_steps::spriteName;
using machines::hubOf;

// DamagedObject compares each hit with the threshold: a hit of 40 destroys a door at 30 and leaves
// one at 50 standing.
constexpr int kNormalThreshold = 30;
constexpr int kHardThreshold = 50;
constexpr int kCrowbarWear = 30;
constexpr float kToolTime = 2;
constexpr float kPlayerFuse = 10;
constexpr float kTrapFuse = 1;
constexpr float kCountdownStart = 0.01f;
constexpr float kCountdownInterval = 1;
constexpr float kDetonatorRaiseNS = 0.08f;
constexpr float kDetonatorDropEW = 0.128f;

/// The same door of the same level always draws the same.
void seedFor(const Door& door) {
    // Callers must seed directly before they draw, or other draws would shift the result. With
    // curLevelEndless 2 and id 5, the level's seed is offset by 7.
    const int id = gc->streamingWorld ? door.streamingChunkObjectID : door.objectRealID;
    rng::seed(offsetSeed(gc->loadLevel->randomSeedNum, gc->sessionDataBig->curLevelEndless + id));
}

bool chunkQuested(const Door& door) {
    return door.startingChunkReal && door.startingChunkReal->quested;
}

// Only queues the door, and once at most; whether it really becomes hard is drawn in MakeDoorHard.
void lockForHardening(Door& door) {
    door.Lock();
    gc->loadLevel->doorsMakeHard.addOnce(&door);
}

Routine DestroyNextFrame(Ref<Door> door) {
    co_await nextFrame();
    // The door may have gone during the frame, as when DestroyMe itself set off the detonator, so
    // both states are tested before destroying it.
    if (!door->destroyed() && !door->destroying) {
        door->DestroyMe(Ref<PlayfieldObject>());
    }
}

bool isToolBar(std::string_view item) {
    return oneOf(item, {"Crowbar", "Lockpick"});
}

// Takes the sensor out of the game's lists by hand and switches its node off, because
// setSensorVars marks sensors as not to be recycled or destroyed. Only the doorway sensor has late
// updates, hence the flag.
void removeSensor(Ref<ObjectReal> sensor, bool late) {
    if (!sensor) {
        return;
    }
    gc->playfieldObjectDic.remove(sensor->UID);
    gc->objectRealList.remove(sensor);
    gc->objectRealListActive.remove(sensor);
    gc->objectRealListAnimator.remove(sensor);
    gc->objectRealListUpdate.remove(sensor);
    if (late) {
        gc->objectRealListLateUpdate.remove(sensor);
    }
    sensor->node()->setActive(false);
}

}  // namespace

namespace door_steps {

// Waits until the surroundings exist, then looks at the four adjoining tiles. Bars on any of them
// set doorMustBeHard, which only has an effect if MakeDoorHard runs afterwards.
Routine BarsTest(Ref<Door> door) {
    if (gc->streamingWorld) {
        co_await door->WaitForChunk();
    } else {
        while (!gc->loadCompleteEarly) {
            co_await nextFrame();
        }
    }
    const Vec2 p = door->node()->position().xy();
    for (const Vec2 step : {Vec2(0, kTileSize), Vec2(0, -kTileSize), Vec2(kTileSize, 0), Vec2(-kTileSize, 0)}) {
        if (gc->tileInfo->IsOverlappingObject(p + step, "ObjectReal", "Bars")) {
            door->doorMustBeHard = true;
        }
    }
}

}  // namespace door_steps

// A client only sends the request through its hub; the host changes the state. Unlock,
// PlaceDetonator, PlaceDetonatorCountdown and Disarm follow the same pattern.
void Door::Lock() {
    if (!isHost()) {
        hubOf(interactingAgent)->ObjectAction(objectNetID, "Lock");
        return;
    }
    setLocked(true);
    // Unlock doesn't reset this, so noteWalker can still tell a door that was once locked from one
    // that never was.
    setWasLocked(true);
    setPathTag(*this, prisonDoor > 0 ? door_steps::kPrisonTag : door_steps::kLockedTag, false);
    const bool heavy = oneOf(extraVar, {9, 10}) || doorType() == "Hard";
    SetObjectSprite(spriteName(*this, heavy ? "DoorHardLocked" : "DoorLocked"));
    // Locking ends the no-entry rule for good: after a later Unlock the door is Normal, and
    // mayOpenUnlocked no longer asks who is entering.
    if (doorType() == "DoorNoEntry") {
        setDoorType("Normal");
    }
    showName(*this, "DoorLocked");
}

void Door::Unlock() {
    if (!isHost()) {
        // A door that is being destroyed calls Unlock too, and a client must not send a request
        // for that.
        if (!destroyingDoor) {
            hubOf(interactingAgent)->ObjectAction(objectNetID, "Unlock");
        }
        return;
    }
    // Only the message depends on the door having been locked; the steps below run for an unlocked
    // door as well.
    if (locked()) {
        gc->spawnerMain->SpawnStatusText(this, "DoorTip", "DoorUnlocked", {.textDB = "Interface"});
    }
    setLocked(false);
    if (prisonDoor > 0 && !open()) {
        setPathTag(*this, door_steps::kOpenTag, false);
    }
    if (interactingAgent) {
        start(door_steps::DelayedOwnCheck(this, interactingAgent), "DelayedOwnCheck");
    }
    // DestroyMe sets destroyingDoor first, so a door on its way out gets no new sprite or name.
    if (!destroyingDoor) {
        const bool hard = doorType() == "Hard";
        SetObjectSprite(spriteName(*this, hard ? "DoorHard" : "Door"));
        showName(*this, hard ? "DoorHard" : "");
    }
    if (gc->playerAgent) {
        gc->playerAgent->SetCheckUseWithItemsAgain(this);
    }
    if (gc->multiplayerMode) {
        hubOf({})->ObjectAction(objectNetID, "AllowImmediateInteractions");
        hubOf({})->ObjectAction(objectNetID, "UnlockFromHost");
    }
}

void Door::ToggleLock() {
    locked() ? Unlock() : Lock();
}

// Combines a seeded draw with doorMustBeHard. The draw's table depends on difficulty, so
// difficulty 2 reads DoorIsHard2.
void Door::MakeDoorHard() {
    if (!isHost()) {
        return;
    }
    const int difficulty = gc->FindScenarioDifficulty(this);
    seedFor(*this);
    std::string result = gc->randomSelection->RandomSelect(fmt::format("DoorIsHard{}", difficulty), "Others");
    // A quested chunk overrides the draw but not doorMustBeHard, so a door beside bars still
    // becomes hard there.
    if (chunkQuested(*this) && prisonDoor == 0) {
        result = "No";
    }
    if (oneOf(gc->levelType, {"Tutorial", "HomeBase"})) {
        doorMustBeHard = true;
    }
    if (result != "Yes" && !doorMustBeHard) {
        return;
    }
    // Automatic and panic room doors keep their type, which the passage rules depend on, but still
    // get the threshold, the fireproofing and the sprite.
    if (!oneOf(doorType(), {"DoorAutomatic", "DoorPanicRoom"})) {
        setDoorType("Hard");
    }
    setCantMakeFollowersAttack(true);
    SetObjectSprite(spriteName(*this, "DoorHardLocked"));
    setDamageAccumulates(false);
    setDamageThreshold(kHardThreshold);
    setFireProof(true);
    showName(*this, "DoorHardLocked");
}

void Door::LockOrDetonatorOrNo() {
    seedFor(*this);
    // The chance stands first so that the draw is made on clients and in quested chunks too. Half
    // the doors stay plain, a quarter are locked and a quarter get a detonator.
    if (gc->percentChance(50) || !isHost() || chunkQuested(*this)) {
        return;
    }
    if (gc->percentChance(50)) {
        lockForHardening(*this);
    } else {
        PlaceDetonatorInitial();
    }
}

void Door::DetonatorOrNo() {
    seedFor(*this);
    // One door in four gets a detonator, outside quested chunks.
    if (!gc->percentChance(75) && isHost() && !chunkQuested(*this)) {
        PlaceDetonatorInitial();
    }
}

// Each door gets one or the other, three in four a lock; quested chunks are no exception here.
void Door::LockOrDetonator() {
    seedFor(*this);
    const bool lock = gc->percentChance(75);
    if (!isHost()) {
        return;
    }
    lock ? lockForHardening(*this) : PlaceDetonatorInitial();
}

// Serves as both test and action: the result tells whether the item fits, and only combineType
// "Combine" uses it. Unlock and OpenDoor need interactingAgent, so the interaction is stopped
// after them.
bool Door::UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) {
    const bool combining = combineType == "Combine";
    if (item->invItemName == "Key" && item->specificChunk == startingChunk()) {
        if (combining) {
            interactingAgent->inventory->SubtractFromItemCount(item, 1);
            Unlock();
            OpenDoor(interactingAgent);
            StopInteraction();
        }
        return true;
    }
    // Fits a door of any chunk and isn't used up, unlike the Key above.
    if (item->invItemName == "SkeletonKey") {
        if (combining) {
            Unlock();
            OpenDoor(interactingAgent);
            StopInteraction();
        }
        return true;
    }
    // Both tools start a timed operation; FinishedOperating later does the unlocking and charges
    // for the tool.
    if (isToolBar(item->invItemName)) {
        if (combining) {
            start(Operating(interactingAgent, item, kToolTime, true, "Unlocking"), "Operating");
        }
        return true;
    }
    return false;
}

bool Door::playerHasUsableItem(const Shared<InvItem>& myItem) {
    if (!locked()) {
        return false;
    }
    if (myItem->canBeUsedOnDoor) {
        return true;
    }
    if (!myItem->isKey) {
        return false;
    }
    // Sector 0 means no sector, so a key whose sector is also 0 doesn't match by that and must
    // list the door's chunk.
    return (startingSector() != 0 && myItem->specificSector == startingSector()) ||
           myItem->chunks.contains(startingChunk());
}

void Door::FinishedOperating() {
    ObjectReal::FinishedOperating();
    // Someone operating from afar gets the buttons next, and no item is spent.
    if (interactingAgent && interactingAgent->interactionHelper->interactingFar) {
        ShowObjectButtons();
        return;
    }
    const Ref<Agent> agent = operatingAgent;
    // The name is copied before the item is subtracted, and stays empty for operations without an
    // item, such as disarming.
    const std::string item = operatingItem ? operatingItem->invItemName : "";
    if (item == "Lockpick") {
        const bool spared = agent->statusEffects->hasTrait("ThiefToolsMayNotSubtract2") ||
                            agent->statusEffects->hasTrait("ThiefToolsMayNotSubtract");
        bool keep = false;
        if (spared) {
            // The second trait wins if an agent has both: 80 against 40, before luck adjusts the
            // chance of keeping the lockpick.
            const int base = agent->statusEffects->hasTrait("ThiefToolsMayNotSubtract2") ? 80 : 40;
            keep = gc->percentChance(agent->DetermineLuck(base, "ThiefToolsMayNotSubtract", true));
        }
        if (!keep) {
            agent->inventory->SubtractFromItemCount(operatingItem, 1);
        }
        Unlock();
        OpenDoor(agent);
        agent->skillPoints->AddPoints("LockpickPoints");
        StopInteraction();
        if (gc->levelType == "Tutorial") {
            gc->tutorial->OpenedDoor();
        }
    } else if (item == "Crowbar") {
        // A crowbar wears by 30 for each door, so a count of 100 drops to 70, while a lockpick
        // loses 1.
        agent->inventory->SubtractFromItemCount(operatingItem, kCrowbarWear);
        Unlock();
        agent->skillPoints->AddPoints("LockpickPoints");
        OpenDoor(agent);
        StopInteraction();
    } else if (item == "DoorDetonator") {
        agent->inventory->SubtractFromItemCount(operatingItem, 1);
        PlaceDetonatorCountdown(interactingAgent);
        PlaceDetonator();
        StopInteraction();
    } else if (item.empty() && operatingBarType == "DisarmingDetonator") {
        AttemptDisarm();
    }
}

// Detonators

void Door::PlaceDetonator() {
    if (!isHost()) {
        hubOf(interactingAgent)->ObjectAction(objectNetID, "PlaceDetonator");
        return;
    }
    setHasDetonator(true);
    setDamageAccumulates(true);
    canExplosiveStimulate = true;
    // Replaces a hard door's 50 as well. While the detonator is in place the threshold doesn't
    // matter, since DamagedObject explodes at any hit.
    setDamageThreshold(kNormalThreshold);
    AddDetonatorAttachmentImage();
}

void Door::AddDetonatorAttachmentImage() {
    // The offset counts from the present attachment's position, or from zero without one: 0.128
    // down on a sideways door, 0.08 up on the others.
    const Vec3 base = attachmentImage ? attachmentImage->node()->localPosition() : Vec3();
    if (sideways()) {
        AddAttachmentImage("DoorDetonatorEW", base - Vec3(0, kDetonatorDropEW, 0));
    } else {
        AddAttachmentImage("DoorDetonator", base + Vec3(0, kDetonatorRaiseNS, 0));
    }
}

// Sets the lock directly instead of calling Lock, so sprite, name and door type give no sign of
// it. The path tag is the prison one even without a prison. Callers test for the host first.
void Door::PlaceDetonatorInitial() {
    setPlacedDetonatorInitial(1);
    setLocked(true);
    setWasLocked(true);
    noInterest = false;
    setHackable(true);
    setPathTag(*this, door_steps::kPrisonTag, false);
    PlaceDetonator();
}

void Door::PlaceDetonatorCountdown(Ref<Agent> myAgent) {
    if (!isHost()) {
        hubOf(myAgent)->ObjectAction(objectNetID, "PlaceDetonatorCountdown");
        return;
    }
    doorDetonatorAgent = interactingAgent;
    // A trap placed by the level leaves 1 second, a detonator placed by an agent 10. A failed
    // disarming also ends up here, so it is far more dangerous at a level's trap.
    if (placedDetonatorInitial() == 1) {
        timer = kTrapFuse;
        gc->spawnerMain->SpawnStatusText(this, "Canceled", "Failed", {.textDB = "Interface"});
    } else {
        timer = kPlayerFuse;
    }
    timeCountdownClock = static_cast<int>(timer);
    callRepeating("TimeCountdown", kCountdownStart, kCountdownInterval, [this] { TimeCountdown(); });
}

void Door::Disarm() {
    if (!isHost()) {
        hubOf({})->ObjectAction(objectNetID, "Disarm");
        return;
    }
    setHasDetonator(false);
    setPlacedDetonatorInitial(0);
    setDamageAccumulates(true);
    canExplosiveStimulate = true;
    setHackable(false);
    setDamageThreshold(kNormalThreshold);
    RemoveAttachmentImage();
    noInterest = true;
    timeCountdownClock = -1;
    RemoveAgentInterests();
    // A no-entry door keeps whatever lock state it has; the others open up along with the
    // disarming.
    if (doorType() != "DoorNoEntry") {
        Unlock();
    }
}

// TechExpert is asked first and so outweighs NoTechSkill. Without an interacting agent the plain
// 50 is returned, with no luck applied.
int Door::FindDisarmPercentage(bool doingCalculation) {
    int base = 50;
    if (interactingAgent && interactingAgent->statusEffects->hasTrait("TechExpert")) {
        base = 100;
    } else if (interactingAgent && interactingAgent->statusEffects->hasTrait("NoTechSkill")) {
        base = 20;
    }
    return interactingAgent ? interactingAgent->DetermineLuck(base, "DoorDetonator", doingCalculation) : base;
}

void Door::AttemptDisarm() {
    const bool far = interactingAgent && interactingAgent->interactionHelper->interactingFar;
    // The one operating gets the credit, unless the disarming is done from afar or nobody is
    // operating.
    const Ref<Agent> agent = far || !operatingAgent ? interactingAgent : operatingAgent;
    if (gc->percentChance(FindDisarmPercentage(true))) {
        // Disarm comes before OpenDoor because it removes the detonator and, except at no-entry
        // doors, the lock.
        Disarm();
        OpenDoor(agent);
        if (agent) {
            agent->skillPoints->AddPoints("DisarmDetonatorPoints");
        }
    } else {
        PlaceDetonatorCountdown(interactingAgent);
    }
    StopInteraction();
}

void Door::countdownReachedZero() {
    PlayfieldObject::countdownReachedZero();
    DoorDetonatorExplode();
}

void Door::DoorDetonatorExplode() {
    // A hit, the countdown and DestroyMe can all lead here, and the door must explode only once.
    if (spawnedExplosion) {
        return;
    }
    spawnedExplosion = true;
    // Without a known placer, the blast is credited to whoever last hit the door, and failing that
    // to the door itself.
    if (!doorDetonatorAgent) {
        doorDetonatorAgent = lastHitByAgent;
    }
    // Only the host spawns the explosion and destroys the door; the flags, the image and the
    // prison below are dealt with on each peer that gets here.
    if (isHost()) {
        const Ref<Agent> source = doorDetonatorAgent;
        const bool otherPeer = source && source->isPlayer > 0 && !source->localPlayer;
        gc->spawnerMain->SpawnExplosion(source ? Ref<PlayfieldObject>(source) : Ref<PlayfieldObject>(this),
                                        node()->position(), "Big", {.mustSpawnOnClients = otherPeer});
        start(DestroyNextFrame(this), "DestroyNextFrame");
    }
    doorDetonatorAgent = nullptr;
    setHasDetonator(false);
    canExplosiveStimulate = false;
    RemoveAttachmentImage();
    FreeFromPrison("Door");
}

// Damage and destruction

void Door::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    // With a detonator any damage sets it off, whatever the threshold, and the destruction follows
    // a frame later through DestroyNextFrame.
    if (hasDetonator()) {
        DoorDetonatorExplode();
    } else if (damageAmount >= damageThreshold()) {
        DestroyMe(damagerObject);
    }
}

void Door::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    destroyingDoor = true;
    // Must come before Unlock, which would make locked() false and leave the prisoners inside.
    // After a fallen wall the recorded freer stays as it is.
    if (locked() && prisonObject() > 0) {
        if (!prisonWallDown) {
            freerAgent = lastHitByAgent;
        }
        FreeFromPrison("Door");
    }
    if (hasDetonator()) {
        DoorDetonatorExplode();
    }
    Unlock();
    const Vec2 p = node()->position().xy();
    // The tile is cleared of its door and wall side while the door's position can still be read,
    // before the base class destroys it.
    gc->tileInfo->ToggleDoorAtPosition(p.x, p.y, true, true);
    gc->tileInfo->GetTileData(p)->wallSide = wallSideType::None;
    door_steps::UseUpChunkKey(*this);
    removeSensor(doorHelper, false);
    removeSensor(doorHelper2, true);
    if (lightObstacle) {
        lightObstacle->setActive(false);
    }
    ObjectReal::DestroyMe(damagerObject);
    if (gc->levelType == "Tutorial") {
        gc->tutorial->DestroyedDoor();
    }
}

}  // namespace gorvanth
