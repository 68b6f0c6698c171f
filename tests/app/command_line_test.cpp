/*
 * Feeds option texts to the command line parser and compares the result with what the game would
 * start from. Most tests go through `parse`, which cuts a text at its spaces; the room server test
 * passes a ready list, because its names contain spaces. Accepted input comes back as a
 * CommandLine, with the start options in `start` and foreign launcher words kept apart, while a
 * mistake is thrown as a StartError. The tables hold one case a row, so a new option or limit
 * usually means a new row.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

namespace gorvanth {

namespace {

using testing::HasSubstr;
using testing::Not;

// Cuts at spaces without any quoting, so a value with a space in it cannot be given this way.
// Empty text becomes an empty list, which stands for a start without arguments.
CommandLine parse(std::string_view text) {
    return parseCommandLine(text.empty() ? List<std::string>() : split(text, ' '));
}

TEST(CommandLineTest, WithoutOptionsOnePlayerStartsOnFloorOneInAWindow) {
    const CommandLine line = parse("");
    EXPECT_EQ(line.start.floor, 1);
    EXPECT_EQ(line.start.players, 1);
    EXPECT_EQ(line.start.seed, "");
    EXPECT_FALSE(line.headless || line.frames || line.start.continueRun || line.start.editor);
    // The editor goes together with an edition, though not with a seed or a saved run, as the
    // table of mistakes shows.
    EXPECT_TRUE(parse("--editor --edition phone").start.editor);
}

TEST(CommandLineTest, OptionsAndLauncherArgumentsMayBeMixed) {
    const CommandLine line = parse(
        "--character Cop +connect_lobby 123 --mutator Endless --seed fog --mutator QuickGame lobby_456 --floor 0 "
        "--players 3 --edition phone --headless --frames 0 --screenshot a.png --data-dir saves connect_lobby");
    EXPECT_EQ(line.start.character, "Cop");
    EXPECT_EQ(line.start.seed, "fog");
    // Zero is a real value for the floor and for the frames, not a sign that the option is absent.
    EXPECT_EQ(line.start.floor, 0);
    EXPECT_EQ(line.start.players, 3);
    EXPECT_EQ(line.start.edition, Edition::Phone);
    EXPECT_EQ(join(line.start.mutators, " "), "Endless QuickGame");
    EXPECT_EQ(line.frames, 0);
    EXPECT_EQ(line.screenshot, "a.png");
    EXPECT_EQ(line.dataFolder, "saves");
    // Launcher words keep their order, and 123 stays behind +connect_lobby although options
    // surround the pair. The last connect_lobby has no number after it and is kept all the same.
    EXPECT_EQ(join(line.launcherArguments, " "), "+connect_lobby 123 lobby_456 connect_lobby");
}

// A hosted LAN game starts on a floor that the LAN panel offers; a guest takes the host's floor, whatever it names.
TEST(CommandLineTest, ALanHostStartsOnTheFirstFloorOfADistrictOrAtTheHomeBase) {
    for (const int floor : {0, 1, 4, 7, 10, 13}) {
        EXPECT_EQ(parse(fmt::format("--host-lan 0 --floor {}", floor)).start.floor, floor);
    }
    // Floor 3 is refused to a host in the table of mistakes below, so joining must skip that
    // check.
    EXPECT_EQ(parse("--join-lan 127.0.0.1:7777 --floor 3").start.floor, 3);
}

TEST(CommandLineTest, HelpAndVersionOnlyReply) {
    EXPECT_THAT(parse("--help").reply, HasSubstr("--screenshot"));
    // MatchesRegex has to fit the whole reply, so the version is a single line with one line break
    // at its end.
    EXPECT_THAT(parse("--version").reply, testing::MatchesRegex("Gorvanth [0-9.]+\n"));
}

// Whichever name is typed, the result is the key: "drifter" gives Hobo and "Heavy" gives Guard.
// Code that uses the start options therefore never meets the shown name.
TEST(CommandLineTest, ACharacterIsNamedByItsKeyOrByTheNameTheGameShowsInAnyCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"Hobo", "Hobo"}, {"drifter", "Hobo"}, {"DRIFTER", "Hobo"},
        {"cop", "Cop"},   {"Heavy", "Guard"},  {"soldier", "Soldier"},
    };
    for (const auto& [given, key] : cases) {
        EXPECT_EQ(parse(std::string("--character ") + given).start.character, key) << given;
    }
}

TEST(CommandLineTest, AMistakeGetsOneLineThatSaysWhatWouldDo) {
    // The second text of a row must occur in the error message. "Nobody" appears twice because one
    // message has to offer both a plain key and a key with its shown name.
    const std::pair<const char*, const char*> cases[] = {
        {"--character Nobody", "Soldier"},
        {"--character Nobody", "Hobo (Drifter)"},
        {"--log-level loud", "notices"},
        {"--edition tablet", "desktop, phone"},
        {"--flor 2", "--floor"},
        {"--floor 17", "16"},
        {"--players 0", "4"},
        {"--screenshot a.png", "--frames"},
        {"--continue --floor 3", "--floor"},
        {"--platform android", "local, dev"},
        {"--editor --seed fog", "--seed"},
        {"--editor --continue", "--continue"},
        {"--host-lan 0 --floor 3", "1, 4, 7, 10 or 13"},
        {"--host-lan 0 --floor 16", "home base (0)"},
        {"--host-lan 0 --players 2", "--players"},
        {"--join-lan 127.0.0.1:7777 --players 3", "one player on each machine"},
    };
    for (const auto& [arguments, hint] : cases) {
        try {
            parse(arguments);
            // Records the failure without leaving the loop, so the remaining rows are still tried.
            // An exception of another type is not caught here and fails the test.
            ADD_FAILURE() << arguments << " was accepted";
        } catch (const StartError& error) {
            EXPECT_THAT(error.what(), testing::AllOf(HasSubstr(hint), Not(HasSubstr("\n")))) << arguments;
        }
    }
}

// The services start a room server with the options of its order; the server reads the same order back, the owner's
// login only when the order had one, and a name with spaces whole.
TEST(CommandLineTest, ARoomServersOptionsGiveBackTheOrderThatTheyWereMadeFrom) {
    // The second order tries the limits: its lobby code is 2^64 - 1, the largest unsigned 64-bit
    // number, and its owner ID does not fit into 32 bits. A narrower or signed type on the way
    // would change them.
    const RoomServerRequest orders[] = {
        {.roomName = "Den of Ann",
         .hostPlayer = "Ann",
         .mapName = "NewGame",
         .playerCount = 4,
         .lobbyCode = 1234567,
         .ownerId = 7},
        {.roomName = "Yard",
         .hostPlayer = "Bo",
         .mapName = "HomeBase",
         .playerCount = 8,
         .allowPvp = true,
         .lobbyCode = 18446744073709551615ULL,
         .ownerId = 100000000000002ULL,
         .ownerLogin = "qelv:42"},
    };
    for (const RoomServerRequest& order : orders) {
        // Built as a list and not as text, since splitting would tear "Den of Ann" into three
        // arguments.
        List<std::string> arguments = {"--headless", "--room-server"};
        arguments.addAll(roomServerOptions(order));
        const CommandLine line = parseCommandLine(arguments);
        // A fatal assertion, because the next line dereferences roomServer.
        ASSERT_TRUE(line.start.roomServer) << order.roomName;
        const RoomServerRequest& read = *line.start.roomServer;
        EXPECT_EQ(read.roomName, order.roomName);
        EXPECT_EQ(read.hostPlayer, order.hostPlayer);
        EXPECT_EQ(read.mapName, order.mapName);
        EXPECT_EQ(read.playerCount, order.playerCount);
        EXPECT_EQ(read.allowPvp, order.allowPvp);
        EXPECT_EQ(read.lobbyCode, order.lobbyCode);
        EXPECT_EQ(read.ownerId, order.ownerId);
        EXPECT_EQ(read.ownerLogin, order.ownerLogin);
        // Comparing the logins cannot tell a missing option from one with an empty value, so the
        // option list itself is checked.
        EXPECT_EQ(roomServerOptions(order).contains("--room-owner-login"), !order.ownerLogin.empty());
    }
}

}  // namespace

}  // namespace gorvanth
