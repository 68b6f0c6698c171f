// The refrigerator: its food chest, the hack that sets it running, and what it smashes on the way.
#include "world/objects/machines/refrigerator.h"

#include "agents/agent.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/object_mult_object.h"
#include "progression/unlocks.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Refrigerator> kRefrigerator(
    "Refrigerator", {.moves = true, .inventory = true, .animator = true, .itemCollider = true});

// Serves twice: as the refrigerator's own damage threshold, and in MyCollision as the toughness at
// which another object can stop a run. Changing it changes both.
constexpr int kDamageThreshold = 30;
constexpr int kRunDamage = 5;
constexpr float kKnockBack = 200;
// At 6 units a second this covers about the first 0.6 units, so a refrigerator that starts against
// a wall or another object is not wrecked on the spot.
constexpr float kStartGrace = 0.1f;  // seconds in which nothing stops it
constexpr float kAgentHitPause = 0.1f;
constexpr float kWallNoise = 2;

void setRefrigeratorVars(Refrigerator& fridge) {
    fridge.shiftTowardWalls = true;
    fridge.faceAwayFromWalls = true;
    fridge.fourDirection = true;
    fridge.shiftAmountN = 0.36f;
    fridge.shiftAmountEW = 0.2f;
    fridge.chestReal = true;
    fridge.chestType = "Steal";
    fridge.chestMoneyTier = 2;
    fridge.setNoLight(true);
    fridge.setDamageThreshold(kDamageThreshold);
    fridge.setHackable(true);
    fridge.pickUppable = true;
    fridge.customShadow = true;
    fridge.electronic = true;
    fridge.canChargeRobot = true;
    fridge.canExplosiveStimulate = true;
    if (gc->levelType == "HomeBase") {
        fridge.setInteractable(false);
    }
    fridge.hasUpdate = true;
    fridge.breakForAthleteQuest = true;
    fridge.itemObjectStatusEffect = "Frozen";
}

bool breaksThrough(wallMaterialType material) {
    return material == wallMaterialType::Normal || material == wallMaterialType::Wood;
}

}  // namespace

void Refrigerator::onCreate() {
    ObjectReal::onCreate();
    // Both references stay empty if the child node is absent; SimulateRb tests the body before
    // using it.
    if (const Ref<Node> child = node()->find("MovingObjectItemCollider")) {
        movingObjectItemCollider = child->get<BoxCollider>();
        movingObjectItemColliderRb = child->get<RigidBody>();
    }
    setRefrigeratorVars(*this);
}

void Refrigerator::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setRefrigeratorVars(*this);
}

void Refrigerator::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (running()) {
        setRunning(false);
    }
    timeRunning = 0;
    myCauserAgent = {};
    // These lines undo startRunning. A field changed there needs its line here, or a reused
    // refrigerator would come back still acting as a moving hazard.
    movingObject = false;
    damageOnTouch = false;
    if (objectCollider) {
        objectCollider->setTrigger(false);
    }
    node()->setLayer(Layer::Object);
    noBrokenSprite = false;
    collidersDontDisappear = false;
    if (objectSprite) {
        if (const Ref<RigidBody> body = objectSprite->node()->get<RigidBody>()) {
            body->setSimulated(true);
        }
    }
}

void Refrigerator::onStart() {
    ObjectReal::onStart();
    // The running flag is replicated and can already be set when this copy starts, as for a client
    // that receives it in mid-run. The flag alone does not change the collider, the layer or the
    // local fields, so they are set up here.
    if (running()) {
        RefrigeratorRunClients();
    }
}

// Use

void Refrigerator::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    ShowChest();
}

void Refrigerator::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

void Refrigerator::DetermineButtons() {
    ObjectReal::DetermineButtons();
    // Up close it is a chest; its button comes with the hack.
    if (machines::usingFar(*this)) {
        machines::addButton(*this, "RefrigeratorRun");
        machines::addHackExplode(*this);
    }
}

void Refrigerator::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    if (buttonText == "RefrigeratorRun") {
        gc->audioHandler->Play(interactingAgent, "Success");
        RefrigeratorRun(interactingAgent);
    }
    if (interactingAgent) {
        StopInteraction();
    }
}

void Refrigerator::FinishedOperating() {
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
    }
}

