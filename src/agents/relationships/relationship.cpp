// One agent's record toward another: its reset, its copy, the remembered sight, and the relation by name and code,
// kept in step with the holder's lists of hated, aligned and loyal agents.
#include "agents/relationships/relationship.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "agents/agent.h"
#include "agents/relationships/relation_names.h"
#include "agents/relationships/relationships.h"

namespace gorvanth {
namespace {

bool relationsFrozen(const Relationship& record) {
    return (record.agent && record.agent->dontChangeRelationships) ||
           (record.thisAgent && record.thisAgent->dontChangeRelationships);
}

/// Whether `other` is in one of the holder's kind lists. They grow long as a floor's agents meet, and nearly every new
/// relation asks one whether the other agent is in it yet, so the standard search is used, which takes several at a
/// step.
bool listed(const List<Ref<Agent>>& kind, const Ref<Agent>& other) {
    const std::vector<Ref<Agent>>& items = kind.items();
    return std::find(items.begin(), items.end(), other) != items.end();
}

/// Adds `other` to the kind list unless it is there already.
void listOnce(List<Ref<Agent>>& kind, const Ref<Agent>& other) {
    if (!listed(kind, other)) {
        kind.add(other);
    }
}

/// Moves the other agent between the holder's kind lists when the relation turns from `old` into `next`.
void keepListsInStep(Relationships& lists, Ref<Agent> other, relStatus old, relStatus next) {
    const auto leaveOld = [&](bool leaveHate, bool leaveAligned, bool leaveLoyal) {
        if (leaveHate && old == relStatus::Hostile) {
            lists.hateList.remove(other);
        }
        if (leaveAligned && old == relStatus::Aligned) {
            lists.alignedList.remove(other);
            lists.alignedLoyalList.remove(other);
        }
        if (leaveLoyal && old == relStatus::Loyal) {
            lists.loyalList.remove(other);
            lists.alignedLoyalList.remove(other);
        }
    };
    switch (next) {
        case relStatus::Hostile:
            leaveOld(false, true, true);
            listOnce(lists.hateList, other);
            break;
        case relStatus::Loyal:
            lists.alignedList.remove(other);
            if (!listed(lists.loyalList, other)) {
                lists.loyalList.add(other);
                listOnce(lists.alignedLoyalList, other);
            }
            leaveOld(true, false, false);
            break;
        case relStatus::Aligned:
            if (!listed(lists.alignedList, other)) {
                lists.alignedList.add(other);
                listOnce(lists.alignedLoyalList, other);
            }
            if (old == relStatus::Hostile) {
                lists.hateList.remove(other);
            }
            if (old == relStatus::Loyal) {
                lists.loyalList.remove(other);
            }
            break;
        default:
            leaveOld(true, true, true);
            break;
    }
}

Relationships* holderLists(const Relationship& record) {
    if (!record.thisAgent || !record.thisAgent->relationships) {
        return nullptr;
    }
    return record.thisAgent->relationships.get();
}

}  // namespace

Relationship::Relationship() = default;

void Relationship::RevertRelationship(bool revertLight) {
    const Ref<Agent> keptAgent = revertLight ? agent : Ref<Agent>();
    const Ref<Agent> keptHolder = revertLight ? thisAgent : Ref<Agent>();
    *this = Relationship();
    agent = keptAgent;
    thisAgent = keptHolder;
    relType = revertLight ? "Neutral" : "";
    initialRelType = relType;
    relBeforeRage = "Neutral";
    relBeforeRageOtherAgent = "Neutral";
}

Shared<Relationship> Relationship::CopyRelationship() const {
    return makeShared<Relationship>(*this);
}

bool Relationship::HasLOS(std::string_view LOStype) const {
    if (LOStype == "360" || !checkedLOS) {
        return hasLOS360;
    }
    return hasLOS;
}

void Relationship::SetRelType(std::string myRelType) {
    if (relationsFrozen(*this)) {
        myRelType = "Neutral";
    }
    const relStatus old = relTypeCode;
    const std::optional<relStatus> code = relationCode(myRelType);
    relType = std::move(myRelType);
    if (!code) {
        return;
    }
    relTypeCode = *code;
    if (Relationships* lists = holderLists(*this)) {
        keepListsInStep(*lists, agent, old, *code);
    }
}

void Relationship::SetInitialRelType(std::string myRelType) {
    if (agent && agent->dontChangeRelationships) {
        relType = "Neutral";
        myRelType = initialRelType;
    } else {
        initialRelType = myRelType;
    }
    const std::optional<relStatus> code = relationCode(myRelType);
    if (!code) {
        return;
    }
    initialRelTypeCode = *code;
    Relationships* lists = holderLists(*this);
    if (!lists) {
        return;
    }
    if (*code == relStatus::Hostile) {
        listOnce(lists->hateList, agent);
    } else if (*code == relStatus::Aligned || *code == relStatus::Loyal) {
        List<Ref<Agent>>& kind = *code == relStatus::Aligned ? lists->alignedList : lists->loyalList;
        if (!listed(kind, agent)) {
            kind.add(agent);
            listOnce(lists->alignedLoyalList, agent);
        }
    }
}

void Relationship::setRelTypeAndInitial(const std::string& myRelType) {
    if (relationsFrozen(*this)) {
        SetRelType(myRelType);
        SetInitialRelType(myRelType);
        return;
    }
    // As `SetRelType` and then the starting name and code, with the name copied straight into both fields: every
    // rule of a pairing on a floor's build passes through here, twice.
    const relStatus old = relTypeCode;
    const std::optional<relStatus> code = relationCode(myRelType);
    relType = myRelType;
    initialRelType = myRelType;
    if (!code) {
        return;
    }
    relTypeCode = *code;
    if (Relationships* lists = holderLists(*this)) {
        keepListsInStep(*lists, agent, old, *code);
    }
    initialRelTypeCode = *code;
}

}  // namespace gorvanth
