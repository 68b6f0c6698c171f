// The host's player as a guest sees it, the guest in a process of its own joining the host of this process on
// 127.0.0.1: the host's player gains endurance in play, and a guest sees the higher maximum, also once its game was
// killed and it has come back; and its blade wears down on the guest's copy as it does on the host.
#include <chrono>

#include <gtest/gtest.h>

#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "support/lan_host_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"
#include "weapons/melee.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

class PlayerHealthMaxOnline : public LanHostTest {
protected:
    List<std::string> guestOptions(const std::string& game) const {
        return joiningHere(
            "Ana", "72000",
            {"--report-when", games.folder(game) + "/report-now", "--quit-when", games.folder(game) + "/done"});
    }

    /// The guest is in, and its floor has faded in a while ago.
    bool inPlay(const std::string& game) {
        if (!arrives(2) ||
            !runFramesUntil([&] { return contains(games.log(game), "LoadLevel.Fade"); }, wallClockLimit(90s))) {
            return false;
        }
        runFor(2s);
        return true;
    }

    /// The guest's copy of the host's player, as the guest's report has it now.
    Json hostPlayerOn(const std::string& game) {
        games.askForReport(game);
        EXPECT_TRUE(runFramesUntil([&] { return !games.report(game).is_null(); }, wallClockLimit(60s))) << game;
        return guestReportPlayer(games.report(game), 1);
    }

    /// The guest's copy of the host's player once its maximum health is `wanted`, asked again while a guest that has
    /// just come in may still be taking in what the host sent it (a busy machine plays it only a few frames in the
    /// first seconds); the last copy seen if it never is within the limit.
    Json hostPlayerOnOnceItsMaximumIs(const std::string& game, float wanted) {
        const auto until = std::chrono::steady_clock::now() + wallClockLimit(30s);
        Json copy = hostPlayerOn(game);
        while (!copy.is_null() && copy["healthMax"].get<float>() != wanted &&
               std::chrono::steady_clock::now() < until) {
            runFor(500ms);
            copy = hostPlayerOn(game);
        }
        return copy;
    }
};

TEST_F(PlayerHealthMaxOnline, AGuestBackAfterItsGameWasKilledSeesTheHostsPlayersMaximumAsItStands) {
    const Ref<Agent> host = startGame({.character = "Hobo", .seed = "maximum", .hostLan = 0, .playerName = "Hostess"});
    ASSERT_TRUE(host);
    games.startGuest("Ana", guestOptions("Ana"));
    ASSERT_TRUE(inPlay("Ana")) << games.log("Ana");

    // A point of endurance, as a level gained gives one: 20 more health at most.
    const float before = host->healthMax;
    host->SetEndurance(host->enduranceStatMod + 1, true);
    ASSERT_EQ(host->healthMax, before + 20);
    runFor(2s);
    Json copy = hostPlayerOn("Ana");
    ASSERT_FALSE(copy.is_null());
    EXPECT_EQ(copy["healthMax"].get<float>(), host->healthMax) << "the guest that saw it happen";

    games.killNow("Ana");
    ASSERT_TRUE(leaves(2));
    List<std::string> back = guestOptions("Ana-back");
    back.addAll({"--data-dir", games.folder("Ana") + "/data"});
    games.startGuest("Ana-back", back);
    ASSERT_TRUE(inPlay("Ana-back")) << games.log("Ana-back");
    copy = hostPlayerOnOnceItsMaximumIs("Ana-back", host->healthMax);
    ASSERT_FALSE(copy.is_null());
    EXPECT_EQ(copy["healthMax"].get<float>(), host->healthMax) << "the guest back after its game was killed";
    EXPECT_EQ(copy["health"].get<float>(), host->health) << "the guest back after its game was killed";

    writeFile(games.folder("Ana-back") + "/done", "done\n");
    EXPECT_TRUE(games.wait("Ana-back", 60s));
}

/// The host's player wears its blade down in a fight: the guest's copy of it carries the blade worn as far.
TEST_F(PlayerHealthMaxOnline, TheHostsPlayersBladeWearsDownOnTheGuestsCopyToo) {
    const Ref<Agent> host = startGame({.character = "Hobo", .seed = "blade", .hostLan = 0, .playerName = "Hostess"});
    ASSERT_TRUE(host);
    const Shared<InvItem> knife = host->inventory->AddItem("Knife", 100);
    ASSERT_TRUE(knife);
    games.startGuest("Ana", guestOptions("Ana"));
    ASSERT_TRUE(inPlay("Ana")) << games.log("Ana");
    // The guest has taken what the host's player carries as it came in; the wear comes after.
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("Ana"), "TakeServersPlayerInventory: Playerr"); },
                               wallClockLimit(30s)))
        << games.log("Ana");
    runFor(1s);
    const int before = knife->invItemCount;

    host->inventory->DepleteMelee(10, knife);
    host->melee->depletedDuringThisAttack = false;
    host->inventory->DepleteMelee(10, knife);
    ASSERT_EQ(knife->invItemCount, before - 20);
    runFor(2s);
    const Json copy = hostPlayerOn("Ana");
    ASSERT_FALSE(copy.is_null());
    int held = -1;
    for (const Json& item : copy["inventory"]) {
        held = item["name"] == "Knife" ? item["count"].get<int>() : held;
    }
    EXPECT_EQ(held, knife->invItemCount) << copy["inventory"];

    writeFile(games.folder("Ana") + "/done", "done\n");
    EXPECT_TRUE(games.wait("Ana", 60s));
}

}  // namespace
}  // namespace gorvanth
