// How owners and the law react to harm done to what they own or guard: what they see they punish at once with
// strikes or hostility, what they only hear they file as a crime report into the noise that the act made.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/goal.h"
#include "agents/ai/noise.h"
#include "agents/ai/noise_crime.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "agents/relationships/relationships_detail.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "weapons/fire.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/window.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using relations::codeOf;
using relations::sightRange;
using relations::tableRecord;

// Serves as the hate given for an act and, in doorOpened, as the level from which a holder no
// longer reacts to a door.
constexpr int kHatred = 5;
// A holder with this ownerID matches any owner value, but still only in its own starting chunk.
constexpr int kEveryOwner = 99;
constexpr int kAnyChunkOwner = 255;
// Things with this owner value are defended by enforcers even against culprits who are aboveTheLaw
// or upperCrusty.
constexpr int kCashMachineMoney = 888;
constexpr float kReportLife = 5;
// The next four distances tie a noise to an act: a noise counts as made by the act only if it lies
// closer than this to the place.
constexpr float kNoiseAtBody = 0.512F;
constexpr float kNoiseAtAct = 0.512F;
constexpr float kNoiseAtExplosion = 2.048F;
constexpr float kNoiseAtWall = 0.768F;
constexpr float kBodyNoticeRange = 7.4F;
// For bullet noises this is measured from the holder to the culprit, not to the point of the
// noise.
constexpr float kBulletNoiseReach = 10.8F;
constexpr float kNoiseNearCulprit = 0.96F;
constexpr float kGuardDoorReach = 1.92F;

// Treats Loyal like Aligned. Code that compares with Aligned directly, such as the victim test in
// fellowHarmed, leaves Loyal out.
bool aligned(relStatus code) {
    return code == relStatus::Aligned || code == relStatus::Loyal;
}

// A box hides the culprit unless the holder's record says it saw them get under it; with no record
// at all the box hides them.
bool hiddenFromHolder(const Agent& holder, const Ref<Agent>& o) {
    const Shared<Relationship> record = tableRecord(*holder.relationships, o);
    return o->invisible || o->ghost || (o->underBox && !(record && record->sawUnderBox));
}

bool withinSight(const Agent& holder, const Agent& o) {
    return distance(holder.curPosition, o.curPosition) <= sightRange(holder, o);
}

bool hearingBlocked(const Agent& holder) {
    return holder.statusEffects->hasStatusEffect("HearingBlocked");
}

float apart(Vec2 a, Vec2 b) {
    return distance(a, b);
}

/// Files a crime report into the noise that the act made.
void fileReport(Noise& noise, const Ref<Agent>& culprit, const Ref<Agent>& victim, Ref<PlayfieldObject> thing,
                int strikes) {
    // Gives the noise a fresh lifetime with each report filed into it, so it lasts long enough to
    // be looked into.
    noise.timeLeft = kReportLife;
    const Shared<NoiseCrime> report = makeShared<NoiseCrime>();
    report->criminal = culprit;
    // Stored apart from the reference, so a report still tells that there was a culprit if the
    // reference empties later.
    report->hasCriminal = static_cast<bool>(culprit);
    report->victim = victim;
    report->playfieldObject = thing;
    report->strikes = strikes;
    // The victim is used without a test, so callers must pass a real agent; here they pass the
    // holder itself.
    victim->brainUpdate->slowAIWait = 0;
    noise.noiseCrimes.add(report);
    noise.initialPause = noise.standardInitialPause;
}

void reportAsHeard(Noise& noise, const Ref<Agent>& culprit, const Ref<Agent>& victim, Ref<PlayfieldObject> thing,
                   int strikes) {
    // In the tutorial each report carries exactly 1 strike, so 3 becomes 1 and 0 becomes 1 too.
    fileReport(noise, culprit, victim, thing, gc->levelType == "Tutorial" ? 1 : strikes);
    noise.state = 0;
    // A bullet noise is moved to the shooter, so those who look into it go there and not to the
    // place of impact. The culprit must not be null here.
    if (noise.bulletMadeNoise) {
        noise.curPosition = culprit->curPosLateUpdate;
    }
}

