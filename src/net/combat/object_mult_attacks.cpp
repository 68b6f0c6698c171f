// Attacks as the network hub passes them on: the attacker's peer names the target or the point aimed at, and every
// other peer replays the attack with its own weapon code.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/object_mult.h"
#include "weapons/melee.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

constexpr float kAimProbeReach = 10.0f;  // world units ahead of the weapon

/// The point the probe child reaches when it is moved along one of its local axes; the child is put back.
Vec2 aimProbePoint(Ref<Node> probe, Vec3 step) {
    const Vec3 home = probe->localPosition();
    probe->setLocalPosition(home + step);
    const Vec2 point = probe->position().xy();
    probe->setLocalPosition(home);
    return point;
}

/// An agent that a world object stands in for travels as that object.
std::uint32_t targetNetID(Ref<PlayfieldObject> aimObject) {
    if (const auto aimAgent = aimObject.as<Agent>(); aimAgent && aimAgent->assignedObjectReal) {
        return aimAgent->assignedObjectReal->objectNetID;
    }
    return aimObject->objectNetID;
}

}  // namespace

void ObjectMult::MultAttackMelee(Ref<PlayfieldObject> aimObject, bool specialAbility, bool specialLunge) {
    if (!gc->multiplayerMode) {
        return;
    }
    const bool server = gc->serverPlayer;
    const bool ownPlayer = agent->localPlayer;
    if (aimObject) {
        const std::uint32_t targetID = targetNetID(aimObject);
        if (server) {
            RpcAttackMeleeObject(targetID, specialAbility, specialLunge);
        } else if (ownPlayer) {
            CmdAttackMeleeObject(targetID, specialAbility, specialLunge);
        } else {
            gc->playerAgent->objectMult->CmdNPCAttackMeleeObject(agent->objectNetID, targetID, specialLunge);
        }
        return;
    }
    const Vec2 aimPosition = aimProbePoint(agent->melee->meleeContainer2Tr, {kAimProbeReach, 0, 0});
    if (server) {
        RpcAttackMeleePos(aimPosition, specialAbility, specialLunge);
    } else if (ownPlayer) {
        CmdAttackMeleePos(aimPosition, specialAbility, specialLunge);
    } else {
        gc->playerAgent->objectMult->CmdNPCAttackMeleePos(agent->objectNetID, aimPosition, specialLunge);
    }
}

}  // namespace gorvanth
