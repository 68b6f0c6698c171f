// What a few kinds of agent do of their own accord during their AI tick: hobos pick up money, cannibals go for
// bodies, thieves and vampires pick a victim, loud agents are heard, hiders ambush, and a mind-controlled agent
// that strays too far is let go.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/rigid_body.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "world/objects/furniture/manhole.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// Both limits are compared with the same counter, which goes up by one on each call of
// IntervalChecks.
constexpr int kHoboAndCannibalTicks = 9;
constexpr int kThiefAndVampireTicks = 10;
constexpr float kReachBox = 5;
constexpr float kThiefReach = 4;
constexpr float kVampireReach = 5;
constexpr float kHiredHungerHealth = 15;
constexpr float kLoudSpeed = 2;
constexpr float kLoudVolume = 0.5F;
constexpr float kAmbushReach = 3;
constexpr float kMindControlLeash = 13.44F;
constexpr int kAmbushHate = Consts::defaultHate;

// A square and not a circle: an offset of (4.9, 4.9) passes although it is about 6.9 away, while
// (5, 0) fails.
bool withinBox(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < kReachBox && std::abs(a.y - b.y) < kReachBox;
}

/// Same chunk, asked only of an agent in a prison.
bool sameChunkWhenJailed(const Agent& agent, Shared<TileData> theirs, int prison) {
    return prison < 1 || (agent.curTileData && theirs && agent.curTileData->chunkID == theirs->chunkID);
}

// With a tile missing on either side the answer is no, so an unknown tile does not rule out a
// target here.
bool otherLockdownZone(const Agent& agent, Shared<TileData> theirs) {
    return agent.curTileData && theirs && gc->tileInfo->DifferentLockdownZones(agent.curTileData, theirs);
}

// Hostile counts as close too: thieves and vampires leave alone those they are already hostile to
// as well as their friends.
bool closeRelation(Agent& agent, Ref<Agent> other) {
    return oneOf(agent.relationships->GetRelCode(other),
                 {relStatus::Aligned, relStatus::Loyal, relStatus::Friendly, relStatus::Hostile});
}

// The old default goal must be saved before the new one overwrites it.
void recordTarget(Agent& agent, std::string newDefault) {
    agent.SetPreviousDefaultGoal(agent.defaultGoal);
    agent.SetDefaultGoal(std::move(newDefault));
}

}  // namespace

// The interval checks

void BrainUpdate::IntervalChecks() {
    // A Hobo or Cannibal resets the counter at 9, so it does not get as far as the second block.
    // Other agents count on to 10, where thieves and vampires search the agents gathered in
    // losCheckAtIntervalsList. For names without a case the counter keeps rising, and the list is
    // emptied on each call from 10 on.
    Agent& self = *agent;
    ++self.losCheckAtIntervalsTime;
    if (self.losCheckAtIntervalsTime >= kHoboAndCannibalTicks) {
        if (self.agentName() == "Hobo") {
            self.losCheckAtIntervalsTime = 0;
            if (!self.hasEmployer) {
                HoboLooksForMoney();
            }
        } else if (self.agentName() == "Cannibal") {
            self.losCheckAtIntervalsTime = 0;
            // A hired cannibal normally leaves bodies alone, but at 15 health or less hunger comes
            // before its employer. Vampires follow the same rule below.
            if (!self.hasEmployer || self.health <= kHiredHungerHealth) {
                CannibalLooksForBodies();
            }
        }
    }
    if (self.losCheckAtIntervalsTime >= kThiefAndVampireTicks) {
        if (self.agentName() == "Thief" && !thiefNoSteal) {
            self.losCheckAtIntervalsTime = 0;
            if (!self.hasEmployer) {
                ThiefLooksForVictim();
            }
        } else if (self.agentName() == "Vampire") {
            self.losCheckAtIntervalsTime = 0;
            if (!self.hasEmployer || self.health <= kHiredHungerHealth) {
                VampireLooksForVictim();
            }
        }
        // Emptied after the search, since the thief and vampire checks read it; the next search
        // works on agents gathered since.
        self.losCheckAtIntervalsList = {};
    }
}

