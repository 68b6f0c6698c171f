// Actions that another peer sends by name: what arrives with them is checked before anything is done.
#include <limits>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Each test passes an action name, a string, a number and a sender to ObjectAction, then looks at
// the state the action would change. Refused input must leave that state as it was, and a valid
// call beside it shows that the action does work. The number travels as a float, so it can hold
// NaN, infinity or a fraction, none of which is a usable item code.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Fills the number slot for actions judged here by their string or their sender alone.
constexpr float kNoExtra = -999;

TEST_F(GameTest, AnOfferedDrinkMustBeABottleOrAnEffectTheGameKnows) {
    const Ref<Agent> player = startInArena("Soldier");
    struct Row {
        const char* drink;
        bool taken;
    };
    // A drink may be named by an item, like Beer, or by a status effect, like Poisoned. An unknown
    // or empty name must not mark the guest as having been offered one.
    const Row rows[] = {{"NoSuchDrink", false}, {"", false}, {"Beer", true}, {"Whiskey", true}, {"Poisoned", true}};
    for (const Row& row : rows) {
        // The offered mark stays on an agent, so each row needs its own guest; otherwise one
        // accepted drink would show up in the rows after it.
        const Ref<Agent> guest = spawnAgent("Thief", at(1));
        guest->ObjectAction("OfferDrink", row.drink, kNoExtra, player, {});
        EXPECT_EQ(guest->oma->offeredDrink(), row.taken) << row.drink;
        guest->DestroyMe(true);
    }
}

TEST_F(GameTest, AHelmetIsTiedOnlyToAWholeCodeFromOneUp) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> slave = spawnAgent("Slave", at(1));
    const Shared<InvItem> remote = give(player, "SlaveHelmetRemote");
    // A spawned slave may already wear a helmet, and that one is used, so the code is read from
    // the helmet the action finds.
    const Shared<InvItem> helmet = slave->inventory->FindItem("SlaveHelmet") ? slave->inventory->FindItem("SlaveHelmet")
                                                                             : give(slave, "SlaveHelmet");
    helmet->tiedToItemCode = 0;
    remote->tiedToItemCode = 0;
    // Being whole is not enough: 2e9 is a whole number and fits a 32-bit int, yet it is refused,
    // so codes have an upper bound too.
    for (const float code : {kNaN, kInfinity, 0.0F, -5.0F, 2.5F, 2e9F}) {
        slave->ObjectAction("TieSlaveHelmetToRemote", "", code, player, {});
        EXPECT_EQ(helmet->tiedToItemCode, 0) << code;
        EXPECT_EQ(remote->tiedToItemCode, 0) << code;
    }
    slave->ObjectAction("TieSlaveHelmetToRemote", "", 1234, player, {});
    EXPECT_EQ(helmet->tiedToItemCode, 1234);
    EXPECT_EQ(remote->tiedToItemCode, 1234);
}

TEST_F(GameTest, RunningForOfficeIsJudgedByTheScoreTheHostCounted) {
    const Ref<Agent> player = startInArena("Soldier");
    // Whatever figure a guest sends, even one cut from a fraction or none at all, the host counts with its own.
    for (const float claim : {kNaN, kInfinity, 12.9F, -3.7F, 7.0F}) {
        const Ref<Agent> mayor = spawnAgent("Mayor", at(3));
        // A changed gang number is the sign that the mayor acted, so the old one is kept for
        // comparison, and every claim gets a new mayor.
        const int gang = mayor->gang;
        mayor->ObjectAction("RunForOffice", "", claim, player, {});
        EXPECT_NE(mayor->gang, gang) << "the mayor goes to the count after a claim of " << claim;
        mayor->DestroyMe(true);
    }
}

TEST_F(GameTest, AnActionWithNoSenderIsRefused) {
    startInArena("Soldier");
    const Ref<Agent> hobo = spawnAgent("Hobo", at(2));
    // Nothing is checked after this call; it only has to return without a sender to align with.
    hobo->ObjectAction("AlignWithMe", "", kNoExtra, {}, {});
    // Beer is accepted when somebody offers it, so the empty sender is the only reason for the
    // refusal here.
    hobo->ObjectAction("OfferDrink", "Beer", kNoExtra, {}, {});
    EXPECT_FALSE(hobo->oma->offeredDrink());
}

}  // namespace
}  // namespace gorvanth