/// What the act touched, who owns it and where it belongs.
struct Affected {
    // At most one of object, item and agent is set, depending on tagType; for walls all three stay
    // empty.
    Ref<ObjectReal> object;
    Ref<Item> item;
    Ref<Agent> agent;
    Vec3 position;
    // Owner and chunk stay 0 when the act touched an agent or a wall without tile data.
    int owner = 0;
    int chunk = 0;
    // 1 or more means strikes, 0 means hate instead of strikes, and a negative number brings no
    // punishment. judgeObject and findAffected may lower it to 0.
    int strikes = 0;
    bool wall = false;
    // Lets a holder that noticed a door go after the culprit; set in judgeObject for holders
    // without an employer.
    bool doorFollow = false;
};

/// Step 1 for world objects. Tells whether the act is judged at all.
bool judgeObject(const Agent& holder, const Ref<Agent>& culprit, Affected& hit, const std::string& type) {
    ObjectReal& x = *hit.object;
    const std::string& name = x.objectName();
    // Of the prison objects only these five kinds are judged, unless the act is "Operating".
    if (x.prisonObject() > 0 && !oneOf(name, {"Door", "Window", "SecurityCam", "LaserEmitter", "Safe"}) &&
        type != "Operating") {
        return false;
    }
    if (x.noOwnCheck) {
        return false;
    }
    const Ref<Door> door = hit.object.as<Door>();
    // While a door is doing its opening check, the holder lets these four relations pass.
    if (door && door->openingOwnCheck &&
        oneOf(holder.relationships->GetRel(culprit), {"Aligned", "Loyal", "Friendly", "Submissive"})) {
        return false;
    }
    const Ref<Window> window = hit.object.as<Window>();
    const bool body = type == "AgentBody";
    if ((window && window->reallyDestroyedWindow && !body) || x.destroyForQuest || x.useForQuest ||
        holder.objectMultAgent->modProtectsProperty() == 1 || (x.noStrikesIfDestroyed && x.destroying && !body) ||
        (x.noStrikesIfHit && !body)) {
        // This is no pardon: with 0 strikes the act is still judged, and punish sets hate to 5
        // instead of adding strikes.
        hit.strikes = 0;
    } else if (!x.strikeOnHit && hit.strikes != 0 && !x.destroying && culprit->hoistingObject != hit.object &&
               !x.tempCanOwnCheck) {
        // An act with strikes needs an object that reacts to hits, is being destroyed, is hoisted
        // by the culprit or is briefly open to checks. An act with 0 strikes passes this test.
        return false;
    }
    // The trait excuses breaking things. Operating, security and a door that is not being
    // destroyed are still judged.
    if (culprit->statusEffects->hasTrait("NoOwnCheckOnBreak") && type != "Operating" && type != "Security" &&
        !(door && !x.destroying)) {
        return false;
    }
    hit.doorFollow = name == "Door" && !body && !holder.employer;
    return true;
}

/// Step 1: finds the affected thing. Tells whether the act is judged.
bool findAffected(const Agent& holder, const Ref<Agent>& culprit, const Ref<Node>& thing, int tagType,
                  const std::string& type, bool extraSprite, const Ref<Fire>& fire, Affected& hit) {
    // For tag 1 the node itself carries the object; for tag 2 it is the parent, or the grandparent
    // when there is an extra sprite between them. Each step tolerates a missing node.
    if (tagType == 1 || tagType == 2) {
        Ref<Node> carrier = thing;
        if (tagType == 2) {
            carrier = carrier ? carrier->parent() : Ref<Node>();
            if (extraSprite && carrier) {
                carrier = carrier->parent();
            }
        }
        hit.object = carrier ? carrier->get<ObjectReal>() : Ref<ObjectReal>();
        if (!hit.object) {
            return false;
        }
        // Owner, chunk and position are filled in before judgeObject, which decides on strikes and
        // door following.
        hit.owner = hit.object->owner();
        hit.chunk = hit.object->startingChunk();
        hit.position = hit.object->tr->position();
        return judgeObject(holder, culprit, hit, type);
    }
    if (tagType == 3) {
        hit.item = thing ? thing->get<Item>() : Ref<Item>();
        if (!hit.item || hit.item->prisonObject > 0 || holder.canStealProperty) {
            return false;
        }
        hit.owner = hit.item->startingOwner;
        hit.chunk = hit.item->startingChunk();
        hit.position = hit.item->tr->position();
        return true;
    }
    if (tagType == 4) {
        hit.wall = true;
        hit.position = thing ? thing->position() : Vec3();
        // A fire brings its own wall owner and chunk along. For other acts they are looked up in
        // the tile at the position, and without a tile both stay 0.
        if (type == "Fire" && fire) {
            hit.owner = fire->wallOwner;
            hit.chunk = fire->wallStartingChunk;
        } else if (const Shared<TileData> tile = gc->tileInfo->GetTileData(hit.position.xy())) {
            hit.owner = tile->owner;
            hit.chunk = tile->chunkID;
        }
        if (holder.objectMultAgent->modProtectsProperty() == 1) {
            hit.strikes = 0;
        }
        return !culprit->statusEffects->hasTrait("NoOwnCheckOnBreak");
    }
    // Tag 5 is the agent's own node, tag 6 a node two levels below it.
    if (tagType == 5 || tagType == 6) {
        Ref<Node> carrier = thing;
        if (tagType == 6) {
            carrier = carrier && carrier->parent() ? carrier->parent()->parent() : Ref<Node>();
        }
        hit.agent = carrier ? carrier->get<Agent>() : Ref<Agent>();
        if (!hit.agent) {
            // Tag 5 goes on without an agent, with the position left at its default; tag 6 ends
            // the check.
            return tagType == 5;
        }
        hit.position = hit.agent->tr->position();
    }
    return true;
}

