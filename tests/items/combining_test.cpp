// Items applied to other items of the inventory, through the records' own combining.
#include <functional>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

/// One item applied to another: whether the pair is valid, and what carrying it out leaves.
struct Pairing {
    // Two of the applied item are given, so a count of 1 afterwards means it was used up and 2
    // means it was kept.
    std::string applied;
    std::string other;
    int otherCount;
    bool valid;
    // Runs after a valid pair has been combined and receives the holder and the other item. Rows
    // with an invalid pair leave it empty, and it must not be called for them.
    std::function<void(Ref<Agent>, Shared<InvItem>)> check;
};

// Sums the counts over all stacks of that name, so the result does not depend on how they are
// split. An item that is not there gives 0.
int countOf(Ref<Agent> agent, std::string_view name) {
    int total = 0;
    for (const Shared<InvItem> item : agent->inventory->InvItemList) {
        if (item && item->invItemName == name) {
            total += item->invItemCount;
        }
    }
    return total;
}

// CombineItems is called in two ways: with an empty action it just answers whether the pair fits,
// and with "Combine" it carries the work out. Valid rows go through both, in that order.
TEST_F(GameTest, ModsToolsAndMachinesCombineOnlyWithWhatTheyFit) {
    const Ref<Agent> player = startInArena();
    const Pairing rows[] = {
        {"Silencer", "Pistol", 30, true,
         [](Ref<Agent> p, Shared<InvItem> gun) {
             EXPECT_TRUE(gun->contents.contains("Silencer"));
             EXPECT_EQ(countOf(p, "Silencer"), 1);
         }},
        {"Silencer", "TranquilizerGun", 8, false, {}},
        {"Silencer", "Knife", 100, false, {}},
        {"RateOfFireMod", "MachineGun", 50, false, {}},
        {"RateOfFireMod", "Revolver", 10, true,
         [](Ref<Agent>, Shared<InvItem> gun) { EXPECT_TRUE(gun->contents.contains("RateOfFireMod")); }},
        {"RubberBulletsMod", "Revolver", 10, true,
         [](Ref<Agent>, Shared<InvItem> gun) { EXPECT_TRUE(gun->contents.contains("RubberBulletsMod")); }},
        {"RubberBulletsMod", "SniperRifle", 10, false, {}},
        {"MeleeDurabilityDoubler", "Axe", 40, true,
         [](Ref<Agent> p, Shared<InvItem> axe) {
             // The axe goes from 40 to 200, so the result is not simply twice the old count.
             EXPECT_EQ(axe->invItemCount, 200);
             EXPECT_EQ(countOf(p, "MeleeDurabilityDoubler"), 1);
         }},
        {"ArmorDurabilityDoubler", "BulletproofVest", 30, true,
         [](Ref<Agent>, Shared<InvItem> vest) { EXPECT_EQ(vest->invItemCount, 200); }},
        {"ArmorDurabilityDoubler", "MoodRing", 1, false, {}},
        {"DrinkMixer", "Steroids", 2, true,
         [](Ref<Agent> p, Shared<InvItem> steroids) {
             // One of the two steroids goes into the drink, and the cocktail carries the effect,
             // already identified.
             EXPECT_EQ(steroids->invItemCount, 1);
             const Shared<InvItem> cocktail = p->inventory->FindItem("Cocktail");
             ASSERT_TRUE(cocktail);
             EXPECT_EQ(cocktail->contents, List<std::string>{"Strength"});
             EXPECT_TRUE(cocktail->identifiedContents);
             EXPECT_EQ(countOf(p, "DrinkMixer"), 2) << "the mixer is not used up";
         }},
        {"DrinkMixer", "Fud", 1, false, {}},
        {"IdentifyWand", "Fud", 1, false, {}},
        {"PortableSellOMatic", "Pistol", 30, true,
         [](Ref<Agent> p, Shared<InvItem>) {
             // The whole stack of 30 is sold at once, and the machine stays for further use.
             EXPECT_FALSE(p->inventory->HasItem("Pistol"));
             EXPECT_GT(cash(p), 0);
             EXPECT_EQ(countOf(p, "PortableSellOMatic"), 2);
         }},
        {"PortableSellOMatic", "Money", 50, false, {}},
    };
    for (const Pairing& row : rows) {
        const Shared<InvItem> applied = give(player, row.applied, 2);
        const Shared<InvItem> other = give(player, row.other, row.otherCount);
        EXPECT_EQ(applied->CombineItems(other, other->slotNum, "", player), row.valid)
            << row.applied << " on " << row.other;
        if (row.valid) {
            EXPECT_TRUE(applied->CombineItems(other, other->slotNum, "Combine", player)) << row.applied;
            row.check(player, other);
        }
        for (const std::string& name : {row.applied, row.other, std::string("Cocktail"), std::string("Money")}) {
            // What a row gave or produced is cleared before the next, or old stacks would spoil
            // its counts. An item may lie in several slots, so the search repeats until it finds
            // nothing.
            while (const Shared<InvItem> left = player->inventory->FindItem(name)) {
                player->inventory->DestroyItem(left);
            }
        }
    }
}

TEST_F(GameTest, AnIdentifyWandNamesAnUnknownSyringeOnce) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> wand = give(player, "IdentifyWand", 2);
    const Shared<InvItem> syringe = give(player, "Syringe");
    const std::string content = syringe->contents.first();
    // The test makes sense only while this content is still unknown in the running game.
    ASSERT_FALSE(gc->syringesIdentified.contains(content));
    ASSERT_TRUE(wand->CombineItems(syringe, syringe->slotNum, "Combine", player));
    // The knowledge is stored in the game under the content's name and not on this one syringe.
    EXPECT_TRUE(gc->syringesIdentified.contains(content));
    EXPECT_EQ(countOf(player, "IdentifyWand"), 1);
    // One wand is left, but the pair is no longer valid, so a known syringe cannot use it up.
    EXPECT_FALSE(player->inventory->FindItem("IdentifyWand")->CombineItems(syringe, syringe->slotNum, "", player));
}

}  // namespace
}  // namespace gorvanth
