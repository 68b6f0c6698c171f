// The agent's own AI operations: where its paths may lead, retreating indoors, reporting others, staying quiet
// while it flees, and the zone that makes others wary of it.
#include "agents/agent.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "engine/paths/seeker.h"
#include "level/chunk.h"
#include "level/spawner_main.h"
#include "world/objects/furniture/bar_stool.h"
#include "world/objects/furniture/bed.h"
#include "world/objects/furniture/chair.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// Seconds that fleeDontMakeNoise stays set after a call to SetFleeDontMakeNoise.
constexpr float kFleeSilence = 0.2F;
constexpr float kTattleMemory = 30;
// Retreat tries are numbered 0 to 3. Try 0 is for agents with an owner only, and a place found on
// try 3 marks the agent as retreatedDesperate.
constexpr int kRetreatTries = 4;
constexpr int kDesperateTry = 3;

/// Bit n lets the agent walk on ground with path tag n.
struct Traversal {
    std::string_view type;
    int mask;
    // Replaces mask when the agent has an owner or an employer. The two differ only for
    // IgnoreFireSpewer, where 1943 adds bit 4 to 1927, and NoLasers, where 4095 adds bits 4 and 5
    // to 4047.
    int ownedMask;
};

// 4095 sets bits 0 to 11, so each smaller number is read by what it lacks: 4055 is 4095 - 40 and
// drops tags 3 and 5, and 2007 drops tag 11 as well. "Normal" has no row because normalMask works
// it out from the agent's state.
constexpr Traversal kTraversals[] = {
    {"TraverseAll", 4095, 4095}, {"AttackingDangerousObject", 4055, 4055}, {"NoDoors", 2007, 2007},
    {"AttackFlee", 2007, 2007},  {"IgnoreFireSpewer", 1927, 1943},         {"NoLasers", 4047, 4095},
};

/// Where an agent may walk in the ordinary way, from where it belongs and whom it works for.
int normalMask(const Agent& agent) {
    // The tests run from most to least pressing and the first match wins, so walking to the exit
    // overrides ownership, employment and everything below. The result 7 allows tags 0 to 2 only.
    if (agent.mostRecentGoalCode == goalType::WalkToExit) {
        return agent.enforcer ? 1335 : 7;
    }
    if (agent.walkingToPlayerFirstTime) {
        return 2007;
    }
    // Swimming adds bit 9 (512) to whichever mask would apply: 1031 becomes 1543, 7 becomes 519
    // and 1303 becomes 1815.
    const bool swimmer = agent.defaultGoalCode == goalType::Swim;
    const bool free = agent.ownerID == 0 && !agent.hasEmployer && !agent.zombified;
    // curTileData can be null, and then the tile counts as unowned.
    const bool tileOwned = agent.curTileData && agent.curTileData->owner != 0;
    if (free && (agent.prisoner != 0 || agent.spawnedInChunk || gc->levelType == "HomeBase" || tileOwned)) {
        // 1847 is 1815 plus bit 5 (32), so an agent that found shelter only on the last try may
        // cross one more kind of ground than other retreated agents.
        if (agent.firefighter || agent.retreatedDesperate) {
            return 1847;
        }
        if (agent.retreatedIndoors) {
            return 1815;
        }
        return swimmer ? 1543 : 1031;
    }
    // Reached by free agents with no tie to a chunk. A mayor or the mayor's guard falls through to
    // the last return instead and gets the wider 1303 or 1815.
    if (free && !agent.isMayor && !agent.guardingMayor) {
        if (agent.firefighter && agent.mostRecentGoalCode == goalType::FindFire) {
            return 1335;
        }
        return swimmer ? 519 : 7;
    }
    if (agent.hasEmployer) {
        return agent.enforcer ? 1975 : 1927;
    }
    if (agent.zombified || agent.ghost) {
        return 3975;
    }
    return swimmer ? 1815 : 1303;
}

// The agent is taken by value because the routine outlives the call that starts it, and its own
// copy of the reference lasts across the wait.
Routine fleeSilence(Ref<Agent> agent) {
    agent->fleeDontMakeNoise = true;
    co_await seconds(kFleeSilence);
    agent->fleeDontMakeNoise = false;
}

Routine rememberTattle(Ref<Agent> agent, Ref<Agent> reported) {
    agent->tattledOnAgents.add(reported);
    co_await seconds(kTattleMemory);
    // Once the 30 seconds are over, the entry is still kept for as long as a lockdown lasts,
    // checked once a frame.
    while (gc->lockdown) {
        co_await nextFrame();
    }
    agent->tattledOnAgents.remove(reported);
}

}  // namespace

