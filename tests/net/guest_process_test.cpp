// Online play between real processes on 127.0.0.1: hosts and guests that are the game itself, some with a scripted
// player at the controls, and a host in this process where the test must change its floor first.
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "engine/net/transport.h"
#include "engine/net/wire.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "net/network_session.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/remote_call.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/framed_message.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/lan_host_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

std::string joining(int port) {
    return "127.0.0.1:" + std::to_string(port);
}

/// What the program prints to its standard output.
std::string outputOf(const std::string& command) {
    std::string output;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::array<char, 4096> chunk{};
    while (pipe && fgets(chunk.data(), chunk.size(), pipe.get()) != nullptr) {
        output += chunk.data();
    }
    return output;
}

TEST(GuestProcesses, TheGuestsHelpListsItsOwnOptionsAndSendsToTheGamesForTheRest) {
    const std::string help = outputOf(programBeside("gorvanth-guest") + " --help");
    for (const char* option :
         {"--play SEED", "--idle", "--quit-after S", "--quit-when F", "--leave-when F", "--report-when F",
          "--to-exit S", "--exit-when F", "--shoot-when F", "--choose-when F", "--end-level-timer",
          "--unreliable-loss 0-1", "--give-effects A,B,...", "--join-room NAME"}) {
        EXPECT_TRUE(contains(help, option)) << option << " in\n" << help;
    }
    EXPECT_TRUE(contains(help, "gorvanth --help")) << help;
}

TEST(GuestProcesses, AnOptionThatNeitherTheGuestNorTheGameTakesIsNamedWithTheGuestsOwnOptions) {
    const std::string said = outputOf(programBeside("gorvanth-guest") + " --idle --no-such-thing 2>&1");
    EXPECT_TRUE(contains(said, "unknown option \"--no-such-thing\"")) << said;
    for (const char* option : {"--play SEED", "--quit-when F", "--unreliable-loss 0-1", "gorvanth --help"}) {
        EXPECT_TRUE(contains(said, option)) << option << " in\n" << said;
    }
    // The game's own list is not the answer.
    EXPECT_FALSE(contains(said, "--screenshot")) << said;
}

TEST(GuestProcesses, AGuestJoiningAnOnlineRoomIsRefusedMoreThanOnePlayer) {
    // Refused before anything starts: no services are needed to hear it.
    const std::string said =
        outputOf("timeout 60 " + programBeside("gorvanth-guest") + " --join-room Den --players 2 2>&1; echo status=$?");
    EXPECT_TRUE(contains(said, "one player on each machine, not 2 (--players)")) << said;
    EXPECT_TRUE(contains(said, "status=2")) << said;
}

TEST(GuestProcesses, AHostIsRefusedAnEffectThatTheGameDoesNotHave) {
    GameProcesses games;
    const std::string said =
        outputOf("timeout 120 " + programBeside("gorvanth-guest") + " --data-dir " + games.folder("host") +
                 " --host-lan 0 --give-effects Giant,Gigantic --frames 30 2>&1; echo status=$?");
    EXPECT_TRUE(contains(said, "no status effect is named \"Gigantic\" (--give-effects)")) << said;
    EXPECT_FALSE(contains(said, "\"Giant\"")) << said;
    EXPECT_TRUE(contains(said, "status=2")) << said;
}

TEST(GuestProcesses, NeitherPeerLooksUpTheLinesOfAPlayerWhoseCharacterHasNotArrivedYet) {
    GameProcesses games;
    const int port = games.startHost("host", {"--frames", "900", "--seed", "lines", "--log-level", "info"});
    ASSERT_GT(port, 0);
    games.start("guest",
                {"--join-lan", joining(port), "--frames", "600", "--player-name", "Ana", "--log-level", "info"});
    ASSERT_TRUE(games.wait("guest", 120s));
    ASSERT_TRUE(games.wait("host", 60s));
    for (const char* peer : {"host", "guest"}) {
        const std::string log = games.log(peer);
        EXPECT_TRUE(contains(log, "LoadLevel.Fade")) << peer;
        EXPECT_FALSE(contains(log, "No dialogue for")) << peer << "\n" << log;
        EXPECT_EQ(games.report(peer)["errors"], 0) << peer;
    }
    // Both set the guest up again as its character, and then it has that character's lines.
    EXPECT_EQ(games.report("host")["playerAgents"][1]["name"], "Hobo");
}

