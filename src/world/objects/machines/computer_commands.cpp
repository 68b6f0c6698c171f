// The computer's commands. Each runs on the host; a client sends the command's key to the host and only keeps its own
// menu in step until the host's state arrives.
#include "agents/agent.h"
#include "agents/agent_security_beams.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/tiles/tile_map.h"
#include "level/elevator.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"
#include "tutorial/tutorial.h"
#include "weapons/gas.h"
#include "world/objects/furniture/door.h"
#include "world/objects/hazards/gas_vent.h"
#include "world/objects/hazards/water.h"
#include "world/objects/machines/computer.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/machines/safe.h"
#include "world/objects/machines/satellite_dish.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Seconds a client's pending flags stay set before JustDidAction clears them.
constexpr float kPendingTime = 0.1f;
constexpr int kChunkTiles = 16;
// Water ids run from 688 to 711, both ends included. Adding the offset of 112 maps them to 800 to
// 823, which lies outside the first range, so a tile that is already poisoned is not shifted a
// second time.
constexpr int kFirstWaterTile = 688;
constexpr int kLastWaterTile = 711;
constexpr int kPoisonedWaterOffset = 112;
constexpr std::uint8_t kPoisonedLakeColor = 2;
constexpr int kLaptopSecurity = 4;
constexpr int kElectionPoints = 2;

/// The eight kinds of a room's security, in the order they are switched.
constexpr const char* kSecurityLinks[] = {"LaserEmitters", "SecurityCams", "Turrets",  "FireSpewers",
                                          "SwitchFloors",  "SawBlades",    "Crushers", "FlameGrates"};
/// The first five are switched in the name of the one who gave the command, the rest in that of the user.
constexpr int kSecurityByCauser = 5;

// Splits the commands: where this is true a command sends its key and, at most, adjusts local
// state; otherwise it does the real work.
bool onClient() {
    return !gc->serverPlayer;
}

// An empty causer skips the check, so a command may run without an agent behind it.
void ownCheck(Computer& computer, Ref<Agent> causer) {
    if (causer) {
        gc->OwnCheck(causer, computer.go, "Normal", 0);
    }
}

/// A client sends the key, sets its pending flag and lets it lapse a moment later.
void sendPending(Computer& computer, Ref<Agent> causer, std::string key, bool Computer::* pending) {
    machines::askHost(computer, causer, std::move(key));
    // Commands that keep no flag pass nullptr; they send their key and start no routine.
    if (pending) {
        computer.*pending = true;
        // The routine clears all five pending flags, not just the one set here.
        computer.start(computer.JustDidAction(), "JustDidAction");
    }
}

// Matches by name and by starting chunk, not by the links SwitchLinkOperate uses. The name has to
// belong to Kind, because the cast relies on the name test alone. The list is empty when nothing
// matches.
template <class Kind>
List<Ref<Kind>> sameChunk(const Computer& computer, std::string_view kind) {
    List<Ref<Kind>> found;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object->objectName() == kind && object->startingChunk() == computer.startingChunk()) {
            found.add(object.as<Kind>());
        }
    }
    return found;
}

// The first match in objectRealList order wins, even if more dishes are linked. The result is
// empty when none is, so callers test it before use.
Ref<SatelliteDish> firstLinkedDish(const Computer& computer) {
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object->objectName() == "SatelliteDish" && computer.IsLinkedTo(object)) {
            return object.as<SatelliteDish>();
        }
    }
    return {};
}

// The position in kSecurityLinks decides who is named: indexes 0 to 4, LaserEmitters to
// SwitchFloors, get the causer, and 5 to 7, SawBlades to FlameGrates, get interactingAgent.
// Reordering or extending the table means checking kSecurityByCauser as well.
void switchSecurity(Computer& computer, std::string_view state, Ref<Agent> causer) {
    for (int index = 0; index < std::ssize(kSecurityLinks); ++index) {
        computer.SwitchLinkOperate(kSecurityLinks[index], std::string(state),
                                   index < kSecurityByCauser ? causer : computer.interactingAgent);
    }
}

