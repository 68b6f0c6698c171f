// Big quests on floors that play: points, the floor's count and goal, the texts when it is met, and the area and run.
#include "support/big_quest_test.h"

#include <map>

#include <gtest/gtest.h>

#include "core/pools_scene.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"
#include "world/objects/furniture/crate.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class BigQuestTest : public BigQuestCountTest {
protected:
    static void setCount(const Ref<Agent>& player, int value) { player->objectMult->NetworkbigQuestObjectCount(value); }

    /// Someone of the floor with no part in a mission, owning a building.
    static Ref<Agent> resident() {
        return gc->agentList.find([](Ref<Agent> agent) {
            return agent->isPlayer == 0 && !agent->dead() && !agent->objectAgent && agent->ownerID != 0 &&
                   agent->startingChunk() != 0 && !agent->QuestInvolvementFull();
        });
    }
};

// Each row starts from a count of 0, so the expected number is exactly what one call adds. The
// same points type is worth different amounts to different quests: KillGuilty gives a Cop 1 and a
// Mafia player 0.
TEST_F(BigQuestTest, PointsFollowEachBigQuestsOwnRules) {
    const Ref<Agent> player = startInArena("Cop");
    ASSERT_EQ(player->bigQuest, "Cop");
    const Ref<Agent> victim = spawnAgent("Thief", at(3));
    struct Row {
        std::string bigQuest;
        std::string trait;
        std::string pointsType;
        int expected;
    };
    // LessArrestXPLoss takes one point off each Cop penalty, so KillInnocent goes from -2 to -1
    // and ArrestInnocent from -1 to 0. NoArrestXPLoss brings KillInnocent to 0. A type that
    // belongs to another quest must add nothing.
    const Row rows[] = {
        {"Cop", "", "KillGuilty", 1},
        {"Cop", "", "ArrestGuilty", 2},
        {"Cop", "", "KillInnocent", -2},
        {"Cop", "LessArrestXPLoss", "KillInnocent", -1},
        {"Cop", "NoArrestXPLoss", "KillInnocent", 0},
        {"Cop", "", "ArrestInnocent", -1},
        {"Cop", "LessArrestXPLoss", "ArrestInnocent", 0},
        {"Cop", "", "ServeDrink", 0},
        {"Hobo", "", "PutMoneyTowardHome", 50},
        {"Hobo", "", "FundResearch", 0},
        {"Doctor", "", "Dead", 1},
        {"Mafia", "", "KillGuilty", 0},
        {"Bartender", "", "ServeDrink", 1},
    };
    for (const Row& row : rows) {
        player->bigQuest = row.bigQuest;
        // Traits stay on the agent between rows. Without this, the plain ArrestInnocent row would
        // run with the NoArrestXPLoss of the row before it and could miss its -1.
        for (const char* trait : {"LessArrestXPLoss", "NoArrestXPLoss"}) {
            player->statusEffects->RemoveTrait(trait);
        }
        if (!row.trait.empty()) {
            player->statusEffects->AddTrait(row.trait);
        }
        setCount(player, 0);
        gc->quests->AddBigQuestPoints(player, victim, row.pointsType);
        EXPECT_EQ(count(player), row.expected) << row.bigQuest << " " << row.trait << " " << row.pointsType;
    }

    // The same victim earned the Doctor a point for Dead in the table. The count is not reset
    // between the two calls here, so a point from either of them would show in the single check.
    player->bigQuest = "Doctor";
    setCount(player, 0);
    gc->quests->AddBigQuestPoints(player, "Dead");
    victim->zombified = true;
    gc->quests->AddBigQuestPoints(player, victim, "Dead");
    EXPECT_EQ(count(player), 0) << "no other agent, or a zombie, adds nothing";

    setCount(player, 0);
    gc->quests->AddBigQuestPoints(victim, "KillGuilty");
    EXPECT_EQ(count(victim), 0) << "only players earn points";
}

// Kills are provisional until the total of 5 is reached: a revert at 2 sets the count back to 0,
// while a revert at 5 leaves it alone. The total is a cap too, since one more kill does not make
// it 6.
TEST_F(BigQuestTest, AWerewolfLosesItsKillsWhenItTurnsBackTooSoon) {
    const Ref<Agent> player = startInArena("Werewolf");
    runFrames(2);
    EXPECT_EQ(total(player), 5);
    gc->quests->AddBigQuestPoints(player, "BloodlustKill");
    EXPECT_EQ(count(player), 0) << "only while transformed";
    player->transforming = true;
    gc->quests->AddBigQuestPoints(player, "BloodlustKill");
    gc->quests->AddBigQuestPoints(player, "BloodlustKill");
    EXPECT_EQ(count(player), 2);
    gc->quests->AddBigQuestPoints(player, "BloodlustRevert");
    EXPECT_EQ(count(player), 0);
    setCount(player, 5);
    gc->quests->AddBigQuestPoints(player, "BloodlustRevert");
    gc->quests->AddBigQuestPoints(player, "BloodlustKill");
    EXPECT_EQ(count(player), 5) << "at the total nothing changes";
}

