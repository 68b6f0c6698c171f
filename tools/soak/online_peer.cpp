// One peer of an online run, in a process of its own: the host or a client, with its scripted player, taking its
// orders from the run's lead on one pipe and answering on another.
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/io/files.h"
#include "engine/net/transport.h"
#include "engine/scene/frame.h"
#include "engine/scene/scheduler.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/starting_point.h"
#include "net/network_client.h"
#include "net/network_manager_b.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult.h"
#include "online.h"
#include "scripted_player.h"
#include "world/objects/object_real.h"

namespace gorvanth::soak {

namespace {

/// Real seconds without a frame or a pump after which the peer counts as hung.
constexpr int kStallSeconds = 60;
/// Frames, at 60 a second, that a floor may take to go and the next to come up.
constexpr int kLongestLoad = 3600;

/// The lines that pass between a peer and the run's lead.
class Pipes {
public:
    Pipes(int orders, int report) : orders_(orders), report_(report) { fcntl(orders_, F_SETFL, O_NONBLOCK); }

    void say(const std::string& line) const {
        const std::string text = line + "\n";
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t written = write(report_, text.data() + done, text.size() - done);
            if (written <= 0) {
                return;
            }
            done += static_cast<std::size_t>(written);
        }
    }

    /// The next whole order, or none yet. The lead gone ends the peer.
    std::optional<std::string> order() {
        char buffer[256];
        while (true) {
            const ssize_t got = read(orders_, buffer, sizeof buffer);
            if (got == 0) {
                _exit(0);
            }
            if (got < 0) {
                break;
            }
            taken_.append(buffer, static_cast<std::size_t>(got));
        }
        const std::size_t end = taken_.find('\n');
        if (end == std::string::npos) {
            return std::nullopt;
        }
        std::string line = taken_.substr(0, end);
        taken_.erase(0, end + 1);
        return line;
    }

private:
    int orders_;
    int report_;
    std::string taken_;
};

std::atomic<long> progress{0};

/// Ends the process when neither frames nor pumps go on, saying so first.
void watchProgress(const Pipes& pipes) {
    std::thread([&pipes] {
        long seen = -1;
        int still = 0;
        while (true) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const long now = progress.load();
            still = now == seen ? still + 1 : 0;
            seen = now;
            if (still >= kStallSeconds) {
                pipes.say(fmt::format("hang no frame ended for {} s", kStallSeconds));
                _exit(kHangExit);
            }
        }
    }).detach();
}

int currentFloor() {
    return gc && gc->sessionDataBig ? gc->sessionDataBig->curLevel : -1;
}

/// The floor as its seed built it, before anyone has played on it: its number, seed and theme, and the place of each
/// thing on it. The same command builds the same floors.
std::string layoutText() {
    std::string text =
        fmt::format("floor {} seed {} theme {}\n", currentFloor(), gc->loadLevel->randomSeedNum, gc->levelTheme);
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (object) {
            text +=
                fmt::format("{} {:.2f} {:.2f}\n", object->objectName(), object->curPosition.x, object->curPosition.y);
        }
    }
    return text;
}

/// What went into the floor beside its layout, which the hash leaves out: the chunks, the people, the things lying
/// about and what the players carry. Two runs that part are looked into with it.
std::string ingredientsText() {
    std::string text = "chunks\n";
    for (const Ref<Chunk> chunk : gc->loadLevel->levelChunks) {
        if (chunk) {
            text +=
                fmt::format("  {} shape {} at {} {}\n", chunk->description, chunk->shape, chunk->chunkX, chunk->chunkY);
        }
    }
    text += "agents\n";
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent) {
            text += fmt::format("  {} {} {:.2f} {:.2f}\n", agent->agentID, agent->agentName(), agent->curPosition.x,
                                agent->curPosition.y);
        }
    }
    text += "items\n";
    for (const Ref<Item> item : gc->itemList) {
        if (item && item->invItem) {
            text += fmt::format("  {} {} {:.2f} {:.2f}\n", item->invItem->invItemName, item->invItem->invItemCount,
                                item->curPosition.x, item->curPosition.y);
        }
    }
    text += "players\n";
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (!player) {
            continue;
        }
        text += fmt::format("  {} {} health {}\n", player->agentID, player->agentName(), player->health);
        if (player->inventory) {
            for (const Shared<InvItem>& item : player->inventory->InvItemList) {
                if (!item->IsEmpty()) {
                    text += fmt::format("    {} {}\n", item->invItemName, item->invItemCount);
                }
            }
        }
    }
    return text;
}

