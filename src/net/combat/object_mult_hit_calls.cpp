// Hits that a client saw, where the server decides them: it puts the hit agent or item where the client saw it, runs
// the same hit routine of the weapon as coming from a client, then knocks it back as the client did.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/melee_collider_box.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "items/item.h"
#include "net/combat/world_lookups.h"
#include "net/object_mult.h"
#include "net/remote_call.h"
#include "weapons/bullet.h"
#include "weapons/bullet_hitbox.h"
#include "weapons/fire.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using Self = ObjectMult;

// Turns the radians of std::atan2 into the degrees in which a bullet's rotation is given below.
constexpr float kDegreesPerRadian = 57.29578f;

// Looks up the object of type T under a network id on the server. A missing node gives an empty
// Ref, so the handlers test one result and drop the report when it is empty.
template <class T>
Ref<T> serverFind(const Self& hub, std::uint32_t id) {
    const Ref<Node> node = hub.FindServerLocalObject(id);
    return node ? node->get<T>() : Ref<T>();
}

/// The first live bullet with the id; ids are drawn at random, so two may share one.
Ref<Bullet> findBullet(int bulletNetID) {
    for (const Ref<Bullet>& bullet : gc->bulletList) {
        // The list may hold empty entries, so each is tested before its id is read.
        if (bullet && bullet->bulletNetID == bulletNetID) {
            return bullet;
        }
    }
    return {};
}

// The hit routines log before they test their bullet, so a missing object has to give an empty
// name here.
std::string nameOf(const Ref<PlayfieldObject>& thing) {
    return thing ? thing->node()->debugName() : "";
}

/// A client may only place what it hit somewhere on the floor.
bool placeable(const Self& hub, std::string_view call, Vec2 position) {
    if (onTheFloor(position)) {
        return true;
    }
    logWarning("{} from {} is dropped: ({}, {}) lies outside the floor.", call, hub.agent->debugName(), position.x,
               position.y);
    return false;
}

/// A client places what it hit where it saw it: on the floor, and no farther from where the host has it than the
/// rule of places allows, so a report cannot carry a person or item across the floor.
bool mayMoveTo(const Self& hub, std::string_view call, const Ref<PlayfieldObject>& thing, Vec2 position) {
    // The floor is tested first, so a position outside it is logged and refused without asking the
    // distance rule. The thing must not be empty, which is why callers test it earlier in the same
    // condition.
    return placeable(hub, call, position) && senderMayPlaceThing(call, thing, position);
}

// Sets all three records of the last hitter together. The hit routines call it before the weapon
// runs, so whatever the hit sets off already finds who caused it.
void recordHitter(Agent& hit, const Ref<Agent>& hitter) {
    hit.SetJustHitByAgent(hitter);
    hit.justHitByAgent2 = hitter;
    hit.lastHitByAgent = hitter;
}

// Places the object at once, with depth 0. It checks nothing itself: the handlers have passed the
// position through mayMoveTo by then.
void moveTo(PlayfieldObject& thing, Vec2 position) {
    thing.node()->setPosition({position.x, position.y, 0.0f});
}

// The weapon's hitbox is given the sprite's node as the thing it struck. Without a sprite the
// result is empty, and runMelee and runBullet then do nothing.
Ref<Node> spriteNode(const PlayfieldObject& thing) {
    return thing.objectSprite ? thing.objectSprite->node() : Ref<Node>();
}

// Runs the melee hit as if the hitter's own hitbox had touched the node; the true marks it as
// reported by a client. If the weapon, its hitbox or the node is missing, the hit is skipped
// without a word, but the caller carries on, so a knock-back after it still happens.
void runMelee(const Ref<Agent>& attacker, Ref<Node> hitObject) {
    if (attacker->melee && attacker->melee->meleeHitbox && hitObject) {
        attacker->melee->meleeHitbox->HitObject(std::move(hitObject), true);
    }
}

// The bullet itself must be there, since only its hitbox script and the node are tested. Callers
// return early or branch when findBullet comes back empty.
void runBullet(const Ref<Bullet>& bullet, Ref<Node> hitObject) {
    if (bullet->bulletHitboxScript && hitObject) {
        bullet->bulletHitboxScript->HitObject(std::move(hitObject), true);
    }
}

