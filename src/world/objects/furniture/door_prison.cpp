// Prison doors: shutting agents, objects and items in, setting them free, and crediting whoever did it.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "items/item.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "progression/skill_points.h"
#include "progression/unlocks.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/door_steps.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// A chunk is a square of 16 by 16 tiles. forChunkTiles also halves this to step from a chunk's
// centre to its corner.
constexpr int kChunkTiles = 16;
// Starting bound for the nearest-player search: a player at this distance or beyond is not picked.
constexpr float kFarAway = 100000;
constexpr float kPointsDelay = 0.2f;
constexpr float kRescueForgetDelay = 0.3f;
constexpr int kEscapeLineChance = 25;

/// The tiles of the door's chunk: the whole level's grid, or in a streaming world the chunk's own square.
template <class Visit>
void forChunkTiles(const Door& door, Visit visit) {
    TileInfo& tiles = *gc->tileInfo;
    // Tiles on one side of the square to scan. With a levelSizeAxis of 4, a level that isn't
    // streamed gives 16 * 4 = 64.
    const int side = gc->streamingWorld ? kChunkTiles : kChunkTiles * gc->loadLevel->levelSizeAxis;
    // The chunk node stands at the chunk's centre, so half a chunk is taken off to reach the
    // corner. A centre at tile (40, 24) gives the origin (32, 16). Without streaming, or without a
    // startingChunkReal, the scan starts at (0, 0).
    const Vec2 origin =
        gc->streamingWorld && door.startingChunkReal
            ? door.startingChunkReal->node()->position().xy() / kTileSize - Vec2(kChunkTiles / 2, kChunkTiles / 2)
            : Vec2();
    const int chunk = door.startingChunk();
    tiles.forTilesInSquare(static_cast<int>(origin.x), static_cast<int>(origin.y), side,
                           [&](int /*x*/, int /*y*/, const Shared<TileData>& tile) {
                               // The square can hold tiles of other chunks, above all when it
                               // spans the whole level, so the chunk ID decides.
                               if (tile->chunkID == chunk) {
                                   visit(tile);
                               }
                           });
}

// Compares straight-line distances and keeps the closest player; on a tie the earlier one in the
// list stays. An empty sameName lets players of any name through. Returns null when nobody
// qualifies.
Ref<Agent> nearestPlayer(Ref<Agent> to, std::string_view sameName) {
    Ref<Agent> nearest;
    float best = kFarAway;
    for (const Ref<Agent>& player : gc->playerAgentList) {
        if (!sameName.empty() && player->agentName() != sameName) {
            continue;
        }
        const float distance = (player->node()->position().xy() - to->node()->position().xy()).length();
        if (distance < best) {
            best = distance;
            nearest = player;
        }
    }
    return nearest;
}

// freerAgent is static, so one value serves all doors. The wait leaves ObjectLateUpdate time to
// read the rescuer; clearing it at once would lose the credit.
Routine ForgetRescuerLater() {
    co_await seconds(kRescueForgetDelay);
    Door::freerAgent = nullptr;
}

// Waits before counting, so that a prisoner who dies just after being freed earns nothing. The
// list comes in by value because ObjectLateUpdate clears the freer's own list right after starting
// this routine.
Routine CreditFreer(Ref<Agent> freer, List<Ref<Agent>> freed) {
    co_await seconds(kPointsDelay);
    int count = 0;
    for (const Ref<Agent>& agent : freed) {
        // A dead agent still counts while it is teleporting. Of three freed agents, one of them
        // dead and not teleporting, two are counted and AddPoints gets 2.
        if (!agent || (agent->dead() && !agent->teleporting)) {
            continue;
        }
        ++count;
        if (agent->agentName() == "Gorilla" && gc->serverPlayer) {
            gc->unlocks->DoUnlock("Gorilla", "Agent");
            if (gc->multiplayerMode) {
                gc->playerAgent->objectMult->RpcUnlockAll("Gorilla", "Agent");
            }
        }
    }
    // The freer is tested again here because it may have gone during the wait.
    if (count > 0 && freer) {
        freer->skillPoints->AddPoints("FreedPrisoner", count);
    }
}

