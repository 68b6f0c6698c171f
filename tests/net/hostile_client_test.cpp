// A hostile client on the real transport. This process hosts the home base on a UDP port, a real guest joins it from
// a process of its own, and a client of ours connects over UDP as any game would, asks for its player and says who it
// is. It then sends every command of the call table: on the components of the other players, of a world object and
// of an item, which it does not own; on its own components with values at the ends of their ranges, naming the other
// players, with the longest texts and with arrays at and past their caps; and as random bytes. The host refuses each
// command with a line that names it, plays on, and nothing of the other players or of the room changes.
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/math/random.h"
#include "engine/net/transport.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_manager_b.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult_agent.h"
#include "net/relay_transport.h"
#include "net/remote_call.h"
#include "support/framed_message.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

/// The name and the platform id that the hostile client claims.
constexpr std::string_view kHostileName = "Mallory";
constexpr std::uint64_t kHostileUserId = 777;
/// How many damaged forms of each command go out, on top of the forged and the extreme ones.
constexpr int kRandomFormsPerCommand = 3;
constexpr int kLongestRandomArguments = 48;
/// How far from the others the hostile client's player stands, on each axis, in units.
constexpr float kHideoutDistance = 5.0F;
/// How far another player's body may drift while one command's forms go out, in units: the bodies jostle a little,
/// while a forged hit or place carries them off.
constexpr float kLargestNudge = 3.0F;
/// What the texts in the arrays of one form may take together, in bytes. Arrays of texts at their caps with the
/// longest texts would make forms of hundreds of megabytes, which the transport refuses to send; building them held
/// this process, and so the host, for seconds under load.
constexpr int kArrayTextBudget = kLargestPacket / 2;
/// A form this large, in bytes, is followed by a frame, so that the host and the client take it in pieces as a game
/// would.
constexpr std::size_t kLargeForm = 64 * 1024;
/// The most lines that one form of a command may leave in the host's log: its refusal and what the command's own work
/// writes. A forged array of thousands of entries that wrote a line for each could fill the host's disk.
constexpr int kLinesPerForm = 3;

/// How a command's arguments are filled.
enum class Fill {
    Plausible,  ///< what a real game might send, naming the victim
    Lowest,     ///< each number at its low end, texts at their longest, arrays at their caps
    Highest,    ///< each number at its high end, texts of rich-text tags, arrays at their caps
    Oversized,  ///< arrays one past their caps, and counts of a billion
};

/// One parameter of a command, as its signature names it.
struct Parameter {
    std::string type;
    bool array = false;
    int cap = 0;
};

/// The parameters of a row, from its signature: "Class.CmdX(uint,string[])". A "byte[]" is an array only when the
/// row gives it a cap; otherwise it is the byte array record.
List<Parameter> parametersOf(const CallRow& row) {
    const std::size_t open = row.signature.find('(');
    const std::string inside = row.signature.substr(open + 1, row.signature.size() - open - 2);
    List<Parameter> parameters;
    if (inside.empty()) {
        return parameters;
    }
    const List<std::string> types = split(inside, ',');
    int arrays = 0;
    for (const std::string& type : types) {
        arrays += type.ends_with("[]") && type != "byte[]" ? 1 : 0;
    }
    const bool bytesAreArrays = arrays < row.arrayCaps.size();
    int nextCap = 0;
    for (const std::string& type : types) {
        Parameter parameter;
        parameter.array = type.ends_with("[]") && (type != "byte[]" || bytesAreArrays);
        parameter.type = parameter.array ? type.substr(0, type.size() - 2) : type;
        if (parameter.array) {
            parameter.cap = row.arrayCaps[nextCap++];
        }
        parameters.add(parameter);
    }
    return parameters;
}

/// Who the forged arguments name.
struct Victim {
    std::uint32_t netId = 0;
    std::uint64_t userId = 0;
    std::string name;
    Vec2 position;
};

/// The longest text that an element of an array of texts gets: the longest that the wire takes, unless the form's
/// arrays of texts at their caps would then outgrow their budget.
int longestElementText(const List<Parameter>& parameters) {
    int texts = 0;
    for (const Parameter& parameter : parameters) {
        if (parameter.array && (parameter.type == "string" || parameter.type == "BannedPlayerInfo")) {
            texts += parameter.cap;
        }
    }
    return texts == 0 ? kLongestWireText : std::min(kLongestWireText, kArrayTextBudget / texts);
}

