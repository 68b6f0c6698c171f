#include <gtest/gtest.h>

#include "core/session_data_big.h"
#include "net/network_manager_b.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "support/logged_errors.h"

namespace gorvanth {
namespace {

/// A host whose room has the password "123", and a cop that stands in for a joining player of colour 2.
class JoinCheckTest : public GameTest {
protected:
    void SetUp() override {
        startInArena("Soldier", {.hostLan = 0});
        gc->networkManagerB->savedMatchPassword = "123";
        guest = spawnAgent("Cop", at(3));
        guest->setPlayerColor(2);
        guest->verifiedAgent = false;
        gc->networkManagerB->verifiedList[1] = false;
    }

    void tell(std::string name, std::string password, std::uint64_t userId, std::string device = "device") {
        guest->oma->OnCmdTellServerMyIdentity(std::move(name), 7, std::move(password), userId, false,
                                              std::move(device));
    }

    Ref<Agent> guest;
};

TEST_F(JoinCheckTest, ThePasswordAndTheBanListDecideWhoIsVerified) {
    const struct {
        std::string password;
        std::uint64_t userId;
        bool banned;
        bool verified;
    } cases[] = {
        {" 123 ", 5, false, true}, {"124", 5, false, false}, {"", 5, false, false},
        {"123", 5, true, false},   {"123", 6, false, true},
    };
    for (const auto& row : cases) {
        guest->verifiedAgent = false;
        gc->networkManagerB->verifiedList[1] = false;
        gc->sessionDataBig->banDictionary = {};
        if (row.banned) {
            gc->sessionDataBig->banDictionary.set(row.userId, "Cheat");
        }
        tell("Ana", row.password, row.userId);
        EXPECT_EQ(guest->verifiedAgent, row.verified) << row.password << " " << row.banned;
        EXPECT_EQ(gc->networkManagerB->verifiedList[1], row.verified) << row.password << " " << row.banned;
        EXPECT_EQ(guest->steamID, row.userId);
    }
}

TEST_F(JoinCheckTest, OnceVerifiedAPlayerCannotBecomeSomeoneElseButMaySayItAgain) {
    tell("Ana", "123", 5);
    ASSERT_TRUE(guest->verifiedAgent);
    const std::string admitted = guest->playerUniqueID();
    tell("Ana", "123", 5);
    EXPECT_EQ(guest->playerUniqueID(), admitted);
    EXPECT_EQ(guest->steamID, 5U);
    tell("Bob", "123", 5);
    tell("Ana", "123", 99);
    EXPECT_EQ(guest->playerUniqueID(), admitted);
    EXPECT_EQ(guest->steamID, 5U);
}

// A banned player who also types the wrong password is turned away for the password, and the ban is logged as well.
TEST_F(JoinCheckTest, ABannedPlayerWithTheWrongPasswordIsLoggedAsBannedToo) {
    List<std::string> lines;
    const int listener = addLogListener([&](LogLevel /*level*/, std::string_view text) {
        if (text.starts_with("Ban Disconnect") || text.starts_with("Password Disconnect")) {
            lines.add(std::string(text));
        }
    });
    gc->sessionDataBig->banDictionary.set(5, "Cheat");
    tell("Ana", "124", 5);
    tell("Ana", "124", 6);
    removeLogListener(listener);
    EXPECT_FALSE(guest->verifiedAgent);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].starts_with("Password Disconnect: "));
    EXPECT_EQ(lines[1], "Ban Disconnect Form Linux Server  |  uid:5  |  nick:Cheat");
    EXPECT_TRUE(lines[2].starts_with("Password Disconnect: ")) << "an id that is not banned logs no ban";
}

// Every join logs the line of the device id, which tells a peer that sent none from one that sent its own, and keeps
// the id itself out of the log.
TEST_F(JoinCheckTest, TheJoinsDeviceLineSaysWhetherAnIdCameButNeverShowsIt) {
    const struct {
        const char* device;
        const char* line;
    } rows[] = {
        {"0f1e2d3c4b5a69788796a5b4c3d2e1f0", "玩家设备ID为(withheld)"},
        {"", "玩家设备ID为(none)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        guest->verifiedAgent = false;
        LoggedLines logged;
        tell("Ana", "123", 5, row.device);
        EXPECT_EQ(guest->agentDivceID(), row.device);
        EXPECT_TRUE(logged.has(row.line)) << logged.lines.size();
        EXPECT_EQ(logged.countHolding("玩家设备ID为"), 1);
        EXPECT_FALSE(logged.anyHolds(row.device)) << "the id stays out of the log";
    }
}

// A joining player's name is cut after 32 whole characters, and the cut is logged; a name of 32 stays whole.
TEST_F(JoinCheckTest, AJoiningPlayersNameIsCutAfterThirtyTwoWholeCharacters) {
    List<std::string> warnings;
    const int listener = addLogListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) {
            warnings.add(std::string(text));
        }
    });
    std::string exact;
    for (int index = 0; index < 32; ++index) {
        exact += "é";
    }
    tell(exact, "123", 5);
    EXPECT_EQ(guest->playerUniqueID(), exact);
    EXPECT_FALSE(warnings.any([](const std::string& line) { return contains(line, "player name"); }));

    guest->verifiedAgent = false;
    gc->networkManagerB->verifiedList[1] = false;
    tell(exact + "ab", "123", 6);
    removeLogListener(listener);
    EXPECT_EQ(guest->playerUniqueID(), exact);
    EXPECT_TRUE(warnings.any([](const std::string& line) { return contains(line, "player name longer than 32"); }));
}

}  // namespace
}  // namespace gorvanth
