// The host's chat commands, played by a host in this process and guests in processes of their own: "/who" lists the
// players in their colours, "/kick 2" sends the second player away, and after "/ban 2" it cannot come back.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "engine/net/transport.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/input_field.h"
#include "hud/widgets/chatlog.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/relay_transport.h"
#include "net/remote_call.h"
#include "support/framed_message.h"
#include "support/lan_host_test.h"
#include "support/services_process.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

class HostRightsOnline : public LanHostTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        listener_ = addLogListener([this](LogLevel, std::string_view text) { logged.add(std::string(text)); });
        host = startGame({.character = "Hobo", .seed = "rights", .hostLan = 0, .playerName = "Hostess"});
        ASSERT_TRUE(host);
        port = netSession::serverPort();
        ASSERT_GT(port, 0);
    }
    void TearDown() override {
        removeLogListener(listener_);
        GameTest::TearDown();
    }

    /// A guest process named after its player, which comes back with the same data folder, and so as the same user.
    void join(const std::string& player, const std::string& frames) {
        std::filesystem::remove(games.folder(player) + "/report.json");
        games.start(player, joiningHere(player, frames));
    }

    /// Types a line into the chat and sends it, as the host's player does.
    static void type(const std::string& line) {
        gc->chatLog->inputField->setText(line);
        gc->chatLog->AfterInputChat();
    }

    static std::string chat() { return gc->chatLog->chatlogText->text; }

    /// Plays on for that long in real time, as the guests do.
    static void playFor(std::chrono::duration<float> time) {
        (void)runFramesUntil([] { return false; }, time);
    }

    /// Keeps this host running while a guest plays out its frames.
    [[nodiscard]] bool ends(const std::string& name) {
        return runFramesUntil([&] { return !games.report(name).is_null(); }, 120s);
    }

    Ref<Agent> host;
    int port = 0;
    List<std::string> logged;

private:
    int listener_ = 0;
};

TEST_F(HostRightsOnline, WhoListsTheColoursKickSendsAPlayerAwayAndBanKeepsItOut) {
    join("Ana", "1500");
    ASSERT_TRUE(arrives(2));
    join("Bo", "9000");
    ASSERT_TRUE(arrives(3));

    type("/who");
    ASSERT_TRUE(runFramesUntil([] { return contains(chat(), "\n<color=#00ffff>Hostess</color>"); }, 10s)) << chat();
    EXPECT_TRUE(contains(chat(), "\n<color=#00ffff>Ana</color>")) << "players 1 and 2 share a colour";
    EXPECT_TRUE(contains(chat(), "\n<color=#32cd32>Bo</color>"));

    type("/kick 2");
    ASSERT_TRUE(leaves(2));
    EXPECT_TRUE(gc->sessionDataBig->banDictionary.empty()) << "a kick bans nobody";
    const std::string kickedLine =
        "<color=#00ffff>Ana </color><color=yellow>" + gc->nameDB->GetName("MultMsg_KickedPlayer", "Interface");
    EXPECT_TRUE(runFramesUntil([&] { return contains(chat(), kickedLine); }, 10s)) << chat();
    ASSERT_TRUE(ends("Ana"));
    EXPECT_EQ(games.report("Ana")["quitReason"], "Kicked");

    join("Ana", "600");
    ASSERT_TRUE(arrives(2)) << "a kicked player may come back";
    const std::uint64_t anaId = playerOfColour(2)->steamID;
    type("/ban 2");
    ASSERT_TRUE(leaves(2));
    ASSERT_TRUE(gc->sessionDataBig->banDictionary.contains(anaId));
    EXPECT_EQ(gc->sessionDataBig->banDictionary[anaId], "Ana");
    ASSERT_TRUE(ends("Ana"));
    EXPECT_EQ(games.report("Ana")["quitReason"], "Banned");
    // A player sent away does not say afterwards that it leaves, naming a player that the host has let go.
    EXPECT_FALSE(logged.any([](const std::string& line) { return contains(line, "CmdQuitToMainMenu for net id"); }));

    // The host refuses the rejoin once the guest has said who it is, and drops its player when the line goes quiet.
    const auto refusals = [this] {
        return logged.count([](const std::string& line) { return contains(line, "Ban Disconnect"); });
    };
    const int refusedBefore = refusals();
    join("Ana", "600");
    ASSERT_TRUE(runFramesUntil([&] { return refusals() > refusedBefore; }, 120s)) << "the banned player is refused";
    ASSERT_TRUE(ends("Ana"));
    EXPECT_TRUE(leaves(2)) << "the refused guest leaves no player behind";
    EXPECT_EQ(games.report("Ana")["clientVerified"], false) << "the banned player's rejoin is refused";
    EXPECT_EQ(games.report("Ana")["quitReason"], "Banned") << "told that it is banned, not that its password was wrong";
    EXPECT_EQ(callsToNobody(games.log("Ana")), "") << "nor does it go on telling a host that let it go of its run";

    // The other guest read both departures and took the host's ban list.
    const std::string bo = games.log("Bo");
    std::string seen;
    for (const std::string line : split(bo, '\n')) {
        if (contains(line, "Ana </color>") || contains(line, "Ban List Count")) {
            seen += line + "\n";
        }
    }
    for (const std::string& line : logged) {
        if (contains(line, "Ban Disconnect")) {
            seen += "host: " + line + "\n";
        }
    }
    RecordProperty("seen", seen);
    EXPECT_TRUE(contains(bo, kickedLine)) << bo;
    EXPECT_TRUE(contains(
        bo, "<color=#00ffff>Ana </color><color=yellow>" + gc->nameDB->GetName("MultMsg_BannedPlayer", "Interface")));
    EXPECT_TRUE(contains(bo, "Ban List Count : 1"));
    games.killNow("Bo");
}

