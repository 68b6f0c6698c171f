// The item catalogue and the random item tables, with a controller that runs no level.
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/random_list.h"
#include "core/random_selection.h"
#include "core/session_data.h"
#include "items/inv_item.h"
#include "items/inv_item_catalogue.h"
#include "items/random_items.h"
#include "items/random_object_items.h"
#include "items/syringe_reference.h"
#include "support/engine_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Builds a bare inactive node holding the components that item setup reads, then checks the item
// catalogue and the random tables against fixed expectations. The constructor wires the parts into
// the shared `gc` and fills the tables, `make` turns a name into a set-up record, and `tickets`
// turns a filled list into one line of text. GoogleTest builds a new fixture for each test, so
// changes to `gc` such as the server flag, challenges or syringe references start afresh, whereas
// static state such as `InvItem::totalInvItems` carries over between tests.
class ItemCatalogueTest : public EngineTest {
protected:
    // Order matters here: the components are added and hung on `gc` first, and the dictionaries
    // and random tables are filled last, because `tickets` later finds the filled lists through
    // `gc->rnd`.
    ItemCatalogueTest() : node(Node::create("Idle")) {
        // Switched off before the first component is added, so each of them joins an inactive
        // node.
        node->setActive(false);
        gc = node->add<GameController>();
        gc->serverPlayer = true;
        gc->sessionData = node->add<SessionData>();
        gc->nameDB = node->add<NameDB>();
        gc->rnd = node->add<RandomSelection>();
        // Both names point at one object, so a list filled through either is seen through the
        // other.
        gc->randomSelection = gc->rnd;
        gc->gameResources = node->add<GameResources>();
        gc->gameResources->SetupDics();
        RandomItems::fillItems();
        RandomObjectItems::fillObjectItems();
    }

    // The 1 is the count of this one record, not the catalogue's starting count: a Pistol made
    // here still reports an `initCount` of 30.
    static Shared<InvItem> make(std::string name) { return InvItem::Create(std::move(name), 1); }

    /// How many tickets of each name the list's bag holds, in the order the names first appear in its definition.
    static std::string tickets(std::string_view listName) {
        // Works through `gc` rather than `node`, which is what lets this helper be static.
        const Shared<RandomList> list = gc->rnd->randomListTable[listName];
        List<std::string> counts;
        for (const Shared<RandomElement> element : list->elementListDefinition) {
            // Compares the element objects, not their names, so two entries with the same name are
            // counted apart. MoneyTier12 defines MoneyAmt2 twice and reads "MoneyAmt2 4, MoneyAmt2
            // 14" instead of a single 18.
            const int count = list->elementList.count([&](const Shared<RandomElement>& e) { return e == element; });
            counts.add(fmt::format("{} {}", element->rName, count));
        }
        return join(counts, ", ");
    }

    Ref<Node> node;
};

