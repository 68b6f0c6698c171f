// The alarm button: who may press it, the enforcers it calls from the police boxes, and the district's lockdown.
#include "world/objects/machines/alarm_button.h"

#include "agents/agent.h"
#include "agents/ai/pathfinding_ai.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult.h"
#include "net/object_mult_object.h"
#include "progression/unlocks.h"
#include "world/objects/furniture/door.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/machines/police_box.h"
#include "world/objects/named_objects.h"
#include "world/objects/object_template.h"
#include "world/tiles/lockdown_wall.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Summons enforcers from police boxes and runs the floor's lockdown. Presses by players and NPCs
// meet in ToggleSwitch, which the host alone carries out: it calls SpawnEnforcer and, against a
// player criminal, DoLockdown. The host then polls until the timers run out or the enforcers are
// done, and EndLockdown lowers the walls and starts a cooldown. The timers are static and shared
// by all buttons, while the poll's flags sit on the button that started it. DestroyMe raises the
// same alarm for a button that is broken.
const ObjectTemplate<AlarmButton> kAlarmButton("AlarmButton", {.animator = true});

constexpr int kDamageThreshold = 30;
constexpr int kMaxSummons = 7;
// The test against this is "more than", so counts of 0, 1 and 2 pass. A player who starts at 0
// gets three enforcers and is then refused, unless the NoLimits challenge is on.
constexpr int kMaxSupercopsPerPlayer = 2;
constexpr float kPressTime = 0.5f;
constexpr float kPollInterval = 0.1f;
constexpr float kFirstPoll = 0.01f;
constexpr float kJustEndedTime = 0.4f;
constexpr int kNotInvestigating = 0;
constexpr int kInvestigationDone = 4;
constexpr int kGiveUpInvestigating = 6;

void setButtonVars(AlarmButton& button) {
    button.shiftTowardWalls = true;
    button.usable = true;
    button.customShadow = true;
    button.animates = true;
    button.setHackable(true);
    button.noStrikesIfDestroyed = true;
    button.electronic = true;
    button.pickUppable = false;
    button.setDamageThreshold(kDamageThreshold);
    // The three timers belong to the class, so setting up one button puts them back for all of
    // them.
    AlarmButton::lockdownTimer = AlarmButton::kLockdownExtension;
    AlarmButton::lockdownTimerBig = AlarmButton::kLockdownLimit;
    AlarmButton::lockdownTimerCooldown = 0;
    button.start(button.RemoveIfNoPoliceBox(), "RemoveIfNoPoliceBox");
}

/// Every alarm button of a level looks for a police box as the level completes, all of them in the same frame.
NamedObjects policeBoxes({"PoliceBox"});

bool lockdownsHere() {
    return gc->levelTheme == 4 || gc->loadLevel->hasLockdownWalls;
}

int lockdownZoneAt(Vec2 position) {
    return gc->tileInfo->GetTileData(position)->lockdownZone;
}

// Destroyed buttons are searched too, since DestroyMe can start a lockdown on a button that is
// about to go, and the poll is marked on that button.
bool endPollRunning() {
    for (const Ref<ObjectReal>& object : gc->objectRealListWithDestroyed) {
        if (object && object->objectName() == "AlarmButton" && object.as<AlarmButton>()->endLockDownGoing) {
            return true;
        }
    }
    return false;
}

// Walls that rise or fall change which ways are open, so agents whose pathing is 1 are flagged to
// find their path again.
void repathEveryone() {
    for (const Ref<Agent>& agent : gc->agentList) {
        if (agent->pathing == 1 && agent->pathfindingAI) {
            agent->pathfindingAI->rePath = true;
        }
    }
    gc->tileInfo->DoWandererRepath();
}

/// The doors of the button's panic room, in its own chunk.
List<Ref<Door>> panicRoomDoors(const AlarmButton& button, int prison) {
    List<Ref<Door>> doors;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        // A door counts by the tile it stands on. One with the same prison number in another chunk
        // is left out.
        if (object->objectName() == "Door" && object->startingChunk() == button.startingChunk() &&
            gc->tileInfo->GetTileData(object->tr->position().xy())->prison == prison) {
            doors.add(object.as<Door>());
        }
    }
    return doors;
}