// An empty type applies the last one again, or "Normal" if none was ever set, which is how callers
// refresh the mask after the agent's state changes. The mask is a snapshot: a change to ownerID,
// retreatedIndoors or a similar field reaches the path seeker only at the next call. A name that
// is neither "Normal" nor in the table gives 0, which allows no tag.
void Agent::SetTraversable(std::string type) {
    if (type.empty()) {
        type = curTraversable.empty() ? "Normal" : curTraversable;
    }
    curTraversable = type;
    const bool owned = ownerID != 0 || hasEmployer;
    int mask = 0;
    if (type == "Normal") {
        mask = normalMask(*this);
    } else {
        for (const Traversal& row : kTraversals) {
            if (row.type == type) {
                mask = owned ? row.ownedMask : row.mask;
            }
        }
    }
    if (pathSeeker) {
        pathSeeker->traversableTags = mask;
    }
}

void Agent::SetFleeDontMakeNoise() {
    start(fleeSilence(this), "SetFleeDontMakeNoise");
}

void Agent::TattleOnAgent(Ref<Agent> myAgent) {
    start(rememberTattle(this, myAgent), "TattleOnAgent");
}

Routine Agent::SpawnDangerMajorMinorLate() {
    // Both the level and this agent must be ready before the danger zone is made. If they already
    // are, it is made without waiting a frame.
    while (!gc->loadComplete || !didStartReal) {
        co_await nextFrame();
    }
    gc->spawnerMain->SpawnDanger(this, "MajorMinor", "Huge");
}

Routine Agent::SpawnDangerMajorMinorLateMoreChecks() {
    // Unlike SpawnDangerMajorMinorLate, this waits at least one frame and only then reads the
    // flags, so a danger made in the meantime is not doubled.
    do {
        co_await nextFrame();
    } while (!gc->loadComplete || !didStartReal);
    if (hasDangerMajorMinor && !danger) {
        gc->spawnerMain->SpawnDanger(this, "MajorMinor", "Huge");
    }
}

// Retreating indoors

void Agent::RetreatIndoors() {
    if (zombified || ghost || inhuman) {
        return;
    }
    // Both old values must be read before the start is moved, since the ownership checks further
    // down compare against them.
    const Vec2 oldPosition = startingPosition();
    const int oldChunk = startingChunk();
    Vec2 safe;
    // Vec2{} stands for "nothing found", so the loop ends at the first real position. An agent
    // with an owner gets tries 0 to 3, one without gets 1 to 3.
    for (int thisTry = ownerID != 0 ? 0 : 1; thisTry < kRetreatTries && safe == Vec2{}; ++thisTry) {
        safe = gc->tileInfo->FindSafeIndoorChunk(this, thisTry);
        if (safe != Vec2{} && thisTry == kDesperateTry) {
            retreatedDesperate = true;
        }
    }
    if (safe == Vec2{}) {
        retreatIndoorsCheck = false;
        // This must be set before the goal. SetDefaultGoal("WanderFar") calls RetreatIndoors when
        // retreatedIndoors is false, so the other order could make the two call each other without
        // end.
        retreatedIndoors = true;
        SetDefaultGoal("WanderFar");
        return;
    }
    setStartingPosition(safe);
    initialStartingChunk = oldChunk;
    setStartingChunk(gc->tileInfo->GetTileData(safe)->chunkID);
    // When SetDefaultGoal("WanderFar") started this retreat, this inner call replaces the goal the
    // outer one has just stored. It cannot start another retreat, since only "WanderFar" does
    // that.
    SetDefaultGoal("WanderInOwnedProperty");
    // Together with ownerID 0, this puts an agent without an employer in the chunk-bound branch of
    // normalMask, where retreatedIndoors then picks 1815.
    spawnedInChunk = true;
    retreatedIndoors = true;
    retreatIndoorsCheck = false;
    // An owner keeps its ownership if the shelter lies in its old chunk, except in a hedge maze
    // when it started outdoors. Otherwise ownerID is cleared, with the old value kept in
    // initialOwnerID.
    if (ownerID != 0) {
        const bool hedgeMaze = startingChunkReal && startingChunkReal->description == "HedgeMaze";
        if (hedgeMaze && !gc->tileInfo->IsIndoors(oldPosition)) {
            initialOwnerID = ownerID;
            ownerID = 0;
            if (mostRecentGoalCode == goalType::WanderInOwnedProperty) {
                pathing = 2;
            }
        } else if (startingChunk() != oldChunk) {
            initialOwnerID = ownerID;
            ownerID = 0;
        }
    }
    prisoner = 0;
    // Gang 0 means no gang. Without this test, MoveGangHome would match every agent that has none.
    if (gang != 0) {
        MoveGangHome(safe);
    }
}

