// The four stat modifiers of an agent and of the players' off-map backup agents, and the damage that a client's
// agents deal to world objects, as the network hub passes them on.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/combat/world_lookups.h"
#include "net/object_mult.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using Self = ObjectMult;

/// How a stat is set on the agent, without sending it on again.
using StatSetter = void (Agent::*)(int, bool);

/// Runs the step for a backup agent; a player number without a backup, or any other failure, leaves it unsent.
template <class Step>
void quietly(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

void setStat(const Ref<Agent>& target, StatSetter setter, int value) {
    if (target) {
        ((*target).*setter)(value, false);
    }
}

/// The endurance that a client may set: from the lowest that still leaves a body some health (20) to the robots' 90,
/// the highest that any character has. The other three stats are stored, or make a speed in floats, whatever they are.
constexpr int kLowestEndurance = -3;
constexpr int kHighestEndurance = 90;

/// Whether a client's value fits the stat; an endurance outside its range would make a maximum health of nothing or
/// past what a number holds.
bool fitsStat(const Self& hub, std::string_view call, StatSetter setter, int value) {
    if (setter != &Agent::SetEndurance || (value >= kLowestEndurance && value <= kHighestEndurance)) {
        return true;
    }
    logWarning("{} from {} is dropped: the endurance {} lies outside {} to {}.", call, hub.agent->debugName(), value,
               kLowestEndurance, kHighestEndurance);
    return false;
}

bool holdsItAlready(const Self& hub) {
    return gc->serverPlayer || hub.agent->localPlayer;
}

/// A negative amount of damage would mend what was broken.
bool plausibleDamage(const Self& hub, std::string_view call, int damageVal) {
    if (damageVal >= 0) {
        return true;
    }
    logWarning("{} from {} is dropped: the damage {} is negative.", call, hub.agent->debugName(), damageVal);
    return false;
}

void damage(ObjectReal& object, const Ref<Agent>& hitter, int damageVal) {
    object.lastHitByAgent = hitter;
    if (object.damageAccumulates()) {
        object.setDamageTotal(object.damageTotal() + static_cast<float>(damageVal));
        object.DamagedObject(hitter, toInt(object.damageTotal()));
    } else {
        object.DamagedObject(hitter, damageVal);
    }
}

Ref<ObjectReal> serverObject(const Self& hub, std::uint32_t id) {
    const Ref<Node> node = hub.FindServerLocalObject(id);
    return node ? node->get<ObjectReal>() : Ref<ObjectReal>();
}

}  // namespace

// Backup agents

Ref<Agent> ObjectMult::GetFromBackupAgent() {
    int slot = 0;
    if (agent == gc->backupAgent4) {
        slot = 4;
    } else if (agent == gc->backupAgent3) {
        slot = 3;
    } else if (agent == gc->backupAgent2) {
        slot = 2;
    } else if (agent == gc->backupAgent1) {
        slot = 1;
    }
    for (const Ref<Agent>& player : gc->playerAgentList) {
        if (player && player->playerColor() == slot) {
            return player;
        }
    }
    // A player past the four slots keeps its body in one of the spares, so its stats travel on the hub of the
    // player that holds this one.
    if (slot == 0) {
        for (const Ref<Agent>& player : gc->playerAgentList) {
            if (player && player->playerColor() > 4 && player->myBackupAgent == agent) {
                return player;
            }
        }
    }
    return {};
}

Ref<Agent> ObjectMult::GetBackupAgent() {
    switch (agent->playerColor()) {
        case 1:
            return gc->backupAgent1;
        case 2:
            return gc->backupAgent2;
        case 3:
            return gc->backupAgent3;
        case 4:
            return gc->backupAgent4;
        default:
            // Each peer lends a player past the four slots a spare of its own; the stats land on whichever it is.
            return agent->playerColor() > 4 ? agent->myBackupAgent : Ref<Agent>();
    }
}

// Stat wrappers