struct OwnsOptions {
    /// An owner 255 owns its things in every chunk; a door belongs only to the owner of its own chunk.
    bool anyChunkOwner = true;
};

// A holder with ownerID 0 owns nothing. Holder 255 from chunk 3 owns a thing of owner 255 in chunk
// 7, but not its door there; holder 99 from chunk 3 owns neither.
bool ownsIt(const Agent& holder, int owner, int chunk, OwnsOptions options = {}) {
    return holder.ownerID != 0 && (holder.ownerID == owner || holder.ownerID == kEveryOwner) &&
           (chunk == holder.startingChunk() || (options.anyChunkOwner && holder.ownerID == kAnyChunkOwner));
}

bool arrestedByLaw(const Agent& o) {
    return o.hasArrestingAgent && o.arrestingAgent && o.arrestingAgent->enforcer;
}

bool deportee(const Agent& o) {
    return o.isPlayer == 0 && o.startingChunkRealDescription() == "DeportationCenter";
}

// Tells whether blame for a body may go to this person; the holder, invisible agents, dummies and
// those with the trait are left out.
bool blameable(const Ref<Agent>& holder, const Ref<Agent>& someone) {
    return someone && someone != holder && !someone->invisible && !someone->isDummy &&
           !someone->statusEffects->hasTrait("NoOwnCheckOnBreak");
}

/// Follows the culprit while it stays indoors in the building of the act; the holder gives up after a while.
void followIndoors(Relationships& self, const Ref<Agent>& culprit, int chunk, std::string followType) {
    Agent& holder = *self.agent;
    const Shared<TileData> tile = gc->tileInfo->GetTileData(culprit->curPosition);
    if (gc->tileInfo->IsIndoors(culprit->curPosition) && tile && tile->chunkID == chunk) {
        holder.job = "Follow";
        holder.jobCode = jobType::Follow;
        // The target must be set before StopFollowing starts, since that routine reads
        // agent->following in its first step and ends if it is empty.
        holder.SetFollowing(culprit);
        self.start(self.StopFollowing(std::move(followType), culprit), "StopFollowing");
    }
}

/// One holder judging one act of `otherAgent`: what the act touched, and whether the culprit is hidden from it.
struct OwnCheckPass {
    // The references point at the locals and parameters of OwnCheck, so a pass must not outlive
    // that call.
    Relationships& self;
    Agent& holder;
    const Ref<Agent>& otherAgent;
    Agent& o;
    Affected& hit;
    const std::string& type;
    // The strikes as the caller gave them; hit.strikes is the value after the rules of
    // findAffected.
    int strikes;
    const Ref<Fire>& fire;
    bool hidden;