// Does nothing without a leader or when the agent is hostile to it. The thanks come before the
// follower limit is tested, so an agent may speak and still not join a leader whose party is full.
void joinLeader(Ref<Agent> agent, Ref<Agent> leader, bool teleporting) {
    if (!leader || agent->relationships->GetRelCode(leader) == relStatus::Hostile) {
        return;
    }
    if (Door::playerFreed && !agent->dead() && agent->isPlayer == 0 && !teleporting) {
        agent->SayDialogue("Rescue");
    }
    if (leader->CanHaveMoreFollowers(false)) {
        agent->relationships->JoinParty(leader);
        agent->job = "Follow";
        agent->jobCode = jobType::Follow;
        agent->SetFollowing(leader);
        agent->SetEmployer(leader);
        agent->SetTraversable("");
        agent->killsForEmployer = 0;
    }
}

}  // namespace

namespace door_steps {

// A prison door lies on the edge when at least one of its four neighbouring tiles has prison
// number 0. The flag is only ever set here, never cleared.
Routine PrisonEdgeTest(Ref<Door> door) {
    if (door->prisonObject() == 0) {
        co_return;
    }
    const Vec2 p = door->node()->position().xy();
    for (const Vec2 step : {Vec2(kTileSize, 0), Vec2(-kTileSize, 0), Vec2(0, kTileSize), Vec2(0, -kTileSize)}) {
        if (gc->tileInfo->GetTileData(p + step)->prison == 0) {
            door->onPrisonEdge = true;
        }
    }
}

}  // namespace door_steps

// CloseDoor calls this for a locked prison door. Agents are marked only on tiles whose number
// equals prisonDoor, while objects and items take whatever prison number their own tile carries.
void Door::PlaceInPrison() {
    for (const Ref<Agent>& agent : gc->agentList) {
        const Shared<TileData> tile = agent->curTileData;
        if (tile && tile->chunkID == startingChunk() && tile->prison > 0 && tile->prison == prisonDoor) {
            agent->prisoner = tile->prison;
        }
    }
    const int prison = prisonObject();
    forChunkTiles(*this, [&](const Shared<TileData>& tile) {
        if (tile->prison == prison) {
            tile->prisonOpened = false;
        }
    });
    TileInfo& tiles = *gc->tileInfo;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object != this && object->startingChunk() == startingChunk()) {
            // This is the number of the object's tile and hides the outer variable, which holds
            // the door's own number.
            const int prison = tiles.GetTileData(object->node()->position().xy())->prison;
            if (prison > 0) {
                object->setPrisonObject(prison);
            }
        }
    }
    for (const Ref<Item>& item : gc->itemList) {
        const Shared<TileData> tile = tiles.GetTileData(item->node()->position().xy());
        if (tile->chunkID == startingChunk() && tile->prison > 0) {
            item->prisonObject = tile->prison;
        }
    }
}

void Door::FreeFromPrison(std::string openedType) {
    if (!door_steps::isHost()) {
        return;
    }
    const int prison = prisonObject();
    // Rereads the size on each pass, so the loop stays valid if the list grows while FreeAgent
    // runs.
    for (int i = 0; i < gc->agentList.size(); ++i) {
        const Ref<Agent> agent = gc->agentList[i];
        if (agent->startingChunk() != startingChunk()) {
            continue;
        }
        // Wakes each agent of the chunk, prisoner or not.
        agent->agentActive = true;
        // The test against 0 matters: for a door with prison number 0, equality alone would match
        // every agent that isn't a prisoner.
        if (agent->prisoner != 0 && agent->prisoner == prison) {
            FreeAgent(agent, false);
        }
    }
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object != this && object->startingChunk() == startingChunk() && object->prisonObject() == prison) {
            object->setPrisonObject(0);
        }
    }
    for (const auto& [id, item] : gc->itemDic) {
        if (item && item->prisonObject == prison) {
            item->prisonObject = 0;
        }
    }
    forChunkTiles(*this, [&](const Shared<TileData>& tile) {
        if (tile->prison == prison) {
            tile->prisonOpened = true;
        }
    });
}

