// What a player takes from one floor to the next: reloaded guns, a growing debt and at most five followers.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "core/random_list.h"
#include "core/random_selection.h"
#include "effects/status_effects.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Sets up players, followers and random bags on one floor, calls goToNextFloor and checks what
// arrives. The change of floor gives the tests a new player to look at, so they take the returned
// one, or ask gc again, before they check anything. Followers are recognised by their employer
// being that new player, counted over gc->agentList. Most tests then let some time run so that the
// new floor has settled.
TEST_F(GameTest, ATraitReloadsGunsOnTheNextFloorAndADebtGrows) {
    struct Case {
        std::string trait;
        int before;
        int after;
    };
    // The first trait adds 4 rounds: 2 becomes 6, while 10 stops at the magazine's 12 instead of
    // reaching 14. The second trait adds 7, so 2 becomes 9.
    for (const Case& each : {Case{"ReloadWeaponsNewLevel", 2, 6}, Case{"ReloadWeaponsNewLevel", 10, 12},
                             Case{"ReloadWeaponsNewLevel2", 2, 9}}) {
        Ref<Agent> player = startInArena("Soldier");
        player->statusEffects->AddTrait(each.trait);
        player->statusEffects->AddStatusEffect("InDebt");
        const Shared<InvItem> gun = give(player, "Shotgun");
        // The expected counts hold for a magazine of 12, so a changed gun stops the test here and
        // not with a puzzling number below.
        ASSERT_EQ(gun->maxAmmo, 12);
        gun->invItemCount = each.before;

        player = goToNextFloor();
        runFrames(5);
        const Shared<InvItem> carried = player->inventory->FindItem("Shotgun");
        ASSERT_TRUE(carried) << each.trait;
        EXPECT_EQ(carried->invItemCount, each.after) << each.trait << " " << each.before;
        // The debt is replaced by its next stage, not joined by it, hence the check that the first
        // stage is gone.
        EXPECT_TRUE(player->statusEffects->hasStatusEffect("InDebt2")) << each.trait;
        EXPECT_FALSE(player->statusEffects->hasStatusEffect("InDebt")) << each.trait;
    }
}

TEST_F(GameTest, OfSixFollowersFiveComeAlong) {
    Ref<Agent> player = startInArena("Soldier");
    for (int index = 0; index < 6; ++index) {
        // The six stand side by side at x from -3 to 2, so none is spawned on top of another.
        const Ref<Agent> follower = spawnAgent("Worker", at(static_cast<float>(index) - 3, 3));
        follower->employer = player;
        follower->hasEmployer = true;
        // All six have the permission to leave, so the limit on their number is what holds the
        // sixth back.
        follower->canGoBetweenLevels = true;
    }
    player = goToNextFloor();
    runFor(1s);
    // The lambda holds player by reference and so compares with the player of the new floor;
    // followers tied to the old one would not count.
    const int following =
        gc->agentList.count([&](Ref<Agent> agent) { return agent->hasEmployer && agent->employer == player; });
    EXPECT_EQ(following, 5);
}

