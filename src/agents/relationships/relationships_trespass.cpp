// How owners, gang leaders, cop bots and the mayor's guards treat those on their ground: warnings that count down to
// an attack, muggings and accosting; how the law reacts to a crime it sees or hears; and followers who take their
// leader's side in a fight.
#include "agents/agent.h"
#include "agents/agent_security_beams.h"
#include "agents/ai/brain.h"
#include "agents/ai/goal.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "agents/relationships/relationships_detail.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_enums.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using relations::codeOf;
using relations::inDuel;
using relations::ownerMatches;
using relations::sightRange;
using relations::turnHostile;

constexpr int kHatred = 5;
/// The warning time of a fresh record, and the step by which every look shortens it.
constexpr float kWarningTime = 10;
// A countdown that starts at 10 needs about a hundred calls of speak until it is no longer above
// zero and the attack may follow.
constexpr float kWarningStep = 0.1F;
/// Marks that a gang leader has already said that the police are near.
constexpr float kCopsNearbySaid = -5;
constexpr float kSpeechPause = 3;
constexpr float kFollowerReach = 7.4F;
constexpr float kNoEnforcerYet = 1000000;
// On a level of this shape the ownership of a tile decides nothing: ProtectOwned passes over its
// ground test and onGround is true everywhere.
constexpr int kOpenLevel = 2;
// The noise counter runs 0, 1, 2, 3 and back to 0, and the noise is made at 0, so one warning look
// in four makes one.
constexpr int kTrespassNoiseEvery = 4;

Shared<TileData> tileUnder(const Agent& someone) {
    return someone.curTileData ? someone.curTileData : gc->tileInfo->GetTileData(someone.curPosition);
}

bool standingGlass(const TileData& tile) {
    return tile.wallMaterial == wallMaterialType::Glass && !tile.destroyedWall;
}

bool carries(const Agent& someone, std::string_view item) {
    return someone.inventory && someone.inventory->FindItem(item);
}

bool currentGoalIs(const Agent& someone, goalType code) {
    return someone.brain && someone.brain->Goals.size() > 0 && someone.brain->Goals[0]->goalCode == code;
}

bool ordinaryOwner(const Agent& holder) {
    return !holder.gangLeader && !holder.copBot && !holder.guardingMayor;
}

}  // namespace

// The harsh counterpart of ProtectOwnedLight: someone found on the holder's ground is hated at
// once, without countdown or spoken warning. The tests go from relation to ground to exemptions,
// and a return at one of them leaves the relation as it was.
void Relationships::ProtectOwned(Ref<Agent> otherAgent, Shared<Relationship> myRelationship) {
    Agent& holder = *agent;
    Agent& o = *otherAgent;
    const relStatus code = myRelationship->relTypeCode;
    if (code != relStatus::Neutral && code != relStatus::Annoyed) {
        return;
    }
    const Shared<TileData> tile = tileUnder(o);
    // The null test has to come first because the later operands read the tile; a missing tile
    // counts as off the ground. The chunk must match as well, so the same owner number in another
    // building gives the holder no claim.
    const bool offGround = !tile || !ownerMatches(holder.ownerID, tile->owner) || standingGlass(*tile) ||
                           tile->chunkID != holder.startingChunk();
    // Being off the ground does not always end the matter: an open level skips this exit, and
    // under a police lockdown an enforcer goes on against someone who is outdoors.
    if (offGround && gc->levelShape != kOpenLevel &&
        !(holder.enforcer && !gc->tileInfo->IsIndoors(o.curPosition) && gc->policeLockdown)) {
        return;
    }
    const bool lawOrFire = (o.enforcer || o.firefighter) && o.isPlayer == 0 && !o.hasEmployer;
    // The tile is tested for null once more because a missing one can get this far, for instance
    // on an open level.
    if (o.objectAgent || lawOrFire || (o.fightsFires && !o.hasEmployer && holder.fireChunkTime > 0) ||
        (o.copsDontCare && holder.enforcer && holder.startingChunk() == 0 && gc->policeLockdown) || o.mechEmpty ||
        carries(o, "PropertyDeed") || (tile && tile->wallSide != wallSideType::None)) {
        return;
    }
    SetRelHate(otherAgent, kHatred);
}

