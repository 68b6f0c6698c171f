// The host's count of every player's big quest, once a frame: what each player has done on this floor, the goal it
// needs, the targets chosen for the floor, and the texts when the floor's goal is met or lost.
#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_text.h"
#include "items/inv_database.h"
#include "level/load_level.h"
#include "net/object_mult_agent.h"
#include "quests/big_quest_rules.h"
#include "quests/quests.h"
#include "world/objects/machines/computer.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

constexpr int kHackerPeriod = 10;
constexpr int kHackerTotal = 100;
// Published as the total when the floor has computers but none of them is both undestroyed and
// functional.
constexpr int kUnreachable = 255;
constexpr int kMechPilotCap = 25;
constexpr int kThiefCap = 3;
constexpr float kComedianShare = 0.3F;
constexpr float kZombieShare = 0.25F;

/// What one tick builds up for one player before it is published.
struct Tally {
    // When set, publish leaves the networked count as it is, because this quest's count is written
    // elsewhere as the deeds happen; totalKept does the same for the total.
    bool countKept = false;
    bool totalKept = false;
};

void refreshQuestText() {
    if (QuestText::instance) {
        QuestText::instance->Init();
    }
}

// Decides who goes into the totals of the comedian and the zombie. Before startedSetupMore is set
// nobody passes, so both totals come out as 0 and are worked out again on later ticks. Only the
// comedian asks for rioters to be left out.
bool listener(const Agent& agent, bool rioterTest) {
    return gc->loadLevel->startedSetupMore && agent.isPlayer == 0 && bigquest::aliveEnough(agent) &&
           !agent.objectAgent && !agent.ghost && !agent.inhuman && !agent.zombified && !agent.warZoneAgent &&
           !(rioterTest && agent.oma->rioter());
}

int truncated(int people, float share) {
    return static_cast<int>(static_cast<float>(people) * share);
}

// The count and the total come from different groups. Anyone in agentList whose relationship to
// the player has a told joke is counted, even if they no longer pass listener, so a listener who
// dies after the joke still counts while in the list.
void countComedian(Agent& player) {
    if (gc->levelFeeling == "Lockdown") {
        player.bigQuestObjectCountTemp = 0;
        player.bigQuestObjectCountTotalTemp = 0;
        return;
    }
    int listeners = 0;
    int joked = 0;
    for (const Ref<Agent>& agent : gc->agentList) {
        listeners += listener(*agent, true) ? 1 : 0;
        const Shared<Relationship> record = agent->relationships->GetRelationship(Ref<Agent>(&player));
        if (record && record->toldJoke != 0) {
            ++joked;
        }
    }
    const int total = player.oma->bigQuestObjectCountTotal();
    player.bigQuestObjectCountTemp = joked;
    // Once a non-zero total is published it is kept, so the goal does not shrink as listeners die.
    // With 17 listeners, 17 * 0.3 = 5.1 gives 5; with 3 the result is 0, and the next tick tries
    // again.
    player.bigQuestObjectCountTotalTemp = total != 0 ? total : truncated(listeners, kComedianShare);
}

void countZombie(Agent& player) {
    if (gc->levelFeeling == "WarZone") {
        player.bigQuestObjectCountTemp = 0;
        player.bigQuestObjectCountTotalTemp = 0;
        return;
    }
    int victims = 0;
    int zombies = 0;
    for (const Ref<Agent>& agent : gc->agentList) {
        victims += listener(*agent, false) ? 1 : 0;
        zombies += agent->zombified && agent->isPlayer == 0 ? 1 : 0;
    }
    player.bigQuestObjectCountTemp = zombies;
    // Until loading has got this far the total stays at the 0 that BigQuestUpdate set, so no goal
    // is fixed from a half-filled agent list.
    if (gc->loadCompleteEarly) {
        const int total = player.oma->bigQuestObjectCountTotal();
        // Fixed at the first non-zero result, as turning victims into zombies would otherwise
        // lower the goal: 30 victims give 7.5, cut to 7.
        player.bigQuestObjectCountTotalTemp = total != 0 ? total : truncated(victims, kZombieShare);
    }
}