/// Two games of one installation on one machine share its data folder, and so go by one user id, which nothing on a
/// LAN can prove: the one that joins the other's LAN game comes in and stays, as any guest does.
TEST(GuestProcesses, ASecondGameOfTheSameInstallationJoinsItsLanGameAndStays) {
    GameProcesses games;
    const std::string installation = games.folder("installation");
    makeFolder(installation);
    writeFile(installation + "/preferences.json", R"({"InstallationUserId": "424242424242424"})");
    const auto done = [&](const std::string& game) { return games.folder(game) + "/done"; };
    const int port = games.startGuestHost(
        "host", {"--data-dir", installation, "--frames", "72000", "--quit-when", done("host"), "--report-when",
                 games.folder("host") + "/report-now", "--seed", "twice", "--log-level", "info"});
    ASSERT_GT(port, 0);
    games.startGuest("second", {"--join-lan", joining(port), "--data-dir", installation, "--frames", "72000",
                                "--quit-when", done("second"), "--player-name", "Ana", "--log-level", "info"});
    ASSERT_TRUE(games.logShows("second", "TargetPlayerReady", 120s)) << games.log("second");
    EXPECT_TRUE(contains(games.log("second"), " - 424242424242424")) << "the host's player goes by the same id";
    // Longer than the services could take to vouch for a login, had there been one to prove.
    std::this_thread::sleep_for(30s);
    EXPECT_FALSE(contains(games.log("second"), "MULTIPLAYER QUIT")) << games.log("second");
    const Json host = games.reportNow("host");
    ASSERT_FALSE(host.is_null());
    EXPECT_EQ(host["playerAgents"].size(), 2U);
    for (const Json& player : host["playerAgents"]) {
        EXPECT_TRUE(player["verified"]) << player;
    }
    for (const char* game : {"second", "host"}) {
        writeFile(done(game), "done\n");
        ASSERT_TRUE(games.wait(game, 60s)) << game;
        EXPECT_EQ(games.report(game)["errors"], 0) << game;
    }
}

/// A host and five guests, each its own process with a scripted player, play the first floor for a minute. The
/// guests come in one after another, as a busy machine lets each say who it is in time. All report while all are
/// still in the room, and only then do they leave: the guests first, and the host once they have gone.
TEST(GuestProcesses, ARoomOfSixPlaysTheFirstFloorForAMinuteWithoutAnError) {
    constexpr int kGuests = 5;
    GameProcesses games;
    const auto doneFile = [&](const std::string& game) { return games.folder(game) + "/done"; };
    const auto reportNowFile = [&](const std::string& game) { return games.folder(game) + "/report-now"; };
    const int port = games.startGuestHost(
        "host", {"--frames", "72000", "--quit-when", doneFile("host"), "--report-when", reportNowFile("host"), "--seed",
                 "six", "--max-players", "6", "--play", "1", "--log-level", "info"});
    ASSERT_GT(port, 0);
    List<std::string> guests;
    for (int guest = 1; guest <= kGuests; ++guest) {
        const std::string name = "guest" + std::to_string(guest);
        guests.add(name);
        games.startGuest(name, {"--join-lan", joining(port), "--frames", "72000", "--quit-when", doneFile(name),
                                "--report-when", reportNowFile(name), "--player-name", name, "--play",
                                std::to_string(guest + 1), "--log-level", "info"});
        ASSERT_TRUE(games.logShows(name, "LoadLevel.Fade", 90s)) << name << "\n" << games.log(name);
    }
    // A minute of play is 3,600 frames, which a busy machine draws in more than a minute of the clock.
    List<std::string> room = guests;
    room.add("host");
    for (const std::string& name : room) {
        ASSERT_TRUE(games.logShows(name, "Played 3600 frames", 240s)) << name;
    }

    for (const std::string& name : room) {
        writeFile(reportNowFile(name), "now\n");
    }
    List<Json> reports;
    for (const std::string& name : room) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < until && games.report(name).is_null()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        reports.add(games.report(name));
        ASSERT_FALSE(reports.items().back().is_null()) << name << " wrote no report while in the room";
    }
    for (const std::string& name : guests) {
        writeFile(doneFile(name), "done\n");
        ASSERT_TRUE(games.wait(name, 60s)) << name;
    }
    writeFile(doneFile("host"), "done\n");
    ASSERT_TRUE(games.wait("host", 60s));

    const Json& host = reports.items().back();
    EXPECT_GE(host["guest"]["played"], 3600);
    int verified = 0;
    for (const Json& slot : host["slots"]) {
        verified += slot["verified"].get<bool>();
    }
    EXPECT_EQ(verified, 1 + kGuests) << host["slots"];
    EXPECT_EQ(host["playerAgents"].size(), 1U + kGuests);
    for (int index = 0; index < guests.size(); ++index) {
        const std::string& name = guests[index];
        const Json& report = reports[index];
        EXPECT_GE(report["guest"]["played"], 3600) << name;
        EXPECT_EQ(report["quitReason"], "") << name;
        EXPECT_EQ(report["playerAgents"].size(), 1U + kGuests) << name;
    }
    // Nothing tripped a guard in the minute of play nor as the room broke up.
    for (const std::string& name : room) {
        EXPECT_EQ(games.report(name)["errors"], 0) << name;
    }
}

