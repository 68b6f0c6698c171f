// Feeds the network's message reader damaged packets, on a host of a LAN game on floor 1: the first byte picks the
// server's side or the client's, and on the server's a stranger or the host's own client, and the rest is the packet. A
// crash or a stall is a finding. Built with the fuzzing engine of clang; its corpus starts from packets that real games
// sent each other.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <unistd.h>

#include "agents/agent.h"
#include "app/start.h"
#include "core/game_controller.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "net/network_client.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult.h"
#include "net/remote_call.h"

namespace {

using namespace gorvanth;

constexpr int kLongestLoad = 3600;
/// How many more things of the playfield (people, objects, items and the rest) than the floor began with the inputs
/// may leave on it before the host starts the floor afresh. Copies that the messages build stand where the recorded
/// spawns put them, often on top of each other, and thirty people more made every frame ten times slower.
constexpr int kMostAddedThings = 25;

Shared<NetworkConnection> stranger;
/// The host's own client as the server sees it, which owns every agent that no other client owns.
Shared<NetworkConnection> hostsOwn;
/// What the floor held when it was up.
int startingThings = 0;

void useAFolderOfItsOwn() {
    static std::string folder = "/tmp/gorvanth-net-fuzz-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
        std::abort();
    }
    // The fuzzing engine ends a run that found nothing by exiting; one that found something keeps the folder.
    std::atexit([] { removeFolder(folder); });
    setDataFolder(folder);
    setBackgroundInStep(true);
    setLogLevel(LogLevel::Off);
}

/// The host of a LAN game on floor 1, from the same seed each time, up to its first playable frame.
void hostTheFloor() {
    launchGame({.seed = "fuzz", .floor = 1, .hostLan = 0});
    for (int frame = 0; frame < kLongestLoad && !levelIsPlayable(); ++frame) {
        runFrame();
    }
    runFrame();
    stranger = makeShared<NetworkConnection>();
    stranger->connectionId = 99;
    stranger->isReady = true;
    hostsOwn = makeShared<NetworkConnection>();
    hostsOwn->isReady = true;
    startingThings = gc->playfieldObjectDic.size();
}

/// Builds the floor again once what the inputs left on it would slow every frame after them.
void startAfreshWhenCrowded() {
    if (gc->playfieldObjectDic.size() > startingThings + kMostAddedThings) {
        resetEngine();
        hostTheFloor();
    }
}

/// A packet as the fuzzer takes it: the side byte (the server's side, and whether the host's own client sent it),
/// then messages as the device carries them.
std::string packetOf(bool onServer, MessageKind kind, std::string_view body, bool fromOwner = false) {
    WireWriter packet;
    packet.u8(static_cast<std::uint8_t>((onServer ? 1 : 0) | (fromOwner ? 2 : 0)));
    packet.u8(static_cast<std::uint8_t>(kind));
    packet.u32(static_cast<std::uint32_t>(body.size()));
    packet.raw(body);
    return packet.take();
}

/// Seeds the corpus with what the host really sends a client that joins: each object's spawn, a change set and a
/// call, into the first folder that the fuzzer was given.
void recordTraffic(const std::string& corpus) {
    int count = 0;
    const auto keep = [&](const std::string& packet) {
        writeFile(fmt::format("{}/host-{:04}", corpus, count++), packet);
    };
    for (const Ref<NetworkIdentity> identity : NetworkServer::spawnedObjects()) {
        keep(packetOf(false, MessageKind::Spawn, spawnMessage(*identity)));
        if (!identity->networkComponents.empty()) {
            WireWriter changes;
            changes.u32(identity->netId);
            changes.u8(0);
            identity->networkComponents.first()->SerializeSynchronizedFields(changes, true);
            keep(packetOf(false, MessageKind::State, changes.bytes()));
        }
    }
    for (const CallRow& row : allCalls()) {
        WireWriter call;
        writeCallHeader(call, 1, 0, row.id);
        call.u32(1);
        keep(packetOf(row.kind == CallKind::Command, MessageKind::Call, call.bytes()));
    }
    // The agent hub's calls on the host's own player, from the connection that owns it, so that they reach their
    // bodies.
    const NetworkComponent& hub = *gc->playerAgent->objectMult;
    for (const CallRow& row : allCalls()) {
        if (!row.signature.starts_with("ObjectMult.")) {
            continue;
        }
        WireWriter call;
        writeCallHeader(call, hub.netId(), networkComponentIndex(hub), row.id);
        call.u32(gc->playerAgent->objectNetID);
        keep(packetOf(row.kind == CallKind::Command, MessageKind::Call, call.bytes(), true));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    useAFolderOfItsOwn();
    hostTheFloor();
    // A file given instead, as when a finding is run again, takes no seeds.
    for (int index = 1; index < *argc; ++index) {
        const std::string argument = (*argv)[index];
        if (!argument.starts_with("-")) {
            if (folderExists(argument)) {
                recordTraffic(argument);
            }
            break;
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool onServer = (data[0] & 1U) != 0;
    const bool fromOwner = (data[0] & 2U) != 0;
    const std::string_view packet(reinterpret_cast<const char*>(data + 1), size - 1);
    const Shared<NetworkConnection> from = !onServer ? NetworkClient::connection() : fromOwner ? hostsOwn : stranger;
    netSession::receivePacket(from, onServer, packet);
    // What the messages started runs, as between two frames.
    runFrame();
    startAfreshWhenCrowded();
    return 0;
}
