// Attacks as the network hub passes them on: the attacker's peer names the target or the point aimed at, and every
// other peer replays the attack with its own weapon code.
#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "engine/physics/rigid_body.h"
#include "input/target.h"
#include "input/target_image.h"
#include "items/inv_item.h"
#include "net/object_mult.h"
#include "weapons/bullet.h"
#include "weapons/melee.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

constexpr float kAimProbeReach = 10.0f;  // world units ahead of the weapon
constexpr int kBulletIDs = 10000;        // bullet ids are drawn from 0 to 9999
// The server drops a report whose lists of points and ids are not exactly this long, so the two
// sides have to change together.
constexpr int kPelletsPerShot = 3;
constexpr int kLoadingFacingReports = 10;  // while loading, the facing goes out once in this many calls
constexpr float kFacingSouth = 270.0f;

/// The point the probe child reaches when it is moved along one of its local axes; the child is put back.
Vec2 aimProbePoint(Ref<Node> probe, Vec3 step) {
    // Moving the node itself brings the rotation of its parents into the result. Under an unscaled
    // parent turned by 90 degrees, a step of (10, 0) ends 10 units above the start and not to its
    // right. The old place is kept so that the next call starts from it again.
    const Vec3 home = probe->localPosition();
    probe->setLocalPosition(home + step);
    const Vec2 point = probe->position().xy();
    probe->setLocalPosition(home);
    return point;
}

/// An agent that a world object stands in for travels as that object.
std::uint32_t targetNetID(Ref<PlayfieldObject> aimObject) {
    // Needs an object that is not null, since both paths read from it; the callers test for a
    // target first.
    if (const auto aimAgent = aimObject.as<Agent>(); aimAgent && aimAgent->assignedObjectReal) {
        return aimAgent->assignedObjectReal->objectNetID;
    }
    return aimObject->objectNetID;
}

/// Shots of these kinds travel by the point aimed at even when they have a target.
bool travelsByPosition(bulletStatus type) {
    return type == bulletStatus::Rocket || type == bulletStatus::Water2 || type == bulletStatus::FireExtinguisher ||
           type == bulletStatus::MindControl;
}

// A bullet's probe is pushed along y, while the melee container's probe is pushed along x in the
// swings and throws below.
Vec2 bulletAimPoint(const Ref<Bullet>& bullet) {
    return aimProbePoint(bullet->dirHelper, {0, kAimProbeReach, 0});
}

}  // namespace

void ObjectMult::ProvideWalkingToServer() {
    if (gc->serverPlayer || !agent->localPlayer) {
        return;
    }
    // previousWalking holds what the server was last told, so a message goes out only when walking
    // starts or stops, however often this is called in between.
    if (agent->walking && !agent->previousWalking) {
        CmdProvideWalkingToServer(true);
        agent->previousWalking = true;
    } else if (!agent->walking && agent->previousWalking) {
        CmdProvideWalkingToServer(false);
        agent->previousWalking = false;
    }
}

void ObjectMult::ProvideRotationToServer() {
    const bool server = gc->serverPlayer;
    // While the level loads, a client's own player is held facing south and reports that at
    // intervals, changed or not. The return at the end keeps the ordinary reports below from
    // running until loading is complete.
    if (!server && !gc->loadComplete && agent->localPlayer) {
        // Counting from 0, calls 1 to 9 end here; the tenth sets the count back to 0 and sends the
        // report.
        if (++provideRotationCount < kLoadingFacingReports) {
            return;
        }
        provideRotationCount = 0;
        if (agent->rigidBody2D) {
            agent->rigidBody2D->setRotation(kFacingSouth);
        }
        agent->playerDir = "S";
        // Set together with playerDir, so that the comparison below finds no change left over from
        // loading.
        agent->previousPlayerDir = "S";
        CmdProvideRotationToServer(Movement::FindByteFromPlayerDir("S"));
        return;
    }
    if (agent->previousPlayerDir != agent->playerDir) {
        if (server) {
            // The server settles the facing of its own player and of an NPC whose brain has its
            // colliders enabled. For others previousPlayerDir is left alone, so the difference
            // stays open; a remote player's facing comes in through OnCmdProvideRotationToServer
            // instead.
            const bool decidedHere = agent->localPlayer || (agent->isPlayer == 0 && agent->brainUpdate &&
                                                            agent->brainUpdate->collidersEnabled);
            if (decidedHere) {
                agent->setSyncAngle(Movement::FindByteFromPlayerDir(agent->playerDir));
                agent->previousPlayerDir = agent->playerDir;
            }
        } else if (agent->localPlayer) {
            agent->previousPlayerDir = agent->playerDir;
            CmdProvideRotationToServer(Movement::FindByteFromPlayerDir(agent->playerDir));
        }
    }
    // Tested apart from the facing, so that an influence angle that changes by itself is still
    // sent.
    if (agent->previousInfluenceAngle != agent->influenceAngle() && !server && agent->localPlayer) {
        agent->previousInfluenceAngle = agent->influenceAngle();
        CmdProvideInfluenceAngleToServer(agent->influenceAngle());
    }
}

