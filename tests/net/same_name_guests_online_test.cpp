// Two guests who go by the same name, as two who keep the default name do, between games in processes of their own
// on 127.0.0.1: when one of them goes, the other's answer to the host's notice does not keep the gone one's place.
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "net/network_manager_b.h"
#include "support/lan_host_test.h"

namespace gorvanth {
namespace {

class SameNameGuestsOnline : public LanHostTest {};

TEST_F(SameNameGuestsOnline, AGoneGuestsPlaceIsFreedThoughAnotherOfItsNameAnswersForIt) {
    ASSERT_TRUE(startGame({.character = "Hobo", .seed = "twins", .hostLan = 0, .playerName = "Hostess"}));
    std::string kept;
    std::string freed;
    const int listener = addLogListener([&](LogLevel, std::string_view line) {
        if (line.starts_with("Reconnect: ")) {
            kept = line;
        } else if (line.starts_with("Disconnect: ")) {
            freed = line;
        }
    });
    for (const std::string name : {"first", "second"}) {
        games.startGuest(name, joiningHere("Player"));
        ASSERT_TRUE(arrives(name == "first" ? 2 : 3)) << name;
    }
    ASSERT_EQ(playerOfColour(2)->playerUniqueID(), playerOfColour(3)->playerUniqueID());

    games.killNow("first");
    ASSERT_TRUE(leaves(2)) << "the gone guest's player stayed; " << kept;
    EXPECT_EQ(kept, "");
    EXPECT_EQ(freed.rfind("Disconnect: Player", 0), 0U) << freed;
    EXPECT_TRUE(gc->networkManagerB->colorsAvailable[1]) << "its colour is free for a later guest";
    ASSERT_TRUE(playerOfColour(3)) << "the guest who answered stays";
    EXPECT_TRUE(playerOfColour(3)->verifiedAgent);
    removeLogListener(listener);
}

}  // namespace
}  // namespace gorvanth
