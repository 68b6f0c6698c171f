// A guest's equips at the start of a later floor, as the host takes them from that guest's connection. The guest's
// own game may take its player's kit back and send what it holds in hand before the host's copy of that player has
// got its own kit back; the host holds those equips until it has, and judges them as ever then.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/combat/combat_online_fixture.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

constexpr int kGuestsSlot = 2;

class HeldEquipsTest : public GuestCommandsTest {
protected:
    void SetUp() override {
        GuestCommandsTest::SetUp();
        other->oma->setPlayerColor(kGuestsSlot);
        // What the host kept of the guest's player at the end of the floor before, not given back to it yet.
        SessionData& kept = *gc->sessionData;
        kept.gotData = true;
        kept.filled[kGuestsSlot] = true;
        kept.invItemList[kGuestsSlot] = List<Shared<InvItem>>{InvItem::Create("PoliceBaton", 1)};
        kept.equippedWeapon[kGuestsSlot] = {};
    }

    void equip(const std::string& item) {
        command(*other->objectMult, "ObjectMult.CmdEquipItem(string,bool)", argumentsOf(item, false));
    }

    std::string inHand() const {
        const Shared<InvItem> weapon = other->inventory->equippedWeapon;
        return weapon ? weapon->invItemName : std::string();
    }
};

// The guest's equips wait for the host's copy to get its kit back and are judged in the order they came: what the
// kit holds goes into hand, what it does not is still turned away with its line.
TEST_F(HeldEquipsTest, AnEquipThatComesBeforeThePlayersKitWaitsForIt) {
    ASSERT_FALSE(other->inventory->HasItem("PoliceBaton"));
    equip("RocketLauncher");
    equip("PoliceBaton");
    runFrames(2);
    EXPECT_NE(inHand(), "PoliceBaton");
    EXPECT_FALSE(loggedWith("who holds none")) << "nothing is judged before the kit is back";

    gc->sessionData->RetrieveInventory(kGuestsSlot, other);
    runFrames(3);
    EXPECT_TRUE(other->inventory->HasItem("PoliceBaton"));
    EXPECT_EQ(inHand(), "PoliceBaton");
    EXPECT_TRUE(loggedWith("CmdEquipItem of RocketLauncher from " + other->debugName() + ", who holds none"));

    // With the kit back, an equip is judged at once.
    equip("PoliceBaton");
    EXPECT_TRUE(other->objectMult->equipsAwaitingKit.empty());
}

// Should the kit never come back, the held equips are judged after ten seconds against what the copy holds then.
TEST_F(HeldEquipsTest, AnEquipIsJudgedAfterTenSecondsWithoutTheKit) {
    equip("PoliceBaton");
    runFor(9s);
    EXPECT_FALSE(loggedWith("who holds none"));
    runFor(2s);
    EXPECT_TRUE(loggedWith("CmdEquipItem of PoliceBaton from " + other->debugName() + ", who holds none"));
    EXPECT_TRUE(other->objectMult->equipsAwaitingKit.empty());
}

}  // namespace
}  // namespace gorvanth
