// The wiring of a building: triggers that fire its traps, and switches that work its machines.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "net/object_mult.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/trap_door.h"
#include "world/objects/hazards/crusher.h"
#include "world/objects/hazards/fire_spewer.h"
#include "world/objects/hazards/flame_grate.h"
#include "world/objects/hazards/gas_vent.h"
#include "world/objects/hazards/laser_emitter.h"
#include "world/objects/hazards/saw_blade.h"
#include "world/objects/hazards/turret.h"
#include "world/objects/machines/safe.h"
#include "world/objects/machines/security_cam.h"
#include "world/objects/object_real.h"
#include "world/tiles/switch_floor.h"

namespace gorvanth {
namespace {

// Carries a trigger's or switch's action to the objects wired to it. FindTraps gathers the traps
// that share a trigger's extraVar, and TrapOperate later fires one kind of them, so it does
// nothing until FindTraps has filled the lists. SwitchLinkOperate starts a routine per object,
// which looks the object up in kSwitchLinks and hands a SwitchCommand to the matching function.
// Both paths use IsLinkedTo to decide what belongs together.
struct SwitchCommand {
    Ref<ObjectReal> source;
    Ref<ObjectReal> target;
    /// "On", "Off", or empty to toggle.
    std::string_view state;
    Ref<Agent> agent;

