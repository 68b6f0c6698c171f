// Relations, ownership checks and slave owners where their calls arrive. The server alone decides relations; a client
// applies the server's word once both agents exist there, and reports the acts that the server must judge.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "items/item.h"
#include "net/agents/agent_call_rules.h"
#include "net/object_mult.h"
#include "net/remote_call.h"
#include "weapons/fire.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using agentcalls::clientAgent;
using agentcalls::serverAgent;

constexpr float kRelationWaitLimit = 5;  // seconds of game time
constexpr float kSlaveLookInterval = 0.1F;

/// The kinds of ownership check as they travel, from 1; 0 is any other kind.
constexpr std::string_view kOwnCheckKinds[] = {"AgentBody", "Door",  "Fire",     "Explosion",
                                               "Security",  "Agent", "Operating"};

// The number is the place in the table plus one: "Door" stands second and travels as 2, and an
// unlisted kind travels as 0. Both ends read the same table, so a change in its order changes what
// the numbers mean.
int ownCheckNumOf(std::string_view kind) {
    const auto found = std::ranges::find(kOwnCheckKinds, kind);
    return found != std::end(kOwnCheckKinds) ? static_cast<int>(found - std::begin(kOwnCheckKinds)) + 1 : 0;
}

// The way back: 2 gives "Door", while 0, a negative number or 8 gives an empty string, so a number
// from the network never reaches outside the table.
std::string ownCheckKindOf(int number) {
    return number >= 1 && number <= static_cast<int>(std::size(kOwnCheckKinds))
               ? std::string(kOwnCheckKinds[number - 1])
               : std::string();
}

/// The playfield object that a sprite's node belongs to.
Ref<PlayfieldObject> spriteOwner(const Ref<Node>& node) {
    // The sprite's own links are tried first, from the general one to the special ones. Only a
    // node without a sprite, or with none of the links set, goes on to the search among its
    // parents.
    if (const Ref<ObjectSprite> sprite = node->get<ObjectSprite>()) {
        if (sprite->playFieldObject) {
            return sprite->playFieldObject;
        }
        if (sprite->agent) {
            return sprite->agent;
        }
        if (sprite->objectReal) {
            return sprite->objectReal;
        }
    }
    // The climb starts above the node itself, and the nearest ancestor that is a playfield object
    // wins.
    for (Ref<Node> up = node->parent(); up; up = up->parent()) {
        if (const Ref<PlayfieldObject> owner = up->get<PlayfieldObject>()) {
            return owner;
        }
    }
    return {};
}

// 0 means that there is no object; OnCmdOwnCheck looks for exactly that value.
std::uint32_t idOf(const Ref<PlayfieldObject>& thing) {
    return thing ? thing->objectNetID : 0;
}

std::string text(Vec2 position) {
    return fmt::format("({}, {})", position.x, position.y);
}

// The link is kept on both sides, and the two lists have to agree. Whoever removes it has to do so
// in both, as OnRpcChangeSlaveOwners does.
void linkSlave(const Ref<Agent>& slave, const Ref<Agent>& owner) {
    slave->slaveOwners.add(owner);
    owner->slavesOwned.add(slave);
}

}  // namespace

// Wrappers

void ObjectMult::OwnCheck(Ref<Node> affectedObject, std::string ownCheckType, int strikes, Ref<Fire> fire) {
    const int kind = ownCheckNumOf(ownCheckType);
    // -1 stands for no fire, and CmdOwnCheck2 skips its search on that value.
    const int fireID = fire ? fire->fireNetID : -1;
    std::uint32_t id = 0;
    if (affectedObject) {
        // The tag tells where the network id is to be found. With an unknown tag, or no object at
        // all, the id stays 0 and the server ends the check without judging anyone.
        const std::string& tag = affectedObject->tag;
        if (tag == "ObjectRealSprite") {
            id = idOf(spriteOwner(affectedObject));
        } else if (tag == "ObjectReal") {
            id = idOf(affectedObject->get<ObjectReal>());
        } else if (tag == "Item") {
            id = idOf(affectedObject->get<Item>());
        } else if (tag == "Wall") {
            // A wall is named by its position and not by an id, and the server looks up the wall
            // there. The return keeps the ordinary check from being sent as well.
            CmdOwnCheckWall(affectedObject->position().xy(), kind, strikes, fireID);
            return;
        } else if (tag == "AgentSprite") {
            id = idOf(spriteOwner(affectedObject));
        } else if (tag == "Agent") {
            id = idOf(affectedObject->get<Agent>());
        }
    }
    CmdOwnCheck(id, kind, strikes, fireID);
}

