// What a peer may do to what another holds. A guest's gift, as the host takes it from that guest's connection: a
// player hands a thing to a follower, to one that is mind-controlled, or to the person it is dealing with, who stands
// beside it; a forged gift to anyone else puts nothing in their pockets and leaves a line. A client's copy of another
// peer's player, whose kit it puts right as the host's challenges come, changes on that client alone.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/wire.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/combat/combat_online_fixture.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_session.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"

namespace gorvanth {
namespace {

const std::string kGiveItem =
    "ObjectMult.CmdGiveItem(int,int,string,int,string[],int[],int[],int,bool,bool,string,bool,int,bool,int,int,uint,"
    "bool)";

class OtherPlayersItemsTest : public GuestCommandsTest {
protected:
    /// The guest hands its banana to that agent, as its client tells the host of a gift.
    void giveBanana(const Ref<Agent>& receiver) {
        const Shared<InvItem> banana = give(other, "Banana", 1);
        const auto none = List<std::optional<std::string>>::filled(10, std::nullopt);
        const auto places = List<int>::filled(10, 0);
        command(*other->objectMult, kGiveItem,
                argumentsOf(1, banana->itemNetID, std::string("Banana"), 1, none, places, places, -1, true, false,
                            std::string("Food"), false, 0, false, 0, 0, receiver->objectNetID, false));
    }

    /// What the agent carries, as sorted "name count" entries.
    static std::string carried(const Agent& agent) {
        std::vector<std::string> items;
        for (const Shared<InvItem>& item : agent.inventory->InvItemList) {
            if (item && !item->IsEmpty()) {
                items.push_back(fmt::format("{} {}", item->invItemName, item->invItemCount));
            }
        }
        std::ranges::sort(items);
        std::string all;
        for (const std::string& item : items) {
            all += (all.empty() ? "" : ", ") + item;
        }
        return all;
    }

    static bool holdsBanana(const Ref<Agent>& agent) {
        return agent->inventory->InvItemList.any(
            [](const Shared<InvItem>& held) { return held && held->invItemName == "Banana"; });
    }
};

TEST_F(OtherPlayersItemsTest, AGuestGivesOnlyToAPersonBesideItsPlayerThatDealsWithIt) {
    struct Row {
        const char* name;
        std::function<void(Agent&)> deal;
        float away;
        bool lands;
        const char* line;
    };
    const Row rows[] = {
        {"its follower", [&](Agent& cop) { cop.employer = other; }, 1.0F, true, nullptr},
        {"its former follower", [&](Agent& cop) { cop.formerEmployer = other; }, 1.0F, true, nullptr},
        {"a person it talks with", [&](Agent& cop) { cop.interactingAgent = other; }, 1.0F, true, nullptr},
        {"a mind-controlled person", [](Agent& cop) { cop.oma->setMindControlled(true); }, 1.0F, true, nullptr},
        {"a stranger", [](Agent&) {}, 1.0F, false, "who neither follows its player nor deals with it"},
        {"a person whom the host's player talks with", [&](Agent& cop) { cop.interactingAgent = player; }, 1.0F, false,
         "who neither follows its player nor deals with it"},
        {"its follower across the floor", [&](Agent& cop) { cop.employer = other; }, 12.0F, false,
         "Command CmdGiveItem from connection 42 reaches for"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Ref<Agent> cop = spawnAgent("Cop", other->curPosition + Vec2(row.away, 0));
        runFrames(1);
        other->inventory->DestroyAllItems();
        row.deal(*cop);
        logged.lines.clear();
        giveBanana(cop);
        EXPECT_EQ(holdsBanana(cop), row.lands);
        EXPECT_EQ(holdsBanana(other), !row.lands) << "the giver keeps what it did not give";
        if (row.line != nullptr) {
            EXPECT_TRUE(loggedWith(row.line)) << row.line;
        }
        cop->node()->setActive(false);
    }
}

TEST_F(OtherPlayersItemsTest, AGuestPutsNothingIntoAnotherPlayersPockets) {
    place(other, player->curPosition + Vec2(1, 0));
    runFrames(1);
    giveBanana(player);
    EXPECT_FALSE(holdsBanana(player));
    EXPECT_TRUE(holdsBanana(other));
    EXPECT_TRUE(loggedWith("Command CmdGiveItem from connection 42 names another player's agent"));
}

// The other player's copy here was given its soldier's kit under no challenge; the host's challenges come after, and
// the copy takes up what the owner's game gives under them, and back again, splitting a stack that two of the kit's
// items made. None of it travels: the owner's game holds what it holds.
TEST_F(OtherPlayersItemsTest, AClientsCopyOfAnotherPlayerTakesUpTheHostsWeaponChallengesAndTellsNobody) {
    struct Row {
        List<std::string> challenges;
        const char* carries;
    };
    const Row rows[] = {
        {{"NoGuns"}, "BaseballBat 200, Knife 200"},
        {{"NoMelee"}, "KillProfiterAmmo 1, Pistol 60"},
        {{"NoGuns", "NoMelee"}, ""},
        {{}, "KillProfiterAmmo 1, Knife 200, Pistol 30"},
    };
    gc->challenges->clear();
    asClient([&] {
        other->inventory->DestroyAllItems();
        other->inventory->ForgetCopyKit();
        for (const char* item : {"Pistol", "Knife"}) {
            other->inventory->AddItemPlayerStart(item, 0);
        }
        other->inventory->AddItemPlayerStart("KillProfiterAmmo", 1);
    });
    ASSERT_EQ(carried(*other), "KillProfiterAmmo 1, Knife 200, Pistol 30");
    for (const Row& row : rows) {
        SCOPED_TRACE(join(row.challenges, "+"));
        *gc->challenges = row.challenges;
        EXPECT_EQ(sentAsClient([&] { other->inventory->RetakeCopyKit(); }), "");
        EXPECT_EQ(carried(*other), row.carries);
    }
}

// The guest's word of an item destroyed, sent for what another player holds, is refused: the component is not its
// own. The same word for its own player's item takes it.
TEST_F(OtherPlayersItemsTest, AGuestDestroysOnlyWhatItsOwnPlayerHolds) {
    const Shared<InvItem> hosts = give(player, "Wrench");
    command(*player->objectMult, "ObjectMult.CmdDestroyInvItem(int)", argumentsOf(hosts->itemNetID));
    command(*player->objectMult, "ObjectMult.CmdDestroyInvItemByName(string)", argumentsOf(std::string("Wrench")));
    EXPECT_TRUE(player->inventory->HasItem("Wrench"));
    EXPECT_TRUE(loggedWith("does not own it"));

    const Shared<InvItem> own = give(other, "Wrench");
    command(*other->objectMult, "ObjectMult.CmdDestroyInvItem(int)", argumentsOf(own->itemNetID));
    EXPECT_FALSE(other->inventory->HasItem("Wrench"));
}

}  // namespace
}  // namespace gorvanth