void writeScalar(WireWriter& writer, const std::string& type, Fill fill, const Victim& victim,
                 int longest = kLongestWireText) {
    const std::string longText(static_cast<std::size_t>(longest), 'x');
    const bool low = fill == Fill::Lowest;
    const bool plausible = fill == Fill::Plausible;
    constexpr float kHuge = std::numeric_limits<float>::max();
    const float number = plausible ? 1.0F : low ? -kHuge : kHuge;
    if (type == "bool") {
        writer.boolean(!low);
    } else if (type == "byte") {
        writer.u8(plausible ? 1 : low ? 0 : 255);
    } else if (type == "short") {
        writer.i16(plausible ? 1 : low ? SHRT_MIN : SHRT_MAX);
    } else if (type == "int" || type == "wallMaterialType" || type == "floorMaterialType") {
        writer.i32(plausible ? 1 : low ? INT_MIN : INT_MAX);
    } else if (type == "uint") {
        writer.u32(plausible || !low ? victim.netId : UINT_MAX);
    } else if (type == "ulong") {
        writer.u64(plausible || !low ? victim.userId : ULLONG_MAX);
    } else if (type == "long" || type == "LongWrapper") {
        writer.i64(plausible ? 1 : low ? LLONG_MIN : LLONG_MAX);
    } else if (type == "float") {
        writer.f32(number);
    } else if (type == "Vector2") {
        writer.vec2(plausible ? victim.position : Vec2{number, number});
    } else if (type == "Vector3") {
        writer.vec3(plausible ? Vec3{victim.position.x, victim.position.y, 0} : Vec3{number, number, number});
    } else if (type == "Quaternion") {
        for (const float part : {0.0F, 0.0F, plausible ? 0.0F : number, plausible ? 1.0F : number}) {
            writer.f32(part);
        }
    } else if (type == "string") {
        writer.text(plausible ? victim.name : low ? longText : "<color=red><size=400>" + victim.name + "</size>");
    } else if (type == "BannedPlayerInfo") {
        writer.u64(victim.userId);
        writer.text(plausible ? victim.name : longText);
    } else if (type == "byte[]") {
        const int length = plausible ? 4 : 4096;
        writer.i32(length + 1);
        writer.raw(std::string(static_cast<std::size_t>(length), low ? '\0' : '\xff'));
    } else {
        throw std::runtime_error("a parameter of a type that this client cannot write: " + type);
    }
}