namespace {

/// Step 1 of a light look: a gang leader or cop bot busy with someone else lets this one be.
bool busyElsewhere(Agent& holder, Agent& o, const Ref<Agent>& other) {
    // doingMugging holds the agentID of the current target, or -1 for nobody, so a leader carries
    // on with its own target and passes over the others.
    if (holder.gangLeader && holder.doingMugging != -1 && holder.doingMugging != o.agentID) {
        return true;
    }
    if (!holder.copBot) {
        return false;
    }
    // A free bot meets someone nobody is accosting, and CheckAccost decides whether to begin. If
    // it refuses, the next test lets the bot go on only when the person already carries its ID.
    if (holder.doingMugging == -1 && o.copBotAccosting == -1 && holder.agentSecurityBeams->CheckAccost(other)) {
        return false;
    }
    if (o.copBotAccosting != holder.agentID) {
        return true;
    }
    // The exemption may apply while the accosting is under way, so the person and the bot are both
    // released. Were doingMugging left set, the bot would pass over everyone not marked with its
    // ID as if still busy.
    if (o.copsDontCare) {
        o.copBotAccosting = -1;
        holder.objectMult->SetCopBotAccostingOff();
        holder.doingMugging = -1;
        return true;
    }
    return false;
}

bool onGround(const Agent& holder, const Agent& o) {
    if (gc->levelShape == kOpenLevel) {
        return true;
    }
    const Shared<TileData> tile = tileUnder(o);
    return tile && holder.ownerID != 0 && ownerMatches(holder.ownerID, tile->owner) && !standingGlass(*tile) &&
           tile->chunkID == holder.startingChunk();
}

// Three kinds of holder may act off their ground. A gang leader reaches players on unowned tiles,
// and on owned ones once gangMugging carries its gang; a cop bot is not bound to a place; a
// mayor's guard is not bound either when modProtectsProperty is 0.
bool groundGate(const Agent& holder, const Agent& o) {
    if (onGround(holder, o)) {
        return true;
    }
    const Shared<TileData> tile = tileUnder(o);
    const bool unowned = !tile || tile->owner == 0;
    return (holder.gangLeader && o.isPlayer != 0 && (unowned || o.gangMugging == holder.gang)) || holder.copBot ||
           (holder.guardingMayor && holder.objectMultAgent->modProtectsProperty() == 0);
}

// One reason is enough to let someone be. A recorded distance of zero or less is such a reason
// unless the holder's first goal is Follow, and gang leaders and cop bots also need the other
// within sight range.
bool exempt(const Agent& holder, const Ref<Agent>& other, const Relationship& record) {
    const Agent& o = *other;
    if (holder.employer || o.objectAgent || ((o.enforcer || o.firefighter) && o.isPlayer == 0) || o.mechEmpty ||
        (o.fightsFires && holder.fireChunkTime > 0) ||
        gc->tileInfo->DifferentLockdownZones(tileUnder(holder), tileUnder(o)) ||
        (!currentGoalIs(holder, goalType::Follow) && record.distance <= 0) ||
        ((holder.gangLeader || holder.copBot) && record.distance > sightRange(holder, o))) {
        return true;
    }
    if (holder.gangLeader && o.statusEffects->hasTrait("CantSpeakEnglish")) {
        return true;
    }
    if (ordinaryOwner(holder) && carries(o, "PropertyDeed")) {
        return true;
    }
    const Shared<InvItem> armour = o.inventory ? o.inventory->equippedArmor : Shared<InvItem>();
    return holder.guardingMayor && armour && armour->invItemName == "MayorBadge";
}

/// A gang leader calls its gang to the mugging. Tells whether any member is being talked to.
bool gatherGang(Agent& leader, const Ref<Agent>& leaderRef) {
    // groundGate reads this mark later: it keeps a mugging going after the player has stepped from
    // unowned ground onto an owned tile.
    if (!leader.guardingMayor) {
        for (const Ref<Agent>& player : gc->playerAgentList) {
            player->gangMugging = leader.gang;
        }
    }
    bool interrupted = false;
    for (const Ref<Agent>& member : leader.gangMembers) {
        if (!member || member->employer) {
            continue;
        }
        member->objectMult->SetGangMugging();
        if (member->gang == leader.gang && member != leaderRef) {
            member->SetFollowing(leaderRef);
            member->objectMultAgent->setMustBeGuilty(true);
            // Once one member is found talking the rest are no longer asked, but the loop runs on
            // so that they still gather.
            interrupted = interrupted || member->someoneInteracting();
        }
    }
    return interrupted;
}

bool gangTalkedTo(const Agent& leader, const Ref<Agent>& leaderRef) {
    return leader.gangMembers.any([&](const Ref<Agent>& member) {
        return member && !member->employer && member->gang == leader.gang && member != leaderRef &&
               member->someoneInteracting();
    });
}

/// Step 7: the warning counts down and the holder says its line.
void speak(Agent& holder, Relationship& record) {
    // The count stops at the first value not above zero, so the mark kCopsNearbySaid (-5) stays as
    // it is. It runs before the silent cases below: a holder who says nothing still uses up the
    // warning time.
    if (record.annoyedCountdown > 0) {
        record.annoyedCountdown -= kWarningStep;
    }
    if (holder.listeningToAgentsJoke || holder.mostRecentGoalCode == goalType::DoNothing) {
        return;
    }
    const bool mayMug =
        record.annoyedCountdown > 0 && holder.challengedToFight == 0 && holder.LastSayingPassed() > kSpeechPause;
    if (holder.gangLeader) {
        if (!holder.SomeoneSaying("Mug") && mayMug) {
            holder.SayDialogue("Mug");
        }
    } else if (holder.copBot) {
        // The line follows the bot's security type. A type not listed here leaves the bot silent
        // while its countdown runs on.
        const std::string& security = ObjectMultAgent::convertIntToSecurityType(holder.objectMultAgent->securityType());
        const std::string line = security == "Normal"    ? "Mug"
                                 : security == "ID"      ? "MugID"
                                 : security == "Weapons" ? "MugWeapons"
                                                         : "";
        if (mayMug && !line.empty()) {
            holder.SayDialogue(line);
        }
    } else if (holder.guardingMayor && holder.objectMultAgent->modProtectsProperty() == 0) {
        if (!holder.SomeoneSaying("MugMayor") && record.annoyedCountdown > 0) {
            holder.SayDialogue("MugMayor");
        }
    } else if (!holder.SomeoneSaying("AnnoyedGetOut")) {
        holder.SayDialogue("AnnoyedGetOut");
    }
}

}  // namespace

