/*
 * Runs an arena fight once an agent steps on a floor whose state is FightSignedUp, and gives
 * floors in other event chunks a type. onTriggerEnter leads through DoTriggerEnter to ArenaEnter;
 * a client passes the action on through the agent's network component, while the server gathers
 * both sides and starts refereeFight. That routine waits for one side to fall, restores door and
 * walls, and lets decideOutcome write the result. State, type and counters live in the network
 * component ora, and after RevertAllVars the floor takes no entrants until SetVars has run again.
 */
#include "world/tiles/event_trigger_floor.h"

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_object.h"
#include "progression/unlocks.h"
#include "world/objects/furniture/door.h"
#include "world/objects/hazards/laser_emitter.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/wall_destroy_detector.h"

namespace gorvanth {

namespace {

// A trigger collider on an intangible object reports overlaps without blocking agents, which
// onTriggerEnter depends on.
const ObjectTemplate<EventTriggerFloor> kEventTriggerFloor("EventTriggerFloor", {.sprite = "Clear",
                                                                                 .shape = kTileShape,
                                                                                 .collider = ObjectCollider::Trigger,
                                                                                 .layer = Layer::Terrain,
                                                                                 .tangible = false});

/// The type of a floor by the description of its chunk.
struct TriggerRow {
    const char* description;
    const char* type;
};

// PodiumPark has no row because its type also depends on extraVar, which onStart reads. A
// description without a row gives an empty type.
constexpr TriggerRow kTriggerTypes[] = {
    {"Arena", "ArenaEnter"},
    {"DeportationCenter", "DeportationCenter"},
    {"ConfiscationCenter", "ConfiscationCenter"},
    {"DanceClub", "MayorDancePosition"},
    {"Bathhouse", "MayorSwimPosition"},
    {"MayorOffice", "MayorOfficePosition"},
};

/// Physics layers of the arena's glass walls: see-through and passable for shots while no fight runs, solid during one.
constexpr int kGlassWallLayer = Layer::Object;
constexpr int kSolidWallLayer = Layer::HardWall;
constexpr int kArenaHate = Consts::defaultHate;
// Counted in passes of the referee loop, one per frame: 20 passes take about a third of a second
// at 60 frames per second.
constexpr int kTeamCheck = 20;
constexpr float kRefereePause = 0.3F;

bool onArenaFloor(const Agent& agent) {
    return agent.curTileData && agent.curTileData->arenaFloor;
}

bool watching(const Agent& agent) {
    return agent.ownerID == 0 &&
           (agent.mostRecentGoalCode == goalType::Idle || agent.mostRecentGoalCode == goalType::NoiseReact);
}

List<Ref<Agent>> spectatorsOf(const EventTriggerFloor& floor) {
    List<Ref<Agent>> spectators;
    for (const Ref<Agent>& agent : gc->agentList) {
        if (agent && agent->startingChunkReal == floor.startingChunkReal && watching(*agent)) {
            spectators.add(agent);
        }
    }
    return spectators;
}

// Picking a spectator by rng::range(0, size) relies on the upper bound being left out; by the same
// rule the suffix here runs from 1 to 4.
std::string cheer(std::string_view prefix) {
    return fmt::format("{}{}", prefix, rng::range(1, 5));
}

void reportTo(Ref<Agent> agent, const EventTriggerFloor& floor, std::string action) {
    if (agent && agent->objectMult) {
        agent->objectMult->ObjectAction(floor.objectNetID, std::move(action));
    }
}

// A zombified fighter counts as beaten even if dead() is false. An empty list, or one of null
// entries, also counts as down, so a fight without fighters ends after its first pass.
bool allDown(const List<Ref<Agent>>& fighters) {
    return !fighters.any([](const Ref<Agent>& agent) { return agent && !agent->dead() && !agent->zombified; });
}

// Unlike allDown, this looks at dead() alone, so a zombified member who is not dead keeps the team
// in the fight. An empty team counts as down.
bool teamDown(const List<Ref<Agent>>& team) {
    return !team.any([](const Ref<Agent>& agent) { return agent && !agent->dead(); });
}

// A plain function cannot await the detector's revert routine, so it hands the routine to the
// floor to run.
void stopFighting(EventTriggerFloor& floor, const Ref<Agent>& agent) {
    agent->arenaFighting = false;
    if (agent->wallDestroyDetector) {
        agent->wallDestroyDetector->DisableIfPossible();
        floor.start(agent->wallDestroyDetector->RevertWallDestroyDetector(true), "RevertWallDestroyDetector");
    }
}

// Broken walls rule out a payout even when the fighters are down. With intact walls and fighters
// still up, the size of the team decides, dead members included: two dead members give Cheated, a
// single one gives NoPayout.
void decideOutcome(EventTriggerFloor& floor, bool fightersDown, const List<Ref<Agent>>& fighters,
                   const List<Ref<Agent>>& team) {
    if (fightersDown && !floor.wallsBroken) {
        floor.setTriggerState("NeedToPayOut");
        for (const Ref<Agent>& member : team) {
            if (!member) {
                continue;
            }
            if (member->localPlayer) {
                gc->unlocks->DoUnlockEarly("WinArenaFight", "Extra");
            } else if (gc->multiplayerMode && member->objectMult) {
                member->objectMult->RpcUnlockEarly("WinArenaFight", "Extra");
            }
        }
        return;
    }
    if (team.size() > 1 || floor.wallsBroken) {
        floor.setTriggerState("Cheated");
        return;
    }
    floor.setTriggerState("NoPayout");
    for (const Ref<Agent>& fighter : fighters) {
        if (!fighter || fighter->dead() || !fighter->relationships) {
            continue;
        }
        // Each agent holds its own view of the other, so both directions are reset; changing one
        // alone would leave the other side hostile. Dead fighters are skipped above.
        for (const Ref<Agent>& other : gc->agentList) {
            if (other && fighter->relationships->GetRelCode(other) == relStatus::Hostile) {
                fighter->relationships->SetRel(other, "Neutral");
                fighter->relationships->SetRelHate(other, 0);
                if (other->relationships) {
                    other->relationships->SetRel(fighter, "Neutral");
                    other->relationships->SetRelHate(fighter, 0);
                }
            }
        }
    }
}

// The lists and references are taken by value because the coroutine outlives the ArenaEnter call
// that starts it; reference parameters to that call's locals would dangle after the first wait.
Routine refereeFight(Ref<EventTriggerFloor> floor, Ref<Agent> myAgent, List<Ref<Agent>> fighters, List<Ref<Agent>> team,
                     Ref<Door> door) {
    float cheerTimer = 0;
    int checks = 0;
    bool fightersDown = false;
    while (true) {
        // Both flags are taken before the frame wait and acted on after it. If both sides fall in
        // the same pass, fightersDown is what decideOutcome sees, so the team still wins as long
        // as the walls are whole.
        fightersDown = allDown(fighters);
        const bool lost = teamDown(team);
        // Happens once, on pass 20, so that agents who got onto the arena floor after the start
        // count as team members. If nobody but fighters stands there, the team becomes empty and
        // the next pass treats it as lost.
        if (++checks == kTeamCheck) {
            team.clear();
            for (const Ref<Agent>& agent : gc->agentList) {
                if (agent && onArenaFloor(*agent) && !agent->arenaBattler) {
                    team.add(agent);
                    agent->arenaFighting = true;
                }
            }
        }
        cheerTimer -= Time::deltaTime();
        // The timer starts at zero, so the first cheer is tried on the first pass. It is reset
        // even when there are no spectators, which spaces out the scans of the agent list.
        if (cheerTimer <= 0) {
            cheerTimer = static_cast<float>(rng::range(3, 6));
            const List<Ref<Agent>> spectators = spectatorsOf(*floor);
            if (!spectators.empty()) {
                spectators[rng::range(0, spectators.size())]->SayDialogue(cheer("CheerFight_"));
            }
        }
        co_await nextFrame();
        if (fightersDown || lost) {
            co_await seconds(kRefereePause);
            break;
        }
    }
    if (door) {
        door->OpenDoor(myAgent);
    }
    // The server changes its own walls directly and then sends the action, because ObjectAction
    // ignores the wall actions on the server.
    floor->SetArenaWallsNormal();
    reportTo(myAgent, *floor, "SetArenaWallsNormal");
    // This comes before decideOutcome, so neutral spectators turn friendly to the entrant whether
    // the fight was won or lost.
    for (const Ref<Agent>& spectator : spectatorsOf(*floor)) {
        spectator->SayDialogue(cheer("CheerFightOver_"));
        if (spectator->relationships && spectator->relationships->GetRelCode(myAgent) == relStatus::Neutral) {
            spectator->relationships->SetRel(myAgent, "Friendly");
        }
    }
    for (const List<Ref<Agent>>* group : {&fighters, &team}) {
        for (const Ref<Agent>& agent : *group) {
            if (agent) {
                stopFighting(*floor, agent);
            }
        }
    }
    decideOutcome(*floor, fightersDown, fighters, team);
}

}  // namespace

// The event fields map to generic slots of ora: state and type to strings 1 and 2, count and int
// to integers 1 and 2, the flag to bool 1. Any other use of these slots on this object would
// overwrite the event.
const std::string& EventTriggerFloor::triggerState() const {
    return ora->objectString1();
}

void EventTriggerFloor::setTriggerState(std::string value) {
    ora->NetworkobjectString1(std::move(value));
}

const std::string& EventTriggerFloor::triggerType() const {
    return ora->objectString2();
}

void EventTriggerFloor::setTriggerType(std::string value) {
    ora->NetworkobjectString2(std::move(value));
}

int EventTriggerFloor::triggerCount() const {
    return ora->objectInt1();
}

void EventTriggerFloor::setTriggerCount(int value) {
    ora->setObjectInt1(value);
}

int EventTriggerFloor::triggerInt() const {
    return ora->objectInt2();
}

void EventTriggerFloor::setTriggerInt(int value) {
    ora->setObjectInt2(value);
}

bool EventTriggerFloor::triggerBool() const {
    return ora->bool1();
}

void EventTriggerFloor::setTriggerBool(bool value) {
    ora->setBool1(value);
}

void EventTriggerFloor::onCreate() {
    ObjectReal::onCreate();
    SetVars();
}

void EventTriggerFloor::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
}

