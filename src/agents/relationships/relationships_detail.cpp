/*
 * Answers questions about two agents and makes two changes to a holder. Relation lookups go
 * through tableRecord, which reads one direction only: X's record toward Y says nothing of Y's
 * toward X. takeBackWarning and turnHostile act on the holder's side.
 */
#include "agents/relationships/relationships_detail.h"

#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "hud/widgets/talk_text.h"
#include "text/name_db.h"

namespace gorvanth::relations {

/// An owner of this number owns along with every owner of its building.
constexpr int kEveryOwner = 99;
constexpr int kHatred = 5;

// The agentID doubles as the index: with 10 slots, ids 0 to 9 reach tableSlot, while a null ref,
// -1 or 10 gives an empty result.
Shared<Relationship> tableRecord(const Relationships& rels, const Ref<Agent>& other) {
    if (!other || other->agentID < 0 || other->agentID >= rels.RelList2.size()) {
        return {};
    }
    return rels.tableSlot(other->agentID);
}

relStatus codeOf(const Agent& x, const Ref<Agent>& y) {
    const Shared<Relationship> record = tableRecord(*x.relationships, y);
    return record ? record->relTypeCode : relStatus::Neutral;
}

float sightRange(const Agent& x, const Agent& y) {
    return x.LOSRange / y.hardToSeeFromDistance;
}

// Needs a non-null y, which is read before tableRecord could check it. Having seen a ghost vanish
// does not reveal it.
bool hiddenFrom(const Agent& x, const Ref<Agent>& y) {
    if (y->ghost) {
        return true;
    }
    const Shared<Relationship> record = tableRecord(*x.relationships, y);
    return y->invisible && !(record && record->sawBecomeHidden);
}

bool inDuel(const Agent& x, const Agent& y) {
    // Matches on UID, not the agentID that indexes the table.
    return (x.challengedToFightAgentID == y.UID && x.challengedToFight == 2) ||
           (y.challengedToFightAgentID == x.UID && y.challengedToFight == 2);
}

bool ownerMatches(int holderOwner, int tileOwner) {
    // One-sided: holder 99 matches tile 3 but not tile 0, and holder 3 does not match tile 99.
    return tileOwner == holderOwner || (holderOwner == kEveryOwner && tileOwner != 0);
}

void takeBackWarning(Agent& holder, const Agent& warned, TakeBackOptions options) {
    if (holder.justWarnedID != warned.agentID) {
        return;
    }
    if (holder.talkText) {
        const std::string shown = holder.talkText->TextString();
        const auto line = [&](const std::string& key) { return gc->nameDB->GetName(key, "Dialogue"); };
        const std::string& kind = holder.agentName();
        bool ours = false;
        // The first role that fits picks the lines to compare.
        if (holder.gangLeader) {
            ours = shown == line(kind + "_Mug") || shown == line("NA_Mug");
        } else if (holder.copBot) {
            ours = shown == line("CopBot_Mug");
        } else if (holder.guardingMayor && options.mayorGuardLine) {
            ours = shown == line("NA_MugMayor");
        } else {
            ours = shown == line(kind + "_AnnoyedGetOut") || shown == line("NA_AnnoyedGetOut");
        }
        // Any other text stays up, so an unrelated remark is not cut off.
        if (ours) {
            holder.Say("");
        }
    }
    // Forgotten even when no text was cleared.
    holder.justWarnedID = -1;
}

void turnHostile(Agent& holder, const Ref<Agent>& other) {
    holder.relationships->SetRel(other, "Hateful");
    holder.relationships->SetRelHate(other, kHatred);
}

}  // namespace gorvanth::relations