void Refrigerator::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                                Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (!noMoreObjectActions) {
        // One name for each direction: "RefrigeratorRun" is a client's request to the host,
        // "RefrigeratorRunClients" the host's word to the clients, which starts the run without
        // asking back.
        if (myAction == "RefrigeratorRun") {
            RefrigeratorRun(causerAgent);
        } else if (myAction == "RefrigeratorRunClients") {
            RefrigeratorRunClients();
        }
    }
    noMoreObjectActions = false;
}

// The run

void Refrigerator::RefrigeratorRun(Ref<Agent> causer) {
    if (!functional()) {
        return;
    }
    // Comes before the host check, so the unlock is given on the machine of the player who did it.
    // When a client's request reaches the host, causer is not the local player there, and nothing
    // is unlocked again.
    if (causer && causer->localPlayer) {
        gc->unlocks->DoUnlockEarly("RefrigeratorRun", "Extra");
    }
    setInteractable(false);
    setHackable(false);
    // A client has closed interaction and hacking on its own copy by now, but leaves the start to
    // the host, which then tells the clients.
    if (!gc->serverPlayer) {
        machines::askHost(*this, causer, "RefrigeratorRun");
        return;
    }
    myCauserAgent = causer;
    setHazardDamage(kRunDamage);
    setDamageThreshold(kDamageThreshold);
    startRunning();
    machines::tellClients(*this, "RefrigeratorRunClients");
}

void Refrigerator::RefrigeratorRunClients() {
    setInteractable(false);
    setHackable(false);
    startRunning();
    SimulateRb(true, true);
}

void Refrigerator::startRunning() {
    movingObject = true;
    damageOnTouch = true;
    if (objectCollider) {
        objectCollider->setEnabled(true);
        // As a trigger, the collider meets things without being held back by them, which leaves it
        // to MyCollision and ObjectCollideWall to decide what ends the slide.
        objectCollider->setTrigger(true);
    }
    node()->setLayer(Layer::Hazard);
    noBrokenSprite = true;
    setRunning(true);
    collidersDontDisappear = true;
}

void Refrigerator::ObjectUpdate() {
    if (!running() || destroyed()) {
        return;
    }
    const float frame = Time::deltaTime();
    // Scaled by frame time: a frame of 1/60 second moves it 0.1 units. There is no host test, so
    // each machine slides its own copy.
    const Vec2 step = hazards::stepOf(direction()) * (frame * kRunSpeed);
    Vec3 position = tr->position();
    position.x += step.x;
    position.y += step.y;
    // Amounts to y / 1000 - 2, so y = 50 gives -1.95. It is worked out after the move so that
    // depth fits the new y.
    position.z = position.y * 100 / 100000 - 2;
    tr->setPosition(position);
    timeRunning += frame;
}

void Refrigerator::stopAndWreck() {
    // A stop within the grace is dropped, not put off: the slide goes on until a later contact
    // calls this again.
    if (timeRunning <= kStartGrace) {
        return;
    }
    // Cleared before the destruction, so that a contact arriving meanwhile is turned away at the
    // top of MyCollision.
    setRunning(false);
    DestroyMeGeneric(this, myCauserAgent);
}

void Refrigerator::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
    if (movingObject) {
        MyCollision(collidingObject);
    }
}

void Refrigerator::ObjectCollideWall(Ref<Node> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollideWall(collidingObject, isTrigger);
    // An empty node must leave here, because the empty reference passed to MyCollision below
    // stands for something unbreakable.
    if (!movingObject || !collidingObject) {
        return;
    }
    const Vec3 wall = collidingObject->position();
    const Shared<TileData> tile = gc->tileInfo->GetTileData(wall.xy());
    // These walls come down even within the start grace, and the slide goes on. Another material,
    // or a missing tile, counts as a stop.
    if (tile && breaksThrough(tile->wallMaterial)) {
        gc->tileInfo->DestroyWallTileAtPosition(wall.x, wall.y, {.checkPrisonWallDown = true});
        gc->audioHandler->Play(this, "WallDestroy");
        gc->spawnerMain->SpawnNoise(tr->position(), kWallNoise, this, "Normal");
        return;
    }
    MyCollision({});
}