/// Everyone in the panic room belongs there: the rich, or the owner's own people of this chunk.
bool panicRoomHoldsOnlyItsOwn(const AlarmButton& button, int prison) {
    for (const Ref<Agent>& agent : gc->agentList) {
        const Shared<TileData> tile = agent->curTileData;
        // Agents without tile data or outside the room have no say, so an empty room passes. A
        // single outsider inside is enough to fail it.
        if (!tile || tile->prison != prison || tile->chunkID != button.startingChunk()) {
            continue;
        }
        const bool own = agent->ownerID == button.owner() && agent->startingChunk() == button.startingChunk();
        if (!agent->upperCrusty && !own) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Life cycle

void AlarmButton::onCreate() {
    ObjectReal::onCreate();
    setButtonVars(*this);
}

void AlarmButton::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setButtonVars(*this);
}

void AlarmButton::RevertAllVars() {
    ObjectReal::RevertAllVars();
    setSwitchOn(false);
    setNumSpawns(0);
    setHacked(false);
    noLockdown = false;
    // The routines are stopped below, so this flag must go with them. Left true, it would make
    // endPollRunning report a poll that no longer runs, and DoLockdown would not start a new one.
    endLockDownGoing = false;
    keepGoing = false;
    firstTick = false;
    mustKeepGoing = false;
    stopAllRoutines();
}

// Removes nothing, despite its name: it sets noLockdown when no police box shares the button's
// zone. Such a button can still summon enforcers but raises no walls. The search waits for the
// level to complete, as boxes could be missed before that.
Routine AlarmButton::RemoveIfNoPoliceBox() {
    while (!gc->loadComplete) {
        co_await nextFrame();
    }
    const int zone = lockdownZoneAt(tr->position().xy());
    for (const Ref<ObjectReal>& object : policeBoxes.now()) {
        if (object->objectName() == "PoliceBox" && lockdownZoneAt(object->tr->position().xy()) == zone) {
            co_return;
        }
    }
    noLockdown = true;
}

// Use

void AlarmButton::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (isBroken()) {
        return;
    }
    // DestroyMe later takes lastHitByAgent for the one to blame, so a press puts its agent on
    // record too.
    lastHitByAgent = agent;
    if (agent->upperCrusty || hacked()) {
        // No criminal is named here, so a press by hand summons an enforcer but never starts a
        // lockdown.
        ToggleSwitch(agent, nullptr);
    } else {
        Say("CantUseAlarmButton");
    }
    StopInteraction();
}

void AlarmButton::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

void AlarmButton::DetermineButtons() {
    ObjectReal::DetermineButtons();
    if (!machines::usingFar(*this)) {
        return;
    }
    if (!hacked()) {
        machines::addButton(*this, "AllAccessAlarmButton");
    }
    machines::addHackExplode(*this);
}

void AlarmButton::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    if (buttonText == "AllAccessAlarmButton") {
        AllAccess(interactingAgent);
    }
    StopInteraction();
}

// A client marks the button hacked at once and then asks the host, whose ObjectAction runs this
// same method. On the host the request is not sent again.
void AlarmButton::AllAccess(Ref<Agent> causerAgent) {
    setHacked(true);
    machines::useUpHack(*this, causerAgent);
    if (!gc->serverPlayer) {
        machines::askHost(*this, causerAgent, "AllAccess");
    }
}

void AlarmButton::FinishedOperating() {
    ObjectReal::FinishedOperating();
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
    }
}

void AlarmButton::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                               Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (!noMoreObjectActions) {
        // Messages run both ways. ToggleSwitch and AllAccess are requests from clients, while
        // DoLockdown and EndLockdown are orders from the host, hence the client test on those two.
        if (myAction == "ToggleSwitch") {
            ToggleSwitch(interactingAgent ? interactingAgent : causerAgent, nullptr);
        } else if (myAction == "AllAccess") {
            AllAccess(causerAgent);
        } else if (myAction == "DoLockdown" && !gc->serverPlayer) {
            DoLockdown(true);
        } else if (myAction == "EndLockdown" && !gc->serverPlayer) {
            EndLockdown();
        }
    }
    noMoreObjectActions = false;
}

void AlarmButton::NPCUseObject(Ref<Agent> interactingNPC, Ref<PlayfieldObject> extraObject) {
    ObjectReal::NPCUseObject(interactingNPC, extraObject);
    if (!switchOn()) {
        ToggleSwitch(interactingNPC, extraObject.as<Agent>());
    }
}