TEST_F(GameTest, EachOfTwoPlayersTakesTheirOwnStateAndFollowerToTheNextFloor) {
    struct Mark {
        float health;
        int accuracy;
        std::string item;
        std::string trait;
        std::string hair;
    };
    // The two marks differ in each field, so a value that lands on the wrong player shows up
    // whichever field it is.
    const Mark marks[] = {{31, 1, "Banana", "Likeable", "Red"}, {47, 4, "Wrench", "Unlikeable", "Blue"}};
    startGame({.seed = "carry", .players = 2});
    for (int number = 1; number <= 2; ++number) {
        const Ref<Agent> player = gc->player(number);
        const Mark& mark = marks[number - 1];
        player->health = mark.health;
        player->SetAccuracy(mark.accuracy);
        give(player, mark.item);
        player->statusEffects->AddTrait(mark.trait);
        player->agentHitboxScript->hairColorName = mark.hair;
    }
    // Debt and hire go to the second player alone, which lets the checks at the end show that
    // neither spills over to the first.
    gc->player(2)->statusEffects->AddStatusEffect("InDebt");
    const Ref<Agent> hired = spawnAgent("Worker", gc->player(2)->node()->position().xy() + Vec2(1, 0));
    hired->SetEmployer(gc->player(2));
    hired->canGoBetweenLevels = true;

    goToNextFloor();
    runFor(1s);
    for (int number = 1; number <= 2; ++number) {
        const Ref<Agent> player = gc->player(number);
        const Mark& mark = marks[number - 1];
        // The index picks the other player's mark: number 1 gives marks[1], number 2 gives
        // marks[0].
        const Mark& other = marks[2 - number];
        SCOPED_TRACE(number);
        EXPECT_EQ(player->health, mark.health);
        EXPECT_EQ(player->accuracyStatMod, mark.accuracy);
        const Shared<InvItem> carried = player->inventory->FindItem(mark.item);
        ASSERT_TRUE(carried);
        // Finding the item is not enough. Its links must lead to the new agent, the new inventory
        // and this player's own interface, not to those of the last floor or of the partner.
        EXPECT_TRUE(carried->agent == player);
        EXPECT_TRUE(carried->database == player->inventory);
        EXPECT_TRUE(carried->invInterface == gc->mainGUIOf(number)->invInterface);
        EXPECT_FALSE(player->inventory->HasItem(other.item));
        EXPECT_TRUE(player->statusEffects->hasTrait(mark.trait));
        EXPECT_FALSE(player->statusEffects->hasTrait(other.trait));
        EXPECT_EQ(player->agentHitboxScript->hairColorName, mark.hair);
    }
    EXPECT_TRUE(gc->player(2)->statusEffects->hasStatusEffect("InDebt2"));
    EXPECT_FALSE(gc->player(1)->statusEffects->hasStatusEffect("InDebt2"));
    // The player is looked up again for each agent, so the count goes by whoever holds that number
    // on the new floor.
    const auto employedBy = [](int number) {
        return gc->agentList.count([&](Ref<Agent> agent) { return agent->employer == gc->player(number); });
    };
    EXPECT_EQ(employedBy(1), 0);
    EXPECT_EQ(employedBy(2), 1);
}

TEST_F(GameTest, AKeyStaysOnItsFloorAndLeavesItsPlaceInTheInventoryEmpty) {
    Ref<Agent> player = startGame({.character = "Soldier"});
    give(player, "Key");
    give(player, "Banana", 2);
    const List<Shared<InvItem>>& items = player->inventory->InvItemList;
    const int key = items.findIndex([](const Shared<InvItem>& item) { return item->invItemName == "Key"; });
    ASSERT_GE(key, 0);
    // The banana sits right behind the key, so closing the gap would move it to the key's index
    // and be noticed below.
    ASSERT_EQ(items[key + 1]->invItemName, "Banana");

    player = goToNextFloor();
    runFor(1s);
    // The list is taken afresh from the new player, while the index comes from the old one,
    // because places must not shift. An empty place is an item with an empty name, not a null
    // entry.
    const List<Shared<InvItem>>& carried = player->inventory->InvItemList;
    EXPECT_TRUE(carried[key]->invItemName.empty());
    EXPECT_EQ(carried[key + 1]->invItemName, "Banana");
    EXPECT_EQ(carried[key + 1]->invItemCount, 2);
}

TEST_F(GameTest, ADeadBodyguardComesAlongWithOneHealthWhileADeadHireStaysBehind) {
    Ref<Agent> player = startGame({.character = "Soldier"});
    const Vec2 here = player->tr->position().xy();
    const Ref<Agent> guard = spawnAgent("Musician", here + Vec2(1, 0));
    guard->SetEmployer(player);
    // The guard is not given canGoBetweenLevels here, while the hire below is, so it is not that
    // permission which brings a dead follower along.
    guard->oma->setBodyGuarded(true);
    const Ref<Agent> hired = spawnAgent("Worker", here + Vec2(-1, 0));
    hired->SetEmployer(player);
    hired->canGoBetweenLevels = true;
    for (const Ref<Agent> follower : {guard, hired}) {
        follower->statusEffects->ChangeHealth(-1000);
    }
    runFor(1s);
    ASSERT_TRUE(guard->dead() && hired->dead());

    player = goToNextFloor();
    runFor(1s);
    const Ref<Agent> follower = gc->agentList.find([&](Ref<Agent> agent) { return agent->employer == player; });
    ASSERT_TRUE(follower);
    // Finding one follower would not rule out a second, so the count shows that the dead hire
    // stayed behind.
    EXPECT_EQ(gc->agentList.count([&](Ref<Agent> agent) { return agent->employer == player; }), 1);
    EXPECT_EQ(follower->agentName(), "Musician");
    EXPECT_TRUE(follower->oma->bodyGuarded());
    EXPECT_FALSE(follower->dead());
    EXPECT_EQ(follower->health, 1);
}

