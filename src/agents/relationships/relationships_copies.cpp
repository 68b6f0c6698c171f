// Swapping bodies: when a player possesses another agent or an agent transforms, the body that takes a place
// inherits the standing of the one it replaces, and the agent's own standing waits on a hidden backup agent.
#include "agents/agent.h"
#include "agents/body/agent_health_bar.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "agents/relationships/relationships_detail.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "weapons/melee.h"

namespace gorvanth {
namespace {

// Equals the hate at which DetermineRel turns a relation Hateful, so one full dose matches the
// relation that is set with it.
constexpr int kHatred = 5;

// Backups are told apart by the name of their node, so renaming those nodes would change how
// CopyRelationships fills in the holder of a record.
bool isBackup(const Agent& someone) {
    return someone.node()->name.find("Backup") != std::string::npos;
}

/// The backup that keeps the player's own state: its slot's, or for a colour beyond the four slots the spare it took.
Ref<Agent> playerBackup(const Agent& player) {
    const Ref<Agent> slot = gc->backupAgentOf(gc->multiplayerMode ? player.playerColor() : player.isPlayer);
    return slot ? slot : player.myBackupAgent;
}

// Looks at the four slots and then at the spares that players hold themselves. An empty handle is
// no backup.
bool isPlayerBackup(const Ref<Agent>& someone) {
    if (!someone) {
        return false;
    }
    if (someone == gc->backupAgent1 || someone == gc->backupAgent2 || someone == gc->backupAgent3 ||
        someone == gc->backupAgent4) {
        return true;
    }
    return gc->playerAgentList.any(
        [&](const Ref<Agent>& player) { return player && player->myBackupAgent == someone; });
}

// A record has to go into both the ordered list and the table indexed by id; in one alone, walks
// and look-ups would disagree.
void enter(Relationships& rels, const Shared<Relationship>& record) {
    rels.RelList.add(record);
    rels.AddToRelList2(record->agent, record);
}

/// X's record toward `taker` becomes what X's record toward `source` is, and X's lists follow.
void takeOverView(const Ref<Agent>& x, const Ref<Agent>& taker, const Ref<Agent>& source) {
    Relationships& lists = *x->relationships;
    const Shared<Relationship> toTaker = lists.GetRelationship(taker);
    const Shared<Relationship> toSource = lists.GetRelationship(source);
    // The relation is passed to objectMult by name, read from the source's record before the copy.
    x->objectMult->SetRel(taker, toSource->relType);
    // The assignment overwrites the whole record, including whom it is about and who holds it.
    // Without putting these two back, X would have a second record about the source and none about
    // the taker.
    const Ref<Agent> keptAgent = toTaker->agent;
    const Ref<Agent> keptHolder = toTaker->thisAgent;
    *toTaker = *toSource;
    toTaker->agent = keptAgent;
    toTaker->thisAgent = keptHolder;
    const relStatus code = toTaker->relTypeCode;
    // The hate list follows the code just copied, so a taker that replaces a hostile body is
    // listed as hated, and one that replaces a peaceful body is dropped.
    if (code == relStatus::Hostile) {
        lists.hateList.addOnce(taker);
    } else {
        lists.hateList.remove(taker);
    }
    // Each kind adds its own entry to the shared list and takes its own out, so that a move from Loyal to Aligned
    // leaves the taker in it once.
    const auto keep = [&](List<Ref<Agent>>& kind, relStatus kindCode) {
        if (code == kindCode) {
            if (!kind.contains(taker)) {
                kind.add(taker);
                lists.alignedLoyalList.add(taker);
            }
        } else if (kind.contains(taker)) {
            kind.remove(taker);
            lists.alignedLoyalList.remove(taker);
        }
    };
    keep(lists.alignedList, relStatus::Aligned);
    keep(lists.loyalList, relStatus::Loyal);
}

// The relation is named first because SetRelHate ends in DetermineRel, which works from the
// record's current relation; Neutral with hate 0 stays Neutral there.
void settleBoth(const Ref<Agent>& a, const Ref<Agent>& x, const char* rel, int hate) {
    a->relationships->SetRel(x, rel);
    a->relationships->SetRelHate(x, hate);
    x->relationships->SetRel(a, rel);
    x->relationships->SetRelHate(a, hate);
}

/// The body left behind by a possession reacts to the players and followers it can see.
void releasedBodyReacts(const Ref<Agent>& a, const Ref<Agent>& o, const Ref<Agent>& x) {
    // A target that is hard to see shortens the range: LOSRange 12 with a factor of 2 leaves 6.
    // The line of sight is checked all round, whichever way the body faces.
    const bool inSight = distance(a->curPosition, x->curPosition) < a->LOSRange / x->hardToSeeFromDistance &&
                         a->movement->HasLOSPosition360(x->tr->position());
    if (!inSight) {
        settleBoth(a, x, "Neutral", 0);
        return;
    }
    // The trait protects from either side, on the agent that is seen or on the one the body was
    // swapped with, which may be absent.
    if (x->statusEffects->hasTrait("NoPossessHate") || (o && o->statusEffects->hasTrait("NoPossessHate"))) {
        settleBoth(a, x, "Neutral", 0);
        return;
    }
    // The body's hatred has to come first. When X is a player, AddRelHate cuts the added amount to
    // 0 unless the other side is already hostile, so in the reverse order X's hate toward the body
    // would stay without its 5.
    a->relationships->SetRel(x, "Hateful");
    a->relationships->AddRelHate(x, kHatred);
    x->relationships->SetRel(a, "Hateful");
    x->relationships->AddRelHate(a, kHatred);
}

}  // namespace

// Works in three steps: a player's own records are parked on its backup, the holder's list is
// refilled from the other agent, and then the other agents' views of the holder are brought into
// line. The parking must come before the clearing, since the second step and
// RestoreBackupRelationships both read from it.
void Relationships::CopyRelationships(Ref<Agent> otherAgent) {
    const Ref<Agent> otherBackup = otherAgent ? otherAgent->myBackupAgent : Ref<Agent>();
    const Ref<Agent> backup = agent->isPlayer >= 1 ? playerBackup(*agent) : Ref<Agent>();
    if (backup) {
        Relationships& parked = *backup->relationships;
        parked.RelList.clear();
        for (const Shared<Relationship>& record : RelList) {
            // Copies are parked, so later changes to the player's live records do not reach the
            // backup.
            enter(parked, record->CopyRelationship());
        }
    }
    RelList.clear();
    const bool ontoBackup = isBackup(*agent);
    for (const Shared<Relationship>& record : otherAgent->relationships->RelList) {
        try {
            // The holder is written before the copy is made, so the copy carries it. A backup
            // stands in for the other agent, and its copies keep naming that agent as the holder.
            record->thisAgent = ontoBackup ? otherAgent : agent;
            Shared<Relationship> copy = record->CopyRelationship();
            const Ref<Agent> about = record->agent;
            // Toward players and hired agents the player keeps its own standing whatever body it
            // takes, so the parked record replaces the body's. It is searched for on the backup
            // because the holder's list was emptied above.
            if (backup && about != agent && (about->isPlayer != 0 || about->employer)) {
                const Shared<Relationship> own = backup->relationships->RelList.find(
                    [&](const Shared<Relationship>& candidate) { return candidate->agent == about; });
                if (own) {
                    copy = own->CopyRelationship();
                }
            }
            enter(*this, copy);
        } catch (const std::exception&) {
            // A record toward an agent that is gone has nothing to pass on.
        }
    }
    for (int index = 0; index < gc->agentListWithBackups.size(); ++index) {
        const Ref<Agent> x = gc->agentListWithBackups[index];
        try {
            bool passes = false;
            // For a player, non-players take over the view unless they work for that player. For a
            // body without a player, non-players without an employer do so, while players and
            // hired agents may react to the released body instead. A reaction leaves passes false,
            // so no view is copied over it.
            if (agent->isPlayer >= 1) {
                passes = x->employer != agent && x->isPlayer < 1;
            } else if (x->isPlayer == 0 && !x->hasEmployer) {
                passes = true;
            } else if (!isPlayerBackup(agent) && agent != otherBackup && !x->oma->finishedLevel() &&
                       !x->finishedLevelImmediate && !x->oma->superSpecialAbility()) {
                releasedBodyReacts(agent, otherAgent, x);
            }
            // Both bodies, the backups and agents to be rescued for a quest keep the views they
            // have.
            if (passes && x != agent && x != otherAgent && !isPlayerBackup(x) && x != otherBackup &&
                !x->rescueForQuest) {
                takeOverView(x, agent, otherAgent);
            }
        } catch (const std::exception&) {
            // The catch sits inside the loop, so trouble with one agent does not stop the rest.
            logError("CopyRelationships Error 3: {}", x ? x->debugName() : std::string("none"));
        }
    }
}

// Undoes CopyRelationships: the parked records return to the holder, and other agents again regard
// it as they regard the agent that stood in for it. The backup keeps its records, since copies are
// handed back.
void Relationships::RestoreBackupRelationships(Ref<Agent> otherAgent) {
    const Ref<Agent> otherBackup = otherAgent->myBackupAgent;
    // A non-player's standing waits on the other agent's backup, a player's on its own.
    const Ref<Agent> source = agent->isPlayer == 0 ? otherBackup : playerBackup(*agent);
    if (!source) {
        // Nothing was parked (a body that had no backup, every spare in use): the relations stand as they are.
        return;
    }
    RelList.clear();
    for (const Shared<Relationship>& record : source->relationships->RelList) {
        enter(*this, record->CopyRelationship());
    }
    // The agent whose view is handed over differs from the source of the records in one case: a
    // multiplayer player of colour 0 is seen as the other agent's backup is.
    const Ref<Agent> viewed = gc->multiplayerMode && agent->isPlayer != 0
                                  ? (agent->playerColor() == 0 ? otherBackup : playerBackup(*agent))
                                  : source;
    for (int index = 0; index < gc->agentListWithBackups.size(); ++index) {
        const Ref<Agent> x = gc->agentListWithBackups[index];
        // Hired agents, players and agents to be rescued keep their present view of the holder,
        // much as they were left out when the bodies were swapped.
        if (x == agent || x == otherAgent || isPlayerBackup(x) || x == otherBackup || x->employer == agent ||
            x->isPlayer != 0 || x->rescueForQuest) {
            continue;
        }
        // One agent without a record must not leave the others half restored.
        if (!relations::tableRecord(*x->relationships, agent) || !relations::tableRecord(*x->relationships, viewed)) {
            logError("RestoreBackupRelationships: {} has no record toward {}", x->debugName(), agent->debugName());
            continue;
        }
        takeOverView(x, agent, viewed);
    }
}

// An exception ends the copy where it happens: fields above that point have the new values, those
// below keep the old ones, and nothing is rolled back.
void Relationships::CopyImportantStats(Ref<Agent> otherAgent, bool changeHealth) {
    Agent& a = *agent;
    Agent& o = *otherAgent;
    try {
        a.customCharacterData = o.customCharacterData;
        a.ownerID = o.ownerID;
        a.prisonEscape = o.prisonEscape;
        a.setStartingChunk(o.startingChunk());
        a.startingChunkReal = o.startingChunkReal;
        a.hasStartingChunkReal = o.hasStartingChunkReal;
        a.setStartingChunkRealDescription(o.startingChunkRealDescription());
        a.setStartingSector(o.startingSector());
        a.setStartingPosition(o.startingPosition());
        a.startingAngle = o.startingAngle;
        a.spawnedInChunk = o.spawnedInChunk;
        a.defaultGoal = o.defaultGoal;
        a.defaultGoalCode = o.defaultGoalCode;
        a.curPatrolPoint = o.curPatrolPoint;
        a.startingDir = o.startingDir;
        a.sitAndListenToJoke = o.sitAndListenToJoke;
        a.oma->setMustBeGuilty(o.oma->mustBeGuilty());
        a.oma->setMustBeInnocent(o.oma->mustBeInnocent());
        a.oma->setRioter(o.oma->rioter());
        a.swimWaterID = o.swimWaterID;
        a.strengthStatMod = o.strengthStatMod;
        a.speedStatMod = o.speedStatMod;
        a.enduranceStatMod = o.enduranceStatMod;
        a.accuracyStatMod = o.accuracyStatMod;
        // The setters run after the modifiers are copied, because they are given the holder's own
        // fields and would otherwise apply its former values.
        a.SetStrength(a.strengthStatMod);
        a.SetSpeed(a.speedStatMod);
        a.SetEndurance(a.enduranceStatMod);
        a.SetAccuracy(a.accuracyStatMod);
        a.patrolNum = o.patrolNum;
        a.totalPatrolPoints = o.totalPatrolPoints;
        a.oma->setShookDown(o.oma->shookDown());
        a.shookDownAgent = o.shookDownAgent;
        a.shakedownAmount = o.shakedownAmount;
        a.chunkFunctionType = o.chunkFunctionType;
        a.originalPosReal = o.originalPosReal;
        a.scenarioChoice = o.scenarioChoice;
        a.extraVar = o.extraVar;
        a.oma->setModProtectsProperty(o.oma->modProtectsProperty());
        a.important = o.important;
        const List<Shared<Interest>> interests = o.interests;
        const List<Shared<PatrolPointInterest>> points = o.patrolPointInterests;
        a.interests = interests;
        a.patrolPointInterests = points;
        CopyLooks(otherAgent);
        a.agentHitboxScript->hasSetup = true;
        // With changeHealth false the holder keeps its own health and the rest is still copied.
        // The bar is redrawn only for a local player that has one.
        if (changeHealth) {
            a.health = o.health;
            if (a.isPlayer >= 1 && a.localPlayer && a.agentHealthBar) {
                a.agentHealthBar->ChangeHealth();
            }
        }
    } catch (const std::exception&) {
        logError("CopyImportantStats Error: {} - {}", a.debugName(), o.debugName());
    }
}

void Relationships::CopyLooks(Ref<Agent> otherAgent) {
    AgentHitbox& mine = *agent->agentHitboxScript;
    const AgentHitbox& theirs = *otherAgent->agentHitboxScript;
    mine.skinColorName = theirs.skinColorName;
    mine.hairColorName = theirs.hairColorName;
    mine.facialHairColorName = theirs.facialHairColorName;
    mine.skinColor = theirs.skinColor;
    mine.hairColor = theirs.hairColor;
    mine.facialHairColor = theirs.facialHairColor;
    mine.bodyColor = theirs.bodyColor;
    mine.legsColor = theirs.legsColor;
    mine.hairType = theirs.hairType;
    mine.facialHairType = theirs.facialHairType;
    mine.headPieceType = theirs.headPieceType;
    mine.canHaveFacialHair = theirs.canHaveFacialHair;
    mine.cantShowHairUnderHeadPiece = theirs.cantShowHairUnderHeadPiece;
    if (agent->inventory && otherAgent->inventory) {
        agent->inventory->defaultArmorHead = otherAgent->inventory->defaultArmorHead;
    }
    // Only the visibility of the facial hair is taken over, and only where both bodies have the
    // renderer.
    if (mine.facialHair && theirs.facialHair) {
        mine.facialHair->setEnabled(theirs.facialHair->enabled());
    }
    if (mine.facialHairWB && theirs.facialHairWB) {
        mine.facialHairWB->setEnabled(theirs.facialHairWB->enabled());
    }
    agent->agentOriginalName = otherAgent->agentOriginalName;
    // The refresh follows the assignments above so that it works from the copied look; a field
    // copied after it could be missing from what is shown.
    mine.SetupBodyStrings();
    mine.MustRefresh();
    mine.UpdateAnim();
    if (agent->melee && agent->melee->realArm2) {
        agent->melee->realArm2->setEnabled(true);
    }
}

void Relationships::CopySpecialInvDatabase(Ref<Agent> otherAgent) {
    const Ref<InvDatabase> mine = agent->specialInvDatabase;
    const Ref<InvDatabase> theirs = otherAgent->specialInvDatabase;
    if (!mine || !theirs) {
        return;
    }
    // The holder's slots have to exist before they can be assigned, so its inventory is created
    // first if need be.
    if (!mine->createdInventory) {
        mine->CreateInventory();
    }
    for (int index = 0; index < theirs->InvItemList.size(); ++index) {
        // Slots are matched by index. With 3 slots against 5, the first 3 are replaced, the error
        // is logged and filledSpecialInv is not set here. If the holder has more slots than the
        // other agent, the extra ones keep their contents.
        if (index >= mine->InvItemList.size()) {
            logError("CopySpecialInvDatabase Error: {} - {}", agent->debugName(), otherAgent->debugName());
            return;
        }
        mine->InvItemList[index] = theirs->InvItemList[index];
    }
    mine->filledSpecialInv = true;
}

}  // namespace gorvanth