bool AlarmButton::playerHasUsableItem(const Shared<InvItem>& myItem) {
    return myItem->canBeUsedOnComputer && functional();
}

// Calling the police

void AlarmButton::ToggleSwitch(Ref<Agent> causerAgent, Ref<Agent> criminal) {
    // The host alone summons. A client's request arrives through ObjectAction without a criminal,
    // so no lockdown follows from it.
    if (!gc->serverPlayer) {
        machines::askHost(*this, causerAgent, "ToggleSwitch");
        return;
    }
    if (!causerAgent) {
        return;
    }
    if (causerAgent->isPlayer == 0) {
        if (switchOn()) {
            return;
        }
        // An NPC's press is not counted in numSpawns and has no limit here; the switch, on for
        // half a second, is what spaces such presses out.
        start(PressSwitch(), "PressSwitch");
        if (!destroyed() || destroying) {
            gc->audioHandler->Play(this, "AlarmButton");
        }
        if (functional()) {
            SpawnEnforcer(causerAgent, criminal);
        }
        if (!destroying) {
            causerAgent->usedAlarmButton = true;
        }
    } else if (causerAgent->hasProtector) {
        // No enforcer is called for someone who already has a protector. This branch does not
        // return, so the lockdown check at the end still runs.
        Say("AlarmAlreadyActive");
        StopInteraction();
    } else if (causerAgent->spawnedSupercops > kMaxSupercopsPerPlayer && !gc->hasChallenge("NoLimits")) {
        Say("AlarmLimitReached");
        StopInteraction();
        if (criminal && criminal->isPlayer != 0) {
            // A refused press can still lock the district down. The return that follows keeps the
            // check at the end from calling DoLockdown a second time.
            DoLockdown(true);
        }
        return;
    } else {
        gc->audioHandler->Play(this, "AlarmButton");
        SpawnEnforcer(causerAgent, criminal);
        setNumSpawns(numSpawns() + 1);
        if (causerAgent->localPlayer) {
            gc->unlocks->DoUnlock("SupercopsReplaceCops", "Challenge");
        } else if (gc->multiplayerMode) {
            causerAgent->objectMult->RpcUnlock("SupercopsReplaceCops", "Challenge");
        }
        // The count rises even if no police box answers. The eighth counted press still goes
        // through, takes the count to 8 and then puts the button out of action.
        if (numSpawns() > kMaxSummons) {
            MakeNonFunctional(causerAgent);
        }
    }
    if (criminal && criminal->isPlayer != 0) {
        DoLockdown(true);
    }
}

// While the switch is on, NPCUseObject and the NPC branch of ToggleSwitch turn further NPCs away.
Routine AlarmButton::PressSwitch() {
    setSwitchOn(true);
    co_await seconds(kPressTime);
    setSwitchOn(false);
}

void AlarmButton::SpawnEnforcer(Ref<Agent> causerAgent, Ref<Agent> criminal) {
    const bool zoned = gc->levelTheme == 4;
    const int zone = lockdownZoneAt(tr->position().xy());
    const Vec2 here = tr->position().xy();
    Ref<ObjectReal> nearest;
    float best = 0;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        guarded(zoned ? "Error in AlarmButton.SpawnEnforcer 2: " : "Error in AlarmButton.SpawnEnforcer: ", object, [&] {
            if (object->objectName() != "PoliceBox") {
                return;
            }
            // On theme 4 the box must share the button's zone. With noLockdown set there is none
            // that does, so the test is dropped and a box in another zone will do. The return
            // skips this one object, not the whole search.
            if (zoned && !noLockdown && lockdownZoneAt(object->tr->position().xy()) != zone) {
                return;
            }
            const float away = distance(here, object->tr->position().xy());
            if (!nearest || away < best) {
                nearest = object;
                best = away;
            }
        });
    }
    // Distance alone picks the box, and its state is checked afterwards. If the nearest one is
    // broken nobody comes, even when a box farther off still works.
    if (!nearest || !nearest->functional()) {
        return;
    }
    gc->spawnerMain->SpawnEnforcer(criminal, causerAgent, nearest, "PoliceBox", {});
    // DestroyMe can pass a null causer, when nobody is on record as having hit or pressed the
    // button.
    if (causerAgent) {
        causerAgent->spawnedSupercops += 1;
    }
}

// Lockdown