std::string argumentsOf(const List<Parameter>& parameters, Fill fill, const Victim& victim) {
    const int elementText = longestElementText(parameters);
    WireWriter writer;
    for (const Parameter& parameter : parameters) {
        if (!parameter.array) {
            writeScalar(writer, parameter.type, fill, victim);
            continue;
        }
        if (fill == Fill::Oversized) {
            // A count past the cap, followed by as many elements as the cap allows, and then a count of a billion.
            writer.count(parameter.cap + 1);
            for (int index = 0; index <= parameter.cap; ++index) {
                writeScalar(writer, parameter.type, Fill::Plausible, victim);
            }
            continue;
        }
        const int count = fill == Fill::Plausible ? 1 : parameter.cap;
        writer.count(count);
        for (int index = 0; index < count; ++index) {
            writeScalar(writer, parameter.type, fill, victim, elementText);
        }
    }
    if (fill == Fill::Oversized) {
        writer.count(1'000'000'000);
    }
    return writer.take();
}

/// What belongs to a player and must not change when someone else sends commands.
std::string stateOf(const Ref<Agent>& agent) {
    std::string state = fmt::format(
        "{} uid={} user={} color={} verified={} health={}/{} dead={} stats={},{},{},{} skin={}", agent->agentName(),
        agent->playerUniqueID(), agent->steamID, agent->playerColor(), agent->verifiedAgent, agent->health,
        agent->healthMax, agent->dead(), agent->strengthStatMod, agent->enduranceStatMod, agent->accuracyStatMod,
        agent->speedStatMod, agent->objectMult->agentSkinName());
    state += " items:";
    for (const Shared<InvItem>& item : agent->inventory->InvItemList) {
        if (item && !item->IsEmpty()) {
            state += fmt::format(" {}x{}", item->invItemName, item->invItemCount);
        }
    }
    state += " effects:";
    for (const Shared<StatusEffect>& effect : agent->statusEffects->StatusEffectList) {
        state += " " + effect->statusEffectName;
    }
    state += " traits:";
    for (const Shared<Trait>& trait : agent->statusEffects->TraitList) {
        state += " " + trait->traitName;
    }
    return state;
}

/// What belongs to the room, which only its owner may change.
std::string roomState() {
    std::string bans;
    for (const BannedPlayerInfo& banned : gc->sessionDataBig->BannedPlayerList()) {
        bans += fmt::format(" {}:{}", banned.uid, banned.nick);
    }
    return fmt::format("pvp={} challenges={} floor={} bans={}", gc->pvp,
                       join(List<std::string>(gc->challenges->items()), ","), gc->sessionDataBig->curLevel, bans);
}

class HostileClient : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        listener_ = addLogListener([this](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) {
                logged.add(std::string(text));
            }
        });
    }
    void TearDown() override {
        removeLogListener(listener_);
        GameTest::TearDown();
    }

    /// Takes what the host sent and keeps the connection alive; the client reads none of it.
    void pollDevice() {
        const List<engine::TransportEvent> events = device->poll();
        for (const engine::TransportEvent& event : events.items()) {
            if (event.kind == engine::TransportEvent::Kind::Connected) {
                deviceConnected = true;
            } else if (event.kind == engine::TransportEvent::Kind::Disconnected) {
                deviceConnected = false;
                deviceDropped = true;
                deviceReason = event.reason;
            } else if (!event.bytes.empty()) {
                bytesReceived += static_cast<int>(event.bytes.size());
                spawnsReceived += countSpawns(event.bytes);
            }
        }
    }

    bool runPollingUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
        return runFramesUntil(
            [&] {
                pollDevice();
                return condition();
            },
            wallClockLimit(limit));
    }

    void sendMessage(MessageKind kind, std::string_view body) {
        device->send(1, Channel::Reliable, framedMessage(kind, body));
    }

    void sendCommand(const NetworkComponent& component, const CallRow& row, std::string_view arguments) {
        WireWriter call;
        writeCallHeader(call, component.netId(), networkComponentIndex(component), row.id);
        call.raw(arguments);
        // A form that no packet carries would never reach the host, and its command would go untried.
        if (call.size() + kMessageHeaderBytes > kLargestPacket) {
            ADD_FAILURE() << "a form of " << row.name << " of " << call.size() << " bytes, which no packet carries";
            return;
        }
        sendMessage(MessageKind::Call, call.bytes());
        ++sent_;
        if (++sentSinceFrame_ >= kCallsPerFrame || arguments.size() >= kLargeForm) {
            sentSinceFrame_ = 0;
            runFrames(1);
            pollDevice();
        }
    }

    /// The Spawn messages that a packet from the host carries.
    static int countSpawns(std::string_view packet) {
        int spawns = 0;
        WireReader reader(packet);
        while (reader.left() >= kMessageHeaderBytes) {
            const auto kind = static_cast<MessageKind>(reader.u8());
            (void)reader.sized();
            spawns += kind == MessageKind::Spawn ? 1 : 0;
        }
        return spawns;
    }

    /// Connects over UDP as a game does, asks for a player and says who it is, with the room's password as typed;
    /// returns the player's connection once the host has let it in, none when it did not.
    Shared<NetworkConnection> joinOverUdp(int port, std::string_view name = kHostileName,
                                          std::uint64_t userId = kHostileUserId, std::string_view password = "") {
        List<int> before;
        for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
            before.add(connection->connectionId);
        }
        device = engine::connectUdp("127.0.0.1", port, RelayTransport::sessionJoinCode());
        if (!runPollingUntil([&] { return deviceConnected; }, 10s)) {
            return {};
        }
        WireWriter ready;
        ready.u8(1);
        sendMessage(MessageKind::Ready, ready.bytes());
        sendMessage(MessageKind::AddPlayer, {});
        Shared<NetworkConnection> mine;
        const auto hasPlayer = [&] {
            for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
                if (connection && !before.contains(connection->connectionId) && connection->identity &&
                    connection->identity->get<Agent>()) {
                    mine = connection;
                }
            }
            return bool(mine);
        };
        if (!runPollingUntil(hasPlayer, 20s)) {
            return {};
        }
        hostileConnections.add(mine);
        const Ref<Agent> player = mine->identity->get<Agent>();
        WireWriter identity;
        identity.text(name);
        identity.i32(static_cast<int>(mine->identity->netId));
        identity.text(password);
        identity.u64(userId);
        identity.boolean(false);
        identity.text("hostile-device");
        sendCommand(*player->oma, rowNamed("ObjectMultAgent.CmdTellServerMyIdentity("), identity.bytes());
        if (!runPollingUntil([&] { return mine->verified || deviceDropped; }, 10s) || !mine->verified) {
            return {};
        }
        // Out of reach of the others, so that the swings and shots it may make of its own hit no one.
        place(player, hideout);
        return mine;
    }

    /// Runs until the other players' bodies have come to rest, so that a move is put down to the command that made it.
    void settle(const List<Ref<Agent>>& players) {
        const auto at = [&] {
            List<Vec3> positions;
            for (const Ref<Agent> player : players) {
                positions.add(player->node()->position());
            }
            return positions;
        };
        List<Vec3> before = at();
        runPollingUntil(
            [&] {
                runFrames(kFramesAtRest);
                const List<Vec3> now = at();
                const bool still = now == before;
                before = now;
                return still;
            },
            3s);
    }

    bool stillPlaying(const Shared<NetworkConnection>& mine) const {
        return !deviceDropped && !mine->letGo && NetworkServer::connections.contains(mine) && mine->identity &&
               mine->identity->get<Agent>() && mine->identity->get<Agent>()->node()->activeInHierarchy();
    }

    /// Lets the old connection go and joins again as a new player.
    Shared<NetworkConnection> rejoin(int port) {
        if (device && deviceConnected) {
            device->disconnect(1, 0);
            runPollingUntil([&] { return !deviceConnected; }, 5s);
        }
        device.reset();
        deviceConnected = false;
        deviceDropped = false;
        return joinOverUdp(port);
    }

    static const CallRow& rowNamed(std::string_view prefix) {
        for (const CallRow& row : allCalls()) {
            if (row.signature.starts_with(prefix)) {
                return row;
            }
        }
        throw std::runtime_error(std::string(prefix));
    }

    /// The components that take the row, on everything that the host has spawned.
    static List<Ref<NetworkComponent>> takersOf(const CallRow& row) {
        List<Ref<NetworkComponent>> takers;
        for (const Ref<NetworkIdentity> identity : NetworkServer::spawnedObjects()) {
            for (const Ref<NetworkComponent> component : identity->networkComponents) {
                if (component && row.accepts(*component)) {
                    takers.add(component);
                }
            }
        }
        return takers;
    }

    /// The refusal lines from `first` on that name a call other than `name`: a receiver that runs another's body
    /// must still refuse under its own name.
    List<std::string> linesNamingOtherCalls(std::string_view name, int first) const {
        static const std::set<std::string> names = [] {
            std::set<std::string> all;
            for (const CallRow& row : allCalls()) {
                all.insert(row.name);
            }
            return all;
        }();
        static const std::regex callName(R"(\b(?:Cmd|Rpc|Target)\w+)");
        List<std::string> lines;
        for (int index = first; index < logged.size(); ++index) {
            const std::string& line = logged[index];
            if (!contains(line, "dropped") && !contains(line, "refused")) {
                continue;
            }
            for (auto word = std::sregex_iterator(line.begin(), line.end(), callName); word != std::sregex_iterator();
                 ++word) {
                if (word->str() != name && names.contains(word->str())) {
                    lines.add(std::string(name) + ": " + line);
                    break;
                }
            }
        }
        return lines;
    }

    /// The refusals of the call by the hostile client's connections, whether the log took their lines or not.
    int refusalsOf(const std::string& name) const {
        int refusals = 0;
        for (const Shared<NetworkConnection>& connection : hostileConnections) {
            const int* counted = connection->refusalsByCall.find(name);
            refusals += counted != nullptr ? *counted : 0;
        }
        return refusals;
    }

    int linesShowing(std::string_view text) const {
        return logged.count([&](const std::string& line) { return contains(line, text); });
    }

    int linesNaming(std::string_view name) const {
        return logged.count([&](const std::string& line) {
            return contains(line, std::string(name) + " ") && (contains(line, "dropped") || contains(line, "refused"));
        });
    }

    /// Every form of one command: forged on each component of its class that the client does not own, then on its
    /// own component (or one of another class, when it owns none that takes it) at the ends of every range, naming
    /// each victim in turn, and as random bytes.
    void sendEveryForm(const CallRow& row, const Shared<NetworkConnection>& mine, const List<Ref<Agent>>& victims,
                       engine::Random& random) {
        const List<Parameter> parameters = parametersOf(row);
        Ref<NetworkComponent> own;
        const List<Ref<NetworkComponent>> takers = takersOf(row);
        for (const Ref<NetworkComponent> taker : takers) {
            const Ref<NetworkIdentity> identity = taker->get<NetworkIdentity>();
            if (identity->connectionToClient == mine) {
                own = taker;
                continue;
            }
            const Ref<Agent> owner = identity->get<Agent>();
            sendCommand(*taker, row, argumentsOf(parameters, Fill::Plausible, victimOf(owner ? owner : victims[0])));
        }
        const Ref<NetworkComponent> target = own ? own
                                             : !takers.empty()
                                                 ? takers.first()
                                                 : Ref<NetworkComponent>(mine->identity->networkComponents[0]);
        for (const Ref<Agent> victim : victims) {
            for (const Fill fill : {Fill::Plausible, Fill::Lowest, Fill::Highest, Fill::Oversized}) {
                sendCommand(*target, row, argumentsOf(parameters, fill, victimOf(victim)));
            }
        }
        for (int form = 0; form < kRandomFormsPerCommand; ++form) {
            std::string bytes(static_cast<std::size_t>(random.range(0, kLongestRandomArguments)), '\0');
            for (char& byte : bytes) {
                byte = static_cast<char>(random.range(0, 256));
            }
            sendCommand(*target, row, bytes);
        }
    }

    static Victim victimOf(const Ref<Agent>& agent) {
        const Vec3 at = agent->node()->position();
        return {.netId = agent->objectNetID,
                .userId = agent->steamID,
                .name = agent->playerUniqueID(),
                .position = {at.x, at.y}};
    }

    /// Where the hostile client's player stands.
    Vec2 hideout;
    static constexpr int kCallsPerFrame = 16;
    static constexpr int kFramesAtRest = 6;
    std::unique_ptr<engine::Transport> device;
    bool deviceConnected = false;
    bool deviceDropped = false;
    std::uint32_t deviceReason = 0;
    /// What the host sent the device: bytes, and the things that it spawned there.
    int bytesReceived = 0;
    int spawnsReceived = 0;
    List<std::string> logged;
    /// Every connection that the hostile client joined by.
    List<Shared<NetworkConnection>> hostileConnections;

