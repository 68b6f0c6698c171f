// The security bot: a chest at rest, and a runaway once hacked.
#include "world/objects/hazards/security_bot.h"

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
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

const ObjectTemplate<SecurityBot> kSecurityBot("SecurityBot", {.moves = true, .inventory = true, .itemCollider = true});

constexpr int kDamageThreshold = 30;
constexpr int kRunDamage = 5;
constexpr float kShiftN = 0.36f;
constexpr float kShiftEW = 0.2f;
constexpr float kKnockBack = 200;
constexpr float kRecentHitSeconds = 0.1f;
/// Touches in the first moments of a run are the wall it starts from.
constexpr float kStartGrace = 0.1f;
constexpr float kWallNoiseVolume = 2;
/// Objects at least this hard stop a runaway, unless they give way little by little.
constexpr int kHardObject = 30;

}  // namespace

void SecurityBot::onCreate() {
    ObjectReal::onCreate();
    SetVars();
    // Both references stay null when the child is not there, so SimulateRb tests the body before
    // it touches it.
    if (const Ref<Node> item = node()->find("MovingObjectItemCollider")) {
        movingObjectItemCollider = item->get<BoxCollider>();
        movingObjectItemColliderRb = item->get<RigidBody>();
    }
}

void SecurityBot::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
}

// Called on creation and again on reuse, so a bot that ran in an earlier life is hackable once
// more after StartRunning had switched that off.
void SecurityBot::SetVars() {
    shiftTowardWalls = true;
    faceAwayFromWalls = true;
    fourDirection = true;
    chestReal = true;
    chestType = "Steal";
    chestMoneyTier = 1;
    setNoLight(true);
    shiftAmountN = kShiftN;
    shiftAmountEW = kShiftEW;
    setDamageThreshold(kDamageThreshold);
    setHackable(true);
    pickUppable = true;
    customShadow = true;
    if (gc->levelType == "HomeBase") {
        setInteractable(false);
    }
    hasUpdate = true;
    itemObjectStatusEffect = "Frozen";
}

void SecurityBot::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // The flag is replicated, so it is written only when it really changes.
    if (running()) {
        setRunning(false);
    }
    // ObjectUpdate only ever adds to this. Without the reset a second run would begin with its
    // start grace already spent.
    timeRunning = 0;
    myCauserAgent = {};
    stopAllRoutines();
    // SimulateRb switches the sprite's body off when the bot is destroyed, so it has to come back
    // on for the next use.
    if (objectSprite && objectSprite->rb) {
        objectSprite->rb->setSimulated(true);
    }
}

void SecurityBot::onStart() {
    ObjectReal::onStart();
    // A copy that starts while the flag is already set has missed the start of the run, and
    // catches up here.
    if (running()) {
        RefrigeratorRunClients();
    }
}

// Running

void SecurityBot::StartRunning() {
    // The common part of a run's start, for the host and for the clients' copies. It leaves the
    // replicated flag and the causer to RefrigeratorRun.
    setInteractable(false);
    setHackable(false);
    setHazardDamage(kRunDamage);
    setDamageThreshold(kDamageThreshold);
    movingObject = true;
    // ObjectCollide and ObjectCollideWall test this flag, so a bot at rest ignores the touches
    // that a running one acts on.
    damageOnTouch = true;
    if (objectCollider) {
        // A trigger reports overlaps without blocking, so the bot can pass over agents and items
        // while it hits them.
        objectCollider->setTrigger(true);
    }
    go->setLayer(Layer::Hazard);
    noBrokenSprite = true;
}

