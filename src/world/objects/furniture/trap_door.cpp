// A hatch over a hole: floor switches, linked machines and hackers open it, and it shuts once the hole is empty.
#include "world/objects/furniture/trap_door.h"

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"
#include "world/tiles/hole.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using machines::hubOf;

// The collider is a trigger and the hatch is not tangible, so agents can walk onto it and be
// noticed by the collide handlers below.
const ObjectTemplate<TrapDoor> kTrapDoor("TrapDoor",
                                         {.shape = kTileShape, .collider = ObjectCollider::Trigger, .tangible = false});

constexpr float kHoleDrop = 0.24f;
constexpr Vec3 kHoleScale{1.5f, 1.5f, 1};
constexpr Vec2 kShaftZone{1.12f, 1.12f};
constexpr Vec3 kShaftDepth{0, 0, 1};
constexpr float kOpenFor = 2.5f;
constexpr Vec3 kDustScale{5, 5, 5};
constexpr int kFollowingPath = 1;

void setTrapDoorVars(TrapDoor& trapDoor) {
    trapDoor.OnFloor = true;
    trapDoor.bulletsCanPass = true;
    trapDoor.meleeCanPass = true;
    trapDoor.noInterest = true;
    trapDoor.setFireProof(true);
    trapDoor.noShadow = true;
    trapDoor.setInteractable(false);
    trapDoor.setDamageAccumulates(false);
    trapDoor.mouseable = false;
    trapDoor.setHackable(true);
    trapDoor.colliderSize = "Huge";
    trapDoor.setNoLight(true);
    // The next two switches belong to the handlers below: ObjectCollideStay marks agents standing
    // on the hatch, and ObjectUpdate runs the closing timer.
    trapDoor.needsObjectCollideStay = true;
    trapDoor.hasUpdate = true;
}

Ref<PathArea> shaftPaths(const Hole& hole) {
    return hole.noWalkZone ? hole.noWalkZone->get<PathArea>() : Ref<PathArea>();
}

// Tag 1 is applied while the hatch is open and tag 0 once it shuts. Setting the tag alone is not
// enough; apply puts it into effect. A hole without a zone or path area is skipped.
void applyShaftTag(const Hole& hole, int tag) {
    if (const Ref<PathArea> paths = shaftPaths(hole)) {
        paths->setTag = tag;
        paths->apply();
    }
}

void applyOwnPaths(const TrapDoor& trapDoor) {
    if (trapDoor.graphUpdateScene) {
        trapDoor.graphUpdateScene->apply();
    }
}

// The dust is only decoration, so it is wrapped in guarded with an error text of its own.
void raiseDust(TrapDoor& trapDoor) {
    guarded("OpenTrapDoor ParticleEffect Error: ", &trapDoor, [&] {
        const Ref<Node> dust = gc->spawnerMain->SpawnParticleEffect("WallDestroyed", trapDoor.node()->position());
        dust->setLocalScale(kDustScale);
    });
}

// The new danger is read back from the hole. Its type and size are each held as a string and as a
// code, and the two must be kept in step.
void markHoleDanger(Hole& hole) {
    gc->spawnerMain->SpawnDanger(&hole, "Hole", "HoleSize");
    if (const Ref<Danger> danger = hole.danger) {
        danger->playfieldObject = &hole;
        danger->dangerType = "Hole";
        danger->dangerTypeCode = dangerStatus::Hole;
        danger->dangerSize = "HoleSize";
        danger->dangerSizeCode = dangerSizeType::HoleSize;
    }
}

void clearHoleDanger(Hole& hole) {
    const Ref<Danger> danger = hole.danger;
    if (!danger) {
        return;
    }
    // The penalty is zeroed and applied, and the tiles refreshed, before the danger is destroyed,
    // since both steps still need its path area and position.
    if (danger->graphUpdateScene) {
        danger->graphUpdateScene->penaltyDelta = 0;
        danger->graphUpdateScene->apply();
    }
    gc->tileInfo->RefreshPenalties(danger->node()->position().xy());
    danger->DestroyMe(false);
}

}  // namespace

// Lifecycle

void TrapDoor::RevertAllVars() {
    ObjectReal::RevertAllVars();
    hole = {};
    opened = false;
    openTime = 0;
}

void TrapDoor::onCreate() {
    ObjectReal::onCreate();
    setTrapDoorVars(*this);
}

void TrapDoor::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setTrapDoorVars(*this);
}

// The hole is made once, 0.24 below the hatch, and kept inactive; opening and closing merely
// switch it on and off. For a hatch at y = 5 it lies at y = 4.76.
void TrapDoor::onStart() {
    ObjectReal::onStart();
    const Vec3 p = node()->position();
    hole = gc->spawnerMain->SpawnHole(this, p - Vec3(0, kHoleDrop, 0), kHoleScale, 0, false, false);
    // Without a hole OpenTrapDoor refuses to run, so the hatch simply stays shut.
    if (!hole) {
        return;
    }
    if (const Ref<BoxCollider> zone = hole->noWalkZone) {
        zone->setSize(kShaftZone);
        if (const Ref<SpriteRenderer> picture = zone->get<SpriteRenderer>()) {
            picture->setEnabled(true);
        }
        zone->node()->setLocalPosition(kShaftDepth);
    }
    hole->node()->setActive(false);
    hole->trapDoor = this;
}