    /// Harm to an agent aligned with the holder.
    void fellowHarmed() const {
        // The victim has to be exactly Aligned, while a culprit who is Aligned or Loyal is let
        // off.
        if (!hit.agent || codeOf(holder, hit.agent) != relStatus::Aligned || aligned(codeOf(holder, otherAgent))) {
            return;
        }
        bool sees = holder.movement->HasLOSObjectNormal(Ref<PlayfieldObject>(otherAgent)) && withinSight(holder, o) &&
                    holder.movement->InVisionBoundsAgent(otherAgent) && !hidden;
        const Vec2 body = hit.position.xy();
        // All noises near the body are gone through, unlike in hearNoises, so several of them can
        // each receive a report.
        for (int index = 0; index < gc->noiseList.size(); ++index) {
            const Ref<Noise> noise = gc->noiseList[index];
            if (!noise || !(apart(holder.curPosition, noise->curPosition) < kBodyNoticeRange) ||
                !(apart(noise->curPosition, body) < kNoiseAtBody)) {
                continue;
            }
            if (!hidden && holder.movement->HasLOSObject360(Ref<PlayfieldObject>(otherAgent)) &&
                withinSight(holder, o) && holder.movement->HasLOSPosition360(hit.position) &&
                holder.movement->InVisionBoundsAgent(otherAgent) && !hearingBlocked(holder)) {
                sees = true;
            } else {
                fileReport(*noise, otherAgent, self.agent, Ref<PlayfieldObject>(hit.agent), 0);
                // The noise is set to the same range that was used to pick it, so the report
                // carries no further than that.
                noise->noiseDistance = kBodyNoticeRange;
                noise->volume = 1;
                if (strikes == 0) {
                    holder.cantSleep = true;
                }
            }
        }
        if (sees) {
            self.SetRelHate(otherAgent, kHatred);
        }
    }

    /// Someone coming through a door of the holder's.
    void doorOpened() const {
        const relStatus code = codeOf(holder, otherAgent);
        const Ref<Door> door = hit.object ? hit.object.as<Door>() : Ref<Door>();
        // Relations that excuse a door, with one exception: a Friendly deportee is still judged. A
        // holder whose hate has already reached 5 has nothing to add.
        if (!ownsIt(holder, hit.owner, hit.chunk, {.anyChunkOwner = false}) || aligned(code) ||
            code == relStatus::Submissive || (code == relStatus::Friendly && !deportee(o)) ||
            (door && door->canComeIn) || self.GetRelHate(otherAgent) >= kHatred) {
            return;
        }
        // Residents may use the outer doors of their own building, unless they are deportees.
        if (door && door->outsideDoor && o.startingChunk() == holder.startingChunk() && !deportee(o)) {
            return;
        }
        // Non-player enforcers and firefighters pass at any time, others who fight fires only
        // while the holder's fireChunkTime runs.
        if (((o.enforcer || o.firefighter) && o.isPlayer == 0) || (o.fightsFires && holder.fireChunkTime > 0)) {
            return;
        }
        // A guarded door keeps out everyone whom the owners are not told to spare; a prison door keeps in
        // everyone from elsewhere.
        const bool welcome = o.ownersNotHostile || (o.employer && o.employer->ownersNotHostile);
        const bool guardedDoor =
            holder.objectMultAgent->modProtectsProperty() == 1 || (hit.object && hit.object->extraVar == 2);
        const bool breakout =
            hit.object && hit.object->prisonObject() > 0 && o.startingChunk() != holder.startingChunk();
        // A welcome guest at a guarded door is ignored, but a prison door opened by someone from
        // another chunk still counts, even for that guest.
        if (!(guardedDoor && !welcome) && !breakout) {
            return;
        }
        if (hearingBlocked(holder)) {
            return;
        }
        // A guard goes after the culprit first instead of hating at once. Within 1.92 of the door
        // it needs no line of sight; further off it does.
        if (holder.mostRecentGoalCode == goalType::Guard) {
            const bool far = hit.object && apart(holder.curPosition, hit.position.xy()) > kGuardDoorReach;
            if ((far && !holder.movement->HasLOSAgent(otherAgent)) || hidden || holder.following) {
                return;
            }
            // With "DoorSetHate" the follow routine sets the hate as soon as the guard has the
            // culprit in sight.
            followIndoors(self, otherAgent, hit.chunk, "DoorSetHate");
            return;
        }
        if (!hidden && holder.movement->HasLOSObject(Ref<PlayfieldObject>(otherAgent), "Normal") &&
            holder.movement->InVisionBoundsAgent(otherAgent)) {
            self.SetRelHate(otherAgent, kHatred);
        }
    }

