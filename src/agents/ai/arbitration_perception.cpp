// The candidates of arbitration that answer what the agent senses: a danger to flee, a noise to react to, and a
// danger to wait out.
#include <cmath>

#include "agents/agent.h"
#include "agents/ai/arbitration.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/danger.h"
#include "agents/ai/goal.h"
#include "agents/ai/goals/flight_goals.h"
#include "agents/ai/goals/noise_react_goal.h"
#include "agents/ai/noise.h"
#include "agents/ai/noise_crime.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

constexpr float kFlightReach = Consts::fleeDistance;
constexpr float kKeepFleeing = 20;
constexpr float kPrisonBreak = 250;
constexpr float kRescueTargetFlight = 7;
constexpr float kMinorFlight = 15;
constexpr float kMajorFlight = 30;
constexpr float kAnnoyedEmployee = 7;
constexpr float kCircleFactor = 0.5F;
// Sits half a point above kNoise, so a crime against the agent can win where an ordinary noise
// loses, for instance against a best score of 9.2. It is also the gate of NoiseCandidate.
constexpr float kVictimNoise = 9.5F;
constexpr float kNoise = 9;
constexpr float kWaitForDanger = 6;
constexpr float kBulletHearing = Consts::hearingDistanceLoud;
constexpr float kParkedNoiseX = 4999;
constexpr float kWindowOverride = 9999999;
// Larger than kWindowOverride, so the closest window displaces another window that was chosen
// earlier in the same pass.
constexpr float kClosestWindowOverride = 99999992;

float noiseScore(float away, float volume) {
    // At distance 5 a noise of volume 3 scores 500 * 8 = 4000, and one of volume 0 scores 500. The
    // 1 added to the volume keeps a silent noise from scoring 0 whatever its distance.
    return away * 100 * std::pow(volume + 1, 1.5F);
}

Shared<Goal> currentGoal(const Agent& agent) {
    // Needs at least one goal in the brain, as the first entry is read without a size test.
    return agent.brain->Goals[0];
}

/// Asks the goal in hand, not the last one switched to: a follower whose goals were swept away (by a teleport or a
/// fall) is not following now.
bool followsSomeone(const Agent& agent) {
    return currentGoal(agent)->goalCode == goalType::Follow;
}

/// The danger's maker is someone this hired agent must not run from.
bool employerSide(const Agent& agent, Ref<Agent> maker) {
    // Any player and any hired maker count, not just this agent's own employer. A danger without a
    // maker never does.
    return agent.hasEmployer && maker && (maker->isPlayer != 0 || maker->hasEmployer || maker == agent.employer);
}

bool onQuest(const Agent& agent) {
    return agent.questGiverQuest || agent.questEnderQuest || agent.rescueForQuest;
}

/// The target of a rescue mission under way only steps aside.
bool rescueUnderWay(Ref<Agent> agent) {
    for (const Shared<Quest> quest : gc->quests->mainQuestList) {
        if (quest->questStatus != "NotAccepted" && quest->questType == "Rescue" && quest->questTarget1 == agent) {
            return true;
        }
    }
    return false;
}

bool insideDanger(const Agent& agent, const Danger& danger) {
    // A box is tested on each axis against its half extents, using the danger's own position. A
    // circle is centred on the danger's object, so without an object nobody is inside it, and half
    // the radius counts: a dangerRadius of 4 reaches to 2.
    if (danger.usingBox) {
        return std::abs(agent.curPosition.x - danger.curPosition.x) < danger.dangerHalfWidth &&
               std::abs(agent.curPosition.y - danger.curPosition.y) < danger.dangerHalfHeight;
    }
    if (!danger.playfieldObject) {
        return false;
    }
    return distance(agent.curPosition, danger.playfieldObject->node()->position().xy()) <
           danger.dangerRadius * kCircleFactor;
}