TEST_F(BigQuestTest, FloorAreaAndRunGoalsFollowTheFloorTheSumsAndTheStatuses) {
    const Ref<Agent> player = startInArena("Cop");
    SessionData& run = *gc->sessionData;
    // isPlayer numbers players from 1 and the session's arrays start at 0, so player 1 uses slot
    // 0.
    const int slot = player->isPlayer - 1;
    Quests& quests = *gc->quests;
    // A target of "x" would change an answer: with it the Shopkeeper meets the floor's goal, as
    // the end of this test shows, while the table expects false.
    player->objectMult->NetworkbigQuestTarget1("");
    struct Row {
        std::string bigQuest;
        int floor;
        bool quick;
        int theme;
        int count;
        int totalValue;
        int areaSum;
        int runSum;
        std::string areaStatus;
        std::string runStatus;
        bool floorGoal;
        bool areaGoal;
        bool runGoal;
    };
    // A Thief with 3 of 3 meets the area goal on floor 6 but not on floor 5. The run goal needs
    // floor 15, or 10 in a quick game, unless the run's status is already QuestCompleted. A Cop
    // goes by sums: 30 for the area and 150 for the run, or 20 and 100 in a quick game. For a
    // Doctor, numbers work as limits not to pass: a count of 1 with sums of 4 and 28 is fine, 2
    // with 6 and 30 is not.
    const Row rows[] = {
        {"Thief", 6, false, 0, 3, 3, 0, 0, "QuestInProgress", "QuestInProgress", true, true, false},
        {"Thief", 5, false, 0, 3, 3, 0, 0, "QuestInProgress", "QuestInProgress", true, false, false},
        {"Thief", 6, false, 0, 3, 3, 0, 0, "QuestFailed", "QuestInProgress", true, false, false},
        {"Thief", 15, false, 0, 3, 3, 0, 0, "QuestInProgress", "QuestInProgress", true, true, true},
        {"Thief", 15, false, 0, 3, 3, 0, 0, "QuestInProgress", "QuestWaitForNextGame", true, true, false},
        {"Thief", 15, true, 0, 3, 3, 0, 0, "QuestInProgress", "QuestInProgress", true, false, false},
        {"Thief", 10, true, 0, 3, 3, 0, 0, "QuestInProgress", "QuestInProgress", true, true, true},
        {"Thief", 4, false, 0, 1, 3, 0, 0, "QuestInProgress", "QuestCompleted", false, false, true},
        {"Cop", 3, false, 0, 9, 0, 29, 149, "", "", false, false, false},
        {"Cop", 3, false, 0, 10, 0, 30, 150, "", "", true, true, true},
        {"Cop", 3, true, 0, 10, 0, 20, 100, "", "", true, true, true},
        {"Mafia", 2, false, 2, 2, 0, 0, 0, "", "", true, false, false},
        {"Mafia", 2, false, 0, 2, 0, 0, 0, "", "", false, false, false},
        {"Doctor", 3, false, 0, 1, 0, 4, 28, "QuestInProgress", "QuestInProgress", true, true, true},
        {"Doctor", 3, false, 0, 2, 0, 6, 30, "QuestInProgress", "QuestInProgress", false, false, false},
        {"Doctor", 3, false, 0, 0, 0, 0, 0, "QuestWaitForNextArea", "QuestStartFromBeginning", true, false, false},
        {"Bouncer", 3, false, 0, 0, 0, 0, 0, "", "", false, false, false},
        {"Guard", 1, false, 0, 0, 0, 0, 0, "", "", true, false, false},
        {"Shopkeeper", 1, false, 0, 0, 0, 0, 0, "", "", false, false, false},
        {"Hacker", 1, false, 0, 1, 100, 0, 0, "", "", true, false, false},
        {"", 3, false, 0, 5, 0, 0, 0, "", "", false, false, false},
    };
    for (const Row& row : rows) {
        player->bigQuest = row.bigQuest;
        gc->sessionDataBig->curLevel = row.floor;
        // A QuickGame challenge left from the row before would change which floors and sums the
        // next row needs.
        gc->challenges->clear();
        if (row.quick) {
            gc->challenges->add("QuickGame");
        }
        gc->levelTheme = row.theme;
        setCount(player, row.count);
        player->oma->setBigQuestObjectCountTotal(row.totalValue);
        // The table's sums include the present floor, so its count is taken off before they are
        // stored. The first two Cop rows therefore store the same 20 (29 - 9, 30 - 10) and the
        // same 140 (149 - 9, 150 - 10), and the one extra point on the floor is what turns all
        // three answers to true.
        run.bigQuestCountTheme[slot] = row.areaSum - row.count;
        run.bigQuestCountGame[slot] = row.runSum - row.count;
        run.bigQuestStatusTheme[slot] = row.areaStatus;
        run.bigQuestStatusGame[slot] = row.runStatus;
        const std::string label = row.bigQuest + " floor " + std::to_string(row.floor);
        EXPECT_EQ(quests.CheckIfBigQuestCompleteFloor(player), row.floorGoal) << label;
        EXPECT_EQ(quests.CheckIfBigQuestCompleteTheme(player, false), row.areaGoal) << label;
        EXPECT_EQ(quests.CheckIfBigQuestCompleteRun(player, false), row.runGoal) << label;
    }

    // The Shopkeeper row with an empty target failed the floor. An empty target and "x" therefore
    // mean different things and must not be treated alike.
    player->bigQuest = "Shopkeeper";
    player->objectMult->NetworkbigQuestTarget1("x");
    EXPECT_TRUE(quests.CheckIfBigQuestCompleteFloor(player)) << "nothing to sell still meets the floor";
    // Without the trait, the Bouncer row failed at a count of 0. The last row left the count at 5,
    // so it goes back to 0 to show that the goal is not met by points.
    player->bigQuest = "Bouncer";
    player->statusEffects->AddTrait("Bodyguard");
    setCount(player, 0);
    EXPECT_TRUE(quests.CheckIfBigQuestCompleteFloor(player));
}