// Shared by creation and reuse from the pool. Setting canEnter here reopens a floor that
// ArenaEnter or RevertAllVars has closed.
void EventTriggerFloor::SetVars() {
    notRealObject = true;
    setInteractable(false);
    mouseable = false;
    bulletsCanPass = meleeCanPass = true;
    noInterest = true;
    noShadow = true;
    if (!gc->streamingWorld) {
        if (objectCollider) {
            objectCollider->setSize({kTileSize, kTileSize});
        }
        if (objectSprite && objectSprite->objectHitbox) {
            objectSprite->objectHitbox->setSize({0.4F, 0.52F});
        }
    }
    hasLateUpdate = true;
    canEnter = true;
    powerBoxShutDown = true;
    importantToClient = true;
}

// The type is worked out afresh from the chunk description, so it need not be saved. Only the
// server writes the Initial state; a client must not overwrite a fight already under way.
void EventTriggerFloor::onStart() {
    ObjectReal::onStart();
    if (gc->serverPlayer) {
        setTriggerState("Initial");
    }
    const std::string& description = startingChunkRealDescription();
    std::string type;
    for (const TriggerRow& row : kTriggerTypes) {
        if (description == row.description) {
            type = row.type;
        }
    }
    const bool podium = description == "PodiumPark";
    if (podium) {
        // On the podium, extraVar 1 gives the clerk's position, 0 the mayor's, and any other value
        // an empty type.
        type = extraVar == 1 ? "ClerkElectionResultsPosition" : extraVar == 0 ? "MayorElectionResultsPosition" : "";
    }
    // Only the authoritative peer decides the podium's floors; the others keep what they were sent.
    if ((!podium || gc->serverPlayer) && triggerType() != type) {
        setTriggerType(type);
    }
    if (type == "ConfiscationCenter") {
        MinimapDisplay();
    }
    // A client that arrives during a fight did not get the earlier wall action, so it has to set
    // its walls from the current state.
    if (description == "Arena" && !gc->serverPlayer) {
        start(SetArenaWallsInitialState(), "SetArenaWallsInitialState");
    }
}