/// Tiles that still stand as walls of a kind that breaks, from the south-west on.
List<Vec2> breakableWalls(int wanted) {
    List<Vec2> found;
    const int tiles = TileInfo::kLevelSizeAxis * kTilesPerChunk;
    for (int x = 1; x < tiles - 1 && found.size() < wanted; ++x) {
        for (int y = 1; y < tiles - 1 && found.size() < wanted; ++y) {
            const Shared<TileData> tile = gc->tileInfo->GetTileDataInt(x, y);
            if (tile && tile->wallMaterial != wallMaterialType::None) {
                found.add(Vec2(static_cast<float>(x), static_cast<float>(y)));
            }
        }
    }
    return found;
}

class HostHereTest : public GameTest {};

/// The floor of a host that has broken 3,000 walls and spilled oil, with a challenge on, reaches a guest that joins,
/// which then has the same holes, spills, challenge and missions. The time from the host's acceptance of the guest's
/// identity until the guest's loader takes the floor's state over is the join's figure.
TEST_F(HostHereTest, AGuestJoiningAFloorWithThreeThousandBrokenWallsGetsThemAllQuickly) {
    constexpr int kWalls = 3000;
    const Ref<Agent> host = startGame({.character = "Hobo", .seed = "walls", .mutators = {"Sandbox"}, .hostLan = 0});
    ASSERT_TRUE(host);
    const List<Vec2> walls = breakableWalls(kWalls);
    ASSERT_EQ(walls.size(), kWalls);
    for (const Vec2 tile : walls) {
        gc->tileInfo->DestroyWallTileAtPosition(tile.x * kTileSize, tile.y * kTileSize);
    }
    for (int step = 0; step < 6; ++step) {
        gc->tileInfo->SpillLiquid(host->curPosition + Vec2(static_cast<float>(step) * kTileSize, 0), "Oil", true);
    }
    runFrames(2);
    ASSERT_GE(gc->tileInfo->destroyedWalls.size(), kWalls);
    int oilHere = 0;
    const int tiles = TileInfo::kLevelSizeAxis * kTilesPerChunk;
    for (int x = 0; x < tiles; ++x) {
        for (int y = 0; y < tiles; ++y) {
            const Shared<TileData> tile = gc->tileInfo->GetTileDataInt(x, y);
            oilHere += tile && tile->spillOil;
        }
    }
    ASSERT_GT(oilHere, 0);

    GameProcesses games;
    games.startGuest("guest", {"--join-lan", joining(netSession::serverPort()), "--quit-after", "3", "--player-name",
                               "Ana", "--log-level", "info"});
    ASSERT_TRUE(runFramesUntil([&] { return !games.report("guest").is_null(); }, wallClockLimit(90s)));
    const Json report = games.report("guest");
    const Json guest = report["guest"];
    ASSERT_TRUE(guest["fadedIn"].get<bool>()) << games.log("guest");
    int sameHoles = 0;
    for (const Json& tile : guest["floorChanges"]["brokenWalls"]) {
        const Shared<TileData> here = gc->tileInfo->GetTileDataInt(tile[0], tile[1]);
        sameHoles += here && here->destroyedWall;
    }
    EXPECT_EQ(guest["floorChanges"]["brokenWalls"].size(), static_cast<std::size_t>(sameHoles));
    EXPECT_GE(sameHoles, kWalls);
    EXPECT_EQ(guest["floorChanges"]["oilTiles"], oilHere);
    EXPECT_EQ(report["shared"]["challenges"], Json::array({"Sandbox"}));
    // The host's player, set up on the guest before the challenge reached it, still carries what it hands out.
    Json carried = Json::array();
    for (const Shared<InvItem> item : host->inventory->InvItemList) {
        if (item && !item->IsEmpty()) {
            carried.push_back({item->invItemName, item->invItemCount});
        }
    }
    ASSERT_TRUE(contains(carried.dump(), "ItemTeleporter")) << carried;
    Json seen;
    for (const Json& agent : guest["agents"]) {
        if (agent["color"] == host->playerColor() && agent["isPlayer"] != 0) {
            seen = Json::array();
            for (const Json& item : agent["inventory"]) {
                seen.push_back({item["name"], item["count"]});
            }
        }
    }
    EXPECT_EQ(seen, carried);
    ASSERT_EQ(guest["missions"].size(), static_cast<std::size_t>(gc->quests->unchangingQuestList.size()));
    for (int index = 0; index < gc->quests->unchangingQuestList.size(); ++index) {
        const Quest& mission = *gc->quests->unchangingQuestList[index];
        EXPECT_EQ(guest["missions"][index]["type"], mission.questType) << index;
        EXPECT_EQ(guest["missions"][index]["status"], mission.questStatus) << index;
    }
    const float seconds = guest["joinSeconds"].get<float>();
    RecordProperty("joinMilliseconds", static_cast<int>(seconds * 1000));
    RecordProperty("joinToFadeInMilliseconds", static_cast<int>(guest["joinToFadeInSeconds"].get<float>() * 1000));
    EXPECT_LT(seconds, wallClockLimit(6s).count()) << "aim: under 2 s";
}