// Five chests give a total of 3, so two can stay full when the floor is done. Meeting the goal
// passes through two flags: completingBigQuestLevel rises first, then falls within 0.6 seconds as
// completedBigQuestLevel is set.
TEST_F(BigQuestTest, AThiefCountsUpToThreeEmptiedChestsAndIsToldOnceWhenTheFloorIsDone) {
    const Ref<Agent> player = startInArena("Thief");
    List<Ref<ObjectReal>> chests;
    for (int i = 0; i < 5; ++i) {
        chests.add(spawnObject("ChestBasic", at(static_cast<float>(2 + i), 2)));
        chests[i]->objectInvDatabase->ClearInventory(true);
        chests[i]->objectInvDatabase->AddItem("Banana", 1);
    }
    runFrames(3);
    for (const Ref<ObjectReal>& chest : chests) {
        EXPECT_TRUE(chest->isBigQuestObject);
        EXPECT_EQ(chest->bigQuestType, "Thief");
    }
    EXPECT_EQ(player->objectMult->bigQuestTarget1(), "x");
    EXPECT_EQ(total(player), 3) << "five chests, but three are enough";
    EXPECT_FALSE(gc->quests->CheckIfBigQuestFinishedElevator(player));

    for (int i = 0; i < 3; ++i) {
        chests[i]->objectInvDatabase->ClearInventory(true);
    }
    // Two frames are enough for the count to follow the emptied chests, and few enough to catch
    // completingBigQuestLevel while it is still raised.
    runFrames(2);
    EXPECT_EQ(count(player), 3);
    EXPECT_TRUE(player->completingBigQuestLevel);
    runFor(0.6s);
    EXPECT_TRUE(player->completedBigQuestLevel);
    EXPECT_FALSE(player->completingBigQuestLevel);
    runFor(1.2s);
    EXPECT_FALSE(player->completingBigQuestLevel) << "a floor that stays done is told once";
    EXPECT_TRUE(gc->quests->CheckIfBigQuestFinishedElevator(player));
}