// Tallies kinds and categories over the whole catalogue, so adding, removing or retyping one item
// means changing the expected counts below as well.
TEST_F(ItemCatalogueTest, EveryNameSetsUpWithItsKindAndTheKindsAddUp) {
    const List<std::string>& names = catalogueItemNames();
    // Stops the test at once on a wrong size, since the tallies below could not match either. The
    // expected type counts add up to this same 238, one type for each name.
    ASSERT_EQ(names.size(), 238);
    Map<std::string, int> types;
    Map<std::string, int> categories;
    for (const std::string& name : names) {
        const Shared<InvItem> item = make(name);
        ++types.getOrAdd(item->itemType);
        // An item may sit in several categories or in none, so these counts do not add up to the
        // number of names: the expected ones come to 362 for 238 items.
        for (const std::string& category : item->Categories) {
            ++categories.getOrAdd(category);
        }
        EXPECT_FALSE(item->IsEmpty());
        // The two ranks may differ, but both are zero or neither is. Crowbar has 12 and 3, Banana
        // has 0 and 0.
        EXPECT_EQ(item->hierarchy2 == 0, item->hierarchy == 0) << name;
        EXPECT_GE(item->maxAmmo, item->initCount) << name;
        // WaterPistol is the one exception: it carries a projectile weapon code, yet its
        // `isWeapon` flag is off.
        EXPECT_EQ(item->weaponCode != weaponType::None, item->isWeapon || name == "WaterPistol") << name;
        EXPECT_NE(item->invItemRealName.substr(0, 2), "E_") << name;
        // These two names have no icon after a plain setup, in line with the empty sprite names
        // that later tests expect of them.
        EXPECT_EQ(item->itemIcon != nullptr, !oneOf(name, {"TossItem", "Syringe"})) << name;
    }
    // The empty key stands for the 34 names whose entry gives no type.
    const Map<std::string, int> expectedTypes = {{"WeaponProjectile", 22},
                                                 {"WeaponMelee", 20},
                                                 {"WeaponThrown", 17},
                                                 {"Wearable", 25},
                                                 {"Consumable", 18},
                                                 {"Food", 9},
                                                 {"Tool", 69},
                                                 {"Combine", 14},
                                                 {"Readable", 3},
                                                 {"NonItem", 3},
                                                 {"Money", 1},
                                                 {"Nugget", 1},
                                                 {"Junk", 1},
                                                 {"SleepBat", 1},
                                                 {"", 34}};
    for (const auto& [type, count] : expectedTypes) {
        EXPECT_EQ(types.getOr(type), count) << type;
    }
    // The loop looks up only the types listed above, so a new, unlisted type would slip past it;
    // comparing the sizes catches that.
    EXPECT_EQ(types.size(), expectedTypes.size());
    const Map<std::string, int> expectedCategories = {
        {"Weapons", 75},        {"Technology", 46},   {"Usable", 37},
        {"Supplies", 26},       {"Stealth", 20},      {"Drugs", 15},
        {"Passive", 15},        {"NonViolent", 14},   {"Social", 14},
        {"NonUsableTool", 12},  {"GunAccessory", 10}, {"Guns", 10},
        {"NPCsCantPickUp", 10}, {"Food", 8},          {"NonStandardWeapons", 7},
        {"Weird", 6},           {"Melee", 6},         {"NonStandardWeapons2", 6},
        {"Defense", 5},         {"Trade", 4},         {"Movement", 3},
        {"Alcohol", 2},         {"Health", 2},        {"Sex", 2},
        {"NotRealWeapons", 2},  {"Bomb", 2},          {"MeleeAccessory", 1},
        {"Money", 1},           {"Nugget", 1}};
    for (const auto& [category, count] : expectedCategories) {
        EXPECT_EQ(categories.getOr(category), count) << category;
    }
    // As with the types, this catches a category that the expected table does not list.
    EXPECT_EQ(categories.size(), expectedCategories.size());
}