// Takes the first money in list order that passes every test, not the nearest. An unknown tile
// counts as prison 0, so a free hobo may still take money lying there, while a jailed one needs
// the same prison and the same chunk.
void BrainUpdate::HoboLooksForMoney() {
    Agent& self = *agent;
    const int myPrison = self.curTileData ? self.curTileData->prison : 0;
    for (const Ref<Item> money : gc->moneyList) {
        if (!money || money->fellInHole || money->dontStealFromGround) {
            continue;
        }
        const Shared<TileData> tile = gc->tileInfo->GetTileData(money->curPosition);
        if ((tile ? tile->prison : 0) != myPrison || !sameChunkWhenJailed(self, tile, myPrison) ||
            otherLockdownZone(self, tile) || !withinBox(self.curPosition, money->curPosition) ||
            !self.movement->HasLOSObjectNormal(money)) {
            continue;
        }
        recordTarget(self, "GoGet");
        self.SetGoGettingTarget(money);
        // Set as soon as the money is chosen, before the hobo has reached it.
        self.stoleStuff = true;
        return;
    }
}

// Takes the first suitable body in list order. The body must be in the same prison, in the same
// lockdown zone, within the box and in sight, and an agent that has slave owners finds none.
void BrainUpdate::CannibalLooksForBodies() {
    Agent& self = *agent;
    for (int index = 0; index < gc->deadAgentList.size(); ++index) {
        const Ref<Agent> body = gc->deadAgentList[index];
        bool chosen = false;
        // A return inside the lambda leaves the lambda and not the loop, so a rejected body moves
        // the search on to the next. chosen carries the success out, and it counts only if guarded
        // also reports true.
        const bool ok = guarded("Cannibalize Error: ", agent, [&] {
            if (!body || !body->dead() || body->resurrect || body->ghost || body->disappeared() || body->inhuman ||
                body->cantCannibalize || body->hasGettingBitByAgent || body->prisoner != self.prisoner ||
                self.slaveOwners.size() > 0 || !sameChunkWhenJailed(self, body->curTileData, self.prisoner) ||
                (self.agentName() == "Cannibal" && body->knockedOut()) || body->arrested() || body->invisible ||
                otherLockdownZone(self, body->curTileData) || !withinBox(self.curPosition, body->curPosition) ||
                !self.movement->HasLOSAgent(body) || body->fire) {
                return;
            }
            recordTarget(self, "Cannibalize");
            self.SetCannibalizingTarget(body);
            // One target is enough, so the interval checks are switched off once the goal is set.
            self.losCheckAtIntervals = false;
            chosen = true;
        });
        if (ok && chosen) {
            return;
        }
    }
}

void BrainUpdate::ThiefLooksForVictim() {
    Agent& self = *agent;
    for (const Ref<Agent> other : self.losCheckAtIntervalsList) {
        // An empty agent yields an empty relationship, so the !rel test below also guards every
        // later use of other.
        const Shared<Relationship> rel = other ? self.relationships->GetRelationship(other) : Shared<Relationship>();
        // Distance comes from the relationship record and not from the positions. An agent in
        // hectoredAgents has been picked before and is passed over, so each victim is chosen once
        // for as long as its ID stays in that list.
        if (!rel || rel->distance >= kThiefReach || other->statusEffects->hasTrait("HonorAmongThieves") ||
            other->statusEffects->hasTrait("HonorAmongThieves2") || other->mechEmpty || other->objectAgent ||
            closeRelation(self, other) || other->prisoner != self.prisoner || self.slaveOwners.size() > 0 ||
            other->invisible || other->disappeared() || !sameChunkWhenJailed(self, other->curTileData, self.prisoner) ||
            other->hasGettingArrestedByAgent || self.hectoredAgents.contains(other->agentID) ||
            otherLockdownZone(self, other->curTileData)) {
            continue;
        }
        self.SetDefaultGoal("Steal");
        self.SetStealingFromAgent(other);
        // Recorded at the choice, not at the theft, so a failed attempt also keeps this thief from
        // picking the same victim again.
        self.hectoredAgents.add(other->agentID);
        self.losCheckAtIntervals = false;
        self.noEnforcerAlert = true;
        self.oma->setMustBeGuilty(true);
        return;
    }
}