// A template because agents and items each have their own movement member. The velocity is the one
// the client sent and the strength is its whole number as a float; things that cannot move are
// skipped.
template <class Thing>
void knock(Thing& thing, Vec2 velocity, int strength, const Ref<Agent>& by) {
    if (thing.movement) {
        thing.movement->KnockbackSpecificVelocity(velocity, static_cast<float>(strength), by);
    }
}

/// A body contact that the client reports under `call`: the other agent goes where the client saw it, the sender's
/// body hits it, and it is knocked back as the client knocked it.
void touchAndKnock(Self& hub, std::string_view call, std::uint32_t otherAgentID, int knockBackStrength,
                   Vec2 otherAgentPos, Vec2 myVelocity) {
    // The order of the tests matters: the agent must exist before its place is judged. All of them
    // pass before anything changes, so a refused report leaves the agent where it was.
    const Ref<Agent> other = serverFind<Agent>(hub, otherAgentID);
    if (!other || !mayMoveTo(hub, call, other, otherAgentPos) || !senderMayHit(call, other)) {
        return;
    }
    // Moved before the contact and the knock-back, so both start from where the client saw the
    // agent.
    moveTo(*other, otherAgentPos);
    // A sender without a hitbox script skips the contact but still knocks the other agent back.
    if (hub.agent->agentHitboxScript) {
        hub.agent->agentHitboxScript->HitAgent(other->agentColliderNormalGo, true);
    }
    knock(*other, myVelocity, knockBackStrength, hub.agent);
}

}  // namespace

// The server's side of each report

void ObjectMult::MeleeHitAgent(Ref<Agent> myAgent, Ref<Agent> otherAgent, Vec2 /*knockToPosition*/,
                               int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) {
    recordHitter(*otherAgent, myAgent);
    moveTo(*otherAgent, otherAgentPos);
    runMelee(myAgent, otherAgent->agentSpriteTransform);
    // An agent with this flag is still moved and hit, but gets no knock-back from here.
    if (!otherAgent->testingNewClientLerps) {
        knock(*otherAgent, myVelocity, knockBackStrength, myAgent);
    }
}

// One melee weapon meeting another. It follows the steps of MeleeHitAgent, but what is struck is
// the collider box of the other agent's weapon instead of its body.
void ObjectMult::MeleeHitMelee(Ref<Agent> myAgent, Ref<Agent> otherAgent, Vec2 /*knockToPosition*/,
                               int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) {
    recordHitter(*otherAgent, myAgent);
    moveTo(*otherAgent, otherAgentPos);
    // Each link down to the collider box may be missing. Then no hit runs, yet the other agent has
    // been moved and is still knocked back.
    if (otherAgent->melee && otherAgent->melee->meleeHitbox && otherAgent->melee->meleeHitbox->meleeColliderBox) {
        runMelee(myAgent, otherAgent->melee->meleeHitbox->meleeColliderBox->node());
    }
    knock(*otherAgent, myVelocity, knockBackStrength, myAgent);
}

// Items keep no record of a hitter here; otherwise the steps are the same: move, hit the sprite,
// knock back.
void ObjectMult::MeleeHitItem(Ref<Agent> myAgent, Ref<Item> item, Vec2 /*knockToPosition*/, int knockBackStrength,
                              Vec2 itemPos, Vec2 myVelocity) {
    moveTo(*item, itemPos);
    runMelee(myAgent, spriteNode(*item));
    knock(*item, myVelocity, knockBackStrength, myAgent);
}

void ObjectMult::BulletHitAgent(Ref<Agent> myAgent, Ref<Agent> otherAgent, int bulletNetID, Vec2 /*knockToPosition*/,
                                int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) {
    // The bullet is looked up before anything is changed, so a report whose bullet is already gone
    // leaves the agent unmoved and its last hitter as it was.
    const Ref<Bullet> bullet = findBullet(bulletNetID);
    logInfo("CmdBulletHitAgent " + std::to_string(bulletNetID) + " - " + nameOf(bullet));
    if (!bullet) {
        logInfo("Couldn't find bullet");
        return;
    }
    recordHitter(*otherAgent, myAgent);
    // Strength 0 means a hit without a push, and then the reported position is not used at all.
    // OnCmdBulletHitAgent and its NPC twin rely on this: they skip the place check for strength 0,
    // so this condition and theirs must change together.
    if (knockBackStrength != 0) {
        moveTo(*otherAgent, otherAgentPos);
    }
    runBullet(bullet, otherAgent->agentSpriteTransform);
    if (knockBackStrength != 0) {
        knock(*otherAgent, myVelocity, knockBackStrength, myAgent);
    }
}