// Use

void TrapDoor::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
}

void TrapDoor::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    // From afar the hatch is hacked, unless it is broken or operating is blocked for now.
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

void TrapDoor::FinishedOperating() {
    ObjectReal::FinishedOperating();
    // The buttons follow only an operation done from a distance.
    if (interactingAgent && interactingAgent->interactionHelper->interactingFar) {
        ShowObjectButtons();
    }
}

void TrapDoor::DetermineButtons() {
    ObjectReal::DetermineButtons();
    // The three lists run in parallel, so every button needs an entry in each.
    buttons.add("OpenTrapDoor");
    buttonsExtra.add("");
    buttonPrices.add(0);
}

void TrapDoor::PressedButton(std::string buttonText) {
    ObjectReal::PressedButton(buttonText);
    if (buttonText != "OpenTrapDoor") {
        return;
    }
    // A client asks the server to open the hatch. Its own call below is turned away by the first
    // test in OpenTrapDoor, and its hatch opens when the server's "DoOnClients" message arrives.
    if (!gc->serverPlayer) {
        hubOf(interactingAgent)->ObjectAction(objectNetID, "OpenTrapDoor");
    }
    OpenTrapDoor(false, false, true);
    StopInteraction();
}

void TrapDoor::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                            Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (myAction == "OpenTrapDoor") {
        // "DoOnClients" marks the server's announcement to the clients; any other string is a
        // plain request, which takes effect on the server only.
        OpenTrapDoor(extraString == "DoOnClients", false, false);
    }
}

void TrapDoor::Trap(Ref<Agent> myAgent) {
    OpenTrapDoor(false, true, true);
}

// Opening and closing

void TrapDoor::OpenTrapDoor(bool doOnClients, bool justTriggered, bool canSendCmd) {
    // The opened test also ends the exchange of messages: a client that opened first and told the
    // server gets the announcement back and ignores it.
    if (opened || (!gc->serverPlayer && !doOnClients && !justTriggered) || !hole) {
        return;
    }
    openTime = 0;
    opened = true;
    setHackable(false);
    // The hole is switched on before its danger, path area and routine are set to work.
    hole->node()->setActive(true);
    markHoleDanger(*hole);
    gc->audioHandler->Play(this, "TrapDoorClose");
    raiseDust(*this);
    applyShaftTag(*hole, 1);
    hole->start(hole->HoleJustOpened(), "HoleJustOpened");
    applyOwnPaths(*this);
    // Comes after both path areas have been applied, so that agents plan with the hole taken into
    // account.
    ChangePathing();
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        hubOf({})->ObjectAction(objectNetID, "OpenTrapDoor", {.extraString = "DoOnClients"});
    } else if (justTriggered && canSendCmd) {
        hubOf({})->ObjectAction(objectNetID, "OpenTrapDoor");
    }
}

void TrapDoor::ObjectUpdate() {
    ObjectReal::ObjectUpdate();
    if (!opened) {
        return;
    }
    openTime += Time::deltaTime();
    // Shuts after 2.5 seconds at the earliest, and only when empty. The timer keeps running
    // meanwhile, so a hole that empties after 4 seconds closes at the next update. No message is
    // sent: every machine counts for itself.
    if (openTime > kOpenFor && hole && hole->agentsInHole == 0) {
        CloseTrapDoor();
    }
}

// Undoes the opening step by step: hackable again, danger gone, hole inactive, tag back to 0,
// paths applied. Since opened is false again, the hatch can be opened anew.
void TrapDoor::CloseTrapDoor() {
    opened = false;
    setHackable(true);
    if (hole) {
        clearHoleDanger(*hole);
        hole->node()->setActive(false);
    }
    gc->audioHandler->Play(this, "OperateTrapDoor");
    if (hole) {
        applyShaftTag(*hole, 0);
    }
    applyOwnPaths(*this);
    ChangePathing();
}

// Asks agents that are following a path to plan again, because their present route may cross the
// hatch or needlessly avoid it.
void TrapDoor::ChangePathing() {
    for (const Ref<Agent>& agent : gc->agentList) {
        if (agent->pathing == kFollowingPath && agent->pathfindingAI) {
            agent->pathfindingAI->rePath = true;
        }
    }
}

// Standing on it

void TrapDoor::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
}

void TrapDoor::ObjectCollideStay(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollideStay(collidingObject, isTrigger);
    // Applies to agents alone, and repeats for as long as they stay on the hatch, open or shut.
    if (const Ref<Agent> agent = collidingObject.as<Agent>()) {
        agent->SetOverHole(true);
    }
}

void TrapDoor::ObjectExit(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectExit(collidingObject, isTrigger);
    // An agent that has fallen in also leaves the trigger, but must keep its over-hole state; it
    // is cleared just for those who walked off.
    if (const Ref<Agent> agent = collidingObject.as<Agent>(); agent && !agent->FellInHole()) {
        agent->SetOverHole(false);
    }
}

}  // namespace gorvanth
