// Named random lists are bags: a fresh one gives each name as often as its weight before it refills.
#include "core/random_selection.h"

#include "core/game_controller.h"
#include "core/random_list.h"
#include "core/session_data.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

// Draws names from weighted lists and watches what is left in their bags. The fixture puts
// controller, session data and selection on one inactive node and fills the tables. A list lives
// in two tables: the one in randomListTable loses entries as RandomSelect draws, while its static
// twin keeps one entry per name. The random generator is shared as well, so tests that compare
// whole sequences seed it first and then look at where it ended.
class RandomSelectionTest : public EngineTest {
protected:
    // The links between the components are set by hand, and the tables are filled only once gc,
    // sessionData and rnd are in place.
    RandomSelectionTest() : node(Node::create("Idle")) {
        node->setActive(false);
        gc = node->add<GameController>();
        gc->sessionData = node->add<SessionData>();
        gc->rnd = node->add<RandomSelection>();
        gc->rnd->LoadRandomness();
    }

    // A name enters the map when it is first drawn, so one that never came up is absent rather
    // than counted as zero. The test of the weight of nothing relies on that.
    Map<std::string, int> draw(std::string list, int times) {
        Map<std::string, int> counts;
        for (int draw = 0; draw < times; ++draw) {
            ++counts.getOrAdd(gc->rnd->RandomSelect(list, "Objects"));
        }
        return counts;
    }

    Ref<Node> node;
};

TEST_F(RandomSelectionTest, AFreshBagGivesEveryNameByItsWeight) {
    // The weights add up to 9 + 9 + 6 + 3 * 3 = 33, so this many draws empty the bag exactly once
    // and the counts are exact, whatever the order.
    const Map<std::string, int> counts = draw("VendingMachine", 33);
    EXPECT_EQ(counts.getOr("PawnShopMachine"), 9);
    EXPECT_EQ(counts.getOr("AmmoDispenser"), 9);
    EXPECT_EQ(counts.getOr("SlotMachine"), 6);
    for (const char* rare : {"CloneMachine", "CapsuleMachine", "LoadoutMachine"}) {
        EXPECT_EQ(counts.getOr(rare), 3) << rare;
    }
}

// The looks ask a list as it was defined whether it holds a hair style, however much of its bag has been drawn.
TEST_F(RandomSelectionTest, AListAsDefinedHoldsItsOwnNamesOnlyAndAMissingListNone) {
    const RandomSelection& lists = *gc->rnd;
    EXPECT_TRUE(lists.staticListHolds("CantShowUnderHeadPiece", "Ponytail"));
    EXPECT_TRUE(lists.staticListHolds("NotHairStyles", "Hoodie"));
    EXPECT_FALSE(lists.staticListHolds("CantShowUnderHeadPiece", "Bald"));
    EXPECT_FALSE(lists.staticListHolds("CantShowUnderHeadPiece", ""));
    EXPECT_FALSE(lists.staticListHolds("NoSuchList", "Ponytail"));
    draw("VendingMachine", 33);
    for (const char* machine : {"PawnShopMachine", "AmmoDispenser", "SlotMachine", "CloneMachine"}) {
        EXPECT_TRUE(lists.staticListHolds("VendingMachine", machine)) << machine << " after the bag was emptied";
    }
}

TEST_F(RandomSelectionTest, NestedListsResolveToPlainNamesAndUnknownListsGiveTheFallback) {
    for (const auto [name, count] : draw("ImportantObject", 15)) {
        // An entry may name another list, which is then drawn from in turn, so only names that are
        // no lists may come out.
        EXPECT_TRUE(oneOf(name, {"ChestBasic", "Safe", "Generator", "Crate"})) << name;
    }
    EXPECT_EQ(gc->rnd->RandomSelect("NoSuchList", "Objects", "Nothing"), "Nothing");
}

TEST_F(RandomSelectionTest, AWeightOfNothingIsListedButNeverDrawnAndTheLastDrawRefillsTheBag) {
    const Shared<RandomList> tiers = gc->rnd->randomListTable["TraitTierSpecial"];
    constexpr int kWeights = 100;
    // The bag has an entry for each unit of weight, 100 in all, while the static list has one for
    // each of its 5 names, the weightless one included.
    ASSERT_EQ(tiers->elementList.size(), kWeights);
    EXPECT_EQ(tiers->elementListDefinition.first()->rName, "1");
    EXPECT_EQ(gc->rnd->randomListTableStatic["TraitTierSpecial"]->elementList.size(), 5);
    // One draw short of the whole bag leaves a single entry. The next draw takes it and finds the
    // bag filled to 100 again, so a bag is never left empty between draws.
    const Map<std::string, int> counts = draw("TraitTierSpecial", kWeights - 1);
    EXPECT_FALSE(counts.contains("1"));
    EXPECT_EQ(tiers->elementList.size(), 1);
    gc->rnd->RandomSelect("TraitTierSpecial", "Others");
    EXPECT_EQ(tiers->elementList.size(), kWeights) << "the last entry taken refills the bag at once";
    EXPECT_EQ(tiers->elementList.first()->fastRNameNumber, parseInt(tiers->elementList.first()->rName).value());
}