TEST_F(GameTest, OnAFloorAFreshVendingBagGivesEachMachineAsOftenAsItsWeight) {
    // The weights add up to this: 9 + 9 + 6 + 3 * 3 = 33.
    constexpr int kFullBag = 33;
    startGame();
    const Shared<RandomList> bag = gc->rnd->randomListTable["VendingMachine"];
    // The floor's build has drawn some already; the bag refills once it is empty.
    while (bag->elementList.size() != kFullBag) {
        gc->rnd->RandomSelect("VendingMachine", "Objects");
    }
    Map<std::string, int> counts;
    // Exactly one full bag is drawn, so the counts are exact and need no margin for chance.
    for (int draw = 0; draw < kFullBag; ++draw) {
        ++counts.getOrAdd(gc->rnd->RandomSelect("VendingMachine", "Objects"));
    }
    EXPECT_EQ(counts.getOr("PawnShopMachine"), 9);
    EXPECT_EQ(counts.getOr("AmmoDispenser"), 9);
    EXPECT_EQ(counts.getOr("SlotMachine"), 6);
    for (const char* rare : {"CloneMachine", "CapsuleMachine", "LoadoutMachine"}) {
        EXPECT_EQ(counts.getOr(rare), 3) << rare;
    }
    // With six names whose counts already add up to 33, there is no room for another machine.
    EXPECT_EQ(counts.size(), 6);
}

TEST_F(GameTest, AHalfUsedBagCarriesOverToTheNextFloorInSinglePlayer) {
    constexpr int kLeftInBag = 20;
    startGame();
    // The table is looked up at each call, since the next floor need not keep the same list
    // object. The return type is a plain value, so the caller gets a copy that later draws do not
    // change.
    const auto bag = [] { return gc->rnd->randomListTable["VendingMachine"]->elementList; };
    while (bag().size() != kLeftInBag) {
        gc->rnd->RandomSelect("VendingMachine", "Objects");
    }
    List<std::string> left;
    for (const Shared<RandomElement> element : bag()) {
        left.add(element->rName);
    }

    goToNextFloor();
    // The next floor may have drawn a few more, but from the same bag, not from a full one.
    const List<Shared<RandomElement>> carried = bag();
    // An empty bag would pass the loop below without checking anything.
    EXPECT_GT(carried.size(), 0);
    EXPECT_LE(carried.size(), kLeftInBag);
    for (const Shared<RandomElement> element : carried) {
        ASSERT_TRUE(left.contains(element->rName)) << element->rName;
        // A matched name is struck off, so a machine that was left twice can be matched twice but
        // not three times. Comparing names alone would let a refilled bag through.
        left.remove(element->rName);
    }
}

TEST_F(GameTest, APartnerWhoIsAGhostAtTheEndOfAFloorWalksTheNextAsAGhostWhileTheOtherKeepsItsMoney) {
    Ref<Agent> first = startInArena("Soldier", {.players = 2});
    Ref<Agent> second = gc->playerAgent2;
    place(second, at(2));
    give(first, "Money", 123);
    runFrames(3);
    second->statusEffects->ChangeHealth(-200);
    // The partner needs this time to go from dead to ghost; the check below makes sure of it
    // before the floor changes.
    runFor(2.5s);
    ASSERT_TRUE(second->ghost);

    first = goToNextFloor();
    // Both references have to be renewed, as the old ones belong to the floor just left.
    second = gc->playerAgent2;
    runFor(2s);
    EXPECT_TRUE(second->ghost) << "a ghost does not come back to life with a new floor";
    EXPECT_FALSE(first->ghost);
    EXPECT_FALSE(first->dead());
    EXPECT_EQ(cash(first), 123);
    EXPECT_EQ(cash(second), 0);
}

