// The bodyguarded VIP's timings and reward, drawn in the running game.
#include <algorithm>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/physics/rigid_body.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Keeps the lowest and highest whole number seen. The limits start the wrong way round, so the
// first value added replaces both.
struct Seen {
    int low = 1 << 30;
    int high = -(1 << 30);

    void add(float value) {
        // The cast drops the fraction, so a wait of 89.9 counts as 89 and the bounds can be
        // checked as whole numbers.
        low = std::min(low, static_cast<int>(value));
        high = std::max(high, static_cast<int>(value));
    }
};

TEST_F(GameTest, ABodyguardedVIPDrawsItsWaitsNeedsAndMoneyWithinTheirBounds) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> vip = spawnAgent("UpperCruster", at(0, 1));
    vip->employer = player;
    vip->hasEmployer = true;
    runFrames(2);

    Seen fanWait;
    Seen window;
    Seen needWait;
    Seen needsTotal;
    Seen money;
    // Every pass puts the timers, the need counts and the reward back to their starting state, so
    // that a single BodyguardedUpdate draws all of them again; 300 passes give the extremes a
    // chance to appear.
    for (int draw = 0; draw < 300; ++draw) {
        vip->bodyguardedFanTime = 0;
        vip->bodyguardedFanTimeWindow = 0;
        vip->bodyguardedNeedTime = 0;
        vip->bodyguardedNeedNumber = 0;
        vip->bodyguardedNeedsTotal = 0;
        vip->bodyguardedWantsRevenge = false;
        vip->bodyguardedReward = 1;
        vip->walking = false;
        vip->inCombat = false;
        place(vip, player->tr->position().xy() + Vec2(0, 1));
        // Counted just before the update, so that a rise of exactly one shows the last item in the
        // list to be the one this draw dropped.
        const int itemsBefore = gc->itemList.size();
        vip->BodyguardedUpdate();
        fanWait.add(vip->bodyguardedFanTime);
        window.add(vip->bodyguardedFanTimeWindow);
        needWait.add(vip->bodyguardedNeedTime);
        needsTotal.add(static_cast<float>(vip->bodyguardedNeedsTotal));
        ASSERT_EQ(gc->itemList.size(), itemsBefore + 1) << "the money is dropped beside the VIP";
        const Ref<Item> dropped = gc->itemList.last();
        ASSERT_EQ(dropped->invItem->invItemName, "Money");
        money.add(static_cast<float>(dropped->invItem->invItemCount));
    }
    // Nobody follows the VIP, so its fan wait is the short one; every bound below is the last value a draw can give.
    EXPECT_GE(fanWait.low, 10);
    EXPECT_LE(fanWait.high, 89);
    EXPECT_GE(window.low, 10);
    EXPECT_LE(window.high, 19);
    EXPECT_GE(needWait.low, 30);
    EXPECT_LE(needWait.high, 74);
    // Unlike the other bounds these are exact: both 1 and 3 must actually turn up among the 300
    // draws, not merely limit them.
    EXPECT_EQ(needsTotal.low, 1);
    EXPECT_EQ(needsTotal.high, 3) << "a VIP has one to three needs";
    EXPECT_GE(money.low, 10);
    EXPECT_LE(money.high, 49);
}