/// A client of our own on the real transport that asks for its player and never says who it is, then sends a chat
/// line through that player's hub. The host drops the line and lets the client go 15 s after it came.
TEST_F(HostHereTest, AClientThatNeverSaysWhoItIsHasItsLineDroppedAndIsLetGoAfterFifteenSeconds) {
    // The hub's place among a player's network parts, and the chat line's wire id, as every game has them.
    const Ref<Agent> template_ = startInArena("Soldier");
    const int hubIndex = networkComponentIndex(*template_->objectMult);
    const CallRow* chat = nullptr;
    for (const CallRow& row : allCalls()) {
        if (row.name == "CmdSendChatMessage") {
            chat = &row;
        }
    }
    ASSERT_TRUE(chat);

    GameProcesses games;
    const int port = games.startHost("host", {"--frames", "3000", "--seed", "silent", "--log-level", "info"});
    ASSERT_GT(port, 0);
    const std::unique_ptr<engine::Transport> client = engine::connectUdp("127.0.0.1", port);
    using Kind = engine::TransportEvent::Kind;
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> connected;
    std::optional<Clock::time_point> letGo;
    std::uint32_t playerId = 0;
    bool sentLine = false;
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < until && !letGo) {
        for (const engine::TransportEvent& event : client->poll()) {
            if (event.kind == Kind::Connected) {
                connected = Clock::now();
                WireWriter ready;
                ready.u8(1);
                client->send(
                    1, Channel::Reliable,
                    framedMessage(MessageKind::Ready, ready.bytes()) + framedMessage(MessageKind::AddPlayer, {}));
            } else if (event.kind == Kind::Disconnected) {
                letGo = Clock::now();
            } else {
                WireReader packet(event.bytes);
                while (packet.left() > 0) {
                    const auto kind = static_cast<MessageKind>(packet.u8());
                    const std::uint32_t length = packet.u32();
                    WireReader body(packet.raw(static_cast<int>(length)));
                    if (kind == MessageKind::Owner) {
                        playerId = body.u32();
                    }
                }
            }
        }
        if (playerId != 0 && !sentLine) {
            WireWriter call;
            call.u32(playerId);
            call.u8(static_cast<std::uint8_t>(hubIndex));
            call.u32(chat->id);
            call.text("hello from nobody");
            client->send(1, Channel::Reliable, framedMessage(MessageKind::Call, call.bytes()));
            sentLine = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(connected);
    ASSERT_TRUE(sentLine) << "the host gave the client a player";
    ASSERT_TRUE(letGo);
    const float seconds = std::chrono::duration<float>(*letGo - *connected).count();
    EXPECT_GE(seconds, 14.5F);
    // A busy machine slows the host's frames, not its clock.
    EXPECT_LE(seconds, 25.0F);
    games.killNow("host");
    const std::string log = games.log("host");
    EXPECT_TRUE(contains(log, "Command CmdSendChatMessage from connection ")) << log;
    EXPECT_TRUE(contains(log, "which has not said who it is, is dropped."));
    EXPECT_TRUE(contains(log, "did not say who it is within 15 seconds and is let go"));
    EXPECT_FALSE(contains(log, "hello from nobody"));
}

/// A host in this process and a guest in a process of its own both step onto the exit elevator of the first floor.
TEST_F(HostHereTest, WhenBothPlayersReachTheExitBothSeeTheirStatisticsAndTheNextFloorStartsOnBoth) {
    const Ref<Agent> host = startGame({.character = "Hobo", .seed = "exit", .mutators = {"Sandbox"}, .hostLan = 0});
    ASSERT_TRUE(host);
    GameProcesses games;
    const std::string done = games.folder("guest") + "/done";
    const Ref<Agent> guest = startGuestToExit(games, host, done);
    ASSERT_TRUE(guest);
    ASSERT_TRUE(runFramesUntil([&] { return guest->finishedLevel; }, wallClockLimit(20s)))
        << "the guest stepped onto the exit";
    EXPECT_FALSE(gc->finishedLevel) << "the floor waits for the host";
    place(host, gc->exitPoint->node()->position().xy());
    gc->exitPoint->TryToExit(host);
    leaveStatsScreens();
    ASSERT_TRUE(
        runFramesUntil([] { return levelIsPlayable() && gc->sessionDataBig->curLevel == 2; }, wallClockLimit(60s)));
    ASSERT_TRUE(runFramesUntil([&] { return timesIn(games.log("guest"), "LoadLevel.Fade") >= 2; }, wallClockLimit(60s)))
        << games.log("guest");
    writeFile(done, "done\n");
    ASSERT_TRUE(runFramesUntil([&] { return !games.report("guest").is_null(); }, wallClockLimit(30s)));
    const Json report = games.report("guest");
    EXPECT_EQ(report["guest"]["statsScreens"], 1) << "the guest saw its statistics";
    EXPECT_EQ(report["guest"]["floor"], 2);
    EXPECT_EQ(report["errors"], 0);
}

/// A guest in this process joins a host in a process of its own, which dies as the guest asks for the fourth part of
/// the floor. The guest asks once more after 5 s and goes back to the title after 10 s.
TEST_F(HostHereTest, AGuestWhoseHostDiesWhileItLoadsAsksAgainAndThenLeavesForTheTitle) {
    GameProcesses games;
    const int port = games.startHost("host", {"--frames", "72000", "--seed", "dies", "--log-level", "info"});
    ASSERT_GT(port, 0);
    // The waits of the join keep the game's real time.
    std::optional<float> killed;
    std::optional<float> resentAfter;
    std::optional<float> leftAfter;
    bool wentToTitle = false;
    const int listener = addLogListener([&](LogLevel, std::string_view line) {
        if (!killed && line.starts_with("RetryLoadLevelStuff4 ")) {
            games.killNow("host");
            killed = Time::realTime();
        }
        const auto since = [&] { return Time::realTime() - *killed; };
        if (killed && !resentAfter && line == "Doing Client RetryLoadLevelStuff4 Again: 2") {
            resentAfter = since();
        }
        if (killed && !leftAfter && line == "Disconnected during RetryLoadLevelStuff4 Check") {
            leftAfter = since();
        }
        wentToTitle = wentToTitle || (leftAfter && line == "QuitToMainMenu");
    });
    // The guest's waits go by frames, which a busy machine draws slowly: it is given until it has gone to the title,
    // and its floor must never have become playable.
    launch({.joinLan = joining(port), .playerName = "Ana"});
    const bool ended = runFramesUntil([&] { return wentToTitle || levelIsPlayable(); }, wallClockLimit(120s));
    removeLogListener(listener);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(levelIsPlayable());
    ASSERT_TRUE(killed) << "the guest asked for the fourth part";
    ASSERT_TRUE(resentAfter);
    ASSERT_TRUE(leftAfter);
    EXPECT_NEAR(*resentAfter, 5, 0.5);
    EXPECT_NEAR(*leftAfter, 10, 0.5);
    EXPECT_TRUE(wentToTitle);
}

/// With the floor's end on a timer, a host in a process of its own steps onto the exit while a guest in another plays
/// on: the guest is told that the elevator leaves in 30 s, 15 s later that it leaves in 15 s, and then the floor ends
/// for both. Both keep real time, as a countdown must.
TEST(GuestProcesses, WithTheEndOnATimerTheGuestIsCountedDownAndTheFloorEndsForBoth) {
    GameProcesses games;
    const int port = games.startGuestHost(
        "host", {"--seed", "timer", "--mutator", "Sandbox", "--end-level-timer", "--to-exit", "12", "--frames", "72000",
                 "--quit-when", games.folder("host") + "/done", "--log-level", "info"});
    ASSERT_GT(port, 0);
    games.startGuest("guest", {"--join-lan", joining(port), "--frames", "72000", "--quit-when",
                               games.folder("guest") + "/done", "--player-name", "Ana", "--log-level", "info"});
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until && !contains(games.log("guest"), "LoadLevel.Fade")) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // The host steps onto the exit 12 s after its own floor came up, well after the guest has joined; then the
    // countdown's 30 s, and the statistics panel comes up on both.
    for (const char* game : {"guest", "host"}) {
        EXPECT_TRUE(games.logShows(game, "The statistics panel comes up", std::chrono::seconds(12 + 30 + 30))) << game;
    }
    for (const char* game : {"guest", "host"}) {
        writeFile(games.folder(game) + "/done", "done\n");
        ASSERT_TRUE(games.wait(game, 30s)) << game;
    }
    const Json report = games.report("guest");
    const std::string chat = report["shared"]["chat"];
    const std::size_t first = chat.find("The elevator leaves in 30 seconds.");
    ASSERT_NE(first, std::string::npos) << chat;
    EXPECT_NE(chat.find("The elevator leaves in 15 seconds.", first), std::string::npos) << chat;
    EXPECT_EQ(report["guest"]["statsScreens"], 1) << "the floor ended for the guest too";
    EXPECT_EQ(report["errors"], 0);
    EXPECT_EQ(games.report("host")["guest"]["statsScreens"], 1);
}