void ObjectMult::OwnCheckPosition(Vec2 myPosition, int strikes) {
    logInfo("CmdOwnCheckPosition: {} - {}", text(myPosition), strikes);
    CmdOwnCheckPosition(myPosition, strikes);
}

void ObjectMult::ChangeSlaveOwners(Ref<Agent> myAgent) {
    if (!gc->multiplayerMode || !gc->serverPlayer) {
        return;
    }
    List<std::uint32_t> owners;
    for (const Ref<Agent> owner : myAgent->slaveOwners) {
        // An owner that is gone is sent as 0 and not left out, so the list keeps its length and
        // order.
        owners.add(owner ? owner->objectNetID : 0);
    }
    RpcChangeSlaveOwners(myAgent->objectNetID, owners);
}

// Relations

void ObjectMult::OnRpcSetRel(std::uint32_t otherAgentID, int relType, bool justHitByAgent3) {
    if (!gc->serverPlayer) {
        // The other agent may not exist on this client yet, so the change waits in a routine and
        // does not hold up the call.
        start(SetRelWhenAgentSpawned(otherAgentID, GetRelFromInt(relType), justHitByAgent3), "SetRelWhenAgentSpawned");
    }
}

Routine ObjectMult::SetRelWhenAgentSpawned(std::uint32_t otherAgentID, std::string newRel, bool justHitByAgent3) {
    float timeWaited = 0;
    Ref<Node> otherObject;
    for (;;) {
        otherObject = FindClientLocalObject(otherAgentID);
        timeWaited += Time::deltaTime();
        co_await nextFrame();
        // The test comes after the frame's pause, so even an agent that is there from the start
        // costs one frame. At 0.02 seconds a frame, the search gives up after about 250 tries.
        if (otherObject || timeWaited >= kRelationWaitLimit) {
            break;
        }
    }
    if (!otherObject) {
        co_return;
    }
    const Ref<Agent> other = otherObject->get<Agent>();
    // A node that exists may still not have finished starting. Both agents have to be ready before
    // a relation is set, and the wait also ends if either of them disappears, which the next test
    // catches.
    while (agent && other && !(agent->didStartReal && other->didStartReal)) {
        co_await nextFrame();
    }
    if (!agent || !other) {
        co_return;
    }
    // The flag is raised only around the one SetRel below and lowered right after it, so later
    // changes of relation do not take it for their own.
    if (justHitByAgent3) {
        agent->justHitByAgent3 = true;
    }
    agent->relationships->SetRel(other, newRel, true);
    agent->justHitByAgent3 = false;
}

// Ownership checks

void ObjectMult::OnCmdOwnCheckPosition(Vec2 myPosition, int strikes) {
    gc->OwnCheckPosition(agent, myPosition, strikes);
}

void ObjectMult::OnCmdOwnCheck(std::uint32_t affectedObjectID, int ownCheckNum, int strikes, int fireID) {
    // An id of 0 is not looked up; the empty node goes on and ends the check in CmdOwnCheck2.
    const Ref<Node> affected = affectedObjectID != 0 ? FindServerLocalObject(affectedObjectID) : Ref<Node>();
    CmdOwnCheck2(affected, ownCheckNum, strikes, fireID);
}

void ObjectMult::OnCmdOwnCheckWall(Vec2 wallPos, int ownCheckNum, int strikes, int fireID) {
    // The server finds the wall on its own map. If none lies at that place, the node is empty and
    // the check ends there.
    CmdOwnCheck2(gc->tileInfo->IsOverlapping(wallPos, "Wall"), ownCheckNum, strikes, fireID);
}