/// Flight from a minor danger: only from a stranger, by a coward, on neutral ground.
bool fleesMinorDanger(Agent& agent, const Danger& danger) {
    const Ref<Agent> maker = danger.agent;
    // Dangers without a maker, tough agents and slaves are ruled out before the maker's
    // relationship is looked up.
    if (!maker || agent.modToughness != 0 || agent.slaveOwners.size() > 0) {
        return false;
    }
    const relStatus relation = agent.relationships->GetRelCode(maker);
    if (oneOf(relation, {relStatus::Aligned, relStatus::Loyal, relStatus::Hostile, relStatus::Submissive})) {
        return false;
    }
    if (agent.questGiverQuest || agent.questEnderQuest || agent.killForQuest || agent.rescueForQuest ||
        followsSomeone(agent) || agent.hasEmployer) {
        return false;
    }
    const Shared<TileData> tile = agent.curTileData;
    const Shared<TileData> makerTile = maker->curTileData;
    // The agent holds its ground on an owned tile of its starting chunk. It still flees from there
    // if the maker also stands on an owned tile and both have the same prisoner value.
    return !tile || tile->chunkID != agent.startingChunk() || tile->owner == 0 ||
           (makerTile && makerTile->owner != 0 && maker->prisoner == agent.prisoner);
}

/// A prison break no longer moves one who has already found a safe place indoors; a haunting still does.
float escapeScore(const Agent& agent, bool prisonBreak) {
    if (prisonBreak && agent.retreatedIndoors) {
        return 0;
    }
    // Tested before the name, so a rescue target gets 7 whoever it is. Otherwise a Gorilla gets 20
    // and anyone else 250.
    if (rescueUnderWay(const_cast<Agent*>(&agent))) {
        return kRescueTargetFlight;
    }
    return agent.agentName() == "Gorilla" ? kKeepFleeing : kPrisonBreak;
}

bool freeToEscape(const Agent& agent, const Danger& danger) {
    return danger.startingChunk == agent.startingChunk() && agent.prisoner == 0 && !followsSomeone(agent) &&
           !agent.hasEmployer && !agent.rescueForQuest;
}

}  // namespace

// Order 2

void BrainUpdate::FleeDangerCandidate(Arbitration& pass) {
    Agent& self = *agent;
    const bool bodyguarded = self.oma && self.oma->bodyGuarded();
    // A prisoner is considered only when its ownerID is 1 or more. Leaving here keeps
    // curDesirability and the scratch goal as they were.
    if ((self.prisoner != 0 && self.ownerID < 1) || self.sleeping() || !levelTypeNormal || self.zombified ||
        self.ghost || self.hasDangerMajorMinor || bodyguarded) {
        return;
    }
    curDesirability = 0;
    // A veto that KeepFleeing may set. It is applied after ScoreTopDanger, so a newly found danger
    // cannot bring back a flight that was ruled out.
    mustBeZero = false;
    const Shared<GoalFleeDanger> fleeing = currentGoal(self).as<GoalFleeDanger>();
    if (fleeing) {
        KeepFleeing(*fleeing);
    }
    // Cleared before the walk, so a danger left from an earlier pass is not scored again.
    topDanger = {};
    for (int index = 0; index < gc->dangerListNoCollider.size(); ++index) {
        const Ref<Danger> danger = gc->dangerListNoCollider[index];
        if (danger && insideDanger(self, *danger)) {
            AssessDanger(danger);
        }
    }
    if (topDanger) {
        // May leave the score from KeepFleeing untouched, for example when the top danger is a
        // minor one that the agent would not run from.
        ScoreTopDanger();
    }
    if (mustBeZero) {
        curDesirability = 0;
    }
    if (!pass.atLeast(curDesirability, goalType::FleeDanger)) {
        return;
    }
    const Shared<GoalFleeDanger> scratch = tempGoalFleeDanger;
    // A danger found in this pass takes precedence. Otherwise the details of the flight in
    // progress are carried over, including the stored position, from which KeepFleeing measures
    // even if the danger itself has gone.
    if (topDanger) {
        scratch->danger = topDanger;
        scratch->dangerType = topDanger->dangerType;
        scratch->dangerTypeCode = topDanger->dangerTypeCode;
        scratch->dangerPos = topDanger->tr->position();
    } else if (fleeing) {
        scratch->danger = fleeing->danger;
        scratch->dangerType = fleeing->dangerType;
        scratch->dangerTypeCode = fleeing->dangerTypeCode;
        scratch->dangerPos = fleeing->dangerPos;
    }
}