// The total is worked out again from the theme while frames run and is not fixed when the floor
// starts: theme 0 asks for 3, and switching to theme 2 in the same game lowers it to 2.
TEST_F(BigQuestTest, AMafiaPlayerCountsThePeopleShakenDownAndNeedsTwoInThePark) {
    const Ref<Agent> player = startInArena("Mafia");
    gc->levelTheme = 0;
    runFrames(2);
    EXPECT_EQ(total(player), 3);
    gc->levelTheme = 2;
    const Ref<Agent> one = spawnAgent("Shopkeeper", at(3));
    const Ref<Agent> two = spawnAgent("Shopkeeper", at(-3));
    one->oma->setShookDown(true);
    runFrames(2);
    EXPECT_EQ(total(player), 2);
    EXPECT_EQ(count(player), 1);
    two->oma->setShookDown(true);
    // Longer than the two frames above, because completedBigQuestLevel follows some time after the
    // count meets the total.
    runFor(0.6s);
    EXPECT_EQ(count(player), 2);
    EXPECT_TRUE(player->completedBigQuestLevel);
}

// A floor that never had computers keeps a total of 0 and lets the player leave. Once a total of
// 100 stands and the computer is broken, the total goes to 255 and not back to 0, so broken
// computers are not taken for a floor without any.
TEST_F(BigQuestTest, AHackerWithoutComputersKeepsNoGoalAndOneWhoseComputersAreBrokenCannotReachIt) {
    const Ref<Agent> player = startInArena("Hacker");
    runFrames(12);
    EXPECT_EQ(total(player), 0);
    EXPECT_TRUE(gc->quests->CheckIfBigQuestFinishedElevator(player));

    const Ref<ObjectReal> computer = spawnObject("Computer", at(3, 2));
    player->oma->setBigQuestObjectCountTotal(100);
    runFrames(12);
    EXPECT_EQ(total(player), 100);
    computer->DestroyMe(Ref<PlayfieldObject>(player));
    runFrames(12);
    EXPECT_EQ(total(player), 255);
}

TEST_F(BigQuestTest, AGuardIsPaidOnceForEveryoneOfTheProtectedBuildingWhenTheFloorIsDone) {
    const Ref<Agent> player = startGame({.character = "Guard", .seed = "big-guard"});
    runFor(1s);
    const Ref<Agent> target = gc->agentList.find([](Ref<Agent> agent) { return agent->oma->guardTarget(); });
    ASSERT_TRUE(target) << "a floor of several buildings gets a guard target";
    EXPECT_EQ(player->objectMult->bigQuestTarget1(), "x");
    EXPECT_EQ(total(player), 99) << "no attack yet";
    // Counts the living people who share the target's starting chunk and owner, the target
    // included if its owner is not 0. Each is worth 50, so a building with four of them pays 200.
    int household = 0;
    for (const Ref<Agent>& agent : gc->agentList) {
        household += agent->startingChunk() == target->startingChunk() && agent->ownerID == target->ownerID &&
                             !agent->dead() && agent->ownerID != 0
                         ? 1
                         : 0;
    }
    const int before = cash(player);

    // Sets up an attack by hand: a sequence of one, and an attacker flagged as out to kill the
    // guard target. The total then drops from 99 to 1.
    gc->quests->numGuardSequence = 1;
    const Ref<Agent> attacker = spawnAgent("Thief", player->tr->position().xy() + Vec2(2, 0));
    attacker->guardTargetKill = true;
    EXPECT_TRUE(gc->quests->CheckIfBigQuestObject(attacker));
    runFrames(2);
    EXPECT_EQ(total(player), 1);
    EXPECT_EQ(count(player), 0);
    // No attacker is recorded for this damage and the kill still counts, so the quest goes by the
    // death and not by who caused it.
    attacker->statusEffects->ChangeHealth(-1000);
    runFor(2s);
    EXPECT_EQ(count(player), 1);
    EXPECT_TRUE(player->completedBigQuestLevel);
    EXPECT_EQ(cash(player), before + 50 * household);
    runFor(2s);
    EXPECT_EQ(cash(player), before + 50 * household) << "the reward comes once";
}

// Arcade mode is on before the chest is spawned, so the chest does not get marked.
// AddBigQuestPoints is not held back by the mode: ArrestGuilty still gives a Cop 2.
TEST_F(BigQuestTest, NothingCountsWhereBigQuestsAreOffButPointsStillAdd) {
    const Ref<Agent> player = startInArena("Thief");
    gc->arcadeMode = true;
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(3));
    EXPECT_FALSE(gc->quests->CheckIfBigQuestObject(chest));
    EXPECT_FALSE(chest->isBigQuestObject);
    player->bigQuest = "Cop";
    gc->quests->AddBigQuestPoints(player, "ArrestGuilty");
    EXPECT_EQ(count(player), 2);
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

