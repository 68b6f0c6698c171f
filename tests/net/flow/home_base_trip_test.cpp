// A trip from the home base, with the host in a process of its own and a guest in this one: the guest picks the
// third district, every peer's character select opens, and once both have chosen the run starts there on both.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "app/start.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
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

}  // namespace
}  // namespace gorvanth