private:
    int listener_ = 0;
    int sentSinceFrame_ = 0;

protected:
    int sent_ = 0;
};

TEST_F(HostileClient, EveryCommandForgedOutOfRangeOversizedOrRandomIsRefusedAndChangesNoOneElse) {
    // The home base, which a guest builds from the same chunks and where nothing attacks anyone.
    const Ref<Agent> host =
        startGame({.character = "Soldier", .seed = "hostile", .floor = kHomeBaseFloor, .hostLan = 0});
    const int port = netSession::serverPort();
    ASSERT_GT(port, 0);
    GameProcesses games;
    games.start("Bo", {"--join-lan", "127.0.0.1:" + std::to_string(port), "--frames", "100000", "--player-name", "Bo",
                       "--log-level", "info"});
    Ref<Agent> bo;
    const auto boIsIn = [&] {
        for (const Ref<Agent> player : gc->playerAgentList) {
            if (player && player != host && player->verifiedAgent) {
                bo = player;
            }
        }
        return bool(bo);
    };
    ASSERT_TRUE(runFramesUntil(boIsIn, wallClockLimit(60s)));
    // The guest has settled once its character is set up on the host.
    ASSERT_TRUE(runFramesUntil([&] { return !bo->agentName().empty(); }, wallClockLimit(30s)));
    // With players unable to hurt each other, nothing that a guest sends may change another player.
    gc->pvp = false;
    host->objectMult->RpcTellEveryonePVPMode(false);
    // The home base's own people walk about and jostle the players; they leave, so that any move of a player is the
    // commands'. Things of kinds that no client owns stay: a world object and an item.
    for (const Ref<Agent> agent : List<Ref<Agent>>(gc->agentList)) {
        if (agent && agent->isPlayer == 0) {
            agent->DestroyMe(false);
        }
    }
    const Vec3 middle = host->node()->position();
    const Vec2 here{middle.x, middle.y};
    spawnObject("ChestBasic", here + Vec2{-2.5F, 1.5F});
    spawnItem("Banana", here + Vec2{1.5F, -1.5F});

    hideout = here + Vec2{kHideoutDistance, kHideoutDistance};
    Shared<NetworkConnection> mine = joinOverUdp(port);
    ASSERT_TRUE(bool(mine)) << "the hostile client did not get a verified player";
    runFor(2s);
    pollDevice();
    const List<Ref<Agent>> others = {host, bo};
    const auto everyonesState = [&] {
        std::string state = roomState() + "\n";
        for (const Ref<Agent> other : others) {
            state += stateOf(other) + "\n";
        }
        return state;
    };
    logged.clear();

    engine::Random random(70);
    List<std::string> commands;
    List<std::string> untaken;
    List<std::string> changes;
    List<std::string> leaving;
    List<std::string> misnamed;
    List<std::string> floods;
    std::string state = everyonesState();
    List<Vec3> positions;
    for (const Ref<Agent> other : others) {
        positions.add(other->node()->position());
    }
    for (const CallRow& row : allCalls()) {
        if (row.kind != CallKind::Command) {
            continue;
        }
        commands.add(row.name);
        const int arrivedBefore = mine->callsReceived;
        const int linesBefore = logged.size();
        sent_ = 0;
        sendEveryForm(row, mine, others, random);
        // Each command's forms are all taken before the next command's go, so that a change is the command's own,
        // and so that a form that has the client let go is known to have done so before the next command goes out
        // on a link that is closing. Only this client's own forms count: the other guest's calls arrive meanwhile.
        // Once the client is let go, what is still on its way may never be taken.
        runPollingUntil([&] { return mine->callsReceived >= arrivedBefore + sent_ || mine->letGo || deviceDropped; },
                        10s);
        settle(others);
        misnamed.addAll(linesNamingOtherCalls(row.name, linesBefore));
        if (logged.size() - linesBefore > kLinesPerForm * sent_) {
            floods.add(fmt::format("{}: {} lines from {} forms", row.name, logged.size() - linesBefore, sent_));
        }
        if (takersOf(row).empty()) {
            untaken.add(row.signature);
        }
        for (int index = 0; index < others.size(); ++index) {
            // A nudge of the bodies is no move; a forged one carries them off.
            const Vec3 at = others[index]->node()->position();
            if (std::abs(at.x - positions[index].x) + std::abs(at.y - positions[index].y) > kLargestNudge) {
                changes.add(fmt::format("{} moved {} to ({:.1f},{:.1f})", row.signature,
                                        others[index]->playerUniqueID(), at.x, at.y));
            }
            positions[index] = at;
        }
        const std::string now = everyonesState();
        if (now != state) {
            changes.add(fmt::format("{} changed\n{}to\n{}", row.signature, state, now));
            state = now;
        }
        // A command that takes the client's own player out of the game is its own business; it comes back.
        if (!stillPlaying(mine)) {
            leaving.add(row.name);
            mine = rejoin(port);
            ASSERT_TRUE(bool(mine)) << "the hostile client could not come back after " << row.name;
        }
    }
    RecordProperty("leaving", ::gorvanth::join(leaving, " "));
    // Damaged packets: a message header cut short, and a length past the packet's end.
    device->send(1, Channel::Reliable, std::string("\x08\x01", 2));
    device->send(1, Channel::Reliable, std::string("\x08\xff\xff\x00\x00zz", 7));
    runPollingUntil([&] { return refusalsOf("packet") >= 2; }, 5s);
    EXPECT_GE(refusalsOf("packet"), 2);

    ASSERT_GT(commands.size(), 200);
    // Commands of a component that nothing in the game spawns any more went to one of another class.
    RecordProperty("untaken", ::gorvanth::join(untaken, " "));
    // The host's log takes a line a second of one guest's refusals, and counts every one of them, written or not.
    List<std::string> unrefused;
    for (const std::string& command : commands) {
        if (linesNaming(command) == 0 && refusalsOf(command) == 0) {
            unrefused.add(command);
        }
    }
    EXPECT_EQ(::gorvanth::join(unrefused, " "), "") << "commands that the host took without refusing them";
    EXPECT_EQ(::gorvanth::join(misnamed, "\n"), "") << "refusals under the name of another command";
    EXPECT_EQ(::gorvanth::join(floods, "\n"), "") << "commands that wrote a line for each entry of their arrays";
    EXPECT_EQ(::gorvanth::join(changes, "\n"), "");

    // The host plays on, with both guests still in the game.
    runFor(1s);
    pollDevice();
    EXPECT_TRUE(levelIsPlayable());
    EXPECT_FALSE(host->dead());
    EXPECT_TRUE(stillPlaying(mine));
    EXPECT_TRUE(NetworkServer::connections.any([&](const Shared<NetworkConnection>& connection) {
        return connection && connection->identity == bo->objectMult->networkIdentity;
    }));
}