/// The count of a hacker comes from the points; the check only finds malware already running and computers left.
void countHacker(Quests& quests, Agent& player, int position) {
    const Ref<Agent> self(&player);
    const int published = player.oma->bigQuestObjectCountTotal();
    // Between checks a total of 0 or 255 is carried over unchanged, so the last verdict stands
    // until the next check; anything else shows as 100.
    player.bigQuestObjectCountTotalTemp = published == 0 || published == kUnreachable ? published : kHackerTotal;
    // Each player has a timer of their own, indexed by position in the player list. The scan below
    // runs on every tenth tick; the nine before it return early.
    int& timer = quests.bigQuestUpdateTimer[position];
    if (++timer < kHackerPeriod) {
        return;
    }
    timer = 0;
    player.bigQuestObjectCountTotalTemp = 0;
    bool sawComputer = false;
    bool intact = false;
    if (gc->loadCompleteEarly && !quests.CheckIfBigQuestCompleteFloor(self)) {
        // The list has to include destroyed objects: a wrecked computer must still set
        // sawComputer, or a floor with all its computers destroyed would end with total 0 instead
        // of 255.
        for (const Ref<ObjectReal>& object : gc->objectRealListWithDestroyed) {
            if (object->objectName() != "Computer") {
                continue;
            }
            const Ref<Computer> computer = object.as<Computer>();
            // The count is written only while it is still 0, so points already earned are never
            // overwritten by this 1.
            if (computer && computer->installedMalware && player.objectMult->bigQuestObjectCount() == 0) {
                refreshQuestText();
                player.objectMult->NetworkbigQuestObjectCount(1);
            }
            player.bigQuestObjectCountTotalTemp = kHackerTotal;
            sawComputer = true;
            // One working computer is enough. With two computers, one destroyed and one
            // functional, the total stays 100; with both broken it becomes 255.
            intact = intact || (!object->destroyed() && object->functional());
        }
    }
    // Completion is tested before the state of the computers, so breaking them after the goal is
    // met does not turn the total into 255.
    if (quests.CheckIfBigQuestCompleteFloor(self)) {
        player.bigQuestObjectCountTotalTemp = 1;
    } else if (sawComputer && !intact) {
        player.bigQuestObjectCountTotalTemp = kUnreachable;
    }
}

/// A package carrier who turns against the courier keeps it no longer.
void withdrawPackages(Quests& quests, Agent& player) {
    for (const Ref<Agent>& agent : gc->agentList) {
        if (!agent->oma->hasCourierPackage()) {
            continue;
        }
        // The relation is read from the carrier towards the player, not the other way round.
        // Carriers in any state other than Annoyed or Hostile keep the package.
        const relStatus relation = agent->relationships->GetRelCode(Ref<Agent>(&player));
        if (relation != relStatus::Annoyed && relation != relStatus::Hostile) {
            continue;
        }
        agent->oma->setHasCourierPackage(false);
        agent->oma->setPreviouslyHadCourierPackage(true);
        // Removal happens while countPlayer runs, before BigQuestUpdate walks bigQuestObjectList
        // by index, so that walk never has entries shifted under it by this call.
        quests.bigQuestObjectList.remove(Ref<PlayfieldObject>(agent));
        agent->isBigQuestObject = false;
        agent->objectMult->NetworkbigQuestTarget1("x");
        if (agent->nonQuestObjectMarker) {
            destroy(agent->nonQuestObjectMarker);
        }
        agent->MinimapDisplay();
        if (gc->multiplayerMode && gc->playerAgent) {
            gc->playerAgent->objectMult->RpcRecreateQuestMarker(agent->objectNetID);
        }
    }
}

// The test is a plain function pointer, so a lambda passed here must not capture anything.
int countWhere(const List<Ref<Agent>>& agents, bool (*test)(const Agent&)) {
    int count = 0;
    for (const Ref<Agent>& agent : agents) {
        count += test(*agent) ? 1 : 0;
    }
    return count;
}