    void tellOtherPeers(std::string action) const {
        if (agent) {
            agent->objectMult->ObjectAction(target->objectNetID, std::move(action));
        }
    }
};

// A door whose wasLocked is false ignores the command, so a switch cannot start locking ordinary
// doors nearby. A toggle changes the lock alone, while "On" and "Off" also close or open the door.
void switchDoor(const SwitchCommand& command) {
    const Ref<Door> door = command.target.as<Door>();
    if (!door->wasLocked()) {
        return;
    }
    if (command.state.empty()) {
        door->ToggleLock();
    } else if (command.state == "On") {
        door->Lock();
        door->CloseDoor(command.agent, true);
    } else if (command.state == "Off") {
        if (door->placedDetonatorInitial() == 1) {
            door->Disarm();
        } else {
            door->Unlock();
        }
        door->OpenDoor(command.agent, true);
    }
}

void pressPlate(const SwitchCommand& command) {
    command.target.as<SwitchFloor>()->SwitchOn(command.agent);
}

void releaseGas(const SwitchCommand& command) {
    command.target.as<GasVent>()->Operate(command.agent);
}

void openTrapDoor(const SwitchCommand& command) {
    command.tellOtherPeers("OpenTrapDoor");
    command.target.as<TrapDoor>()->OpenTrapDoor(false, false, true);
}

void crush(const SwitchCommand& command) {
    command.tellOtherPeers("Crush");
    // The agent handed on is the one interacting with the source, which need not be the agent in
    // the command.
    command.target.as<Crusher>()->Crush(command.source->interactingAgent);
}

void switchLaser(const SwitchCommand& command) {
    const Ref<LaserEmitter> emitter = command.target.as<LaserEmitter>();
    // Which field holds the partner depends on which end of the pair this is. An emitter whose
    // partner is missing or destroyed ignores the command.
    const Ref<LaserEmitter> partner =
        emitter->isOtherEmitter() ? emitter->originalLaserEmitter : emitter->otherLaserEmitter;
    if (!partner || partner->destroyed()) {
        return;
    }
    if (command.state.empty()) {
        emitter->ToggleLaser();
    } else if (command.state == "On") {
        emitter->LaserOn();
    } else if (command.state == "Off") {
        emitter->LaserOff();
    }
}

// Toggling goes through the concrete type, hence the template. A state other than empty, "On" or
// "Off" matches no branch and changes nothing.
template <class Machine>
void switchPower(const SwitchCommand& command) {
    if (command.state.empty()) {
        command.target.as<Machine>()->ToggleFunctional();
    } else if (command.state == "On") {
        command.target->MakeFunctional();
    } else if (command.state == "Off") {
        command.target->MakeNonFunctional(nullptr);
    }
}

void unlockSafe(const SwitchCommand& command) {
    command.target.as<Safe>()->UnlockSafe();
}

struct SwitchLink {
    std::string_view kind;
    std::string_view type;
    void (*operate)(const SwitchCommand&);
    /// Left out of a command that is meant for everything.
    bool onlyByName = false;
};

// One object may match several rows. A Crusher crushes on "CrushersOperate" and switches power on
// "Crushers"; an empty type reaches only its power row, because the other is onlyByName.
constexpr SwitchLink kSwitchLinks[] = {
    {"Door", "Doors", switchDoor},
    {"SwitchFloor", "SwitchFloors", pressPlate},
    {"GasVent", "GasVents", releaseGas},
    {"TrapDoor", "TrapDoors", openTrapDoor},
    {"Crusher", "CrushersOperate", crush, true},
    {"LaserEmitter", "LaserEmitters", switchLaser},
    {"FireSpewer", "FireSpewers", switchPower<FireSpewer>},
    {"SecurityCam", "SecurityCams", switchPower<SecurityCam>},
    {"Turret", "Turrets", switchPower<Turret>},
    {"SawBlade", "SawBlades", switchPower<SawBlade>},
    {"Crusher", "Crushers", switchPower<Crusher>},
    {"FlameGrate", "FlameGrates", switchPower<FlameGrate>},
    {"Safe", "Safes", unlockSafe},
};

}  // namespace

// Sector 0 never links: without that test, objects of different chunks would be wired together
// just for both having 0.
bool ObjectReal::IsLinkedTo(Ref<PlayfieldObject> other) const {
    return other->startingChunk() == startingChunk() ||
           (startingSector() != 0 && other->startingSector() == startingSector());
}

Routine ObjectReal::FindTraps() {
    co_await WaitForChunkAfterFrame();
    for (const Ref<ObjectReal> other : gc->objectRealList) {
        if (IsLinkedTo(other) && other->extraVar == extraVar &&
            oneOf(other->objectName(),
                  {"DartTrap", "Crusher", "TrapDoor", "Turret", "FireSpewer", "FlameGrate", "GasVent"})) {
            potentialTrapTypes.add(other->objectName());
            potentialTraps.add(other);
        }
    }
    if (const Ref<LaserEmitter> emitter = Ref<ObjectReal>(this).as<LaserEmitter>()) {
        emitter->SetupAfterLoadComplete();
    }
}

void ObjectReal::TrapOperate(Ref<Agent> myAgent) {
    if (potentialTraps.empty()) {
        return;
    }
    // FindTraps adds to both lists once per trap, so an index into one fits the other. Kinds are
    // weighted by number: with three turrets and one crusher, three of the four entries say
    // "Turret".
    const std::string kind = potentialTrapTypes[rng::range(0, potentialTraps.size())];
    for (const Ref<ObjectReal> trap : potentialTraps) {
        if (trap && trap->objectName() == kind && !trap->destroyed() && !trap->destroying) {
            trap->Trap(myAgent);
        }
    }
}

void ObjectReal::SwitchLinkOperate(std::string type, std::string state, Ref<Agent> myAgent) {
    for (const Ref<ObjectReal> other : gc->objectRealList) {
        start(SwitchLinkOperate2(type, state, myAgent, other));
    }
}

Routine ObjectReal::SwitchLinkOperate2(std::string type, std::string state, Ref<Agent> myAgent,
                                       Ref<ObjectReal> otherObject) {
    // The wait puts the switching after the loop in SwitchLinkOperate that started this routine.
    // The object may be gone by then, hence the null test.
    co_await nextFrame();
    if (!otherObject || !IsLinkedTo(otherObject)) {
        co_return;
    }
    for (const SwitchLink& link : kSwitchLinks) {
        if (otherObject->objectName() == link.kind && (type == link.type || (type.empty() && !link.onlyByName))) {
            // The command only views the state held by this routine, so an operate function must
            // not keep the command after it returns.
            link.operate({this, otherObject, state, myAgent});
        }
    }
}

}  // namespace gorvanth