    /// Harm to what the holder owns, or to anything where the holder keeps the law.
    void propertyHarmed() const {
        // An owner reacts to anyone not aligned with it. An enforcer who owns nothing here also
        // lets off the aboveTheLaw and upperCrusty, except where the owner value is 888.
        const relStatus code = codeOf(holder, otherAgent);
        const bool owner = ownsIt(holder, hit.owner, hit.chunk);
        bool goesOn = false;
        if (owner) {
            goesOn = !aligned(code);
        } else if (holder.enforcer) {
            goesOn = !aligned(code) && (!(o.aboveTheLaw || o.upperCrusty) || hit.owner == kCashMachineMoney);
        }
        // Brings an enforcer back in for a culprit already being arrested by another enforcer,
        // even where the rules above let that culprit off.
        const bool arrestedException = !goesOn && holder.enforcer && arrestedByLaw(o);
        if (!goesOn && !arrestedException) {
            return;
        }
        const bool sees = seesAct();
        // An enforcer drops a fire it did not see before the noises are searched, so it files no
        // report for it.
        if (type == "Fire" && holder.enforcer && !sees) {
            return;
        }
        // The first look goes in and may be turned into a sighting by a noise; what is only heard
        // ends as a report, without punishment.
        if (hearNoises(code, sees)) {
            punish(code, arrestedException);
        }
    }

    /// Whether the holder sees the culprit at the act.
    bool seesAct() const {
        const bool seenCone = holder.movement->HasLOSAgent(otherAgent);
        const bool isDoorObject = hit.object && hit.object->objectName() == "Door";
        bool sees = false;
        if (type == "Fire") {
            // A fire is judged by the place of its wall helper, not by hit.position, and without
            // that helper it counts as unseen.
            sees = fire && fire->ownCheckWallHelper && seenCone && withinSight(holder, o) && !hidden &&
                   holder.movement->HasLOSPositionNormal(fire->ownCheckWallHelper->position()) &&
                   holder.movement->InVisionBoundsAgent(otherAgent);
        } else {
            sees = seenCone && !hidden && withinSight(holder, o) && holder.movement->InVisionBoundsAgent(otherAgent) &&
                   holder.movement->InVisionBoundsPos(hit.position);
        }
        // For doors the sight range and the view of the door itself are waived; seeing the culprit
        // is enough.
        sees = sees || (!hidden && seenCone && holder.movement->InVisionBoundsAgent(otherAgent) && isDoorObject);
        return sees;
    }

