// A trip from the home base, with the host in a process of its own and a guest in this one: the guest picks the
// third district, every peer's character select opens, and once both have chosen the run starts there on both. And
// the same trip by the home base's elevator with two games in processes of their own.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "app/start.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "hud/widgets/chatlog.h"
#include "net/object_mult.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class HomeBaseTrip : public GameTest {};

TEST_F(HomeBaseTrip, AGuestsFloorChoiceOpensEveryCharacterSelectAndTheRunStartsThereOnBoth) {
    GameProcesses games;
    const int port =
        games.startHost("host", {"--floor", "0", "--seed", "trip", "--character", "Hobo", "--log-level", "info"});
    ASSERT_GT(port, 0);
    const Ref<Agent> me =
        startOnline({.character = "Soldier", .joinLan = "127.0.0.1:" + std::to_string(port), .playerName = "Ana"});
    ASSERT_TRUE(me);
    ASSERT_EQ(gc->levelType, "HomeBase");

    // What the floor button of the list menu does on a guest.
    gc->mainGUI->ShowCharacterSelect();
    me->objectMult->CmdForceShowCharacterSelect("Floor3");
    me->objectMult->SendChatAnnouncement("WantsToGo", "Floor3", "");
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("host"), "Character Accepted: 0"); }, 30s))
        << "the host's character select opened and its player chose";
    const std::string exiting = gc->nameDB->GetName("MultMsg_ExitingLevel", "Interface");
    ASSERT_TRUE(runFramesUntil([&] { return contains(gc->chatLog->chatlogText->text, exiting); }, 30s));
    ASSERT_TRUE(runFramesUntil([] { return gc->sessionDataBig->curLevel == 7 && levelIsPlayable(); }, 90s))
        << "curLevel " << gc->sessionDataBig->curLevel;
    EXPECT_NE(gc->levelType, "HomeBase");

    // The guest came after the host onto the new floor; the host plays on until it is told to stop.
    ASSERT_TRUE(games.stop("host", 60s));
    const nlohmann::json host = games.report("host");
    EXPECT_EQ(host["shared"]["curLevel"], 7);
    EXPECT_EQ(host["errors"], 0);
    EXPECT_TRUE(contains(games.log("host"), "FINALCHECK"));
}

/// The guest's copies of the first floor's things came from the local pools that a network game's home base, and the
/// floor after it, hand out; the host sending one of them back to its pool sent the guest looking for it among the
/// others, where its name had no pool, and the guest's floor never came up.
TEST(HomeBaseTripProcesses, AGuestTakesTheElevatorFromTheHomeBaseOntoTheFirstFloorWithoutAnError) {
    GameProcesses games;
    const auto cue = [&](const std::string& game, const std::string& what) { return games.folder(game) + "/" + what; };
    const auto options = [&](const std::string& game) {
        return List<std::string>{"--frames",        "72000",         "--exit-when",
                                 cue(game, "exit"), "--report-when", cue(game, "report-now"),
                                 "--log-level",     "info"};
    };
    // The sandbox opens the home base's elevator to a player who walks in, as it opens every floor's exit, and walking
    // in leads where the elevator's button does: every peer's character select, from which the run starts.
    List<std::string> hosting{"--floor", "0", "--seed", "trip", "--mutator", "Sandbox"};
    hosting.addAll(options("host"));
    const int port = games.startGuestHost("host", hosting);
    ASSERT_GT(port, 0);
    List<std::string> joining{"--join-lan", "127.0.0.1:" + std::to_string(port)};
    joining.addAll(options("guest"));
    games.startGuest("guest", joining);
    ASSERT_TRUE(games.logShows("guest", "LoadLevel.Fade", 120s)) << games.log("guest");
    for (const char* game : {"host", "guest"}) {
        writeFile(cue(game, "exit"), "exit\n");
    }
    ASSERT_TRUE(games.logShows("guest", "LoadLevel.Fade", 120s, 2)) << games.log("guest");

    writeFile(cue("guest", "report-now"), "now\n");
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < until && games.report("guest").is_null()) {
        std::this_thread::sleep_for(100ms);
    }
    const nlohmann::json guest = games.report("guest");
    ASSERT_FALSE(guest.is_null());
    EXPECT_EQ(guest["guest"]["floor"], 1);
    EXPECT_EQ(guest["errors"], 0);
    // The home base was not ended as a floor: nobody saw it summed up, and each player came through its character
    // select, which handed out the Sandbox's Wish Catalog.
    EXPECT_EQ(guest["guest"]["statsScreens"], 0);
    for (const char* game : {"host", "guest"}) {
        EXPECT_TRUE(contains(games.log(game), "Character Accepted: 0")) << game;
    }
    const nlohmann::json player = guestReportPlayer(guest, 2);
    bool catalogued = false;
    for (const nlohmann::json& item : player["inventory"]) {
        catalogued = catalogued || item["name"] == "ItemTeleporter";
    }
    EXPECT_TRUE(catalogued) << player;
}

}  // namespace
}  // namespace gorvanth