// Works like the thief's search with a reach of 5 and a longer list of exclusions. Other vampires,
// mechs, the dead, ghosts, holograms, zombies and anyone already being bitten are passed over.
void BrainUpdate::VampireLooksForVictim() {
    Agent& self = *agent;
    for (const Ref<Agent> other : self.losCheckAtIntervalsList) {
        const Shared<Relationship> rel = other ? self.relationships->GetRelationship(other) : Shared<Relationship>();
        if (!rel || rel->distance >= kVampireReach || closeRelation(self, other) || other->agentName() == "Vampire" ||
            other->hasGettingBitByAgent || other->mechEmpty || other->mechFilled || other->objectAgent ||
            other->dizzy || !(other->localPlayer || other->isPlayer == 0) || other->prisoner != self.prisoner ||
            other->invisible || self.slaveOwners.size() > 0 ||
            !sameChunkWhenJailed(self, other->curTileData, self.prisoner) || other->hasGettingArrestedByAgent ||
            self.hectoredAgents.contains(other->agentID) || otherLockdownZone(self, other->curTileData) ||
            other->dead() || other->ghost || other->hologram || other->disappeared() || other->inhuman ||
            other->beast || other->zombified) {
            continue;
        }
        recordTarget(self, "Bite");
        // hectoredAgents is shared with the thief's search, and it has the same effect here: one
        // attempt for each victim.
        self.hectoredAgents.add(other->agentID);
        self.SetBitingTarget(other);
        self.losCheckAtIntervals = false;
        self.noEnforcerAlert = true;
        self.oma->setMustBeGuilty(true);
        self.oma->setHasAttacked(true);
        return;
    }
}

// The after-steps

void BrainUpdate::AfterSteps() {
    // Runs the steps that follow the agent's AI tick. Those in the first block need an active
    // brain and no cinematic; the leash and helmet checks further down stand outside it, so they
    // also apply to an agent whose brain is inactive.
    Agent& self = *agent;
    if (self.fakeNotActiveStreaming) {
        return;
    }
    if (brain->active && !gc->cinematic) {
        // Made on the server, and only while the agent moves faster than 2, so a loud agent
        // standing still is not heard. The agent is passed as both the maker and
        // searchAgentSource.
        if (self.loud && !self.ghost && self.rb && self.rb->speed() > kLoudSpeed && gc->serverPlayer) {
            gc->spawnerMain->SpawnNoise({self.curPosition, 0}, kLoudVolume, agent, "Normal",
                                        {.searchAgentSource = agent});
        }
        // The mayor writes into the players' own fields, so these values are as fresh as the
        // mayor's last tick with an active brain.
        if (self.isMayor) {
            for (const Ref<Agent> player : gc->playerAgentList) {
                if (player) {
                    player->distanceFromMayor = distance(player->curPosition, self.curPosition);
                    player->hasLosMayor = player->movement->HasLOSAgent360(agent);
                }
            }
        }
        if (gc->serverPlayer && self.isPlayer == 0 && self.oma && self.oma->hidden()) {
            AmbushFromHiding();
        }
    }
    // The controller must be the local player, so the machine that owns the controller is the one
    // that ends the control, once the two are more than 13.44 apart.
    const Ref<Agent> controller = self.mindControlAgent;
    if (self.oma && self.oma->mindControlled() && controller && controller->localPlayer &&
        distance(tr->position().xy(), controller->node()->position().xy()) > kMindControlLeash) {
        self.relationships->StopMindControl();
    }
    // The distance to the owners means nothing while the slave teleports, falls or is held in a
    // cinematic, so the helmet must not be judged then.
    if (self.slaveOwners.size() > 0 && !self.teleporting && !self.justTeleportedLonger && !self.FellInHole() &&
        !gc->cinematic) {
        SlaveHelmetCheck();
    }
}