std::uint64_t layoutHash(std::string_view layout) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : layout) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

/// While nothing plays, each agent's network bookkeeping still runs after the pump, as the next frame would run it,
/// with the work that it leaves to the frame's end: a change that arrived (a guest's report of a hit, which its last
/// frames sent as the host stopped) reaches what the others are sent, and what they were sent reaches their copies.
void keepAgentsInStep() {
    if (!gc || !gc->multiplayerMode) {
        return;
    }
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent && !agent->objectAgent && agent->objectMult) {
            guarded("Error in UpdateObjectMult: ", agent, [&] { agent->objectMult->UpdateObjectMult(); });
        }
    }
    engine::Scheduler::resume(engine::Scheduler::Moment::EndOfFrame);
}

/// Whether this game is in a floor with its own player in it.
bool inFloor() {
    return levelIsPlayable() && gc->playerAgent && (NetworkServer::active || NetworkClient::isConnected);
}

class Peer {
public:
    Peer(const OnlineRun& online, const PeerRole& role, Pipes& pipes)
        : online_(online),
          role_(role),
          pipes_(pipes),
          player_(
              ScriptedPlayer::kOwnPlayer,
              online.run.edition == Edition::Phone ? ScriptedPlayer::Device::Touch : ScriptedPlayer::Device::Keyboard,
              static_cast<std::uint32_t>(online.run.seed * 131 + role.index * 17 + role.generation)) {}

    void run() {
        launch();
        if (role_.host()) {
            hostFloors();
        } else {
            clientFloors();
        }
    }

private:
    void launch() {
        StartOptions options{.character = online_.run.character,
                             .seed = "soak" + std::to_string(online_.run.seed),
                             .floor = online_.run.firstFloor,
                             .edition = online_.run.edition,
                             .playerName = fmt::format("Soak{}", role_.index),
                             .maxPlayers = std::max(online_.peers, 2)};
        if (role_.host()) {
            options.hostLan = 0;
        } else {
            options.joinLan = fmt::format("127.0.0.1:{}", role_.port);
        }
        launchGame(options);
    }

