// Noticing others once per AI update: whether the holder sees another agent and what it remembers of it, and the
// reactions a sighting or a hit can start: taking sides with allies, a friend's body, secret hatred breaking out,
// and the warnings on the holder's ground.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/goal.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "agents/relationships/relationships_detail.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using relations::codeOf;
using relations::hiddenFrom;
using relations::sightRange;
using relations::tableRecord;
using relations::turnHostile;

constexpr int kEveryOwner = 99;
/// The distance left in a record when the other was beyond the vision bounds.
constexpr float kOutOfBounds = 30;
/// A body stays worth a look for this many seconds.
constexpr float kFreshBody = 8;
// How near a bounty hunter must be before its hidden hatred breaks out: 5.12 with a projectile
// weapon, half that without. Other holders have no such limit.
constexpr float kBountyHunterGunReach = 5.12F;
constexpr float kBountyHunterReach = 2.56F;
constexpr float kAccompliceReach = 10.8F;

bool fighting(const Agent& someone) {
    return someone.isBattling || someone.inCombat || someone.inFleeCombat;
}

// False when the holder has no opponent at all, so a holder in combat without a chosen opponent
// does not get the slower look rate.
bool fightsSomeoneElse(const Agent& holder, const Ref<Agent>& other) {
    return holder.hasOpponent && holder.opponent != other;
}

bool freshBody(const Agent& someone) {
    return someone.dead() && !someone.bodyVanished && someone.deadTime < kFreshBody;
}

/// Here an owner of 99 counts the other as on its ground anywhere in its chunk, public tiles included.
bool onHoldersGround(const Agent& holder, const Agent& other) {
    return (other.curOwnerTile == holder.ownerID || holder.ownerID == kEveryOwner) &&
           other.curChunk == holder.startingChunk();
}

/// Step 9 of a look: only some agents are worth a full look.
bool worthALook(const Agent& holder, const Agent& other, relStatus code) {
    // One true condition is enough. Players and hostile agents pass outright, while an annoying
    // agent counts only on the holder's ground and a body mainly for those aligned or loyal to it.
    // An idle neutral non-player seen by an ordinary idle holder usually meets none, and LastSaw
    // then treats it as unseen.
    const int guarding = holder.objectMultAgent->modProtectsProperty();
    return code == relStatus::Hostile || (code == relStatus::Annoyed && onHoldersGround(holder, other)) ||
           holder.followingNum == other.agentID ||
           (holder.agentActive &&
            (other.mostRecentGoalCode == goalType::Battle || other.mostRecentGoalCode == goalType::Flee ||
             other.hasEmployer) &&
            holder.mostRecentGoalCode != goalType::Battle &&
            (other.curOwnerTile == holder.ownerID || holder.ownerID == kEveryOwner ||
             other.curChunk == holder.startingChunk())) ||
           (guarding != 0 && onHoldersGround(holder, other)) ||
           (guarding != 0 && holder.enforcer && gc->policeLockdown) ||
           ((code == relStatus::Aligned || code == relStatus::Loyal) &&
            (freshBody(other) || other.hasJustHitByAgent)) ||
           holder.losCheckAtIntervalsTime == 9 || other.frozen || holder.haterated || other.hasGettingArrestedByAgent ||
           other.hasGettingBitByAgent || other.isPlayer != 0;
}

/// Step 10: looks that are skipped to save time.
bool skipThisLook(const Agent& holder, const Ref<Agent>& other, const Relationship& record) {
    // With neither side having moved and no wall changed, the look is dropped. A haterated holder,
    // or one following this agent, looks anyway.
    if (holder.notMovedSinceLastAIUpdate && other->notMovedSinceLastAIUpdate && !gc->tileInfo->wallsDirtied &&
        holder.previousActiveState && !holder.haterated && !holder.dead() && holder.followingNum != other->agentID) {
        return true;
    }
    // The timer lets one look in each cycle through, on the call where it is back at 0. Players
    // are never held back by it, and neither is a holder fighting this very agent, apart from the
    // noise case below.
    return record.lastSawTimer != 0 && other->isPlayer == 0 &&
           (!fighting(holder) || fightsSomeoneElse(holder, other) ||
            (holder.mostRecentGoalCode == goalType::NoiseReact && other->mostRecentGoalCode == goalType::Battle &&
             record.relTypeCode == relStatus::Neutral && !holder.investigatingCrime));
}