// Applies damage that the client gathered over a tick, passing its total on instead of running the
// bullet's hitbox. A missing bullet does not stop it: the aftermath is then given an empty one.
void ObjectMult::BulletHitAgentTickEnd(Ref<Agent> myAgent, Ref<Agent> otherAgent, int bulletNetID, int tickEndDamage,
                                       Vec2 knockToPosition, int /*knockBackStrength*/, Vec2 otherAgentPos) {
    const Ref<Bullet> bullet = findBullet(bulletNetID);
    logInfo("CmdBulletHitAgentTickEnd " + std::to_string(bulletNetID) + " - " + nameOf(bullet));
    recordHitter(*otherAgent, myAgent);
    // Must come before the direction is worked out, because that is measured from the agent's new
    // position.
    moveTo(*otherAgent, otherAgentPos);
    const Vec2 direction = (knockToPosition - otherAgent->node()->position().xy()).normalized();
    // The angle is turned by a quarter so that straight up counts as 0. With the agent at (3, 2)
    // and the target at (3, 5), the direction is (0, 1), atan2 gives 90 degrees and the rotation
    // is 0; a target to the right gives 0 - 90 = -90.
    const float rotation = std::atan2(direction.y, direction.x) * kDegreesPerRadian - 90.0f;
    // Cleared before the aftermath runs, so the agent no longer counts as waiting for a client's
    // figure while it is applied.
    otherAgent->tickEndDamageFromClient = false;
    otherAgent->TickEndAftermath(otherAgent, tickEndDamage, myAgent, bullet, rotation);
}

// The object is not moved or knocked back, so the report carries no position. The hitter is
// recorded before the bullet runs, and only when the bullet is found.
void ObjectMult::BulletHitObjectReal(Ref<Agent> myAgent, Ref<ObjectReal> otherObject, int bulletNetID) {
    const Ref<Bullet> bullet = findBullet(bulletNetID);
    logInfo("CmdBulletHitObjectReal " + std::to_string(bulletNetID) + " - " + nameOf(bullet) + " - " + nameOf(myAgent));
    if (!bullet) {
        return;
    }
    otherObject->lastHitByAgent = myAgent;
    runBullet(bullet, spriteNode(*otherObject));
}

// Serves the reports of players as well as NPCs. The hitter is not used: the hit comes entirely
// from the bullet, and without one nothing happens.
void ObjectMult::BulletHitItemNPC(Ref<Agent> /*myAgent*/, Ref<Item> item, int bulletNetID) {
    if (const Ref<Bullet> bullet = findBullet(bulletNetID)) {
        runBullet(bullet, spriteNode(*item));
    }
}

void ObjectMult::BulletHitFire(Ref<Agent> myAgent, Ref<Fire> fire, int bulletNetID) {
    const Ref<Bullet> bullet = findBullet(bulletNetID);
    logInfo("CmdBulletHitFire " + std::to_string(bulletNetID) + " - " + nameOf(bullet) + " - " + nameOf(fire) + " - " +
            nameOf(myAgent));
    // The one bullet report that still takes effect when its bullet is gone: the fire is then
    // marked as being put out and destroyed directly, so the client and the server agree that it
    // is out.
    if (bullet) {
        runBullet(bullet, fire->node());
        return;
    }
    fire->puttingOutFire = true;
    fire->DestroyMe(true);
}

// Melee reports