/// The whole gang, this agent included, makes its home where this agent retreated to.
void Agent::MoveGangHome(Vec2 home) {
    // RetreatIndoors has already moved this agent's start, so this is the new chunk.
    const int chunk = startingChunk();
    for (const Ref<Agent> member : gc->agentList) {
        if (!member || member->gang != gang) {
            continue;
        }
        // This agent's old chunk was saved before its start moved. Saving it again here would
        // overwrite it with the new one.
        if (member != Ref<Agent>(this)) {
            member->initialStartingChunk = member->startingChunk();
        }
        member->setStartingChunk(chunk);
        member->setStartingPosition(home);
        member->SetDefaultGoal("WanderInOwnedProperty");
        member->spawnedInChunk = true;
        // Keeps a later SetDefaultGoal("WanderFar") from sending the member off to find a shelter
        // of its own.
        member->retreatedIndoors = true;
        member->retreatIndoorsCheck = false;
    }
}

}  // namespace gorvanth

namespace gorvanth {

namespace {

constexpr float kFurnitureReach = 1.28F;

// Degrees counted anticlockwise from east. "E" and any unknown or empty direction give 0.
int angleOfDirection(std::string_view direction) {
    if (direction == "N") {
        return 90;
    }
    if (direction == "S") {
        return 270;
    }
    if (direction == "W") {
        return 180;
    }
    return 0;
}

bool restsByDefault(std::string_view defaultGoal, bool listenerToo) {
    return defaultGoal.empty() || defaultGoal == "None" || (listenerToo && defaultGoal == "ListenToJokeNPC");
}

}  // namespace

/// The furniture an agent starts beside is its own: it sleeps in the bed or sits on the chair.
Routine Agent::SetBedAndChair() {
    // Copied before the wait, so the choices below rest on the goal the agent had when the routine
    // started, even if it changes during loading.
    const std::string remembered = defaultGoal;
    co_await until([] { return gc->loadCompleteEarly; });
    if (gc->levelType == "HomeBase") {
        co_return;
    }
    // Nobody claims furniture outside a chunk of their own. The agent stands still while the objects are walked, so
    // where it stands is read once, not once for each of the level's objects.
    if (startingChunk() == 0) {
        co_return;
    }
    const Vec2 here = tr->position().xy();
    const std::string chunkKind = startingChunkReal ? startingChunkReal->description : std::string();
    for (int index = 0; index < gc->objectRealList.size(); ++index) {
        const Ref<ObjectReal> object = gc->objectRealList[index];
        // The null test must come first, and the line-of-sight check comes last so that it runs
        // only for objects that are near and belong to the same prison.
        if (!object || distance(here, object->node()->position().xy()) > kFurnitureReach ||
            object->prisonObject() != prisoner || !movement->HasLOSObject360(object)) {
            continue;
        }
        // An agent with no owner may claim anything in reach. One with ownerID 2 may claim only
        // objects whose owner is 2.
        const bool mine = ownerID == 0 || object->owner() == ownerID;
        if (const Ref<Bed> bed = object.as<Bed>(); bed && object->objectName() == "Bed" && !bed->sleeperAgent && mine) {
            if (restsByDefault(remembered, false)) {
                SetDefaultGoal("Sleep");
                MoveOnto(object);
                bed->SetSleeperAgent(this);
                chosenBed = bed;
            }
            // The first free piece that fits ends the search even if the agent's goal kept it from
            // lying down, so it never goes on to a chair further down the list.
            co_return;
        }
        const Ref<Chair> chair = object.as<Chair>();
        if (chair && oneOf(object->objectName(), {"Chair", "Chair2"}) && !chair->sitterAgent &&
            (mine || chunkKind == "MovieTheater")) {
            if (restsByDefault(remembered, true)) {
                SitDown(object, remembered);
                chair->SetSitterAgent(this);
                chosenChair = chair;
            }
            co_return;
        }
        const Ref<BarStool> stool = object.as<BarStool>();
        // Only the mayor takes bar stools. In a bar the stool's owner does not matter, just as
        // with chairs in a movie theater.
        if (agentName() == "Mayor" && stool && !stool->sitterAgent && (mine || chunkKind == "Bar")) {
            if (restsByDefault(remembered, true)) {
                SitDown(object, remembered);
                stool->SetSitterAgent(this);
                chosenBarStool = stool;
            }
            co_return;
        }
    }
}

// Moves the start, the original location, the node and curPosition together so that they agree.
// Only x and y of originalLocation change; its height stays.
void Agent::MoveOnto(Ref<ObjectReal> furniture) {
    const Vec3 spot = furniture->node()->position();
    setStartingPosition(spot.xy());
    originalLocation = {spot.xy(), originalLocation.z};
    node()->setPositionXY(spot.xy());
    curPosition = spot.xy();
}

void Agent::SitDown(Ref<ObjectReal> seat, std::string_view remembered) {
    // A joke listener keeps its default goal and is only flagged as seated, while the others
    // switch to "Sit".
    if (remembered == "ListenToJokeNPC") {
        sitAndListenToJoke = true;
    } else {
        SetDefaultGoal("Sit");
    }
    MoveOnto(seat);
    startingAngle = angleOfDirection(seat->direction());
    startingDir = seat->direction();
}

}  // namespace gorvanth