/// A host in this process with two guests in processes of their own: a person of the host's floor turns hateful
/// toward the third player, and both guests have it so, the third seeing a foe.
TEST_F(HostHereTest, APersonWhoTurnsHatefulTowardTheThirdPlayerIsAFoeOnThatPlayersPeer) {
    const Ref<Agent> host = startGame({.character = "Hobo", .seed = "hate", .hostLan = 0});
    ASSERT_TRUE(host);
    GameProcesses games;
    for (const char* name : {"Bo", "Cy"}) {
        games.startGuest(name, {"--join-lan", joining(netSession::serverPort()), "--frames", "72000", "--quit-when",
                                games.folder(name) + "/done", "--player-name", name, "--log-level", "info"});
        ASSERT_TRUE(runFramesUntil([&] { return contains(games.log(name), "LoadLevel.Fade"); }, wallClockLimit(60s)));
    }
    Ref<Agent> third;
    ASSERT_TRUE(runFramesUntil(
        [&] {
            for (const Ref<Agent> player : gc->playerAgentList) {
                if (player && player->playerColor() == 3 && player->verifiedAgent) {
                    third = player;
                }
            }
            return static_cast<bool>(third);
        },
        wallClockLimit(30s)));
    Ref<Agent> person;
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent && agent->isPlayer == 0 && agent->playerColor() == 0 && !agent->dead() && agent->objectNetID != 0 &&
            !agent->objectAgent && agent->relationships->GetRel(third) != "Hateful") {
            person = agent;
            break;
        }
    }
    ASSERT_TRUE(person);
    person->relationships->SetRel(third, "Hateful");
    runFor(2s);
    EXPECT_EQ(person->oma->relPlayer3(), 6);

    for (const char* name : {"Bo", "Cy"}) {
        writeFile(games.folder(name) + "/done", "done\n");
    }
    ASSERT_TRUE(runFramesUntil([&] { return !games.report("Bo").is_null() && !games.report("Cy").is_null(); },
                               wallClockLimit(30s)));
    for (const char* name : {"Bo", "Cy"}) {
        const Json report = games.report(name);
        int ownColour = 0;
        for (const Json& player : report["playerAgents"]) {
            if (player["localPlayer"].get<bool>()) {
                ownColour = player["color"];
            }
        }
        Json seen;
        for (const Json& agent : report["guest"]["agents"]) {
            if (agent["netId"] == person->objectNetID) {
                seen = agent;
            }
        }
        ASSERT_FALSE(seen.is_null()) << name;
        EXPECT_EQ(seen["relPlayer"][1], 6) << name;
        if (ownColour == 3) {
            EXPECT_EQ(seen["relToMe"], "Hateful") << name;
        } else {
            EXPECT_NE(seen["relToMe"], "Hateful") << name;
        }
    }
}