TEST_F(GameTest, AVIPAsksForAToiletOnlyWhereThereIsOneAndGoesToItRatherThanToACashMachine) {
    const Ref<Agent> player = startInArena();
    const Ref<Agent> vip = spawnAgent("UpperCruster", at(-9, -9));
    vip->employer = player;
    vip->hasEmployer = true;
    // Marks the listed needs as completed, lets the wait run out in one update and returns the
    // need that opened. Listing four of the five leaves a single candidate, so the result does not
    // depend on a random pick.
    const auto openNeedWith = [&](std::initializer_list<const char*> asked) {
        vip->bodyguardedCompleted.clear();
        for (const char* need : asked) {
            vip->bodyguardedCompleted.add(need);
        }
        place(vip, at(-9, -9));
        // A sliver above zero, so that this very update takes the timer past its end.
        vip->bodyguardedNeedTime = 0.0001F;
        vip->bodyguardedNeed.clear();
        vip->BodyguardedUpdate();
        return vip->bodyguardedNeed;
    };
    const std::initializer_list<const char*> allButTheToilet = {"GetSupplies", "GetDrugs", "GetDrink", "UseATM"};

    // A cash machine far off does not stand in for a toilet.
    spawnObject("ATMMachine", at(9, 9));
    // Only the toilet is left to ask for and there is none yet, so no need opens and the string
    // stays empty.
    EXPECT_EQ(openNeedWith(allButTheToilet), "");
    spawnObject("Toilet", at(9, 8));
    EXPECT_EQ(openNeedWith(allButTheToilet), "UseToilet");
    // With the toilet completed instead, the cash machine is the one need left, and the one placed
    // earlier makes it possible.
    EXPECT_EQ(openNeedWith({"GetSupplies", "GetDrugs", "GetDrink", "UseToilet"}), "UseATM");

    // With the need open, the nearer cash machine is passed over for the toilet.
    spawnObject("ATMMachine", at(9, -8));
    // From the VIP at (9, -9) the cash machine is one tile away and this toilet three. The earlier
    // toilet at (9, 8) is 17 tiles off, so the job must also pick the nearer of the two toilets.
    const Ref<ObjectReal> toilet = spawnObject("Toilet", at(9, -6));
    place(vip, at(9, -9));
    vip->bodyguardedNeed = "UseToilet";
    // Sets up a need that is already open: the timer is just below zero, while the annoyance
    // threshold of -50 is still far off.
    vip->bodyguardedNeedTime = -1;
    vip->bodyguardedAnnoyThresholdTime = -50;
    vip->bodyguardedFilledNeed = false;
    vip->bodyguardedDisobey = 0;
    vip->BodyguardedUpdate();
    EXPECT_TRUE(vip->bodyguardedFilledNeed);
    EXPECT_EQ(vip->jobCode, jobType::UseToilet);
    EXPECT_EQ(vip->assignedObject, toilet);
}

TEST_F(GameTest, AFirefighterOutdoorsGetsOneArsonistFromTheBystandersWithinFiveUnitsAndThenAPause) {
    const Ref<Agent> player = startInArena("Firefighter");
    // Positions are in tiles of 0.64 units, so measured from at(0) this bystander is 1.92 units
    // away and the other 5.12, just outside the five-unit reach.
    const Ref<Agent> near = spawnAgent("Slum", at(3));
    const Ref<Agent> far = spawnAgent("Slum", at(-8));
    for (const Ref<Agent>& bystander : {near, far}) {
        bystander->rigidBody2D->setSimulated(false);
    }
    // The run's mission asks for the first arsonist at once, rather than after its pause at the start of a floor.
    player->needArsonist = 1;
    player->arsonistAppearance = 0;
    // Physics is off for both bystanders, so neither is pushed across the five-unit line while
    // this runs.
    runFor(5.5s);
    ASSERT_TRUE(near->arsonist) << "the only bystander nearer than five units";
    EXPECT_FALSE(far->arsonist);
    EXPECT_TRUE(near->activeArsonist);
    EXPECT_TRUE(near->noEnforcerAlert);
    EXPECT_TRUE(near->oma->mustBeGuilty());
    EXPECT_TRUE(near->isBigQuestObject);
    EXPECT_TRUE(gc->quests->bigQuestObjectList.contains(near));
    EXPECT_TRUE(near->showBigQuestMarker) << "a firefighter sees the arsonist on the map";
    const Shared<InvItem> firebombs = near->inventory->FindItem("MolotovCocktail");
    // Stops the test here if the item is absent, since the next line reads through the pointer.
    ASSERT_TRUE(firebombs);
    EXPECT_EQ(firebombs->invItemCount, 3);
    EXPECT_EQ(player->needArsonist, 2);
    // The new pause is at least 30 and may have been running down for up to the 5.5 seconds just
    // played, so as little as 24.5 can be left.
    EXPECT_GE(player->arsonistAppearance, 30 - 5.5F);
    EXPECT_LT(player->arsonistAppearance, 75);

    // The next may appear only after the pause, however near.
    place(far, player->tr->position().xy() + Vec2(1, 0));
    // Even the shortest pause, with 24.5 left, still has 14.5 to go after these ten seconds.
    runFor(10s);
    EXPECT_FALSE(far->arsonist);
    // Ends the pause by hand. The first bystander is an arsonist already, so the second is the one
    // to be chosen, and needArsonist moves from 2 to 3.
    player->arsonistAppearance = 0;
    runFor(5.5s);
    EXPECT_TRUE(far->arsonist);
    EXPECT_EQ(player->needArsonist, 3);
}

}  // namespace
}  // namespace gorvanth
