// Attacks where they arrive: the server replays a client's swing, shot or throw with its own weapon code and passes
// it on; the clients replay what the server passes on, except the peer that made the attack, which has done it.
#include "agents/agent.h"
#include "agents/combat.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"
#include "weapons/bullet.h"
#include "weapons/gun.h"
#include "weapons/melee.h"

namespace gorvanth {
namespace {

using Self = ObjectMult;

// Resolves an id through the client lookup, which the replays use on the server and on the clients
// alike. The result is null both when no node has the id and when the node carries no
// PlayfieldObject, so callers need a single test.
Ref<PlayfieldObject> clientThing(const Self& hub, std::uint32_t id) {
    const Ref<Node> node = hub.FindClientLocalObject(id);
    return node ? node->get<PlayfieldObject>() : Ref<PlayfieldObject>();
}

// The same through the server lookup. The command handlers use it to hand the target to
// senderMayHit, before the replay resolves the id again through clientThing.
Ref<PlayfieldObject> serverThingOf(const Self& hub, std::uint32_t id) {
    const Ref<Node> node = hub.FindServerLocalObject(id);
    return node ? node->get<PlayfieldObject>() : Ref<PlayfieldObject>();
}

/// The NPC that a client's command names, if it is there and alive.
Ref<Agent> livingNpc(const Self& hub, std::uint32_t id) {
    const Ref<Node> node = hub.FindClientLocalObject(id);
    const Ref<Agent> npc = node ? node->get<Agent>() : Ref<Agent>();
    // The null test comes first, so dead() is not called on a missing agent. A missing NPC and a
    // dead one look the same to the caller.
    return npc && !npc->dead() ? npc : Ref<Agent>();
}

// Keeps a dead agent, where livingNpc turns it into null; here null means that the id leads to no
// agent.
Ref<Agent> anyNpc(const Self& hub, std::uint32_t id) {
    const Ref<Node> node = hub.FindClientLocalObject(id);
    return node ? node->get<Agent>() : Ref<Agent>();
}

/// The attack was this client's own, or its player drives the attacker: it has run it already.
bool drivenHere(const Agent& attacker) {
    // The first half is needed: without it, an attacker that nobody controls would match whenever
    // playerAgent is null as well.
    return attacker.mindControlAgent && attacker.mindControlAgent == gc->playerAgent;
}

// Narrower than drivenHere, since the oma flag has to agree too. The replays of swings, shots and
// throws at a point test this one; those of swings and shots at an object test drivenHere alone.
bool mindControlledHere(const Agent& attacker) {
    return attacker.oma && attacker.oma->mindControlled() && drivenHere(attacker);
}

// Aim points travel as two coordinates, while the weapon fields that they are written to take
// three; z is 0.
Vec3 flat(Vec2 point) {
    return {point.x, point.y, 0.0f};
}

// Two decimals are enough for the log: (1.234, 5) is written as (1.23, 5.00).
std::string pointText(Vec2 point) {
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

/// A shotgun shot is three pellets: a report with any other count would aim pellets at points nobody sent.
bool threePellets(const Self& hub, std::string_view call, const List<Vec2>& points, const List<int>& ids) {
    // Both lists are counted, because each point is paired with a bullet id. Two points with three
    // ids fail, and so do four of each.
    if (points.size() == 3 && ids.size() == 3) {
        return true;
    }
    logWarning("{} from {} is dropped: it has {} points and {} ids, not three of each.", call, hub.agent->debugName(),
               points.size(), ids.size());
    return false;
}

/// The server makes the flying item of a client's throw by its name, so the thrower must hold one: in its bag, as the
/// carried object's "TossItem" in hand, or, for the last one, as the record that the client has just had destroyed
/// here. Any other weapon in hand is the copy that the client's equip had built from the catalogue, which proves
/// nothing.
bool throwsItsOwn(const InvDatabase& inventory, std::string_view itemName, int itemNetID, bool noMoreLeft) {
    // A null record matches no name, so an empty hand or a missing destroyed record simply fails
    // its part of the test.
    const auto named = [&](const Shared<InvItem>& item) { return item && item->invItemName == itemName; };
    const Shared<InvItem>& spent = inventory.lastDestroyedItem;
    // The three proofs are alternatives. The last is the strictest: the client must say that none
    // are left, and the destroyed record must agree in name and in id. If that record has id 15
    // and the client reports 12, the throw passes only when one of the other two proofs holds.
    return (itemName == "TossItem" && named(inventory.equippedWeapon)) || inventory.HasItem(itemName) ||
           (noMoreLeft && named(spent) && spent->itemNetID == itemNetID);
}

/// This peer's own record of the stack a client threw from: the one of that id and name in the thrower's slots, else
/// the first of that name; none once the client's destroy of its last one has come first.
Shared<InvItem> thrownStack(const InvDatabase& inventory, std::string_view itemName, int itemNetID) {
    Shared<InvItem> named;
    // A match by id returns at once, while the first match by name is only remembered, so an exact
    // one further on still wins. With two stacks of the name, ids 4 and 9 in that order, a throw
    // with id 9 gets the second and a throw with id 7 gets the first.
    for (const Shared<InvItem>& item : inventory.InvItemList) {
        if (!item || item->IsEmpty() || item->invItemName != itemName) {
            continue;
        }
        if (item->itemNetID == itemNetID) {
            return item;
        }
        if (!named) {
            named = item;
        }
    }
    return named;
}

/// A swing that arrives while one plays is queued as the next one.
void swingOrQueue(Melee& melee, bool specialAbility, bool specialLunge) {
    // The queue is one swing deep: a third swing that arrives during the same animation overwrites
    // the stored flag instead of adding another swing.
    if (!melee.attackAnimPlaying) {
        // Attack is passed the ability flag alone, so the lunge goes in through the field, and has
        // to be there before the call.
        melee.specialLunge = specialLunge;
        melee.Attack(specialAbility);
        return;
    }
    melee.didAttackAgain = true;
    melee.didAttackAgainSpecial = specialAbility;
}

}  // namespace

// Replays

void ObjectMult::AttackMeleeObject(std::uint32_t attackObjectID, bool specialAbility, bool specialLunge) {
    // Shared by both directions: the command handlers call it on the server, the Rpc handler on
    // the clients. A target that this peer can't find drops the swing; it doesn't become a swing
    // at a point.
    const Ref<PlayfieldObject> target = clientThing(*this, attackObjectID);
    if (!target || !agent->melee) {
        return;
    }
    agent->melee->attackObject = target;
    swingOrQueue(*agent->melee, specialAbility, specialLunge);
}

void ObjectMult::AttackMeleePos(Vec2 aimPosition, bool specialAbility, bool specialLunge) {
    if (!agent->melee) {
        return;
    }
    // Clears a target left by an earlier attack, which would otherwise stay set beside the new
    // point.
    agent->melee->attackObject = {};
    agent->melee->attackPosition = flat(aimPosition);
    swingOrQueue(*agent->melee, specialAbility, specialLunge);
}

void ObjectMult::AttackProjectileObject(std::uint32_t attackObjectID, bool specialAbility, bool silenced, bool rubber,
                                        int bulletNetID, std::string bulletStatusEffect, int NPCAngle) {
    const Ref<PlayfieldObject> target = clientThing(*this, attackObjectID);
    if (!target || !agent->melee || !agent->gun) {
        return;
    }
    // The target is handed over through the melee component even for a shot, which is why a
    // missing melee stops this function as surely as a missing gun.
    agent->melee->attackObject = target;
    // The angle is lent to the gun for this one Shoot call and set back to 0 at the end, so that
    // the next shot doesn't inherit it.
    agent->gun->clientNPCAngle = NPCAngle;
    agent->gun->Shoot(specialAbility, silenced, rubber, bulletNetID, std::move(bulletStatusEffect));
    // The held aim point starts where the target stands once the shot is fired. Later reports
    // through OnCmdSendHoldAttackAimPoint and its Rpc move it from there.
    agent->gun->holdAttackAimPoint = target->node()->position();
    agent->gun->clientNPCAngle = 0;
}

void ObjectMult::AttackProjectilePos(Vec2 aimPosition, bool specialAbility, bool silenced, bool rubber, int bulletNetID,
                                     std::string bulletStatusEffect) {
    if (gc->debugMode) {
        logInfo("AimPosition: " + pointText(aimPosition));
    }
    if (!agent->melee || !agent->gun) {
        return;
    }
    // The target is cleared and the point written before anything is fired, since neither Shoot
    // nor spawnBullet is passed an aim.
    agent->melee->attackObject = {};
    agent->melee->attackPosition = flat(aimPosition);
    Gun& gun = *agent->gun;
    if (!specialAbility) {
        gun.Shoot(false, silenced, rubber, bulletNetID, std::move(bulletStatusEffect));
    } else {
        // The message says only that the shot is special; which one it is gets worked out from the
        // attacker on this peer. The order of the tests settles it for an agent with several
        // abilities: spit, then mind control, then the two that go through Shoot. An agent with
        // none of them fires nothing, though its held aim point is still updated.
        const Ref<StatusEffects> effects = agent->statusEffects;
        const auto has = [&](std::string_view ability) { return effects && effects->hasSpecialAbility(ability); };
        if (agent->agentName() == "Zombie" || has("ZombieSpit")) {
            // This branch and the next spawn their bullet directly and leave out Shoot, so the
            // silenced, rubber and status effect values of the message have no part in them. The
            // bullet id still goes along.
            gun.spawnBullet(bulletStatus::ZombieSpit, {}, bulletNetID, true);
            gc->audioHandler->Stop(agent, "ZombieSpitCharge");
            gc->audioHandler->Play(agent, "ZombieSpitFire");
        } else if (has("MindControl")) {
            gun.spawnBullet(bulletStatus::MindControl, {}, bulletNetID, true);
            gc->audioHandler->Play(agent, "MindControlFire");
        } else if (has("WaterCannon") || has("LaserGun")) {
            gun.Shoot(true, silenced, rubber, bulletNetID, std::move(bulletStatusEffect));
        }
    }
    gun.holdAttackAimPoint = flat(aimPosition);
}

void ObjectMult::AttackProjectilePosMore(List<Vec2> aimPosition, bool specialAbility, bool silenced, bool rubber,
                                         List<int> bulletNetID) {
    // Only the first point is logged, and reading it needs a list that is not empty.
    if (gc->debugMode && !aimPosition.empty()) {
        logInfo("AimPosition: " + pointText(aimPosition[0]));
    }
    if (!agent->melee || !agent->gun) {
        return;
    }
    Melee& melee = *agent->melee;
    Gun& gun = *agent->gun;
    melee.attackObject = {};
    // Points and ids reach the gun through two member lists, because the Shoot call below takes
    // neither. They have to be filled in the same order, so that the first id belongs to the first
    // point.
    for (const Vec2 point : aimPosition) {
        melee.attackPositionList.add(point);
    }
    for (const int id : bulletNetID) {
        gun.bulletNetIDList.add(id);
    }
    if (!specialAbility) {
        gun.Shoot(false, silenced, rubber);
    }
    // Emptied on the special path too, where nothing was fired. Entries left here would stand in
    // front of those of the next shot, which are added at the end.
    melee.attackPositionList.clear();
    gun.bulletNetIDList.clear();
}

void ObjectMult::DestroyItem(int itemNetID) {
    if (!agent->inventory) {
        return;
    }
    // Destroys the first filled slot with this id and returns at once, as the call may change the
    // list that the loop is walking. An id that no slot has leaves the inventory as it was.
    for (const Shared<InvItem>& item : agent->inventory->InvItemList) {
        if (item && !item->IsEmpty() && item->itemNetID == itemNetID) {
            agent->inventory->DestroyItem(item);
            return;
        }
    }
}

// Movement hints

void ObjectMult::OnCmdProvideWalkingToServer(bool isWalking) {
    // Sets the flag on the server's copy of the agent; this handler sends nothing on to the
    // clients.
    agent->walking = isWalking;
}

void ObjectMult::OnCmdProvideRotationToServer(int myRotation) {
    // The number is what Movement::FindByteFromPlayerDir gave for the sender's facing.
    // ProvideRotationToServer writes the facings that the server decides itself through the same
    // setter.
    agent->setSyncAngle(myRotation);
}

void ObjectMult::OnCmdProvideInfluenceAngleToServer(int myInfluence) {
    agent->setInfluenceAngle(myInfluence);
}

// Swings

void ObjectMult::OnCmdAttackMeleeObject(std::uint32_t attackObjectID, bool specialAbility, bool specialLunge) {
    // The check stands before the replay and before the Rpc, so a refused hit is neither played on
    // the server nor passed on to the other clients.
    if (!senderMayHit("CmdAttackMeleeObject", serverThingOf(*this, attackObjectID))) {
        return;
    }
    AttackMeleeObject(attackObjectID, specialAbility, specialLunge);
    RpcAttackMeleeObject(attackObjectID, specialAbility, specialLunge);
}

void ObjectMult::OnCmdNPCAttackMeleeObject(std::uint32_t myAgentID, std::uint32_t attackObjectID, bool specialLunge) {
    const Ref<Agent> npc = livingNpc(*this, myAgentID);
    if (!npc) {
        return;
    }
    // The command arrives on the hub of the sender's player, but the replay and the Rpc run on the
    // NPC's own hub, whose agent does the swinging. The command has no field for a special
    // ability, so both get false.
    npc->objectMult->AttackMeleeObject(attackObjectID, false, specialLunge);
    npc->objectMult->RpcAttackMeleeObject(attackObjectID, false, specialLunge);
}

void ObjectMult::OnCmdAttackMeleePos(Vec2 aimPosition, bool specialAbility, bool specialLunge) {
    // The server swings first and then tells the clients. The Rpc reaches the sender as well,
    // which drops it in OnRpcAttackMeleePos because the agent is its local player.
    AttackMeleePos(aimPosition, specialAbility, specialLunge);
    RpcAttackMeleePos(aimPosition, specialAbility, specialLunge);
}

void ObjectMult::OnCmdNPCAttackMeleePos(std::uint32_t myAgentID, Vec2 aimPosition, bool specialLunge) {
    const Ref<Agent> npc = livingNpc(*this, myAgentID);
    if (!npc) {
        return;
    }
    npc->objectMult->AttackMeleePos(aimPosition, false, specialLunge);
    npc->objectMult->RpcAttackMeleePos(aimPosition, false, specialLunge);
}

void ObjectMult::OnRpcAttackMeleeObject(std::uint32_t attackObjectID, bool specialAbility, bool specialLunge) {
    // Keeps a swing from being played twice: the server has had it before the Rpc went out, the
    // local player made it, and drivenHere covers an agent that this client's player controls. An
    // agent with clientMelee or diedOnClient set is also left alone.
    if (gc->serverPlayer || agent->localPlayer || (agent->combat && agent->combat->clientMelee) ||
        agent->diedOnClient || drivenHere(*agent)) {
        return;
    }
    AttackMeleeObject(attackObjectID, specialAbility, specialLunge);
}

void ObjectMult::OnRpcAttackMeleePos(Vec2 aimPosition, bool specialAbility, bool specialLunge) {
    // The same tests as for a swing at an object, except that the oma flag must confirm the mind
    // control before the swing is dropped.
    if (gc->serverPlayer || agent->localPlayer || (agent->combat && agent->combat->clientMelee) ||
        agent->diedOnClient || mindControlledHere(*agent)) {
        return;
    }
    AttackMeleePos(aimPosition, specialAbility, specialLunge);
}

// Shots

void ObjectMult::OnCmdAttackProjectileObject(std::uint32_t attackObjectID, bool specialAbility, bool silenced,
                                             bool rubber, int bulletNetID, std::string bulletStatusEffect) {
    if (!senderMayHit("CmdAttackProjectileObject", serverThingOf(*this, attackObjectID))) {
        return;
    }
    logInfo("CmdAttackProjectileObject " + std::to_string(bulletNetID));
    // The status effect is copied, not moved, because the Rpc on the next line needs it again. The
    // command carries no NPC angle, so both calls get 0.
    AttackProjectileObject(attackObjectID, specialAbility, silenced, rubber, bulletNetID, bulletStatusEffect, 0);
    RpcAttackProjectileObject(attackObjectID, specialAbility, silenced, rubber, bulletNetID, bulletStatusEffect, 0);
}

void ObjectMult::OnCmdAttackProjectileObjectNPC(std::uint32_t myAgentID, std::uint32_t attackObjectID,
                                                bool specialAbility, bool silenced, bool rubber, int bulletNetID,
                                                std::string bulletStatusEffect) {
    // Unlike the other forms, a dead shooter still fires here.
    const Ref<Agent> npc = anyNpc(*this, myAgentID);
    if (!npc) {
        return;
    }
    logInfo("CmdAttackProjectileObject " + std::to_string(bulletNetID));
    // Fired through the NPC's hub, so that the target, the bullet id and the effect land on the
    // NPC's weapons and not on those of the sender's player.
    npc->objectMult->AttackProjectileObject(attackObjectID, specialAbility, silenced, rubber, bulletNetID,
                                            bulletStatusEffect, 0);
    npc->objectMult->RpcAttackProjectileObject(attackObjectID, specialAbility, silenced, rubber, bulletNetID,
                                               bulletStatusEffect, 0);
}

void ObjectMult::OnRpcAttackProjectileObject(std::uint32_t attackObjectID, bool specialAbility, bool silenced,
                                             bool rubber, int bulletNetID, std::string bulletStatusEffect,
                                             int NPCAngle) {
    // Fewer tests than for a swing: clientMelee and diedOnClient do not hold back the replay of a
    // shot.
    if (gc->serverPlayer || agent->localPlayer || drivenHere(*agent)) {
        return;
    }
    AttackProjectileObject(attackObjectID, specialAbility, silenced, rubber, bulletNetID, std::move(bulletStatusEffect),
                           NPCAngle);
}

void ObjectMult::OnCmdAttackProjectilePos(Vec2 aimPosition, bool specialAbility, bool silenced, bool rubber,
                                          int bulletNetID, std::string bulletStatusEffect) {
    logInfo("CmdAttackProjectilePos " + std::to_string(bulletNetID));
    // The replay must not take the string away, since the Rpc sends it once more; hence no move
    // here, unlike in the NPC form below.
    AttackProjectilePos(aimPosition, specialAbility, silenced, rubber, bulletNetID, bulletStatusEffect);
    RpcAttackProjectilePos(aimPosition, specialAbility, silenced, rubber, bulletNetID, bulletStatusEffect);
}

void ObjectMult::OnCmdNPCAttackProjectilePos(std::uint32_t myAgentID, Vec2 aimPosition, bool specialAbility,
                                             bool silenced, bool rubber, int bulletNetID,
                                             std::string bulletStatusEffect) {
    const Ref<Agent> npc = livingNpc(*this, myAgentID);
    if (!npc) {
        return;
    }
    // The other clients learn of this shot from nowhere else; the server's replay is all there is.
    npc->objectMult->AttackProjectilePos(aimPosition, specialAbility, silenced, rubber, bulletNetID,
                                         std::move(bulletStatusEffect));
}

void ObjectMult::OnRpcAttackProjectilePos(Vec2 aimPosition, bool specialAbility, bool silenced, bool rubber,
                                          int bulletNetID, std::string bulletStatusEffect) {
    // The server and the shooter's own client have this shot already, and so has a client whose
    // player holds the shooter under mind control.
    if (gc->serverPlayer || agent->localPlayer || mindControlledHere(*agent)) {
        return;
    }
    AttackProjectilePos(aimPosition, specialAbility, silenced, rubber, bulletNetID, std::move(bulletStatusEffect));
}

void ObjectMult::OnCmdAttackProjectilePosMore(List<Vec2> aimPosition, bool specialAbility, bool silenced, bool rubber,
                                              List<int> bulletNetID) {
    // Has to come before the log line below, which reads bulletNetID[0] and so relies on a list
    // that is not empty.
    if (!threePellets(*this, "CmdAttackProjectilePosMore", aimPosition, bulletNetID)) {
        return;
    }
    logInfo("CmdAttackProjectilePosMore " + std::to_string(bulletNetID[0]));
    // Both lists are copied, as the Rpc sends them again. The NPC form has no second use for them
    // and moves them.
    AttackProjectilePosMore(aimPosition, specialAbility, silenced, rubber, bulletNetID);
    RpcAttackProjectilePosMore(aimPosition, specialAbility, silenced, rubber, bulletNetID);
}

void ObjectMult::OnCmdNPCAttackProjectilePosMore(std::uint32_t myAgentID, List<Vec2> aimPosition, bool specialAbility,
                                                 bool silenced, bool rubber, List<int> bulletNetID) {
    const Ref<Agent> npc = livingNpc(*this, myAgentID);
    // The order decides what is logged: a missing or dead NPC ends the command silently, and only
    // a living one gets its lists counted. The warning names the agent of this hub, the sender's
    // player, not the NPC.
    if (!npc || !threePellets(*this, "CmdNPCAttackProjectilePosMore", aimPosition, bulletNetID)) {
        return;
    }
    npc->objectMult->AttackProjectilePosMore(std::move(aimPosition), specialAbility, silenced, rubber,
                                             std::move(bulletNetID));
}

void ObjectMult::OnRpcAttackProjectilePosMore(List<Vec2> aimPosition, bool specialAbility, bool silenced, bool rubber,
                                              List<int> bulletNetID) {
    if (gc->serverPlayer || agent->localPlayer || mindControlledHere(*agent)) {
        return;
    }
    AttackProjectilePosMore(std::move(aimPosition), specialAbility, silenced, rubber, std::move(bulletNetID));
}

void ObjectMult::OnRpcStartedFireGhostBlaster() {
    // Only the server is left out. There is no localPlayer test as in the replays of shots, so the
    // shooter's own client starts the routine too.
    if (gc->serverPlayer) {
        return;
    }
    agent->start(agent->StartedFire(bulletStatus::GhostBlaster), "StartedFire");
}

// The held beam

void ObjectMult::OnCmdStopHoldAttack() {
    // Sent before the gun is looked for, so the clients hear of the stop even if the server's copy
    // of the agent has no gun.
    RpcStopHoldAttack();
    if (agent->gun) {
        agent->gun->stopHoldAttack = true;
    }
}

void ObjectMult::OnRpcStopHoldAttack() {
    // The local player's client is left out; on the others the flag is raised on their copy of the
    // gun, if there is one.
    if (gc->serverPlayer || agent->localPlayer || !agent->gun) {
        return;
    }
    agent->gun->stopHoldAttack = true;
}

void ObjectMult::OnCmdSendHoldAttackAimPoint(Vec2 myAimPoint) {
    // Passed on first, as with the stop, whether or not the server's copy has a gun to aim.
    RpcSendHoldAttackAimPoint(myAimPoint);
    if (agent->gun) {
        agent->gun->holdAttackAimPoint = flat(myAimPoint);
    }
}

void ObjectMult::OnRpcSendHoldAttackAimPoint(Vec2 myAimPoint) {
    // Unlike the stop, this has no localPlayer test: the point is also written on the client whose
    // player holds the beam.
    if (gc->serverPlayer || !agent->gun) {
        return;
    }
    agent->gun->holdAttackAimPoint = flat(myAimPoint);
}

// Throws

void ObjectMult::OnRpcThrowItemAtObject(std::uint32_t attackObjectID) {
    if (gc->serverPlayer || agent->localPlayer) {
        return;
    }
    const Ref<PlayfieldObject> target = clientThing(*this, attackObjectID);
    if (!target || !agent->melee) {
        return;
    }
    // Throw takes no arguments, so the target must be in place before the call.
    agent->melee->attackObject = target;
    agent->melee->Throw();
}

void ObjectMult::OnRpcThrowItemAtPos(Vec2 aimPosition) {
    if (gc->serverPlayer || agent->localPlayer || mindControlledHere(*agent) || !agent->melee) {
        return;
    }
    // Both fields are written before Throw: the point to aim at, and an empty target in place of
    // one from an earlier attack.
    agent->melee->attackObject = {};
    agent->melee->attackPosition = flat(aimPosition);
    agent->melee->Throw();
}

void ObjectMult::OnCmdThrowItem(std::string itemName, Vec2 aimPosition, int itemNetID, bool noMoreLeft,
                                float throwDist) {
    if (!agent->melee || !agent->inventory) {
        return;
    }
    // Worked out before the record is cleared below. The other way round, a last item that the
    // client's destroy has already removed here could not be proven by that record.
    const bool holds = throwsItsOwn(*agent->inventory, itemName, itemNetID, noMoreLeft);
    // The destroyed record stands for one throw only, whatever becomes of this one.
    agent->inventory->lastDestroyedItem = {};
    if (!holds) {
        logWarning("CmdThrowItem of {} from {}, who holds none, is dropped.", itemName, agent->debugName());
        return;
    }
    agent->melee->attackPosition = flat(aimPosition);
    InvDatabase& inventory = *agent->inventory;
    // Taken before the throw, which may change both the slots and the hand. The shared pointers
    // keep the two records alive for the comparisons that follow it.
    const Shared<InvItem> stack = thrownStack(inventory, itemName, itemNetID);
    const Shared<InvItem> held = inventory.equippedWeapon;
    if (held && held->invItemName == itemName) {
        inventory.ThrowWeapon(true, false, throwDist, itemName);
    } else {
        // Chosen on the client's inventory screen while another weapon stays in its hand: the throw goes from the
        // hand as ever, but what is spent there is a stand-in of the thrown item, and the weapon in hand keeps all it
        // had.
        const Shared<InvItem> standIn = InvItem::Create(itemName, 2);
        inventory.equippedWeapon = standIn;
        inventory.ThrowWeapon(true, false, throwDist, itemName);
        if (inventory.equippedWeapon == standIn) {
            inventory.equippedWeapon = held;
        }
    }
    // What flew comes off this peer's copy of the stack, unless that is the record in hand, which the throw spent.
    // The last one goes with the client's own destroy of it.
    if (stack && stack != held && stack->invItemCount > 1) {
        // A stack of 5 that is not in hand goes down to 4 here. A stack of 1 doesn't get this far
        // and stays until it is destroyed.
        inventory.SubtractFromItemCount(stack, 1, true);
    }
    // Comes last, after the stack has been compared and counted. If no slot has the id any more,
    // because the client's destroy came first, DestroyItem finds nothing and returns.
    if (noMoreLeft) {
        DestroyItem(itemNetID);
    }
}

void ObjectMult::OnCmdNPCThrowItem(std::uint32_t myAgentID, std::string itemName, Vec2 aimPosition, int itemNetID,
                                   bool noMoreLeft, float throwDist) {
    const Ref<Agent> npc = livingNpc(*this, myAgentID);
    if (!npc) {
        return;
    }
    // A plain call on the NPC's hub, not another message: the proof of holding, the hand and the
    // count are then those of the NPC's inventory and not those of the sender's player.
    npc->objectMult->OnCmdThrowItem(std::move(itemName), aimPosition, itemNetID, noMoreLeft, throwDist);
}

}  // namespace gorvanth
