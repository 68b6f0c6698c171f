// The mission switch: flipping it, the timed groups of a chunk, and their countdown.
#include "world/objects/machines/switch_basic.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_object.h"
#include "quests/quest.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<SwitchBasic> kSwitchBasic("SwitchBasic", {.animator = true});

constexpr int kDamageThreshold = 30;
constexpr int kCountdownChance = 33;
constexpr float kFirstStep = 0.01f;
constexpr float kStepInterval = 1;

// Called from both onCreate and RecycleAwake, because play changes some of these: ToggleSwitch
// clears attractAutoAim, for one, and a switch taken from the pool must have it back.
void setSwitchVars(SwitchBasic& lever) {
    lever.setDamageThreshold(kDamageThreshold);
    lever.usable = true;
    lever.customShadow = true;
    lever.animates = true;
    lever.setFireProof(true);
    lever.attractAutoAim = true;
    lever.pickUppable = false;
}

/// The other switches of the chunk, in the controller's order.
List<Ref<SwitchBasic>> switchesOfChunk(const SwitchBasic& lever) {
    // Only name and chunk are compared, so the list holds lever itself as well. DecideCountdown
    // relies on that to mark its own switch along with the rest, while ToggleSwitch has to skip
    // itself.
    List<Ref<SwitchBasic>> found;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object->objectName() == "SwitchBasic" && object->startingChunk() == lever.startingChunk()) {
            found.add(object.as<SwitchBasic>());
        }
    }
    return found;
}

/// Whoever flipped it; failing that the nearest living player, or the local player when none is alive.
Ref<Agent> flipper(const SwitchBasic& lever) {
    // A recorded agent wins outright, with no check on distance or on whether it is still alive.
    if (lever.lastHitByAgent) {
        return lever.lastHitByAgent;
    }
    Ref<Agent> nearest = gc->playerAgent;
    float best = 0;
    // Since best starts at 0, no distance could beat it; this flag lets the first living player in
    // whatever the distance. With living players at 7 and then 4, 7 is taken first and 4 replaces
    // it. If nobody is alive, nearest keeps the local player it started with.
    bool foundLiving = false;
    for (const Ref<Agent>& player : gc->playerAgentList) {
        if (player->ghost || player->dead()) {
            continue;
        }
        const float away = distance(player->tr->position().xy(), lever.tr->position().xy());
        if (!foundLiving || away < best) {
            nearest = player;
            best = away;
            foundLiving = true;
        }
    }
    return nearest;
}

// Shared by a successful flip on the host and by a missed countdown, so both leave the switch
// equally dead to the player. The sprite is left to the caller.
void switchOffLooks(SwitchBasic& lever) {
    lever.setInteractable(false);
    if (lever.objectSprite) {
        lever.objectSprite->SetHighlight("Off");
    }
    lever.DestroyLightReal();
}

}  // namespace

void SwitchBasic::onCreate() {
    ObjectReal::onCreate();
    setSwitchVars(*this);
}

void SwitchBasic::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setSwitchVars(*this);
}

void SwitchBasic::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Clears both replicated flags and the two local ones, so a reused switch can be flipped again
    // and its group decided again. Stopping the routines keeps an old countdown from locking it in
    // its next life.
    setSwitchOn(false);
    setCountdownSwitch(false);
    countdownSwitchToggled = false;
    setCountdown = false;
    stopAllRoutines();
}

void SwitchBasic::onStart() {
    ObjectReal::onStart();
    if (!oneOf(gc->levelType, {"Tutorial", "HomeBase"})) {
        start(RemoveUseObjectIfNoQuest(), "RemoveUseObjectIfNoQuest");
    }
    // Only the host draws whether the group is timed; the result reaches the other machines
    // through the replicated countdownSwitch flag. WaitForQuest below runs on every machine, as it
    // only changes a picture.
    if (gc->serverPlayer) {
        start(DecideCountdown(), "DecideCountdown");
    }
    start(WaitForQuest(), "WaitForQuest");
}