/// In the tutorial the nearest locked door opens for the local player.
void openTutorialDoor(const Computer& computer) {
    Ref<Door> nearest;
    // Also the search limit: a door 10000 or more away is never picked.
    float best = 10000;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object->objectName() != "Door") {
            continue;
        }
        const Ref<Door> door = object.as<Door>();
        const float away = distance(door->tr->position().xy(), computer.tr->position().xy());
        // Unlocked doors don't count, so a door opened earlier gives way to the next nearest
        // locked one. The strict comparison keeps the first of two doors at equal distance.
        if (door->locked() && away < best) {
            best = away;
            nearest = door;
        }
    }
    if (nearest) {
        nearest->Unlock();
        nearest->OpenDoor(gc->playerAgent, true);
    }
}

// Shifts each water tile of the level to its poisoned id and records its new lake colour.
// changedLakeColorTiles and changedLakeColor are parallel lists: the colour at an index belongs to
// the cell at the same index.
void poisonWaterTiles() {
    TileInfo& tiles = *gc->tileInfo;
    // The level is measured in chunks per side, so a levelSizeAxis of 3 gives 48 tiles in each
    // direction.
    const int side = kChunkTiles * gc->loadLevel->levelSizeAxis;
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            const int id = tiles.tilemapFloors4->tile(x, y, 0);
            if (id < kFirstWaterTile || id > kLastWaterTile) {
                continue;
            }
            tiles.tilemapFloors4->setTile(x, y, 0, id + kPoisonedWaterOffset);
            const Vec2 cell{static_cast<float>(x), static_cast<float>(y)};
            const int known = tiles.changedLakeColorTiles.indexOf(cell);
            // A cell recorded earlier has its colour overwritten in place, which keeps one entry
            // per cell.
            if (known >= 0) {
                tiles.changedLakeColor[known] = kPoisonedLakeColor;
            } else {
                // Both lists must grow together, or the index found above would point at another
                // cell's colour.
                tiles.changedLakeColorTiles.add(cell);
                tiles.changedLakeColor.add(kPoisonedLakeColor);
            }
        }
    }
    if (gc->multiplayerMode) {
        gc->playerAgent->objectMult->ChangeLakeColor2();
    }
    // Built once after the whole scan instead of once per changed tile.
    tiles.tilemapFloors4->build();
}

}  // namespace

bool Computer::RunCommand(std::string_view key, Ref<Agent> causerAgent) {
    using Command = void (Computer::*)(Ref<Agent>);
    static constexpr struct {
        std::string_view key;
        Command run;
    } kCommands[] = {
        {"OpenDoors", &Computer::OpenDoors},
        {"CloseDoors", &Computer::CloseDoors},
        {"TurnOffSecuritySystem", &Computer::TurnOffSecuritySystem},
        {"TurnOnSecuritySystem", &Computer::TurnOnSecuritySystem},
        {"UnlockSafe", &Computer::UnlockSafe},
        {"ReleaseGas", &Computer::ReleaseGas},
        {"TurnOffGas", &Computer::TurnOffGas},
        {"OpenTrapDoors", &Computer::OpenTrapDoors},
        {"OperateCrushers", &Computer::OperateCrushers},
        {"SatelliteBroadcast", &Computer::SatelliteBroadcast},
        {"SatelliteBroadcastHappy", &Computer::SatelliteBroadcastHappy},
        {"PoisonWater", &Computer::PoisonWater},
        {"InstallMalware", &Computer::InstallMalware},
        {"HackElection", &Computer::HackElection},
    };
    // Keys must match exactly, case included. They are the same strings the commands hand to
    // sendPending, so a key renamed in one place has to be renamed in the other.
    for (const auto& row : kCommands) {
        if (row.key == key) {
            (this->*row.run)(causerAgent);
            return true;
        }
    }
    return false;
}

void Computer::OpenDoors(Ref<Agent> causerAgent) {
    // Tested before the client check, so the tutorial door opens locally, with no key sent and no
    // ownership check.
    if (gc->levelType == "Tutorial") {
        openTutorialDoor(*this);
        return;
    }
    if (onClient()) {
        sendPending(*this, causerAgent, "OpenDoors", &Computer::justOpenedDoors);
        return;
    }
    // For doors "Off" means open; CloseDoors sends "On".
    SwitchLinkOperate("Doors", "Off", causerAgent);
    ownCheck(*this, causerAgent);
}

