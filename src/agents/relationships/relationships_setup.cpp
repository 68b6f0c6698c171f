// Giving a new agent its place in the web of relations: a record toward every other agent and one from each of them,
// each starting "Neutral" (or, on a client, as the server synced it for the players); the reset of every relation
// toward one agent; and the world objects and patrol points that an agent may take an interest in.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "agents/agent.h"
#include "agents/ai/interest.h"
#include "agents/ai/patrol_point.h"
#include "agents/ai/patrol_point_interest.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "level/chunk.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr int kInterestValue = Consts::interestValueMax;
/// In a long or huge chunk about half of the agents only care for objects this near.
constexpr float kNearInterest = Consts::interestDistance;
constexpr float kNoPatrolPoint = 9999;

/// A record starts "Neutral" by name and by code. Every agent makes one toward every other as a floor fills, and
/// nearly all are new, neutral by code and without a starting name: then the two setters would only write the names,
/// since the kind lists change with a code alone, so the names are written here.
void startNeutral(Relationship& record) {
    const bool neutralByCode =
        record.relTypeCode == relStatus::Neutral && record.initialRelTypeCode == relStatus::Neutral;
    if (!neutralByCode || !(record.initialRelType.empty() || record.initialRelType == "Neutral")) {
        record.SetRelType("Neutral");
        record.SetInitialRelType("Neutral");
        record.relHate = 0;
        return;
    }
    // A short text made on the spot and moved in is written in place, where copying one over calls into the library.
    record.relType = std::string("Neutral");
    // As the setter does: the starting name of a record about someone whose relations never change stays as it was.
    if (!(record.agent && record.agent->dontChangeRelationships)) {
        record.initialRelType = std::string("Neutral");
    }
    record.relHate = 0;
}

/// Steps 1 to 3 of a record's starting relation from `holder` toward `other`; tells nothing.
void startRelation(Relationship& record, Agent& holder, Agent& other) {
    const auto neutral = [&] { startNeutral(record); };
    // The host and a floor that is still loading need not read the colours, which cost more to read.
    if (!gc->loadComplete || gc->serverPlayer) {
        neutral();
        return;
    }
    const bool holderColoured = holder.playerColor() != 0;
    const bool otherColoured = other.playerColor() != 0;
    if (!holderColoured && !otherColoured) {
        neutral();
        return;
    }
    if (holderColoured && otherColoured) {
        record.SetRelType("Aligned");
        record.SetInitialRelType("Aligned");
        record.relHate = 0;
        return;
    }
    Agent& player = holderColoured ? holder : other;
    Agent& npc = holderColoured ? other : holder;
    const int synced = player.playerColor() == 2   ? npc.objectMultAgent->relPlayer2()
                       : player.playerColor() == 3 ? npc.objectMultAgent->relPlayer3()
                       : player.playerColor() == 4 ? npc.objectMultAgent->relPlayer4()
                                                   : -1;
    if (synced >= 0) {
        record.SetRelType(ObjectMult::GetRelFromInt(synced));
    }
    record.SetInitialRelType(record.relType);
    record.relHate = record.relType == "Hateful" ? 5.0F : 0.0F;
}

/// The record of `records` that already serves `other`, or the one to reuse in a streaming world. `served` tells
/// that nothing is to be done. `logFailure` is told of a record that could not be looked at; the searches below take
/// it as it comes, since they run for every pair of agents.
template <class LogFailure>
Shared<Relationship> findServing(const List<Shared<Relationship>>& records, Agent& other, bool& served,
                                 const LogFailure& logFailure) {
    served = false;
    // Every agent looks through every other's records as a floor is populated, so the records are looked at in place
    // and only the one that is handed back is copied.
    for (int index = 0; index < records.size(); ++index) {
        const Shared<Relationship>& record = records[index];
        try {
            if (!record->agent) {
                continue;
            }
            if (gc->streamingWorld) {
                if (record->agent->UID == other.UID) {
                    const Shared<Relationship> found = record;
                    if (found->agent->agentID == other.agentID) {
                        served = true;
                        return found;
                    }
                    found->RevertRelationship(false);
                    return found;
                }
            } else if (record->agent->agentID == other.agentID) {
                served = true;
                return record;
            }
        } catch (const std::exception&) {
            logFailure(record);
        }
    }
    return {};
}