// Each character gets a game of its own on the same seed, and half a second must be enough to fill
// in a real target. A fallback of "x" is ruled out as well as an empty name, since "x" would let a
// Shopkeeper meet the floor's goal with nothing done.
TEST_F(BigQuestTest, TheFloorChoosesWhatEachTargetQuestIsAbout) {
    for (const std::string character : {"Shopkeeper", "Wrestler", "Slavemaster", "ShapeShifter"}) {
        const Ref<Agent> player = startGame({.character = character, .seed = "big-targets"});
        runFor(0.5s);
        EXPECT_TRUE(player->setUpBigQuestDetails) << character;
        const std::string target = player->objectMult->bigQuestTarget1();
        EXPECT_FALSE(target.empty()) << character;
        EXPECT_NE(target, "x") << character;
        EXPECT_EQ(total(player), 1) << character;
        if (character == "ShapeShifter") {
            EXPECT_FALSE(player->objectMult->bigQuestTarget2().empty());
            EXPECT_NE(player->objectMult->bigQuestTarget2(), target);
        }
        EXPECT_FALSE(gc->quests->CheckIfBigQuestCompleteFloor(player)) << character;
    }
}

TEST_F(BigQuestTest, AnAssassinFindsOneTargetWithItsBodyguardsAndAScientistItsCrate) {
    const Ref<Agent> assassin = startGame({.character = "Assassin", .seed = "big-targets"});
    runFor(0.5s);
    List<Ref<Agent>> targets;
    for (const Ref<Agent>& agent : gc->agentList) {
        if (agent->oma->assassinTarget()) {
            targets.add(agent);
        }
    }
    ASSERT_EQ(targets.size(), 1);
    const Ref<Agent> target = targets[0];
    EXPECT_TRUE(target->isBigQuestObject);
    EXPECT_TRUE(gc->quests->bigQuestObjectList.contains(Ref<PlayfieldObject>(target)));
    // Bodyguards are recognised by sharing the target's gang, and the target itself is left out of
    // the number.
    const int guards =
        gc->agentList.count([&](Ref<Agent> agent) { return agent != target && agent->gang == target->gang; });
    EXPECT_TRUE(guards == 3 || guards == 4) << guards;
    EXPECT_EQ(total(assassin), 1);
    target->statusEffects->ChangeHealth(-1000);
    runFor(1s);
    EXPECT_EQ(count(assassin), 1);
    EXPECT_TRUE(assassin->completedBigQuestLevel);

    const Ref<Agent> scientist = startGame({.character = "Scientist", .seed = "big-targets"});
    runFor(0.5s);
    List<Ref<Crate>> crates;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        const Ref<Crate> crate = object.as<Crate>();
        if (crate && crate->supplyCrate() == "Scientist") {
            crates.add(crate);
        }
    }
    ASSERT_EQ(crates.size(), 1);
    EXPECT_EQ(crates[0]->scientistForBigQuest, scientist);
    EXPECT_TRUE(crates[0]->isBigQuestObject);
    EXPECT_FALSE(scientist->objectMult->bigQuestTarget1().empty());

    // The crate holds one potion or syringe, and the scientist's goal names its effect.
    const List<Shared<InvItem>>& held = crates[0]->objectInvDatabase->InvItemList;
    const auto isThing = [](const Shared<InvItem>& item) { return item && !item->invItemName.empty(); };
    ASSERT_EQ(held.count(isThing), 1);
    const InvItem& supply = *held.find(isThing);
    EXPECT_EQ(supply.invItemCount, 1);
    const std::string goal = scientist->objectMult->bigQuestTarget2();
    const std::map<std::string, std::string> potions = {
        {"Giantizer", "Giant"}, {"Shrinker", "Shrunk"}, {"RagePoison", "Enraged"}, {"ElectroPill", "ElectroTouch"}};
    // A syringe's name does not tell its effect, so the goal is compared with its first content.
    // For the other items the name decides through the table: a Shrinker must give the goal
    // Shrunk.
    if (supply.invItemName == "Syringe") {
        ASSERT_EQ(supply.contents.size(), 1);
        EXPECT_EQ(supply.contents[0], goal);
        EXPECT_TRUE(
            oneOf(goal, {"Poisoned", "RegenerateHealth", "Slow", "Fast", "Strength", "Weak", "Invincible", "Confused"}))
            << goal;
    } else {
        ASSERT_TRUE(potions.contains(supply.invItemName)) << supply.invItemName;
        EXPECT_EQ(goal, potions.at(supply.invItemName));
    }
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