TEST_F(GameTest, AHireWhoMayNotLeaveTheFloorComesAlongOnlyWithAPlayerWhoseFollowersAlwaysDo) {
    for (const bool alwaysFollowed : {false, true}) {
        SCOPED_TRACE(alwaysFollowed);
        Ref<Agent> player = startGame({.character = "Soldier"});
        if (alwaysFollowed) {
            player->statusEffects->AddTrait("AgentsFollowToNextLevel");
        }
        const Ref<Agent> hired = spawnAgent("Worker", player->tr->position().xy() + Vec2(1, 0));
        hired->SetEmployer(player);
        // The permission is off in both rounds, so the trait is the one thing that can bring the
        // hire along.
        hired->canGoBetweenLevels = false;

        player = goToNextFloor();
        runFor(1s);
        EXPECT_EQ(gc->agentList.count([&](Ref<Agent> agent) { return agent->employer == player; }),
                  alwaysFollowed ? 1 : 0);
    }
}

TEST_F(GameTest, ATraitOfMoneyAtEachFloorAddsToTheMoneyCarriedOver) {
    struct Case {
        std::string trait;
        int carried;
        int after;
    };
    // The first trait adds 40, so 10 becomes 50 and 0 becomes 40; the second adds 80, so 10
    // becomes 90. The row with 0 covers a player who arrives without any money to add to.
    for (const Case& each :
         {Case{"MoneyAtLevelStart", 10, 50}, Case{"MoneyAtLevelStart2", 10, 90}, Case{"MoneyAtLevelStart", 0, 40}}) {
        SCOPED_TRACE(each.trait + " " + std::to_string(each.carried));
        Ref<Agent> player = startInArena("Soldier");
        player->statusEffects->AddTrait(each.trait);
        // Measured after the trait is added, so money the player already has is topped up by the
        // difference and the starting sum is exact.
        const int before = cash(player);
        if (each.carried > before) {
            give(player, "Money", each.carried - before);
        }
        ASSERT_EQ(cash(player), each.carried);

        player = goToNextFloor();
        runFor(1s);
        EXPECT_EQ(cash(player), each.after);
        // The added money must join the carried money in one entry instead of lying beside it as a
        // second.
        EXPECT_EQ(player->inventory->InvItemList.count(
                      [](const Shared<InvItem>& item) { return item->invItemName == "Money"; }),
                  each.after > 0 ? 1 : 0);
    }
}

TEST_F(GameTest, UnderNewCharacterEveryLevelABodyguardStaysOnItsFloorWhileAHireComesAlong) {
    Ref<Agent> player = startGame({.character = "Soldier", .mutators = {"NewCharacterEveryLevel"}});
    const Vec2 here = player->tr->position().xy();
    const Ref<Agent> guard = spawnAgent("Musician", here + Vec2(1, 0));
    guard->SetEmployer(player);
    guard->oma->setBodyGuarded(true);
    // The guard gets the same permission as the hire, so its staying behind comes from being a
    // bodyguard under this mutator.
    guard->canGoBetweenLevels = true;
    const Ref<Agent> hired = spawnAgent("Worker", here + Vec2(-1, 0));
    hired->SetEmployer(player);
    hired->canGoBetweenLevels = true;

    player = goToNextFloor();
    runFor(1s);
    const auto follows = [&](Ref<Agent> agent) { return agent->employer == player; };
    EXPECT_EQ(gc->agentList.count(follows), 1);
    const Ref<Agent> follower = gc->agentList.find(follows);
    ASSERT_TRUE(follower);
    EXPECT_EQ(follower->agentName(), "Worker");
    EXPECT_FALSE(follower->oma->bodyGuarded());
}

}  // namespace
}  // namespace gorvanth