void Refrigerator::MyCollision(Ref<PlayfieldObject> collidingObject) {
    if (!running() || destroyed()) {
        return;
    }
    if (!collidingObject) {
        stopAndWreck();
        return;
    }
    if (const Ref<ObjectReal> object = collidingObject->playfieldObjectReal; collidingObject->isObjectReal && object) {
        // Host only, so each smash is decided once. Neighbours touched during the grace stay
        // whole, and the refrigerator does not count itself as an obstacle.
        if (!gc->serverPlayer || object->notRealObject || timeRunning <= kStartGrace || object == this) {
            return;
        }
        // Floor objects do not stop the run and are not smashed here; they are told of the contact
        // and react in their own way.
        if (object->OnFloor) {
            object->ObjectCollide(this, false);
        } else if (object->cantBeDestroyed || (object->damageThreshold() >= kDamageThreshold &&
                                               !object->damageAccumulates() && object->objectName() != "Window")) {
            // Reached for an object that cannot be destroyed, or one with a threshold of 30 or
            // more whose damage does not accumulate, windows excepted. A safe, with threshold 100
            // and accumulation off, wrecks the refrigerator; with accumulation on, the same
            // threshold would not stop it.
            stopAndWreck();
        } else {
            object->DestroyMeGeneric(this, {});
        }
        return;
    }
    if (const Ref<Item> item = collidingObject->playfieldObjectItem; collidingObject->isItem && item) {
        if (gc->serverPlayer) {
            item->Damage(this);
            item->movement->KnockBack(node(), kKnockBack, this);
            gc->audioHandler->Play(item, "BulletHitWall");
        }
        return;
    }
    const Ref<Agent> agent = collidingObject->playfieldObjectAgent;
    if (!collidingObject->isAgent || !agent) {
        return;
    }
    // Picks one machine for each agent: the host for those with isPlayer 0, the player's own
    // machine for a player. Otherwise every copy of the slide would deal the damage again.
    const bool mine = agent->isPlayer == 0 ? gc->serverPlayer : agent->localPlayer;
    if (!mine || gc->recentlyHitAgents.contains(agent) || agent->objectAgent || agent->disappeared() || agent->ghost ||
        agent->hologram) {
        return;
    }
    agent->Damage(this);
    agent->movement->KnockBack(node(), kKnockBack, this);
    gc->audioHandler->Play(agent, "MeleeHitAgentLarge");
    // Started on gc, since the refrigerator may be wrecked before the 0.1 seconds are over. The
    // recentlyHitAgents test above keeps lasting contact from hurting on every call.
    gc->start(gc->RecentlyHitAgent(agent, kAgentHitPause));
}

// Breaking

void Refrigerator::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    // RefrigeratorRun refuses to start once this is cleared, so a power cut beforehand rules out
    // the run.
    setFunctional(false);
}

void Refrigerator::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void Refrigerator::DestroyMe(bool reset) {
    if (destroying) {
        return;
    }
    ObjectReal::DestroyMe(reset);
    // Follows the base call because SimulateRb reads destroying and destroyed() to decide whether
    // the main and sprite bodies stop.
    SimulateRb(false, true);
}

// isSimulated governs the item collider's body; the main and sprite bodies go by whether the
// object is active and not destroyed. SimulateRb(false, false) on a standing refrigerator thus
// leaves those two simulated, and simulatedRb keeps its old value.
void Refrigerator::SimulateRb(bool isSimulated, bool changeStatus) {
    if (changeStatus) {
        simulatedRb = isSimulated;
    }
    if (movingObjectItemColliderRb) {
        movingObjectItemColliderRb->setSimulated(isSimulated);
        if (!isSimulated) {
            movingObjectItemColliderRb->sleep();
            if (rb) {
                rb->sleep();
            }
        }
    }
    const Ref<RigidBody> spriteBody = objectSprite ? objectSprite->node()->get<RigidBody>() : Ref<RigidBody>{};
    const bool still = !node()->activeInHierarchy() || destroying || destroyed();
    if (rb) {
        rb->setSimulated(!still);
    }
    if (spriteBody) {
        spriteBody->setSimulated(!still);
        if (still) {
            spriteBody->sleep();
        }
    }
}

// Kept in ora's bool1 rather than in a field. Safe uses the same slot for its lock, so what bool1
// means depends on the object's class.
bool Refrigerator::running() const {
    return ora->bool1();
}

void Refrigerator::setRunning(bool value) {
    ora->setBool1(value);
}

}  // namespace gorvanth