TEST_F(RandomSelectionTest, ARefilledBagHoldsItsEntriesAsInsertsOneByOneAtDrawnPlacesLeaveThem) {
    const Shared<RandomList> machines = gc->rnd->randomListTable["VendingMachine"];
    while (machines->elementList.size() > 1) {
        gc->rnd->RandomSelect("VendingMachine", "Objects");
    }
    // Seeding with one entry left makes the last pick and the refill the only users of this
    // sequence, which the plain inserts below then repeat.
    rng::seed(9);
    gc->rnd->RandomSelect("VendingMachine", "Objects");
    // This is a copy, so seeding the shared generator again does not disturb it.
    const Random afterRefill = rng::shared();
    std::vector<std::string> bag;
    for (const Shared<RandomElement>& entry : machines->elementList.items()) {
        bag.push_back(entry->rName);
    }

    rng::seed(9);
    std::vector<std::string> inserted;
    for (const Shared<RandomElement>& element : machines->elementListDefinition.items()) {
        for (int i = 0; i < element->rChance; ++i) {
            // The upper bound is exclusive: with two names in place the draw gives 0, 1 or 2, and
            // 2 appends at the end.
            inserted.insert(inserted.begin() + rng::range(0, static_cast<int>(inserted.size()) + 1), element->rName);
        }
    }
    EXPECT_EQ(bag, inserted);
    // Equal next numbers show that both ways took equally many draws, so whatever is drawn after a
    // refill stays the same too. The saved generator is const and next() advances, hence another
    // copy.
    EXPECT_EQ(Random(afterRefill).next(), rng::shared().next());
}

TEST_F(RandomSelectionTest, OnlyThoseWhoAskForItemsDrawFromTheItemsOfAContainer) {
    const Shared<RandomList> chest = gc->rnd->randomListTable["ChestBasic2"];
    ASSERT_EQ(chest->rCategory, "Items");
    ASSERT_NE(chest->rObjectType, "Item");
    const int before = chest->elementList.size();
    // Any other category gets the container's own name back and leaves its bag alone; asking for
    // Items takes one entry out.
    EXPECT_EQ(gc->rnd->RandomSelect("ChestBasic2", "Basic"), "ChestBasic2");
    EXPECT_EQ(chest->elementList.size(), before);
    EXPECT_NE(gc->rnd->RandomSelect("ChestBasic2", "Items"), "ChestBasic2");
    EXPECT_EQ(chest->elementList.size(), before - 1);
}

TEST_F(RandomSelectionTest, TheEarlyListsAnswerTheEmptyNameAndStreamedDrawsLeaveTheBag) {
    gc->rnd->LoadRandomnessEarly();
    EXPECT_EQ(gc->rnd->RandomSelect("", "Basic", "Nothing"), "Normal");
    EXPECT_EQ(gc->rnd->RandomSelect("StoreClosed", "Others"), "Open");

    gc->streamingWorld = true;
    const Shared<RandomList> machines = gc->rnd->randomListTable["VendingMachine"];
    // The copy keeps the entries and their order. The 50 draws below exceed the 33 entries of a
    // bag, so drawing from it would have forced a refill.
    const List<Shared<RandomElement>> bag = machines->elementList;
    draw("VendingMachine", 50);
    EXPECT_EQ(machines->elementList, bag);
    gc->streamingWorld = false;
}

TEST_F(RandomSelectionTest, NumbersAreReadOnceWhenAnElementIsMade) {
    const Shared<RandomList> list = gc->rnd->CreateRandomList("Numbers", "Others", "Other");
    // Blanks around the number and a sign are accepted, but one stray character spoils it: 7a
    // gives -1, just as a plain name does.
    const std::pair<std::string_view, int> cases[] = {{"12", 12}, {" -3 ", -3}, {"+7", 7}, {"7a", -1}, {"Wall", -1}};
    for (const auto& [name, number] : cases) {
        EXPECT_EQ(gc->rnd->CreateRandomElement(list, std::string(name), 1)->fastRNameNumber, number) << name;
    }
    // Making an element also enters it in the static twin of its list, one for each of the five
    // cases.
    EXPECT_EQ(gc->rnd->randomListTableStatic["Numbers"]->elementList.size(), 5);
}

