// Who a kill counts for: innocence and rivalry, points and statistics, kill rewards, bloodlust and the kill unlocks.
#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/debug_test_time.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/health_change.h"
#include "effects/status_effects.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/skill_points.h"
#include "progression/skin_quests.h"
#include "progression/stats.h"
#include "progression/unlocks.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "tutorial/tutorial.h"

namespace gorvanth {
namespace {

// Charges are counted on the killer, one for each payout. At 5 money each, 20 charges come to 100
// money before payouts stop, unless the NoLimits challenge is on.
constexpr int kKillProfiterChargeLimit = 20;
constexpr int kKillProfiterMoney = 5;
// The ammo refill comes with every third kill and is worth 15 percent of a weapon's maximum.
constexpr int kKillsPerRefill = 3;
constexpr float kRefillShare = 0.15F;
constexpr int kKillProfiterHeal = 5;

// An empty reference counts as no player, which lets the credit steps test a hitter or employer
// that may not exist.
bool isPlayer(const Ref<Agent>& agent) {
    return agent && agent->isPlayer >= 1;
}

/// The three kinds of kill that points are paid for.
enum class Verdict { Rival, Guilty, Innocent };

// Holds the three names under which one way of killing is paid, so the verdict can be worked out
// once and the matching name looked up.
struct PointKinds {
    std::string_view rival;
    std::string_view guilty;
    std::string_view innocent;

    std::string_view of(Verdict verdict) const {
        return verdict == Verdict::Rival ? rival : (verdict == Verdict::Guilty ? guilty : innocent);
    }
};

constexpr PointKinds kIndirectPoints{"IndirectlyKillRival", "IndirectlyKill", "IndirectlyKillInnocent"};
constexpr PointKinds kKnockOutPoints{"KnockOutPointsRival", "KnockOutPoints", "KnockOutPointsInnocent"};
constexpr PointKinds kKillPoints{"KillPointsRival", "KillPoints", "KillPointsInnocent"};

void addStat(const Ref<Agent>& agent, std::string name) {
    gc->stats->AddToStat(agent, std::move(name), 1);
}

void addPoints(const Ref<Agent>& agent, std::string_view kind) {
    agent->skillPoints->AddPoints(std::string(kind));
}

/// Sends an unlock to the other players of an online game after unlocking it here.
void unlockForAll(std::string name, std::string type) {
    gc->unlocks->DoUnlock(name, type);
    if (gc->multiplayerMode) {
        gc->playerAgent->objectMult->RpcUnlockAll(name, type);
    }
}

// Takes one of two routes and not both: online the point goes through the network object,
// otherwise straight to the local skin quests. Doing both would count it twice.
void addSkinQuestPoint(std::string agentType, std::string quest, int order) {
    if (gc->multiplayerMode) {
        gc->playerAgent->objectMult->CmdHandleAddQuest(agentType, 1, quest, order);
    } else {
        SkinQuests::Instance()->AddSkinQuestPoint(agentType, 1, quest, order);
    }
}

/// The whole credit step, on the victim.
struct Credit {
    StatusEffects& effects;
    Agent& victim;
    // The same agent as victim, kept as a reference for comparisons with hitters and for calls
    // that take one.
    Ref<Agent> self;
    // The mind controller to be credited. It is either handed in by the caller or found by
    // judge(); when set, it takes the place of every other killer in credit().
    Ref<Agent> controller;
    bool killedOnClient = false;
    // Settled by judge() and read by every later step, which is why judge() has to run first.
    bool innocent = true;
    // Set by credit() and read by creditMaster(), so these two must keep their order. A Zombie
    // killed by a zombified agent pays neither the killer nor its master.
    bool zombieOnZombie = false;

    bool knockedOut() const { return victim.KnockedOut(); }

    // Rivalry outweighs innocence: an innocent victim that is a rival of the killer is still paid
    // as a rival.
    Verdict verdict(const Ref<Agent>& killer) const {
        if (effects.AgentIsRival(killer)) {
            return Verdict::Rival;
        }
        return innocent ? Verdict::Innocent : Verdict::Guilty;
    }

    // The victim keeps a list of those it has paid. An agent that is both direct killer and
    // master, or is reached by two routes, therefore gets points once.
    bool alreadyPaid(const Ref<Agent>& agent) const { return victim.playersReceivedPoints.contains(agent); }