/// Step 12: the sight test itself, with its marks on the record.
bool seesOther(Relationships& rels, Agent& holder, const Ref<Agent>& other, Relationship& record) {
    bool seen = false;
    // In the special mode an all-round test is shared between the pair: if the other side has
    // already tested and its memo is still set, that result is used. Otherwise the test is run and
    // stored for the other side to use. This relies on LastSaw clearing the memo at the start of
    // each full look.
    if (rels.lastSawGoalSpecial) {
        const Shared<Relationship> theirs = tableRecord(*other->relationships, rels.agent);
        if (theirs && theirs->didLOS360Check) {
            seen = theirs->LOS360CheckResult;
        } else {
            seen = holder.movement->HasLOSAgent360(other);
            record.didLOS360Check = true;
            record.LOS360CheckResult = seen;
        }
        if (seen) {
            record.hasLOS = true;
            record.hasLOS360 = true;
        }
    } else {
        // The ordinary test is directional and is not stored in the memo. hasLOS360 false beside
        // hasLOS true therefore means the other is in view, not just somewhere around.
        seen = holder.movement->HasLOSAgent(other);
        if (seen) {
            record.hasLOS = true;
            record.hasLOS360 = false;
        }
    }
    // A haterated holder is set against the first living agent it sees that is not an object
    // agent, and that agent against it. Clearing the flag limits this to one target.
    if (seen && holder.haterated && !other->dead() && !other->objectAgent) {
        turnHostile(holder, other);
        turnHostile(*other, rels.agent);
        holder.haterated = false;
    }
    // These marks let later looks remember what was witnessed. sawUnderBox stops a box from hiding
    // the other in LastSaw, and sawBecomeHidden lets warnings still reach someone who is invisible
    // by hiding. All-round sightings do not set them.
    if (seen && !rels.lastSawGoalSpecial) {
        const bool watching =
            record.relTypeCode == relStatus::Hostile ||
            (record.relTypeCode == relStatus::Annoyed && holder.mostRecentGoalCode == goalType::Follow);
        if (watching && holder.ownerID != 0 && other->curOwnerTile == holder.ownerID && other->underBox) {
            record.sawUnderBox = true;
        }
        if (other->objectMultAgent->hidden()) {
            record.sawBecomeHidden = true;
        }
        if (holder.losCheckAtIntervalsTime == 9) {
            holder.losCheckAtIntervalsList.add(other);
        }
    }
    return seen;
}

/// Step 13: a hostile object agent is seen through its object or its fire.
bool seesObjectAgent(Agent& holder, const Ref<Agent>& other, Relationship& record) {
    bool seen = false;
    const Ref<ObjectReal> object = other->assignedObjectReal;
    // Fire takes precedence over the object. Wall fire is tested by position from four directions,
    // other fire by an ordinary object test. Without fire, the object must block the view or be a
    // door; anything else leaves the result false.
    if (other->hasObjectAgentFire) {
        seen = other->hasWallFire ? holder.movement->HasLOSPosition360FourDirection(Vec3(other->curPosition, 0))
                                  : holder.movement->HasLOSObject(Ref<PlayfieldObject>(other), "Normal");
    } else if (object && (object->blocksView || object->objectName() == "Door")) {
        seen = holder.movement->HasLOSObject(Ref<PlayfieldObject>(other), "Normal");
    }
    if (seen) {
        record.hasLOS = true;
        record.hasLOS360 = false;
    }
    return seen;
}

bool rioterOrWarZone(const Agent& someone) {
    // The rioter mark counts only for non-players, while the war-zone mark counts for anyone.
    return (someone.isPlayer == 0 && someone.objectMultAgent->rioter()) || someone.warZoneAgent;
}

/// Who takes no sides on sight: rioters and war-zone fighters, a zombified holder, and a zombie seen by anyone.
bool sidesAreOff(const Agent& holder, const Agent& other) {
    return rioterOrWarZone(holder) || holder.zombified || rioterOrWarZone(other) ||
           (other.isPlayer == 0 && (other.zombified || other.agentName() == "Zombie"));
}

// The spread flag adds noEnforcerAlert to the guilt mark; without it an earlier value is left as
// it is.
void makeGuilty(Agent& someone, bool spread) {
    someone.objectMultAgent->setMustBeGuilty(true);
    if (spread) {
        someone.noEnforcerAlert = true;
    }
}

