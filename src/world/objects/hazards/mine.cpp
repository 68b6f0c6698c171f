// The land mine: armed by a touch, counted down over itself, and blown up on the host.
#include "world/objects/hazards/mine.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "level/spawner_main.h"
#include "net/object_mult_object.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

// A touch or a "SetOff" action leads to SetOff, which marks the mine armed and, on the peer that
// decides, starts a repeating Countdown; elsewhere it sets the flag and passes the request to the
// host. Countdown runs timeCountdownClock down to zero and then calls DestroyMe, which keeps the
// damager so that DestroyMe3 can hand it to the explosion. The armed flag lives in ora, and
// ObjectCollide reads it to leave a counting mine alone. RevertAllVars clears the flag, the
// damager and the pending calls.
const ObjectTemplate<Mine> kMine("Mine", {.sprite = "Clear", .collider = ObjectCollider::Trigger});

constexpr int kCountFrom = 3;
constexpr float kFirstCount = 0.01f;
constexpr float kCountInterval = 0.5f;
constexpr std::string_view kCountdownCall = "Countdown";
constexpr std::string_view kSecondCountdownCall = "CountdownAgain";

// Creation and reuse both pass through here, so a recycled mine starts from the same flags as a
// new one.
void setMineVars(Mine& mine) {
    mine.OnFloor = true;
    mine.bulletsCanPass = true;
    mine.meleeCanPass = true;
    mine.noInterest = true;
    mine.setNoLight(true);
    mine.setFireProof(true);
    mine.noShadow = true;
    mine.electronic = true;
    mine.canExplosiveStimulate = true;
    mine.dontDestroyImmediateOnClient = true;
    mine.hasUpdate = true;
    // Stay contacts let an agent that lands on the mine after a jump set it off.
    mine.needsObjectCollideStay = true;
    mine.setInteractable(false);
    mine.setDamageAccumulates(false);
    mine.mouseable = false;
}

}  // namespace

void Mine::onCreate() {
    ObjectReal::onCreate();
    setMineVars(*this);
}

void Mine::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setMineVars(*this);
}

void Mine::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (setOff()) {
        setSetOff(false);
    }
    savedDamagerObject = {};
    // A Countdown still pending would otherwise fire on the mine after its reset.
    cancelAllCalls();
}

void Mine::onStart() {
    ObjectReal::onStart();
    ChangeSprite("Clear");
}

void Mine::ObjectUpdate() {
    if (timer > 0) {
        timer -= Time::deltaTime();
    }
}

void Mine::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                        Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (!noMoreObjectActions && myAction == "SetOff") {
        SetOff();
    }
    // The flag bars one action at a time: if it is set when the base handler returns, the arming
    // above is skipped, and it is cleared here for the next action.
    noMoreObjectActions = false;
}

void Mine::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
    if (!setOff()) {
        SetOff();
    }
}

void Mine::ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollideStay(collidingObject, isTrigger);
    const Ref<Agent> agent = collidingObject.as<Agent>();
    if (agent && agent->justLandedFrame) {
        // Going through ObjectCollide keeps its armed check, so landing on a counting mine does
        // not restart the count.
        ObjectCollide(collidingObject, isTrigger);
    }
}

// The host does not ask whether the mine already counts: a second arming puts the clock back and counts beside the
// first schedule.
void Mine::SetOff() {
    if (!hazards::decidesHere()) {
        setSetOff(true);
        machines::askHost(*this, gc->playerAgent, "SetOff");
        return;
    }
    gc->audioHandler->Play(this, "ArmedMine");
    setSetOff(true);
    timer = kCountFrom;
    timeCountdownClock = kCountFrom;
    const std::string_view schedule = isCallPending(kCountdownCall) ? kSecondCountdownCall : kCountdownCall;
    // The clock starts at 3, so the texts 3, 2 and 1 appear at about 0.01, 0.51 and 1.01 seconds,
    // and the call at 1.51 finds 0 and ends the mine.
    callRepeating(schedule, kFirstCount, kCountInterval, [this] { Countdown(); });
}

void Mine::Countdown() {
    if (timeCountdownClock > 0 && !destroyed()) {
        gc->spawnerMain->SpawnStatusText(this, "Countdown", std::to_string(timeCountdownClock));
        timeCountdownClock -= 1;
        return;
    }
    cancelAllCalls();
    // While the level loads or changes, the count ends here without a blast.
    if (gc->loadComplete && !gc->levelTransitioning) {
        DestroyMe(savedDamagerObject);
    }
}

// Destruction

void Mine::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void Mine::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    // A second call must not replace the damager that DestroyMe3 will pass on.
    if (destroying) {
        return;
    }
    // Stored before the base call because DestroyMe3 takes no argument and reads it from here.
    savedDamagerObject = damagerObject;
    gc->audioHandler->Stop(this, "ArmedMine");
    ObjectReal::DestroyMe(damagerObject);
}

void Mine::DestroyMe3() {
    ObjectReal::DestroyMe3();
    hazards::explodeOnce(*this, "Normal", savedDamagerObject, FindMustSpawnExplosionOnClients(savedDamagerObject));
}

void Mine::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    if (functional()) {
        setFunctional(false);
        RemoveMeLight();
    }
}

bool Mine::setOff() const {
    return ora->bool1();
}

void Mine::setSetOff(bool value) {
    ora->setBool1(value);
}

}  // namespace gorvanth