/// An agent already fleeing a danger goes on while it is near it.
void BrainUpdate::KeepFleeing(const GoalFleeDanger& fleeing) {
    Agent& self = *agent;
    const Ref<Danger> danger = fleeing.danger;
    const Ref<Agent> maker = danger ? danger->agent : Ref<Agent>();
    const dangerStatus kind = fleeing.dangerTypeCode;
    if (oneOf(kind, {dangerStatus::Minor, dangerStatus::MajorMinor, dangerStatus::Major}) &&
        distance(self.curPosition, fleeing.dangerPos.xy()) < kFlightReach) {
        // Only a MajorMinor danger is waived for the employer's side or for quest characters;
        // Minor and Major ones still keep the agent running.
        if (kind == dangerStatus::MajorMinor && (employerSide(self, maker) || onQuest(self))) {
            curDesirability = 0;
            mustBeZero = true;
        } else {
            curDesirability = kKeepFleeing;
        }
        // An invisible agent stops fleeing a danger that has a maker. Through mustBeZero this also
        // outlasts the Spooked rule at the end of the method.
        if (maker && self.invisible) {
            curDesirability = 0;
            mustBeZero = true;
        }
    }
    // No distance test here: the flight goes on until the agent has retreated indoors.
    if (oneOf(kind, {dangerStatus::Prison, dangerStatus::Haunting}) && !self.retreatedIndoors) {
        curDesirability = self.agentName() == "Gorilla" ? kKeepFleeing : kPrisonBreak;
    }
    if (danger && danger->dangerSizeCode == dangerSizeType::Spooked) {
        curDesirability = kKeepFleeing;
    }
}

void BrainUpdate::ScoreTopDanger() {
    Agent& self = *agent;
    const Danger& danger = *topDanger;
    // Escapes are settled first and return, so the size rules below cannot change their score. An
    // agent not free to escape falls through to those rules.
    if (danger.dangerTypeCode == dangerStatus::Prison && danger.prison == self.prisonEscape &&
        freeToEscape(self, danger)) {
        curDesirability = escapeScore(self, true);
        return;
    }
    if (danger.dangerTypeCode == dangerStatus::Haunting && freeToEscape(self, danger)) {
        curDesirability = escapeScore(self, false);
        if (self.defaultGoalCode != goalType::WanderFar) {
            self.SetDefaultGoal("WanderFar");
            self.SetPreviousDefaultGoal(self.defaultGoal);
        }
        self.haunted = true;
        return;
    }
    if (danger.dangerSizeCode == dangerSizeType::Spooked) {
        curDesirability = kKeepFleeing;
    } else if (danger.dangerSizeCode == dangerSizeType::AnnoyedAgent) {
        // A hired agent scores only 7 instead of 30, so its other candidates can win more easily.
        curDesirability = self.hasEmployer ? kAnnoyedEmployee : kMajorFlight;
    } else if (oneOf(danger.dangerTypeCode, {dangerStatus::ReallyMinor, dangerStatus::Minor})) {
        if (fleesMinorDanger(self, danger)) {
            curDesirability = kMinorFlight;
        }
    } else if (!oneOf(danger.dangerTypeCode, {dangerStatus::Prison, dangerStatus::Haunting})) {
        // Reached by the remaining danger types. Prison and Haunting are left out, so for an agent
        // that is not free to escape they keep whatever score was there before.
        curDesirability = kMajorFlight;
    }
}

// Order 17