void BrainUpdate::AmbushFromHiding() {
    Agent& self = *agent;
    for (int index = 0; index < gc->activeBrainAgentList.size(); ++index) {
        const Ref<Agent> player = gc->activeBrainAgentList[index];
        // Despite the general list, non-players are skipped, so only players are ambushed. They
        // must be in the same prison, closer than 3 and in line of sight in any direction.
        if (!player || player->agentID == self.agentID || player->dead() || player->ghost || player->invisible ||
            player->prisoner != self.prisoner || player->isPlayer == 0 ||
            distance(self.curPosition, player->curPosition) >= kAmbushReach ||
            !self.movement->HasLOSObject360(player)) {
            continue;
        }
        // A player on the MechPilot quest is struck whatever the relation or traits. For others a
        // thief honours both HonorAmongThieves traits, a cannibal strikes only when hostile, and
        // aligned, loyal or friendly players are spared. A player without any such tie is thus
        // struck by a thief but not by a cannibal.
        bool strikes = player->bigQuest == "MechPilot";
        if (!strikes) {
            const bool honour = self.agentName() == "Thief" && (player->statusEffects->hasTrait("HonorAmongThieves") ||
                                                                player->statusEffects->hasTrait("HonorAmongThieves2"));
            const bool cannibalSpares =
                self.agentName() == "Cannibal" && self.relationships->GetRelCode(player) != relStatus::Hostile;
            const relStatus relation = self.relationships->GetRelCode(player);
            strikes = !honour && !cannibalSpares &&
                      !oneOf(relation, {relStatus::Aligned, relStatus::Loyal, relStatus::Friendly});
        }
        if (strikes) {
            Strike(player);
        }
    }
}

// Ends the hiding and turns the agent on the player. A thief goes for a theft and all others gain
// hate; the leap at the end is for those that hid in a manhole.
void BrainUpdate::Strike(Ref<Agent> player) {
    Agent& self = *agent;
    // Read before BecomeNotHidden, so the manhole test below does not depend on what that call
    // does to hiddenInObject.
    const Ref<ObjectReal> hideout = self.hiddenInObject;
    self.statusEffects->BecomeNotHidden();
    if (player->underBox) {
        if (const Shared<Relationship> rel = self.relationships->GetRelationship(player)) {
            rel->sawUnderBox = true;
        }
    }
    if (self.agentName() == "Thief") {
        self.SetDefaultGoal("Steal");
        self.SetStealingFromAgent(player);
    } else {
        self.relationships->AddRelHate(player, kAmbushHate);
    }
    self.movement->RotateToObjectTr(Ref<PlayfieldObject>(player));
    if (!hideout || hideout->objectName() != "Manhole") {
        return;
    }
    // The offset is not normalized, so its length counts: from 2 away with a jumpSpeed of 8,
    // FixedUpdatePathfindingAI would push with 16. Both values are set before Jump() so that they
    // are ready when the jump starts.
    self.jumpDirection = player->node()->position().xy() - tr->position().xy();
    self.jumpSpeed = 8;
    // Opens a walk to the player for after the leap. Position and object are both set, and
    // UpdateTargetPosition takes the position first, so the path leads to where the player stood
    // at the strike.
    self.pathing = 1;
    self.SetFinalDestPosition({player->curPosition, 0});
    self.SetFinalDestObject(player);
    self.noEnforcerAlert = true;
    self.oma->setMustBeGuilty(true);
    self.Jump();
    if (const Ref<Manhole> manhole = hideout.as<Manhole>()) {
        manhole->HoleAppear();
    }
}

}  // namespace gorvanth