// A guest banned while it is still joining, before it has said who it is, has no user id here yet: the ban takes the id
// that it gives next, so that the same user who comes back is kept out, and nobody else is. The guest that is banned
// so is a client of our own on the real transport, which asks for its player and says who it is only once the ban is
// in; the one that comes back is a game whose data folder makes it that user.
TEST_F(HostRightsOnline, ABanOfAGuestStillJoiningKeepsOutTheUserItTurnsOutToBe) {
    constexpr std::uint64_t kCysId = 515151515151515;
    const std::unique_ptr<engine::Transport> client =
        engine::connectUdp("127.0.0.1", port, RelayTransport::sessionJoinCode());
    std::optional<std::uint32_t> toldWhy;
    const auto poll = [&] {
        for (const engine::TransportEvent& event : client->poll()) {
            if (event.kind == engine::TransportEvent::Kind::Connected) {
                WireWriter ready;
                ready.u8(1);
                client->send(
                    1, Channel::Reliable,
                    framedMessage(MessageKind::Ready, ready.bytes()) + framedMessage(MessageKind::AddPlayer, {}));
            } else if (event.kind == engine::TransportEvent::Kind::Disconnected) {
                toldWhy = event.reason;
            }
        }
    };
    ASSERT_TRUE(runFramesUntil(
        [&] {
            poll();
            return static_cast<bool>(playerOfColour(2));
        },
        arrivalLimit));
    const Ref<Agent> cy = playerOfColour(2);
    ASSERT_FALSE(cy->verifiedAgent);
    type("/ban 2");
    runFrames(10);
    poll();
    ASSERT_FALSE(toldWhy.has_value()) << "the ban waits for the id that the guest gives";
    WireWriter identity;
    identity.text("Cy");
    identity.i32(static_cast<int>(cy->objectNetID));
    identity.text("");
    identity.u64(kCysId);
    identity.boolean(false);
    identity.text("cy-device");
    WireWriter call;
    const CallRow* row =
        findCall(fnv1a("ObjectMultAgent.CmdTellServerMyIdentity(string,int,string,ulong,bool,string)"));
    ASSERT_NE(row, nullptr);
    writeCallHeader(call, cy->oma->netId(), networkComponentIndex(*cy->oma), row->id);
    call.raw(identity.bytes());
    client->send(1, Channel::Reliable, framedMessage(MessageKind::Call, call.bytes()));
    ASSERT_TRUE(runFramesUntil(
        [&] {
            poll();
            return toldWhy.has_value();
        },
        60s));
    EXPECT_EQ(*toldWhy, kDisconnectBanned);
    EXPECT_TRUE(leaves(2));
    const Map<std::uint64_t, std::string>& bans = gc->sessionDataBig->banDictionary;
    ASSERT_EQ(bans.size(), 1);
    EXPECT_EQ(bans.keys()[0], kCysId);
    EXPECT_EQ(bans[kCysId], "Cy");

    // The same user, from a data folder that makes it that user, is refused when it comes back, and told why.
    const auto refusals = [this] {
        return logged.count([](const std::string& line) { return contains(line, "Ban Disconnect"); });
    };
    const int refusedBefore = refusals();
    const std::string folder = games.folder("Cy") + "/installation";
    makeFolder(folder);
    writeFile(folder + "/preferences.json", fmt::format(R"({{"InstallationUserId": "{}"}})", kCysId));
    games.start("Cy", joiningHere("Cy", "600", {"--data-dir", folder}));
    ASSERT_TRUE(runFramesUntil([&] { return refusals() > refusedBefore; }, 120s)) << "the banned player is refused";
    ASSERT_TRUE(ends("Cy"));
    EXPECT_EQ(games.report("Cy")["clientVerified"], false);
    EXPECT_EQ(games.report("Cy")["quitReason"], "Banned");
    EXPECT_TRUE(leaves(2));
}