void SecurityBot::RefrigeratorRun(Ref<Agent> causerAgent) {
    // A client only asks. It closes its own copy to use and hacking at once, so the run can't be
    // ordered again while the request is under way; the host's ObjectAction then calls this method
    // with the same agent.
    if (!gc->serverPlayer) {
        setInteractable(false);
        setHackable(false);
        machines::askHost(*this, causerAgent, "RefrigeratorRun");
        return;
    }
    // Kept until Crash, which may come long after the interaction has ended.
    myCauserAgent = causerAgent;
    StartRunning();
    setRunning(true);
    SimulateRb(true, true);
    if (gc->multiplayerMode) {
        machines::askHost(*this, causerAgent, "RefrigeratorRunClients");
    }
}

void SecurityBot::RefrigeratorRunClients() {
    StartRunning();
    SimulateRb(true, true);
}

void SecurityBot::ObjectUpdate() {
    ObjectReal::ObjectUpdate();
    // There is no host check: a copy that sees the replicated flag moves itself, frame by frame.
    if (!running() || destroyed()) {
        return;
    }
    const float dt = Time::deltaTime();
    // With a frame of 0.02 seconds the step is 6 * 0.02 = 0.12 units along the facing.
    const Vec2 p = tr->position().xy() + hazards::stepOf(direction()) * (kRunSpeed * dt);
    hazards::moveWithDepth(tr, p);
    timeRunning += dt;
}

void SecurityBot::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
    if (movingObject) {
        MyCollision(collidingObject);
    }
}

void SecurityBot::ObjectCollideWall(Ref<Node> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollideWall(collidingObject, isTrigger);
    if (!movingObject) {
        return;
    }
    const Vec2 at = collidingObject->position().xy();
    // The material is read first, because the tile may be destroyed a few lines on.
    const wallMaterialType material = gc->tileInfo->GetTileData(at)->wallMaterial;
    // Normal and wooden walls break and the bot runs on. The return keeps them from reaching
    // MyCollision, which would end the run.
    if (material == wallMaterialType::Normal || material == wallMaterialType::Wood) {
        gc->tileInfo->DestroyWallTileAtPosition(at.x, at.y, {.checkPrisonWallDown = true});
        gc->audioHandler->Play(this, "WallDestroy");
        gc->spawnerMain->SpawnNoise(tr->position(), kWallNoiseVolume, this, "Normal");
        return;
    }
    // Null stands for a wall that holds.
    MyCollision(nullptr);
}

void SecurityBot::Crash() {
    // Cleared first, so that ObjectUpdate moves the bot no further while it is being destroyed.
    setRunning(false);
    DestroyMeGeneric(this, myCauserAgent);
}

void SecurityBot::MyCollision(Ref<PlayfieldObject> collidingObject) {
    if (!collidingObject) {
        // A hard wall met 0.05 seconds into the run is ignored; at 0.15 seconds it ends the run.
        if (timeRunning > kStartGrace) {
            Crash();
        }
        return;
    }
    const std::string& tag = collidingObject->node()->tag;
    if (tag == "Agent") {
        const Ref<Agent> agent = collidingObject.as<Agent>();
        // The agent must be one whose hits are decided here, and must not have been hit a moment
        // ago. Otherwise one pass would hurt it on several contacts, or on several machines.
        if (!agent || !hazards::decidesHitsOn(agent) || gc->recentlyHitAgents.contains(agent) || agent->objectAgent ||
            agent->disappeared() || agent->ghost) {
            return;
        }
        agent->Damage(this);
        agent->movement->KnockBack(go, kKnockBack, this);
        gc->audioHandler->Play(agent, "MeleeHitAgentLarge");
        // Started on gc, not on the bot, whose own routines RevertAllVars stops.
        gc->start(gc->RecentlyHitAgent(agent, kRecentHitSeconds), "RecentlyHitAgent");
    } else if (tag == "Item" && gc->serverPlayer) {
        const Ref<Item> item = collidingObject.as<Item>();
        item->Damage(this);
        if (item->movement) {
            item->movement->KnockBack(go, kKnockBack, this);
        }
        gc->audioHandler->Play(item, "BulletHitWall");
    } else if (tag == "ObjectReal" && gc->serverPlayer && timeRunning > kStartGrace) {
        const Ref<ObjectReal> object = collidingObject.as<ObjectReal>();
        if (!object || object->notRealObject) {
            return;
        }
        // Things lying on the floor get the touch reported to them and neither break nor stop the
        // bot.
        if (object->OnFloor) {
            object->ObjectCollide(this, false);
        } else if (object->cantBeDestroyed || (object->damageThreshold() >= kHardObject &&
                                               !object->damageAccumulates() && object->objectName() != "Window")) {
            Crash();
        } else {
            // No agent is passed here, unlike in Crash, so what the bot breaks on its way is not
            // put down to the one who set it off.
            object->DestroyMeGeneric(this, nullptr);
        }
    }
}

