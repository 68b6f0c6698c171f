// The price rules that need no level: a deal offered by a plain thing, with the controller's node left inactive.
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "net/object_mult_generic.h"
#include "support/engine_test.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {
namespace {

// The fixture builds just enough of a controller by hand for a price to be worked out: session
// data, level loader and challenge list, plus one seller. The seller is a child of the inactive
// node and carries both the priced object and its ObjectMultGeneric.
class PricesTest : public EngineTest {
protected:
    PricesTest() : node(Node::create("Idle")) {
        node->setActive(false);
        gc = node->add<GameController>();
        gc->sessionDataBig = node->add<SessionDataBig>();
        gc->loadLevel = node->add<LoadLevel>();
        // The controller shares the session's challenge list, so the session data has to be in
        // place first. What a test adds through gc->challenges is then what the session holds too.
        gc->challenges = gc->sessionDataBig->challenges;
        const Ref<Node> seller = node->addChild("Seller");
        seller->add<ObjectMultGeneric>();
        thing = seller->add<PlayfieldObject>();
        thing->oga = seller->get<ObjectMultGeneric>();
    }

    // The level is written to the session before the price is asked for, so each call stands
    // alone. Note that determineMoneyCost takes the amount first and the type second.
    int priceOn(int level, std::string_view type, int amount = 0) {
        gc->sessionDataBig->curLevelEndless = level;
        return thing->determineMoneyCost(amount, type);
    }

    // The full amount goes into both maxAmmo and initCount, so the item counts as equally whole
    // whichever of the two a price is measured against.
    static Shared<InvItem> item(std::string type, int count, int whole) {
        const Shared<InvItem> made = makeShared<InvItem>();
        made->itemType = std::move(type);
        made->invItemCount = count;
        made->maxAmmo = whole;
        made->initCount = whole;
        return made;
    }

    Ref<Node> node;
    Ref<PlayfieldObject> thing;
};

// Level 0 must give the same 59 for "Heal" as level 1. A type without a base price of its own
// gives back the amount passed in: 45 stays 45, and 0 stays 0.
TEST_F(PricesTest, BasesFollowTheLevelClampedToFifteen) {
    const struct {
        int level;
        const char* type;
        int amount;
        int price;
    } cases[] = {
        {1, "Heal", 0, 59},
        {0, "Heal", 0, 59},
        {20, "Heal", 0, 115},
        {1, "PayCops1", 0, 35},
        {1, "Bribe", 0, 25},
        {15, "BuyKey", 0, 82},
        {1, "IdentifySyringe", 0, 20},
        {15, "Revive", 0, 102},
        {1, "ElectionBribe", 0, 500},
        {3, "UnknownDeal", 0, 0},
        {3, "UnknownDeal", 45, 45},
        {1, "ATMMachine", 100, 100},
    };
    for (const auto& [level, type, amount, price] : cases) {
        EXPECT_EQ(priceOn(level, type, amount), price) << type << " on level " << level;
    }
}

// The challenges pile up, since nothing is cleared between the checks. "Heal" falls from 59 to 33
// under the first; by the last check all three are on, and "ElectionBribe" costs 560 instead of
// the plain 500.
TEST_F(PricesTest, ChallengesScaleEverythingButInvestments) {
    gc->challenges->add("DoctorsMoreImportant");
    EXPECT_EQ(priceOn(1, "Heal"), 33);
    gc->challenges->add("HighCost");
    EXPECT_EQ(priceOn(15, "BuyKey"), 114);
    gc->challenges->add("QuickGame");
    EXPECT_EQ(priceOn(1, "PutMoneyTowardHome"), 50);
    EXPECT_EQ(priceOn(1, "ElectionBribe"), 560);
}

// Half the ammo is worth 50 of 100 and an empty gun still 10, so the results of 80 and 40 both
// leave 30 for the one mod. The armour at 5 of 10 fetches exactly 50, so its first entry adds
// nothing, while the four further entries add 100.
TEST_F(PricesTest, AnItemIsWorthWhatIsLeftOfItButNeverBelowATenth) {
    const Shared<InvItem> gun = item("WeaponProjectile", 6, 12);
    gun->contents.add("AccuracyMod");
    EXPECT_EQ(thing->MoneyCostDurabilityAmmo(gun, 100, 100, ""), 80);
    gun->invItemCount = 0;
    EXPECT_EQ(thing->MoneyCostDurabilityAmmo(gun, 100, 100, ""), 40);

    const Shared<InvItem> armour = item("Wearable", 5, 10);
    armour->isArmor = true;
    armour->contents.add("A");
    EXPECT_EQ(thing->MoneyCostDurabilityAmmo(armour, 100, 100, ""), 50);
    armour->contents.addAll(List<std::string>{"B", "C", "D", "E"});
    EXPECT_EQ(thing->MoneyCostDurabilityAmmo(armour, 100, 100, ""), 150);
}

TEST_F(PricesTest, AThingThatIsNoPlayerHasNoLuckToChange) {
    EXPECT_EQ(thing->DetermineLuck(150, "CritChance", false), 150);
}

}  // namespace
}  // namespace gorvanth