    /// The first noise of the act that the holder hears makes it look, or else it reports what it heard. Tells
    /// whether the holder has seen the act by the end.
    bool hearNoises(relStatus code, bool sees) const {
        for (int index = 0; index < gc->noiseList.size(); ++index) {
            const Ref<Noise> noise = gc->noiseList[index];
            if (!noise) {
                continue;
            }
            const float toNoise = apart(holder.curPosition, noise->curPosition);
            const float toCulprit = apart(holder.curPosition, o.curPosition);
            // Three ways to hear. For a noise with reach 4, a holder 4.3 away still hears it if
            // the culprit stands 3.8 from the holder and 0.7 from the noise, as 0.7 is below 0.96.
            const bool heard =
                toNoise < noise->noiseDistance || (noise->bulletMadeNoise && toCulprit < kBulletNoiseReach) ||
                (toCulprit < noise->noiseDistance && apart(o.curPosition, noise->curPosition) < kNoiseNearCulprit);
            const float atAct = apart(noise->curPosition, hit.position.xy());
            // A security act matches any noise that was heard; explosions of volume 3 and walls
            // get wider limits than the usual 0.512.
            const bool there = atAct < kNoiseAtAct ||
                               (type == "Explosion" && noise->volume == 3 && atAct < kNoiseAtExplosion) ||
                               (hit.wall && atAct < kNoiseAtWall) || type == "Security";
            // Only a noise whose timeTotal is still 0 is taken, so one that has been running is
            // not matched to a new act.
            if (!heard || !there || noise->timeTotal != 0) {
                continue;
            }
            // The noise makes the holder look all round, so this can succeed where seesAct failed.
            // The culprit must still be within its vision bounds.
            if (!hidden && holder.movement->HasLOSObject360(Ref<PlayfieldObject>(otherAgent)) &&
                withinSight(holder, o) && holder.movement->HasLOSPosition360(hit.position) &&
                holder.movement->InVisionBoundsAgent(otherAgent) && !hearingBlocked(holder)) {
                sees = true;
            } else {
                const std::string objectName = hit.object ? hit.object->objectName() : std::string();
                const bool exempt = (holder.guardingSomething && oneOf(objectName, {"PowerBox", "ATMMachine"})) ||
                                    (hit.wall && holder.modVigilant == 3);
                bool files = true;
                if (holder.enforcer && !exempt) {
                    gc->EnforcerAlert(otherAgent, noise->noiseDistance, noise->curPosition, strikes);
                    // After the alert an enforcer files a report of its own only as an owner with
                    // an id other than 0 and 99, in its own chunk or with starting chunk 0. An
                    // exempt enforcer skips both the alert and this test.
                    files = code != relStatus::Hostile && holder.ownerID != 0 && holder.ownerID != kEveryOwner &&
                            (hit.chunk == holder.startingChunk() || holder.startingChunk() == 0);
                }
                if (files) {
                    int reported = hit.strikes;
                    // A living body counts as exactly 2 strikes however many were passed in;
                    // reportAsHeard may still turn that into 1 in the tutorial.
                    if (type == "AgentBody" && hit.strikes >= 1 && !o.dead()) {
                        reported = 2;
                    }
                    reportAsHeard(*noise, otherAgent, self.agent, Ref<PlayfieldObject>(hit.object), reported);
                    if (type == "AgentBody") {
                        // reportAsHeard has just appended the report, so the last entry is the one
                        // to add a second suspect to.
                        const Shared<NoiseCrime> report = noise->noiseCrimes.last();
                        // Whoever hit the victim last comes first as second suspect; the current
                        // opponent is tried only if that one does not qualify.
                        if (o.hasJustHitByAgent && o.justHitByAgent && o.justHitByAgent != self.agent &&
                            !o.justHitByAgent->invisible && !o.justHitByAgent->isDummy) {
                            report->criminal2 = o.justHitByAgent;
                        } else if (o.opponent && o.opponent != self.agent && !o.opponent->invisible) {
                            report->criminal2 = o.opponent;
                        }
                        report->hasCriminal2 = static_cast<bool>(report->criminal2);
                    }
                    if (hit.strikes == 0 && !hearingBlocked(holder)) {
                        holder.cantSleep = true;
                    }
                }
            }
            if (hit.doorFollow && !o.statusEffects->hasStatusEffect("Invisible")) {
                if (!sees && hearingBlocked(holder)) {
                    // A holder that neither saw nor can hear must not react, so the result is
                    // false and no following starts.
                    return false;
                }
                if (!holder.haunted) {
                    followIndoors(self, otherAgent, hit.chunk, "Door");
                    // A holder in battle or in flight still gets the follow job, but shows no
                    // search mark over its head.
                    const bool busy =
                        holder.brain->Goals.size() > 0 && (holder.brain->Goals[0]->goalCode == goalType::Battle ||
                                                           holder.brain->Goals[0]->goalCode == goalType::Flee);
                    if (!busy) {
                        self.start(self.SpawnSearchIndicatorLate(), "SpawnSearchIndicatorLate");
                    }
                }
            }
            // One act is matched to one noise; going on would file the same act again for each
            // further noise nearby.
            break;
        }
        return sees;
    }

