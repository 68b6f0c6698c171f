// A host that is the game in a process of its own, with a scripted guest's report, and a guest in this process
// whose player acts as a player's client would. The host reports what it saw of every agent, thing and tile of its
// floor when the test tells it to leave.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "items/inv_item.h"
#include "net/network_identity.h"
#include "net/object_mult.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "support/shot_beside.h"
#include "support/wall_clock.h"

namespace gorvanth {

class HostProcessTest : public GameTest {
protected:
    using Json = nlohmann::json;

    void SetUp() override {
        GameTest::SetUp();
        prepareDataFolders();
        List<std::string> hosting{"--seed",      "shots",          "--character", hostCharacter(),
                                  "--frames",    "72000",          "--quit-when", doneFile("host"),
                                  "--exit-when", exitFile("host"), "--log-level", "info"};
        hosting.addAll(moreHostOptions());
        port = games.startGuestHost("host", hosting);
        ASSERT_GT(port, 0);
        me = startOnline(
            {.character = ownCharacter(), .mutators = ownMutators(), .joinLan = address(), .playerName = "Ana"});
        ASSERT_TRUE(me);
        gc->sessionDataBig->trackpadMode = true;
    }

    /// Puts in place what the games' data folders hold before they start: the host's and each watcher's under
    /// `games.folder(name) + "/data"`, this guest's under its own data folder.
    virtual void prepareDataFolders() {}
    /// What the host is started with besides.
    virtual List<std::string> moreHostOptions() const { return {}; }
    /// Who the host's player is.
    virtual std::string hostCharacter() const { return "Soldier"; }
    /// Who this guest's player is.
    virtual std::string ownCharacter() const { return "Soldier"; }
    /// The challenges that this guest starts with, before it takes up the host's.
    virtual List<std::string> ownMutators() const { return {}; }

    std::string address() const { return "127.0.0.1:" + std::to_string(port); }
    /// Lets a second of the wall's time and more go by, while this guest plays on: the host's log takes a line a second
    /// of a guest's refusals, so that two forged commands sent closer together leave the line of the first alone.
    void aSecondApart() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1200);
        runFramesUntil([&] { return std::chrono::steady_clock::now() >= until; }, std::chrono::seconds(30));
    }
    std::string doneFile(const std::string& game) const { return games.folder(game) + "/done"; }
    /// Once this file is there, that game's player steps onto the floor's exit.
    std::string exitFile(const std::string& game) const { return games.folder(game) + "/exit"; }
    /// Once this file is there, that game leaves for the title as its pause menu's Main Menu does.
    std::string leaveFile(const std::string& game) const { return games.folder(game) + "/leave"; }

    /// Puts this guest's player there and waits until the host has it there too, false when it does not in time. The
    /// host takes the places that a player's game sends only once it has counted the player in, and a place in motion
    /// travels unreliably, so that a command sent at once would be judged from where the host last had the player.
    /// Half a second after the player stops, its game sends the place again, reliably and thus ahead of any later
    /// command.
    bool moveTo(Vec2 position) {
        return placeOnHost([&] { place(me, position); });
    }

    /// The same for a step that puts this guest's player somewhere, as lining it up beside another does.
    bool placeOnHost(const std::function<void()>& placing) {
        if (!runFramesUntil([&] { return me->objectMult->gotPlayerReady; }, wallClockLimit(30s))) {
            return false;
        }
        placing();
        const NetworkIdentity& identity = *me->networkIdentity;
        return runFramesUntil(
            [&] { return identity.restSent && identity.sentPosition.xy() == me->node()->position().xy(); },
            wallClockLimit(10s));
    }

    /// A second guest in a process of its own, which watches until it is told to leave.
    void startWatcher(const std::string& name) {
        games.startGuest(name, {"--join-lan", address(), "--frames", "72000", "--player-name", name, "--quit-when",
                                doneFile(name), "--exit-when", exitFile(name), "--log-level", "info"});
    }

    /// Tells that game to leave and waits for what it reports.
    Json reportOf(const std::string& game) {
        writeFile(doneFile(game), "done\n");
        EXPECT_TRUE(runFramesUntil([&] { return !games.report(game).is_null(); }, wallClockLimit(30s))) << game;
        return games.report(game);
    }
    Json hostReport() { return reportOf("host"); }

    static Json agentOn(const Json& report, std::uint32_t netId) {
        for (const Json& agent : report["guest"]["agents"]) {
            if (agent["netId"] == netId) {
                return agent;
            }
        }
        return nullptr;
    }

    static Json objectOn(const Json& report, std::uint32_t netId) {
        for (const Json& object : report["guest"]["objects"]) {
            if (object["netId"] == netId) {
                return object;
            }
        }
        return nullptr;
    }

    /// This guest's copy of the agent of that network id.
    static Ref<Agent> copyOf(std::uint32_t netId) {
        for (const Ref<Agent> agent : gc->agentList) {
            if (agent && agent->objectNetID == netId) {
                return agent;
            }
        }
        return {};
    }

    /// The person nearest to this guest's player, alive and standing.
    Ref<Agent> nearestPerson() const {
        Ref<Agent> nearest;
        float best = 1e9F;
        for (const Ref<Agent> agent : gc->agentList) {
            if (!agent || agent->isPlayer != 0 || agent->playerColor() != 0 || agent->dead() ||
                agent->objectNetID == 0 || agent->disappeared() || agent->objectAgent ||
                !agent->node()->activeInHierarchy()) {
                continue;
            }
            const float away = distance(agent->curPosition, me->curPosition);
            if (away < best) {
                best = away;
                nearest = agent;
            }
        }
        return nearest;
    }

    /// Lines this guest's player up beside the target for a shot, with the gun cooled down and the pistol full. False
    /// when no side will do.
    bool standBeside(const Ref<Agent>& target, const Shared<InvItem>& pistol) const {
        if (!standBesideToShoot(me, target)) {
            return false;
        }
        me->weaponCooldown = 0;
        pistol->invItemCount = kFullPistol;
        return true;
    }

    static int countOf(const std::string& text, const std::string& part) {
        int found = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
            ++found;
        }
        return found;
    }

    static constexpr int kFullPistol = 50;

    GameProcesses games;
    int port = 0;
    Ref<Agent> me;
};

}  // namespace gorvanth
