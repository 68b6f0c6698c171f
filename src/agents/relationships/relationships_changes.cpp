// Changing how the holder stands toward another agent: the relation by name, hate and strikes, and the derivation of
// the relation from the two that follows every hate and strike change; with the players' anger statistics and the
// end of a hired agent's job when it turns on its player.
#include <cstdlib>

#include "agents/agent.h"
#include "agents/body/state_indicator.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "agents/relationships/relationships_detail.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/stats.h"
#include "quests/quest.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using relations::tableRecord;

/// Hate at which a relation turns "Hateful"; three strikes add as much on every derivation.
constexpr float kHatred = 5;
// The second warning is spoken only while the record's countdown equals this value exactly, so a
// countdown that has started to run keeps it silent.
constexpr float kFullWarningCountdown = 10;

// A zombified "Custom" agent with the "Zombify" trait does not count, whereas an agent named
// "Zombie" counts even without the flag.
bool zombieLike(Agent& someone) {
    return (someone.zombified && !(someone.agentName() == "Custom" && someone.statusEffects->hasTrait("Zombify"))) ||
           someone.agentName() == "Zombie";
}

// Two zombies do not come to hate each other unless justHitByAgent3 is set on the holder. Empty
// mechs and butler bots cannot be hated at all. If a check throws, the hatred is let through.
bool hatredRefused(Agent& holder, Agent& other) {
    try {
        if (zombieLike(holder) && zombieLike(other) && !holder.justHitByAgent3) {
            return true;
        }
        return other.mechEmpty || other.butlerBot;
    } catch (const std::exception&) {
        return false;
    }
}

// With the allowance, an agent that was just hypnotized may still change its mind although it is
// under mind control. SetStrikes does not use this helper and so grants no such exception.
bool mindControlledNow(Agent& holder, bool allowJustHypnotized) {
    return holder.objectMultAgent->mindControlled() && !(allowJustHypnotized && holder.justHypnotized);
}

// AddRelHate asks this with the tutorial included, so hate does not build up there. SetRelHate
// makes its own checks, which let the tutorial through.
bool mayChangeHate(Agent& holder, bool inTutorialToo) {
    return !holder.dead() && gc->levelType != "HomeBase" && !(inTutorialToo && gc->levelType == "Tutorial") &&
           !holder.butlerBot && !holder.mechEmpty && !mindControlledNow(holder, true);
}

bool isLoyal(const Shared<Relationship>& record) {
    return record && record->relTypeCode == relStatus::Loyal;
}

bool isHostile(const Shared<Relationship>& record) {
    return record && record->relTypeCode == relStatus::Hostile;
}

}  // namespace

// Changes the first record whose agent has the same agentID and then returns. Off the server the
// call does nothing unless cameFromServer is set, so relations that a client derives for itself in
// DetermineRel do not take hold. Hate and strikes are left as they are; callers that want them to
// match must set them too.
void Relationships::SetRel(Ref<Agent> otherAgent, std::string newRel, bool cameFromServer) {
    if (!gc->serverPlayer && !cameFromServer) {
        return;
    }
    for (int index = 0; index < RelList.size(); ++index) {
        const Shared<Relationship> record = RelList[index];
        if (!record->agent || !otherAgent || record->agent->agentID != otherAgent->agentID) {
            continue;
        }
        try {
            // The refusal comes before anything is passed on or counted, so a refused hatred
            // leaves the record, the statistics and objectMult untouched.
            if (newRel == "Hateful" && hatredRefused(*agent, *otherAgent)) {
                return;
            }
            agent->objectMult->SetRel(otherAgent, newRel);
            if (otherAgent->isPlayer >= 1) {
                // The record still holds the old relation here, and the comparisons with relType
                // depend on that, so SetRelType has to stay below them. didHostile limits the
                // statistic to one count per record, and loadComplete keeps out hatred set while
                // the level loads.
                if (newRel == "Hateful" && record->relType != newRel && gc->loadComplete && !record->didHostile &&
                    !agent->dead()) {
                    gc->stats->AddToStat(otherAgent, "Hostiled", 1);
                    record->didHostile = true;
                }
                // Anger also counts when the relation does not change but was the initial one, so
                // provoking an agent that started out Annoyed or Hateful still registers.
                if ((newRel == "Hateful" || newRel == "Annoyed") &&
                    (record->relType != newRel || record->initialRelType == newRel) && gc->loadComplete &&
                    !record->didAnger && !agent->enraged) {
                    AddToAngerStat(otherAgent, record);
                }
            }
            // Open hatred replaces the hidden kinds, so both flags are cleared, but only on the
            // change into it; repeating "Hateful" leaves them alone.
            if (newRel == "Hateful" && record->relType != newRel) {
                gc->tileInfo->DirtyWalls();
                record->secretHate = false;
                record->mechHate = false;
            }
            // An agent that turns on its partner breaks off their interaction, except when the
            // partner interacts from afar or an arrest or a bite is under way.
            if ((newRel == "Hateful" || newRel == "Annoyed") && agent->interactingAgent == otherAgent &&
                !otherAgent->interactionHelper->interactingFar && !agent->hasGettingArrestedByAgent &&
                !agent->hasGettingBitByAgent) {
                agent->StopInteraction();
            }
            record->SetRelType(newRel);
            if (!agent->objectMultAgent->bodyGuarded()) {
                CancelJob(otherAgent, newRel);
            }
        } catch (const std::exception& error) {
            logError(error.what());
            logError("SetRel Error: {} - {}", agent->debugName(), otherAgent->debugName());
            // After an error the search goes on, in case a later record is about the same agent.
            continue;
        }
        return;
    }
}