// A guest banned while it is still joining that never says who it is, in the time the host gives it, leaves no user
// id for the ban list, and nothing would keep it out when it came back: it is told that it was kicked, not banned. The
// guest is a client of our own on the real transport, which asks for its player and says nothing more.
TEST_F(HostRightsOnline, ABanOfAGuestThatNeverSaysWhoItIsGoesAsAKick) {
    const std::unique_ptr<engine::Transport> client =
        engine::connectUdp("127.0.0.1", port, RelayTransport::sessionJoinCode());
    std::optional<std::uint32_t> toldWhy;
    const auto poll = [&] {
        for (const engine::TransportEvent& event : client->poll()) {
            if (event.kind == engine::TransportEvent::Kind::Connected) {
                WireWriter ready;
                ready.u8(1);
                client->send(
                    1, Channel::Reliable,
                    framedMessage(MessageKind::Ready, ready.bytes()) + framedMessage(MessageKind::AddPlayer, {}));
            } else if (event.kind == engine::TransportEvent::Kind::Disconnected) {
                toldWhy = event.reason;
            }
        }
    };
    ASSERT_TRUE(runFramesUntil(
        [&] {
            poll();
            return static_cast<bool>(playerOfColour(2));
        },
        arrivalLimit));
    ASSERT_FALSE(playerOfColour(2)->verifiedAgent);
    type("/ban 2");
    ASSERT_TRUE(runFramesUntil(
        [&] {
            poll();
            return toldWhy.has_value();
        },
        60s));
    EXPECT_EQ(*toldWhy, kDisconnectKicked);
    EXPECT_TRUE(leaves(2));
    EXPECT_TRUE(gc->sessionDataBig->banDictionary.empty());
}

// A guest whose link ends before the host has let it in was told that its password was wrong, whatever ended it: with
// no word from the host it is told that the host stopped responding, and a host of another version, which turns it
// away at the door, is told as such.
TEST_F(HostRightsOnline, AGuestLetGoBeforeItIsLetInIsToldWhyAndNotThatItsPasswordWasWrong) {
    const struct {
        const char* guest;
        std::uint32_t reason;
        List<std::string> told;
    } rows[] = {
        {"Dee", kDisconnectNoReason, {"NetErrotTimeOutG", "NetErrotTimeOutH"}},
        {"Eve", engine::kWrongJoinCode, {"WrongVersion"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.guest);
        join(row.guest, "3000");
        ASSERT_TRUE(runFramesUntil([] { return static_cast<bool>(playerOfColour(2)); }, arrivalLimit));
        const Ref<Agent> guest = playerOfColour(2);
        ASSERT_FALSE(guest->verifiedAgent) << "the guest was let in already";
        netSession::disconnect(guest->objectMult->get<NetworkIdentity>()->connectionToClient, row.reason);
        ASSERT_TRUE(ends(row.guest));
        EXPECT_EQ(games.report(row.guest)["clientVerified"], false);
        EXPECT_TRUE(row.told.contains(games.report(row.guest)["quitReason"].get<std::string>()))
            << games.report(row.guest)["quitReason"];
        ASSERT_TRUE(leaves(2));
    }
}

// A guest whose game is gone, while the host still waits for its lost link, is kicked all the same: its place is freed
// at once, the other guest plays on through the rest of the wait, and the kicked player may come back.
TEST_F(HostRightsOnline, AKickOfAGuestWhoseGameIsGoneFreesItsPlaceAndLeavesTheOthersBe) {
    join("Ana", "20000");
    ASSERT_TRUE(arrives(2));
    join("Bo", "20000");
    ASSERT_TRUE(arrives(3));
    games.killNow("Ana");
    ASSERT_TRUE(runFramesUntil(
        [&] { return logged.any([](const std::string& line) { return line == "DisconnectWait"; }); }, 60s));
    type("/kick 2");
    ASSERT_TRUE(leaves(2));
    const std::string kickedLine =
        "<color=#00ffff>Ana </color><color=yellow>" + gc->nameDB->GetName("MultMsg_KickedPlayer", "Interface");
    EXPECT_TRUE(runFramesUntil([&] { return contains(chat(), kickedLine); }, 10s)) << chat();
    // Past the ten seconds that the host waits for a lost link.
    runFor(12s);
    EXPECT_TRUE(playerOfColour(3)) << "the other guest is still in";
    EXPECT_FALSE(contains(games.log("Bo"), "QuitToMainMenu"));
    join("Ana", "600");
    EXPECT_TRUE(arrives(2)) << "a kicked player may come back";
    EXPECT_TRUE(gc->sessionDataBig->banDictionary.empty());
    games.killNow("Bo");
}

}  // namespace
}  // namespace gorvanth