/// Outside a streaming world a record serves an agent when its agent lives and has that agent's id, so one pass over
/// a list tells whom it serves, where asking the list for each agent in turn would walk it once per agent.
class ServedIds {
public:
    explicit ServedIds(const List<Shared<Relationship>>& records) {
        for (int index = 0; index < records.size(); ++index) {
            if (const Shared<Relationship>& record = records[index]; record->agent) {
                add(record->agent->agentID);
            }
        }
    }
    bool contains(int id) const {
        return id >= 0 ? id < std::ssize(ids_) && ids_[static_cast<std::size_t>(id)]
                       : std::ranges::find(negativeIds_, id) != negativeIds_.end();
    }
    void add(int id) {
        if (id < 0) {
            negativeIds_.push_back(id);
            return;
        }
        if (id >= std::ssize(ids_)) {
            // Ids come in rising order as a list is read, so the flags grow by doubling rather than one at a time.
            ids_.resize(std::max(static_cast<std::size_t>(id) + 1, 2 * ids_.size()));
        }
        ids_[static_cast<std::size_t>(id)] = true;
    }

private:
    /// Ids are handed out from 1 up, a floor at a time.
    std::vector<bool> ids_;
    std::vector<int> negativeIds_;
};

/// The living agents other than `agent` that carry its id, read from every agent there is. There are seldom any:
/// a backup's old id given out again makes one.
List<Ref<Agent>> livingTwins(const Agent& agent) {
    List<Ref<Agent>> twins;
    const List<Ref<Agent>>& everyone = Agent::everyAgent();
    for (int index = 0; index < everyone.size(); ++index) {
        const Ref<Agent>& someone = everyone[index];
        // As `someone && someone->agentID == agent.agentID`, with the slot read once: every newcomer looks through
        // every agent there is.
        const engine::detail::Handle handle = someone.handle();
        const engine::detail::ObjectSlot& slot = engine::detail::objectSlots[handle.slot];
        if (slot.generation != handle.generation || !slot.alive) {
            continue;
        }
        const auto* living = static_cast<const Agent*>(slot.object);
        if (living->agentID == agent.agentID && living != &agent) {
            twins.add(someone);
        }
    }
    return twins;
}

/// Whether the holder's list already serves `other`, outside a streaming world. The record in the other's table slot
/// is nearly always the one, and a list holds it or not without a look at any record.
template <class LogFailure>
bool servesAlready(const Relationships& holder, Agent& other, const List<Ref<Agent>>& twins,
                   const LogFailure& logFailure) {
    const int id = other.agentID;
    if (const RelationshipList& records = holder.RelList; !records.holdsEmptyHandles()) {
        // A record serves when its agent lives and has the id: `other` itself, or one of its twins. Asking the table
        // for each of those gives the same answer as reading the id of every agent the list holds, which each of a
        // floor's lists would otherwise do for each newcomer.
        const Ref<Agent> itself = &other;
        if (itself && records.indexOfAgent(itself) >= 0) {
            return true;
        }
        return twins.any([&](const Ref<Agent>& twin) { return twin && records.indexOfAgent(twin) >= 0; });
    }
    if (id >= 0 && id < holder.RelList2.size()) {
        const Shared<Relationship>& hint = holder.RelList2[id];
        if (hint && hint->agent && hint->agent->agentID == id && holder.RelList.contains(hint)) {
            return true;
        }
    }
    bool served = false;
    findServing(holder.RelList, other, served, logFailure);
    return served;
}

std::string who(const Ref<Agent>& someone) {
    return someone ? someone->debugName() : std::string("none");
}

}  // namespace

void Relationships::GetRelationship2(Ref<Agent> otherAgent, List<Shared<Relationship>>& arrayToFill) {
    const Shared<Relationship> record =
        RelList.find([&](const Shared<Relationship>& candidate) { return candidate->agent == otherAgent; });
    if (record) {
        if (arrayToFill.size() == 0) {
            arrayToFill.add(record);
        } else {
            arrayToFill[0] = record;
        }
    }
}