// Sets the current and the initial relation together, for every record about the other agent.
// Unlike SetRel it asks neither for the server nor for a zombie truce, counts no statistics and
// cancels no job, so it suits starting relations rather than changes during play.
void Relationships::SetRelInitial(Ref<Agent> otherAgent, std::string newRel, bool mustSendToClient) {
    if (!otherAgent || otherAgent->mechEmpty || otherAgent->butlerBot) {
        return;
    }
    const auto setRecord = [&](const Shared<Relationship>& record) {
        agent->objectMult->SetRel(otherAgent, newRel, mustSendToClient);
        record->setRelTypeAndInitial(newRel);
    };
    // Nearly always one record is about the other agent, and the list knows where.
    if (!RelList.holdsEmptyHandles()) {
        if (const auto about = RelList.recordsAboutAgent(otherAgent); about.count <= 1) {
            if (about.first >= 0) {
                setRecord(RelList[about.first]);
            }
            return;
        }
    }
    for (int index = 0; index < RelList.size(); ++index) {
        if (RelList[index]->agent != otherAgent) {
            continue;
        }
        setRecord(RelList[index]);
    }
}

void Relationships::SetRelHate(Ref<Agent> otherAgent, int newHate) {
    if (agent->dead() || gc->levelType == "HomeBase" || agent->butlerBot || agent->mechEmpty ||
        mindControlledNow(*agent, true)) {
        return;
    }
    const Shared<Relationship> record = tableRecord(*this, otherAgent);
    if (!record) {
        return;
    }
    const auto hate = static_cast<float>(newHate);
    // Once hate has reached 5 it can be raised but not lowered here: 6 to 3 is ignored, as is 6 to
    // 0, which also leaves the strikes standing, while 6 to 8 or 4 to 0 goes through.
    if (record->relHate >= kHatred && record->relHate > hate) {
        return;
    }
    record->relHate = hate;
    if (newHate == 0) {
        record->relStrikes = 0;
    }
    DetermineRel(otherAgent, record);
}

// Adds to the holder's hate, weakened by loyalty on either side, and lets DetermineRel draw the
// consequence. It needs the records in both directions, because the other agent's view of the
// holder decides how much counts.
void Relationships::AddRelHate(Ref<Agent> otherAgent, int addedHate) {
    if (!mayChangeHate(*agent, true)) {
        return;
    }
    const Shared<Relationship> mine = tableRecord(*this, otherAgent);
    if (!mine) {
        return;
    }
    try {
        const Shared<Relationship> theirs = tableRecord(*otherAgent->relationships, agent);
        if (!theirs) {
            fail("no slot for the holder");
        }
        if (isLoyal(mine) || isLoyal(theirs)) {
            // These are integer divisions, so small amounts vanish: with a player involved 5
            // becomes 1 and 2 becomes 0; between other agents 5 becomes 1 and 3 becomes 0. Between
            // non-players the cut falls away once either side is hostile.
            if (agent->isPlayer != 0 || otherAgent->isPlayer != 0) {
                addedHate /= 3;
            } else if (!isHostile(mine) && !isHostile(theirs)) {
                addedHate /= 4;
            }
        }
        // A player's own record gathers hate only toward agents that are already hostile to that
        // player.
        if (!isHostile(theirs) && agent->isPlayer != 0) {
            addedHate = 0;
        }
        mine->relHate += static_cast<float>(addedHate);
        DetermineRel(otherAgent, mine);
    } catch (const std::exception&) {
        logError("Error in AddRelHate: {} - {} - {}", otherAgent->debugName(), agent->debugName(), agent->agentID);
    }
}