// Makes one draw per chunk, not one per switch. The first switch to get past the wait decides for
// all of them and marks them, and the later ones leave at the setCountdown check. Drawing for each
// switch would give mixed groups.
Routine SwitchBasic::DecideCountdown() {
    co_await machines::WaitForSetupMore(this);
    if (setCountdown) {
        co_return;
    }
    machines::seedForObject(*this);
    const bool timed = gc->percentChance(kCountdownChance);
    for (const Ref<SwitchBasic>& lever : switchesOfChunk(*this)) {
        // Marked even when the draw says untimed; otherwise the next switch would draw again and
        // could turn the group into a timed one.
        lever->setCountdown = true;
        lever->setCountdownSwitch(timed);
        if (timed) {
            lever->SetObjectSprite("SwitchBasic2");
        }
    }
}

// Polls once a frame until a quest claims this switch, and gives up when the switch is destroyed
// or its node goes inactive. The loop can therefore end without a quest, which is why useForQuest
// is tested again after it.
Routine SwitchBasic::WaitForQuest() {
    while (!useForQuest && !destroyed() && node()->activeInHierarchy()) {
        co_await nextFrame();
    }
    if (useForQuest && countdownSwitch()) {
        // The lookup gives null when the picture is not in the dictionary, and the quest then
        // keeps the target sprite it has.
        if (const Sprite* const* picture = gc->gameResources->objectDic.find("SwitchBasic2")) {
            useForQuest->targetObjectSprite = *picture;
        }
    }
}

// Use

void SwitchBasic::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    // Must be recorded before ToggleSwitch, where flipper reads it to decide who gets the credit.
    // StopInteraction comes last because a client's request to the host looks at interactingAgent
    // first.
    lastHitByAgent = agent;
    ToggleSwitch();
    StopInteraction();
}

void SwitchBasic::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
    if (!collidingObject || collidingObject->node()->tag != "Item") {
        return;
    }
    // The thrower gets the credit. An item without an owner clears lastHitByAgent, so flipper
    // falls back on the nearest living player.
    if (const Ref<Item> item = collidingObject.as<Item>()) {
        lastHitByAgent = item->owner;
    }
    ToggleSwitch();
}

void SwitchBasic::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    // Any damage flips the switch, however little. The flip comes before the break check, so a
    // blow heavy enough to break the switch still counts for the mission.
    ToggleSwitch();
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void SwitchBasic::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                               Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // The base call may leave this flag set, and the action is then passed over here. It is
    // cleared at the end in either case, so that the next action gets looked at.
    if (!noMoreObjectActions) {
        if (myAction == "ToggleSwitch") {
            // A request without a causer leaves the earlier lastHitByAgent in place.
            if (causerAgent) {
                lastHitByAgent = causerAgent;
            }
            ToggleSwitch();
        } else if (myAction == "TurnOffAttractAutoAim") {
            attractAutoAim = false;
        }
    }
    noMoreObjectActions = false;
}

// Works in one direction only: once switchOn is true, further hits and uses return early. A client
// never sets the flag itself; it dims its own copy and asks the host, which does the real work
// when the request comes back in through ObjectAction.
void SwitchBasic::ToggleSwitch() {
    attractAutoAim = false;
    if (switchOn()) {
        return;
    }
    if (!gc->serverPlayer) {
        // Done locally, so that the player sees the switch go dead without waiting for the host's
        // answer.
        if (objectSprite) {
            objectSprite->SetHighlight("Off");
        }
        setInteractable(false);
        machines::askHost(*this, interactingAgent ? interactingAgent : lastHitByAgent, "ToggleSwitch");
        return;
    }
    // Set before the quest, ownership and countdown work, so a second ToggleSwitch arriving in the
    // middle of it stops at the check above.
    setSwitchOn(true);
    machines::tellClients(*this, "TurnOffAttractAutoAim");
    const Ref<Agent> agent = flipper(*this);
    UseObjectForQuest(agent);
    switchOffLooks(*this);
    if (agent) {
        gc->OwnCheck(agent, go, "Normal", 0);
    }
    // A hit can flip a switch that it also destroys; the mission work above still counts, but
    // there is nothing left to redraw or click.
    if (!destroyed()) {
        SetObjectSprite(countdownSwitch() ? "SwitchBasic2Off" : "SwitchBasicOff");
        gc->audioHandler->Play(this, "ClickButton");
    }
    if (countdownSwitch()) {
        // True only for the first flip of a timed group. With switches A, B and C, flipping A
        // starts the clocks of B and C; when B is flipped later its own mark is already set, so
        // C's clock is not started over.
        if (!countdownSwitchToggled) {
            gc->spawnerMain->SpawnStatusText(this, "Countdown", "SwitchCountdownStart", {.textDB = "Interface"});
            for (const Ref<SwitchBasic>& other : switchesOfChunk(*this)) {
                if (other != this && !other->destroyed() && !other->destroying && !other->countdownSwitchToggled &&
                    !other->switchOn()) {
                    other->StartCountdown();
                }
            }
        }
    }
    // Ends this switch's own clock alone. The other switches of the group keep counting until each
    // is flipped or runs out.
    stopRoutine("Countdown");
}