// One look of the holder at one person. The gates come first, then the spoken warning and its
// noise, then the choice of the nearest person as target, and last, once the countdown is spent,
// the attack. Progress between looks is kept in the record's countdown and in doingMugging.
void Relationships::ProtectOwnedLight(Ref<Agent> otherAgent, Shared<Relationship> myRelationship) {
    Agent& holder = *agent;
    Agent& o = *otherAgent;
    Relationship& record = *myRelationship;
    if (busyElsewhere(holder, o, otherAgent)) {
        return;
    }
    const relStatus code = record.relTypeCode;
    // A cop bot accosts even someone it is Friendly with. Annoyed must pass because an ordinary
    // owner sets it while warning and has to go on counting on later looks; hasMugged closes that
    // way after a mugging.
    const bool relationAllows = code == relStatus::Neutral || (code == relStatus::Friendly && holder.copBot) ||
                                (code == relStatus::Annoyed && !holder.hasMugged);
    if (!relationAllows || !groundGate(holder, o) || exempt(holder, otherAgent, record) ||
        (holder.gangLeader && (o.inCombatRecently || o.hasProtector))) {
        relations::takeBackWarning(holder, o);
        return;
    }
    bool gangInterrupted = false;
    if (holder.gangLeader) {
        gangInterrupted = gatherGang(holder, agent);
    } else if (holder.copBot) {
        holder.objectMult->SetCopBotAccosting();
    } else if (!holder.guardingMayor) {
        if (code != relStatus::Annoyed) {
            SetRel(otherAgent, "Annoyed");
        }
        record.relStrikes = 2;
        gc->spawnerMain->SpawnDanger(agent, "Targeted", "AnnoyedAgent", otherAgent);
    }
    // Passing over speak also passes over its countdown, so the warning time stands still while a
    // gang member is being talked to.
    if (!gangInterrupted) {
        speak(holder, record);
    }
    holder.cantSleep = true;
    if (protectOwnedNoiseNum == 0) {
        gc->spawnerMain->SpawnNoise(Vec3(o.curPosLateUpdate, 0), 1, {}, "Trespassing",
                                    {.searchAgentSource = otherAgent});
    }
    protectOwnedNoiseNum = (protectOwnedNoiseNum + 1) % kTrespassNoiseEvery;
    // Among several people the nearest becomes the one to warn. For a leader or cop bot this also
    // fixes the target, and busyElsewhere then turns it away from the others.
    if (record.distance < holder.canWarnBestDist) {
        holder.canWarnBestDist = record.distance;
        holder.canWarn = otherAgent;
        if (holder.gangLeader || holder.copBot) {
            holder.doingMugging = o.agentID;
        }
        if (holder.copBot) {
            holder.agentSecurityBeams->DoAccost(otherAgent);
        }
        holder.justWarnedID = o.agentID;
    }
    // A gang being talked to still warns of the police; only its attack waits.
    if (record.annoyedCountdown > 0 || holder.listeningToAgentsJoke) {
        return;
    }
    if (holder.gangLeader) {
        // The attack is put off for as long as an enforcer is found. Writing -5 lets the line be
        // said once, and since -5 is not above zero either, the attack can follow on the first
        // look after the enforcer has gone.
        if (EnforcerCheck()) {
            if (record.annoyedCountdown != kCopsNearbySaid) {
                holder.SayDialogue("CopsNearby");
            }
            record.annoyedCountdown = kCopsNearbySaid;
            return;
        }
        if (gangTalkedTo(holder, agent)) {
            return;
        }
    } else if (holder.copBot && holder.someoneInteracting()) {
        return;
    }
    holder.Say("");
    SetRelHate(otherAgent, kHatred);
    // The gang turns on the target together. hasMugged keeps its members from starting again on
    // someone Annoyed, and clearing the players' marks ends the leave groundGate gave to follow
    // them onto owned tiles.
    if (holder.gangLeader) {
        for (const Ref<Agent>& member : holder.gangMembers) {
            if (member && member != agent) {
                member->relationships->SetRelHate(otherAgent, kHatred);
            }
            if (member) {
                member->hasMugged = true;
            }
        }
        holder.hasMugged = true;
        for (const Ref<Agent>& player : gc->playerAgentList) {
            player->gangMugging = 0;
        }
        holder.objectMult->SetGangMuggingOff();
        holder.doingMugging = -1;
        if (record.hasLOS360) {
            holder.SetJustHitByAgent(otherAgent);
        }
    } else if (holder.copBot) {
        // The bot frees itself and puts the countdown back to 10, so that accosting the same
        // person again begins with a full warning.
        o.copBotAccosting = -1;
        record.annoyedCountdown = kWarningTime;
        holder.objectMult->SetCopBotAccostingOff();
        holder.doingMugging = -1;
    } else {
        holder.SetJustHitByAgent(otherAgent);
    }
}