// A client that has its player and asks for one again gets no second admission: that would take over its player,
// hide it and list it once more among the host's players.
TEST_F(HostileClient, AClientThatAsksForASecondPlayerKeepsItsOneAndIsListedOnce) {
    const Ref<Agent> host =
        startGame({.character = "Soldier", .seed = "hostile", .floor = kHomeBaseFloor, .hostLan = 0});
    const int port = netSession::serverPort();
    ASSERT_GT(port, 0);
    hideout = Vec2{host->node()->position().x + kHideoutDistance, host->node()->position().y};
    const Shared<NetworkConnection> mine = joinOverUdp(port);
    ASSERT_TRUE(bool(mine));
    const Ref<Agent> player = mine->identity->get<Agent>();
    runFor(1s);
    pollDevice();
    logged.clear();

    sendMessage(MessageKind::AddPlayer, {});
    sendMessage(MessageKind::AddPlayer, {});
    runPollingUntil([&] { return refusalsOf("packet") >= 2; }, 10s);
    runFor(2s);
    pollDevice();
    // Both are refused; the log keeps the first, a second being held back as a guest's lines are.
    EXPECT_EQ(refusalsOf("packet"), 2);
    EXPECT_EQ(linesShowing("asked for a player again"), 1);
    EXPECT_EQ(gc->playerAgentList.count([&](const Ref<Agent>& listed) { return listed == player; }), 1);
    EXPECT_EQ(gc->playerAgentList.size(), 2);
    // Where the client put it, not where an admission places a newcomer.
    const Vec3 at = player->node()->position();
    EXPECT_LT(distance(Vec2{at.x, at.y}, hideout), 0.5F);
    EXPECT_TRUE(stillPlaying(mine));
}

