// Named random lists are bags: a fresh one gives each name as often as its weight before it refills.
#include "core/random_selection.h"

#include "core/game_controller.h"
#include "core/session_data.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

class RandomSelectionTest : public EngineTest {
protected:
    RandomSelectionTest() : node(Node::create("Idle")) {
        node->setActive(false);
        gc = node->add<GameController>();
        gc->sessionData = node->add<SessionData>();
        gc->rnd = node->add<RandomSelection>();
        gc->rnd->LoadRandomness();
    }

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
    const Map<std::string, int> counts = draw("VendingMachine", 33);
    EXPECT_EQ(counts.getOr("PawnShopMachine"), 9);
    EXPECT_EQ(counts.getOr("AmmoDispenser"), 9);
    EXPECT_EQ(counts.getOr("SlotMachine"), 6);
    for (const char* rare : {"CloneMachine", "CapsuleMachine", "LoadoutMachine"}) {
        EXPECT_EQ(counts.getOr(rare), 3) << rare;
    }
}

TEST_F(RandomSelectionTest, NestedListsResolveToPlainNamesAndUnknownListsGiveTheFallback) {
    for (const auto [name, count] : draw("ImportantObject", 15)) {
        EXPECT_TRUE(oneOf(name, {"ChestBasic", "Safe", "Generator", "Crate"})) << name;
    }
    EXPECT_EQ(gc->rnd->RandomSelect("NoSuchList", "Objects", "Nothing"), "Nothing");
}

}  // namespace
}  // namespace gorvanth