// An employer can have its strikes cleared but not set to another number. Zero strikes also re-arm
// both spoken warnings.
void Relationships::SetStrikes(Ref<Agent> otherAgent, int newStrikes) {
    if (agent->dead() || (newStrikes != 0 && otherAgent == agent->employer) || agent->butlerBot || agent->mechEmpty ||
        agent->objectMultAgent->mindControlled()) {
        return;
    }
    const Shared<Relationship> record = tableRecord(*this, otherAgent);
    if (!record) {
        return;
    }
    record->relStrikes = newStrikes;
    if (newStrikes == 0) {
        record->saidStrike1 = false;
        record->saidStrike2 = false;
    }
    DetermineRel(otherAgent, record);
}

// Strikes against the same agent count once per frame, because CantAddStrikes blocks that agent
// until the next one. Several offences in a single frame therefore do not push it straight to
// hatred.
void Relationships::AddStrikes(Ref<Agent> otherAgent, int numStrikes) {
    if (agent->dead() || (cantAddStrikesAgent && otherAgent == cantAddStrikesAgent) ||
        (numStrikes != 0 && otherAgent == agent->employer) || agent->butlerBot || agent->mechEmpty ||
        mindControlledNow(*agent, true)) {
        return;
    }
    const Shared<Relationship> record = tableRecord(*this, otherAgent);
    if (!record) {
        return;
    }
    // Halving is an integer division: one strike against a loyal relation becomes 0, three become
    // 1.
    if (isLoyal(record)) {
        numStrikes /= 2;
    }
    // In the tutorial strikes are added only while there are none, so they do not pile up over
    // several offences.
    if (gc->levelType != "Tutorial" || record->relStrikes <= 0) {
        record->relStrikes += numStrikes;
    }
    DetermineRel(otherAgent, record);
    start(CantAddStrikes(otherAgent), "CantAddStrikes");
}

// One agent is remembered at a time; striking a second one replaces the first.
Routine Relationships::CantAddStrikes(Ref<Agent> myAgent) {
    cantAddStrikesAgent = myAgent;
    co_await nextFrame();
    cantAddStrikesAgent = {};
}

namespace {

/// A warning line about strikes: said unless something silences it, and in any case the holder turns to face the
/// other agent and calms a searching indicator.
void warn(Relationships& rels, Agent& holder, const Ref<Agent>& other, std::string_view line, bool suppressed,
          bool secondStrike) {
    // These cases skip everything, the turn and the indicator included. The suppressed flag and
    // the checks after it silence just the line and the sound.
    if (holder.isPlayer != 0 || holder.justSpawned || other->justSpawned || holder.objectAgent ||
        holder.justHypnotized || other->settingRelsLate || holder.mostRecentGoalCode == goalType::Battle) {
        return;
    }
    if (!suppressed && !holder.currentlySettingUpStats && !other->currentlySettingUpStats &&
        !rels.resettingAllRelationships && gc->serverPlayer) {
        // An inhuman holder makes the sound without speaking.
        if (!holder.inhuman) {
            holder.SayDialogue(std::string(line));
        }
        gc->audioHandler->Play(Ref<PlayfieldObject>(&holder), "AgentAnnoyed");
    }
    holder.movement->RotateToObject(Ref<PlayfieldObject>(other));
    if (secondStrike) {
        holder.cantSleep = true;
    }
    if (const Ref<StateIndicator> indicator = holder.stateIndicator) {
        if (indicator->curAnim == "SearchStatic") {
            gc->spawnerMain->SpawnStateIndicator(Ref<PlayfieldObject>(&holder), "NoAnim");
        } else if (indicator->curAnim == "Search") {
            indicator->setSearchToNoAnim = true;
        }
    }
}

}  // namespace