void ObjectMult::CmdOwnCheck2(Ref<Node> affectedObject, int ownCheckNum, int strikes, int fireID) {
    Ref<Fire> fire;
    // The fire is found again by its number. If it has gone out in the meantime the reference
    // stays empty, and the check goes on without a fire.
    if (fireID != -1) {
        for (int i = 0; i < gc->firesList.size(); i++) {
            if (gc->firesList[i] && gc->firesList[i]->fireNetID == fireID) {
                fire = gc->firesList[i];
                break;
            }
        }
    }
    const std::string kind = ownCheckKindOf(ownCheckNum);
    if (!affectedObject) {
        return;
    }
    // Both paths, by id and by wall position, meet here, and the one who is judged is the agent of
    // the hub that received the call.
    gc->OwnCheck(agent, affectedObject, kind, strikes, fire);
}

void ObjectMult::OnCmdOwnCheckSlaveOwners(std::uint32_t slaveID) {
    if (const Ref<Agent> slave = serverAgent(*this, slaveID)) {
        start(slave->agentInteractions->OwnCheckSlaveOwners(slave, agent), "OwnCheckSlaveOwners");
    }
}

void ObjectMult::OnCmdFollowerAlert(std::uint32_t otherAgentID) {
    // The other side of a fight of the sender's player; another player is one only while players may fight.
    const Ref<Agent> other = serverAgent(*this, otherAgentID);
    if (other && senderMayHit("CmdFollowerAlert", other)) {
        agent->relationships->FollowerAlert(other);
    }
}

// Slave owners

void ObjectMult::OnRpcChangeSlaveOwners(std::uint32_t myAgentID, List<std::uint32_t> slaveOwnerArray) {
    if (gc->serverPlayer) {
        return;
    }
    const Ref<Agent> slave = clientAgent(*this, myAgentID);
    if (!slave) {
        return;
    }
    // The former owners let go of the slave before the list is cleared, since that list is the
    // only record here of whom to visit.
    for (const Ref<Agent> owner : slave->slaveOwners) {
        if (owner) {
            owner->slavesOwned.remove(slave);
        }
    }
    slave->slaveOwners.clear();
    for (const std::uint32_t ownerID : slaveOwnerArray) {
        // An owner that this client cannot find is skipped and the rest are linked. The new list
        // replaces the old one completely, so an empty array leaves the slave without owners.
        if (const Ref<Agent> owner = clientAgent(*this, ownerID)) {
            linkSlave(slave, owner);
        }
    }
}

void ObjectMult::OnTargetRetrieveAllSlaveOwners(Shared<NetworkConnection> connection, std::uint32_t myAgentID,
                                                List<std::uint32_t> slaveOwnerArray) {
    (void)connection;
    if (!gc->serverPlayer) {
        // Where OnRpcChangeSlaveOwners drops a call for a slave that is not here, this one waits
        // for it to appear.
        start(WaitForSlaveToSpawn(myAgentID, std::move(slaveOwnerArray)), "WaitForSlaveToSpawn");
    }
}

Routine ObjectMult::WaitForSlaveToSpawn(std::uint32_t myAgentID, List<std::uint32_t> slaveOwnerArray) {
    for (;;) {
        const Ref<Agent> slave = clientAgent(*this, myAgentID);
        // The pause comes after each look, whether it succeeds or not, so linking starts a tenth
        // of a second after the slave is found at the earliest.
        co_await seconds(kSlaveLookInterval);
        if (slave) {
            for (const std::uint32_t ownerID : slaveOwnerArray) {
                // Each owner is awaited in a routine of its own, so one that appears late does not
                // hold up the links to the others.
                start(WaitForSlaveOwnerToSpawn(slave, ownerID), "WaitForSlaveOwnerToSpawn");
            }
            co_return;
        }
    }
}

Routine ObjectMult::WaitForSlaveOwnerToSpawn(Ref<Agent> myAgent, std::uint32_t mySlaveOwnerID) {
    for (;;) {
        const Ref<Agent> owner = clientAgent(*this, mySlaveOwnerID);
        co_await seconds(kSlaveLookInterval);
        // Both are tested after the pause, because either may have gone while it lasted. The link
        // is made once, and the routine ends with it.
        if (owner && myAgent) {
            linkSlave(myAgent, owner);
            co_return;
        }
    }
}

}  // namespace gorvanth