void AlarmButton::DoLockdown(bool closePanicRoomDoors) {
    if (!lockdownsHere() || lockdownTimerCooldown > 0) {
        return;
    }
    const bool running = gc->lockdown;
    if (gc->serverPlayer) {
        // A new trigger refills the short timer, but the long one is set just at the start.
        // Triggered again 5 seconds in, a lockdown can last until about 12.5 seconds, and repeated
        // triggers cannot carry it past about 40.
        lockdownTimer = kLockdownExtension;
        // Without lockdown walls the floor never marks the lockdown as running, so the polls tell instead: a second
        // one would run the timers down twice as fast.
        if (!running && !endPollRunning()) {
            lockdownTimerBig = kLockdownLimit;
            // A button with noLockdown still runs the timers and may shut its panic room, but it
            // tells no client and raises no wall.
            if (!noLockdown) {
                machines::tellClients(*this, "DoLockdown");
            }
            endLockDownGoing = true;
            keepGoing = true;
            firstTick = true;
            mustKeepGoing = false;
            start(EndLockdownPoll(), "EndLockdownPoll");
            if (!noLockdown) {
                repathEveryone();
            }
        }
    }
    // These feelings and the mutator keep the walls down and nothing more. The poll has already
    // started above, so the timers and the later cooldown still apply.
    const bool feelingForbids =
        oneOf(gc->levelFeeling, {"WarZone", "Ooze", "Riot", "Zombies"}) || gc->hasChallenge("ZombieMutator");
    if (!noLockdown && !feelingForbids && !running) {
        gc->audioHandler->Play(gc->playerAgent, "LockdownWallUp");
        for (const Ref<LockdownWall>& wall : gc->lockdownWallList) {
            if (wall) {
                wall->SetWallUpAnim();
            }
        }
    }
    if (gc->serverPlayer && closePanicRoomDoors) {
        // A prison number of 0 means there is no panic room to shut. The doors also stay as they
        // are if an outsider is inside, or if the button was destroyed rather than pressed, since
        // DestroyMe passes false.
        const int prison = gc->tileInfo->GetTileData(tr->position().xy())->prison;
        if (prison != 0 && panicRoomHoldsOnlyItsOwn(*this, prison)) {
            for (const Ref<Door>& door : panicRoomDoors(*this, prison)) {
                door->CloseDoor(nullptr);
            }
        }
    }
}

// The wait between ticks and the amount a tick takes off the timers must stay the same constant,
// or the lockdown's length changes. At 0.1 a tick, 7.5 seconds last about 75 ticks.
Routine AlarmButton::EndLockdownPoll() {
    co_await seconds(kFirstPoll);
    while (EndLockdownTick()) {
        co_await seconds(kPollInterval);
    }
}

bool AlarmButton::EndLockdownTick() {
    lockdownTimer -= kPollInterval;
    lockdownTimerBig -= kPollInterval;
    const bool timeUp = lockdownTimer <= 0 || lockdownTimerBig <= 0;
    // With mustKeepGoing set the search for busy enforcers is skipped, and the timers alone decide
    // when the lockdown ends.
    keepGoing = mustKeepGoing;
    if (!keepGoing) {
        for (int index = 0; index < gc->agentList.size(); ++index) {
            const Ref<Agent> agent = gc->agentList[index];
            // An enforcer is busy while alive and with an investigation other than 0 or 4. One is
            // enough to keep the lockdown going until time is up; after that, one not in recent
            // combat is told to give up and no longer counts.
            if (agent->agentName() != "Cop2" || agent->dead() ||
                oneOf(agent->investigation, {kNotInvestigating, kInvestigationDone})) {
                continue;
            }
            if (timeUp && !agent->inCombatRecently) {
                agent->investigation = kGiveUpInvestigating;
                continue;
            }
            keepGoing = true;
            break;
        }
    }
    // A spent timer ends the lockdown whatever keepGoing says.
    bool ends = timeUp;
    // The first tick settles how the lockdown will end. If no enforcer is busy yet, mustKeepGoing
    // lets it run its full time; without that the second tick, a tenth of a second later, would
    // end it. If one is busy, the lockdown ends early on the first later tick that finds none.
    if (firstTick) {
        if (!keepGoing) {
            mustKeepGoing = true;
            keepGoing = true;
        }
        firstTick = false;
    } else if (!keepGoing) {
        ends = true;
    }
    if (!ends) {
        return true;
    }
    endLockDownGoing = false;
    EndLockdown();
    keepGoing = false;
    firstTick = false;
    mustKeepGoing = false;
    return false;
}