// Use

void SecurityBot::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    ShowChest();
}

void SecurityBot::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    // Hacking from afar is refused while the bot is broken or barred from operation.
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

void SecurityBot::FinishedOperating() {
    ObjectReal::FinishedOperating();
    // The buttons follow a finished operation only when the bot is used from afar.
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
    }
}

void SecurityBot::DetermineButtons() {
    ObjectReal::DetermineButtons();
    // The same text is compared in PressedButton, so the two must change together.
    machines::addButton(*this, "RefrigeratorRun");
    machines::addHackExplode(*this);
}

void SecurityBot::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    if (buttonText == "RefrigeratorRun") {
        // The agent is read before StopInteraction below ends the use.
        RefrigeratorRun(interactingAgent);
    }
    StopInteraction();
}

void SecurityBot::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causer,
                               Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causer, extraObject);
    // If the flag is set after the base call, the names below are skipped. It is cleared at the
    // end in either case, so it holds back one action at most.
    if (!noMoreObjectActions) {
        if (myAction == "RefrigeratorRun") {
            RefrigeratorRun(causer);
        } else if (myAction == "RefrigeratorRunClients") {
            RefrigeratorRunClients();
        }
    }
    noMoreObjectActions = false;
}

// Damage and bodies

void SecurityBot::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void SecurityBot::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    setFunctional(false);
}

void SecurityBot::DestroyMe(bool reset) {
    if (destroying) {
        return;
    }
    ObjectReal::DestroyMe(reset);
    // Comes after the base call, so that SimulateRb can find the bot marked as destroyed and
    // switch off its main and sprite bodies too.
    SimulateRb(false, true);
}

void SecurityBot::SimulateRb(bool isSimulated, bool changeStatus) {
    if (changeStatus) {
        simulatedRb = isSimulated;
    }
    // This body follows the request directly, whatever state the bot is in.
    if (movingObjectItemColliderRb) {
        movingObjectItemColliderRb->setSimulated(isSimulated);
    }
    if (!isSimulated) {
        if (rb) {
            rb->sleep();
        }
        if (movingObjectItemColliderRb) {
            movingObjectItemColliderRb->sleep();
        }
    }
    const Ref<RigidBody> spriteBody = objectSprite ? objectSprite->rb : Ref<RigidBody>();
    // The bot's state outranks the request: even SimulateRb(true, ...) leaves these bodies off
    // when the bot is inactive or destroyed.
    if (!activeObject || destroying || destroyed()) {
        if (rb) {
            rb->setSimulated(false);
        }
        if (spriteBody) {
            spriteBody->setSimulated(false);
            spriteBody->sleep();
        }
        return;
    }
    // On a live bot the main body stays simulated even for a false request, which only puts it to
    // sleep; the item collider's body is the one switched off.
    if (rb) {
        rb->setSimulated(true);
    }
    if (spriteBody) {
        spriteBody->setSimulated(true);
    }
}

bool SecurityBot::running() const {
    // bool1 is a general replicated slot whose meaning each class chooses; the slime barrel keeps
    // its puddle flag there.
    return ora->bool1();
}

void SecurityBot::setRunning(bool value) {
    ora->setBool1(value);
}

}  // namespace gorvanth