    // The order matters: judge() settles killer and innocence, credit() pays the killer, and
    // creditMaster() relies on both. A knockout is credited too but skips the repercussions of a
    // real kill.
    void run() {
        judge();
        // A client names the killer of an NPC it saw die, but leaves the paying to the host.
        if (killedOnClient) {
            return;
        }
        credit();
        missionTally();
        creditMaster();
        if (!knockedOut()) {
            effects.RealKillRepercussions(false);
        }
        if (gc->serverPlayer) {
            killUnlocks();
        }
    }

    // Names the killer, preferring the direct hitter to an indirect one, then finds the player
    // behind it: the killer itself or its employer. Mind control is looked at only if the killer
    // is neither a player nor employed.
    void judge() {
        const Ref<Agent> hitter = victim.justHitByAgent2;
        Ref<Agent> playerGettingPoints;
        if (hitter || victim.killedByAgentIndirect) {
            victim.killedByAgent = hitter ? hitter : victim.killedByAgentIndirect;
            const Ref<Agent> killer = victim.killedByAgent;
            if (isPlayer(killer)) {
                playerGettingPoints = killer;
            } else if (killer->employer) {
                if (isPlayer(killer->employer)) {
                    playerGettingPoints = killer->employer;
                }
            } else if (victim.recentMindControlAgent) {
                controller = victim.recentMindControlAgent;
            }
        }
        // Stays empty when no player stands behind the kill; IsInnocent then judges the victim
        // against every player.
        innocent = effects.IsInnocent(playerGettingPoints);
    }

    /// Whether a victim that will come back still pays: only as a zombie.
    bool paysDespiteResurrecting() const { return !victim.resurrect || victim.zombified; }

    // Takes one of three routes, in order of priority: mind controller, indirect killer, direct
    // hitter. If a fire-setter A and a hitter B are both recorded, A is credited here and B is
    // not.
    void credit() {
        const Ref<Agent> hitter = victim.justHitByAgent2;
        const Ref<Agent> indirect = victim.killedByAgentIndirect;
        if (controller) {
            addStat(controller, "IndirectlyKilled");
            addPoints(controller, kIndirectPoints.of(verdict(controller)));
        } else if (indirect && indirect != self) {
            // Overwrites the name judge() put there, since judge() prefers the direct hitter while
            // the credit goes to the indirect one.
            victim.killedByAgent = indirect;
            zombieOnZombie = indirect->zombified && victim.agentName() == "Zombie";
            if (victim.isPlayer == 0 && !zombieOnZombie && isPlayer(indirect)) {
                addStat(indirect, "IndirectlyKilled");
                if (innocent) {
                    addStat(indirect, "InnocentsKilled");
                }
                victim.relationships->AddToKillStat(indirect);
            }
            // Statistics above are kept for players, but points are open to an NPC killer as well.
            // A victim that will resurrect pays nothing unless it is a zombie, and an Aligned
            // killer gets nothing.
            if (victim.isPlayer == 0 && !zombieOnZombie && paysDespiteResurrecting() && !alreadyPaid(indirect) &&
                victim.relationships->GetRel(indirect) != "Aligned") {
                victim.playersReceivedPoints.add(indirect);
                addPoints(indirect, kIndirectPoints.of(verdict(indirect)));
            }
        } else if (hitter && hitter != self) {
            victim.killedByAgent = hitter;
            zombieOnZombie = hitter->zombified && victim.agentName() == "Zombie";
            // An arrest is left out of the statistics altogether: it counts neither as a knockout
            // nor as a kill.
            if (victim.isPlayer == 0 && !zombieOnZombie && isPlayer(hitter) && !victim.arrested()) {
                if (knockedOut()) {
                    addStat(hitter, "KnockedOut");
                } else {
                    addStat(hitter, "Killed");
                    if (innocent) {
                        addStat(hitter, "InnocentsKilled");
                    }
                    victim.relationships->AddToKillStat(hitter);
                }
            }
            if (victim.isPlayer == 0 && !zombieOnZombie && paysDespiteResurrecting() && !alreadyPaid(hitter)) {
                // Entered before paying and even if payHitter finds the killer Aligned and gives
                // no skill points, so later steps treat this killer as settled.
                victim.playersReceivedPoints.add(hitter);
                payHitter(hitter);
            }
        }
    }

