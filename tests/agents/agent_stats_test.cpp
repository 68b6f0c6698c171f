// The four stats and what follows from them: maximum health, top speed, the speed of the moment, operating times and
// the categories that trait offers lean toward.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "world/tiles/tile_data.h"

namespace gorvanth {
namespace {

// Sets stats, flags, traits and challenges by hand and checks the figures worked out from them.
// The fixture supplies a player and an ordinary person, because several rules treat the two
// differently. Many cases run on the same agent one after another, so each must undo what it
// raised, or an earlier rule would decide a later case. The last test starts its own session,
// since its challenge has to be in force when the followers spawn.
class AgentStatsTest : public GameTest {
protected:
    Ref<Agent> player = startInArena("Soldier");
    // Declared after player because members are initialised in that order, and the arena must be
    // running before anyone is spawned into it.
    Ref<Agent> person = spawnAgent("Slum", at(3));

    static void setChallenges(std::initializer_list<const char*> names) {
        // The list is replaced and not added to, so a call with no names switches every challenge
        // off.
        gc->challenges->clear();
        for (const char* name : names) {
            gc->challenges->add(name);
        }
    }

    // Covers every flag that the endurance table raises. A flag added to that table has to be
    // cleared here too, or it leaks into later rows for the same agent.
    static void clearHealthFlags(Agent& agent) {
        agent.normalEndurance = false;
        agent.halfEndurance = false;
        agent.halfEndurancePlus = false;
        agent.halfEndurancePlus2 = false;
        agent.halfEndurancePlus3 = false;
        agent.mechEmpty = false;
        agent.possessing = false;
        agent.isBackup = false;
    }
};

TEST_F(AgentStatsTest, EnduranceGivesMaximumHealthByKindOfAgentFlagAndChallenge) {
    enum class Who { Person, Player };
    const struct {
        Who who;
        int endurance;
        // Names the one flag to raise on the agent, or is null when the row wants none.
        bool Agent::* flag;
        std::initializer_list<const char*> challenges;
        float healthMax;
    } cases[] = {
        // An ordinary person has a third of the base, a third of that again when everyone hates the players.
        {Who::Person, 1, nullptr, {}, 33},
        {Who::Person, 1, nullptr, {"EveryoneHatesYou"}, 11},
        {Who::Person, 1, nullptr, {"EveryoneHatesYou", "LowHealth"}, 8},
        {Who::Person, 90, nullptr, {}, 1000},
        {Who::Person, 1, &Agent::isBackup, {}, 100},
        {Who::Person, 3, &Agent::normalEndurance, {}, 140},
        // The follower flags divide the base instead; halves go to the even neighbour.
        {Who::Person, 2, &Agent::halfEndurance, {}, 60},
        {Who::Person, 3, &Agent::halfEndurancePlus, {}, 93},
        {Who::Person, 3, &Agent::halfEndurancePlus, {"EveryoneHatesYou"}, 46},
        {Who::Person, 3, &Agent::halfEndurancePlus2, {}, 108},
        {Who::Person, 3, &Agent::halfEndurancePlus3, {}, 122},
        {Who::Person, 0, &Agent::mechEmpty, {}, 80},
        {Who::Player, 0, nullptr, {}, 80},
        {Who::Player, 0, nullptr, {"LowHealth"}, 20},
        {Who::Player, 90, nullptr, {}, 3000},
        {Who::Player, 3, &Agent::possessing, {}, 47},
        {Who::Player, 3, &Agent::possessing, {"HalfHealth"}, 140},
    };
    for (const auto& row : cases) {
        Agent& agent = row.who == Who::Player ? *player : *person;
        // Has to come before the row's own flag is raised, since it would wipe it.
        clearHealthFlags(agent);
        if (row.flag != nullptr) {
            agent.*row.flag = true;
        }
        setChallenges(row.challenges);
        // Above the highest maximum in the table, 3000, so every row makes SetEndurance cut health
        // down.
        agent.health = 5000;
        agent.SetEndurance(row.endurance);
        EXPECT_FLOAT_EQ(agent.healthMax, row.healthMax) << agent.debugName() << " endurance " << row.endurance;
        EXPECT_FLOAT_EQ(agent.health, row.healthMax) << "health never stays above the new maximum";
    }
    clearHealthFlags(*person);
    setChallenges({});
    person->health = 10;
    // Endurance 3 stands for 140, and an ordinary person gets a third of it, which is still well
    // above 10.
    person->SetEndurance(3);
    EXPECT_FLOAT_EQ(person->health, 10) << "health below the maximum is left alone";
}

TEST_F(AgentStatsTest, TopSpeedFollowsTheSpeedStatEffectsTraitsAndLowHealth) {
    StatusEffects& effects = *player->statusEffects;
    player->SetSpeed(1);
    EXPECT_EQ(player->speedMax, 2000);
    player->SetSpeed(90);
    EXPECT_EQ(player->speedMax, 500);

    effects.AddTrait("RollerSkates");
    effects.AddStatusEffect("Fast");
    player->SetSpeed(1);
    EXPECT_EQ(player->speedMax, 2400);
    // No SetSpeed follows: adding the effect must itself bring speedMax from 2400 down to 1600,
    // with Fast still in force.
    effects.AddStatusEffect("Slow");
    ASSERT_TRUE(effects.hasStatusEffect("Fast"));
    EXPECT_EQ(player->speedMax, 1600);
    // Cleared so that the figures below start from the plain speed stat, which is 1750 at 0.
    effects.RemoveAllStatusEffects(false);
    effects.RemoveTrait("RollerSkates");

    player->SetSpeed(0);
    effects.AddTrait("FastWhenHealthLow");
    // Health is written straight to the fields from here on, so FindSpeed is asked directly and
    // speedMax is not relied on.
    player->healthMax = 100;
    player->health = 26;
    EXPECT_EQ(player->FindSpeed(), 1750) << "no boost above a quarter of the maximum";
    player->health = 25;
    EXPECT_EQ(player->FindSpeed(), 1750) << "the boost starts at nothing";
    // Halfway from 25 down to 0 the factor is halfway from 1 to 2.5: 1750 times 1.75 is 3062.5,
    // returned as the whole number 3062.
    player->health = 12.5F;
    EXPECT_EQ(player->FindSpeed(), 3062);
    player->health = 0;
    EXPECT_EQ(player->FindSpeed(), 4375) << "two and a half times at no health";
    player->ghost = true;
    EXPECT_EQ(player->FindSpeed(), 1750) << "a ghost with no health gets no boost";
    player->ghost = false;

    // Health is still 0, which alone would give 4375, so paralysis must override the boost.
    effects.AddStatusEffect("Paralyzed");
    EXPECT_EQ(player->FindSpeed(), 0);
}

TEST_F(AgentStatsTest, TheSpeedOfTheMomentTakesTheFirstRuleThatApplies) {
    Agent& agent = *person;
    agent.speedMax = 2000;
    agent.mostRecentGoalCode = goalType::Wander;
    // The speed of the moment is a hundredth of the top speed when no other rule applies: 2000
    // gives 20.
    EXPECT_FLOAT_EQ(agent.GetCurSpeed(), 20);

    agent.specialWalkSpeed = 500;
    EXPECT_FLOAT_EQ(agent.GetCurSpeed(), 20) << "the special walk is only for two goals";
    agent.mostRecentGoalCode = goalType::WanderFar;
    // The special walk is scaled in the same way, 500 giving 5, and takes the place of the top
    // speed.
    EXPECT_FLOAT_EQ(agent.GetCurSpeed(), 5);
    agent.specialWalkSpeed = 0;

    agent.mostRecentGoalCode = goalType::IceSkate;
    // The tile belongs to the world and not to the agent, so its state is remembered and put back.
    const bool wasIce = agent.curTileData->ice;
    agent.curTileData->ice = true;
    EXPECT_FLOAT_EQ(agent.GetCurSpeed(), 7);
    agent.dizzy = true;
    EXPECT_FLOAT_EQ(agent.GetCurSpeed(), 2) << "dizziness is asked before the ice";
    agent.dizzy = false;
    agent.curTileData->ice = wasIce;
    agent.mostRecentGoalCode = goalType::Wander;

    // From here each condition is raised alone and dropped again, because the first rule that
    // applies would hide the ones after it.
    agent.tempDontMove = true;
    EXPECT_FLOAT_EQ(agent.GetCurSpeed(), 0);
    agent.tempDontMove = false;
    agent.hasArrestingAgent = true;
    EXPECT_FLOAT_EQ(agent.GetCurSpeed(), 4);
    agent.hasArrestingAgent = false;
    agent.objectMult->chargingSpecialLunge = true;
    EXPECT_FLOAT_EQ(agent.GetCurSpeed(), 10);
    agent.objectMult->chargingSpecialLunge = false;

    agent.setUnderWater(true);
    EXPECT_FLOAT_EQ(agent.GetCurSpeed(), 12);
    // Passing true leaves the water out of account, so the full 20 comes back instead of 12.
    EXPECT_FLOAT_EQ(agent.GetCurSpeed(true), 20);
    agent.setUnderWater(false);

    player->speedMax = 2000;
    player->tempDontMove = true;
    EXPECT_FLOAT_EQ(player->GetCurSpeed(), 20) << "a player walks on through a stand-still meant for others";
    player->tempDontMoveIncludingPlayer = true;
    EXPECT_FLOAT_EQ(player->GetCurSpeed(), 0);
}

TEST_F(AgentStatsTest, OperatingFromAfarTakesFixedTimesAndBothOperatingTraitsApply) {
    StatusEffects& effects = *player->statusEffects;
    EXPECT_FLOAT_EQ(player->FindOperatingTime({}, 3), 3);
    player->interactionHelper->interactingFar = true;
    // From afar the 3 passed in no longer comes back; a fixed time stands in its place.
    EXPECT_FLOAT_EQ(player->FindOperatingTime({}, 3), 5);
    player->interactingUsingItem = give(player, "HackingTool");
    effects.AddTrait("OperateQuickly");
    effects.AddTrait("OperateSlowly");
    // The result is worked out in floating point, so a small tolerance is allowed around 1.4.
    EXPECT_NEAR(player->FindOperatingTime({}, 3), 1.4F, 1e-5F);
}

TEST_F(AgentStatsTest, CategoriesAreTheThreeBestCountedWithTiesToTheShuffle) {
    Agent& agent = *person;
    agent.statusEffects->TraitList.clear();
    agent.specialAbility.clear();
    // A stat of 1 adds nothing to any category, so with no traits and no ability all three places
    // stay empty.
    agent.strengthStatMod = agent.enduranceStatMod = agent.accuracyStatMod = agent.speedStatMod = 1;
    agent.FindCategories();
    EXPECT_EQ(agent.category1, "");
    EXPECT_EQ(agent.category2, "");
    EXPECT_EQ(agent.category3, "");

    // Speed puts Movement alone in front, while Melee, Stealth and Trade tie for the two places
    // left.
    agent.speedStatMod = 3;
    agent.strengthStatMod = 2;
    agent.specialAbility = "StealingGlove";
    List<std::string> seconds;
    // One draw cannot show that ties vary. If the three were equally likely, twelve draws would
    // all agree on second place about once in 177147 runs.
    for (int draw = 0; draw < 12; ++draw) {
        agent.FindCategories();
        EXPECT_EQ(agent.category1, "Movement");
        for (const std::string& tied : {agent.category2, agent.category3}) {
            EXPECT_TRUE(oneOf(tied, {"Melee", "Stealth", "Trade"})) << tied;
        }
        EXPECT_NE(agent.category2, agent.category3);
        // Each name is kept once, so the size counts different outcomes and not draws.
        if (!seconds.contains(agent.category2)) {
            seconds.add(agent.category2);
        }
    }
    EXPECT_GT(seconds.size(), 1) << "ties go to whichever came first in the shuffle";

    agent.setInitialCategories = true;
    // The speed that earned Movement its place is taken away, so only the flag can keep it there.
    agent.speedStatMod = 0;
    agent.FindCategories();
    EXPECT_EQ(agent.category1, "Movement") << "categories fixed by the agent type stay";
}

// Endurance 3 stands for 140, which the challenge halves to 70. A leader's trait replaces that
// half with a milder cut, giving the same 108 and 122 as halfEndurancePlus2 and halfEndurancePlus3
// do in the endurance table.
TEST_F(GameTest, UnderHalfHealthALeadersHealthTraitStillRaisesItsFollowers) {
    const Ref<Agent> player = startInArena("Soldier", {.mutators = {"HalfHealth"}});
    const struct {
        const char* trait;
        float healthMax;
    } cases[] = {
        {nullptr, 70},
        {"FollowersExtraHealth", 108},
        {"FollowersExtraHealth2", 122},
    };
    float east = 2;
    for (const auto& row : cases) {
        if (row.trait != nullptr) {
            // Given before the follower joins, because joining is the moment at which the
            // follower's maximum is worked out.
            player->statusEffects->AddTrait(row.trait);
        }
        const Ref<Agent> follower = spawnAgent("Soldier", at(east++));
        ASSERT_TRUE(follower->halfEndurance) << "the challenge halves everyone but the players";
        // Only the stat is written, without SetEndurance, so the new maximum has to come from
        // JoinParty.
        follower->enduranceStatMod = 3;
        follower->relationships->JoinParty(player);
        EXPECT_FLOAT_EQ(follower->healthMax, row.healthMax) << (row.trait != nullptr ? row.trait : "no trait");
        if (row.trait != nullptr) {
            // Taken away again so that the next row is tried with its own trait alone.
            player->statusEffects->RemoveTrait(row.trait);
        }
    }
}

}  // namespace
}  // namespace gorvanth