void ObjectMult::OnCmdMeleeHitAgent(std::uint32_t otherAgentNetID, Vec2 knockToPosition, int knockBackStrength,
                                    Vec2 otherAgentPos, Vec2 myVelocity) {
    // In the reports without an NPC id, the hitter is always the hub's own agent. The id names
    // what was hit, and an unknown one drops the report before anything is moved.
    const Ref<Agent> hit = serverFind<Agent>(*this, otherAgentNetID);
    if (!hit || !mayMoveTo(*this, "CmdMeleeHitAgent", hit, otherAgentPos) || !senderMayHit("CmdMeleeHitAgent", hit)) {
        return;
    }
    logInfo("CmdMeleeHitAgent " + nameOf(agent) + " - " + nameOf(hit));
    MeleeHitAgent(agent, hit, knockToPosition, knockBackStrength, otherAgentPos, myVelocity);
}

void ObjectMult::OnCmdMeleeHitAgentNPC(std::uint32_t myAgentNetID, std::uint32_t otherAgentNetID, Vec2 knockToPosition,
                                       int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) {
    const Ref<Agent> npc = serverFind<Agent>(*this, myAgentNetID);
    // The second lookup runs only if the first succeeded, so testing the last result alone covers
    // both agents. The other NPC handlers chain their lookups in the same way, some in the
    // opposite order.
    const Ref<Agent> hit = npc ? serverFind<Agent>(*this, otherAgentNetID) : Ref<Agent>();
    if (!hit || !mayMoveTo(*this, "CmdMeleeHitAgentNPC", hit, otherAgentPos)) {
        return;
    }
    logInfo("CmdMeleeHitAgentNPC " + nameOf(npc) + " - " + nameOf(hit));
    MeleeHitAgent(npc, hit, knockToPosition, knockBackStrength, otherAgentPos, myVelocity);
}

void ObjectMult::OnCmdMeleeHitMelee(std::uint32_t otherAgentNetID, Vec2 knockToPosition, int knockBackStrength,
                                    Vec2 otherAgentPos, Vec2 myVelocity) {
    // The id names the agent that holds the other weapon, not the weapon, so the checks of place
    // and of hitting apply to that agent.
    const Ref<Agent> other = serverFind<Agent>(*this, otherAgentNetID);
    if (!other || !mayMoveTo(*this, "CmdMeleeHitMelee", other, otherAgentPos) ||
        !senderMayHit("CmdMeleeHitMelee", other)) {
        return;
    }
    MeleeHitMelee(agent, other, knockToPosition, knockBackStrength, otherAgentPos, myVelocity);
}

void ObjectMult::OnCmdMeleeHitMeleeNPC(std::uint32_t myAgentNetID, std::uint32_t otherAgentNetID, Vec2 knockToPosition,
                                       int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) {
    const Ref<Agent> npc = serverFind<Agent>(*this, myAgentNetID);
    const Ref<Agent> other = npc ? serverFind<Agent>(*this, otherAgentNetID) : Ref<Agent>();
    if (!other || !mayMoveTo(*this, "CmdMeleeHitMeleeNPC", other, otherAgentPos)) {
        return;
    }
    MeleeHitMelee(npc, other, knockToPosition, knockBackStrength, otherAgentPos, myVelocity);
}

void ObjectMult::OnCmdMeleeHitObjectReal(std::uint32_t otherObjectNetID) {
    const Ref<ObjectReal> object = serverFind<ObjectReal>(*this, otherObjectNetID);
    if (!object) {
        return;
    }
    // Recorded before the swing, so the object already knows its hitter if the hit breaks it.
    object->lastHitByAgent = agent;
    runMelee(agent, spriteNode(*object));
}

void ObjectMult::OnCmdMeleeHitObjectRealNPC(std::uint32_t myAgentNetID, std::uint32_t otherObjectNetID) {
    // The object is looked up first here and the NPC second, so a found NPC means that the object
    // was found too.
    const Ref<ObjectReal> object = serverFind<ObjectReal>(*this, otherObjectNetID);
    const Ref<Agent> npc = object ? serverFind<Agent>(*this, myAgentNetID) : Ref<Agent>();
    if (!npc) {
        return;
    }
    object->lastHitByAgent = npc;
    runMelee(npc, spriteNode(*object));
}