// Strikes are handled first, since three of them feed the hate that the switch then reads: Neutral
// with hate 0 and 3 strikes reaches 5 and turns Hateful. The relation is read once at the top, so
// a change to Annoyed in the strike part does not send this same call into the Annoyed case.
void Relationships::DetermineRel(Ref<Agent> otherAgent, Shared<Relationship> myRel) {
    const relStatus code = myRel->relTypeCode;
    const bool strikesCount = code == relStatus::Neutral || code == relStatus::Friendly || code == relStatus::Annoyed;
    if (strikesCount) {
        if (myRel->relStrikes >= 3) {
            myRel->relHate += kHatred;
        } else if (myRel->relStrikes == 2) {
            if (code != relStatus::Annoyed) {
                SetRel(otherAgent, "Annoyed");
            }
            if (gc->loadComplete && !agent->memoryErasing && myRel->annoyedCountdown == kFullWarningCountdown &&
                !myRel->saidStrike2) {
                myRel->saidStrike2 = true;
                const bool owner = agent->ownerID >= 1 && !agent->hasFled;
                const bool suppressed = agent->SomeoneSaying("Strike2") || agent->SomeoneSaying("Strike2Owner") ||
                                        agent->SomeoneSaying("AnnoyedGetOut") || agent->objectMultAgent->hidden();
                warn(*this, *agent, otherAgent, owner ? "Strike2Owner" : "Strike2", suppressed, true);
            }
        } else if (myRel->relStrikes == 1 && !myRel->saidStrike1) {
            // The flag is set before the load check, so a first strike during loading uses up its
            // warning unheard. The second strike sets its flag only when the line is due.
            myRel->saidStrike1 = true;
            if (gc->loadComplete) {
                warn(*this, *agent, otherAgent, "Strike1", agent->SomeoneSaying("Strike1"), false);
            }
        }
    }
    const float hate = myRel->relHate;
    switch (code) {
        case relStatus::Neutral:
        case relStatus::Friendly:
            // For Neutral and Friendly, hate of 5 or more gives Hateful, anything between 0 and 5
            // Annoyed, and anything below 0 Friendly. Exactly 0 changes nothing, so Friendly stays
            // Friendly.
            if (hate >= kHatred) {
                SetRel(otherAgent, "Hateful");
            } else if (hate > 0) {
                SetRel(otherAgent, "Annoyed");
            } else if (hate < 0) {
                SetRel(otherAgent, "Friendly");
            }
            break;
        case relStatus::Annoyed:
            if (hate >= kHatred) {
                SetRel(otherAgent, "Hateful");
            } else if (hate < 0) {
                SetRel(otherAgent, "Neutral");
            }
            // An annoyed agent holds at least one strike. SetStrikes calls DetermineRel again, but
            // with the strike in place the inner call does not come back here, and if SetStrikes
            // refuses there is no inner call.
            if (myRel->relStrikes <= 0) {
                SetStrikes(otherAgent, 1);
            }
            break;
        // Loyalty ignores strikes and absorbs hate below 5, then turns to hatred without passing
        // through Annoyed.
        case relStatus::Loyal:
            if (hate >= kHatred) {
                SetRel(otherAgent, "Hateful");
            }
            break;
        case relStatus::Aligned:
        case relStatus::Hostile:
        case relStatus::Submissive:
            break;
    }
}

void Relationships::SetSecretHate(Ref<Agent> otherAgent, bool isHate) {
    for (const Shared<Relationship>& record : RelList) {
        if (record->agent == otherAgent) {
            record->secretHate = isHate;
        }
    }
}

// Counts once per record and only for a local player. The quest's marks are indexed by the
// player's number.
void Relationships::AddToAngerStat(Ref<Agent> otherAgent, Shared<Relationship> rel) {
    if (!otherAgent || agent->dead() || rel->didAnger || !otherAgent->localPlayer) {
        return;
    }
    rel->didAnger = true;
    gc->stats->AddToStat(otherAgent, "Angered", 1);
    const Shared<Quest> quest = agent->GetCurrentQuest();
    if (quest && agent->isPlayer == 0 && otherAgent->isPlayer != 0 && !agent->KnockedOut() &&
        !quest->questType.empty()) {
        quest->angeredOnQuest[otherAgent->isPlayer] = true;
    }
}

void Relationships::AddToKillStat(Ref<Agent> otherAgent) {
    const Shared<Quest> quest = agent->GetCurrentQuest();
    if (quest && agent->isPlayer == 0 && !quest->questType.empty()) {
        quest->killedOnQuest[otherAgent->isPlayer] = true;
    }
}

// Acts only when the holder turns Hateful toward a player and either has a job or is employed by
// that player. The job ends whichever player is hated; following and employment end only if they
// concern this one. The employer test is stored first because SetEmployer clears what it compares.
void Relationships::CancelJob(Ref<Agent> otherAgent, std::string relType) {
    const bool employer = otherAgent == agent->employer;
    if (!(!agent->job.empty() || employer) || otherAgent->isPlayer == 0 || relType != "Hateful") {
        return;
    }
    agent->job.clear();
    agent->jobCode = jobType::None;
    agent->jobBig.clear();
    agent->jobBigCode = jobType::None;
    if (agent->following == otherAgent) {
        agent->SetFollowing({});
    }
    if (employer) {
        agent->SetEmployer({});
    }
    agent->SetTraversable({});
    LeaveParty(otherAgent);
}

// The agents to change are found through the holder's own list, so one that the holder has no
// record of is not reached. The records are written directly, without the refusals, statistics and
// job handling of SetRel.
void Relationships::SetAllRel2(std::string newRel) {
    if (!gc->serverPlayer) {
        return;
    }
    // The death code calls this once the agent is dead, so only the holder's existence is asked for.
    for (int index = 0; index < RelList.size() && agent; ++index) {
        const Ref<Agent> other = RelList[index]->agent;
        if (!other || other == agent) {
            continue;
        }
        for (const Shared<Relationship>& theirs : other->relationships->RelList) {
            if (theirs->agent == agent) {
                theirs->SetRelType(newRel);
                theirs->SetInitialRelType(newRel);
            }
        }
    }
}

}  // namespace gorvanth