/// A guest that joins a floor its host has already finished comes in vanished at the exit, with its statistics.
TEST_F(HostHereTest, AGuestJoiningAFinishedFloorStandsVanishedAtTheExitWithItsStatistics) {
    const Ref<Agent> host = startGame({.character = "Hobo", .seed = "over", .mutators = {"Sandbox"}, .hostLan = 0});
    ASSERT_TRUE(host);
    place(host, gc->exitPoint->node()->position().xy());
    gc->exitPoint->TryToExit(host);
    ASSERT_TRUE(runFramesUntil([] { return gc->finishedLevel; }, wallClockLimit(20s)));
    GameProcesses games;
    games.startGuest("guest", {"--join-lan", joining(netSession::serverPort()), "--frames", "72000", "--quit-when",
                               games.folder("guest") + "/done", "--player-name", "Ana", "--log-level", "info"});
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("guest"), "LoadLevel.Fade"); }, wallClockLimit(60s)))
        << games.log("guest");
    // The guest replays the end a second of its own play after its floor came up, and its statistics come up a
    // second after that: a guest slowed down by a busy machine takes longer than the two seconds in real time.
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("guest"), "The statistics panel comes up"); },
                               wallClockLimit(60s)))
        << games.log("guest");
    writeFile(games.folder("guest") + "/done", "done\n");
    ASSERT_TRUE(runFramesUntil([&] { return !games.report("guest").is_null(); }, wallClockLimit(30s)));
    const Json report = games.report("guest");
    Json own;
    for (const Json& agent : report["guest"]["agents"]) {
        if (agent["color"] == 2) {
            own = agent;
        }
    }
    ASSERT_FALSE(own.is_null());
    EXPECT_TRUE(own["disappeared"].get<bool>()) << own;
    const Vec2 exit = gc->exitPoint->node()->position().xy();
    EXPECT_LT(distance(Vec2(own["position"][0].get<float>(), own["position"][1].get<float>()), exit), 1.5F) << own;
    EXPECT_EQ(report["guest"]["statsScreens"], 1);
    EXPECT_EQ(report["errors"], 0);
}