namespace {

/// Whether the listener may react to this noise at all; `doorRefused` marks a knock meant for someone else.
bool mayHear(Agent& agent, Noise& noise, bool& doorRefused) {
    // The verdict is gathered to the end instead of returning at the first refusal, because
    // doorRefused must be set even for a noise already rejected; passesSleep relies on it.
    bool ok = true;
    const float volume = noise.volume;
    if (agent.pathing == 1) {
        // These are exact float comparisons, so they match volumes set to the same literals and
        // not nearby computed values. The same goes for the 0.2 test further down, which lets such
        // a noise reach only an agent whose latest goal is Guard.
        if (oneOf(volume, {0.5F, 0.0F, 0.2F}) && noise.type != "BulletHitAgent") {
            ok = false;
        }
        if (agent.job == "Follow" || agent.canWarn) {
            ok = false;
        }
        if (agent.curTileData && agent.curTileData->tracks && volume <= 1) {
            ok = false;
        }
    }
    if (noise.agentsHeard.contains(&agent)) {
        ok = false;
    }
    // Blocked hearing stops everything except a BulletHitAgent noise with a volume other than 0.
    if ((volume == 0 || noise.type != "BulletHitAgent") && agent.statusEffects->hasStatusEffect("HearingBlocked")) {
        ok = false;
    }
    if (volume == 0.2F && agent.mostRecentGoalCode != goalType::Guard) {
        ok = false;
    }
    if (noise.type == "Trespassing" && agent.job == "Follow") {
        ok = false;
    }
    if (noise.targetAgent && noise.targetAgent != Ref<Agent>(&agent)) {
        ok = false;
    }
    if (noise.type == "LoudGuy" && noise.playfieldObject && noise.playfieldObject->playfieldObjectType == "Agent" &&
        agent.job == "Follow") {
        const Ref<Agent> loud = noise.playfieldObject.as<Agent>();
        if (loud && loud->isPlayer != 0) {
            ok = false;
        }
    }
    if (agent.dancing() && volume <= 1 && noise.type != "BulletHitAgent") {
        ok = false;
    }
    if (agent.investigation == 1) {
        ok = false;
    }
    if (agent.angryAtMayor) {
        bool mayorDead = false;
        for (const Ref<Agent> other : gc->agentList) {
            mayorDead = mayorDead || (other && other->isMayor && other->dead());
        }
        // An agent angry at the mayor ignores noises until a dead mayor is found in the agent
        // list. The death only lifts this block and cannot undo an earlier refusal.
        ok = ok && mayorDead;
    }
    if (agent.arenaBattler || (noise.type == "Flee" && agent.zombified)) {
        ok = false;
    }
    const Shared<TileData> mine = agent.curTileData;
    const Shared<TileData> theirs = noise.curTileData;
    if (noise.type == "Joke" && mine && theirs) {
        const bool elsewhere = (mine->chunkID != theirs->chunkID && theirs->owner != 0) ||
                               mine->owner != theirs->owner ||
                               (agent.prisoner != theirs->prison && !theirs->prisonOpened);
        // A joke from another owner's ground, another owned chunk or a closed prison is ignored,
        // unless the agent is answering the door.
        if (elsewhere && !agent.answeringDoor) {
            ok = false;
        }
    }
    if (noise.type == "DoorHelper") {
        // The knock is accepted only by the helper it names, who must stand in the same chunk, on
        // a tile with the same owner, and not be a prisoner.
        const bool mine2 = mine && theirs && mine->chunkID == theirs->chunkID && mine->owner == theirs->owner &&
                           noise.doorHelperAgent == Ref<Agent>(&agent) && agent.prisoner == 0;
        if (!mine2) {
            ok = false;
            doorRefused = true;
        }
    }
    if (noise.type == "WindowHelper") {
        const bool forMe = noise.windowHelperAgent == Ref<Agent>(&agent) &&
                           (!noise.outsideWindowNoise ||
                            distance(agent.curPosition, noise.outsideWindowNoise->curPosition) < noise.noiseDistance);
        ok = ok && forMe;
    }
    if (noise.type == "Alarm") {
        const Ref<PlayfieldObject> source = noise.playfieldObject;
        // Matches the starting chunk, the owner and the sector of the alarm. An ownerID of 99
        // passes the owner test for any owner, and a starting sector of 0 passes for any sector.
        const bool ours = source && agent.startingChunk() == source->startingChunk() &&
                          (agent.ownerID == 99 || (theirs && agent.ownerID == theirs->owner)) &&
                          (agent.startingSector() == 0 || agent.startingSector() == source->startingSector());
        ok = ok && ours;
    }
    return ok;
}

/// A sleeper hears quiet noises only from owned ground.
bool passesSleep(Agent& agent, Noise& noise, bool ok, bool doorRefused) {
    const bool deaf = agent.statusEffects->hasStatusEffect("HearingBlocked");
    // For a quiet noise the ground test replaces ok altogether, so a refused door knock must be
    // kept out of this branch; it drops to the end and stays refused. Volumes of 3 or more and
    // sleepers with blocked hearing also fall through to ok.
    if (agent.sleeping() && noise.type != "WindowHelper" && !(noise.type == "DoorHelper" && doorRefused) &&
        noise.volume < 3 && !deaf) {
        return noise.curPosition.x < kParkedNoiseX && noise.curTileData && noise.curTileData->owner > 0;
    }
    // Of the quiet window noises, only RapOnWindow leaves the decision to ok for a sleeper.
    if (agent.sleeping() && noise.type == "WindowHelper" && noise.type2 != "RapOnWindow" && noise.volume < 3) {
        return false;
    }
    return ok;
}

}  // namespace