    // Skill points and big quest points are separate here. Being Aligned with the victim costs the
    // killer the skill points, but the quest still counts the deed.
    void payHitter(const Ref<Agent>& killer) {
        const bool aligned = victim.relationships->GetRel(killer) == "Aligned";
        const Verdict kind = verdict(killer);
        if (knockedOut() && victim.deathMethod == "Arrested") {
            // The arrest of an innocent is entered even for an Aligned killer, unlike the arrest
            // of a guilty one.
            if (innocent) {
                addPoints(killer, "ArrestedPointsInnocent");
                gc->quests->AddBigQuestPoints(killer, "ArrestInnocent");
            } else {
                if (!aligned) {
                    addPoints(killer, "ArrestedPoints");
                }
                gc->quests->AddBigQuestPoints(killer, "ArrestGuilty");
            }
        } else {
            if (!aligned) {
                addPoints(killer, (knockedOut() ? kKnockOutPoints : kKillPoints).of(kind));
            }
            // Anything but an Innocent verdict counts as guilty for the quest, so an innocent
            // rival is reported as KillGuilty.
            gc->quests->AddBigQuestPoints(killer, kind == Verdict::Innocent ? "KillInnocent" : "KillGuilty");
        }
        // A knockout fulfils Neutralize alone. A death fulfils Neutralize as well as Dead, and
        // also counts for BloodlustKill.
        if (knockedOut()) {
            gc->quests->AddBigQuestPoints(killer, self, "Neutralize");
            return;
        }
        gc->quests->AddBigQuestPoints(killer, self, "Dead");
        gc->quests->AddBigQuestPoints(killer, self, "Neutralize");
        gc->quests->AddBigQuestPoints(killer, self, "BloodlustKill");
    }

    void missionTally() {
        const Ref<Agent> hitter = victim.justHitByAgent2;
        if (victim.killForQuest && isPlayer(hitter)) {
            // Player numbers start at 1 and the tally at 0, so player 2 is counted in slot 1. The
            // isPlayer test above keeps the index from going below 0.
            victim.killForQuest->playerTally[hitter->isPlayer - 1]++;
        }
    }

    // Credits whoever commands the direct hitter, on top of what the hitter received. It also
    // triggers the kill profiter, even when the hitter has no master.
    void creditMaster() {
        const Ref<Agent> hitter = victim.justHitByAgent2;
        if (victim.isPlayer != 0 || !hitter || zombieOnZombie || (hitter->resurrect && !hitter->zombified)) {
            return;
        }
        // Reached when credit() followed another killer and left zombieOnZombie false. The
        // profiter still runs, but no master is paid.
        if (hitter->zombified && victim.agentName() == "Zombie") {
            effects.ActivateKillProfiter();
            return;
        }
        const Ref<Agent> killer = victim.killedByAgent;
        Ref<Agent> master;
        Ref<Agent> alternative;
        // Mind control comes before employment, and a kill under mind control is not added to
        // killsForEmployer. The alternative is the master of killedByAgent, who can differ from
        // the hitter's master when an indirect killer was credited.
        if (hitter->mindControlAgent) {
            master = hitter->mindControlAgent;
            alternative = killer ? killer->mindControlAgent : Ref<Agent>();
        } else if (hitter->employer) {
            master = hitter->employer;
            hitter->killsForEmployer++;
            alternative = killer ? killer->employer : Ref<Agent>();
        }
        if (master) {
            addStat(master, "IndirectlyKilled");
            // Rivalry is judged for the killer, not for its master. If so, the points go to the
            // killer's own master, which is the alternative; otherwise the hitter's master is paid
            // by innocence.
            if (killer && effects.AgentIsRival(killer)) {
                if (alternative && !alreadyPaid(alternative)) {
                    addPoints(alternative, "IndirectlyKillRival");
                    victim.playersReceivedPoints.add(alternative);
                }
            } else if (!alreadyPaid(master)) {
                addPoints(master, innocent ? "IndirectlyKillInnocent" : "IndirectlyKill");
                victim.playersReceivedPoints.add(master);
            }
            // The kill statistics are kept even if the master was already paid or no points were
            // due.
            victim.relationships->AddToKillStat(master);
        }
        effects.ActivateKillProfiter();
    }

