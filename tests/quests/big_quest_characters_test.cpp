// Every character's big quest on one floor: what it claims and counts, what its points add, and when the floor's goal
// is met and the exit elevator lets the player go.
#include <functional>

#include <gtest/gtest.h>

#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "effects/status_effects.h"
#include "engine/ui/label.h"
#include "hud/widgets/status_text.h"
#include "items/inv_database.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"
#include "support/big_quest_test.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Adds a helper for peopled arenas to the shared quest fixture. In these tests count(player)
// follows the number set through NetworkbigQuestObjectCount, and total(player) the goal set
// through setBigQuestObjectCountTotal.
class BigQuestCharactersTest : public BigQuestCountTest {
protected:
    /// People who stand about the arena, each at a place of their own.
    List<Ref<Agent>> crowd(std::string type, int people, float north = 3) {
        List<Ref<Agent>> spawned;
        for (int i = 0; i < people; ++i) {
            // Five people stand in a row, 2 apart from -4 to 4, and each further row lies 2 to the
            // north. Person 7 gets 7 % 5 = 2, so 0 across, and 7 / 5 = 1, so one row further on.
            const Vec2 spot = at(static_cast<float>(i % 5) * 2 - 4, north + static_cast<float>(2 * (i / 5)));
            spawned.add(gc->spawnerMain->SpawnAgent(spot, Ref<PlayfieldObject>(), type));
        }
        // The frames let the quest pass see the new people, so a caller can check goals right
        // after this returns.
        runFrames(3);
        return spawned;
    }
};

using Act = std::function<void(const Ref<PlayfieldObject>&)>;

// The cast holds only for agents, so this deed may stand only in rows whose agent flag is true.
void kill(const Ref<PlayfieldObject>& thing) {
    thing.as<Agent>()->statusEffects->ChangeHealth(-1000);
}

void destroyObject(const Ref<PlayfieldObject>& thing) {
    thing.as<ObjectReal>()->DestroyMe(Ref<PlayfieldObject>());
}

// Fills the prepare column for things that a quest claims just as they are spawned.
void none(const Ref<PlayfieldObject>& /*thing*/) {}