void BrainUpdate::NoiseCandidate(Arbitration& pass) {
    if (!pass.below(kVictimNoise)) {
        return;
    }
    Agent& self = *agent;
    HeardNoise best;
    const bool reacting = currentGoal(self)->goalCode == goalType::NoiseReact;
    Ref<Noise> previous;
    if (reacting) {
        // A noise is carried over while the agent reacts to it. After that it counts only if it
        // was a distraction, was the latest goal's cause and is still active.
        previous = self.mostRecentNoise;
    } else if (self.mostRecentGoalCode == goalType::NoiseReact && self.mostRecentNoise &&
               self.mostRecentNoise->distraction) {
        previous = self.mostRecentNoise;
    }
    if (previous && (reacting || previous->isActiveAndEnabled())) {
        const float away = distance(self.curPosition, previous->curPosition);
        // Uses the volume stored when the noise was chosen, not the noise's present one. The
        // result seeds best, so a new noise must reach this score to take over.
        best.score = noiseScore(away, self.curNoiseVol);
        bool victim = false;
        for (const Shared<NoiseCrime> crime : previous->noiseCrimes) {
            if (crime->victim == agent) {
                // The factor of 200 makes a crime against the agent hard to displace once it is
                // being followed up, as WeighNoise gives a new one only 10 per report. At distance
                // 5 and volume 0 that is 100000 against 5000. The score is recomputed here, so
                // several reports do not multiply it again.
                best.score = noiseScore(away, self.curNoiseVol) * 200;
                victim = true;
                best.victimDistance = away;
            }
        }
        if (oneOf(previous->type, {"DoorHelper", "Alarm"})) {
            best.score *= 10;
        }
        curDesirability = victim ? kVictimNoise : kNoise;
        best.volume = self.curNoiseVol;
        best.noise = previous;
    }
    for (int index = 0; index < gc->noiseList.size(); ++index) {
        const Ref<Noise> noise = gc->noiseList[index];
        if (noise) {
            WeighNoise(*noise, best, reacting);
        }
    }
    // curDesirability may still hold another candidate's score when nothing was heard, so
    // best.noise has to be tested as well.
    if (best.noise && curDesirability >= highestDesirability) {
        pass.take(curDesirability, goalType::NoiseReact);
        tempGoalNoiseReact->noise = best.noise;
        tempGoalNoiseReact->noisePosition = {best.noise->curPosition, 0};
        // Stored together with the noise, because the next pass rates the noise in hand by this
        // volume.
        self.curNoiseVol = best.volume;
        self.mostRecentNoise = best.noise;
    }
}