// The painters draw numbers without the copies of a draw by name; both must take the same from the same bags, with
// the same draws of the generator, nested lists and names that are no numbers among them.
TEST_F(RandomSelectionTest, ANumberDrawnIsTheNumberOfTheNameDrawn) {
    gc->rnd->LoadRandomnessEarly();
    // Each side draws from lists of its own, alike but for the prefix, so the bags emptied by one
    // run cannot affect the other.
    const auto makeLists = [&](const std::string& prefix) {
        const Shared<RandomList> faces = gc->rnd->CreateRandomList(prefix + "Faces", "RandomFloorsWalls", "Other");
        for (const auto& [name, weight] : {std::pair{"1", 3}, {"15", 2}, {"Wall", 1}}) {
            gc->rnd->CreateRandomElement(faces, name, weight);
        }
        const Shared<RandomList> nested = gc->rnd->CreateRandomList(prefix + "Nested", "RandomFloorsWalls", "Other");
        for (const auto& [name, weight] : {std::pair{prefix + "Faces", 2}, {"7", 1}, {"", 1}}) {
            gc->rnd->CreateRandomElement(nested, name, weight);
        }
    };
    // The early lists answer the empty name, and both sides draw from that list alike.
    const Shared<RandomList> unnamed = gc->rnd->randomListTable[""];
    const List<Shared<RandomElement>> unnamedBag = unnamed->elementList;
    const auto drawAll = [&](const std::string& prefix, bool asNumbers) {
        // This list serves both runs, so its bag is put back first; otherwise the second run would
        // start from what the first one left.
        unnamed->elementList = unnamedBag;
        rng::seed(39);
        // Making the lists draws places for their entries, so it has to come after the seeding for
        // both sides to get the same bags.
        makeLists(prefix);
        std::vector<int> drawn;
        // Faces holds 3 + 2 + 1 = 6 entries and Nested 2 + 1 + 1 = 4, so 30 rounds take both
        // through several refills.
        for (int round = 0; round < 30; ++round) {
            for (const std::string& list : {prefix + "Faces", prefix + "Nested", std::string("NoSuchList")}) {
                drawn.push_back(asNumbers ? gc->rnd->RandomSelectNumber(list, "RandomFloorsWalls", -5)
                                          : parseInt(gc->rnd->RandomSelect(list, "RandomFloorsWalls")).value_or(-5));
            }
        }
        // One more draw from the generator differs if either way used more or fewer draws than the
        // other.
        drawn.push_back(rng::range(0, 1 << 30));
        return drawn;
    };
    const std::vector<int> byName = drawAll("A", false);
    const std::vector<int> asNumbers = drawAll("B", true);
    EXPECT_EQ(asNumbers, byName);
    // Each kind of result has to turn up, or the equality above would prove little: direct
    // numbers, the 7 of the nested list and the fallback.
    for (const int number : {1, 15, 7, -5}) {
        EXPECT_TRUE(std::ranges::find(byName, number) != byName.end()) << number;
    }

    const Shared<RandomList> chest = gc->rnd->randomListTable["ChestBasic2"];
    const int before = chest->elementList.size();
    // The container answers with its own name, which is no number, so the fallback comes back.
    EXPECT_EQ(gc->rnd->RandomSelectNumber("ChestBasic2", "Basic", -5), -5);
    EXPECT_EQ(chest->elementList.size(), before) << "a container's items are drawn only by those who ask for items";
}

TEST_F(RandomSelectionTest, AMultiplayerGameThatCarriesItsTablesStillDrawsButAddsNothing) {
    gc->sessionData->gotData = true;
    gc->sessionData->randomListTable = gc->rnd->randomListTable;
    gc->sessionData->randomListTableStatic = gc->rnd->randomListTableStatic;
    const int lists = gc->rnd->randomListTable.size();
    const int members = gc->rnd->randomListTableStatic["VendingMachine"]->elementList.size();

    gc->multiplayerMode = true;
    gc->rnd->setupRandomness = false;
    const Shared<RandomList> machines = gc->rnd->randomListTable["VendingMachine"];
    // A copy taken before the fill shows later whether the shared generator has moved on.
    Random before = rng::shared();
    gc->rnd->LoadRandomness();
    gc->multiplayerMode = false;

    EXPECT_TRUE(gc->rnd->dontAddToStatic);
    constexpr int kWide = 1 << 30;
    // Without draws in the fill both would give the same number. The wide range makes a chance
    // match about one in a billion.
    EXPECT_NE(rng::range(0, kWide), before.range(0, kWide)) << "the fill makes its draws";
    EXPECT_EQ(gc->rnd->randomListTable.size(), lists);
    // This compares the pointers: the list has to be the same object, not a new one with equal
    // content.
    EXPECT_EQ(gc->rnd->randomListTable["VendingMachine"], machines);
    EXPECT_EQ(gc->rnd->randomListTableStatic["VendingMachine"]->elementList.size(), members);
}

}  // namespace
}  // namespace gorvanth
