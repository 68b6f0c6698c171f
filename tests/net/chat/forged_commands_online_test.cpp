// A guest in this process sends what the game itself never would: a kick of another player, a change of the
// player-versus-player mode, the host's announcement of a new challenge, a chat line with rich-text tags, a claim to
// own the room, a seed, an ending outcome, big-quest points and companions it is not due. The host refuses all but
// the line, whose tags every peer shows as text, and the other guest sees none of it change.
#include <chrono>
#include <functional>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "app/start.h"
#include "core/game_controller.h"
#include "engine/ui/text/rich_text.h"
#include "net/object_mult.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/services_process.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class ForgedCommandsOnline : public GameTest {};

TEST_F(ForgedCommandsOnline, TheHostRefusesAGuestsKickModeAndChallengeAndShowsTheTagsOfItsLineAsText) {
    GameProcesses games;
    // The host outlasts its guest, which would otherwise leave for the menus as soon as the host ended.
    const int port = games.startHost("host", {"--frames", "3600", "--seed", "forged", "--log-level", "info"});
    ASSERT_GT(port, 0);
    const std::string address = "127.0.0.1:" + std::to_string(port);
    games.start("Bo", {"--join-lan", address, "--frames", "2400", "--player-name", "Bo", "--log-level", "info"});
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("Bo"), "LoadLevel.Fade"); }, 60s));

    // This guest's floor comes over the network, in real time.
    const Ref<Agent> me = startOnline({.character = "Soldier", .joinLan = address, .playerName = "Mallory"});
    ASSERT_TRUE(me);
    ASSERT_TRUE(runFramesUntil([] { return gc->playerAgentList.size() >= 3; }, 30s));
    std::uint64_t boId = 0;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->objectMult->playerUniqueID() == "Bo") {
            boId = player->steamID;
        }
    }
    const bool pvpBefore = gc->pvp;
    ObjectMult& own = *me->objectMult;
    // The host's log takes a line a second of a guest's refusals: each forged command goes a second after the last,
    // so that each leaves its own.
    const auto thenWait = [&](const std::function<void()>& send) {
        send();
        const auto until = std::chrono::steady_clock::now() + 1200ms;
        runFramesUntil([&] { return std::chrono::steady_clock::now() >= until; }, 30s);
    };
    thenWait([&] { own.CmdKickPlayerUID(boId, false); });
    thenWait([&] { own.CmdTellEveryonePVPMode(!pvpBefore); });
    thenWait([&] { own.CmdSendChatAnnouncement("AddedChallenge", "QuickGame", "", 0); });
    thenWait([&] { own.CmdSendChatMessage("a<b>c"); });
    thenWait([&] { own.CmdTellEveryoneHostID(12345); });
    thenWait([&] { own.CmdTellEveryoneNewSeed("forged"); });
    thenWait([&] { own.CmdSetMayorTurnover("Assassinated"); });
    thenWait([&] { own.CmdAddBigQuestPoints("Anything"); });
    own.CmdStartWithFollowers();
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("host"), "Announcement AddedChallenge"); }, 20s));
    runFor(2s);
    EXPECT_EQ(gc->pvp, pvpBefore);
    EXPECT_FALSE(gc->challenges->contains("QuickGame"));
    EXPECT_TRUE(gc->playerAgentList.any([&](Ref<Agent> player) { return player && player->steamID == boId; }))
        << "the guest named in the forged kick is still there";

    ASSERT_TRUE(runFramesUntil([&] { return !games.report("Bo").is_null(); }, 90s));
    ASSERT_TRUE(runFramesUntil([&] { return !games.report("host").is_null(); }, 90s));
    const std::string hostLog = games.log("host");
    std::string refusals;
    for (const std::string line : split(hostLog, '\n')) {
        if (contains(line, "dropped")) {
            refusals += line + "\n";
        }
    }
    RecordProperty("refusals", refusals);
    EXPECT_TRUE(contains(hostLog, "Command CmdKickPlayerUID on ")) << hostLog;
    EXPECT_TRUE(contains(hostLog, "is dropped: only the room's owner may."));
    EXPECT_TRUE(contains(hostLog, "Command CmdTellEveryonePVPMode on "));
    EXPECT_TRUE(contains(hostLog, "Announcement AddedChallenge from connection "));
    EXPECT_TRUE(contains(hostLog, "Command CmdTellEveryoneHostID from connection "));
    EXPECT_TRUE(contains(hostLog, "Command CmdTellEveryoneNewSeed on "));
    EXPECT_TRUE(contains(hostLog, "A client's mayor turnover Assassinated is dropped"));
    EXPECT_TRUE(contains(hostLog, "Big-quest points of the kind Anything from "));
    EXPECT_TRUE(contains(hostLog, "A request for starting companions from "));

    const nlohmann::json bo = games.report("Bo");
    const nlohmann::json host = games.report("host");
    // It played on until its own end, in the game: the host outlasts it.
    EXPECT_EQ(bo["quitReason"], "");
    EXPECT_FALSE(reportedPlayer(bo, 1).is_null());
    for (const nlohmann::json& peer : {bo, host}) {
        EXPECT_EQ(peer["shared"]["pvp"], pvpBefore);
        EXPECT_EQ(peer["shared"]["challenges"], nlohmann::json::array());
        const std::string chat = peer["shared"]["chat"];
        EXPECT_TRUE(contains(chat, "Mallory</color>: " + literalMarkup("a<b>c"))) << chat;
        EXPECT_FALSE(contains(chat, "a<b>c")) << "the line's tags open nothing";
    }
}

}  // namespace
}  // namespace gorvanth