// Columns: count, AI count, maximum, reward, low mark, rank, rank for the weapon choice, price.
TEST_F(ItemCatalogueTest, TheClosingRulesFillCountsRanksAndLowMarks) {
    // The rows are filled by position, so the fields must stay in the order of the columns named
    // above the test.
    struct Row {
        const char* name;
        int count, countAI, max, reward, low;
        // Floats because ranks can fall between whole numbers, as Revolver's 21.5 does. That value
        // is exact in binary, so comparing with plain equality works.
        float rank, rank2;
        int value;
    };
    // The rows cover contrasting cases. Pistol gives the AI 18 of 30 and Revolver 6 of 10, but
    // GhostBlaster gives all 250. WaterPistol starts at 0 with a maximum of 5. Wrench outranks
    // Crowbar by 13 to 12, but falls behind it by 2 to 3 in the weapon choice.
    const Row rows[] = {
        {"Pistol", 30, 18, 30, 30, 7, 20, 20, 70},
        {"Revolver", 10, 6, 10, 10, 3, 21.5f, 21.5f, 90},
        {"GhostBlaster", 250, 250, 250, 250, 62, 27, 27, 120},
        {"WaterPistol", 0, 5, 5, 0, 3, 30, 30, 100},
        {"Crowbar", 100, 1, 100, 200, 25, 12, 3, 40},
        {"Wrench", 100, 1, 100, 200, 25, 13, 2, 40},
        {"SleepBat", 100, 1, 100, 200, 0, 5, 5, 50},
        {"ChloroformHankie", 0, 1, 0, 0, 100, 0, 0, 100},
        {"Grenade", 2, 1, 2, 3, 5, 31, 31, 20},
        {"HardHat", 75, 1, 75, 75, 25, 8, 8, 60},
        {"Banana", 1, 1, 1, 3, 0, 0, 0, 15},
        {"BombMaker", 0, 1, 0, 0, 0, 0, 0, 4},
        {"AmmoProcessor", 20, 1, 20, 20, 0, 0, 0, 4},
        {"Money", 300, 1, 300, 300, 0, 0, 0, 1},
        {"Possess", 0, 1, 0, 0, 100, 0, 0, 0},
        {"ProtectiveShell", 50, 1, 50, 50, 15, 0, 0, 0},
        {"Bite", 1, 1, 1, 1, 0, 0, 0, 0},
        {"NoSuchThing", 1, 1, 1, 1, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        const Shared<InvItem> item = make(row.name);
        EXPECT_EQ(item->initCount, row.count) << row.name;
        EXPECT_EQ(item->initCountAI, row.countAI) << row.name;
        EXPECT_EQ(item->maxAmmo, row.max) << row.name;
        EXPECT_EQ(item->rewardCount, row.reward) << row.name;
        EXPECT_EQ(item->lowCountThreshold, row.low) << row.name;
        EXPECT_EQ(item->hierarchy, row.rank) << row.name;
        EXPECT_EQ(item->hierarchy2, row.rank2) << row.name;
        EXPECT_EQ(item->itemValue, row.value) << row.name;
    }
    // A name without an entry still yields a usable record and not null: counts of 1, ranks and
    // price of 0, and no type, category or icon.
    const Shared<InvItem> unknown = make("NoSuchThing");
    EXPECT_EQ(unknown->itemType, "");
    EXPECT_TRUE(unknown->Categories.empty());
    EXPECT_EQ(unknown->itemIcon, nullptr);
}

TEST_F(ItemCatalogueTest, KindsFlagsAndLooksFollowTheirEntries) {
    // Type, weapon code and weapon flag are separate facts. Code that asks for only one of them
    // will treat WaterPistol and SleepBat differently from code that asks for another.
    const Shared<InvItem> waterPistol = make("WaterPistol");
    EXPECT_EQ(waterPistol->itemType, "Combine");
    EXPECT_EQ(waterPistol->weaponCode, weaponType::WeaponProjectile);
    EXPECT_FALSE(waterPistol->isWeapon);
    EXPECT_TRUE(waterPistol->weaponToBeLoaded);
    // Has a type of its own despite the melee weapon code, so it is counted under SleepBat and not
    // among the 20 of type WeaponMelee.
    const Shared<InvItem> sleepBat = make("SleepBat");
    EXPECT_EQ(sleepBat->itemType, "SleepBat");
    EXPECT_EQ(sleepBat->weaponCode, weaponType::WeaponMelee);
    EXPECT_EQ(sleepBat->spriteName, "BaseballBatSleepBat");

    const Shared<InvItem> gasMask = make("GasMask");
    EXPECT_FALSE(gasMask->doSpill);
    EXPECT_TRUE(gasMask->cantShowHairAtAll && gasMask->isArmorHead);
    // For worn items `contents` holds the names of the effects they give, in a fixed order that
    // this comparison also checks.
    EXPECT_EQ(gasMask->contents, (List<std::string>{"ResistGas", "ResistDamageSmall"}));
    const Shared<InvItem> bigBomb = make("BigBomb");
    EXPECT_TRUE(bigBomb->questItem && bigBomb->stackable && !bigBomb->canHaveStartingOwner);
    const Shared<InvItem> cube = make("CubeOfZozevi");
    EXPECT_TRUE(cube->hasCharges && cube->cantBeCloned && cube->Categories.contains("Passive"));
    EXPECT_EQ(cube->initCount, 10);
    EXPECT_FALSE(make("Syringe")->stackable);
    EXPECT_FALSE(make("Cocktail")->stackable);
    EXPECT_TRUE(make("BodyguardTether")->equipped);
    const Shared<InvItem> balletShoes = make("BalletShoes");
    EXPECT_EQ(balletShoes->spriteName, "NoImage");
    EXPECT_EQ(balletShoes->speedMod, 1);
    const Shared<InvItem> taser = make("Taser");
    EXPECT_EQ(taser->rechargeAmount, 10);
    EXPECT_EQ(taser->cantDropSpecificCharacter, "Slavemaster");
    EXPECT_EQ(taser->characterExclusiveSpecificCharacter, "Slavemaster");
    // The drop rule and the exclusive rule are independent: Taser sets both for its character,
    // while this item sets only the first.
    const Shared<InvItem> sellOMatic = make("PortableSellOMatic");
    EXPECT_EQ(sellOMatic->cantDropSpecificCharacter, "Shopkeeper");
    EXPECT_EQ(sellOMatic->characterExclusiveSpecificCharacter, "");
    const Shared<InvItem> key = make("SafeCombination");
    EXPECT_TRUE(key->destroyAtLevelEnd && key->cantBeCloned && key->isSafeCombination);
    EXPECT_EQ(key->spriteName, "Note");
    EXPECT_EQ(make("BearTrap")->statusEffect, "Slow");
    EXPECT_TRUE(make("BearTrapPark")->dontFlash);
    EXPECT_EQ(make("BoyPopcornS")->healthChange, 99);
    EXPECT_EQ(make("TossItem")->spriteName, "");
    EXPECT_EQ(make("HardHat")->chanceToWear, 40);
    EXPECT_EQ(make("SoldierHelmet")->chanceToWear, 100);

    // Set up twice, a worn item still names each of its effects once.
    const Shared<InvItem> suit = make("FireproofSuit");
    // `make` has already run the setup once. If the second run appended without clearing or
    // checking, the list would hold four names instead of two.
    suit->SetupDetails(false);
    EXPECT_EQ(suit->contents, (List<std::string>{"ResistFire", "ResistDamageSmall"}));
}

// The price is worked out during setup, so the challenges have to be in place before the item is
// made.
TEST_F(ItemCatalogueTest, AmmoChallengesHalveGunPrices) {
    struct Row {
        const char* name;
        // The list only refers to its names. Their backing array lives as long as `rows`, so a
        // copied row must not outlive that table.
        std::initializer_list<const char*> challenges;
        int value;
    };
    // The halving comes after any special price: RocketLauncher costs 140, drops to 20 under its
    // own challenge, and to 10 with infinite ammo added, not to 70. Flamethrower is halved by
    // InfiniteAmmo but keeps 120 under the normal-weapons variant, and WaterPistol stays at 100
    // under both.
    const Row rows[] = {
        {"MachineGun", {"InfiniteAmmo"}, 55},
        {"MachineGun", {"InfiniteAmmoNormalWeapons"}, 55},
        {"Flamethrower", {"InfiniteAmmoNormalWeapons"}, 120},
        {"Flamethrower", {"InfiniteAmmo"}, 60},
        {"WaterPistol", {"InfiniteAmmo"}, 100},
        {"WaterPistol", {"InfiniteAmmoNormalWeapons"}, 100},
        {"RocketLauncher", {}, 140},
        {"RocketLauncher", {"RocketLaunchers"}, 20},
        {"RocketLauncher", {"RocketLaunchers", "InfiniteAmmo"}, 10},
        {"Knife", {"InfiniteAmmo"}, 30},
    };
    for (const Row& row : rows) {
        // Challenges stay on the controller, so without this each row would also be priced under
        // those of the rows before it.
        gc->challenges->clear();
        for (const char* challenge : row.challenges) {
            gc->challenges->add(challenge);
        }
        EXPECT_EQ(make(row.name)->itemValue, row.value) << row.name << " " << row.challenges.size();
    }
}

TEST_F(ItemCatalogueTest, TheServerNumbersRecordsAndAClientMakesUpIds) {
    // The counter is static and other tests make items too, so the exact ids below hold only after
    // this reset.
    InvItem::totalInvItems = 0;
    const Shared<InvItem> first = make("Rock");
    const Shared<InvItem> second = make("Rock");
    const Shared<InvItem> third = make("Rock");
    EXPECT_EQ(first->itemNetID, 0);
    EXPECT_EQ(second->itemNetID, 1);
    EXPECT_EQ(third->itemNetID, 2);
    // An id of 0 is also what a blank record has, so setting up `first` again draws the next
    // number, 3. The id of `second` is not zero and is kept.
    first->SetupDetails(false);
    second->SetupDetails(false);
    EXPECT_EQ(first->itemNetID, 3);
    EXPECT_EQ(second->itemNetID, 1);

    gc->serverPlayer = false;
    // Client ids are not predictable, so twenty samples are checked against the five-digit range
    // instead of against exact values.
    for (int i = 0; i < 20; ++i) {
        const int id = make("Rock")->itemNetID;
        EXPECT_GE(id, 10000);
        EXPECT_LE(id, 99999);
    }
    // The server handed out 0, 1, 2 and 3, which leaves the counter at 4. The twenty client
    // records did not move it.
    EXPECT_EQ(InvItem::totalInvItems, 4);
}

TEST_F(ItemCatalogueTest, ASyringeDrawsItsEffectAndShowsTheColourOfIt) {
    // Made before any reference is registered, so it has no colour whatever it draws. Made later,
    // it could draw Fast and come out as SyringeBlue.
    const Shared<InvItem> plain = make("Syringe");
    // Guards the call to `first()` below, which needs at least one entry. The effect is random, so
    // only membership in the set can be checked.
    ASSERT_EQ(plain->contents.size(), 1);
    EXPECT_TRUE(oneOf(plain->contents.first(), {"Poisoned", "RegenerateHealth", "Slow", "Fast", "Strength", "Weak",
                                                "Acid", "Invincible", "Invisible", "Confused"}));
    EXPECT_EQ(plain->spriteName, "");

    const Shared<SyringeReference> reference = makeShared<SyringeReference>();
    reference->myEffect = "Fast";
    reference->myColor = "Blue";
    gc->syringeReferences.add(reference);
    // Built by hand instead of through `make`, with the effect filled in before setup. Passing
    // true keeps the given contents, and the sprite name joins "Syringe" to the colour registered
    // for that effect, giving "SyringeBlue".
    const Shared<InvItem> copy = makeShared<InvItem>();
    copy->invItemName = "Syringe";
    copy->contents.add("Fast");
    copy->SetupDetails(true);
    EXPECT_EQ(copy->contents, (List<std::string>{"Fast"}));
    EXPECT_EQ(copy->spriteName, "SyringeBlue");

    // A copy that came without its contents has no colour, and is no fault.
    const Shared<InvItem> bare = makeShared<InvItem>();
    bare->invItemName = "Syringe";
    bare->SetupDetails(true);
    // Still empty after setup, which shows that passing true does not draw an effect to fill the
    // gap.
    EXPECT_TRUE(bare->contents.empty());

    // Cocktails draw from a different set: five effects are shared with syringes, while Giant,
    // Resurrection, AlwaysCrit and Accurate appear only here.
    const Shared<InvItem> cocktail = make("Cocktail");
    ASSERT_EQ(cocktail->contents.size(), 1);
    EXPECT_TRUE(oneOf(cocktail->contents.first(), {"RegenerateHealth", "Fast", "Strength", "Invincible", "Invisible",
                                                   "Giant", "Resurrection", "AlwaysCrit", "Accurate"}));
}

TEST_F(ItemCatalogueTest, ARevertedRecordIsBlankButKeepsItsLists) {
    const Shared<InvItem> syringe = make("Syringe");
    // Moved off its blank value of -1, so that the check after the revert proves something.
    syringe->slotNum = 4;
    // Taken before the revert, to show that the list is emptied in place and a pointer to it stays
    // good.
    const List<std::string>* contents = &syringe->contents;
    syringe->RevertInvItem();
    EXPECT_TRUE(syringe->IsEmpty());
    EXPECT_TRUE(syringe->contents.empty());
    EXPECT_TRUE(syringe->Categories.empty());
    EXPECT_EQ(&syringe->contents, contents);
    EXPECT_EQ(syringe->slotNum, -1);
    // Blank does not mean zero for every field: the chance to wear returns to 100, the starting
    // count to 1 and `doSpill` to true.
    EXPECT_EQ(syringe->chanceToWear, 100);
    EXPECT_EQ(syringe->initCount, 1);
    EXPECT_TRUE(syringe->doSpill);
    EXPECT_EQ(syringe->itemNetID, 0);
}

TEST_F(ItemCatalogueTest, RecordRulesOnSortingToolbarsDroppingAndSplitting) {
    EXPECT_TRUE(makeShared<InvItem>()->IsEmpty());
    EXPECT_FALSE(make("Fist")->IsEmpty());
    EXPECT_EQ(make("Fist")->CompareTo(make("Pistol")), -1);
    EXPECT_EQ(make("Pistol")->CompareTo(make("Fist")), 1);
    // Different items can tie, so the sort order is not by name and a result of 0 does not mean
    // the same item.
    EXPECT_EQ(make("BearTrap")->CompareTo(make("LandMine")), 0);

    EXPECT_TRUE(make("Pistol")->ShouldAutoToolBar());
    EXPECT_FALSE(make("WaterPistol")->ShouldAutoToolBar());
    EXPECT_FALSE(make("Lockpick")->ShouldAutoToolBar());

    const Shared<InvItem> oilCan = make("OilContainer");
    EXPECT_TRUE(oilCan->CantDrop("MechPilot"));
    EXPECT_TRUE(oilCan->CantDrop("MechFilled"));
    EXPECT_FALSE(oilCan->CantDrop("Soldier"));
    // For Custom, both rules depend on `startingItem`: the same record may be dropped until the
    // flag is set, and not afterwards.
    const Shared<InvItem> mixer = make("DrinkMixer");
    EXPECT_FALSE(mixer->CantDrop("Custom"));
    EXPECT_FALSE(mixer->CharacterExclusiveSpecificCharacter("Custom"));
    mixer->startingItem = true;
    EXPECT_TRUE(mixer->CantDrop("Custom"));
    EXPECT_TRUE(mixer->CharacterExclusiveSpecificCharacter("Custom"));
    EXPECT_TRUE(make("BodyguardTether")->CantDrop("Soldier"));

    EXPECT_TRUE(make("Knife")->IsRealWeapon({}));
    EXPECT_TRUE(make("Rock")->IsRealWeapon({}));
    EXPECT_FALSE(make("Silencer")->IsRealWeapon({}));
    EXPECT_FALSE(make("ResearchGun")->IsRealWeapon({}));
    EXPECT_FALSE(make("BulletproofVest")->IsRealWeapon({}));
    // A weapon need not be fired or swung to count as real: this bomb passes, while ResearchGun
    // fails despite its name.
    EXPECT_TRUE(make("RemoteBomb")->IsRealWeapon({}));

    const Shared<InvItem> rocks = InvItem::Create("Rock", 5);
    const Shared<InvItem> rounds = InvItem::Create("Pistol", 30);
    // Splitting needs co-op mode, more than one in the stack, and a count that means separate
    // things. Five rocks pass once the mode is on; a single rock fails, and so does a Pistol,
    // whose 30 are rounds in one gun.
    EXPECT_FALSE(rocks->CanSplitStack());
    gc->coopMode = true;
    EXPECT_TRUE(rocks->CanSplitStack());
    EXPECT_FALSE(rounds->CanSplitStack());
    EXPECT_FALSE(InvItem::Create("Rock", 1)->CanSplitStack());
}

TEST_F(ItemCatalogueTest, RandomListsHoldTheirTicketsInOrder) {
    // The numbers are shares of the bag: 10, 7 and 3 make 20 tickets, so half of them are for
    // ItemTier1.
    EXPECT_EQ(tickets("ItemAny"), "ItemTier1 10, ItemTier2 7, ItemTier3 3");
    EXPECT_EQ(tickets("MoneyTier12"), "MoneyAmt2 4, MoneyAmt2 14, MoneyAmt3 2");
    EXPECT_EQ(tickets("ChestBasic2"), "Empty 5, ItemTier2 3, ItemTier3 2");
    EXPECT_EQ(tickets("ChestBasic3"), "Empty 8, ItemTier2 1, ItemTier3 1");
    EXPECT_EQ(tickets("TrashCan2"), "Empty 8");
    EXPECT_EQ(tickets("Fountain2"), "Empty 5, Money 5");
    EXPECT_EQ(tickets("MoneySpillChance"), "Yes 10, No 20");
    EXPECT_EQ(gc->rnd->randomListTable["SyringeContents"]->rCategory, "StatusEffects");
    EXPECT_EQ(gc->rnd->randomListTable["Safe1"]->rObjectType, "Object");
    EXPECT_EQ(gc->rnd->randomListTable["DefaultChallenge"]->elementListDefinition.size(), 81);
    EXPECT_EQ(gc->rnd->randomListTable["ShopkeeperRewards"]->elementListDefinition.size(), 80);
    // Counts the lists from both fill calls in the fixture, so adding or removing a list anywhere
    // changes this number.
    EXPECT_EQ(gc->rnd->randomListTable.size(), 142);

    // Every name in a list is an item, another list, or a token for the caller.
    for (const auto& [name, list] : gc->rnd->randomListTable) {
        for (const Shared<RandomElement> element : list->elementListDefinition) {
            const std::string& entry = element->rName;
            // A misspelt entry matches none of these and fails with its list's name. Lists of
            // category StatusEffects are let through whole, because their entries name effects
            // such as those a syringe draws, not items.
            const bool known = findCatalogueRow(entry).entry || gc->rnd->randomListTable.contains(entry) ||
                               list->rCategory == "StatusEffects" || entry.starts_with("MoneyAmt") ||
                               oneOf(entry, {"Empty", "Yes", "No"});
            EXPECT_TRUE(known) << name << ": " << entry;
        }
    }
}

}  // namespace
}  // namespace gorvanth
