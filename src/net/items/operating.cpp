// Operating bars, world objects without a network id of their own, carried objects, bushes, chunk lights and
// objects made useless by a client's explosion, kept the same on every peer.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "net/items/item_calls.h"
#include "net/network_connection.h"
#include "net/object_mult.h"
#include "net/object_mult_playfield.h"
#include "net/remote_call.h"
#include "world/objects/furniture/bush.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr float kOperatingFailSafeSeconds = 10;

/// The world objects of the level that stand at that position, in list order.
List<Ref<ObjectReal>> objectsAt(Vec2 position) {
    List<Ref<ObjectReal>> found;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object && item_calls::samePosition(object->tr->position().xy(), position)) {
            found.add(object);
        }
    }
    return found;
}

/// A client names by its place a simple object that it destroyed, wherever its player's blasts and shots reach; any
/// other world object, a chest or a door among them, only as one that a person its player mind-controls wrecked by
/// running into it, so near such a person.
bool mayDestroyAt(const ObjectMult& hub, const ObjectReal& object) {
    const Shared<NetworkConnection> from = currentSender();
    if (object.simpleObject || !from || from->isLocal()) {
        return true;
    }
    const Vec2 place = object.tr->position().xy();
    const bool wrecked = gc->agentList.any([&](const Ref<Agent>& puppet) {
        return puppet && puppet->mindControlAgent && puppet->mindControlAgent == hub.agent &&
               distance(puppet->tr->position().xy(), place) <= ObjectMultPlayfield::kLostDistance;
    });
    if (!wrecked) {
        logWarning(
            "CmdDestroyObjectSimple from {} names {}, which no person its player drives stands by; it is "
            "dropped.",
            hub.agent->debugName(), item_calls::describe(&object));
    }
    return wrecked;
}

}  // namespace

void ObjectMult::OnCmdStartOperating() {
    agent->setIsOperating(true);
    if (operatingFailSafe) {
        operatingFailSafe.stop();
        operatingFailSafe = {};
    }
    operatingFailSafe = start(OperatingFailSafe(), "OperatingFailSafe");
}

Routine ObjectMult::OperatingFailSafe() {
    co_await seconds(kOperatingFailSafeSeconds);
    if (agent->isOperating()) {
        logError("OperatingFailSafe: {}", item_calls::describe(agent));
        agent->setIsOperating(false);
    }
}

void ObjectMult::OnCmdStopOperating() {
    agent->setIsOperating(false);
}

void ObjectMult::DestroyObjectSimple(Ref<ObjectReal> myObjectReal) {
    const Vec2 position = myObjectReal->tr->position().xy();
    if (gc->serverPlayer) {
        RpcDestroyObjectSimple(position, myObjectReal->destroyingDisappear);
    } else {
        CmdDestroyObjectSimple(position, myObjectReal->destroyingDisappear);
    }
}

void ObjectMult::OnCmdDestroyObjectSimple(Vec2 objectPos, bool destroyingDisappear) {
    for (const Ref<ObjectReal>& object : objectsAt(objectPos)) {
        if (!mayDestroyAt(*this, *object)) {
            continue;
        }
        if (destroyingDisappear) {
            object->destroyingDisappear = true;
        }
        object->DestroyMe(true);
    }
}

void ObjectMult::OnRpcDestroyObjectSimple(Vec2 objectPos, bool destroyingDisappear) {
    if (gc->serverPlayer) {
        return;
    }
    for (const Ref<ObjectReal>& object : objectsAt(objectPos)) {
        if (object->destroyed()) {
            continue;
        }
        object->destroyedSimpleObject = true;
        if (destroyingDisappear) {
            object->destroyingDisappear = true;
        }
        object->DestroyMe(true);
    }
}

void ObjectMult::OnCmdDestroyHoistingObject(std::uint32_t myObjectID, bool doDisappear) {
    if (!gc->serverPlayer) {
        return;
    }
    const Ref<PlayfieldObject> found = item_calls::serverObject(*this, myObjectID);
    const Ref<ObjectReal> object = found ? found.as<ObjectReal>() : Ref<ObjectReal>();
    if (!object) {
        return;
    }
    // Only what the carrier holds up is destroyed with it; the host knows what that is, for it ran the toss.
    if (agent->hoistingObject != object) {
        logWarning("CmdDestroyHoistingObject from {} is dropped: it does not carry {}.", agent->debugName(),
                   item_calls::describe(object));
        return;
    }
    logInfo("CmdDestroyHoistingObject - {}", item_calls::describe(object));
    object->tr->setPosition(agent->tr->position());
    agent->hoistingObject = {};
    agent->isHoisting = false;
    if (agent->agentHitboxScript && agent->agentHitboxScript->heldItem2TR) {
        if (const Ref<Node> lamp = agent->agentHitboxScript->heldItem2TR->find("LampLight")) {
            lamp->setActive(false);
        }
    }
    if (doDisappear) {
        object->destroyingDisappear = true;
    }
    object->DestroyMe(true);
}

void ObjectMult::OnRpcStopBushShaking(Vec2 objectPos) {
    if (gc->serverPlayer) {
        return;
    }
    for (const Ref<ObjectReal>& object : objectsAt(objectPos)) {
        if (object->destroyed()) {
            continue;
        }
        if (const Ref<Bush> bush = object->node()->get<Bush>()) {
            bush->TurnOffShake();
        }
    }
}

void ObjectMult::OnRpcTurnOffLights(int chunkID, bool onlyIndoors) {
    if (!gc->serverPlayer) {
        gc->tileInfo->TurnOffLights(chunkID, onlyIndoors);
    }
}

void ObjectMult::OnCmdMakeNonFunctional(std::uint32_t objectID) {
    if (objectID == 0) {
        return;
    }
    const Ref<PlayfieldObject> found = item_calls::serverObject(*this, objectID);
    const Ref<ObjectReal> object = found ? found.as<ObjectReal>() : Ref<ObjectReal>();
    if (!object) {
        return;
    }
    object->lastHitByAgent = agent;
    object->MakeNonFunctional(agent);
}

}  // namespace gorvanth