// Finds the nearest enforcer in view and gives a null reference when there is none. A holder who
// is an enforcer also gets null, because the filter then rejects every candidate.
Ref<Agent> Relationships::EnforcerCheck() {
    Ref<Agent> nearest;
    float best = kNoEnforcerYet;
    for (int index = 0; index < gc->activeBrainAgentList.size(); ++index) {
        const Ref<Agent> candidate = gc->activeBrainAgentList[index];
        if (!candidate || !candidate->enforcer || candidate == agent || agent->enforcer || candidate->invisible ||
            candidate->ghost || candidate->dead() || !agent->movement->InVisionBoundsAgent(candidate)) {
            continue;
        }
        const float away = distance(agent->curPosition, candidate->curPosition);
        if (away < best && away <= sightRange(*agent, *candidate) &&
            agent->movement->HasLOSObject360(Ref<PlayfieldObject>(candidate))) {
            best = away;
            nearest = candidate;
        }
    }
    return nearest;
}

// A crime is judged by sight when noiseDist is 0 and by ear when it is larger. The tests go from
// immunity to perception to the present relation, and what passes ends in a strike or in hatred.
// victim may be null.
void Relationships::EnforcerAlert(Ref<Agent> criminal, float noiseDist, Vec2 noisePos, int numStrikes,
                                  Ref<Agent> victim) {
    Agent& holder = *agent;
    Agent& c = *criminal;
    if (c.aboveTheLaw || c.upperCrusty || c.statusEffects->hasTrait("CopsDontCare") ||
        (victim && victim->statusEffects->hasTrait("CopsDontCare"))) {
        return;
    }
    const float away = distance(holder.curPosition, c.curPosition);
    const bool inRange = away <= sightRange(holder, c);
    const bool sawIt = noiseDist == 0 && holder.movement->InVisionBoundsAgent(criminal) && inRange &&
                       holder.movement->HasLOSAgent(criminal);
    if (!sawIt) {
        if (c.invisible || c.ghost || !holder.movement->InVisionBoundsAgent(criminal)) {
            return;
        }
        // With noiseDist 8, a criminal 6 away and a noise 7 away are heard, but a noise 9 away is
        // not. A noisePos of (0, 0) passes whatever its distance. With noiseDist 0 nothing is
        // heard, as no distance is below it.
        const bool heard =
            away < noiseDist && (distance(holder.curPosition, noisePos) < noiseDist || noisePos == Vec2(0, 0));
        if (!heard || !inRange || !holder.movement->HasLOSAgent360(criminal) ||
            (victim && !holder.movement->HasLOSAgent360(victim))) {
            return;
        }
    }
    const relStatus code = codeOf(holder, criminal);
    if (c.ownerID != 0 || carries(c, "PropertyDeed") || c.enforcer || c.copsDontCare ||
        !(code == relStatus::Neutral || code == relStatus::Friendly || code == relStatus::Annoyed)) {
        return;
    }
    if (numStrikes != 0) {
        AddStrikes(criminal, 1);
    } else {
        SetRelHate(criminal, kHatred);
    }
}