    /// One frame in real time, with the player at the controls or not.
    void frame(bool acting) {
        if (acting) {
            player_.act();
        }
        runFrame();
        ++progress;
        noteBuild();
        tellPlayers();
        due_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<float>(kStandardFrame));
        const auto now = std::chrono::steady_clock::now();
        if (due_ < now - std::chrono::milliseconds(250)) {
            due_ = now;
        }
        std::this_thread::sleep_until(due_);
    }

    /// Runs frames until the condition holds, for at most the frames given. Tells whether it came.
    bool framesUntil(bool (*condition)(), int most, bool acting) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame == most) {
                return false;
            }
            this->frame(acting);
        }
        return true;
    }

    /// Stopped: nothing plays, and the network alone goes on, until the lead's next order.
    std::string frozen() {
        player_.release();
        runFrame();
        pipes_.say(fmt::format("frozen {}", currentFloor()));
        while (true) {
            if (std::optional<std::string> order = pipes_.order()) {
                if (*order == "digest") {
                    const StateDigest digest = digestReplicatedState();
                    const WorldDigest world = digestWorld();
                    writeFile(fmt::format("{}/digest-{}.txt", dataFolder(), currentFloor()), digest.lines);
                    writeFile(fmt::format("{}/fields-{}.txt", dataFolder(), currentFloor()), digest.fields);
                    writeFile(fmt::format("{}/world-{}.txt", dataFolder(), currentFloor()), world.lines);
                    pipes_.say(fmt::format("digest {} {:016x} {} {:016x} {}", currentFloor(), digest.hash,
                                           digest.objects, world.hash, world.things));
                    continue;
                }
                return *order;
            }
            passRealTime(kStandardFrame);
            netSession::pump();
            keepAgentsInStep();
            ++progress;
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }

    /// Plays on until the lead orders a stop, and answers it. Told to keep still, the player lets go of the controls
    /// and the floor plays on.
    std::string playUntilOrdered(bool acting) {
        while (true) {
            if (std::optional<std::string> order = pipes_.order()) {
                if (*order == "still") {
                    acting = false;
                    player_.release();
                    continue;
                }
                return *order == "freeze" ? frozen() : *order;
            }
            frame(acting && inFloor());
        }
    }

    void hostFloors() {
        due_ = std::chrono::steady_clock::now();
        while (netSession::serverPort() == 0 || !inFloor()) {
            frame(false);
        }
        pipes_.say(fmt::format("port {}", netSession::serverPort()));
        for (int floor = currentFloor();;) {
            const std::string layout = takeLayout();
            pipes_.say(fmt::format("ready {} {:016x}", floor, layoutHash(layout)));
            // The clients come in while the floor waits.
            if (playUntilOrdered(false) != "play") {
                return;
            }
            noteArrivals(floor);
            for (int frame = 0; frame < online_.run.seconds * 60 && levelIsPlayable(); ++frame) {
                this->frame(inFloor());
            }
            pipes_.say(fmt::format("due {}", floor));
            if (playUntilOrdered(true) != "go" || floor >= online_.run.lastFloor) {
                return;
            }
            if (!nextFloor(floor)) {
                pipes_.say(fmt::format("hang the floor after {} did not come up", floor));
                return;
            }
            floor = currentFloor();
        }
    }

    /// The elevator, when the time is up, and back up to the next floor after the death of everyone.
    bool nextFloor(int floor) {
        do {
            if (levelIsPlayable()) {
                for (const Ref<Agent> player : gc->playerAgentList) {
                    if (player && !player->dead() && player->statusEffects) {
                        player->statusEffects->AddStatusEffect("Invincible", {.showText = false, .dontPrevent = true});
                    }
                }
                gc->loadLevel->NextLevel();
            }
            if (!framesUntil([] { return !levelIsPlayable(); }, kLongestLoad, false) ||
                !framesUntil(inFloor, kLongestLoad, false)) {
                return false;
            }
        } while (currentFloor() < floor + 1);
        return true;
    }

    void clientFloors() {
        due_ = std::chrono::steady_clock::now();
        if (!framesUntil(inFloor, kLongestLoad, false)) {
            pipes_.say("hang the client never came into a floor");
            return;
        }
        pipes_.say(fmt::format("ready {}", currentFloor()));
        bool left = false;
        // The player stands still in a floor until the host plays it, so that nothing it does can reach how the
        // host's floor was built.
        bool playing = false;
        while (true) {
            // Between the lead's orders the player plays, and a new floor is told of once it has come up.
            if (std::optional<std::string> order = pipes_.order()) {
                if (*order == "play") {
                    playing = true;
                    continue;
                }
                if (*order == "still") {
                    playing = false;
                    player_.release();
                    continue;
                }
                const std::string next = *order == "freeze" ? frozen() : *order;
                if (next != "go") {
                    return;
                }
                playing = false;
                continue;
            }
            frame(playing && inFloor());
            left = left || !levelIsPlayable();
            if (left && inFloor()) {
                left = false;
                pipes_.say(fmt::format("ready {}", currentFloor()));
            }
        }
    }

    /// On the host, notes each floor as its build ends, before its opening frames, where the messages of the
    /// clients that come in are applied in the order they arrive: what the seed built, and nothing anyone did.
    void noteBuild() {
        if (!role_.host() || !gc) {
            return;
        }
        if (!gc->loadComplete) {
            built_ = false;
            return;
        }
        if (built_) {
            return;
        }
        built_ = true;
        builtLayout_ = layoutText();
        builtIngredients_ = ingredientsText();
        builds_.add(fmt::format("floor {} seed {}", currentFloor(), gc->loadLevel->randomSeedNum));
    }

    /// The layout of the floor that has come up, kept with its ingredients in the data folder. A floor reached by
    /// more than one build (the run started over on the way) names the builds it came by, so that the hash tells.
    std::string takeLayout() {
        std::string layout;
        for (int build = 0; build + 1 < builds_.size(); ++build) {
            layout += fmt::format("came by {}\n", builds_[build]);
        }
        builds_.clear();
        layout += builtLayout_;
        writeFile(fmt::format("{}/layout-{}.txt", dataFolder(), currentFloor()), layout + "--\n" + builtIngredients_);
        return layout;
    }

    /// How far each player stands from the floor's start as the host begins to play it. Nobody has played yet, so
    /// each stands where the host placed it as it came in.
    void noteArrivals(int floor) const {
        std::string text = "players as the floor began\n";
        if (const Ref<StartingPoint> start = gc->startingPoint) {
            for (const Ref<Agent> player : gc->playerAgentList) {
                if (player) {
                    text += fmt::format("  player {} {:.2f} from the start\n", player->playerColor(),
                                        distance(player->tr->position().xy(), start->node()->position().xy()));
                }
            }
        }
        writeFile(fmt::format("{}/arrivals-{}.txt", dataFolder(), floor), text);
    }

    /// On the host, says how many players the room holds whenever that changes. A player who is lost keeps a place
    /// for a while, in case they come back.
    void tellPlayers() {
        if (!role_.host() || !gc->networkManagerB) {
            return;
        }
        const int now = gc->networkManagerB->FindNumPlayers();
        if (now != players_) {
            players_ = now;
            pipes_.say(fmt::format("players {}", now));
        }
    }

    const OnlineRun& online_;
    PeerRole role_;
    int players_ = -1;
    Pipes& pipes_;
    ScriptedPlayer player_;
    std::chrono::steady_clock::time_point due_;
    // On the host, the floor as its build left it, and the builds since the last floor was told of
    bool built_ = false;
    std::string builtLayout_;
    std::string builtIngredients_;
    List<std::string> builds_;
};

}  // namespace