void ObjectMult::OnCmdMeleeHitItem(std::uint32_t itemNetID, Vec2 knockToPosition, int knockBackStrength, Vec2 itemPos,
                                   Vec2 myVelocity) {
    // Only the place is checked for an item; senderMayHit is asked about agents.
    const Ref<Item> item = serverFind<Item>(*this, itemNetID);
    if (!item || !mayMoveTo(*this, "CmdMeleeHitItem", item, itemPos)) {
        return;
    }
    MeleeHitItem(agent, item, knockToPosition, knockBackStrength, itemPos, myVelocity);
}

void ObjectMult::OnCmdMeleeHitItemNPC(std::uint32_t myAgentNetID, std::uint32_t itemNetID, Vec2 knockToPosition,
                                      int knockBackStrength, Vec2 itemPos, Vec2 myVelocity) {
    const Ref<Item> item = serverFind<Item>(*this, itemNetID);
    const Ref<Agent> npc = item ? serverFind<Agent>(*this, myAgentNetID) : Ref<Agent>();
    if (!npc || !mayMoveTo(*this, "CmdMeleeHitItemNPC", item, itemPos)) {
        return;
    }
    MeleeHitItem(npc, item, knockToPosition, knockBackStrength, itemPos, myVelocity);
}

void ObjectMult::OnCmdMeleeHitWall(Vec2 wallPos) {
    if (!placeable(*this, "CmdMeleeHitWall", wallPos)) {
        return;
    }
    // Walls are found by position, not by id: whatever node tagged as a wall overlaps the point is
    // struck. If none is there any more, the swing does nothing.
    if (const Ref<Node> wall = gc->tileInfo->IsOverlapping(wallPos, "Wall")) {
        runMelee(agent, wall);
    }
}

void ObjectMult::OnCmdMeleeHitWallNPC(std::uint32_t myAgentNetID, Vec2 wallPos) {
    const Ref<Agent> npc = serverFind<Agent>(*this, myAgentNetID);
    if (!npc || !placeable(*this, "CmdMeleeHitWallNPC", wallPos)) {
        return;
    }
    // The same search as for a player's swing, but it is the NPC's weapon that hits.
    if (const Ref<Node> wall = gc->tileInfo->IsOverlapping(wallPos, "Wall")) {
        runMelee(npc, wall);
    }
}

// Shows a hit on the clients that merely watch this agent. The server and the agent's own client
// leave at once, and the rest call FakeHit where the real reports call HitObject.
void ObjectMult::OnRpcMeleeHitObjectFake(std::uint32_t objectID) {
    if (gc->serverPlayer || agent->localPlayer) {
        return;
    }
    const Ref<Node> node = FindClientLocalObject(objectID);
    const Ref<PlayfieldObject> thing = node ? node->get<PlayfieldObject>() : Ref<PlayfieldObject>();
    if (!thing || !agent->melee || !agent->melee->meleeHitbox) {
        return;
    }
    const Ref<Agent> hitAgent = thing.as<Agent>();
    // An agent is struck at its sprite transform, any other object at the node of its sprite, the
    // same nodes that the real hits use.
    const Ref<Node> hitObject = hitAgent ? hitAgent->agentSpriteTransform : spriteNode(*thing);
    if (hitObject) {
        agent->melee->meleeHitbox->FakeHit(hitObject);
    }
}

// Runs just the aftermath of a swing, with no move, knock-back or HitObject. The melee type is
// passed on as the client sent it.
void ObjectMult::OnCmdMeleeHitAftermath(std::uint32_t otherAgentNetID, std::string meleeType) {
    const Ref<Agent> hit = serverFind<Agent>(*this, otherAgentNetID);
    if (!hit || !agent->melee || !agent->melee->meleeHitbox || !senderMayHit("CmdMeleeHitAftermath", hit)) {
        return;
    }
    agent->melee->meleeHitbox->HitAftermath(hit->agentSpriteTransform, true, hit, std::move(meleeType));
}

void ObjectMult::OnRpcMeleeHitAftermath(std::uint32_t otherAgentNetID, std::string meleeType) {
    // The opposite of the fake hit: this one runs only on the client whose own player swung, and
    // every other peer ignores it.
    if (gc->serverPlayer || !agent->localPlayer) {
        return;
    }
    const Ref<Node> node = FindClientLocalObject(otherAgentNetID);
    const Ref<Agent> hit = node ? node->get<Agent>() : Ref<Agent>();
    if (!hit || !agent->melee || !agent->melee->meleeHitbox) {
        return;
    }
    agent->melee->meleeHitbox->HitAftermath(hit->agentSpriteTransform, true, hit, std::move(meleeType));
}