void Relationships::SetupRelationshipList() {
    // The holder, its id and kind stay as they are while it meets everyone, so they are read once.
    Agent& holder = *agent;
    const int holderID = holder.agentID;
    const bool objectAgent = holder.objectAgent;
    const bool byIds = !gc->streamingWorld && !objectAgent;
    // The list is set up again for everyone who has met everyone already, and then the record about the other itself,
    // which the list's table finds, tells that it is served; the ids of the listed agents are read only once one is
    // not found so. A list that is still empty is only filled, and its table is made when it is first asked.
    const bool byTableFirst = byIds && !RelList.holdsEmptyHandles() && !RelList.empty();
    std::optional<ServedIds> servedIds;
    if (byIds && !byTableFirst) {
        servedIds.emplace(RelList);
    }
    // Read through the controller once: each pass through it checks its handle, and this loop runs for every pair.
    const List<Ref<Agent>>& everyone = gc->agentListWithBackups;
    RelList.reserve(everyone.size());
    for (int index = 0; index < everyone.size(); ++index) {
        const Ref<Agent> other = everyone[index];
        if (other->agentID == holderID) {
            continue;
        }
        Shared<Relationship> record;
        if (byIds) {
            if (byTableFirst && other && RelList.indexOfAgent(other) >= 0) {
                continue;
            }
            if (!servedIds) {
                servedIds.emplace(RelList);
            }
            if (servedIds->contains(other->agentID)) {
                continue;
            }
        } else if (!objectAgent) {
            bool served = false;
            record = findServing(RelList, *other, served, [&](const Shared<Relationship>& failed) {
                logError("SetupRelationshipList Error: {} - {}", who(agent), who(failed->agent));
            });
            if (served) {
                continue;
            }
        }
        const bool reused = static_cast<bool>(record);
        if (!reused) {
            record = makeSharedInBlocks<Relationship>();
        }
        // The two lists hold the record from here on, so it is handed to the second of them and read in place: every
        // extra handle on it costs a locked count up and down, for every pair of agents.
        Relationship& held = *record;
        held.agent = other;
        held.thisAgent = agent;
        if (reused) {
            RelList.agentsChanged();
        } else {
            RelList.add(record);
            if (servedIds && other) {
                servedIds->add(other->agentID);
            }
        }
        AddToRelList2(other, std::move(record));
        if (!objectAgent) {
            startRelation(held, holder, *other);
            holder.objectMult->SetRel(other, held.relType);
        }
    }
}

void Relationships::SetupRelationshipList2() {
    // Ids change only where agents are numbered, never while everyone meets this one, so its twins are found once.
    // The agent, its kind and the kind of world are read once too, as the loop below runs for every other agent.
    Agent& holder = *agent;
    const bool objectAgent = holder.objectAgent;
    const bool byIds = !gc->streamingWorld && !objectAgent;
    const List<Ref<Agent>> twins = byIds ? livingTwins(holder) : List<Ref<Agent>>{};
    // The agents are read from beside the records, not from the records, each of which is a scattered read of its
    // own. Nothing here changes the holder's own list. Where an empty handle is listed, the read throws as it did.
    const bool agentsBeside = !RelList.holdsEmptyHandles();
    for (int index = 0; index < RelList.size(); ++index) {
        const Ref<Agent> other = agentsBeside ? RelList.agentAt(index) : RelList[index]->agent;
        try {
            if (!other || other->agentID == holder.agentID) {
                continue;
            }
            Relationships& theirs = *other->relationships;
            Shared<Relationship> record;
            const auto logFailure = [&](const Shared<Relationship>&) {
                logError("Error adding relationship x: {} - {}", who(agent), who(other));
            };
            if (byIds) {
                if (servesAlready(theirs, holder, twins, logFailure)) {
                    continue;
                }
            } else if (!objectAgent) {
                bool served = false;
                record = findServing(theirs.RelList, holder, served, logFailure);
                if (served) {
                    continue;
                }
            }
            const bool reused = static_cast<bool>(record);
            if (!reused) {
                record = makeSharedInBlocks<Relationship>();
            }
            // Read in place and handed on to the table, as in `SetupRelationshipList`. The list holds it by then, or
            // the handle here still does.
            Relationship& held = *record;
            held.agent = agent;
            held.thisAgent = other;
            if (reused) {
                theirs.RelList.agentsChanged();
            }
            if (!objectAgent) {
                startRelation(held, *other, holder);
            }
            try {
                if (!reused) {
                    theirs.RelList.add(record);
                }
                try {
                    theirs.AddToRelList2(agent, std::move(record));
                } catch (const std::exception&) {
                    logError("Error adding relationship 2: {} - {}", who(agent), who(other));
                }
            } catch (const std::exception&) {
                logError("Error adding relationship: {} - {}", who(agent), who(other));
            }
            if (!objectAgent) {
                try {
                    other->objectMult->SetRel(agent, held.relType);
                } catch (const std::exception&) {
                    logError("Error adding relationship 4: {} - {}", who(agent), who(other));
                }
            }
        } catch (const std::exception&) {
            logError("Error adding relationship 0: {} - {}", who(agent), who(other));
        }
    }
}

