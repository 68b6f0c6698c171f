// The relationship table of one agent: its 150 ready slots, the look-ups that the AI makes many times a tick, the
// reset for the object pool, the per-frame upkeep, and the saved form of changed relations in a streaming world.
#include "agents/relationships/relationships.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "agents/agent.h"
#include "agents/relationships/agent_rels.h"
#include "agents/relationships/relationship.h"
#include "core/game_controller.h"
#include "level/streaming/world_data_agent.h"

namespace gorvanth {
namespace {

/// Slots made when the component is created, so that ordinary floors never grow the table during play.
constexpr int kTableSlots = Consts::agentIDLimit;

/// Grows the table to `slots` with empty slots. A slot is given its record when first asked for, since nearly all of
/// them get the record of a pairing first, and a record made in advance for each would only be thrown away.
void fillTable(List<Shared<Relationship>>& table, int slots) {
    if (table.size() < slots) {
        table.resize(slots);
    }
}

/// The table as a new one would be: `slots` empty slots. A record that someone else still holds stays as it was.
void renewTable(List<Shared<Relationship>>& table, int slots) {
    table.clear();
    fillTable(table, slots);
}

bool inTable(const List<Shared<Relationship>>& table, const Ref<Agent>& other) {
    return other && other->agentID >= 0 && other->agentID < table.size();
}

/// What an empty slot answers: what the record it would be given answers in its first state.
const Relationship& firstState() {
    static const Relationship kFirstState;
    return kFirstState;
}

/// The table's record for `other`, or the first state for a slot still empty; reading it fills nothing.
const Relationship& tableView(const List<Shared<Relationship>>& table, const Ref<Agent>& other) {
    const Shared<Relationship>& slot = table[other->agentID];
    return slot ? *slot : firstState();
}

Shared<Relationship> findInCreationOrder(const RelationshipList& records, const Ref<Agent>& other) {
    if (records.holdsEmptyHandles()) {
        return records.find([&](const Shared<Relationship>& record) { return record->agent == other; });
    }
    const int index = records.indexOfAgent(other);
    return index >= 0 ? records[index] : Shared<Relationship>();
}

List<int>& savedList(AgentRels& saved, relStatus code) {
    switch (code) {
        case relStatus::Aligned:
            return saved.alignedList;
        case relStatus::Loyal:
            return saved.loyalList;
        case relStatus::Friendly:
            return saved.friendlyList;
        case relStatus::Annoyed:
            return saved.annoyedList;
        case relStatus::Hostile:
            return saved.hostileList;
        case relStatus::Submissive:
            return saved.submissiveList;
        case relStatus::Neutral:
            break;
    }
    return saved.neutralList;
}

List<int>& streamingList(Relationships& rels, relStatus code) {
    switch (code) {
        case relStatus::Aligned:
            return rels.alignedStreamingList;
        case relStatus::Loyal:
            return rels.loyalStreamingList;
        case relStatus::Friendly:
            return rels.friendlyStreamingList;
        case relStatus::Annoyed:
            return rels.annoyedStreamingList;
        case relStatus::Hostile:
            return rels.hostileStreamingList;
        case relStatus::Submissive:
            return rels.submissiveStreamingList;
        case relStatus::Neutral:
            break;
    }
    return rels.neutralStreamingList;
}

/// The living agents that carry this id: nearly always one, seldom two when a backup's old id was given out again.
/// A record is about one of them exactly when its agent lives and has the id, and every agent's list is cleaned of
/// those when one is reset, so the handles are compared rather than the id of every listed agent read.
List<Ref<Agent>> livingWithId(int agentID) {
    List<Ref<Agent>> carriers;
    const List<Ref<Agent>>& everyone = Agent::everyAgent();
    for (int index = 0; index < everyone.size(); ++index) {
        if (const Ref<Agent>& someone = everyone[index]; someone && someone->agentID == agentID) {
            carriers.add(someone);
        }
    }
    return carriers;
}

/// The records about one reset agent that the other agents' lists are still to lose: those about every living agent
/// that carried its id when it was reset.
struct PendingRemoval {
    int holderID = 0;
    List<Ref<Agent>> carriers;
};

/// What an open sweep has put off, and the level's agents whose lists it applies to, as they were when it was put
/// off: a change to that list of agents first carries out what was put off until then.
struct SweepState {
    int openSweeps = 0;
    List<Ref<Agent>> holders;
    std::vector<PendingRemoval> pending;
};

SweepState sweepState;

/// Takes the records about the reset agents out of each holder's list, as the resets one by one would have. A list
/// that holds an empty handle is cleaned reset by reset, since each of those walks may stop at that handle.
void removeRecordsAbout(const List<Ref<Agent>>& holders, const std::vector<PendingRemoval>& removals) {
    std::unordered_set<Ref<Agent>> carriers;
    if (removals.size() > 1) {
        for (const PendingRemoval& removal : removals) {
            carriers.insert(removal.carriers.items().begin(), removal.carriers.items().end());
        }
    }
    const auto carried = [&](const Ref<Agent>& about) {
        return removals.size() == 1 ? removals.front().carriers.contains(about) : carriers.contains(about);
    };
    for (const Ref<Agent>& other : holders) {
        for (const PendingRemoval& removal : removals) {
            try {
                RelationshipList& theirs = other->relationships->RelList;
                if (theirs.holdsEmptyHandles()) {
                    theirs.removeIf([&](const Shared<Relationship>& record) {
                        return record->agent && record->agent->agentID == removal.holderID;
                    });
                    continue;
                }
                theirs.removeIfAbout(carried);
                break;
            } catch (const std::exception&) {
                // A half-built or reclaimed agent keeps no record worth cleaning.
            }
        }
    }
}

void carryOutPendingRemovals() {
    removeRecordsAbout(sweepState.holders, sweepState.pending);
    sweepState.pending.clear();
}

/// Every other agent of the level forgets its records about one that is reset, now or when the open sweep ends.
void forgetRecordsAbout(int holderID) {
    PendingRemoval removal{.holderID = holderID, .carriers = livingWithId(holderID)};
    if (sweepState.openSweeps == 0) {
        removeRecordsAbout(gc->agentList, {std::move(removal)});
        return;
    }
    if (!sweepState.pending.empty() && sweepState.holders != gc->agentList) {
        carryOutPendingRemovals();
    }
    if (sweepState.pending.empty()) {
        sweepState.holders = gc->agentList;
    }
    sweepState.pending.push_back(std::move(removal));
}

/// The order in which the kinds are merged into the saved lists.
constexpr relStatus kSaveOrder[] = {relStatus::Aligned, relStatus::Loyal,   relStatus::Friendly, relStatus::Submissive,
                                    relStatus::Neutral, relStatus::Annoyed, relStatus::Hostile};

}  // namespace

RelationRecordSweep::RelationRecordSweep() {
    ++sweepState.openSweeps;
}

RelationRecordSweep::~RelationRecordSweep() {
    if (--sweepState.openSweeps == 0) {
        carryOutPendingRemovals();
        sweepState.holders.clear();
    }
}

void Relationships::onCreate() {
    agent = get<Agent>();
    RelList2.items().reserve(kTableSlots);
    fillTable(RelList2, kTableSlots);
}

void Relationships::RevertAllVars() {
    if (!gc->streamingWorld) {
        forgetRecordsAbout(agent->agentID);
    }
    RelList.clear();
    if (gc->streamingWorld) {
        for (int slot = 0; slot < RelList2.size(); ++slot) {
            tableSlot(slot)->RevertRelationship(false);
        }
    } else {
        renewTable(RelList2, kTableSlots);
    }
    hateList.clear();
    loyalList.clear();
    alignedList.clear();
    alignedLoyalList.clear();
    lastSawGoalSpecial = false;
    checkedDefaultGoal = false;
    defaultGoalCuriousObject = false;
    curTeamSize = 0;
    timeSinceLastTeamSizeCheck = 0;
    protectOwnedNoiseNum = 0;
    for (const relStatus code : kSaveOrder) {
        streamingList(*this, code).clear();
    }
}

void Relationships::UpdateRelationships() {
    if (!checkedDefaultGoal && gc->loadComplete) {
        defaultGoalCuriousObject = agent->defaultGoal == "CuriousObject";
        checkedDefaultGoal = true;
    }
    if (defaultGoalCuriousObject) {
        IncrementInterests();
    }
    if (timeSinceLastTeamSizeCheck > 0) {
        timeSinceLastTeamSizeCheck -= Time::deltaTime();
    }
}

/// The table of relations is indexed by the other agent's id; a slot's record is made only when it is first asked
/// for, not all of them in advance.
const Shared<Relationship>& Relationships::tableSlot(int id) const {
    Shared<Relationship>& slot = RelList2[id];
    if (!slot) {
        slot = makeSharedInBlocks<Relationship>();
    }
    return slot;
}

Shared<Relationship> Relationships::GetRelationship(Ref<Agent> otherAgent) {
    if (inTable(RelList2, otherAgent)) {
        return tableSlot(otherAgent->agentID);
    }
    return makeShared<Relationship>();
}

std::string Relationships::GetRel(Ref<Agent> otherAgent) {
    if (gc->loadComplete) {
        if (!otherAgent || otherAgent->UID == agent->UID) {
            return {};
        }
        if (inTable(RelList2, otherAgent)) {
            return tableView(RelList2, otherAgent).relType;
        }
    }
    const Shared<Relationship> record = findInCreationOrder(RelList, otherAgent);
    return record ? record->relType : std::string();
}

relStatus Relationships::GetRelCode(Ref<Agent> otherAgent) {
    if (gc->loadComplete) {
        if (!otherAgent || otherAgent->UID == agent->UID || agent->isDummy) {
            return relStatus::Neutral;
        }
        if (inTable(RelList2, otherAgent)) {
            return tableView(RelList2, otherAgent).relTypeCode;
        }
    }
    const Shared<Relationship> record = findInCreationOrder(RelList, otherAgent);
    return record ? record->relTypeCode : relStatus::Neutral;
}

float Relationships::GetRelHate(Ref<Agent> otherAgent) {
    return inTable(RelList2, otherAgent) ? tableView(RelList2, otherAgent).relHate : 0;
}

float Relationships::GetStrikes(Ref<Agent> otherAgent) {
    return inTable(RelList2, otherAgent) ? static_cast<float>(tableView(RelList2, otherAgent).relStrikes) : 0;
}

bool Relationships::QuestInvolvement(Ref<Agent> otherAgent) {
    const auto involved = [](const Agent& someone) {
        return someone.questGiverQuest || someone.questEnderQuest || someone.rescueForQuest;
    };
    return involved(*agent) || (otherAgent && involved(*otherAgent));
}

void Relationships::AddToRelList2(Ref<Agent> myAgent, Shared<Relationship> newRel) {
    const int id = myAgent->agentID;
    if (id >= kTableSlots && id >= RelList2.size()) {
        fillTable(RelList2, id + 1);
    }
    RelList2[id] = std::move(newRel);
}

void Relationships::SaveWorldDataRels(Shared<WorldDataAgent> worldData, int elementPosition) {
    AgentRels& saved = *worldData->relsList[elementPosition];
    for (const Ref<Agent>& other : gc->agentList) {
        if (other->streamingChunkObjectID == agent->streamingChunkObjectID ||
            (!other->streamingChunkLoaded && other->isPlayer == 0 && !other->hasEmployer)) {
            continue;
        }
        const Shared<Relationship> mine = GetRelationship(other);
        const int otherID = other->streamingChunkObjectID;
        if (mine->relTypeCode != mine->initialRelTypeCode && !savedList(saved, mine->relTypeCode).contains(otherID)) {
            for (const relStatus code : kSaveOrder) {
                savedList(saved, code).remove(otherID);
            }
            savedList(saved, mine->relTypeCode).add(otherID);
        }
        if (other->startingChunk() != agent->startingChunk() && other->isPlayer == 0) {
            const Shared<Relationship> theirs = other->relationships->GetRelationship(agent);
            if (theirs->relTypeCode != theirs->initialRelTypeCode) {
                streamingList(*other->relationships, theirs->relTypeCode).addOnce(agent->streamingChunkObjectID);
            }
        }
    }
    for (const relStatus code : kSaveOrder) {
        List<int>& target = savedList(saved, code);
        for (const int id : streamingList(*this, code)) {
            target.addOnce(id);
        }
    }
}

void Relationships::LoadWorldDataRels(Shared<WorldDataAgent> worldData, int elementPosition) {
    AgentRels& saved = *worldData->relsList[elementPosition];
    for (const relStatus code : kSaveOrder) {
        streamingList(*this, code).addAll(savedList(saved, code));
    }
}

}  // namespace gorvanth