// Bullet reports

void ObjectMult::OnCmdBulletHitAgent(std::uint32_t otherAgentNetID, int bulletNetID, Vec2 knockToPosition,
                                     int knockBackStrength, Vec2 otherAgentPos, Vec2 myVelocity) {
    const Ref<Agent> hit = serverFind<Agent>(*this, otherAgentNetID);
    // The place is judged only when there is a push. With strength 0 a position far off does not
    // drop the report, because BulletHitAgent then never moves the agent; whether the sender may
    // hit is asked in both cases.
    if (!hit || (knockBackStrength != 0 && !mayMoveTo(*this, "CmdBulletHitAgent", hit, otherAgentPos)) ||
        !senderMayHit("CmdBulletHitAgent", hit)) {
        return;
    }
    BulletHitAgent(agent, hit, bulletNetID, knockToPosition, knockBackStrength, otherAgentPos, myVelocity);
}

void ObjectMult::OnCmdBulletHitAgentNPC(std::uint32_t myAgentID, std::uint32_t otherAgentNetID, int bulletNetID,
                                        Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos,
                                        Vec2 myVelocity) {
    const Ref<Agent> hit = serverFind<Agent>(*this, otherAgentNetID);
    const Ref<Agent> npc = hit ? serverFind<Agent>(*this, myAgentID) : Ref<Agent>();
    // The same exception for strength 0 as in the player's report, applied to the agent that was
    // hit and not to the NPC.
    if (!npc || (knockBackStrength != 0 && !mayMoveTo(*this, "CmdBulletHitAgentNPC", hit, otherAgentPos))) {
        return;
    }
    BulletHitAgent(npc, hit, bulletNetID, knockToPosition, knockBackStrength, otherAgentPos, myVelocity);
}

void ObjectMult::OnCmdBulletHitAgentTickEnd(std::uint32_t otherAgentNetID, int bulletNetID, int tickEndDamage,
                                            Vec2 knockToPosition, int knockBackStrength, Vec2 otherAgentPos) {
    const Ref<Agent> hit = serverFind<Agent>(*this, otherAgentNetID);
    // Unlike the plain bullet hit, the place is checked whatever the strength, because
    // BulletHitAgentTickEnd always moves the agent.
    if (!hit || !mayMoveTo(*this, "CmdBulletHitAgentTickEnd", hit, otherAgentPos) ||
        !senderMayHit("CmdBulletHitAgentTickEnd", hit)) {
        return;
    }
    BulletHitAgentTickEnd(agent, hit, bulletNetID, tickEndDamage, knockToPosition, knockBackStrength, otherAgentPos);
}

void ObjectMult::OnCmdBulletHitAgentTickEndNPC(std::uint32_t myAgentID, std::uint32_t otherAgentNetID, int bulletNetID,
                                               int tickEndDamage, Vec2 knockToPosition, int knockBackStrength,
                                               Vec2 otherAgentPos) {
    const Ref<Agent> hit = serverFind<Agent>(*this, otherAgentNetID);
    const Ref<Agent> npc = hit ? serverFind<Agent>(*this, myAgentID) : Ref<Agent>();
    if (!npc || !mayMoveTo(*this, "CmdBulletHitAgentTickEndNPC", hit, otherAgentPos)) {
        return;
    }
    // The strength is handed on for the sake of the shared signature; the routine does not read
    // it.
    BulletHitAgentTickEnd(npc, hit, bulletNetID, tickEndDamage, knockToPosition, knockBackStrength, otherAgentPos);
}

void ObjectMult::OnCmdBulletHitObjectReal(std::uint32_t otherObjectNetID, int bulletNetID) {
    if (const Ref<ObjectReal> object = serverFind<ObjectReal>(*this, otherObjectNetID)) {
        BulletHitObjectReal(agent, object, bulletNetID);
    }
}