// A client that claims the name and the user id of a player in the game is not let in: it would stand for that player
// in the host's lists, and a kick or a ban of it would land on the honest one.
TEST_F(HostileClient, AnImpostorOfAPlayerInTheGameIsTurnedAwayAndTheHonestOneStays) {
    const Ref<Agent> host =
        startGame({.character = "Soldier", .seed = "hostile", .floor = kHomeBaseFloor, .hostLan = 0});
    const int port = netSession::serverPort();
    ASSERT_GT(port, 0);
    GameProcesses games;
    games.start("Bo", {"--join-lan", "127.0.0.1:" + std::to_string(port), "--frames", "100000", "--player-name", "Bo",
                       "--log-level", "info"});
    Ref<Agent> bo;
    ASSERT_TRUE(runFramesUntil(
        [&] {
            for (const Ref<Agent> player : gc->playerAgentList) {
                if (player && player != host && player->verifiedAgent && player->playerUniqueID() == "Bo") {
                    bo = player;
                }
            }
            return bool(bo);
        },
        wallClockLimit(60s)));
    ASSERT_NE(bo->steamID, 0U);
    hideout = Vec2{host->node()->position().x + kHideoutDistance, host->node()->position().y};
    logged.clear();

    EXPECT_FALSE(joinOverUdp(port, "Bo", bo->steamID)) << "the impostor was let in";
    runPollingUntil([&] { return deviceDropped; }, 10s);
    EXPECT_TRUE(deviceDropped);
    EXPECT_EQ(deviceReason, kDisconnectNameTaken);
    EXPECT_EQ(linesShowing("who is in the game already, and is refused"), 1);
    runFor(1s);
    EXPECT_EQ(gc->playerAgentList.count([](const Ref<Agent>& player) {
        return player && player->verifiedAgent && player->playerUniqueID() == "Bo";
    }),
              1);
    EXPECT_TRUE(bo->verifiedAgent);
    EXPECT_TRUE(NetworkServer::connections.any([&](const Shared<NetworkConnection>& connection) {
        return connection && connection->identity == bo->objectMult->networkIdentity && !connection->letGo;
    }));
    EXPECT_TRUE(gc->sessionDataBig->banDictionary.empty());

    // Under a name of its own, the same id is another game of one installation, which comes in.
    device.reset();
    deviceDropped = false;
    EXPECT_TRUE(joinOverUdp(port, "Bo's twin", bo->steamID));
    EXPECT_TRUE(levelIsPlayable());
}

