// The lead of an online run: starts the host and its clients, keeps them in step floor by floor, has them stop and
// compare their digests after each, kills one client in the run and lets another join in its place.
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "online.h"

namespace gorvanth::soak {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

/// Real time that a host may take to listen and a floor to come up on every peer.
constexpr seconds kLongestStart{120};
/// Real time, beyond its game time, that a floor may take to be played and stopped.
constexpr seconds kFloorSlack{120};
/// Real time that the network is left to settle once everyone has stopped: well over the longest wait of a packet
/// and the resends of a reliable one.
constexpr seconds kSettling{2};
/// Real time that the peers play on with their players letting go of the controls, before the host stops: well over
/// the longest wait of a packet, so that what a client's last frames sent is played on the host.
constexpr seconds kLettingGo{1};
/// Real time that the clients play on once the host has stopped: over the longest wait of a packet, which a reliable
/// one is never lost on, and the moment that a breaking thing still stands. Only as long as that, for a client's own
/// player is its to move, and a knock that the host's last frames gave it carries it on while the host stands still.
constexpr std::chrono::milliseconds kPlayingOut{500};
/// Real time that a client who joined in the middle of a floor is played with before the floor is compared: the
/// others see its player come in over the frames after it has come into the floor itself.
constexpr seconds kNewcomerSettling{5};
/// Real time that the peers have to end once told to.
constexpr seconds kLongestEnd{30};

struct PeerProcess {
    PeerRole role;
    pid_t pid = 0;
    int orders = -1;
    int report = -1;
    std::string text;
    /// The lines said and not yet looked at.
    List<std::string> lines;
    std::string folder;
    bool ended = false;
    int status = 0;

    /// The floor in play that this client joined, as the client that joins again does; -1 for one that came at the
    /// start.
    int joinedFloor = -1;

    // What the peer has said of the current floor
    int readyFloor = -1;
    std::uint64_t layout = 0;
    bool due = false;
    bool frozen = false;
    /// On the host, how many players its room holds, its own among them.
    int players = 0;
    std::optional<std::pair<std::uint64_t, int>> digest;
    /// What a player sees of the floor: its hash and how many things it covers.
    std::pair<std::uint64_t, int> world;
    int guards = 0;
    List<std::string> guardLines;
};

class Lead {
public:
    Lead(const OnlineRun& online, int report) : online_(online), report_(report) {}

    ~Lead() {
        for (PeerProcess& peer : peers_.items()) {
            stop(peer);
        }
    }

    Outcome play() {
        try {
            lead();
        } catch (const Stopped&) {
        }
        endAll();
        outcome_.hash = hash_;
        return outcome_;
    }

private:
    struct Stopped {};

    // Peers