// Routines are stopped before the fields are cleared; a referee still running could otherwise
// write a fight result into the reset floor. Each networked value is written only if it differs
// from its default, which avoids needless setter calls.
void EventTriggerFloor::RevertAllVars() {
    ObjectReal::RevertAllVars();
    stopAllRoutines();
    agentsOnEventTrigger = {};
    if (!triggerState().empty()) {
        setTriggerState("");
    }
    if (!triggerType().empty()) {
        setTriggerType("");
    }
    if (triggerCount() != 0) {
        setTriggerCount(0);
    }
    if (triggerInt() != 0) {
        setTriggerInt(0);
    }
    if (triggerBool()) {
        setTriggerBool(false);
    }
    wallsBroken = canEnter = canExit = false;
    triggerAgent = {};
}

// The gate is checked before the agent is recorded, so agents who arrive after the fight has begun
// are neither listed nor able to start it again.
void EventTriggerFloor::onTriggerEnter(Ref<Collider> other) {
    ObjectReal::onTriggerEnter(other);
    if (!canEnter || other->node()->tag != "Agent") {
        return;
    }
    if (const Ref<Agent> agent = other->node()->get<Agent>()) {
        agentsOnEventTrigger.add(agent);
        DoTriggerEnter(agent);
    }
}

void EventTriggerFloor::onTriggerExit(Ref<Collider> other) {
    ObjectReal::onTriggerExit(other);
    if (!canExit || other->node()->tag != "Agent") {
        return;
    }
    agentsOnEventTrigger.remove(other->node()->get<Agent>());
}