// A guest that the host turns away for the room's password is sent nothing of the floor but its own player, which it
// needs to say who it is; one with the password is sent the floor once it is let in.
TEST_F(HostileClient, AGuestWithTheWrongPasswordIsSentNothingOfTheFloor) {
    const Ref<Agent> host = startGame({.character = "Soldier", .seed = "hostile", .floor = 1, .hostLan = 0});
    const int port = netSession::serverPort();
    ASSERT_GT(port, 0);
    gc->networkManagerB->savedMatchPassword = "Secret";
    hideout = Vec2{host->node()->position().x + kHideoutDistance, host->node()->position().y};
    const int things = NetworkServer::spawnedObjects().size();
    ASSERT_GT(things, 20);

    EXPECT_FALSE(joinOverUdp(port, "Eve", 888, "wrong"));
    runPollingUntil([&] { return deviceDropped; }, 10s);
    EXPECT_EQ(deviceReason, kDisconnectWrongPassword);
    EXPECT_EQ(spawnsReceived, 1) << "its own player alone";
    RecordProperty("refusedBytes", bytesReceived);

    device.reset();
    deviceDropped = false;
    spawnsReceived = 0;
    EXPECT_TRUE(joinOverUdp(port, "Eve", 888, " secret "));
    runPollingUntil([&] { return spawnsReceived >= things; }, 10s);
    EXPECT_GE(spawnsReceived, things) << "the floor, once let in";
    EXPECT_TRUE(levelIsPlayable());
    EXPECT_FALSE(host->dead());
}