/// Step 14.3: a hidden hatred breaks out once the holder sees its target near enough.
void secretHatred(Agent& holder, const Ref<Agent>& other, Relationship& record) {
    const relStatus code = record.relTypeCode;
    const float reach = holder.bountyHunterProjectileWeapon ? kBountyHunterGunReach : kBountyHunterReach;
    // Hatred breaks out only from neutral, loyal, friendly or annoyed. A hostile holder has
    // nothing left to reveal, and aligned or submissive ones keep it hidden. The distance is
    // current because LastSaw writes it just before the sight test. Example: a bounty hunter
    // without a projectile weapon at 3.0 waits, but with one it acts.
    if (!(record.secretHate || record.mechHate) ||
        !(code == relStatus::Neutral || code == relStatus::Loyal || code == relStatus::Friendly ||
          code == relStatus::Annoyed) ||
        (holder.bountyHunter && record.distance > reach) || holder.zombified) {
        return;
    }
    if (record.mechHate) {
        holder.wontFlee = true;
        holder.objectMultAgent->setMustBeGuilty(true);
    }
    // Cleared before turning hostile, so the secret is no longer pending once the hatred is open.
    record.secretHate = false;
    turnHostile(holder, other);
    holder.objectMultAgent->setMustBeGuilty(true);
    const bool spread = other->statusEffects->hasTrait("RandomPeopleSecretHate") || record.mechHate;
    makeGuilty(holder, spread);
    const Vec2 here = holder.tr->position().xy();
    // Guilt extends to everyone the holder is aligned, loyal or submissive to, if they share its
    // starting chunk or are within 10.8. An ally 12 away counts only if it started in the same
    // chunk.
    for (const Ref<Agent>& accomplice : gc->agentList) {
        const relStatus toAccomplice = codeOf(holder, accomplice);
        if ((toAccomplice == relStatus::Aligned || toAccomplice == relStatus::Loyal ||
             toAccomplice == relStatus::Submissive) &&
            (accomplice->startingChunk() == holder.startingChunk() ||
             distance(accomplice->tr->position().xy(), here) < kAccompliceReach)) {
            makeGuilty(*accomplice, spread);
        }
    }
    // The weapon is chosen anew for a bounty hunter unless the RocketLaunchers challenge is on.
    if (holder.bountyHunter && !gc->challenges->contains("RocketLaunchers")) {
        holder.inventory->ChooseWeapon();
    }
}

/// Step 14.2: allies, bodies and the holder's ground.
void takeSides(Relationships& rels, Agent& holder, const Ref<Agent>& other, const Shared<Relationship>& record) {
    const bool caught = other->hasGettingArrestedByAgent || other->hasGettingBitByAgent;
    // Someone being arrested or bitten is exempt from this cut-off, so even rioters or a zombified
    // holder can react to it.
    if (!caught && sidesAreOff(holder, *other)) {
        return;
    }
    // Both checks come before the test for death because they handle fresh bodies, while the
    // ground rules below are for the living. Passing the record along keeps the sight memo that
    // seesOther may just have stored; the one-argument AlignmentCheck would erase it.
    rels.AlignmentCheck(other, record);
    rels.DeadBodyCheck(other, record);
    if (other->dead()) {
        return;
    }
    // A visitor is welcome through its own ownersNotHostile or its employer's, but only if the
    // holder has a starting chunk other than 0.
    const bool notHostile = other->hasEmployer && other->employer && other->employer->ownersNotHostile;
    const bool welcome = (other->ownersNotHostile || notHostile) && holder.startingChunk() != 0;
    // A value of 1 settles the matter here, welcome or not, so such a holder never reaches the
    // prison rule below.
    if (holder.objectMultAgent->modProtectsProperty() == 1) {
        if (!welcome) {
            rels.ProtectOwned(other, record);
        }
        return;
    }
    const Shared<TileData> tile = other->curTileData;
    // Other holders object only to someone from another chunk standing on a prison tile. In a
    // panic room they do so only while their latest goal is to follow.
    if (tile && tile->prison >= 1 && (!tile->panicRoom || holder.mostRecentGoalCode == goalType::Follow) &&
        other->startingChunk() != holder.startingChunk() && !welcome) {
        rels.ProtectOwned(other, record);
    }
}

/// Step 15: warnings to those on the holder's ground, or the take-back of an old one.
void warnings(Relationships& rels, Agent& holder, const Ref<Agent>& other, const Shared<Relationship>& record,
              bool seen) {
    // Any one of these roles lets the holder warn. For the mayor's guard the other must be closer
    // than 3 to the mayor and have the mayor in sight.
    const bool guard = holder.ModProtectsProperty2Check(other) ||
                       (holder.gangLeader && !holder.isMayor && !holder.hasMugged && !other->enforcer) ||
                       holder.copBot || (holder.guardingMayor && other->distanceFromMayor < 3 && other->hasLosMayor);
    // Invisibility normally prevents a warning. The exception is someone who is invisible through
    // hiding and whom the holder saw hide.
    const bool fair = !other->dead() &&
                      !(other->invisible && (!other->objectMultAgent->hidden() || !record->sawBecomeHidden)) &&
                      !other->ghost;
    // A holder without a protecting role still warns someone it is annoyed with once there are at
    // least 2 strikes.
    const bool annoyedOwner = holder.objectMultAgent->modProtectsProperty() == 0 && fair &&
                              record->relTypeCode == relStatus::Annoyed && record->relStrikes >= 2 && !holder.isMayor &&
                              !holder.guardingMayor && !holder.angryAtMayor;
    if ((guard && fair && !holder.angryAtMayor) || annoyedOwner) {
        // A holder whose first goal is to follow may warn without seeing the other this time.
        const bool following = holder.brain->Goals.size() > 0 && holder.brain->Goals[0]->goalCode == goalType::Follow;
        if (seen || following) {
            rels.ProtectOwnedLight(other, record);
        }
        // Returns even when no warning was given, so an old warning is not taken back merely
        // because the other is out of sight. Taking back is left to holders who have no ground for
        // warning now.
        return;
    }
    relations::takeBackWarning(holder, *other, {.mayorGuardLine = false});
}

}  // namespace