void EventTriggerFloor::DoTriggerEnter(Ref<Agent> myAgent) {
    if (triggerType() == "ArenaEnter" && functional()) {
        ArenaEnter(myAgent);
    }
}

// The flag is forced off after the base call, whatever that call decided, and DoTriggerEnter then
// starts no more fights.
void EventTriggerFloor::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    if (functional()) {
        setFunctional(false);
    }
}

// ArenaEnter is accepted on any peer, which is how a client's entry reaches the server. The wall
// actions are for clients only, since the server has already changed its own walls.
void EventTriggerFloor::ObjectAction(std::string myAction, std::string extraString, float extraFloat,
                                     Ref<Agent> causerAgent, Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (!noMoreObjectActions) {
        if (myAction == "ArenaEnter") {
            ArenaEnter(causerAgent);
        } else if (myAction == "SetArenaWallsHard" && !gc->serverPlayer) {
            SetArenaWallsHard();
        } else if (myAction == "SetArenaWallsNormal" && !gc->serverPlayer) {
            SetArenaWallsNormal();
        }
    }
    // Cleared on every call, so the flag suppresses at most one action here.
    noMoreObjectActions = false;
}

// Needs the state FightSignedUp. The server moves it to FightStarted below, so a repeated action
// returns at once and cannot start a second referee.
void EventTriggerFloor::ArenaEnter(Ref<Agent> myAgent) {
    if (triggerState() != "FightSignedUp") {
        return;
    }
    canEnter = canExit = false;
    const Ref<Door> door = FindArenaDoor();
    if (door) {
        door->CloseDoor(myAgent);
    }
    SetArenaWallsHard();
    // Switches off the emitters of this chunk, passing over those marked as the other emitter.
    for (int i = 0; i < gc->objectRealList.size(); i++) {
        const Ref<LaserEmitter> emitter = gc->objectRealList[i].as<LaserEmitter>();
        if (emitter && emitter->objectName() == "LaserEmitter" && emitter->startingChunk() == startingChunk() &&
            !emitter->isOtherEmitter()) {
            emitter->LaserOff();
        }
    }
    // The client has already shown the closed door and solid walls locally; relations, state and
    // the referee are left to the server.
    if (!gc->serverPlayer) {
        reportTo(myAgent, *this, "ArenaEnter");
        if (myAgent) {
            myAgent->arenaFighting = true;
        }
        return;
    }
    reportTo(myAgent, *this, "SetArenaWallsHard");
    List<Ref<Agent>> fighters;
    List<Ref<Agent>> team;
    for (const Ref<Agent>& agent : gc->agentList) {
        if (!agent) {
            continue;
        }
        // Hatred is set in both directions with the entrant alone. Other people on the arena floor
        // join the team without a change of relations.
        if (agent->arenaBattler && agent->startingChunkReal == startingChunkReal && myAgent) {
            agent->relationships->SetRel(myAgent, "Hateful");
            agent->relationships->SetRelHate(myAgent, kArenaHate);
            myAgent->relationships->SetRel(agent, "Hateful");
            myAgent->relationships->SetRelHate(agent, kArenaHate);
            agent->wontFlee = true;
            agent->oma->setMustBeGuilty(true);
            fighters.add(agent);
        } else if (!agent->arenaBattler && onArenaFloor(*agent)) {
            team.add(agent);
        }
        if (agent->arenaBattler || team.contains(agent)) {
            agent->arenaFighting = true;
        }
    }
    // The entrant may not yet be on a tile marked as arena floor when the trigger fires, so they
    // are added here if the scan passed them over.
    if (myAgent && !team.contains(myAgent)) {
        team.add(myAgent);
    }
    gc->spawnerMain->SpawnNoise(node()->position(), 1, myAgent, "Normal", {.searchAgentSource = myAgent});
    setTriggerState("FightStarted");
    setTriggerCount(fighters.size());
    start(refereeFight(this, myAgent, fighters, team, door), "ArenaFight");
}