void runPeer(const OnlineRun& online, const PeerRole& role, int orders, int report) {
    Pipes pipes(orders, report);
    std::string folder = "/tmp/gorvanth-soak-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
        pipes.say("fail cannot make a data folder");
        _exit(1);
    }
    setDataFolder(folder);
    pipes.say("folder " + folder);
    setBackgroundInStep(true);
    setTraceGuards(true);
    setLogLevel(std::getenv("GORVANTH_LOG") != nullptr ? LogLevel::Info : LogLevel::Off);
    openLogFile(folder + "/gorvanth.log", folder + "/gorvanth-last.log");
    resetGuards();
    rng::fixFreshSeeds(online.run.seed * 10 + role.index);
    setTransportFaults({.unreliableLoss = online.unreliableLoss,
                        .shortestDelay = online.shortestDelay,
                        .longestDelay = online.longestDelay,
                        .seed = online.run.seed * 100 + role.index * 10 + role.generation});
    watchProgress(pipes);
    int code = 0;
    try {
        Peer(online, role, pipes).run();
    } catch (const std::exception& error) {
        pipes.say(std::string("fail stopped: ") + error.what());
        code = 1;
    }
    for (const std::string& line : guardReports()) {
        std::string text = line;
        std::ranges::replace(text, '\n', ' ');
        pipes.say("guard " + text);
    }
    pipes.say(fmt::format("guards {}", guardsTripped()));
    pipes.say("end");
    std::fflush(nullptr);
    _exit(code);
}

}  // namespace gorvanth::soak