#define STAT_WRAPPER(Stat, arg)                                                  \
    void ObjectMult::Set##Stat(int arg) {                                        \
        if (!gc->multiplayerMode) {                                              \
            return;                                                              \
        }                                                                        \
        if (!agent->isBackup) {                                                  \
            if (gc->serverPlayer) {                                              \
                RpcSet##Stat(arg);                                               \
            } else {                                                             \
                CmdSet##Stat(arg);                                               \
            }                                                                    \
            return;                                                              \
        }                                                                        \
        quietly([&] {                                                            \
            const Ref<Agent> owner = GetFromBackupAgent();                       \
            if (!owner || !owner->objectMult) {                                  \
                return;                                                          \
            }                                                                    \
            if (gc->serverPlayer) {                                              \
                owner->objectMult->RpcSet##Stat##Backup(arg);                    \
            } else {                                                             \
                owner->objectMult->CmdSet##Stat##Backup(arg);                    \
            }                                                                    \
        });                                                                      \
    }                                                                            \
    void ObjectMult::OnCmdSet##Stat(int arg) {                                   \
        if (!fitsStat(*this, "CmdSet" #Stat, &Agent::Set##Stat, arg)) {          \
            return;                                                              \
        }                                                                        \
        setStat(agent, &Agent::Set##Stat, arg);                                  \
        RpcSet##Stat(arg);                                                       \
    }                                                                            \
    void ObjectMult::OnRpcSet##Stat(int arg) {                                   \
        if (!holdsItAlready(*this)) {                                            \
            setStat(agent, &Agent::Set##Stat, arg);                              \
        }                                                                        \
    }                                                                            \
    void ObjectMult::OnCmdSet##Stat##Backup(int arg) {                           \
        if (!fitsStat(*this, "CmdSet" #Stat "Backup", &Agent::Set##Stat, arg)) { \
            return;                                                              \
        }                                                                        \
        quietly([&] {                                                            \
            const Ref<Agent> backup = GetBackupAgent();                          \
            if (!backup) {                                                       \
                return;                                                          \
            }                                                                    \
            setStat(backup, &Agent::Set##Stat, arg);                             \
            RpcSet##Stat##Backup(arg);                                           \
        });                                                                      \
    }                                                                            \
    void ObjectMult::OnRpcSet##Stat##Backup(int arg) {                           \
        if (!holdsItAlready(*this)) {                                            \
            quietly([&] { setStat(GetBackupAgent(), &Agent::Set##Stat, arg); }); \
        }                                                                        \
    }

STAT_WRAPPER(Strength, strengthNum)
STAT_WRAPPER(Accuracy, accuracyNum)
STAT_WRAPPER(Endurance, enduranceNum)
STAT_WRAPPER(Speed, speedNum)

#undef STAT_WRAPPER

// Damage to world objects

void ObjectMult::OnCmdDamageObject(std::uint32_t objectID, int damageVal) {
    if (!plausibleDamage(*this, "CmdDamageObject", damageVal)) {
        return;
    }
    if (const Ref<ObjectReal> object = serverObject(*this, objectID)) {
        damage(*object, agent, damageVal);
    }
}

void ObjectMult::OnCmdDamageObjectNPC(std::uint32_t agentID, std::uint32_t objectID, int damageVal) {
    if (!plausibleDamage(*this, "CmdDamageObjectNPC", damageVal)) {
        return;
    }
    const Ref<ObjectReal> object = serverObject(*this, objectID);
    const Ref<Node> hitterNode = object ? FindServerLocalObject(agentID) : Ref<Node>();
    const Ref<Agent> hitter = hitterNode ? hitterNode->get<Agent>() : Ref<Agent>();
    if (hitter) {
        damage(*object, hitter, damageVal);
    }
}

void ObjectMult::OnCmdDamageSimpleObject(Vec2 objectPos, int damageVal) {
    if (!plausibleDamage(*this, "CmdDamageSimpleObject", damageVal)) {
        return;
    }
    if (!onTheFloor(objectPos)) {
        logWarning("CmdDamageSimpleObject from {} is dropped: ({}, {}) lies outside the floor.", agent->debugName(),
                   objectPos.x, objectPos.y);
        return;
    }
    const Ref<ObjectReal> object = simpleObjectAt(objectPos);
    if (!object) {
        return;
    }
    const bool accumulates = object->damageAccumulates();
    damage(*object, agent, damageVal);
    if (accumulates) {
        RpcDamageSimpleObject(objectPos, damageVal);
        gc->OwnCheck(agent, object->node(), "Normal", 1);
    }
}

void ObjectMult::OnRpcDamageSimpleObject(Vec2 objectPos, int damageVal) {
    if (gc->serverPlayer) {
        return;
    }
    if (const Ref<ObjectReal> object = simpleObjectAt(objectPos)) {
        damage(*object, agent, damageVal);
    }
}

}  // namespace gorvanth