    /// What the holder does to a culprit it saw.
    void punish(relStatus code, bool arrestedException) const {
        // An enforcer acts on Neutral, Friendly or Annoyed culprits, and not on fellow enforcers
        // or those marked copsDontCare. The arrest exception skips all of these tests.
        if (holder.enforcer && !arrestedException &&
            (!(code == relStatus::Neutral || code == relStatus::Friendly || code == relStatus::Annoyed) || o.enforcer ||
             o.copsDontCare)) {
            return;
        }
        if (type == "AgentBody") {
            if (hit.strikes >= 1 && !o.dead() && !o.statusEffects->hasTrait("NoOwnCheckOnBreak")) {
                // Strikes are set to 2 and not added, so seeing the same body again does not pile
                // them up.
                self.SetStrikes(otherAgent, 2);
            }
            const auto mayBlame = [&](const Ref<Agent>& someone) {
                // Holders who are no enforcers may blame anyone. An enforcer spares other
                // enforcers and copsDontCare agents unless an arrest by the law is under way.
                return arrestedByLaw(o) || !holder.enforcer || !(someone->enforcer || someone->copsDontCare);
            };
            if (o.hasJustHitByAgent && blameable(self.agent, o.justHitByAgent)) {
                // Tested inside the branch on purpose of order: if the last hitter is blameable
                // but spared here, the opponent is not blamed in its place.
                if (mayBlame(o.justHitByAgent)) {
                    self.SetStrikes(o.justHitByAgent, 2);
                }
            } else if (o.opponent && o.opponent != self.agent && blameable(self.agent, o.opponent) &&
                       mayBlame(o.opponent)) {
                self.SetStrikes(o.opponent, 2);
            }
            return;
        }
        // With 3 strikes the culprit gets 3 more; with 0 its hate is set to 5; a negative number
        // does nothing.
        if (hit.strikes >= 1) {
            self.AddStrikes(otherAgent, hit.strikes);
        } else if (hit.strikes == 0) {
            if (arrestedByLaw(o) && holder.enforcer) {
                self.SetRel(otherAgent, "Hateful");
            }
            self.SetRelHate(otherAgent, kHatred);
        }
    }
};

}  // namespace

// Runs on one holder for one act: finds what was touched, then hands over to the path for an
// agent, a door or property. Nothing happens to the culprit if findAffected says the act is not
// judged.
void Relationships::OwnCheck(Ref<Agent> otherAgent, Ref<Node> affectedObject, int tagType, std::string ownCheckType,
                             bool extraSprite, int strikes, Ref<Fire> fire) {
    Agent& holder = *agent;
    Agent& o = *otherAgent;
    // The other fields keep their defaults until findAffected fills them, so the pass is built
    // after that call.
    Affected hit{.strikes = strikes};
    if (!findAffected(holder, otherAgent, affectedObject, tagType, ownCheckType, extraSprite, fire, hit)) {
        return;
    }
    const OwnCheckPass pass{.self = *this,
                            .holder = holder,
                            .otherAgent = otherAgent,
                            .o = o,
                            .hit = hit,
                            .type = ownCheckType,
                            .strikes = strikes,
                            .fire = fire,
                            .hidden = hiddenFromHolder(holder, otherAgent)};
    if (ownCheckType == "Agent") {
        pass.fellowHarmed();
    } else if (ownCheckType == "Door") {
        pass.doorOpened();
    } else {
        pass.propertyHarmed();
    }
}