void AlarmButton::EndLockdown() {
    // A cooldown already running is left alone, since a second routine would count the shared
    // timer down twice as fast.
    if (lockdownTimerCooldown <= 0) {
        start(LockdownCooldown(), "LockdownCooldown");
    }
    if (!lockdownsHere()) {
        return;
    }
    machines::tellClients(*this, "EndLockdown");
    if (!noLockdown) {
        repathEveryone();
    }
    if (gc->lockdown) {
        gc->audioHandler->Play(gc->playerAgent, "LockdownWallDown");
    }
    for (const Ref<LockdownWall>& wall : gc->lockdownWallList) {
        // A wall whose collider is off counts as down already and is not animated again.
        if (wall && wall->objectCollider && wall->objectCollider->enabled()) {
            wall->SetWallDownAnim();
        }
    }
    // The lockdown covers the floor, so the panic rooms of all buttons open, not just this one's.
    // Destroyed buttons are included, or their rooms would stay shut.
    for (const Ref<ObjectReal>& object : gc->objectRealListWithDestroyed) {
        if (!object || object->objectName() != "AlarmButton") {
            continue;
        }
        const int prison = gc->tileInfo->GetTileData(object->tr->position().xy())->prison;
        if (prison == 0) {
            continue;
        }
        for (const Ref<Door>& door : panicRoomDoors(*object.as<AlarmButton>(), prison)) {
            door->OpenDoor(nullptr);
        }
    }
    start(JustEndedLockdown(), "JustEndedLockdown");
}

Routine AlarmButton::LockdownCooldown() {
    lockdownTimerCooldown = kLockdownCooldown;
    while (lockdownTimerCooldown > 0) {
        co_await seconds(kPollInterval);
        // The 5 seconds take about 50 polls. If the level is no longer loaded the timer drops to 0
        // at once, so the cooldown does not carry over into the next level.
        lockdownTimerCooldown = gc->loadComplete ? lockdownTimerCooldown - kPollInterval : 0;
    }
    lockdownTimerCooldown = 0;
}

Routine AlarmButton::JustEndedLockdown() {
    gc->justEndedLockdown = true;
    co_await seconds(kJustEndedTime);
    gc->justEndedLockdown = false;
}

// Breaking

void AlarmButton::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    machines::goDark(*this);
}

void AlarmButton::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void AlarmButton::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    // A client leaves the alarm to the host, and a repeated call during destruction must not
    // summon a second enforcer.
    if (!gc->serverPlayer || destroying || destroyed()) {
        ObjectReal::DestroyMe(damagerObject);
        return;
    }
    // A button that is already broken, or that explodes from a hack, goes silently. Otherwise the
    // hitter is both causer and criminal, so the enforcer is sent after whoever destroyed it.
    if (!hackExploding && functional()) {
        gc->audioHandler->Play(this, "AlarmButton");
        const Ref<Agent> hitter = lastHitByAgent;
        SpawnEnforcer(hitter, hitter);
        if (hitter && hitter->isPlayer != 0) {
            DoLockdown(false);
        }
    }
    ObjectReal::DestroyMe(damagerObject);
}

// Streamed chunks

void AlarmButton::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // LoadWorldData must read each value from the list it is saved in here, at the same position.
    // noLockdown is not saved, as RemoveIfNoPoliceBox works it out again.
    worldData->boolList[elementPosition] = switchOn();
    worldData->intList[elementPosition] = numSpawns();
    worldData->boolList2[elementPosition] = hacked();
}

void AlarmButton::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setSwitchOn(worldData->boolList[elementPosition]);
    setNumSpawns(worldData->intList[elementPosition]);
    setHacked(worldData->boolList2[elementPosition]);
}

// Replicated

bool AlarmButton::switchOn() const {
    return ora->bool1();
}

void AlarmButton::setSwitchOn(bool value) {
    ora->setBool1(value);
}

int AlarmButton::numSpawns() const {
    return ora->objectInt1();
}

void AlarmButton::setNumSpawns(int value) {
    ora->setObjectInt1(value);
}

bool AlarmButton::hacked() const {
    return ora->bool2();
}

// The hacked state uses bool2 and the switch bool1; a getter and its setter must keep to the same
// slot.
void AlarmButton::setHacked(bool value) {
    ora->setBool2(value);
}

}  // namespace gorvanth
