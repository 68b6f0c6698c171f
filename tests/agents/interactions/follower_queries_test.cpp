// The follower limits and the menu's understanding rule, in the running game.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Tests follower limits, the filtering of menu buttons and who can be shaken down, using agents
// spawned in an arena. The limit test walks a table of trait, follower count, options and expected
// answer with one shared player, so each row has to set up its own followers and take its trait
// off again. The other two tests set agent fields directly instead of holding a real talk, then
// read the button lists or the yes-or-no answer.
struct LimitCase {
    const char* trait;
    int followers;
    FollowerLimitOptions options;
    bool allowed;
};

TEST_F(GameTest, EachFollowerTraitHasItsOwnLimitAndSwappingAllowsOneMore) {
    const LimitCase cases[] = {
        {"", 0, {}, true},
        {"", 1, {}, false},
        {"", 1, {.swappingFollowers = true}, true},
        {"NoFollowers", 0, {}, false},
        {"NoFollowers", 0, {.atLeastOne = true}, true},
        {"MoreFollowers", 2, {}, true},
        {"MoreFollowers", 3, {}, false},
        {"MoreFollowers", 3, {.swappingFollowers = true}, true},
        {"ZombieArmy", 4, {}, true},
        {"ZombieArmy", 5, {}, false},
        {"ZombieArmy", 5, {.swappingFollowers = true}, true},
        {"ZombieArmy", 6, {.swappingFollowers = true}, false},
    };
    const Ref<Agent> player = startInArena("Soldier");
    List<Ref<Agent>> crowd;
    // Six agents cover the largest row, ZombieArmy with 6 followers.
    for (int i = 0; i < 6; ++i) {
        crowd.add(spawnAgent("Hobo", at(static_cast<float>(i - 3), 3)));
    }
    for (const LimitCase& row : cases) {
        const std::string trait = row.trait;
        if (!trait.empty()) {
            player->statusEffects->AddTrait(trait);
        }
        // Rewrites both fields on the whole crowd, so nobody is left over from the row before:
        // with 2 followers, agents 0 and 1 follow and 2 to 5 are reset.
        for (int i = 0; i < crowd.size(); ++i) {
            crowd[i]->hasFollowing = i < row.followers;
            crowd[i]->following = i < row.followers ? player : Ref<Agent>();
        }
        ASSERT_EQ(player->FindNumFollowing(player), row.followers);
        EXPECT_EQ(player->CanHaveMoreFollowers(false, row.options), row.allowed) << trait << " with " << row.followers;
        // A trait left on would also count in the next row.
        if (!trait.empty()) {
            player->statusEffects->RemoveTrait(trait);
        }
    }
}

TEST_F(GameTest, SomeoneWhoCannotBeUnderstoodOffersOnlyTheMissionFaceToFace) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> gorilla = spawnAgent("Gorilla", at(2));
    AgentInteractions& menu = *gorilla->agentInteractions;
    menu.mostRecentAgent = gorilla;
    menu.mostRecentInteractingAgent = player;
    gorilla->buttons.clear();
    gorilla->buttonPrices.clear();
    gorilla->buttonsExtra.clear();
    menu.AddButton("Hire", 30);
    menu.AddButton("Quest", "(2)");
    // Set only after Hire was turned away, so the same pair is judged first face to face and then
    // from afar.
    player->interactionHelper->interactingFar = true;
    menu.AddButton("Follow", 6666);
    // The three lists stay parallel: Quest came with a text and no price and holds 0 and "(2)",
    // Follow holds 6666 and an empty text.
    EXPECT_EQ(gorilla->buttons, List<std::string>({"Quest", "Follow"}));
    EXPECT_EQ(gorilla->buttonPrices, List<int>({0, 6666}));
    EXPECT_EQ(gorilla->buttonsExtra, List<std::string>({"(2)", ""}));
}

TEST_F(GameTest, AShopCanBeShakenDownOnceAndADealerEvenWithoutAShop) {
    startInArena("Soldier");
    const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", at(2));
    const Ref<Agent> partner = spawnAgent("Shopkeeper", at(-2));
    const Ref<Agent> dealer = spawnAgent("DrugDealer", at(0, 2));
    const Ref<Agent> hobo = spawnAgent("Hobo", at(0, -2));
    EXPECT_FALSE(shopkeeper->CanShakeDown()) << "a shopkeeper who owns nothing has nothing to give";
    EXPECT_TRUE(dealer->CanShakeDown());
    shopkeeper->ownerID = 7;
    partner->ownerID = 7;
    // The hobo gets the same owner number, so its refusal comes from its trade and not from
    // lacking a shop.
    hobo->ownerID = 7;
    EXPECT_TRUE(shopkeeper->CanShakeDown());
    EXPECT_FALSE(hobo->CanShakeDown()) << "not a trade that pays";
    // The mark is set on the partner alone; it reaches the shopkeeper because both carry owner 7.
    partner->oma->setShookDown(true);
    EXPECT_FALSE(shopkeeper->CanShakeDown()) << "the shop was shaken down already";
    dealer->setDead(true);
    EXPECT_FALSE(dealer->CanShakeDown());
}

}  // namespace
}  // namespace gorvanth