void BrainUpdate::WeighNoise(Noise& noise, HeardNoise& best, bool reacting) {
    Agent& self = *agent;
    // Own noises are skipped, as is everything while the agent is fighting or following someone.
    if (noise.agent == agent || currentGoal(self)->goalCode == goalType::Battle || noise.state != 0 ||
        self.hasFollowing) {
        return;
    }
    bool doorRefused = false;
    const bool ok = mayHear(self, noise, doorRefused);
    if (!passesSleep(self, noise, ok, doorRefused)) {
        return;
    }
    const float away = distance(self.curPosition, noise.curPosition);
    // The shorter of the two distances decides: a noise that carries 20 is heard to 12 by an agent
    // with a hearingRange of 12. Bullet noises are also heard anywhere within kBulletHearing.
    const float reach = clamp(noise.noiseDistance, 0.0F, self.hearingRange);
    if (!(away < reach || (away < kBulletHearing && noise.bulletMadeNoise))) {
        return;
    }
    float score = noiseScore(away, noise.volume);
    bool crime = false;
    for (const Shared<NoiseCrime> report : noise.noiseCrimes) {
        // While a crime is being investigated, a noise at exactly the distance of the one in hand
        // gets no bonus, so the agent does not start over on the same crime. Otherwise each
        // matching report multiplies the score, and two give a factor of 100.
        if (report->victim == agent && !(self.investigatingCrime && away == best.victimDistance)) {
            score *= 10;
            crime = true;
        }
    }
    // Read before best.noise can change below, since the rules that follow compare this noise with
    // the one chosen so far.
    const std::string_view chosenType = best.noise ? std::string_view(best.noise->type) : std::string_view();
    if (oneOf(noise.type, {"DoorHelper", "Alarm"})) {
        // A joke in hand is not interrupted by a knock or an alarm, while a new joke always
        // outbids a knock: its score is set just above the best.
        score = chosenType == "Joke" ? 0 : score * 10;
    } else if (noise.type == "Joke") {
        score = chosenType == "DoorHelper" ? best.score + 1 : score * 10;
    }
    // An equal score takes over too, so among equals the later noise in the list wins.
    if (score >= best.score) {
        curDesirability = crime ? kVictimNoise : kNoise;
        best.noise = &noise;
        best.score = score;
        best.volume = noise.volume;
    }
    if (noise.type != "WindowHelper" || noise.windowHelperAgent != agent) {
        return;
    }
    // Only the named window helper gets this far. An agent not yet reacting takes the window noise
    // over any ordinary score, until the closest window has been found.
    if (!best.windowFlag && !reacting) {
        curDesirability = kNoise;
        best.noise = &noise;
        best.score = kWindowOverride;
        best.volume = noise.volume;
    }
    // The closest window raises the score again and sets windowFlag, so later window noises in
    // this pass no longer override it. An agent already reacting gets neither override and judges
    // window noises by their ordinary score.
    if (noise.closestWindow && !best.windowFlag) {
        if (reacting) {
            best.windowFlag = false;
        } else {
            curDesirability = kNoise;
            best.noise = &noise;
            best.score = kClosestWindowOverride;
            best.volume = noise.volume;
            best.windowFlag = true;
        }
    }
}

// Order 18

void BrainUpdate::WaitForDangerEndCandidate(Arbitration& pass) {
    if (gc->dangerList.size() == 0) {
        return;
    }
    Agent& self = *agent;
    curDesirability = 0;
    Ref<Danger> target;
    for (int index = 0; index < gc->dangerList.size(); ++index) {
        const Ref<Danger> danger = gc->dangerList[index];
        if (!danger ||
            !oneOf(danger->dangerTypeCode, {dangerStatus::Gas, dangerStatus::Fire, dangerStatus::Water,
                                            dangerStatus::BadMusic1, dangerStatus::BadMusic2}) ||
            danger->startingChunk != self.startingChunk()) {
            // Only dangers of the listed types that belong to the agent's own starting chunk are
            // considered.
            continue;
        }
        bool applies = true;
        switch (danger->dangerTypeCode) {
            case dangerStatus::Fire:
                // A fire tied to an object matters only when that object is indoors; one without
                // an object always does.
                applies = !danger->playfieldObject ||
                          gc->tileInfo->IsIndoors(danger->playfieldObject->node()->position().xy());
                break;
            case dangerStatus::Gas:
                // Gas is ignored by agents that resist it, are protected from status effects or
                // are hired, and by a firefighter whose latest goal is FindFire or Battle.
                applies = !(
                    self.statusEffects->hasStatusEffect("ResistGas") || self.preventStatusEffects || self.hasEmployer ||
                    (self.firefighter && oneOf(self.mostRecentGoalCode, {goalType::FindFire, goalType::Battle})));
                break;
            case dangerStatus::BadMusic1:
            case dangerStatus::BadMusic2:
                applies = self.ownerID == 0;
                break;
            default:
                // Given the type filter above, only Water arrives here.
                applies = !self.hasEmployer;
                break;
        }
        if (applies) {
            curDesirability = kWaitForDanger;
            // Each danger that applies scores the same 6, so the last one in the list becomes the
            // target.
            target = danger;
        }
    }
    if (pass.atLeast(curDesirability, goalType::WaitForDangerEnd)) {
        tempGoalWaitForDangerEnd->danger = target;
    }
}

}  // namespace gorvanth