/// After a floor the host takes everyone back to the home base, where each game makes its own people: the guest, whose
/// pool the floor filled, sets each of them up once and gives each one health bar.
TEST_F(HostHereTest, BackInTheHomeBaseAfterAFloorAGuestSetsUpEachOfItsPeopleOnce) {
    const Ref<Agent> host = startGame({.character = "Hobo", .seed = "base", .hostLan = 0});
    ASSERT_TRUE(host);
    GameProcesses games;
    games.startGuest("guest", {"--join-lan", joining(netSession::serverPort()), "--frames", "72000", "--quit-when",
                               games.folder("guest") + "/done", "--report-when", games.folder("guest") + "/report-now",
                               "--player-name", "Ana", "--log-level", "info"});
    // A guest still on its way into the floor when the host leaves it is let go, so the host waits until it is in.
    const auto guestIn = [&] {
        if (!contains(games.log("guest"), "The floor faded in")) {
            return false;
        }
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (player && player != host && player->verifiedAgent && player->oma &&
                !player->oma->notReadyToEnterLevel()) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(runFramesUntil(guestIn, wallClockLimit(60s))) << games.log("guest");
    gc->loadLevel->RestartGame(0);
    const auto fadedIn = [&] {
        const std::string log = games.log("guest");
        const std::size_t first = log.find("LoadLevel.Fade");
        return first != std::string::npos && log.find("LoadLevel.Fade", first + 1) != std::string::npos;
    };
    ASSERT_TRUE(runFramesUntil(fadedIn, wallClockLimit(90s))) << games.log("guest");
    ASSERT_EQ(gc->levelType, "HomeBase");
    runFor(3s);
    writeFile(games.folder("guest") + "/report-now", "now\n");
    const Json report = games.reportNow("guest");
    ASSERT_FALSE(report.is_null());
    ASSERT_EQ(report["guest"]["floor"], 0);
    std::map<std::string, int> listed;
    int people = 0;
    for (const Json& agent : report["guest"]["agents"]) {
        if (agent["color"] != 0 || !agent["active"].get<bool>() || agent["name"] == "ObjectAgent") {
            continue;
        }
        ++people;
        // Several people of one kind stand in the home base, each at its own place.
        listed[agent["object"].get<std::string>() + " at " + agent["position"].dump()] += 1;
        EXPECT_EQ(agent["healthBars"], 1) << agent;
    }
    EXPECT_GT(people, 3) << "the home base has its people";
    for (const auto& [object, times] : listed) {
        EXPECT_EQ(times, 1) << object;
    }
    EXPECT_EQ(report["errors"], 0);
    writeFile(games.folder("guest") + "/done", "done\n");
    EXPECT_TRUE(games.wait("guest", 60s));
}

/// A guest's first choice of character that reaches its host only once the host has set off for the home base is still
/// the guest's character there: the host rebuilds the guest's player under that name, and the guest, which waits for
/// the name of its new player, goes on into the home base.
TEST_F(HostHereTest, AGuestsFirstChoiceThatComesInAsTheHostGoesHomeNamesItsPlayerThere) {
    const Ref<Agent> host = startGame({.character = "Hobo", .seed = "base", .hostLan = 0});
    ASSERT_TRUE(host);
    GameProcesses games;
    const std::string choose = games.folder("guest") + "/choose";
    games.startGuest("guest", {"--join-lan", joining(netSession::serverPort()), "--character", "Soldier",
                               "--choose-when", choose, "--frames", "72000", "--quit-when",
                               games.folder("guest") + "/done", "--player-name", "Ana", "--log-level", "info"});
    ASSERT_TRUE(runFramesUntil([&] { return contains(games.log("guest"), "The choice of Soldier waits"); },
                               wallClockLimit(60s)))
        << games.log("guest");
    // This host runs no frame from here, and so takes nothing in: the guest's choice, its fade-in and its word that
    // it is ready all wait on the line until the host has set off.
    writeFile(choose, "now\n");
    ASSERT_TRUE(games.logShows("guest", "The floor faded in", 60s)) << games.log("guest");
    gc->loadLevel->RestartGame(0);
    // The home base fades in on the guest once its new player has its name and has started.
    const auto fadedInThere = [&] {
        const std::string log = games.log("guest");
        const std::size_t started = log.find("DoOnStartClient2");
        return started != std::string::npos && log.find("LoadLevel.Fade", started) != std::string::npos;
    };
    ASSERT_TRUE(runFramesUntil(fadedInThere, wallClockLimit(60s))) << games.log("guest");
    EXPECT_EQ(gc->levelType, "HomeBase");
    const std::string log = games.log("guest");
    const std::size_t started = log.find("DoOnStartClient2");
    EXPECT_TRUE(contains(log.substr(started, log.find('\n', started) - started), " - Soldier - ")) << log;
    EXPECT_FALSE(contains(log, "The host removed this player")) << log;
    writeFile(games.folder("guest") + "/done", "done\n");
    EXPECT_TRUE(games.wait("guest", 60s));
}

}  // namespace
}  // namespace gorvanth