namespace {

// A Submissive follower does not fight for its leader, nor does one marked for rescue, one with
// the GoHere job or one at 7.4 or farther.
bool willingFollower(const Agent& follower, const Ref<Agent>& leader) {
    return codeOf(follower, leader) != relStatus::Submissive && !follower.rescueForQuest &&
           follower.jobCode != jobType::GoHere && distance(follower.curPosition, leader->curPosition) < kFollowerReach;
}

/// A follower of `leader` remembers the foe and turns on it. Tells whether the alert went to the server instead.
bool rally(const Ref<Agent>& follower, const Ref<Agent>& foe, const Ref<Agent>& leader, bool mayForward,
           const Ref<Agent>& attacker, const Ref<Agent>& victim) {
    const Shared<Relationship> toFoe = follower->relationships->GetRelationship(foe);
    if (toFoe->relTypeCode == relStatus::Aligned || toFoe->relTypeCode == relStatus::Loyal) {
        return false;
    }
    if (follower->mostRecentGoalCode != goalType::Battle) {
        follower->SetJustHitByAgent(foe);
    }
    toFoe->lastSawPosition = Vec3(foe->curPosition, 0);
    toFoe->distance = distance(follower->curPosition, foe->curPosition);
    // Away from the server, the alert goes out as a command through whichever fighter is the local
    // player. The true result ends the caller's loop, so that the command is not repeated for each
    // follower.
    if (mayForward && !gc->serverPlayer && follower->mostRecentGoalByte() != 1) {
        if (attacker->localPlayer) {
            attacker->objectMult->CmdFollowerAlert(victim->objectNetID);
        } else if (victim->localPlayer) {
            victim->objectMult->CmdFollowerAlert(attacker->objectNetID);
        }
        return true;
    }
    // A duel between foe and leader keeps the follower from hating the foe, although the steps
    // above have already run.
    if (toFoe->relTypeCode != relStatus::Hostile && !inDuel(*foe, *leader)) {
        follower->relationships->SetRel(foe, "Hateful");
        follower->relationships->AddRelHate(foe, kHatred);
    }
    return false;
}

}  // namespace

// Serves both sides in one pass: followers of otherAgent turn on agent, and followers of agent
// turn on otherAgent. A fight between two non-players calls up nobody.
void Relationships::FollowerAlert(Ref<Agent> otherAgent) {
    if (agent->isPlayer == 0 && otherAgent->isPlayer == 0) {
        return;
    }
    for (int index = 0; index < gc->activeBrainAgentList.size(); ++index) {
        const Ref<Agent> follower = gc->activeBrainAgentList[index];
        if (!follower || !follower->employer) {
            continue;
        }
        if (follower->employer == otherAgent) {
            if (willingFollower(*follower, otherAgent) && rally(follower, agent, otherAgent, true, agent, otherAgent)) {
                return;
            }
        } else if (follower->employer == agent && willingFollower(*follower, agent)) {
            // The result needs no test, since rally gives false whenever mayForward is false.
            rally(follower, otherAgent, agent, false, agent, otherAgent);
        }
    }
}

// Releases everyone this agent is accosting and gives their records a full warning of 10 again.
// When nobody carries its ID nothing changes, doingMugging included.
void Relationships::StopMugging() {
    for (const Ref<Agent>& accosted : gc->agentList) {
        if (accosted->copBotAccosting != agent->agentID) {
            continue;
        }
        accosted->copBotAccosting = -1;
        GetRelationship(accosted)->annoyedCountdown = kWarningTime;
        agent->objectMult->SetCopBotAccostingOff();
        agent->doingMugging = -1;
    }
}

}  // namespace gorvanth