void ObjectMult::MultAttackMelee(Ref<PlayfieldObject> aimObject, bool specialAbility, bool specialLunge) {
    if (!gc->multiplayerMode) {
        return;
    }
    const bool server = gc->serverPlayer;
    const bool ownPlayer = agent->localPlayer;
    // A target is sent by its id, anything else as a point, and either goes by one of three
    // routes. The server tells the clients directly, and a client's own player sends a command on
    // its own hub. For another agent, the command goes through the hub of this client's player and
    // names the agent by id. The shots below take the same routes.
    if (aimObject) {
        const std::uint32_t targetID = targetNetID(aimObject);
        if (server) {
            RpcAttackMeleeObject(targetID, specialAbility, specialLunge);
        } else if (ownPlayer) {
            CmdAttackMeleeObject(targetID, specialAbility, specialLunge);
        } else {
            // The NPC's command leaves specialAbility out, and its handler on the server swings
            // with false.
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

void ObjectMult::MultAttackProjectile(Ref<PlayfieldObject> aimObject, Ref<Bullet> bullet, bool specialAbility,
                                      bool silenced, bool rubber, int NPCAngle) {
    if (!gc->multiplayerMode || !gc->loadComplete || !bullet) {
        return;
    }
    // Set on the local bullet before the routes part, so that the object form and the point form
    // both carry the number that this peer's bullet has.
    bullet->bulletNetID = rng::range(0, kBulletIDs);
    const int bulletNetID = bullet->bulletNetID;
    const std::string& effect = bullet->statusEffect;
    const bool server = gc->serverPlayer;
    const bool ownPlayer = agent->localPlayer;
    // A rocket with a target still goes on to the point form below: it passes the first test and
    // fails the second, so its target's id is not sent.
    if (aimObject && !travelsByPosition(bullet->bulletType)) {
        const std::uint32_t targetID = targetNetID(aimObject);
        if (server) {
            // Only this route carries NPCAngle. The two commands have no field for it, and their
            // handlers replay the shot with 0.
            RpcAttackProjectileObject(targetID, specialAbility, silenced, rubber, bulletNetID, effect, NPCAngle);
        } else if (ownPlayer) {
            CmdAttackProjectileObject(targetID, specialAbility, silenced, rubber, bulletNetID, effect);
        } else {
            gc->playerAgent->objectMult->CmdAttackProjectileObjectNPC(agent->objectNetID, targetID, specialAbility,
                                                                      silenced, rubber, bulletNetID, effect);
        }
        return;
    }
    const Vec2 aimPosition = bulletAimPoint(bullet);
    if (server) {
        RpcAttackProjectilePos(aimPosition, specialAbility, silenced, rubber, bulletNetID, effect);
    } else if (ownPlayer) {
        CmdAttackProjectilePos(aimPosition, specialAbility, silenced, rubber, bulletNetID, effect);
    } else {
        gc->playerAgent->objectMult->CmdNPCAttackProjectilePos(agent->objectNetID, aimPosition, specialAbility,
                                                               silenced, rubber, bulletNetID, effect);
    }
}

void ObjectMult::MultAttackProjectileMore(Ref<PlayfieldObject> /*aimObject*/, List<Ref<Bullet>> bulletList,
                                          bool specialAbility, bool silenced, bool rubber) {
    // Fewer than three bullets send nothing at all, as the loop below reads the first three
    // without testing again. Further bullets are neither numbered nor sent.
    if (!gc->multiplayerMode || !gc->loadComplete || bulletList.size() < kPelletsPerShot) {
        return;
    }
    List<int> ids;
    List<Vec2> points;
    // Both lists grow together, so the same index in each belongs to one pellet. Every pellet has
    // its own point, and the target is not used.
    for (int pellet = 0; pellet < kPelletsPerShot; ++pellet) {
        const Ref<Bullet>& bullet = bulletList[pellet];
        bullet->bulletNetID = rng::range(0, kBulletIDs);
        ids.add(bullet->bulletNetID);
        points.add(bulletAimPoint(bullet));
    }
    if (gc->serverPlayer) {
        RpcAttackProjectilePosMore(points, specialAbility, silenced, rubber, ids);
    } else if (agent->localPlayer) {
        CmdAttackProjectilePosMore(points, specialAbility, silenced, rubber, ids);
    } else {
        gc->playerAgent->objectMult->CmdNPCAttackProjectilePosMore(agent->objectNetID, points, specialAbility, silenced,
                                                                   rubber, ids);
    }
}

void ObjectMult::StopHoldAttack() {
    if (!gc->multiplayerMode) {
        return;
    }
    // A client only asks: OnCmdStopHoldAttack on the server sends the Rpc and raises the flag on
    // the server's own copy of the gun. The aim point below travels the same way.
    if (gc->serverPlayer) {
        RpcStopHoldAttack();
    } else {
        CmdStopHoldAttack();
    }
}

void ObjectMult::SendHoldAttackAimPoint(Vec2 myAimPoint) {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcSendHoldAttackAimPoint(myAimPoint);
    } else {
        CmdSendHoldAttackAimPoint(myAimPoint);
    }
}

void ObjectMult::ThrowItem(Ref<PlayfieldObject> aimObject, bool noMoreLeft, Shared<InvItem> myItem) {
    if (!gc->multiplayerMode) {
        return;
    }
    const bool server = gc->serverPlayer;
    if (aimObject) {
        if (server) {
            RpcThrowItemAtObject(targetNetID(aimObject));
        }
        return;
    }
    const Vec2 aimPosition = aimProbePoint(agent->melee->meleeContainer2Tr, {kAimProbeReach, 0, 0});
    if (server) {
        RpcThrowItemAtPos(aimPosition);
        return;
    }
    // Only clients get this far, and their command is built from the item's name and id. The
    // server's messages above do without the item.
    if (!myItem) {
        return;
    }
    // The item's own distance is the fallback. A keyboard player throws as far as the mouse is
    // away, and this test comes first, so the target image counts only for other controllers.
    float throwDist = static_cast<float>(myItem->throwDistance);
    if (agent->controllerType == "Keyboard") {
        throwDist = agent->movement->GetDistanceMouse(agent->node(), agent->agentCamera);
    } else if (agent->localPlayer && agent->target && agent->target->AttackTowardTarget() && agent->targetImage) {
        // The straight distance in the plane: an image 3 units to the side of the thrower and 4
        // above it gives 5.
        throwDist = (agent->targetImage->node()->position().xy() - agent->node()->position().xy()).length();
    }
    if (agent->localPlayer) {
        // The server tests the name and id against its own copy of the thrower's inventory.
        // noMoreLeft lets a last item pass that has already been destroyed there.
        CmdThrowItem(myItem->invItemName, aimPosition, myItem->itemNetID, noMoreLeft, throwDist);
    } else {
        gc->playerAgent->objectMult->CmdNPCThrowItem(agent->objectNetID, myItem->invItemName, aimPosition,
                                                     myItem->itemNetID, noMoreLeft, throwDist);
    }
}

}  // namespace gorvanth