void Relationships::ResetAllRelationships() {
    resettingAllRelationships = true;
    for (int index = 0; index < gc->agentListWithBackups.size(); ++index) {
        const Ref<Agent> other = gc->agentListWithBackups[index];
        Relationships& theirs = *other->relationships;
        for (int slot = theirs.RelList.size() - 1; slot >= 0; --slot) {
            if (theirs.RelList[slot]->agent != agent) {
                continue;
            }
            theirs.RelList.removeAt(slot);
            const Shared<Relationship> fresh = makeSharedInBlocks<Relationship>();
            fresh->agent = agent;
            fresh->thisAgent = other;
            fresh->SetRelType("Neutral");
            fresh->SetInitialRelType("Neutral");
            fresh->relHate = 0;
            theirs.RelList.add(fresh);
            theirs.AddToRelList2(agent, fresh);
            theirs.GetRelationship(agent)->relStrikes = 0;
            other->objectMult->SetRel(agent, fresh->relType);
            SetRel(other, "Neutral");
            SetRelHate(other, 0);
        }
    }
    start(ResetAllRelationships2(), "ResetAllRelationships2");
}

Routine Relationships::ResetAllRelationships2() {
    co_await seconds(0.1F);
    resettingAllRelationships = false;
}

namespace {

int tileOwner(Vec2 position) {
    const Shared<TileData> tile = gc->tileInfo->GetTileData(position);
    return tile ? tile->owner : 0;
}

/// Which world objects an agent takes an interest in. The floor and the holder stay as they are while every object is
/// asked, so what depends on them alone is found once.
class InterestTest {
public:
    InterestTest(Agent& holder, bool nearOnly)
        : holder_(holder),
          nearOnly_(nearOnly),
          homeBase_(gc->levelType == "HomeBase"),
          keptIndoors_(oneOf(gc->levelFeeling, {"Lockdown", "Riot", "HarmAtIntervals", "Ooze"})),
          holderChunk_(holder.startingChunk()),
          holderPlaced_(static_cast<bool>(holder.tr)) {}

    bool operator()(ObjectReal& object) {
        if (homeBase_) {
            return object.extraVar != 0 && object.extraVar == holder_.extraVar;
        }
        // Every rule below wants the object in the holder's own chunk, which most of a floor's objects are not, and
        // the chunk and the prison are read from the same place, so asking the chunk first changes no answer. Only a
        // holder without a transform asks in the full order, since each object that passes the first tests logs it.
        // A wall, which interests only a prisoner, is told by the object itself, before the chunk and the prison are
        // read from its network component: a floor has hundreds of walls, and every agent asks each of them.
        if (object.noInterest || (object.objectWall && holder_.prisoner == 0) ||
            (holderPlaced_ && object.startingChunk() != holderChunk_) || object.prisonObject() != holder_.prisoner) {
            return false;
        }
        if (!holderPlaced_) {
            logError("Agent has no transform !!! {}", holder_.debugName());
        }
        if (!ownershipAllows(object)) {
            return false;
        }
        const Vec2 place = object.tr->position().xy();
        if (!gc->tileInfo->IsIndoors(place) && (holder_.objectMultAgent->modProtectsProperty() != 0 || keptIndoors_)) {
            return false;
        }
        return !(nearOnly_ && distance(place, holder_.tr->position().xy()) > kNearInterest);
    }

private:
    bool ownershipAllows(ObjectReal& object) {
        if (object.startingChunk() != holderChunk_) {
            return false;
        }
        const int objectOwner = object.owner();
        const int holderOwner = holder_.ownerID;
        const int holderTile = this->holderTile();
        const int objectTile = tileOwner(object.tr->position().xy());
        if (objectOwner >= 1 && objectOwner != holderOwner) {
            if (holderTile != objectOwner || (objectTile == 0 && holderOwner == 0)) {
                return false;
            }
        } else if ((objectOwner == 0 && holderOwner > 0) || (objectOwner == 0 && holderTile > 0) ||
                   (objectTile == 0 && holderTile >= 1 && holderOwner == 0)) {
            return false;
        }
        return true;
    }