    void start(PeerRole role) {
        int toPeer[2];
        int fromPeer[2];
        if (pipe(toPeer) != 0 || pipe(fromPeer) != 0) {
            fail("cannot make the pipes of a peer");
        }
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) {
            fail("cannot start a peer");
        }
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (const PeerProcess& other : peers_.items()) {
                close(other.orders);
                close(other.report);
            }
            close(toPeer[1]);
            close(fromPeer[0]);
            runPeer(online_, role, toPeer[0], fromPeer[1]);
        }
        close(toPeer[0]);
        close(fromPeer[1]);
        fcntl(fromPeer[0], F_SETFL, O_NONBLOCK);
        peers_.add({.role = role, .pid = pid, .orders = toPeer[1], .report = fromPeer[0]});
    }

    void stop(PeerProcess& peer) {
        if (!peer.ended && peer.pid > 0) {
            kill(peer.pid, SIGKILL);
            waitpid(peer.pid, &peer.status, 0);
            peer.ended = true;
        }
        for (int* end : {&peer.orders, &peer.report}) {
            if (*end >= 0) {
                close(*end);
                *end = -1;
            }
        }
    }

    void order(PeerProcess& peer, std::string_view line) {
        const std::string text = std::string(line) + "\n";
        if (!peer.ended && peer.orders >= 0) {
            [[maybe_unused]] const ssize_t written = write(peer.orders, text.data(), text.size());
        }
    }

    void orderAll(std::string_view line) {
        for (PeerProcess& peer : peers_.items()) {
            order(peer, line);
        }
    }

    void take(PeerProcess& peer, const std::string& line) {
        const std::size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (key == "folder") {
            peer.folder = value;
        } else if (key == "port") {
            port_ = std::stoi(value);
        } else if (key == "ready") {
            unsigned long long layout = 0;
            std::sscanf(value.c_str(), "%d %llx", &peer.readyFloor, &layout);
            peer.layout = layout;
            peer.due = false;
            peer.frozen = false;
            peer.digest.reset();
        } else if (key == "players") {
            peer.players = std::stoi(value);
        } else if (key == "due") {
            peer.due = true;
        } else if (key == "frozen") {
            peer.frozen = true;
        } else if (key == "digest") {
            int floor = 0;
            unsigned long long hash = 0;
            int objects = 0;
            unsigned long long world = 0;
            int things = 0;
            std::sscanf(value.c_str(), "%d %llx %d %llx %d", &floor, &hash, &objects, &world, &things);
            peer.digest = {hash, objects};
            peer.world = {world, things};
        } else if (key == "guard") {
            peer.guardLines.add(value);
        } else if (key == "guards") {
            peer.guards = std::stoi(value);
        } else if (key == "hang") {
            ++outcome_.hangs;
            outcome_.failures.add(fmt::format("hang: {}: {}", name(peer), value));
        } else if (key == "fail") {
            ++outcome_.errors;
            outcome_.failures.add(fmt::format("{}: {}", name(peer), value));
        }
    }

    static std::string name(const PeerProcess& peer) {
        if (peer.role.host()) {
            return "host";
        }
        return peer.role.generation == 0 ? fmt::format("client {}", peer.role.index)
                                         : fmt::format("client {} (joined again)", peer.role.index);
    }

    /// Reads what the peers said and notes those that ended. A peer that ends unasked stops the run.
    void listen() {
        for (PeerProcess& peer : peers_.items()) {
            char buffer[4096];
            while (peer.report >= 0) {
                const ssize_t got = read(peer.report, buffer, sizeof buffer);
                if (got <= 0) {
                    break;
                }
                peer.text.append(buffer, static_cast<std::size_t>(got));
            }
            for (std::size_t end = peer.text.find('\n'); end != std::string::npos; end = peer.text.find('\n')) {
                take(peer, peer.text.substr(0, end));
                peer.text.erase(0, end + 1);
            }
            if (!peer.ended && waitpid(peer.pid, &peer.status, WNOHANG) == peer.pid) {
                peer.ended = true;
                if (!ending_) {
                    noteEnd(peer);
                    throw Stopped{};
                }
            }
        }
    }

    void noteEnd(const PeerProcess& peer) {
        if (WIFSIGNALED(peer.status)) {
            ++outcome_.errors;
            outcome_.failures.add(fmt::format("crash: {}: signal {} ({})", name(peer), WTERMSIG(peer.status),
                                              strsignal(WTERMSIG(peer.status))));
        } else if (WIFEXITED(peer.status) && WEXITSTATUS(peer.status) == kHangExit) {
            // The peer said what hung.
        } else {
            ++outcome_.errors;
            outcome_.failures.add(fmt::format("{} ended in the middle of the run, with exit code {}", name(peer),
                                              WIFEXITED(peer.status) ? WEXITSTATUS(peer.status) : -1));
        }
    }

    /// Listens until the condition holds; a run that waits longer than `limit` has hung.
    template <class Condition>
    void await(Condition&& condition, Clock::duration limit, std::string_view what) {
        const auto deadline = Clock::now() + limit;
        while (true) {
            listen();
            if (condition()) {
                return;
            }
            if (Clock::now() > deadline) {
                ++outcome_.hangs;
                outcome_.failures.add(fmt::format("hang: {} on floor {}", what, floor_));
                throw Stopped{};
            }
            tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    PeerProcess& host() { return peers_[0]; }

    /// Listens, with the kill and the rejoin going on, for the real time given.
    void wait(Clock::duration time, std::string_view what) {
        const auto until = Clock::now() + time;
        await([&] { return Clock::now() >= until; }, time + seconds(1), what);
    }

    template <class Test>
    bool all(Test&& test) {
        for (const PeerProcess& peer : peers_.items()) {
            if (!peer.ended && !test(peer)) {
                return false;
            }
        }
        return true;
    }

    // The run

    /// The kill and the new client's start, when their times have come.
    void tick() {
        if (killAt_ && Clock::now() >= *killAt_) {
            killAt_.reset();
            for (PeerProcess& peer : peers_.items()) {
                if (peer.role.index == victim_ && !peer.ended) {
                    victimEnding_ = true;
                    stop(peer);
                }
            }
            playersBeforeKill_ = host().players;
            rejoinAt_ = Clock::now() + kLongestStart;
        }
        // The new client knocks once the host has given up the lost one's place, which it keeps for a while in case
        // they come back: a full room turns a newcomer away.
        if (rejoinAt_ && (host().players < playersBeforeKill_ || Clock::now() >= *rejoinAt_)) {
            rejoinAt_.reset();
            start({.index = victim_, .generation = 1, .port = port_});
            // It joins a floor in play.
            peers_[peers_.size() - 1].joinedFloor = floor_;
            order(peers_[peers_.size() - 1], "play");
        }
    }

    bool rejoinPending() const { return killAt_.has_value() || rejoinAt_.has_value(); }

    void lead() {
        start({.index = 0});
        await([&] { return port_ != 0; }, kLongestStart, "the host did not listen");
        for (int index = 1; index < online_.peers; ++index) {
            start({.index = index, .port = port_});
        }
        const int floors = online_.run.lastFloor - online_.run.firstFloor + 1;
        const int killFloor = online_.run.firstFloor + (floors > 1 ? 1 + online_.run.seed % (floors - 1) : 0);
        victim_ = online_.peers > 1 ? 1 + online_.run.seed % (online_.peers - 1) : 0;
        while (true) {
            await([&] { return host().readyFloor >= 0; }, kLongestStart, "the host's floor did not come up");
            floor_ = host().readyFloor;
            await([&] { return all([&](const PeerProcess& peer) { return peer.readyFloor == floor_; }); },
                  kLongestStart, "a client did not come into the floor");
            addToHash(fmt::format("floor {} layout {:016x}\n", floor_, host().layout));
            keepLayout();
            orderAll("play");
            if (victim_ != 0 && !killed_ && (floor_ >= killFloor || floor_ >= online_.run.lastFloor)) {
                killed_ = true;
                killAt_ = Clock::now() + seconds(online_.run.seconds / 3);
            }
            await([&] { return host().due; }, seconds(online_.run.seconds) + kFloorSlack,
                  "the host did not finish its floor");
            const bool newcomer = rejoinPending();
            await(
                [&] {
                    return !rejoinPending() && all([&](const PeerProcess& peer) { return peer.readyFloor == floor_; });
                },
                kLongestStart, "the client that joined again did not come into the floor");
            if (newcomer) {
                const auto settled = Clock::now() + kNewcomerSettling;
                await([&] { return Clock::now() >= settled; }, kNewcomerSettling + seconds(1),
                      "the others did not take in the client that joined again");
            }
            settleAndCompare();
            keepArrivals();
            ++outcome_.floors;
            if (floor_ >= online_.run.lastFloor) {
                break;
            }
            host().readyFloor = -1;
            orderAll("go");
        }
    }

    /// Copies the host's account of the floor to the layouts folder, where two runs of one command are compared.
    void keepLayout() {
        if (online_.layouts.empty()) {
            return;
        }
        const std::string file = fmt::format("{}/layout-{}.txt", host().folder, floor_);
        makeFolder(online_.layouts);
        writeFile(fmt::format("{}/seed-{}-floor-{:02}.txt", online_.layouts, online_.run.seed, floor_),
                  fmt::format("layout {:016x}\n", host().layout) + (fileExists(file) ? readFile(file) : ""));
    }

    /// Adds where the players stood as the floor began to the floor's file in the layouts folder.
    void keepArrivals() {
        const std::string kept = fmt::format("{}/seed-{}-floor-{:02}.txt", online_.layouts, online_.run.seed, floor_);
        const std::string file = fmt::format("{}/arrivals-{}.txt", host().folder, floor_);
        if (!online_.layouts.empty() && fileExists(kept) && fileExists(file)) {
            writeFile(kept, readFile(kept) + readFile(file));
        }
    }

    /// Stops the floor fairly for every peer before their views are compared. A word is played where it lands: a
    /// break that a client is told of still stands there for a moment, and a client's report of a hit is applied on
    /// the host as it arrives. So the players first let go of their controls while everyone plays on, and what the
    /// clients sent reaches the host while it still plays; then the host stops, and the clients play on until all that
    /// the host's last frames sent has come and been played out; only then do the clients stop too, and the network
    /// settles once more.
    void settleAndCompare() {
        orderAll("still");
        wait(kLettingGo, "the host did not take in the clients' last words");
        order(host(), "freeze");
        await([&] { return host().frozen; }, kLongestStart, "the host did not stop");
        wait(kPlayingOut, "the clients did not play out the host's last words");
        for (PeerProcess& peer : peers_.items()) {
            if (!peer.role.host()) {
                order(peer, "freeze");
            }
        }
        await([&] { return all([](const PeerProcess& peer) { return peer.frozen; }); }, kLongestStart,
              "a peer did not stop");
        // A client may still have driven someone the host let it move, a person it knocked back: its last word of
        // where they are reaches the host, and the host's word of it the others.
        wait(kSettling, "the network did not settle");
        orderAll("digest");
        await([&] { return all([](const PeerProcess& peer) { return peer.digest.has_value(); }); }, kLongestStart,
              "a peer gave no digest");
        const int hostObjects = host().digest->second;
        for (const PeerProcess& peer : peers_.items()) {
            if (peer.ended || peer.role.host()) {
                continue;
            }
            const std::string difference = firstDifference(host(), peer);
            if (*peer.digest != *host().digest || !difference.empty()) {
                ++outcome_.errors;
                outcome_.failures.add(fmt::format("mismatch on floor {}: {} holds {} objects, the host {}; {}", floor_,
                                                  name(peer), peer.digest->second, hostObjects, difference));
                keepFolders_ = true;
            }
            if (!online_.wholeFloor) {
                continue;
            }
            int passedBy = 0;
            const List<std::string> seen = worldDifferences(host(), peer, passedBy);
            if (!seen.empty() || (peer.world != host().world && passedBy == 0)) {
                ++outcome_.errors;
                outcome_.failures.add(fmt::format(
                    "mismatch on floor {}: {} sees {} things, the host {}; {} (see {} and {})", floor_, name(peer),
                    peer.world.second, host().world.second,
                    seen.empty() ? "their lines differ only in order" : join(seen, "; "), host().folder, peer.folder));
                keepFolders_ = true;
            }
        }
    }

    /// A peer's view of the floor, by thing and field.
    Map<std::string, std::string> worldLines(const PeerProcess& peer) const {
        const std::string file = fmt::format("{}/world-{}.txt", peer.folder, floor_);
        Map<std::string, std::string> fields;
        for (const std::string& line : fileExists(file) ? split(readFile(file), '\n') : List<std::string>()) {
            const std::size_t tab = line.rfind('\t');
            if (tab == std::string::npos) {
                continue;
            }
            // Twins at one place have their values listed together.
            std::string& value = fields.getOrAdd(line.substr(0, tab));
            value += (value.empty() ? "" : " | ") + line.substr(tab + 1);
        }
        return fields;
    }

    /// A client that joined this floor in play is told only of the simple objects that still stand, and has no wreck of
    /// one that broke before it came: such a wreck, on the host and not on the client, is no difference.
    bool wreckBeforeJoining(const PeerProcess& peer, const Map<std::string, std::string>& ours,
                            const Map<std::string, std::string>& theirs, std::string_view where) const {
        const std::string thing(where.substr(0, where.find('\t')));
        const std::string* destroyed = ours.find(thing + "\tdestroyed");
        return peer.joinedFloor == floor_ && thing.starts_with("object ") && thing.find(" #") == std::string::npos &&
               destroyed != nullptr && *destroyed == "true" && !theirs.contains(thing + "\tdestroyed");
    }

    /// The first things and fields that the client sees otherwise than the host, each named with both values; those
    /// that are no difference are counted in `passedBy`.
    List<std::string> worldDifferences(const PeerProcess& host, const PeerProcess& peer, int& passedBy) const {
        constexpr int kShown = 6;
        const Map<std::string, std::string> ours = worldLines(host);
        const Map<std::string, std::string> theirs = worldLines(peer);
        List<std::string> differences;
        int count = 0;
        const auto note = [&](const std::string& where, std::string_view a, std::string_view b) {
            std::string named = where;
            std::ranges::replace(named, '\t', ' ');
            if (++count <= kShown) {
                differences.add(fmt::format("{}: host \"{}\", client \"{}\"", named, a, b));
            }
        };
        for (const auto [where, value] : ours) {
            const std::string* other = theirs.find(where);
            if (other == nullptr && wreckBeforeJoining(peer, ours, theirs, where)) {
                ++passedBy;
            } else if (other == nullptr || *other != value) {
                note(where, value, other == nullptr ? "(none)" : *other);
            }
        }
        for (const auto [where, value] : theirs) {
            if (!ours.contains(where)) {
                note(where, "(none)", value);
            }
        }
        if (count > kShown) {
            differences.add(fmt::format("{} more", count - kShown));
        }
        return differences;
    }

    /// An object of a digest file: its id, template and state, and its resting place if it gave one.
    struct DigestLine {
        std::string object;
        std::string place;
    };

    List<DigestLine> digestLines(const PeerProcess& peer) const {
        const std::string file = fmt::format("{}/digest-{}.txt", peer.folder, floor_);
        List<DigestLine> lines;
        for (const std::string& line : fileExists(file) ? split(readFile(file), '\n') : List<std::string>()) {
            const std::size_t at = line.find(" at ");
            lines.add({.object = line.substr(0, at), .place = at == std::string::npos ? "" : line.substr(at + 4)});
        }
        return lines;
    }

    /// The first object of the two digests that differs; empty when none does. The places are for a closer look only.
    std::string firstDifference(const PeerProcess& host, const PeerProcess& peer) const {
        const List<DigestLine> ours = digestLines(host);
        const List<DigestLine> theirs = digestLines(peer);
        const std::string files = fmt::format("(see {} and {})", host.folder, peer.folder);
        for (int line = 0; line < std::max(ours.size(), theirs.size()); ++line) {
            const DigestLine a = line < ours.size() ? ours[line] : DigestLine{.object = "(none)"};
            const DigestLine b = line < theirs.size() ? theirs[line] : DigestLine{.object = "(none)"};
            if (a.object != b.object) {
                return fmt::format("first difference: host \"{}\", client \"{}\" {}", a.object, b.object, files);
            }
        }
        return "";
    }

    void addToHash(std::string_view text) {
        for (const char c : text) {
            hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
    }

    /// Tells every peer to end, gathers their guards and ends those that do not.
    void endAll() {
        ending_ = true;
        orderAll("quit");
        for (PeerProcess& peer : peers_.items()) {
            if (peer.orders >= 0) {
                close(peer.orders);
                peer.orders = -1;
            }
        }
        // What went wrong is looked into in the games' own folders, which are kept then.
        keepFolders_ = keepFolders_ || !outcome_.failures.empty();
        const auto deadline = Clock::now() + kLongestEnd;
        while (Clock::now() < deadline && !all([](const PeerProcess&) { return false; })) {
            listen();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        for (PeerProcess& peer : peers_.items()) {
            listen();
            if (!peer.ended) {
                ++outcome_.hangs;
                outcome_.failures.add(fmt::format("hang: {} did not end when told to", name(peer)));
            } else if (WIFSIGNALED(peer.status) && !(peer.role.index == victim_ && peer.role.generation == 0)) {
                ++outcome_.errors;
                outcome_.failures.add(fmt::format("crash: {}: signal {} ({})", name(peer), WTERMSIG(peer.status),
                                                  strsignal(WTERMSIG(peer.status))));
            }
            outcome_.errors += peer.guards;
            for (const std::string& line : peer.guardLines) {
                outcome_.failures.add(fmt::format("guard on {}: {}", name(peer), line));
            }
            stop(peer);
            if (!keepFolders_ && !peer.folder.empty()) {
                removeFolder(peer.folder);
            }
        }
        if (keepFolders_) {
            for (const PeerProcess& peer : peers_.items()) {
                outcome_.failures.add(fmt::format("{} kept its folder {}", name(peer), peer.folder));
            }
        }
        (void)report_;
    }

    const OnlineRun& online_;
    int report_;
    List<PeerProcess> peers_;
    Outcome outcome_;
    std::uint64_t hash_ = 14695981039346656037ull;
    int port_ = 0;
    int floor_ = 0;
    int victim_ = 0;
    int playersBeforeKill_ = 0;
    bool killed_ = false;
    bool victimEnding_ = false;
    bool ending_ = false;
    bool keepFolders_ = false;
    std::optional<Clock::time_point> killAt_;
    std::optional<Clock::time_point> rejoinAt_;
};

}  // namespace

Outcome playOnline(const OnlineRun& online, int report) {
    return Lead(online, report).play();
}

std::string repeatOnlineCommand(const OnlineRun& online) {
    return repeatCommand(online.run) + fmt::format(" --online {}", online.peers) +
           (online.wholeFloor ? "" : " --no-whole-floor");
}

}  // namespace gorvanth::soak