/// The rules that count the player's own deeds, and the set-ups some quests need first.
void countPlayer(Quests& quests, Agent& player, int position, Tally& tally) {
    const std::string& quest = player.bigQuest;
    if (oneOf(quest, {"Businessman", "Cop", "Firefighter", "Doctor", "Bouncer", "Hobo"})) {
        // The total is not touched, so publish writes 0 for these quests, and the completed text
        // then depends on BigQuestBasedOnTotal.
        tally.countKept = true;
    } else if (quest == "Courier") {
        tally.countKept = true;
        withdrawPackages(quests, player);
    } else if (quest == "Demolitionist") {
        tally.countKept = true;
        player.bigQuestObjectCountTotalTemp = 75;
    } else if (oneOf(quest, {"Bartender", "Werewolf"})) {
        tally.countKept = true;
        player.bigQuestObjectCountTotalTemp = 5;
    } else if (quest == "Alien") {
        int collected = 0;
        // Destroyed machines are included, so a part already collected still counts after its
        // machine is gone.
        for (const Ref<ObjectReal>& object : gc->objectRealListWithDestroyed) {
            collected += object->vendingMachine && object->CollectedPart() ? 1 : 0;
        }
        player.bigQuestObjectCountTemp = collected;
        player.bigQuestObjectCountTotalTemp = 3;
    } else if (quest == "Mafia") {
        player.bigQuestObjectCountTemp =
            countWhere(gc->agentList, [](const Agent& agent) { return agent.oma->shookDown(); });
        player.bigQuestObjectCountTotalTemp = gc->levelTheme == 2 ? 2 : 3;
    } else if (quest == "Comedian") {
        countComedian(player);
    } else if (quest == "Zombie") {
        countZombie(player);
    } else if (quest == "Hacker") {
        tally.countKept = true;
        countHacker(quests, player, position);
    } else if (oneOf(quest, {"Assassin", "Guard"})) {
        // Neither figure is kept: countThing adds the defeated targets afterwards and publish
        // sends the result.
        bigquest::runTargetRule(quests, player, position);
    } else if (oneOf(quest, {"Shopkeeper", "ShapeShifter", "Slavemaster", "Cannibal", "Scientist", "Wrestler"})) {
        // Both figures are kept, so for these quests publish skips its writes and only checks
        // whether the floor is met or lost.
        tally.countKept = true;
        tally.totalKept = true;
        bigquest::runTargetRule(quests, player, position);
    }
}

// A dead or zombified prisoner is not caged, so countThing may count such a gorilla as freed if
// its ownerID is 0.
bool caged(const Agent& agent) {
    return agent.prisoner != 0 && agent.prisonEscape == 0 && !agent.dead() && !agent.zombified;
}

/// A gorilla let out of its cage loses the marker that showed where it was held.
void freedGorilla(Agent& gorilla) {
    if (gorilla.nonQuestObjectMarker) {
        logInfo("Destroy QuestMarker for: {} - {}", gorilla.debugName(), gorilla.bigQuestType);
        destroy(gorilla.nonQuestObjectMarker);
    }
    // This is reached on every tick for a freed gorilla, so the flag limits the call to one. It is
    // set only when there is a playerAgent to send through; otherwise a later tick tries again.
    if (gc->multiplayerMode && !gorilla.removedBigQuestMarkerSpecial && gc->playerAgent) {
        gorilla.removedBigQuestMarkerSpecial = true;
        gc->playerAgent->objectMult->RpcDestroyQuestMarker(gorilla.objectNetID);
    }
}

/// How one listed thing adds to the total and the count of a player whose big quest it is.
void countThing(Agent& player, const Ref<PlayfieldObject>& thing) {
    const std::string& type = thing->bigQuestType;
    int& total = player.bigQuestObjectCountTotalTemp;
    int& count = player.bigQuestObjectCountTemp;
    if (const Ref<Agent> agent = thing.as<Agent>()) {
        if (oneOf(type, {"Gangbanger", "GangbangerB", "Vampire", "Assassin"})) {
            ++total;
            count += bigquest::defeated(*agent) ? 1 : 0;
        } else if (type == "MechPilot") {
            // The cap applies to the total and not to the count: with 30 pilots the total stops at
            // 25, and defeating any 25 of them reaches it.
            total = std::min(total + 1, kMechPilotCap);
            count += bigquest::defeated(*agent) ? 1 : 0;
        } else if (type == "Guard") {
            // Only the count grows here; whatever total stands was set before this pass.
            count += bigquest::defeated(*agent) ? 1 : 0;
        } else if (type == "Gorilla") {
            ++total;
            if (!caged(*agent) && agent->ownerID == 0) {
                ++count;
                freedGorilla(*agent);
            }
        }
        return;
    }
    const Ref<ObjectReal> object = thing.as<ObjectReal>();
    if (!object) {
        return;
    }
    if (type == "Thief") {
        total = std::min(total + 1, kThiefCap);
        // An object without an inventory counts as emptied.
        const bool emptied = !object->objectInvDatabase || object->objectInvDatabase->isEmpty();
        count += emptied || object->destroyed() ? 1 : 0;
    } else if (type == "RobotPlayer") {
        ++total;
        count += object->functional() ? 0 : 1;
    } else if (type == "Athlete") {
        // Only objects named as this player's current target matter, so two athletes with
        // different targets get different totals from the same list.
        if (object->objectName() == player.objectMult->bigQuestTarget1()) {
            ++total;
            count += object->destroyed() ? 1 : 0;
        }
    } else if (type == "Soldier") {
        ++total;
        count += object->destroyed() ? 1 : 0;
    }
}