// Countdown

void SwitchBasic::StartCountdown() {
    // Uses the whole seconds in timer, or kCountdownSeconds when that gives less than 1: a timer
    // of 12 counts from 12, a timer of 0 from 20.
    timeCountdownClock = toInt(timer);
    if (timeCountdownClock < 1) {
        timeCountdownClock = kCountdownSeconds;
        timer = kCountdownSeconds;
    }
    countdownSwitchToggled = true;
    start(Countdown(), "Countdown");
}

// The first step comes almost at once and the rest a second apart. From 20, the number 20 shows at
// 0.01 s, 1 at 19.01 s, and the switch fails at 20.01 s.
Routine SwitchBasic::Countdown() {
    co_await seconds(kFirstStep);
    while (CountdownStep()) {
        co_await seconds(kStepInterval);
    }
}

bool SwitchBasic::CountdownStep() {
    // A cinematic pauses the clock: the routine goes on repeating, but no second is taken off.
    if (gc->cinematic) {
        return true;
    }
    if (destroyed() || destroying) {
        return false;
    }
    // A clock of 2 shows 2, then 1, and on the third step stands at 0 and fails. It is then set to
    // -1, so it can't be taken for a clock that has just run out.
    if (timeCountdownClock > 0) {
        gc->spawnerMain->SpawnStatusText(this, "Countdown", std::to_string(timeCountdownClock));
    } else if (timeCountdownClock == 0) {
        timeCountdownClock = -1;
        FailCountdown();
        return false;
    }
    timeCountdownClock -= 1;
    return true;
}

// Locks the switch by setting switchOn, so later flips stop at the check in ToggleSwitch. Unlike a
// real flip it never calls UseObjectForQuest, and failedUseObject records the miss.
void SwitchBasic::FailCountdown() {
    // A clock running out while the level is still loading or already being left does not count as
    // a failure.
    if (!gc->loadComplete || gc->levelTransitioning) {
        return;
    }
    failedUseObject = true;
    setSwitchOn(true);
    switchOffLooks(*this);
    SetObjectSprite("SwitchBasic2Off");
}

// Streamed chunks and replicated state

void SwitchBasic::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // Only the flipped state is kept for a streamed chunk; the countdown state is not written
    // here. LoadWorldData must read the same list at the same position.
    worldData->boolList[elementPosition] = switchOn();
}

void SwitchBasic::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setSwitchOn(worldData->boolList[elementPosition]);
}

bool SwitchBasic::switchOn() const {
    // In this class bool1 carries the flipped state and bool2 the timed state. Getter and setter
    // must keep to the same slot.
    return ora->bool1();
}

void SwitchBasic::setSwitchOn(bool value) {
    ora->setBool1(value);
}

bool SwitchBasic::countdownSwitch() const {
    return ora->bool2();
}

void SwitchBasic::setCountdownSwitch(bool value) {
    ora->setBool2(value);
}

}  // namespace gorvanth