void ObjectMult::OnCmdBulletHitObjectRealNPC(std::uint32_t myAgentID, std::uint32_t otherObjectNetID, int bulletNetID) {
    const Ref<ObjectReal> object = serverFind<ObjectReal>(*this, otherObjectNetID);
    const Ref<Agent> npc = object ? serverFind<Agent>(*this, myAgentID) : Ref<Agent>();
    if (npc) {
        BulletHitObjectReal(npc, object, bulletNetID);
    }
}

void ObjectMult::OnCmdBulletHitItem(std::uint32_t itemNetID, int bulletNetID) {
    // No position is sent, so finding the item is enough; a missing bullet is dealt with further
    // in.
    if (const Ref<Item> item = serverFind<Item>(*this, itemNetID)) {
        BulletHitItemNPC(agent, item, bulletNetID);
    }
}

void ObjectMult::OnCmdBulletHitItemNPC(std::uint32_t myAgentID, std::uint32_t itemNetID, int bulletNetID) {
    const Ref<Item> item = serverFind<Item>(*this, itemNetID);
    const Ref<Agent> npc = item ? serverFind<Agent>(*this, myAgentID) : Ref<Agent>();
    if (npc) {
        BulletHitItemNPC(npc, item, bulletNetID);
    }
}

void ObjectMult::OnCmdBulletHitFire(std::uint32_t fireNetID, int bulletNetID) {
    // Only the fire has to exist at this point. The bullet may be gone, since BulletHitFire has
    // its own way of putting the fire out.
    if (const Ref<Fire> fire = serverFind<Fire>(*this, fireNetID)) {
        BulletHitFire(agent, fire, bulletNetID);
    }
}

void ObjectMult::OnCmdBulletHitFireNPC(std::uint32_t myAgentID, std::uint32_t fireNetID, int bulletNetID) {
    const Ref<Fire> fire = serverFind<Fire>(*this, fireNetID);
    const Ref<Agent> npc = fire ? serverFind<Agent>(*this, myAgentID) : Ref<Agent>();
    if (npc) {
        BulletHitFire(npc, fire, bulletNetID);
    }
}

// Here the wall comes by network id, where the melee report gives a position. No hitter is needed,
// as the bullet's own script does the hit, and the bullet is searched for only once the wall is
// found.
void ObjectMult::OnCmdBulletHitWall(std::uint32_t wallNetID, int bulletNetID) {
    const Ref<Node> wall = FindServerLocalObject(wallNetID);
    const Ref<Bullet> bullet = wall ? findBullet(bulletNetID) : Ref<Bullet>();
    if (bullet) {
        runBullet(bullet, wall);
    }
}

// Body contact

void ObjectMult::OnCmdAgentTouchAgent(std::uint32_t otherAgentID) {
    // The plain touch runs the contact alone: the other agent is neither moved nor knocked back,
    // so there is no place to check.
    const Ref<Agent> other = serverFind<Agent>(*this, otherAgentID);
    if (other && agent->agentHitboxScript && senderMayHit("CmdAgentTouchAgent", other)) {
        agent->agentHitboxScript->HitAgent(other->agentColliderNormalGo, true);
    }
}

void ObjectMult::OnCmdAgentTouchAgent2(std::uint32_t otherAgentID, Vec2 /*knockToPosition*/, int knockBackStrength,
                                       Vec2 otherAgentPos, Vec2 myVelocity) {
    // The target position is left out, since the push follows from the velocity. The name of the
    // call is passed along so that a refusal is logged under the right report.
    touchAndKnock(*this, "CmdAgentTouchAgent2", otherAgentID, knockBackStrength, otherAgentPos, myVelocity);
}

void ObjectMult::OnCmdAgentTouchAgent3(std::uint32_t otherAgentID, Vec2 /*knockToPosition*/, int knockBackStrength,
                                       Vec2 otherAgentPos, float /*specificAngle*/, Vec2 myVelocity) {
    // Does the same as the second form; the extra angle is accepted but has no effect on the push.
    touchAndKnock(*this, "CmdAgentTouchAgent3", otherAgentID, knockBackStrength, otherAgentPos, myVelocity);
}

}  // namespace gorvanth
