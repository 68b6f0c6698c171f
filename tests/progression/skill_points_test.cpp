/*
 * Tests how awards and penalties change the player's skill points, and what a gained level brings
 * with it. AddPoints() takes an award's name and its effect shows up only after some frames, so
 * each check runs time first. Points and levels are kept in the session data, while nuggets belong
 * to the lasting data and survive a restart.
 */
#include "progression/skill_points.h"

#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/scene/frame.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class SkillPointsTest : public GameTest {
protected:
    int points() const { return gc->sessionData->skillPoints[1]; }
    int level() const { return gc->sessionData->skillLevel[1]; }
};

TEST_F(SkillPointsTest, AThousandPointsGiveLevelTwoFullHealthAndThreeNuggets) {
    const Ref<Agent> player = startInArena();
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(points(), 0);
    const int nuggets = gc->sessionDataBig->nuggets;
    // Lowered so that the refill on gaining a level can be seen.
    player->health = 20;
    player->skillPoints->AddPoints("KilledRobot");
    runFor(1s);
    EXPECT_EQ(points(), 1000);
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(gc->sessionData->levelsGained[1], 1);
    EXPECT_EQ(player->health, player->healthMax);
    EXPECT_EQ(gc->sessionDataBig->nuggets, nuggets + 3);
    // The flag is raised only for a while; after a second of frames it has dropped again.
    EXPECT_FALSE(player->skillPoints->justGainedLevel);

    // However large, one award raises one level; a penalty never takes one away.
    player->skillPoints->AddPoints("BigQuestBonusGame");
    player->skillPoints->AddPoints("BigQuestBonusGame");
    player->skillPoints->AddPoints("BigQuestBonusGame");
    runFor(1s);
    // 1000 and three bonuses of 1000 each. That is short of the 6000 at which level 3 ends.
    EXPECT_EQ(points(), 4000);
    EXPECT_EQ(level(), 3);
    gc->sessionData->skillPoints[1] = 3010;
    // This penalty costs 100 on the first floor, which would leave 2910. The loss stops at 3000,
    // the lower bound of level 3, so only 10 points go.
    player->skillPoints->AddPoints("ShakedownFailPoints");
    runFor(1s);
    EXPECT_EQ(points(), 3000);
    EXPECT_EQ(level(), 3);

    // The purse is in the unlock file: a new start of the program on the same data folder finds the nuggets.
    const int purse = gc->sessionDataBig->nuggets;
    EXPECT_GE(purse, nuggets + 3);
    // Leaves time for the purse to reach the unlock file before resetEngine() ends the running
    // game.
    runFor(1s);
    resetEngine();
    startInArena();
    EXPECT_EQ(gc->sessionDataBig->nuggets, purse);
}

TEST_F(SkillPointsTest, AwardsGrowWithTheFloorAndWithTraits) {
    const Ref<Agent> player = startInArena();
    // Each row names an award, its extra number, the floor, the traits and the expected change.
    // The floor enlarges penalties as well as gains: 100 becomes 130 on floor 5, and -100 becomes
    // -130. MoreSkillPoints raises gains only, so -100 stays -100. LessArrestXPLoss halves a loss:
    // StealPointsNegative with 3 costs the Law 30, hence -15, while without the Law the same award
    // gives 30, or 39 with MoreSkillPoints. Unknown names and extra numbers outside an award's
    // range give 0.
    const struct {
        std::string pointsType;
        int extraNum;
        int floor;
        std::vector<std::string> traits;
        int expected;
    } cases[] = {
        {"NoKillBonus", 1, 1, {}, 100},
        {"NoKillBonus", 1, 5, {}, 130},
        {"NoKillBonus", 1, 20, {}, 212},
        {"ShakedownFailPoints", 1, 5, {}, -130},
        {"KnockOutPoints", 1, 1, {"MoreSkillPoints", "MoreSkillPoints2"}, 145},
        {"ShakedownFailPoints", 1, 1, {"MoreSkillPoints"}, -100},
        {"StealPoints", 3, 1, {}, 30},
        {"FreedSlave", 2, 1, {}, 100},
        {"CompleteMission", 0, 1, {}, 0},
        {"CompleteMission", 6, 1, {}, 0},
        {"StealPoints", 4, 1, {}, 0},
        {"Joke", 0, 1, {}, 0},
        {"NoSuchAward", 1, 1, {}, 0},
        // Harm to the innocent costs the Law points, less with the lighter trait and none with the better one.
        {"KillPointsInnocent", 1, 1, {}, 10},
        {"KillPointsInnocent", 1, 1, {"TheLaw"}, -40},
        {"KillPointsInnocent", 1, 1, {"TheLaw", "LessArrestXPLoss"}, -20},
        {"KillPointsInnocent", 1, 1, {"TheLaw", "NoArrestXPLoss"}, 0},
        {"KillPointsInnocent", 1, 1, {"TheLaw", "NoStealPenalty"}, -40},
        {"ArrestedPointsInnocent", 1, 5, {"TheLaw", "MoreSkillPoints"}, -104},
        {"IndirectlyKillInnocent", 1, 1, {"TheLaw", "LessArrestXPLoss"}, -15},
        {"PickpocketPoints", 1, 1, {"TheLaw"}, -15},
        {"PickpocketPoints", 1, 1, {"TheLaw", "NoStealPenalty"}, 15},
        {"StealPointsNegative", 2, 1, {"TheLaw"}, -20},
        {"StealPointsNegative", 3, 1, {"TheLaw", "LessArrestXPLoss"}, -15},
        {"StealPointsNegative", 3, 1, {"MoreSkillPoints"}, 39},
        {"StealPointsNegative", 4, 1, {}, 0},
        {"FreedPrisoner", -2, 1, {"MoreSkillPoints"}, -40},
    };
    for (const auto& award : cases) {
        // Starting at 500 on level 1 leaves room both ways: the largest loss, 130, stays above
        // zero and the largest gain, 212, below the 1000 of level 2, so neither a bound nor a new
        // level disturbs the difference.
        gc->sessionData->skillPoints[1] = 500;
        gc->sessionData->skillLevel[1] = 1;
        gc->sessionDataBig->curLevelEndless = award.floor;
        // Straight into the list, since adding an upgrade takes its base away.
        for (const std::string& name : award.traits) {
            auto trait = makeShared<Trait>();
            trait->traitName = name;
            player->statusEffects->TraitList.add(trait);
        }
        player->skillPoints->AddPoints(award.pointsType, award.extraNum);
        runFor(500ms);
        EXPECT_EQ(points() - 500, award.expected) << award.pointsType << " on floor " << award.floor;
        // The player is shared by all rows, so traits left in the list would alter the next row's
        // result.
        player->statusEffects->TraitList.clear();
    }
}

TEST_F(SkillPointsTest, QuickGameLevelsComeSooner) {
    startInArena("Soldier", {.mutators = {"QuickGame"}});
    const SkillPoints& rule = *gc->playerAgent->skillPoints;
    // The argument is the level being left: 800 points end level 1 here, against 1000 in the
    // normal game.
    EXPECT_EQ(rule.findLevelThreshold(1), 800);
    EXPECT_EQ(rule.findLevelThreshold(4), 8000);
    // The threshold is worked out anew from the active challenges on each call, so removing one
    // takes effect at once, without a new run.
    gc->challenges->remove("QuickGame");
    EXPECT_EQ(rule.findLevelThreshold(0), 0);
    EXPECT_EQ(rule.findLevelThreshold(3), 6000);
}

}  // namespace
}  // namespace gorvanth
