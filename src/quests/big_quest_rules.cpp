// Who may have a big quest, what outside events add to its count, and when the exit elevator lets its player go.
#include "quests/big_quest_rules.h"

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "hud/quests/quest_text.h"
#include "level/building/level_seed.h"
#include "level/load_level.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"

namespace gorvanth {

namespace bigquest {

// Scores outside events for the big quests and answers the yes-or-no questions asked about them.
// The shorter overloads of AddBigQuestPoints lead to the last one, which finds the player's quest
// and the event in kPointsRules, runs that row's function and adds the result to the count in
// objectMult. CheckIfBigQuestFinishedElevator weighs the same player's total in oma and target
// words in objectMult. The small helpers work on global game state, and reseed restarts a shared
// generator, so it belongs directly before the draws it is meant to fix.
void reseed(const Agent& player) {
    // On endless floor 3, player 1 passes 4 and player 2 passes 5, so two players on one floor get
    // different offsets.
    rng::seed(offsetSeed(gc->loadLevel->randomSeedNum, gc->sessionDataBig->curLevelEndless + player.isPlayer));
}

bool aliveEnough(const Agent& agent) {
    return !agent.dead() || agent.teleporting;
}

bool defeated(const Agent& agent) {
    // This is not the opposite of aliveEnough: a dead agent that is due to resurrect is neither
    // alive enough nor defeated. Being zombified settles the answer alone, even during a teleport.
    return (agent.dead() && (!agent.resurrect || agent.zombified) && !agent.teleporting) || agent.zombified;
}

bool quickGame() {
    return gc->challenges->contains("QuickGame");
}

int floorNumber() {
    return gc->sessionDataBig->curLevel;
}

int slotOf(const Agent& player) {
    // Players are numbered from 1 and other agents carry 0, so player 1 gets slot 0 and a
    // non-player would get -1.
    return player.isPlayer - 1;
}

bool anyLocalPlayerWith(std::string_view bigQuest) {
    return gc->playerAgentList.any(
        [&](Ref<Agent> player) { return player->localPlayer && player->bigQuest == bigQuest; });
}

}  // namespace bigquest

namespace {

/// What one event adds to the count of one big quest; the agent is the player, the other agent may be absent.
struct PointsRule {
    std::string_view bigQuest;
    std::string_view pointsType;
    // The result may be negative, and a function may also change the player. A plain function
    // pointer means that lambdas in the table cannot capture.
    int (*amount)(Agent& player, const Ref<Agent>& other);
};

int one(Agent& /*player*/, const Ref<Agent>& /*other*/) {
    return 1;
}

int copKillInnocent(Agent& player, const Ref<Agent>& /*other*/) {
    // This trait is tested first, so it wins when the player has both.
    if (player.statusEffects->hasTrait("NoArrestXPLoss")) {
        return 0;
    }
    return player.statusEffects->hasTrait("LessArrestXPLoss") ? -1 : -2;
}

int copArrestInnocent(Agent& player, const Ref<Agent>& /*other*/) {
    // Either trait removes the whole loss here, whereas LessArrestXPLoss only halves the loss for
    // a kill.
    const bool eased =
        player.statusEffects->hasTrait("NoArrestXPLoss") || player.statusEffects->hasTrait("LessArrestXPLoss");
    return eased ? 0 : -1;
}

int cannibalize(Agent& player, const Ref<Agent>& other) {
    return other && other->agentName() == player.objectMult->bigQuestTarget1() ? 1 : 0;
}

int doctorDead(Agent& /*player*/, const Ref<Agent>& other) {
    return other && !other->inhuman && !other->zombified ? 1 : 0;
}

int shapeShifterNeutralize(Agent& player, const Ref<Agent>& other) {
    // The player must be wearing the first target's shape at the moment the second target is
    // neutralized.
    return other && player.agentName() == player.objectMult->bigQuestTarget1() &&
                   other->agentName() == player.objectMult->bigQuestTarget2()
               ? 1
               : 0;
}

int wrestlerNeutralize(Agent& player, const Ref<Agent>& other) {
    return other && other->agentName() == player.objectMult->bigQuestTarget1() && other->challengedToFight == 2 &&
                   other->challengedToFightAgent == Ref<Agent>(&player)
               ? 1
               : 0;
}

bool belowTotal(const Agent& player) {
    return player.objectMult->bigQuestObjectCount() < player.oma->bigQuestObjectCountTotal();
}

int bloodlustKill(Agent& player, const Ref<Agent>& /*other*/) {
    // Kills stop adding at the goal: with a total of 5, the fifth kill brings the count to 5 and a
    // sixth gives 0.
    return player.transforming && belowTotal(player) ? 1 : 0;
}

/// Turning back before the goal is reached loses the floor's kills.
int bloodlustRevert(Agent& player, const Ref<Agent>& /*other*/) {
    if (belowTotal(player)) {
        player.objectMult->NetworkbigQuestObjectCount(0);
    }
    return 0;
}

// Quest and event together pick a row, and no pair occurs twice, so the order of rows has no
// effect. An event without a row for the player's quest adds 0.
const PointsRule kPointsRules[] = {
    {"Bartender", "ServeDrink", one},
    {"Bouncer", "BodyguardKill", one},
    {"Businessman", "Withdrawal", one},
    {"Cannibal", "Cannibalize", cannibalize},
    {"Cop", "KillGuilty", one},
    {"Cop", "ArrestGuilty", [](Agent&, const Ref<Agent>&) { return 2; }},
    {"Cop", "KillInnocent", copKillInnocent},
    {"Cop", "ArrestInnocent", copArrestInnocent},
    {"Courier", "DeliverPackage", one},
    {"Demolitionist", "Destruction", one},
    {"Doctor", "Dead", doctorDead},
    {"Firefighter", "FireDestroy", one},
    {"Hacker", "InstallMalware", one},
    {"Hobo", "PutMoneyTowardHome", [](Agent&, const Ref<Agent>&) { return 50; }},
    {"Scientist", "Research", one},
    {"ShapeShifter", "Neutralize", shapeShifterNeutralize},
    {"Shopkeeper", "SellItem", one},
    {"Slavemaster", "DeliverSlave", one},
    {"Werewolf", "BloodlustKill", bloodlustKill},
    {"Werewolf", "BloodlustRevert", bloodlustRevert},
    {"Wrestler", "Neutralize", wrestlerNeutralize},
};

}  // namespace

bool Quests::CanHaveBigQuest(Ref<Agent> /*myAgent*/) const {
    return !gc->arcadeMode && !gc->challenges->contains("NewCharacterEveryLevel") && gc->levelType != "HomeBase" &&
           gc->levelType != "Tutorial";
}

bool Quests::BigQuestBasedOnTotal(Ref<Agent> myAgent) const {
    // For these quests CheckIfBigQuestFinishedElevator still asks for the floor's completion when
    // the total is 0.
    return oneOf(myAgent->bigQuest,
                 {"Cop", "Doctor", "Hobo", "Businessman", "Firefighter", "Mafia", "Bouncer", "Courier"});
}

void Quests::AddBigQuestPoints(Ref<Agent> myAgent, std::string pointsType) {
    AddBigQuestPoints(myAgent, Ref<Agent>(), Shared<InvItem>(), std::move(pointsType));
}

void Quests::AddBigQuestPoints(Ref<Agent> myAgent, Ref<Agent> otherAgent, std::string pointsType) {
    AddBigQuestPoints(myAgent, otherAgent, Shared<InvItem>(), std::move(pointsType));
}

void Quests::AddBigQuestPoints(Ref<Agent> myAgent, Shared<InvItem> myItem, std::string pointsType) {
    AddBigQuestPoints(myAgent, Ref<Agent>(), myItem, std::move(pointsType));
}

void Quests::AddBigQuestPoints(Ref<Agent> myAgent, Ref<Agent> otherAgent, Shared<InvItem> /*myItem*/,
                               std::string pointsType) {
    // Counting happens on the server player alone; a missing agent or a non-player is ignored.
    if (!myAgent || myAgent->isPlayer == 0 || !gc->serverPlayer) {
        return;
    }
    Agent& player = *myAgent;
    int amount = 0;
    for (const PointsRule& rule : kPointsRules) {
        if (rule.bigQuest == player.bigQuest && rule.pointsType == pointsType) {
            amount = rule.amount(player, otherAgent);
            break;
        }
    }
    // The count is read after the rule has run, so the reset made by bloodlustRevert comes first
    // and its 0 is then added to the cleared count.
    player.objectMult->NetworkbigQuestObjectCount(player.objectMult->bigQuestObjectCount() + amount);
    logInfo("{}AddPoints", player.agentName());
    if (QuestText::instance) {
        QuestText::instance->Init();
    }
}

bool Quests::CheckIfBigQuestFinishedElevator(Ref<Agent> myPlayer) {
    const std::string& quest = myPlayer->bigQuest;
    // These early answers come before CanHaveBigQuest, so they hold in any game mode.
    if (oneOf(quest, {"Doctor", "Businessman", "Firefighter", "Bouncer"})) {
        return true;
    }
    const int total = myPlayer->oma->bigQuestObjectCountTotal();
    // A total of 0 means that the floor asks nothing of these quests. The cannibal rule sets it on
    // a Zombies floor.
    if (total == 0 &&
        oneOf(quest, {"Gangbanger", "GangbangerB", "Hacker", "Gorilla", "Thief", "Athlete", "Soldier", "Vampire",
                      "Cannibal", "Assassin", "Comedian", "Zombie", "RobotPlayer", "Guard", "MechPilot"})) {
        return true;
    }
    // The word "x" stands in place of a target's name when there is nothing to do.
    if (oneOf(quest, {"Wrestler", "ShapeShifter", "Cannibal", "Slavemaster", "Shopkeeper", "Scientist"}) &&
        myPlayer->objectMult->bigQuestTarget1() == "x") {
        return true;
    }
    return CanHaveBigQuest(myPlayer) && (BigQuestBasedOnTotal(myPlayer) || total != 0) &&
           CheckIfBigQuestCompleteFloor(myPlayer);
}

}  // namespace gorvanth