// With no open ground away from water, the scientist's crate stands against a wall that has owned ground beside it,
// facing away from it, and nowhere beside a wall that closes off no one's ground.
TEST_F(BigQuestTest, AScientistsCrateWithNoOpenGroundStandsOnlyAgainstAWallBesideOwnedGround) {
    // Both passes build the same wall and differ only in the owner of the ground under it, 1 or 0,
    // so ownership alone decides whether a crate appears.
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "owned" : "no one's");
        const Ref<Agent> scientist = startInArena("Scientist");
        // Water keeps things away from its banks from the park on.
        gc->levelTheme = 2;
        const auto supplyCrates = [] {
            List<Ref<Crate>> crates;
            for (const Ref<ObjectReal>& object : gc->objectRealList) {
                const Ref<Crate> crate = object.as<Crate>();
                if (crate && !crate->destroyed() && crate->supplyCrate() == "Scientist") {
                    crates.add(crate);
                }
            }
            return crates;
        };
        // Crates that already stand are remembered, so that only those placed after the floor is
        // changed are judged.
        const List<Ref<Crate>> before = supplyCrates();
        constexpr int kWallRow = 4;
        constexpr int kGridSide = 160;
        // Floods the grid first; the loop below then dries two rows, the wall's and the one
        // beneath it, where the crate can stand.
        gc->tileInfo->forTilesInSquare(0, 0, kGridSide,
                                       [](int, int, const Shared<TileData>& tile) { tile->water = true; });
        for (int x = -kArenaRadius; x <= kArenaRadius; ++x) {
            const Vec2 spot = at(static_cast<float>(x), kWallRow);
            gc->tileInfo->GetTileData(spot + Vec2(0, -kTileSize))->water = false;
            const Shared<TileData> ground = gc->tileInfo->GetTileData(spot);
            ground->water = false;
            ground->wallMaterial = wallMaterialType::Normal;
            ground->owner = owned ? 1 : 0;
            const auto piece = makeShared<TileData>();
            piece->wallMaterial = wallMaterialType::Normal;
            piece->wallSize = {kTileSize, kTileSize};
            gc->poolsScene->SpawnWall(false, wallMaterialType::Normal, Vec3{spot, 0}, piece, -1, -1, false);
        }
        runFrames(2);
        // The quest was set up before the water and the wall were there. Clearing the flag makes
        // the next frames set it up again on the changed floor.
        scientist->setUpBigQuestDetails = false;
        runFrames(2);
        List<Ref<Crate>> placed;
        for (const Ref<Crate>& crate : supplyCrates()) {
            if (!before.contains(crate)) {
                placed.add(crate);
            }
        }
        if (!owned) {
            // The message is built only when the check fails, and then the list has an entry, so
            // placed[0] is not read from an empty list.
            EXPECT_TRUE(placed.empty()) << placed[0]->tr->position().x << ", " << placed[0]->tr->position().y;
            continue;
        }
        ASSERT_EQ(placed.size(), 1);
        // The wall is at the higher y, so facing away from it is S. The crate must stand in the
        // dry row, from row 3 up to but not including row 4.
        EXPECT_EQ(placed[0]->direction(), "S");
        EXPECT_GE(placed[0]->tr->position().y, at(0, kWallRow - 1).y);
        EXPECT_LT(placed[0]->tr->position().y, at(0, kWallRow).y);
    }
}

// The count runs on from one kill to the next: the guilty Thief gives 1, the innocent Shopkeeper
// takes 2, and 1 - 2 leaves -1. A count can thus fall below zero.
TEST_F(BigQuestTest, ACopsKillsCountForTheGuiltyAndAgainstTheInnocent) {
    const Ref<Agent> player = startInArena("Cop");
    const Ref<Agent> guilty = spawnAgent("Thief", at(3));
    guilty->oma->setMustBeGuilty(true);
    // ChangeHealth is given no attacker, so the player has to be named in these fields before the
    // health is taken.
    guilty->lastHitByAgent = player;
    guilty->justHitByAgent2 = player;
    guilty->statusEffects->ChangeHealth(-1000);
    runFrames(3);
    EXPECT_EQ(count(player), 1);

    const Ref<Agent> innocent = spawnAgent("Shopkeeper", at(-3));
    innocent->lastHitByAgent = player;
    innocent->justHitByAgent2 = player;
    innocent->statusEffects->ChangeHealth(-1000);
    runFrames(3);
    EXPECT_EQ(count(player), -1);
}

}  // namespace
}  // namespace gorvanth