void Computer::CloseDoors(Ref<Agent> causerAgent) {
    if (onClient()) {
        sendPending(*this, causerAgent, "CloseDoors", nullptr);
        return;
    }
    SwitchLinkOperate("Doors", "On", causerAgent);
    ownCheck(*this, causerAgent);
}

void Computer::TurnOffSecuritySystem(Ref<Agent> causerAgent) {
    if (onClient()) {
        sendPending(*this, causerAgent, "TurnOffSecuritySystem", &Computer::justTurnedOffSecuritySystem);
        return;
    }
    // Only shutting down plays a sound here; TurnOnSecuritySystem switches the same links
    // silently.
    gc->audioHandler->Play(this, "SecurityShutdown");
    switchSecurity(*this, "Off", causerAgent);
    ownCheck(*this, causerAgent);
}

void Computer::TurnOnSecuritySystem(Ref<Agent> causerAgent) {
    if (onClient()) {
        sendPending(*this, causerAgent, "TurnOnSecuritySystem", &Computer::justTurnedOnSecuritySystem);
        return;
    }
    switchSecurity(*this, "On", causerAgent);
    ownCheck(*this, causerAgent);
}

void Computer::UnlockSafe(Ref<Agent> causerAgent) {
    if (onClient()) {
        sendPending(*this, causerAgent, "UnlockSafe", &Computer::justUnlockedSafe);
        return;
    }
    // Unlocks each safe that started in the computer's chunk, linked or not.
    for (const Ref<Safe>& safe : sameChunk<Safe>(*this, "Safe")) {
        safe->UnlockSafe();
    }
    ownCheck(*this, causerAgent);
}

void Computer::ReleaseGas(Ref<Agent> causerAgent) {
    // Gathered before the client check because both paths use it: a client only marks its own
    // vents as released, while the host also fills them.
    const List<Ref<GasVent>> vents = sameChunk<GasVent>(*this, "GasVent");
    if (onClient()) {
        sendPending(*this, causerAgent, "ReleaseGas", nullptr);
        for (const Ref<GasVent>& vent : vents) {
            vent->setReleasedGas(true);
        }
        return;
    }
    for (const Ref<GasVent>& vent : vents) {
        // Filled before the linked vents are operated below, so a vent operated there already
        // holds its contents.
        vent->contents.add("Poisoned");
        vent->setReleasedGas(true);
    }
    SwitchLinkOperate("GasVents", "", causerAgent);
    ownCheck(*this, causerAgent);
}

void Computer::TurnOffGas(Ref<Agent> causerAgent) {
    // No return here: a client sends the key and then goes on to turn off its own vents too. Only
    // the ownership check at the end is left to the host.
    if (onClient()) {
        sendPending(*this, causerAgent, "TurnOffGas", nullptr);
    }
    for (const Ref<GasVent>& vent : sameChunk<GasVent>(*this, "GasVent")) {
        // Vents that have already stopped are passed over, so repeating the command doesn't stop
        // them twice.
        if (!vent->stoppedGas()) {
            vent->TurnOffGas();
        }
    }
    if (!onClient()) {
        ownCheck(*this, causerAgent);
    }
}

void Computer::OpenTrapDoors(Ref<Agent> causerAgent) {
    if (onClient()) {
        sendPending(*this, causerAgent, "OpenTrapDoors", nullptr);
        return;
    }
    SwitchLinkOperate("TrapDoors", "", causerAgent);
    ownCheck(*this, causerAgent);
}

void Computer::OperateCrushers(Ref<Agent> causerAgent) {
    if (onClient()) {
        sendPending(*this, causerAgent, "OperateCrushers", nullptr);
        return;
    }
    // A separate link name from the "Crushers" that the security commands switch on and off.
    SwitchLinkOperate("CrushersOperate", "", causerAgent);
    ownCheck(*this, causerAgent);
}

void Computer::SatelliteBroadcast(Ref<Agent> causerAgent) {
    // Looked up before the client check because a client marks its own dish as having broadcast,
    // while the host makes the dish do it. With no linked dish the key is still sent, or the
    // ownership check still made.
    const Ref<SatelliteDish> dish = firstLinkedDish(*this);
    if (onClient()) {
        sendPending(*this, causerAgent, "SatelliteBroadcast", nullptr);
        if (dish) {
            dish->setBroadcasted(true);
        }
        return;
    }
    if (dish) {
        dish->SatelliteBroadcast();
    }
    ownCheck(*this, causerAgent);
}

