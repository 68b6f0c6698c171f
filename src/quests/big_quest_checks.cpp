// Whether a player's big quest is met on this floor, in this area and over the run, and the floating texts that tell
// the player when the floor's goal is reached or lost again.
#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "quests/big_quest_rules.h"
#include "quests/quests.h"

namespace gorvanth {
namespace {

constexpr float kAnnounceDelay = 0.5F;
constexpr int kGuardRewardPerAgent = 50;
constexpr int kRunFloors = 15;
constexpr int kRunFloorsQuick = 10;
constexpr int kAreaFloors = 3;
constexpr int kAreaFloorsQuick = 2;

/// The big quests that sum a count over the floors instead of claiming things. A limit quest must keep the sum low.
struct SumGoal {
    std::string_view bigQuest;
    // When set, the bounds below are ceilings that the sum may touch but not pass; otherwise they
    // are amounts to reach.
    bool limit;
    int floor;
    // The Park bounds replace the plain ones while levelTheme is 2, and the Quick ones apply in a
    // quick game. The run has no park bound of its own.
    int floorPark;
    int area;
    int areaQuick;
    int areaPark;
    int areaParkQuick;
    int run;
    int runQuick;
};

// For the quests with an amount to reach, the run bound is four plain areas plus one park area.
// Mafia: 4 * 9 + 6 = 42, and in a quick game 4 * 6 + 4 = 28. The limit quests allow 4 more than
// that sum, as in Doctor's 4 * 5 + 5 + 4 = 29. Keep this in mind when changing an area bound.
const SumGoal kSumGoals[] = {
    {"Cop", false, 10, 10, 30, 20, 30, 20, 150, 100}, {"Hobo", false, 50, 50, 150, 100, 150, 100, 750, 500},
    {"Courier", false, 4, 4, 12, 8, 12, 8, 60, 40},   {"Mafia", false, 3, 2, 9, 6, 6, 4, 42, 28},
    {"Doctor", true, 1, 1, 5, 3, 5, 3, 29, 19},       {"Firefighter", true, 2, 2, 8, 5, 8, 5, 44, 29},
    {"Businessman", true, 1, 1, 3, 2, 3, 2, 19, 14},  {"Bouncer", true, 0, 0, 3, 2, 3, 2, 19, 14},
};

// Null means the quest isn't summed, which sends the checks below on to the rules for claimed
// things.
const SumGoal* sumGoalOf(std::string_view bigQuest) {
    for (const SumGoal& goal : kSumGoals) {
        if (goal.bigQuest == bigQuest) {
            return &goal;
        }
    }
    return nullptr;
}

// The bound itself passes in both directions: Cop is met with exactly 10 on a floor, and Bouncer's
// floor bound of 0 holds only while nothing has been counted. A limit quest thus starts out met
// and can only be lost.
bool reaches(const SumGoal& goal, int sum, int bound) {
    return goal.limit ? sum <= bound : sum >= bound;
}

bool isStandard(std::string_view bigQuest) {
    return oneOf(bigQuest, {"Gangbanger",    "GangbangerB",  "Alien",       "Gorilla",  "Vampire",   "Thief",
                            "Demolitionist", "Assassin",     "RobotPlayer", "Athlete",  "MechPilot", "Comedian",
                            "Zombie",        "Bartender",    "Werewolf",    "Soldier",  "Hacker",    "Guard",
                            "Shopkeeper",    "ShapeShifter", "Slavemaster", "Cannibal", "Scientist", "Wrestler"});
}

/// A businessman or bouncer made up by the player needs the trait the quest is about.
bool traitAllows(const Agent& player) {
    if (player.bigQuest == "Businessman" && player.agentName() == "Custom") {
        return player.statusEffects->hasTrait("Addict");
    }
    // The name isn't looked at here, so every Bouncer needs the trait, whereas a Businessman needs
    // his only under the name Custom.
    if (player.bigQuest == "Bouncer") {
        return player.statusEffects->hasTrait("Bodyguard");
    }
    return true;
}

const std::string& areaStatus(const Agent& player) {
    return gc->sessionData->bigQuestStatusTheme[bigquest::slotOf(player)];
}

const std::string& runStatus(const Agent& player) {
    return gc->sessionData->bigQuestStatusGame[bigquest::slotOf(player)];
}

int floorCount(const Agent& player) {
    return player.objectMult->bigQuestObjectCount();
}

// The stored area count must not yet hold this floor's count, or the floor is added twice: 20
// stored and 12 here give 32. The same goes for the run count in runSum.
int areaSum(const Agent& player) {
    return floorCount(player) + gc->sessionData->bigQuestCountTheme[bigquest::slotOf(player)];
}

int runSum(const Agent& player) {
    return floorCount(player) + gc->sessionData->bigQuestCountGame[bigquest::slotOf(player)];
}

// Areas end on floors 3, 6 and so on up to 15, or 2, 4 and so on up to 10 in a quick game. The
// range test keeps out floor 0, whose remainder is 0 as well, and floors past the run such as 18.
bool areaEndsHere() {
    const int floor = bigquest::floorNumber();
    const bool quick = bigquest::quickGame();
    const int last = quick ? kRunFloorsQuick : kRunFloors;
    return floor >= 1 && floor <= last && floor % (quick ? kAreaFloorsQuick : kAreaFloors) == 0;
}

bool onPark() {
    return gc->levelTheme == 2;
}

/// In the level with the player, and not already gone from it.
bool present(const Agent& player) {
    // A remote player must be ready and past the spawn; a local one skips both tests, but
    // finishedLevel rules out either.
    return (player.localPlayer || (player.readyToEnterLevel && !player.justSpawnedMult)) && !player.finishedLevel;
}

// A dead agent still counts while teleporting or due to be resurrected. Owner 0 never counts, even
// if the target has it too. The target goes through the same test and so can be one of the people
// paid for.
bool countsForGuardReward(const Agent& agent, const Agent& target) {
    return agent.startingChunk() == target.startingChunk() && agent.ownerID == target.ownerID &&
           (!agent.dead() || agent.teleporting || agent.resurrect) && !agent.zombified && agent.ownerID != 0;
}

/// The people of the protected agent's building pay for having been looked after.
void payGuardReward(Agent& player) {
    const Ref<Agent> target = gc->agentList.find([](Ref<Agent> agent) { return agent->oma->guardTarget(); });
    if (!target) {
        return;
    }
    int people = 0;
    for (const Ref<Agent>& agent : gc->agentList) {
        people += countsForGuardReward(*agent, *target) ? 1 : 0;
    }
    const int reward = kGuardRewardPerAgent * people;
    // With nobody left to pay, the thanks and the marker removal below are skipped too. Three
    // people would give 150.
    if (reward < 1) {
        return;
    }
    auto money = makeShared<InvItem>();
    money->invItemName = "Money";
    money->ItemSetup(true);
    // Set after ItemSetup, so that the setup can't overwrite the amount, and before the item is
    // handed to the inventory.
    money->invItemCount = reward;
    player.inventory->AddItem(money);
    // The money is paid by now even if the target died, as others of the building may still count;
    // only the thanks and the marker removal need a living target.
    if (target->dead()) {
        return;
    }
    const relStatus relation = target->relationships->GetRelCode(Ref<Agent>(&player));
    if (relation != relStatus::Annoyed && relation != relStatus::Hostile) {
        target->SayDialogue("ThanksForGuarding");
    }
    if (gc->serverPlayer && gc->multiplayerMode && gc->playerAgent) {
        gc->playerAgent->objectMult->RpcDestroyQuestMarker(target->objectNetID);
    }
    if (target->nonQuestObjectMarker) {
        destroy(target->nonQuestObjectMarker);
    }
}

}  // namespace

// Needs a non-null player. The area check, the run check and both texts call this for their
// answer, so a changed rule here reaches all of them.
bool Quests::CheckIfBigQuestCompleteFloor(Ref<Agent> myPlayer) {
    const Agent& player = *myPlayer;
    if (!traitAllows(player)) {
        return false;
    }
    const std::string& quest = player.bigQuest;
    const int count = floorCount(player);
    const int total = player.oma->bigQuestObjectCountTotal();
    if (const SumGoal* goal = sumGoalOf(quest)) {
        return reaches(*goal, count, onPark() ? goal->floorPark : goal->floor);
    }
    if (quest == "Hacker") {
        return count >= 1;
    }
    // A floor without a guard target has a total of 0 and counts as met.
    if (quest == "Guard") {
        return count >= total || total == 0;
    }
    // In the last rule 0 of 0 passes; here a total of 0 doesn't, and only an "x" in
    // bigQuestTarget1 meets the goal then.
    if (oneOf(quest, {"Shopkeeper", "ShapeShifter", "Slavemaster", "Cannibal", "Scientist", "Wrestler"})) {
        return (count >= total && total != 0) || player.objectMult->bigQuestTarget1() == "x";
    }
    return isStandard(quest) && count >= total;
}

// A summed quest can be met on any floor of the area, while a standard one needs the area's last
// floor and that floor's own goal. The second parameter has no effect.
bool Quests::CheckIfBigQuestCompleteTheme(Ref<Agent> myPlayer, bool /*ignoreFloor*/) {
    const Agent& player = *myPlayer;
    if (!traitAllows(player)) {
        return false;
    }
    if (const SumGoal* goal = sumGoalOf(player.bigQuest)) {
        const bool quick = bigquest::quickGame();
        const int bound =
            onPark() ? (quick ? goal->areaParkQuick : goal->areaPark) : (quick ? goal->areaQuick : goal->area);
        // A low sum would make a limit quest look met even while its status says to wait for the
        // next area, hence the extra test for limits.
        return reaches(*goal, areaSum(player), bound) && (!goal->limit || areaStatus(player) != "QuestWaitForNextArea");
    }
    return isStandard(player.bigQuest) && standardThemeCheck(myPlayer) && CheckIfBigQuestCompleteFloor(myPlayer);
}

bool Quests::CheckIfBigQuestCompleteRun(Ref<Agent> myPlayer, bool /*ignoreFloor*/) {
    const Agent& player = *myPlayer;
    // Tested before the trait, so a run recorded as completed stays so even if the trait is gone.
    if (runStatus(player) == "QuestCompleted") {
        return true;
    }
    if (!traitAllows(player)) {
        return false;
    }
    if (const SumGoal* goal = sumGoalOf(player.bigQuest)) {
        const std::string& status = runStatus(player);
        return reaches(*goal, runSum(player), bigquest::quickGame() ? goal->runQuick : goal->run) &&
               (!goal->limit || (status != "QuestWaitForNextGame" && status != "QuestStartFromBeginning"));
    }
    return isStandard(player.bigQuest) && StandardRunCheck(myPlayer);
}

bool Quests::standardThemeCheck(Ref<Agent> myPlayer) {
    const std::string& status = areaStatus(*myPlayer);
    return areaEndsHere() && status != "QuestFailed" && status != "QuestWaitForNextArea";
}

// Only the run's very last floor qualifies, 15 or 10 in a quick game, with its own goal met and no
// status that rules the run out.
bool Quests::StandardRunCheck(Ref<Agent> myPlayer) {
    return bigquest::floorNumber() == (bigquest::quickGame() ? kRunFloorsQuick : kRunFloors) &&
           CheckIfBigQuestCompleteFloor(myPlayer) && FinalFloorsRunCheck(myPlayer);
}

bool Quests::FinalFloorsRunCheck(Ref<Agent> myPlayer) {
    return !oneOf(runStatus(*myPlayer), {"QuestFailed", "QuestWaitForNextGame", "QuestStartFromBeginning"});
}

// The flag lets the wait be called off: if it is cleared meanwhile, no text comes. Started at 0
// and again at 0.2 seconds, the first call clears it at 0.5 and the second finds nothing to do at
// 0.7. The player is tested again because it may be gone after the wait.
Routine Quests::SpawnBigQuestCompletedText(Ref<Agent> myPlayer) {
    myPlayer->completingBigQuestLevel = true;
    co_await seconds(kAnnounceDelay);
    if (myPlayer && myPlayer->completingBigQuestLevel) {
        SpawnBigQuestCompletedText2(myPlayer, false);
    }
}

Routine Quests::SpawnBigQuestFailedText(Ref<Agent> myPlayer) {
    myPlayer->failingBigQuestLevel = true;
    co_await seconds(kAnnounceDelay);
    if (!myPlayer || !myPlayer->failingBigQuestLevel) {
        co_return;
    }
    if (gc->multiplayerMode) {
        myPlayer->objectMult->SendChatAnnouncement("FailedBigQuest", "", "", 0);
    }
    SpawnBigQuestFailedText2(myPlayer, false);
}

// Asks for the floor's goal again, since the count can change during the wait.
void Quests::SpawnBigQuestCompletedText2(Ref<Agent> myPlayer, bool slower) {
    Agent& player = *myPlayer;
    if (CheckIfBigQuestCompleteFloor(myPlayer)) {
        // These four are the limit quests, met before anything happens, so reaching the goal is no
        // news. Their completion is still recorded below, as it is for a player who isn't present.
        if (!oneOf(player.bigQuest, {"Doctor", "Businessman", "Firefighter", "Bouncer"}) && present(player)) {
            if (gc->multiplayerMode) {
                player.objectMult->SendChatAnnouncement("CompletedBigQuest", "", "", 0);
            }
            gc->spawnerMain->SpawnStatusText(myPlayer, slower ? "BigQuestCompletedSlower" : "BigQuestCompleted",
                                             "BigQuest", {.textDB = "Interface"});
            if (player.bigQuest == "Guard") {
                payGuardReward(player);
            }
        }
        player.completedBigQuestLevel = true;
    }
    player.completingBigQuestLevel = false;
}

// Limit quests do get this text, because passing the bound is the event that matters for them. If
// the goal turns out to be met after all, completedBigQuestLevel stays as it was.
void Quests::SpawnBigQuestFailedText2(Ref<Agent> myPlayer, bool slower) {
    Agent& player = *myPlayer;
    if (!CheckIfBigQuestCompleteFloor(myPlayer)) {
        if (present(player)) {
            gc->spawnerMain->SpawnStatusText(myPlayer, slower ? "BigQuestFailedSlower" : "BigQuestFailed", "BigQuest",
                                             {.textDB = "Interface"});
        }
        player.completedBigQuestLevel = false;
    }
    player.failingBigQuestLevel = false;
}

}  // namespace gorvanth