    // Runs on the host. The chain stops at the first victim type that fits, even if the killer
    // then fails the inner test, so the werewolf branch is reached only by types not named before
    // it.
    void killUnlocks() {
        const Ref<Agent> killer = victim.killedByAgent;
        const bool playerKiller = isPlayer(killer);
        const std::string type = victim.agentName();
        // Stays empty for a killer that is no player, so none of the comparisons with a type name
        // below can succeed for an NPC.
        const std::string killerType = playerKiller ? killer->agentName() : std::string();
        const bool werewolf = victim.originalWerewolf || victim.oma->secretWerewolf();
        const auto skinPoint = [&](std::string questType, std::string quest, int order) {
            DebugTestTime::Log(fmt::format("{} killed by {}", type, killerType));
            addSkinQuestPoint(std::move(questType), std::move(quest), order);
        };
        if (type == "UpperCruster" || type == "Comedian") {
            if (killerType == "Comedian") {
                skinPoint("Comedian", "街谭噩梦", 0);
            }
        } else if (type == "DrugDealer" || type == "Cop2" || type == "Mayor") {
            if (killerType == "RobotPlayer") {
                // The last argument tells the three victims of this quest apart: DrugDealer is 0,
                // Cop2 is 1 and Mayor is 2.
                skinPoint("RobotPlayer", "维城赤影", type == "DrugDealer" ? 0 : (type == "Cop2" ? 1 : 2));
            }
        } else if (type == "Gangbanger") {
            if (playerKiller) {
                gc->sessionData->gangbangersKilled++;
                // Compared for equality, so the unlock is triggered at the one kill that reaches
                // the amount and not at those after it. Online progress is sent with every kill by
                // a player.
                if (gc->sessionData->gangbangersKilled == Unlocks::gangbangerUnlockAmount) {
                    unlockForAll("GangbangerB", "Agent");
                }
                if (gc->multiplayerMode) {
                    gc->playerAgent->objectMult->RpcUnlockProgressAll("GangbangerB", "Agent");
                }
            }
        } else if (type == "Ghost") {
            if (playerKiller && killerType == "Assassin") {
                addSkinQuestPoint("Assassin", "幽灵使徒", 0);
            }
            // Comes with any death of a Ghost, whoever killed it. The skin quest point above needs
            // a player of type Assassin.
            unlockForAll("Werewolf", "Agent");
        } else if (type == "Assassin") {
            if (victim.isPlayer == 0) {
                unlockForAll("AssassinsEveryLevel", "Challenge");
            }
        } else if (werewolf && playerKiller) {
            gc->unlocks->DoUnlockProgress("ManyWerewolf", "Challenge", 1);
            if (gc->multiplayerMode) {
                gc->playerAgent->objectMult->RpcUnlockProgressAll("ManyWerewolf", "Challenge");
            }
        } else if (type == "OfficeDrone") {
            // The death of an OfficeDrone moves the stock price whoever caused it; one that had
            // been offered uses the second kind of fall.
            gc->ChangeStockPrice(victim.oma->offeredOfficeDrone() ? "Negative2" : "Negative");
        }
    }
};

/// The rival pairs: a trait or type of the judge, and the type or flag of the victim.
bool rivals(const Agent& judge, const StatusEffects& judgeEffects, const Agent& victim) {
    // The four trait rivalries work one way: the judge hates the victim's type, not the reverse.
    // Vampires and werewolves, like cannibals and soldiers, are rivals both ways, so each of those
    // pairs is written out twice. A secret werewolf counts as a werewolf on either side.
    const std::string& judgeType = judge.agentName();
    const std::string& victimType = victim.agentName();
    const bool judgeWerewolf = judge.originalWerewolf || judge.oma->secretWerewolf();
    const bool victimWerewolf = victim.originalWerewolf || victim.oma->secretWerewolf();
    return (judgeEffects.hasTrait("HatesCrepes") && victimType == "Gangbanger") ||
           (judgeEffects.hasTrait("HatesBlahds") && victimType == "GangbangerB") ||
           (judgeEffects.hasTrait("HatesGorilla") && victimType == "Gorilla") ||
           (judgeEffects.hasTrait("HatesScientist") && victimType == "Scientist") ||
           (judgeType == "Vampire" && victimWerewolf) || (judgeWerewolf && victimType == "Vampire") ||
           (judgeType == "Cannibal" && victimType == "Soldier") || (judgeType == "Soldier" && victimType == "Cannibal");
}

}  // namespace

// The values are matched to the fields of Credit by position, so the first five fields must keep
// their order. The object lives for this one run; what must last is stored on the victim and the
// killers.
void creditKill(StatusEffects& effects, const HealthChange& /*change*/, Ref<Agent> controller, bool killedOnClient) {
    Credit{effects, *effects.agent, effects.agent, controller, killedOnClient}.run();
}

// The first rule that fits decides, so the order of the tests is part of the result. Forced
// innocence and player victims come first, the special kinds of guilt next, and relations to the
// players last.
bool StatusEffects::IsInnocent(Ref<Agent> playerGettingPoints) {
    const Agent& victim = *agent;
    const bool zombiesWelcome = gc->challenges->contains("ZombiesWelcome");
    const auto& flags = *victim.oma;
    // A zombified victim loses its forced innocence unless the ZombiesWelcome challenge is on.
    if (flags.mustBeInnocent() && (!victim.zombified || zombiesWelcome)) {
        return true;
    }
    if (victim.isPlayer >= 1) {
        return true;
    }
    if (flags.rioter()) {
        return false;
    }
    if (victim.zombified && !zombiesWelcome && !victim.enforcer) {
        return false;
    }
    // Stands before the enforcer test, so an enforcer that is secretly a werewolf counts as
    // guilty.
    if (victim.noEnforcerAlert || flags.secretWerewolf()) {
        return false;
    }
    // Enforcers and war zone heroes are settled here: an earlier attack or a hostile relation to
    // the player does not make them guilty, only mustBeGuilty does.
    if (victim.enforcer || victim.warZoneHero) {
        return !flags.mustBeGuilty();
    }
    // An escaping prisoner is guilty if it started in a police station or prison, unless it is
    // involved in a quest.
    if (victim.prisonEscape != 0 && oneOf(victim.startingChunkRealDescription(), {"PoliceStation", "Prison"}) &&
        !agent->relationships->QuestInvolvement(agent)) {
        return false;
    }
    if (victim.isBigQuestObject && oneOf(victim.bigQuestType, {"Gangbanger", "GangbangerB", "Vampire", "Assassin"})) {
        return false;
    }
    if (victim.mechPilotTarget && victim.bigQuestType == "MechPilot") {
        return false;
    }
    // An attack counts against the victim only if it has no owner ID. The relation looked at is
    // the one it began with, so a victim that the player provoked into hostility later stays
    // innocent by this test.
    const auto guiltyTowards = [&](const Ref<Agent>& player) {
        const Shared<Relationship> relation = agent->relationships->GetRelationship(player);
        if (flags.hasAttacked() && victim.ownerID == 0) {
            return true;
        }
        return (relation && relation->initialRelTypeCode == relStatus::Hostile) || flags.mustBeGuilty();
    };
    // With a known player, that player's relation alone decides. Without one, guilt towards any
    // player is enough: if the victim began Hostile to player 2 only, a kill credited to player 1
    // is innocent, but one credited to nobody is guilty.
    if (playerGettingPoints) {
        return !guiltyTowards(playerGettingPoints);
    }
    for (int i = 0; i < gc->playerAgentList.size(); i++) {
        if (guiltyTowards(gc->playerAgentList[i])) {
            return false;
        }
    }
    return true;
}

// The given agent is the judge, with its own traits, and the owner of these effects is the victim.
// Without an agent there is no rivalry.
bool StatusEffects::AgentIsRival(Ref<Agent> myAgent) {
    return myAgent && rivals(*myAgent, *myAgent->statusEffects, *agent);
}

// Called on the victim and rewards its last hitter. The flag on the victim allows one reward for
// each death, however often this is reached; knockouts and player victims give none.
void StatusEffects::ActivateKillProfiter() {
    if (agent->KnockedOut() || agent->isPlayer != 0 || !agent->lastHitByAgent || killProfiterActivated) {
        return;
    }
    killProfiterActivated = true;
    const Ref<Agent> killer = agent->lastHitByAgent;
    const Ref<InvDatabase> inventory = killer->inventory;
    StatusEffects& killerEffects = *killer->statusEffects;
    // Money needs a charge left or the NoLimits challenge. The ammo and health items below are not
    // tied to charges.
    if (inventory->HasItem("KillProfiter") && gc->loadCompleteReally &&
        (killerEffects.killProfiterCharges < kKillProfiterChargeLimit || gc->challenges->contains("NoLimits"))) {
        const auto money = InvItem::Create("Money", kKillProfiterMoney);
        inventory->AddItemOrDrop(money);
        gc->spawnerMain->SpawnStatusText(
            killer, "ItemPickup", money->invItemName,
            {.extraText1 = "ItemPickUp", .extraText2 = std::to_string(kKillProfiterMoney)});
        killerEffects.killProfiterCharges++;
    }
    const bool remoteKiller = gc->serverPlayer && gc->multiplayerMode && !killer->localPlayer;
    // For a player on another machine the refill is both sent there and run here, so the kill
    // counter advances on this side too.
    if (inventory->HasItem("KillProfiterAmmo")) {
        if (remoteKiller) {
            killer->objectMult->RpcItemFunction("KillProfiterAmmo");
        }
        killerEffects.ActivateKillProfiterAmmo();
    }
    // Health is handled on one side only: sent to a remote killer or applied here, never both.
    if (inventory->HasItem("KillProfiterHealth")) {
        if (remoteKiller) {
            killer->objectMult->RpcItemFunction("KillProfiterHealth");
        } else {
            killerEffects.ActivateKillProfiterHealth();
        }
    }
}

// The first two kills just raise the counter. The third sets it back to 0 and refills every
// projectile weapon that fits, not just the one in use.
void StatusEffects::ActivateKillProfiterAmmo() {
    killProfiterAmmoCount++;
    if (killProfiterAmmoCount < kKillsPerRefill) {
        return;
    }
    killProfiterAmmoCount = 0;
    const List<Shared<InvItem>>& items = agent->inventory->InvItemList;
    for (int i = 0; i < items.size(); i++) {
        const Shared<InvItem> item = items[i];
        // Skips weapons that are full or must not be refilled, so the room left is at least 1 from
        // here on.
        if (item->itemType != "WeaponProjectile" || item->invItemCount >= item->maxAmmo || item->noRefills ||
            item->Categories.contains("NotRealWeapons")) {
            continue;
        }
        // The share is cut to a whole number: a maximum of 30 gives 4, which becomes 1 under
        // LowHealth or 2 under EveryoneHatesYou. If both challenges are on, LowHealth decides.
        int amount = static_cast<int>(static_cast<float>(item->maxAmmo) * kRefillShare);
        if (gc->challenges->contains("LowHealth")) {
            amount /= 3;
        } else if (gc->challenges->contains("EveryoneHatesYou")) {
            amount /= 2;
        }
        // Small weapons would otherwise get nothing: a maximum of 5 gives 0.75, cut to 0 and
        // raised to 1 here.
        if (amount == 0) {
            amount = 1;
        }
        if (agent->mainGUI && agent->mainGUI->invInterface) {
            agent->mainGUI->invInterface->DirtySlots();
        }
        // The cap keeps a refill within the maximum: 28 of 30 plus 4 ends at 30.
        item->invItemCount = std::min(item->invItemCount + amount, item->maxAmmo);
        gc->spawnerMain->SpawnStatusText(agent, "ItemPickup", item->invItemName,
                                         {.extraText1 = "ItemPickUp", .extraText2 = std::to_string(amount)});
    }
}

// An agent with no health left is not healed, so a killer that died in the meantime is not brought
// back by its own reward.
void StatusEffects::ActivateKillProfiterHealth() {
    if (agent->health > 0) {
        ChangeHealth(kKillProfiterHeal);
    }
}

// Follows the same rule as the health item: the amount is added only while the agent still has
// health.
void StatusEffects::ActivateBloodlust(int healthNum) {
    if (agent->health > 0) {
        ChangeHealth(static_cast<float>(healthNum));
    }
}

void StatusEffects::RealKillRepercussions(bool killedOnClient) {
    // Counted before any of the tests below, so deaths without a killer are included as well.
    gc->tutorial->tutorialPeopleKilled++;
    const Ref<Agent> killer = agent->lastHitByAgent;
    // No heal for a death without a killer, a suicide or a killer that is dead itself, nor for one
    // only seen on a client.
    if (!killer || killedOnClient || killer == agent || killer->dead()) {
        return;
    }
    std::string trait;
    int heal = 0;
    // The weaker trait is asked first, so a killer with both heals 10 and not 15.
    if (killer->statusEffects->hasTrait("Bloodlust")) {
        trait = "Bloodlust";
        heal = 10;
    } else if (killer->statusEffects->hasTrait("Bloodlust2")) {
        trait = "Bloodlust2";
        heal = 15;
    } else {
        return;
    }
    // Only a client's player heals on its own peer; the host heals its own player and every NPC here.
    if (gc->serverPlayer && isPlayer(killer) && !killer->localPlayer) {
        // The call carries the name of the trait, not the amount.
        killer->objectMult->SpecialAbility(trait, {});
    } else {
        killer->statusEffects->ActivateBloodlust(heal);
    }
}

}  // namespace gorvanth