// Follows the same path as SatelliteBroadcast, except that the host makes no ownership check.
void Computer::SatelliteBroadcastHappy(Ref<Agent> causerAgent) {
    const Ref<SatelliteDish> dish = firstLinkedDish(*this);
    if (onClient()) {
        sendPending(*this, causerAgent, "SatelliteBroadcastHappy", nullptr);
        if (dish) {
            dish->setBroadcastedHappy(true);
        }
        return;
    }
    if (dish) {
        dish->SatelliteBroadcastHappy();
    }
}

void Computer::PoisonWater(Ref<Agent> causerAgent) {
    if (onClient()) {
        sendPending(*this, causerAgent, "PoisonWater", nullptr);
        // Cleared at once on the client instead of waiting for the host's value.
        setCanPoison(false);
        return;
    }
    ownCheck(*this, causerAgent);
    for (const Ref<Water>& water : gc->watersList) {
        // Skips empty references and water that holds the poison in either list, so a second run
        // adds no duplicate entry and leaves the earlier causer in place.
        if (!water || water->effectContents.contains("Poisoned") || water->syringeContents.contains("Poisoned")) {
            continue;
        }
        // Water with no tiles listed has its spread started first; water that has them is only
        // marked below.
        if (water->waterTiles.empty()) {
            water->SpreadPoisonStart(nullptr, false, causerAgent);
        }
        water->effectContents.add("Poisoned");
        water->poisonedWholeLevel = true;
        water->causerAgent = causerAgent;
    }
    // Runs over the whole level, whether or not the loop above changed any water.
    poisonWaterTiles();
    setCanPoison(false);
}

void Computer::InstallMalware(Ref<Agent> causerAgent) {
    if (onClient()) {
        sendPending(*this, causerAgent, "InstallMalware", &Computer::justInstalledMalware);
        return;
    }
    ownCheck(*this, causerAgent);
    installedMalware = true;
    gc->quests->AddBigQuestPoints(causerAgent, "InstallMalware");
    gc->audioHandler->Play(this, "InstallMalware");
    // Decides how many elevators send an enforcer: with a cop bot on the floor only elevatorDown
    // does, without one both do, so up to two arrive.
    bool copBots = false;
    for (const Ref<Agent>& agent : gc->agentList) {
        if (!agent->copBot) {
            continue;
        }
        copBots = true;
        agent->oma->setSecurityType(kLaptopSecurity);
        // Not every cop bot need have beams; those that do get them respawned after the security
        // type changes.
        if (agent->agentSecurityBeams) {
            agent->agentSecurityBeams->RemoveThenSpawnParticles("");
        }
    }
    const Vec3 here = tr->position();
    // A floor without its elevators has nowhere for the robots to come from.
    for (const Ref<Elevator>& elevator : {gc->elevatorDown, copBots ? Ref<Elevator>() : gc->elevatorUp}) {
        // Also skips the empty reference that takes elevatorUp's place when cop bots were found.
        if (elevator) {
            gc->spawnerMain->SpawnEnforcer(causerAgent, {}, elevator, "InstallMalware", here);
        }
    }
    Say("CopBotsDeployed");
}

void Computer::HackElection(Ref<Agent> causerAgent) {
    // Set before the client check, so both sides hold the flag at once.
    setElectionHacked(true);
    if (onClient()) {
        sendPending(*this, causerAgent, "HackElection", nullptr);
        return;
    }
    // The points go to each player, not just the one at the computer: with three players, each
    // score changes by 2.
    for (const Ref<Agent>& player : gc->playerAgentList) {
        player->ChangeMainElectionScore(kElectionPoints);
    }
}

// Started by sendPending on a client. It resets the flags whether or not the host has answered by
// then.
Routine Computer::JustDidAction() {
    co_await seconds(kPendingTime);
    justOpenedDoors = false;
    justUnlockedSafe = false;
    justTurnedOffSecuritySystem = false;
    justTurnedOnSecuritySystem = false;
    justInstalledMalware = false;
}

}  // namespace gorvanth