void Door::FreeAgent(Ref<Agent> myAgent, bool teleporting) {
    myAgent->prisoner = 0;
    // An agent with an owner just loses its prisoner mark. It gets no escape goal, isn't added to
    // freedAgents and doesn't raise freedPrisoners.
    if (myAgent->ownerID != 0) {
        return;
    }
    if (myAgent->zombified) {
        myAgent->setStartingChunk(0);
    }
    myAgent->prisonEscape = prisonObject();
    myAgent->cantSleep = true;
    myAgent->agentActive = true;
    myAgent->canGoBetweenLevels = true;
    logInfo("Free Prisoner: {}", describe(myAgent.get()));
    myAgent->SetDefaultGoal("WanderFar");
    myAgent->SetPreviousDefaultGoal("WanderFar");
    if (!teleporting) {
        if (const Ref<Danger> danger = gc->spawnerMain->SpawnDanger(this, "Prison", "ChunkSizePlus")) {
            // The danger is moved to the chunk's centre, and curPosition is then read back from
            // the node so that the two agree.
            if (startingChunkReal) {
                danger->node()->setPositionXY(startingChunkReal->node()->position().xy());
            }
            danger->curPosition = danger->node()->position().xy();
        }
        if (gc->percentChance(kEscapeLineChance) && myAgent->ownerID == 0 && !myAgent->dead() && !myAgent->zombified) {
            myAgent->SayDialogue("PrisonEscape", {.importantText = true});
        }
    }
    // Must run before freerAgent is read below, since it can choose a freer for a Gorilla.
    FreeAgentSpecialCases(myAgent, teleporting);
    if (freerAgent) {
        freerAgent->freedAgents.add(myAgent);
    }
    if (gc->levelFeeling == "HarmAtIntervals") {
        myAgent->retreatIndoorsCheck = true;
    }
    ++freedPrisoners;
}

void Door::FreeAgentSpecialCases(Ref<Agent> myAgent, bool teleporting) {
    // A Gorilla not freed by a player gets one assigned: the nearest in a shared game, otherwise
    // the single player's agent. The choice goes into the static freerAgent, so prisoners freed
    // after it see that player as their freer.
    if (freerAgent && freerAgent->isPlayer > 0) {
        playerFreed = true;
    } else if (myAgent->agentName() == "Gorilla") {
        freerAgent = gc->localCoop() || gc->multiplayerMode ? nearestPlayer(myAgent, "") : gc->playerAgent;
    }
    if (!freerAgent) {
        return;
    }
    // Read before joinLeader, which may alter the relationship by joining the party.
    const std::string relation = myAgent->relationships->GetRel(freerAgent);
    const std::string& name = myAgent->agentName();
    if (oneOf(name, {"Gorilla", "Gangbanger", "GangbangerB"})) {
        // The freer leads if it is a player of the same kind, or has the Gorilla quest when a
        // Gorilla is freed. Otherwise the nearest player of the same kind is tried, and joinLeader
        // ignores a null result.
        const bool freerLeads = freerAgent->isPlayer >= 1 && (freerAgent->agentName() == name ||
                                                              (name == "Gorilla" && freerAgent->bigQuest == "Gorilla"));
        joinLeader(myAgent, freerLeads ? freerAgent : nearestPlayer(myAgent, name), teleporting);
    }
    if (oneOf(relation, {"Neutral", "Friendly"}) && !myAgent->dead()) {
        myAgent->relationships->SetRel(freerAgent, "Loyal");
    }
}

// Frees one agent while the door stays as it is. A freer already set takes precedence over the
// rescuer, and only a rescuer stored here starts the timer that clears it. Passing true for
// teleporting skips the danger and the spoken lines.
void Door::FreeAgentNoOpen(Ref<Agent> myAgent, Ref<Agent> rescuer) {
    logInfo("FreeAgentNoOpen: {} - {} - {}", describe(this), prisonObject(), prisonWallDown);
    if (!freerAgent && rescuer) {
        freerAgent = rescuer;
        start(ForgetRescuerLater(), "ForgetRescuer");
    }
    FreeAgent(myAgent, true);
}

// Gathers all prisoners freed since the last update into one award, so five freed together lead to
// one CreditFreer run. Points need both a freer and playerFreed, but the counter and the freer's
// list are reset either way.
void Door::ObjectLateUpdate() {
    ObjectReal::ObjectLateUpdate();
    if (freedPrisoners < 1) {
        return;
    }
    if (freerAgent && playerFreed) {
        freerAgent->start(CreditFreer(freerAgent, freerAgent->freedAgents), "CreditFreer");
    }
    freedPrisoners = 0;
    if (freerAgent) {
        freerAgent->freedAgents.clear();
    }
}

}  // namespace gorvanth