// Games that connect and never say a word cannot hold the places that an honest guest needs: the host lets each go
// soon, and the oldest of them whenever more of one address wait. A burst of damaged packets leaves a line or two in
// the host's log, not one for each.
TEST_F(HostileClient, SilentConnectionsHoldNoSeatAndDamagedPacketsFillNoLog) {
    constexpr int kSilent = 200;
    constexpr int kDamaged = 995;
    const Ref<Agent> host =
        startGame({.character = "Soldier", .seed = "hostile", .floor = kHomeBaseFloor, .hostLan = 0});
    const int port = netSession::serverPort();
    ASSERT_GT(port, 0);
    List<std::unique_ptr<engine::Transport>> silent;
    for (int index = 0; index < kSilent; ++index) {
        silent.add(engine::connectUdp("127.0.0.1", port, RelayTransport::sessionJoinCode()));
    }
    // The connections that the host took from the flood, by the device's numbers, which only grow.
    int arrivals = 0;
    // Each keeps knocking: one that is let go, or never answered, connects again at once.
    const auto flood = [&] {
        for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
            arrivals = std::max(arrivals, connection ? connection->connectionId : 0);
        }
        for (std::unique_ptr<engine::Transport>& one : silent.items()) {
            for (const engine::TransportEvent& event : one->poll().items()) {
                if (event.kind == engine::TransportEvent::Kind::Disconnected) {
                    one = engine::connectUdp("127.0.0.1", port, RelayTransport::sessionJoinCode());
                    break;
                }
            }
        }
    };
    const auto flooding = [&](const std::function<bool()>& condition, std::chrono::duration<float> limit) {
        return runFramesUntil(
            [&] {
                flood();
                return condition();
            },
            wallClockLimit(limit));
    };
    (void)flooding([] { return false; }, 3s);
    const auto waiting = [] {
        return NetworkServer::connections.count([](const Shared<NetworkConnection>& connection) {
            return connection && !connection->isLocal() && !connection->spoke && !connection->letGo;
        });
    };
    RecordProperty("silentConnects", arrivals);
    EXPECT_GT(arrivals, 40) << "the flood did not reach the host";

    GameProcesses games;
    games.start("Bo", {"--join-lan", "127.0.0.1:" + std::to_string(port), "--frames", "100000", "--player-name", "Bo",
                       "--log-level", "info"});
    int mostWaiting = 0;
    const auto boIsIn = [&] {
        mostWaiting = std::max(mostWaiting, waiting());
        return gc->playerAgentList.any([&](const Ref<Agent>& player) {
            return player && player != host && player->verifiedAgent && player->playerUniqueID() == "Bo";
        });
    };
    EXPECT_TRUE(flooding(boIsIn, 60s)) << "the honest guest did not get in during the flood";
    RecordProperty("mostWaiting", mostWaiting);
    EXPECT_LE(mostWaiting, 24) << "silent connections beyond what the device keeps for them";

    // The damaged packets come from a client of ours that has a player.
    silent.clear();
    hideout = Vec2{host->node()->position().x + kHideoutDistance, host->node()->position().y};
    const Shared<NetworkConnection> mine = joinOverUdp(port);
    ASSERT_TRUE(bool(mine));
    logged.clear();
    for (int packet = 0; packet < kDamaged; ++packet) {
        device->send(1, Channel::Reliable, std::string("\x08\xff\xff\x00\x00zz", 7));
    }
    runPollingUntil([&] { return refusalsOf("packet") >= kDamaged; }, 20s);
    EXPECT_EQ(refusalsOf("packet"), kDamaged);
    EXPECT_LE(linesShowing("damaged packet"), 2);
    EXPECT_TRUE(levelIsPlayable());
    EXPECT_FALSE(host->dead());
}

}  // namespace
}  // namespace gorvanth