// Cheap exclusions come first, then the gates for the sight test, then the reactions. The early
// returns leave the record's sight flags as they were; only a call that gets past them updates or
// clears them.
void Relationships::LastSaw(Ref<Agent> otherAgent) {
    Agent& holder = *agent;
    Agent& other = *otherAgent;
    if (!(other.brain->active || other.dead() || other.frozen)) {
        return;
    }
    // Different prisoner values never see each other. With equal non-zero values, a non-player
    // must also share the holder's starting chunk: both at 2 but from chunks 4 and 5 means no
    // look.
    if ((holder.prisoner != 0 || other.prisoner != 0) &&
        (holder.prisoner != other.prisoner ||
         (other.isPlayer == 0 && other.startingChunk() != holder.startingChunk()))) {
        return;
    }
    const Shared<Relationship> record = tableRecord(*this, otherAgent);
    if (!record) {
        return;
    }
    // Bodies are followed only by aligned holders and only until the search over them is done.
    if (other.dead() && (record->didDeadBodySearch || record->relTypeCode != relStatus::Aligned)) {
        return;
    }
    // The timer counts 1, 2, 0 with a period of 3, so a throttled holder looks on every third
    // call. While it fights someone else the period is 6, and other non-players get a look on
    // every sixth.
    const int period = other.isPlayer == 0 && fighting(holder) && fightsSomeoneElse(holder, otherAgent) ? 6 : 3;
    if (++record->lastSawTimer >= period) {
        record->lastSawTimer = 0;
    }
    // Must come before the sight test: the other side may read this memo during its own look and
    // would otherwise take an outdated result.
    record->didLOS360Check = false;
    record->LOS360CheckResult = false;
    // A box hides its wearer unless the holder already saw them under it. Walking gives the wearer
    // away on the holder's own ground, or to an enforcer whose modProtectsProperty is 1.
    const bool underOwnBox =
        other.underBox && !record->sawUnderBox &&
        !(other.walking && ((holder.ownerID != 0 && other.curOwnerTile == holder.ownerID) ||
                            (holder.enforcer && holder.objectMultAgent->modProtectsProperty() == 1)));
    bool seen = false;
    if (!hiddenFrom(holder, otherAgent) && !underOwnBox) {
        if (!holder.movement->InVisionBoundsAgent(otherAgent)) {
            // The stored value matters beyond this call, since the side-taking code compares the
            // record's distance with the sight range. When the look is skipped instead, the
            // earlier distance stays.
            record->distance = kOutOfBounds;
        } else if (worthALook(holder, other, record->relTypeCode) && !skipThisLook(holder, otherAgent, *record)) {
            record->distance = distance(holder.curPosition, other.curPosition);
            if (record->distance < sightRange(holder, other)) {
                seen = seesOther(*this, holder, otherAgent, *record);
                // A hostile object agent is also looked for through its object or fire, which may narrow a sight
                // found all round to one in view.
                if (other.objectAgent && record->relTypeCode == relStatus::Hostile &&
                    seesObjectAgent(holder, otherAgent, *record)) {
                    seen = true;
                }
            }
        }
    }
    if (seen) {
        record->lastSawPosition = Vec3(other.curPosition, 0);
        record->lastSawAngle = other.curAngle;
        takeSides(*this, holder, otherAgent, record);
        // Runs after takeSides and so reads the relation as that left it: if the holder has turned
        // hostile by then, no secret is revealed.
        secretHatred(holder, otherAgent, *record);
    }
    // Called even without a sighting, because a following holder may still warn and an old warning
    // may have to be taken back.
    warnings(*this, holder, otherAgent, record, seen);
    // The flags are cleared last, so until this point an unseen agent's record still shows the
    // result of the previous look.
    if (!seen) {
        record->hasLOS = false;
        record->hasLOS360 = false;
    }
}

}  // namespace gorvanth