TEST_F(BigQuestCharactersTest, EachCharacterCountsTheThingsItClaimsOnceTheyAreDealtWith) {
    // The agent flag chooses between spawnAgent and spawnObject and must fit the casts in the two
    // actions. Prepare brings the thing into the state in which the quest claims it, so it runs
    // before the claim is checked. DealWith is the deed that should then be counted.
    struct Row {
        std::string character;
        std::string thing;
        bool agent;
        Act prepare;
        Act dealWith;
    };
    const Row rows[] = {
        {"Gangbanger", "GangbangerB", true, none, kill},
        {"GangbangerB", "Gangbanger", true, none, kill},
        {"Assassin", "Mafia", true, [](const Ref<PlayfieldObject>& t) { t.as<Agent>()->oma->setAssassinTarget(true); },
         kill},
        {"MechPilot", "Thief", true, [](const Ref<PlayfieldObject>& t) { t.as<Agent>()->mechPilotTarget = true; },
         kill},
        {"Gorilla", "Gorilla", true, [](const Ref<PlayfieldObject>& t) { t.as<Agent>()->prisoner = 1; },
         [](const Ref<PlayfieldObject>& t) {
             // A captive gorilla is counted when it is freed, not when it dies: it has escaped and
             // no longer has an owner.
             const Ref<Agent> gorilla = t.as<Agent>();
             gorilla->prisonEscape = 1;
             gorilla->ownerID = 0;
         }},
        {"Thief", "ChestBasic", false,
         [](const Ref<PlayfieldObject>& t) {
             // The chest's own contents are replaced by one known item, since a chest counts as
             // dealt with once it is empty and so must not start that way.
             const Ref<ObjectReal> chest = t.as<ObjectReal>();
             chest->objectInvDatabase->ClearInventory(true);
             chest->objectInvDatabase->AddItem("Banana", 1);
         },
         [](const Ref<PlayfieldObject>& t) { t.as<ObjectReal>()->objectInvDatabase->ClearInventory(true); }},
        {"Soldier", "Generator", false, none, destroyObject},
        {"RobotPlayer", "PowerBox", false, none, [](const Ref<PlayfieldObject>& t) { t->setFunctional(false); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.character);
        const Ref<Agent> player = startInArena(row.character);
        ASSERT_EQ(player->bigQuest, row.character);
        runFrames(2);
        // What the floor already gave the quest (the assassin's own target) counts along with the two added here.
        List<Ref<PlayfieldObject>> things;
        // Collects what the floor claimed before the test adds anything. These things come first
        // in the list and are dealt with like the added ones, because the goal covers them all.
        for (const Ref<PlayfieldObject>& listed : gc->quests->bigQuestObjectList) {
            if (listed->bigQuestType == row.character) {
                things.add(listed);
            }
        }
        ASSERT_EQ(total(player), things.size());
        for (int i = 0; i < 2; ++i) {
            const Vec2 spot = at(i == 0 ? 5.0F : -5.0F, 3);
            const Ref<PlayfieldObject> thing = row.agent ? Ref<PlayfieldObject>(spawnAgent(row.thing, spot))
                                                         : Ref<PlayfieldObject>(spawnObject(row.thing, spot));
            row.prepare(thing);
            // The check does more than answer: it also marks the thing and writes the quest's name
            // on it, which the next two lines confirm.
            EXPECT_TRUE(gc->quests->CheckIfBigQuestObject(thing));
            EXPECT_TRUE(thing->isBigQuestObject);
            EXPECT_EQ(thing->bigQuestType, row.character);
            things.add(thing);
        }
        runFrames(2);
        // The target \"x\" belongs to quests that work through listed things, where no single kind
        // is named as the target.
        EXPECT_EQ(player->objectMult->bigQuestTarget1(), "x");
        EXPECT_EQ(total(player), things.size());
        EXPECT_EQ(count(player), 0);
        EXPECT_FALSE(gc->quests->CheckIfBigQuestCompleteFloor(player));
        EXPECT_FALSE(gc->quests->CheckIfBigQuestFinishedElevator(player));

        // The last thing is held back to test the state just before the end. With two things this
        // gives a count of 1 out of 2, which must not complete the quest.
        for (int i = 0; i < things.size() - 1; ++i) {
            row.dealWith(things[i]);
        }
        // The count and the completion flag are brought up to date while frames run, so they are
        // read only after some time has passed.
        runFor(1s);
        EXPECT_EQ(count(player), things.size() - 1);
        EXPECT_FALSE(player->completedBigQuestLevel);
        row.dealWith(things[things.size() - 1]);
        runFor(1s);
        EXPECT_EQ(count(player), things.size());
        EXPECT_TRUE(gc->quests->CheckIfBigQuestCompleteFloor(player));
        EXPECT_TRUE(player->completedBigQuestLevel);
        EXPECT_TRUE(gc->quests->CheckIfBigQuestFinishedElevator(player));
    }
}

TEST_F(BigQuestCharactersTest, EachCharactersPointsAddWhatItsRuleSays) {
    const Ref<Agent> player = startInArena("Cop");
    const Ref<Agent> other = spawnAgent("Thief", at(3));
    struct Row {
        std::string bigQuest;
        std::string pointsType;
        std::string target1;
        std::string target2;
        int expected;
    };
    // The targets matter for two quests here. The cannibal's victim must be of the first target's
    // kind, so Thief scores and Cop does not. The shape shifter needs both: the first is the
    // player's own kind, Cop, and the second the victim's, Thief, and a mismatch in either gives
    // 0. The last four rows use points their quests do not count.
    const Row rows[] = {
        {"Bouncer", "BodyguardKill", "", "", 1},
        {"Businessman", "Withdrawal", "", "", 1},
        {"Cannibal", "Cannibalize", "Thief", "", 1},
        {"Cannibal", "Cannibalize", "Cop", "", 0},
        {"Courier", "DeliverPackage", "", "", 1},
        {"Demolitionist", "Destruction", "", "", 1},
        {"Firefighter", "FireDestroy", "", "", 1},
        {"Hacker", "InstallMalware", "", "", 1},
        {"Scientist", "Research", "", "", 1},
        {"ShapeShifter", "Neutralize", "Cop", "Thief", 1},
        {"ShapeShifter", "Neutralize", "Slave", "Thief", 0},
        {"ShapeShifter", "Neutralize", "Cop", "Slave", 0},
        {"Shopkeeper", "SellItem", "", "", 1},
        {"Slavemaster", "DeliverSlave", "", "", 1},
        {"Mafia", "Withdrawal", "", "", 0},
        {"Alien", "Neutralize", "", "", 0},
        {"Zombie", "Dead", "", "", 0},
        {"Bartender", "FundResearch", "", "", 0},
    };
    for (const Row& row : rows) {
        player->bigQuest = row.bigQuest;
        player->objectMult->NetworkbigQuestTarget1(row.target1);
        player->objectMult->NetworkbigQuestTarget2(row.target2);
        // The count goes back to 0 for each row, so the expected number is what this one call
        // adds.
        player->objectMult->NetworkbigQuestObjectCount(0);
        gc->quests->AddBigQuestPoints(player, other, row.pointsType);
        EXPECT_EQ(count(player), row.expected) << row.bigQuest << " " << row.pointsType << " " << row.target1;
    }

    // A wrestler scores only for the one of the wanted kind beaten in the fight it was challenged to.
    player->bigQuest = "Wrestler";
    player->objectMult->NetworkbigQuestTarget1("Thief");
    player->objectMult->NetworkbigQuestObjectCount(0);
    other->challengedToFight = 1;
    other->challengedToFightAgent = player;
    gc->quests->AddBigQuestPoints(player, other, "Neutralize");
    EXPECT_EQ(count(player), 0) << "the fight is not over";
    // The value moves from 1 to 2 to mark the fight as over. With the same victim and the same
    // call, this is the only change between no point and one.
    other->challengedToFight = 2;
    gc->quests->AddBigQuestPoints(player, other, "Neutralize");
    EXPECT_EQ(count(player), 1);
    other->challengedToFightAgent = other;
    gc->quests->AddBigQuestPoints(player, other, "Neutralize");
    EXPECT_EQ(count(player), 1) << "challenged by someone else";
}

TEST_F(BigQuestCharactersTest, EachCharactersFloorGoalAndTheElevatorFollowItsRule) {
    const Ref<Agent> player = startInArena("Cop");
    player->statusEffects->AddTrait("Bodyguard");
    // The theme is fixed because a goal can depend on it: the sweep over real floors further down
    // expects 2 instead of 3 for Mafia on theme 2.
    gc->levelTheme = 0;
    struct Row {
        std::string bigQuest;
        int count;
        int total;
        std::string target1;
        bool floorGoal;
        bool elevator;
    };
    // Several kinds of rule are mixed here. Most quests need the count to reach the total, as with
    // Gangbanger at 3/3. Cop, Hobo and Courier need 10, 50 and 4 although the total is 0. Hacker
    // needs just one of 100. Doctor, Firefighter, Businessman and Bouncer have limits of 1, 2, 1
    // and 0 that may not be passed, and there the elevator lets the player go even after the limit
    // is broken.
    const Row rows[] = {
        {"Gangbanger", 2, 3, "x", false, false},
        {"Gangbanger", 3, 3, "x", true, true},
        {"GangbangerB", 0, 0, "", true, true},
        {"Alien", 2, 3, "", false, false},
        {"Alien", 3, 3, "", true, true},
        {"Alien", 0, 0, "", true, false},
        {"Vampire", 0, 0, "", true, true},
        {"Vampire", 0, 1, "x", false, false},
        {"Gorilla", 1, 1, "x", true, true},
        {"Thief", 0, 0, "", true, true},
        {"Demolitionist", 74, 75, "", false, false},
        {"Demolitionist", 75, 75, "", true, true},
        {"Assassin", 0, 1, "x", false, false},
        {"RobotPlayer", 0, 0, "", true, true},
        {"Athlete", 4, 5, "Lamp", false, false},
        {"Athlete", 0, 0, "", true, true},
        {"MechPilot", 25, 25, "x", true, true},
        {"Comedian", 3, 3, "", true, true},
        {"Comedian", 2, 3, "", false, false},
        {"Zombie", 0, 0, "", true, true},
        {"Bartender", 4, 5, "", false, false},
        {"Bartender", 5, 5, "", true, true},
        {"Werewolf", 5, 5, "", true, true},
        {"Soldier", 1, 2, "x", false, false},
        {"Hacker", 0, 100, "", false, false},
        {"Hacker", 1, 100, "", true, true},
        {"Hacker", 0, 0, "", false, true},
        {"Guard", 0, 0, "", true, true},
        {"Guard", 0, 99, "x", false, false},
        {"Guard", 1, 1, "x", true, true},
        {"Shopkeeper", 0, 1, "Banana", false, false},
        {"Shopkeeper", 1, 1, "Banana", true, true},
        {"Shopkeeper", 0, 0, "x", true, true},
        {"Shopkeeper", 0, 0, "", false, false},
        {"ShapeShifter", 0, 255, "", false, false},
        {"Slavemaster", 1, 1, "Slave", true, true},
        {"Cannibal", 0, 0, "", false, true},
        {"Scientist", 0, 1, "Cop", false, false},
        {"Wrestler", 0, 0, "x", true, true},
        {"Cop", 9, 0, "", false, false},
        {"Cop", 10, 0, "", true, true},
        {"Hobo", 49, 0, "", false, false},
        {"Hobo", 50, 0, "", true, true},
        {"Courier", 3, 0, "", false, false},
        {"Courier", 4, 0, "", true, true},
        {"Mafia", 2, 3, "", false, false},
        {"Mafia", 3, 3, "", true, true},
        {"Doctor", 1, 0, "", true, true},
        {"Doctor", 2, 0, "", false, true},
        {"Firefighter", 2, 0, "", true, true},
        {"Firefighter", 3, 0, "", false, true},
        {"Businessman", 1, 0, "", true, true},
        {"Businessman", 2, 0, "", false, true},
        {"Bouncer", 0, 0, "", true, true},
        {"Bouncer", 1, 0, "", false, true},
        {"NoSuchQuest", 5, 0, "", false, false},
        {"", 0, 0, "", false, false},
    };
    // Count, total and target are written by hand and both questions asked at once. No frame runs
    // in the loop, since the quest pass could replace these values with its own.
    for (const Row& row : rows) {
        player->bigQuest = row.bigQuest;
        player->objectMult->NetworkbigQuestObjectCount(row.count);
        player->oma->setBigQuestObjectCountTotal(row.total);
        player->objectMult->NetworkbigQuestTarget1(row.target1);
        const std::string label = row.bigQuest + " " + std::to_string(row.count) + "/" + std::to_string(row.total);
        // The two answers are checked apart because neither follows from the other: Alien at 0/0
        // meets the floor's goal but is held by the elevator, while Hacker at 0/0 is the reverse.
        EXPECT_EQ(gc->quests->CheckIfBigQuestCompleteFloor(player), row.floorGoal) << label;
        EXPECT_EQ(gc->quests->CheckIfBigQuestFinishedElevator(player), row.elevator) << label;
    }
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

TEST_F(BigQuestCharactersTest, AComediansAndAZombiesGoalIsAShareOfThePeopleAndStaysOnceSet) {
    const Ref<Agent> comedian = startInArena("Comedian");
    // The goal is a share of the people on the floor, so others already there would change the 3
    // expected for ten listeners.
    ASSERT_FALSE(gc->agentList.any([](Ref<Agent> agent) { return agent->isPlayer == 0; }));
    const List<Ref<Agent>> listeners = crowd("Shopkeeper", 10);
    EXPECT_EQ(total(comedian), 3) << "three in ten";
    // The first two listeners get the values 1 and 2, and both count as having been told a joke.
    for (int i = 0; i < 2; ++i) {
        listeners[i]->relationships->GetRelationship(comedian)->toldJoke = i + 1;
    }
    // The five killed here are not the two who heard a joke, so the count stays at 2. Half the
    // audience is gone, yet the goal of 3 is not worked out again.
    for (int i = 5; i < 10; ++i) {
        listeners[i]->statusEffects->ChangeHealth(-1000);
    }
    runFrames(2);
    EXPECT_EQ(count(comedian), 2) << "a groan counts as a joke told";
    EXPECT_EQ(total(comedian), 3) << "the goal stays when the audience dies";
    // Under this feeling the quest asks for nothing, and both numbers drop to 0, including the
    // jokes already told.
    gc->levelFeeling = "Lockdown";
    runFrames(2);
    EXPECT_EQ(count(comedian), 0);
    EXPECT_EQ(total(comedian), 0);

    const Ref<Agent> zombie = startInArena("Zombie");
    const List<Ref<Agent>> victims = crowd("Shopkeeper", 8);
    EXPECT_EQ(total(zombie), 2) << "a quarter of eight";
    // One of two is not enough. The second victim below brings the count to the goal, and the
    // completion flag is read a second later.
    victims[0]->zombified = true;
    runFrames(2);
    EXPECT_EQ(count(zombie), 1);
    EXPECT_EQ(total(zombie), 2);
    victims[1]->zombified = true;
    runFor(1s);
    EXPECT_TRUE(zombie->completedBigQuestLevel);
    gc->levelFeeling = "WarZone";
    runFrames(2);
    EXPECT_EQ(count(zombie), 0);
    EXPECT_EQ(total(zombie), 0);
}

TEST_F(BigQuestCharactersTest, TheObjectPassCapsAMechPilotsGoalAndCountsAnAthleteOnlyForItsKind) {
    const Ref<Agent> pilot = startInArena("MechPilot");
    // All 30 targets are accepted one by one, so the limit of 25 is not applied when they are
    // claimed but when the goal is worked out in the following frames.
    for (const Ref<Agent>& target : crowd("Thief", 30)) {
        target->mechPilotTarget = true;
        EXPECT_TRUE(gc->quests->CheckIfBigQuestObject(target));
    }
    runFrames(2);
    EXPECT_EQ(total(pilot), 25);

    const Ref<Agent> athlete = startInArena("Athlete");
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(4, 3));
    chest->isBigQuestObject = true;
    chest->bigQuestType = "Athlete";
    // The chest is marked and listed by hand to bring in a thing of the wrong kind: it carries the
    // athlete's quest name, but the target set next is Generator.
    gc->quests->bigQuestObjectList.add(Ref<PlayfieldObject>(chest));
    athlete->objectMult->NetworkbigQuestTarget1("Generator");
    // Even a destroyed thing of the wrong kind must not count, so goal and count both stay at 0.
    chest->DestroyMe(Ref<PlayfieldObject>());
    runFrames(2);
    EXPECT_EQ(total(athlete), 0) << "a listed thing of another kind is no part of the goal";
    EXPECT_EQ(count(athlete), 0);
}

TEST_F(BigQuestCharactersTest, APackageCarrierWhoTurnsOnTheCourierLosesThePackage) {
    const Ref<Agent> courier = startInArena("Courier");
    const Ref<Agent> carrier = spawnAgent("Shopkeeper", at(4, 3));
    // Carrying the package is what makes this agent part of the quest, so it is set before the
    // check is made.
    carrier->oma->setHasCourierPackage(true);
    ASSERT_TRUE(gc->quests->CheckIfBigQuestObject(carrier));
    EXPECT_TRUE(carrier->bigQuestMarkerAlwaysSeen);
    runFrames(2);
    EXPECT_TRUE(carrier->oma->hasCourierPackage()) << "a friendly carrier keeps it";
    // Annoyed is already enough to lose the package; the carrier need not be hostile.
    carrier->relationships->SetRel(courier, "Annoyed");
    runFrames(2);
    EXPECT_FALSE(carrier->oma->hasCourierPackage());
    // The loss is remembered on the carrier, while the mark and the place in the quest's list go
    // together. Removing only one would leave the list disagreeing with its things.
    EXPECT_TRUE(carrier->oma->previouslyHadCourierPackage());
    EXPECT_FALSE(carrier->isBigQuestObject);
    EXPECT_FALSE(gc->quests->bigQuestObjectList.contains(Ref<PlayfieldObject>(carrier)));
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

TEST_F(BigQuestCharactersTest, AShapeShifterChoosesAgainWhenOneKindIsGoneAndGivesUpWhenBothAre) {
    const Ref<Agent> player = startInArena("ShapeShifter");
    List<Ref<Agent>> people;
    const char* const kinds[] = {"Shopkeeper", "Thief", "Bartender"};
    for (int k = 0; k < 3; ++k) {
        // Each kind gets a row of its own at 3, 5 and 7 to the north, so nobody is spawned on top
        // of another.
        people.addAll(crowd(kinds[k], 2, static_cast<float>(3 + 2 * k)));
    }
    // The quest picks the kinds itself, so the test can only name its victims through what was
    // picked.
    const auto killAll = [&](const std::string& kind) {
        for (const Ref<Agent>& agent : people) {
            if (agent->agentName() == kind) {
                agent->statusEffects->ChangeHealth(-1000);
            }
        }
    };
    // The arena had no crowd when the quest was first set up. Lowering the flag makes it choose
    // again now that there are people of three kinds.
    player->setUpBigQuestDetails = false;
    runFrames(2);
    const std::string wear = player->objectMult->bigQuestTarget1();
    const std::string beat = player->objectMult->bigQuestTarget2();
    ASSERT_FALSE(wear.empty());
    ASSERT_FALSE(beat.empty());
    EXPECT_NE(wear, beat);
    EXPECT_EQ(total(player), 1);

    // One of three kinds disappears, so exactly two are left for the new pair, and the dead kind
    // may appear in neither place.
    killAll(beat);
    runFrames(12);
    EXPECT_TRUE(player->setUpBigQuestDetails);
    EXPECT_EQ(total(player), 1) << "a new pair from the two kinds left";
    EXPECT_NE(player->objectMult->bigQuestTarget1(), beat);
    EXPECT_NE(player->objectMult->bigQuestTarget2(), beat);
    EXPECT_NE(player->objectMult->bigQuestTarget1(), player->objectMult->bigQuestTarget2());

    killAll(player->objectMult->bigQuestTarget1());
    // No frame runs between the two calls, so this one still reads the pair chosen before the
    // first call killed anyone.
    killAll(player->objectMult->bigQuestTarget2());
    runFrames(12);
    EXPECT_EQ(player->objectMult->bigQuestTarget1(), "");
    EXPECT_EQ(player->objectMult->bigQuestTarget2(), "");
    // A total of 255 stands for a quest that has run out of possible targets. The set-up flag
    // stays raised, so no new choice is started, and both target names are cleared.
    EXPECT_EQ(total(player), 255);
    EXPECT_TRUE(player->setUpBigQuestDetails) << "with both gone nothing is chosen again";
}

TEST_F(BigQuestCharactersTest, AShopkeepersItemThatIsGoneAndACannibalAmongZombiesLoseOrNeedNoGoal) {
    const Ref<Agent> shopkeeper = startInArena("Shopkeeper");
    const Ref<Item> banana = spawnItem("Banana", at(3, 3));
    // The quest is marked as already set up so that it keeps the target and goal given by hand and
    // does not choose its own.
    shopkeeper->setUpBigQuestDetails = true;
    shopkeeper->objectMult->NetworkbigQuestTarget1("Banana");
    shopkeeper->oma->setBigQuestObjectCountTotal(1);
    // The same number of frames is run with the banana there and again after it is destroyed, so
    // the change from 1 to 255 can only come from its loss.
    runFrames(31);
    EXPECT_EQ(total(shopkeeper), 1) << "the banana still lies there";
    banana->DestroyMe(false);
    runFrames(31);
    EXPECT_EQ(total(shopkeeper), 255);

    const Ref<Agent> cannibal = startInArena("Cannibal");
    crowd("Shopkeeper", 3);
    // There are people on the floor, so it is the feeling that takes the goal away and not a lack
    // of victims. It is set before the set-up flag is lowered, because the choice depends on it.
    gc->levelFeeling = "Zombies";
    cannibal->setUpBigQuestDetails = false;
    // A count left over from before must be cleared with the goal. At 0 of 0 the floor then counts
    // as met.
    cannibal->objectMult->NetworkbigQuestObjectCount(4);
    runFrames(2);
    EXPECT_EQ(cannibal->objectMult->bigQuestTarget1(), "x");
    EXPECT_EQ(count(cannibal), 0);
    EXPECT_EQ(total(cannibal), 0);
    EXPECT_TRUE(gc->quests->CheckIfBigQuestCompleteFloor(cannibal));
}

TEST_F(BigQuestCharactersTest, AGuardTargetWhoDiesWithNoAttackUnderWayIsReplacedFromAnotherBuilding) {
    // The seed fixes the floor, which must offer a guard target and at least one more building to
    // take a replacement from.
    const Ref<Agent> player = startGame({.character = "Guard", .seed = "big-guard"});
    runFor(1s);
    // Looks for whoever carries the mark now. It has to be asked again after the death, since the
    // mark passes to another agent.
    const auto currentTarget = [] {
        return gc->agentList.find([](Ref<Agent> agent) { return agent->oma->guardTarget(); });
    };
    const Ref<Agent> first = currentTarget();
    ASSERT_TRUE(first);
    first->statusEffects->ChangeHealth(-1000);
    runFrames(2);
    const Ref<Agent> second = currentTarget();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_NE(second->startingChunk(), first->startingChunk());
    // The dead target's building is noted as tried, which goes with the new target being in a
    // different one.
    EXPECT_TRUE(gc->quests->triedBigQuestChunks.contains(first->startingChunk()));
    EXPECT_TRUE(second->isBigQuestObject);
    // A total of 99 means that there is a target but no attack on it yet, so the replacement puts
    // the quest back to waiting.
    EXPECT_EQ(total(player), 99);
}

TEST_F(BigQuestCharactersTest, AGuardTargetChosenAgainShowsItsMarkerWhenTheGuardIsTheSecondPlayerOfTheScreen) {
    const Ref<Agent> first = startGame({.character = "Guard", .seed = "big-guard", .players = 2});
    ASSERT_EQ(gc->playerAgentList.size(), 2);
    // startGame returns only one player, so the other is found as the one in the list who is not
    // the first.
    const Ref<Agent> guard = gc->playerAgentList.find([&](Ref<Agent> p) { return p != first; });
    ASSERT_TRUE(guard->localPlayer);
    // The second player takes over the first one's quest, whose target the floor has already chosen.
    guard->bigQuest = "Guard";
    // The first player must give up the Guard quest so that only one guard is left, and both
    // changes come before the first frame.
    first->bigQuest = "Soldier";
    runFor(1s);
    const auto currentTarget = [] {
        return gc->agentList.find([](Ref<Agent> agent) { return agent->oma->guardTarget(); });
    };
    const Ref<Agent> old = currentTarget();
    ASSERT_TRUE(old);
    // The marker must come from choosing again, not from the floor's own first choice, so the old
    // target is killed and the new one examined.
    old->statusEffects->ChangeHealth(-1000);
    runFrames(2);
    const Ref<Agent> chosen = currentTarget();
    ASSERT_TRUE(chosen);
    ASSERT_NE(chosen, old);
    EXPECT_EQ(chosen->bigQuestType, "Guard");
    EXPECT_TRUE(chosen->showBigQuestMarker);
    EXPECT_TRUE(chosen->bigQuestMarkerAlwaysSeen);
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

// The ways a quest gets its goal. Points leaves the total at 0, Fixed uses a set number, Objects
// follows the listed things, and Target names a kind with a total of 1. Guard uses the total as a
// state, and Scan derives it from what the floor holds.
enum class Goal { Points, Fixed, Objects, Target, Guard, Scan };

TEST_F(BigQuestCharactersTest, EveryCharacterStartsARealFloorWithTheGoalItsRuleSetsUp) {
    struct Row {
        std::string character;
        Goal goal;
        // Read only for Fixed rows; the others leave it at 0 and are judged by their own rule.
        int fixedTotal = 0;
    };
    const Row rows[] = {
        {"Alien", Goal::Fixed, 3},
        {"Assassin", Goal::Objects},
        {"Athlete", Goal::Objects},
        {"Bartender", Goal::Fixed, 5},
        {"Bouncer", Goal::Points},
        {"Businessman", Goal::Points},
        {"Cannibal", Goal::Target},
        {"Comedian", Goal::Scan},
        {"Cop", Goal::Points},
        {"Courier", Goal::Points},
        {"Demolitionist", Goal::Fixed, 75},
        {"Doctor", Goal::Points},
        {"Firefighter", Goal::Points},
        {"Gangbanger", Goal::Objects},
        {"GangbangerB", Goal::Objects},
        {"Gorilla", Goal::Objects},
        {"Guard", Goal::Guard},
        {"Hacker", Goal::Scan},
        {"Hobo", Goal::Points},
        {"Mafia", Goal::Fixed, 3},
        {"MechPilot", Goal::Objects},
        {"RobotPlayer", Goal::Objects},
        {"Scientist", Goal::Target},
        {"ShapeShifter", Goal::Target},
        {"Shopkeeper", Goal::Target},
        {"Slavemaster", Goal::Target},
        {"Soldier", Goal::Objects},
        {"Thief", Goal::Objects},
        {"Vampire", Goal::Objects},
        {"Werewolf", Goal::Fixed, 5},
        {"Wrestler", Goal::Target},
        {"Zombie", Goal::Scan},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.character);
        // All characters use the same seed but play a real generated floor. Some may find nothing
        // they can use there, so several rules below accept more than one outcome.
        const Ref<Agent> player = startGame({.character = row.character, .seed = "big-sweep"});
        runFor(1.5s);
        ASSERT_EQ(player->bigQuest, row.character);
        const std::string target = player->objectMult->bigQuestTarget1();
        const int goal = total(player);
        int listed = 0;
        for (const Ref<PlayfieldObject>& thing : gc->quests->bigQuestObjectList) {
            EXPECT_TRUE(thing->isBigQuestObject);
            // The list may also hold things claimed for other quests, so only those with this
            // character's name are counted.
            listed += thing->bigQuestType == row.character ? 1 : 0;
        }
        switch (row.goal) {
            case Goal::Points:
                // A bouncer's ward and a courier's carriers are marked, but the goal is the points.
                EXPECT_EQ(goal, 0);
                if (!oneOf(row.character, {"Bouncer", "Courier"})) {
                    EXPECT_EQ(listed, 0);
                }
                break;
            case Goal::Fixed:
                EXPECT_EQ(goal, gc->levelTheme == 2 && row.character == "Mafia" ? 2 : row.fixedTotal);
                break;
            case Goal::Objects:
                // Compares two yes-or-no answers: nothing listed must go with no goal, and
                // something listed with a goal. The numbers themselves may differ, since a mech
                // pilot's goal stops at 25.
                EXPECT_EQ(listed == 0, goal == 0) << listed << " listed, goal " << goal;
                if (row.character == "Athlete") {
                    // The athlete's target is the name of a kind of object, so a listed thing of
                    // another name would be wrong. The other object quests carry \"x\" instead.
                    EXPECT_FALSE(gc->quests->bigQuestObjectList.any([&](Ref<PlayfieldObject> thing) {
                        return thing->bigQuestType == "Athlete" && thing->objectName() != target;
                    }));
                } else if (listed > 0) {
                    EXPECT_EQ(target, "x");
                }
                break;
            case Goal::Target:
                EXPECT_TRUE(player->setUpBigQuestDetails);
                // Three outcomes are right: \"x\" where the floor asks for nothing, 255 where no
                // target could be found, and otherwise a named target with a goal of 1.
                EXPECT_TRUE(target == "x" || goal == 255 || (!target.empty() && goal == 1)) << target << " " << goal;
                break;
            case Goal::Guard:
                // 99 is a target not yet attacked, and 88 is a floor with no one left to protect.
                EXPECT_TRUE(goal == 99 || goal == 88 || goal == 0) << goal;
                break;
            case Goal::Scan:
                if (row.character == "Hacker") {
                    const bool computers = gc->objectRealList.any(
                        [](Ref<ObjectReal> object) { return object->objectName() == "Computer"; });
                    // The hacker's goal depends only on whether there is a computer at all: 100
                    // with one or more, 0 with none.
                    EXPECT_EQ(goal, computers ? 100 : 0);
                } else {
                    EXPECT_GT(goal, 0) << "a share of a peopled floor";
                }
                break;
        }
        // The flag may lag behind the goal, since it is set as frames run, but it may not be
        // raised while the goal is unmet.
        EXPECT_FALSE(player->completedBigQuestLevel && !gc->quests->CheckIfBigQuestCompleteFloor(player));
    }
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

/// The floating texts over the player that tell of its big quest, "+ " for met and "- " for lost.
int toldOver(const Ref<Agent>& player, std::string_view sign) {
    // The text is built through the same name table and in the current language, so the comparison
    // does not depend on an English wording.
    const std::string text = std::string(sign) + gc->nameDB->GetName("BigQuest", "Interface");
    return gc->statusTextList.count([&](Ref<StatusText> shown) {
        // The list can hold empty references and texts no longer showing. Both are passed over
        // before the fields behind them are read.
        return shown && shown->fakeActive && shown->playfieldObject == Ref<PlayfieldObject>(player) &&
               shown->myText->text == text;
    });
}

TEST_F(BigQuestCharactersTest, ALimitQuestIsMetSilentlyAndItsLossIsToldHalfASecondLater) {
    const Ref<Agent> doctor = startInArena("Doctor");
    runFor(1s);
    EXPECT_TRUE(doctor->completedBigQuestLevel) << "no kills yet keeps the limit";
    EXPECT_EQ(toldOver(doctor, "+ "), 0) << "a limit kept is not announced";
    // The doctor's limit is 1, so a count of 2 breaks it.
    doctor->objectMult->NetworkbigQuestObjectCount(2);
    runFrames(2);
    // The failing flag rises at once, but the completed flag stays up until the delay is over. In
    // between both are true and no text has been shown.
    EXPECT_TRUE(doctor->failingBigQuestLevel);
    EXPECT_TRUE(doctor->completedBigQuestLevel);
    EXPECT_EQ(toldOver(doctor, "- "), 0);
    // 0.6 seconds is just past the half-second delay, so both flags have fallen and the text has
    // appeared once.
    runFor(0.6s);
    EXPECT_FALSE(doctor->failingBigQuestLevel);
    EXPECT_FALSE(doctor->completedBigQuestLevel);
    EXPECT_EQ(toldOver(doctor, "- "), 1) << "the loss is told";

    const Ref<Agent> bartender = startInArena("Bartender");
    // Set before the count reaches its goal, because the text is held back at the moment the quest
    // is met.
    bartender->finishedLevel = true;
    bartender->objectMult->NetworkbigQuestObjectCount(5);
    runFor(0.6s);
    EXPECT_TRUE(bartender->completedBigQuestLevel);
    EXPECT_EQ(toldOver(bartender, "+ "), 0) << "a player who has left the floor sees no text";
    bartender->finishedLevel = false;
    // 4 of 5 takes back a goal already met. The player counts as present again, so this time the
    // loss is shown.
    bartender->objectMult->NetworkbigQuestObjectCount(4);
    runFor(0.6s);
    EXPECT_FALSE(bartender->completedBigQuestLevel);
    EXPECT_EQ(toldOver(bartender, "- "), 1);
    bartender->objectMult->NetworkbigQuestObjectCount(5);
    runFor(0.6s);
    EXPECT_TRUE(bartender->completedBigQuestLevel);
    // The first success was silent, so this is the only such text. Losing the goal in between is
    // what allows it to be announced.
    EXPECT_EQ(toldOver(bartender, "+ "), 1) << "met again, and told again";
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

TEST_F(BigQuestCharactersTest, AGuardWhoseTargetDiesWithNoOneLeftToProtectIsOutOfOptionsForTheFloor) {
    const Ref<Agent> guard = startInArena("Guard");
    const Ref<Agent> ward = spawnAgent("Shopkeeper", at(4, 3));
    // The mark on the ward and the target \"x\" together imitate what a real floor gives a guard,
    // as this arena starts without a ward.
    ward->oma->setGuardTarget(true);
    guard->objectMult->NetworkbigQuestTarget1("x");
    runFor(0.3s);
    ASSERT_FALSE(gc->quests->guardTargetCheck);
    EXPECT_EQ(total(guard), 99) << "a target, but no attack yet";
    // The ward is the only person to protect here. On a floor with other buildings the same death
    // leads to a new target, but here there is no one to choose.
    ward->statusEffects->ChangeHealth(-1000);
    runFrames(2);
    EXPECT_FALSE(ward->oma->guardTarget());
    EXPECT_EQ(guard->objectMult->bigQuestTarget1(), "");
    // 88 marks the floor as lost for this quest: the old mark and the target are cleared, and the
    // goal can no longer be met.
    EXPECT_EQ(total(guard), 88);
    EXPECT_FALSE(gc->quests->CheckIfBigQuestCompleteFloor(guard));
    // A further second shows that the quest does not go back to 99 or look for a target again.
    runFor(1s);
    EXPECT_EQ(total(guard), 88) << "the floor stays lost";
}

}  // namespace
}  // namespace gorvanth