    /// The owner of the tile the holder stands on, read when first needed.
    int holderTile() {
        if (!holderTile_) {
            holderTile_ = tileOwner(holder_.tr->position().xy());
        }
        return *holderTile_;
    }

    Agent& holder_;
    bool nearOnly_;
    bool homeBase_;
    bool keptIndoors_;
    int holderChunk_;
    bool holderPlaced_;
    std::optional<int> holderTile_;
};

void takeNearestPatrolRoute(Agent& holder) {
    float nearest = kNoPatrolPoint;
    for (const Ref<PatrolPoint>& point : gc->patrolPointList) {
        if (point->startingChunk() != holder.startingChunk()) {
            continue;
        }
        const float away = distance(point->tr->position().xy(), holder.tr->position().xy());
        if (away < nearest) {
            nearest = away;
            holder.patrolNum = point->patrolNum;
        }
    }
}

void takePatrolPoints(Agent& holder) {
    for (const Ref<PatrolPoint>& first : gc->patrolPointList) {
        if (first->patrolNum != holder.patrolNum || first->startingChunk() != holder.startingChunk() ||
            holder.curPatrolPoint != -1) {
            continue;
        }
        float nearest = 0;
        bool haveNearest = false;
        int nearestPoint = -1;
        for (const Ref<PatrolPoint>& point : gc->patrolPointList) {
            if (point->patrolNum != holder.patrolNum || point->startingChunk() != holder.startingChunk()) {
                continue;
            }
            const Shared<PatrolPointInterest> interest = makeShared<PatrolPointInterest>();
            interest->patrolPoint = point;
            holder.patrolPointInterests.add(interest);
            holder.totalPatrolPoints++;
            const float away = distance(point->tr->position().xy(), holder.tr->position().xy());
            if (!haveNearest || away < nearest) {
                nearest = away;
                haveNearest = true;
                nearestPoint = point->pointNum;
            }
        }
        holder.curPatrolPoint = nearestPoint;
    }
}

}  // namespace

void Relationships::SetupInterests() {
    const bool roll = gc->percentChance(50);
    const bool nearOnly = !roll && agent->startingChunkReal && agent->startingChunkReal->chunkSize != "Normal";
    InterestTest ofInterest(*agent, nearOnly);
    // Read through the controller once: every agent is asked about every object of the floor. No object joins or
    // leaves the floor while the holder looks, so the objects are walked in place.
    for (const Ref<ObjectReal>& object : gc->objectRealList.items()) {
        if (!ofInterest(*object)) {
            continue;
        }
        const Shared<Interest> interest = makeShared<Interest>();
        interest->playfieldObject = object;
        interest->playfieldObjectID = object->objectRealID;
        interest->interestValue = kInterestValue;
        interest->interestValueMax = kInterestValue;
        agent->interests.add(interest);
    }
    if (agent->patrolNum == 0 && agent->defaultGoalCode == goalType::Patrol) {
        takeNearestPatrolRoute(*agent);
    }
    takePatrolPoints(*agent);
    if (agent->interests.size() == 0 && agent->defaultGoal == "CuriousObject" && agent->ownerID >= 1) {
        agent->SetDefaultGoal(gc->tileInfo->IsIndoors(agent->startingPosition()) ? "WanderInOwnedProperty" : "Wander");
    }
}

void Relationships::IncrementInterests() {
    for (const Shared<Interest>& interest : agent->interests) {
        if (interest->interestValue < interest->interestValueMax) {
            interest->interestValue += Time::deltaTime();
        }
    }
    for (const Shared<PatrolPointInterest>& interest : agent->patrolPointInterests) {
        if (interest->interestValue < interest->interestValueMax) {
            interest->interestValue += Time::deltaTime();
        }
    }
}

}  // namespace gorvanth