// Writes only values that have changed, which avoids a network write and a text refresh on every
// frame. The total is stored before the completion check, because the condition for the completed
// text reads the stored value.
void publish(Quests& quests, Agent& player, const Tally& tally) {
    const Ref<Agent> self(&player);
    if (!tally.countKept && player.bigQuestObjectCountTemp != player.objectMult->bigQuestObjectCount()) {
        player.objectMult->NetworkbigQuestObjectCount(player.bigQuestObjectCountTemp);
        refreshQuestText();
    }
    if (!tally.totalKept && player.bigQuestObjectCountTotalTemp != player.oma->bigQuestObjectCountTotal()) {
        player.oma->setBigQuestObjectCountTotal(player.bigQuestObjectCountTotalTemp);
    }
    // While a completed or failed text is still under way nothing new is started; otherwise each
    // further frame could start it again.
    if (player.completingBigQuestLevel || player.failingBigQuestLevel) {
        return;
    }
    const bool met = quests.CheckIfBigQuestCompleteFloor(self);
    // A met goal can be lost again: a floor already marked completed that no longer passes the
    // check brings the failed text.
    if (player.completedBigQuestLevel) {
        if (!met) {
            quests.start(quests.SpawnBigQuestFailedText(self), "SpawnBigQuestFailedText");
        }
    } else if (met && (player.oma->bigQuestObjectCountTotal() != 0 || quests.BigQuestBasedOnTotal(self))) {
        quests.start(quests.SpawnBigQuestCompletedText(self), "SpawnBigQuestCompletedText");
    }
}

}  // namespace

void Quests::BigQuestUpdate() {
    if (gc->loadCompleteEarly) {
        // The question is asked once, after loading has got far enough, and the answer is reused.
        // Before that the tick counts without this gate.
        if (!determinedIfCanHaveBigQuests) {
            canHaveBigQuestsAllPlayers = CanHaveBigQuest({});
            determinedIfCanHaveBigQuests = true;
        }
        if (!canHaveBigQuestsAllPlayers) {
            return;
        }
    }
    // Three passes share the players' temporaries: set by countPlayer, added to by countThing,
    // sent by publish. The index i ties players, tallies and the hacker timers together, so the
    // order of the players must not change between passes.
    const List<Ref<Agent>> players = gc->playerAgentList;
    List<Tally> tallies;
    for (int i = 0; i < players.size(); ++i) {
        Agent& player = *players[i];
        player.bigQuestObjectCountTemp = 0;
        player.bigQuestObjectCountTotalTemp = 0;
        tallies.add({});
        countPlayer(*this, player, i, tallies[i]);
    }
    for (int k = 0; k < bigQuestObjectList.size(); ++k) {
        const Ref<PlayfieldObject> thing = bigQuestObjectList[k];
        if (!thing) {
            continue;
        }
        // A thing counts for every player with the matching quest, so two players on the same
        // quest both get it.
        for (const Ref<Agent>& player : players) {
            if (player->bigQuest == thing->bigQuestType) {
                countThing(*player, thing);
            }
        }
    }
    for (int i = 0; i < players.size(); ++i) {
        publish(*this, *players[i], tallies[i]);
    }
}

}  // namespace gorvanth