namespace gorvanth {

namespace {

// Means that no owner counted, and is not a real distance; SlaveHelmetCheck tests for exactly this
// value.
constexpr float kNoOwnerNear = 10000;
constexpr float kHelmetRange = 17;
constexpr float kHelmetDamage = -200;
constexpr int kRevengeHate = Consts::defaultHate;

/// The nearest owner that is not on its way somewhere else, 10000 when none counts.
float nearestOwner(const Agent& slave) {
    float nearest = kNoOwnerNear;
    for (const Ref<Agent> owner : slave.slaveOwners) {
        // An owner in the middle of a teleport is left out, since the sudden gap would set off the
        // helmet.
        if (!owner || !owner->node() || owner->teleporting || owner->justTeleportedLonger) {
            continue;
        }
        nearest = std::min(nearest, distance(slave.node()->position().xy(), owner->node()->position().xy()));
    }
    // With owners at 20 and 6 the result is 6: one owner within range is enough to keep the slave
    // alive.
    return nearest;
}

void turnOn(Agent& slave, Ref<Agent> owner) {
    slave.relationships->SetRel(owner, "Hateful");
    slave.relationships->SetRelHate(owner, kRevengeHate);
}

}  // namespace

/// A slave that strays more than 17 from its owners loses its head.
void BrainUpdate::SlaveHelmetCheck() {
    Agent& self = *agent;
    const float away = nearestOwner(self);
    // At exactly 17 the slave is spared, at 17.5 it is not. The value 10000 is also above the
    // range, so it has to be excluded by its own test or a slave whose owners are all teleporting
    // would die.
    if (away <= kHelmetRange || away == kNoOwnerNear) {
        return;
    }
    // Read before the damage below, so that the later branches go by the state the slave had
    // before it was hurt.
    const bool resurrects = self.statusEffects->hasStatusEffect("Resurrection");
    if (const Shared<InvItem> helmet = self.inventory->FindItem("SlaveHelmet")) {
        // A slave that will come back turns on all its owners, and one named Slave also leaves to
        // wander far.
        if (resurrects) {
            for (const Ref<Agent> owner : self.slaveOwners) {
                if (owner) {
                    turnOn(self, owner);
                }
            }
            if (self.agentName() == "Slave") {
                self.SetDefaultGoal("WanderFar");
            }
        }
        // Needs the helmet's tiedToItemCode, so it runs before the item is destroyed. A slave
        // without a helmet in its inventory skips this block but still takes the damage.
        self.DestroySlaveHelmetRemote(helmet->tiedToItemCode);
        self.inventory->DestroyItem(helmet);
    }
    // The first owner is entered as the attacker and killer ahead of the damage, so the blame is
    // in place by the time the health drops.
    if (self.slaveOwners.size() > 0) {
        const Ref<Agent> first = self.slaveOwners[0];
        self.lastHitByAgent = first;
        self.justHitByAgent2 = first;
        self.deathKiller = first ? first->agentName() : std::string();
    }
    self.zombieWhenDead = false;
    // On the server, a player who is not local gets the 200 damage by remote call; for everyone
    // else it is applied directly.
    if (gc->serverPlayer && self.isPlayer != 0 && !self.localPlayer) {
        self.objectMult->RpcChangeHealthFromServer(static_cast<int>(kHelmetDamage));
    } else {
        self.statusEffects->ChangeHealth(kHelmetDamage);
    }
    // Tested again because the damage calls above may have changed the list, and the next line
    // reads its first entry.
    if (self.slaveOwners.size() == 0) {
        return;
    }
    const Ref<Agent> first = self.slaveOwners[0];
    // A returning slave gets its hatred of the first owner set once more after the damage and
    // loses its head armor, with no explosion. Otherwise the helmet explodes at the slave's
    // position, with the first owner as its source.
    if (resurrects) {
        if (first) {
            turnOn(self, first);
        }
        self.inventory->UnequipArmorHead();
    } else if (first) {
        logInfo("Slave Helmet Explosion 1: {} - {}", describe(agent), describe(first));
        // Big needs either the trait, or an owner who is a Slavemaster with the super special
        // ability; the ability alone does not do for other agents.
        const bool bigger = first->statusEffects->hasTrait("BiggerSlaveHelmetExplosions") ||
                            (first->oma && first->oma->superSpecialAbility() && first->agentName() == "Slavemaster");
        gc->spawnerMain->SpawnExplosion(first, tr->position(), bigger ? "Big" : "Normal", {.immediateHit = true});
    }
    // Left until the end because the steps above still read the list. ChangeSlaveOwners follows
    // the clearing, so it is called on a slave that has already been released.
    self.ClearSlaveOwners();
    gc->playerAgent->objectMult->ChangeSlaveOwners(agent);
}

}  // namespace gorvanth