// The same judgement for a bare position, with owner and chunk given by the caller. Here the chunk
// must match for owner 255 too, and no object rules change the strikes.
void Relationships::OwnCheckPosition(Ref<Agent> otherAgent, Vec2 myPosition, int myOwner, int myStartingChunk,
                                     int strikes) {
    Agent& holder = *agent;
    Agent& o = *otherAgent;
    const bool owner = holder.ownerID != 0 && (holder.ownerID == myOwner || holder.ownerID == kEveryOwner) &&
                       myStartingChunk == holder.startingChunk();
    if (!owner && !(holder.enforcer && !o.aboveTheLaw && !o.upperCrusty)) {
        return;
    }
    const relStatus code = codeOf(holder, otherAgent);
    if (aligned(code)) {
        return;
    }
    // Being under a box does not hide the culprit here, unlike in hiddenFromHolder.
    const bool visible = !o.invisible && !o.ghost;
    bool sees = visible && withinSight(holder, o) && holder.movement->InVisionBoundsAgent(otherAgent) &&
                holder.movement->InVisionBoundsPos(Vec3(myPosition, 0)) && holder.movement->HasLOSAgent(otherAgent);
    for (int index = 0; index < gc->noiseList.size(); ++index) {
        const Ref<Noise> noise = gc->noiseList[index];
        if (!noise) {
            continue;
        }
        const float toNoise = apart(holder.curPosition, noise->curPosition);
        const float toCulprit = apart(holder.curPosition, o.curPosLateUpdate);
        const bool heard =
            toNoise < noise->noiseDistance ||
            (noise->bulletMadeNoise && apart(holder.curPosition, o.curPosition) < kBulletNoiseReach) ||
            (toCulprit < noise->noiseDistance && apart(o.curPosition, noise->curPosition) < kNoiseNearCulprit);
        if (!heard || !(apart(noise->curPosition, myPosition) < kNoiseAtAct) || noise->timeTotal != 0) {
            continue;
        }
        if (visible && holder.movement->HasLOSObject360(Ref<PlayfieldObject>(otherAgent)) && withinSight(holder, o) &&
            holder.movement->HasLOSPosition360(Vec3(myPosition, 0)) &&
            holder.movement->InVisionBoundsAgent(otherAgent) && !hearingBlocked(holder)) {
            sees = true;
            // A sighting makes a report needless, so the search ends and the punishment below
            // takes over.
            break;
        }
        bool files = true;
        if (holder.enforcer) {
            gc->EnforcerAlert(otherAgent, noise->noiseDistance, noise->curPosition, strikes);
            // The same limits as in hearNoises: the alert goes out first, and only an enforcer
            // tied to this place files its own report as well.
            files = code != relStatus::Hostile && holder.ownerID != 0 && holder.ownerID != kEveryOwner &&
                    (myStartingChunk == holder.startingChunk() || holder.startingChunk() == 0);
        }
        if (files) {
            reportAsHeard(*noise, otherAgent, agent, {}, strikes);
            if (strikes == 0) {
                holder.cantSleep = true;
            }
        }
        break;
    }
    if (!sees) {
        return;
    }
    if (holder.enforcer &&
        (!(code == relStatus::Neutral || code == relStatus::Friendly || code == relStatus::Annoyed) || o.enforcer)) {
        return;
    }
    // 0 strikes turn into hate, 1 or more are added, and a negative number changes nothing.
    if (strikes == 0) {
        SetRelHate(otherAgent, kHatred);
    } else if (strikes >= 1) {
        AddStrikes(otherAgent, strikes);
    }
}

// Keeps the agent on its target until time runs out, the target is lost or the hacker is seen,
// then clears the follow state.
Routine Relationships::StopFollowing(std::string followType, Ref<Agent> followingAgent) {
    agent->doorFollow = true;
    int steps = 0;
    bool beingHacked = followType == "Hack";
    while (true) {
        const Ref<Agent> followed = agent->following;
        const bool visible = followed && !followed->invisible;
        // "Hack" goes on, frame by frame, while the agent cannot see the target. On sight it adds
        // hate and ends; it has no step limit.
        if (followType == "Hack" && followed) {
            beingHacked = false;
            if (followed->oma->isOperating() || agent->someoneInteracting() || followed->isPlayer == 0) {
                beingHacked = !agent->movement->HasLOSAgent(followed);
                if (!beingHacked) {
                    AddRelHate(followed, kHatred);
                }
            }
            co_await nextFrame();
        } else if (followType == "Door" && visible) {
            co_await seconds(0.5F);
        } else if (followType == "DoorSetHate" && visible && !agent->underBox) {
            if (followingAgent && agent->movement->HasLOSAgent(followingAgent)) {
                SetRelHate(followingAgent, kHatred);
            }
            co_await seconds(0.1F);
        } else {
            // An empty or invisible target, or a box over a "DoorSetHate" follower, ends up here;
            // dropping the flag makes the test below leave the loop.
            agent->doorFollow = false;
        }
        ++steps;
        // "Door" lasts 8 steps of 0.5 seconds and "DoorSetHate" 40 steps of 0.1, so both end after
        // about 4 seconds. Clearing doorFollow or the target from elsewhere ends them sooner.
        const bool goOn = agent->doorFollow && agent->following &&
                          ((followType == "Door" && steps < 8) || (followType == "DoorSetHate" && steps < 40) ||
                           (followType == "Hack" && beingHacked));
        if (!goOn) {
            break;
        }
    }
    agent->SetFollowing({});
    agent->doorFollow = false;
    // The job is cleared only if it is still "Follow", so one given during the wait is kept.
    if (agent->job == "Follow") {
        agent->job.clear();
        agent->jobCode = jobType::None;
    }
}

Routine Relationships::SpawnSearchIndicatorLate() {
    co_await seconds(0.1F);
    gc->spawnerMain->SpawnStateIndicator(agent, "Search");
}

}  // namespace gorvanth
