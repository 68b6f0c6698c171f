// Those who join a player as a floor begins: copies of its own character that a trait brings, a bodyguard on the first
// floor, and an empty mech for a pilot.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "level/load_level.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Matches on agentName() alone, so the player has to be left out by identity: a copy of a Wrestler
// has the same name as the Wrestler being played. An empty list means nobody else of that type is
// on the floor.
List<Ref<Agent>> othersOfType(std::string_view type, Ref<Agent> player) {
    List<Ref<Agent>> found;
    for (const auto agent : gc->agentList) {
        if (agent != player && agent->agentName() == type) {
            found.add(agent);
        }
    }
    return found;
}

TEST_F(GameTest, AFollowerTraitBringsOneOrTwoHiredCopiesOfThePlayerButNoneToAGhostOrInTheHomeBase) {
    struct Row {
        List<std::string> traits;
        bool ghost;
        const char* levelType;
        int followers;
    };
    // The last two rows take the trait that gives 2 followers in the second row and change one
    // condition each, so a 0 there comes from the ghost flag or the level type and not from the
    // trait.
    const Row rows[] = {
        {{"StartWithFollowers"}, false, "", 1},
        {{"StartWithFollowers2"}, false, "", 2},
        {{"StartWithFollowers2"}, true, "", 0},
        {{"StartWithFollowers2"}, false, "HomeBase", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("{} ghost {} '{}'", join(row.traits, "+"), row.ghost, row.levelType));
        const auto player = startInArena("Wrestler");
        for (const std::string& trait : row.traits) {
            player->statusEffects->AddTrait(trait);
        }
        player->ghost = row.ghost;
        gc->levelType = row.levelType;
        // Trait, ghost flag and level type must all be set before this call, which is the one
        // being tested and has to see the whole row.
        gc->loadLevel->SpawnEmployedAgents();
        runFor(1s);
        player->ghost = false;
        const List<Ref<Agent>> copies = othersOfType("Wrestler", player);
        // Fatal, so a wrong count ends the test and later rows don't run. With 0 expected, the
        // loop below has nothing to visit and the count is the real check.
        ASSERT_EQ(copies.size(), row.followers);
        for (const auto copy : copies) {
            EXPECT_TRUE(copy->canGoBetweenLevels);
            EXPECT_EQ(copy->following, player) << "hired";
            EXPECT_LT(distance(copy->tr->position(), player->tr->position()), 2.5F);
        }
        // The player's own tally has to agree with the agents found in the list, including 0 for
        // the ghost and the home base.
        EXPECT_EQ(player->FindNumFollowing(player), row.followers);
    }
}

// A ghost keeps its bodyguard and its mech; the bodyguard comes on the run's first floor only, unless every floor
// brings a new character.
TEST_F(GameTest, ABodyguardComesOnTheFirstFloorAndAMechPilotFindsItsEmptyMechTiedToIt) {
    struct Row {
        int floorActual;
        bool newCharacterEveryLevel;
        int bodyguards;
    };
    // The last two rows share floor 2 and differ only in the challenge, which turns 0 bodyguards
    // into 1. The row that adds the challenge comes last, so no later row runs with it.
    for (const Row row : {Row{1, false, 1}, Row{2, false, 0}, Row{2, true, 1}}) {
        SCOPED_TRACE(fmt::format("floor {} new character {}", row.floorActual, row.newCharacterEveryLevel));
        const auto player = startInArena("Soldier");
        player->statusEffects->AddTrait("Bodyguard");
        player->statusEffects->GiveSpecialAbility("MechTransform");
        player->ghost = true;
        gc->sessionDataBig->curLevelActual = row.floorActual;
        if (row.newCharacterEveryLevel) {
            gc->challenges->add("NewCharacterEveryLevel");
        }
        gc->loadLevel->SpawnEmployedAgents();
        runFor(1s);
        player->ghost = false;

        // The bodyguard is recognised by the agent type "Musician"; what marks it as a guard is
        // the flag read through oma.
        const List<Ref<Agent>> guards = othersOfType("Musician", player);
        ASSERT_EQ(guards.size(), row.bodyguards);
        for (const auto guard : guards) {
            EXPECT_TRUE(guard->oma->bodyGuarded());
            EXPECT_TRUE(guard->wontFlee);
            EXPECT_EQ(guard->following, player);
        }
        const List<Ref<Agent>> mechs = othersOfType("MechEmpty", player);
        // One mech is expected in each row, whatever the floor, unlike the bodyguard. The fatal
        // check also protects the access to mechs[0].
        ASSERT_EQ(mechs.size(), 1);
        EXPECT_EQ(mechs[0]->mechTiedToPlayer, 1);
        EXPECT_NE(mechs[0]->following, player) << "a mech is not hired";
    }
}

}  // namespace
}  // namespace gorvanth