// Returns the first door in this chunk that stands on an arena floor tile, or an empty reference,
// which callers must check.
Ref<Door> EventTriggerFloor::FindArenaDoor() {
    for (int i = 0; i < gc->objectRealList.size(); i++) {
        const Ref<Door> door = gc->objectRealList[i].as<Door>();
        if (door && door->objectName() == "Door" && door->startingChunkReal == startingChunkReal &&
            gc->tileInfo->GetTileData(door->node()->position().xy())->arenaFloor) {
            return door;
        }
    }
    return {};
}

// A second call changes nothing, because hardened walls no longer match the glass layer.
void EventTriggerFloor::SetArenaWallsHard() {
    for (const Ref<Node>& wall : gc->wallsList) {
        if (wall && wall->layer() == kGlassWallLayer && gc->tileInfo->GetTileData(wall->position().xy())->arenaFloor) {
            wall->setLayer(kSolidWallLayer);
        }
    }
}

// Once hardened, glass shares its layer with ordinary hard walls, so the name has to tell them
// apart. Without that test, hard walls on the arena floor would become passable for shots.
void EventTriggerFloor::SetArenaWallsNormal() {
    for (const Ref<Node>& wall : gc->wallsList) {
        if (wall && wall->layer() == kSolidWallLayer && wall->name.find("Glass") != std::string::npos &&
            gc->tileInfo->GetTileData(wall->position().xy())->arenaFloor) {
            wall->setLayer(kGlassWallLayer);
        }
    }
    // On a client this undoes the flag that ArenaEnter set locally.
    if (gc->playerAgent) {
        gc->playerAgent->arenaFighting = false;
    }
}

// Waits for the chunk in a streaming world, or for the whole level otherwise, before reading the
// state and walking the wall list.
Routine EventTriggerFloor::SetArenaWallsInitialState() {
    if (gc->streamingWorld) {
        while (!gc->streamingWorldController->StreamingLoaded(startingChunk(), startingChunkReal)) {
            co_await nextFrame();
        }
    } else {
        while (!gc->loadComplete) {
            co_await nextFrame();
        }
    }
    if (triggerState() == "FightStarted") {
        SetArenaWallsHard();
    }
}

// Position elementPosition must already exist in each list, as the entries are assigned and not
// appended. LoadWorldData has to read the same lists: the count from intList, the other integer
// from intList2.
void EventTriggerFloor::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    worldData->stringList[elementPosition] = triggerState();
    worldData->boolList[elementPosition] = triggerBool();
    worldData->intList[elementPosition] = triggerCount();
    worldData->intList2[elementPosition] = triggerInt();
}

void EventTriggerFloor::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setTriggerState(worldData->stringList[elementPosition]);
    setTriggerBool(worldData->boolList[elementPosition]);
    setTriggerCount(worldData->intList[elementPosition]);
    setTriggerInt(worldData->intList2[elementPosition]);
}

}  // namespace gorvanth
