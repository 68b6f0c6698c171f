// Fires, gas, holes and items on a host's floor, as a guest in a process of its own receives them.
#include <map>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/object_mult_fire.h"
#include "support/game_processes.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"
#include "weapons/fire.h"
#include "weapons/gas.h"
#include "world/objects/object_real.h"
#include "world/tiles/hole.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class FloorThingsOnlineTest : public GameTest {
protected:
    /// The guest's player on the host, once its game has joined and been made ready.
    static Ref<NetworkIdentity> guestPlayer() {
        for (const Shared<NetworkConnection> connection : NetworkServer::connections) {
            if (connection && !connection->isLocal() && connection->isReady && connection->identity) {
                return connection->identity;
            }
        }
        return {};
    }

    /// Asset id and state digest of every object that this host has spawned, by net id.
    static std::map<std::uint32_t, std::pair<std::string, std::uint32_t>> hosted() {
        std::map<std::uint32_t, std::pair<std::string, std::uint32_t>> objects;
        for (const netSession::CopyRecord& record : netSession::copyRecords()) {
            objects[record.netId] = {record.assetId, record.digest};
        }
        return objects;
    }

    /// Plays on in real time, as the guest does, for that long.
    static void playFor(std::chrono::seconds wait) {
        for (const auto until = std::chrono::steady_clock::now() + wait; std::chrono::steady_clock::now() < until;) {
            runFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }

    /// Lets a guest in its own process join this host and play its frames, and gives the net ids of its copies.
    std::set<std::uint32_t> guestCopies() {
        GameProcesses games;
        games.start("guest",
                    {"--join-lan", "127.0.0.1:" + std::to_string(netSession::serverPort()), "--frames", "420"});
        const std::string guestReport = games.folder("guest") + "/report.json";
        EXPECT_TRUE(runFramesUntil([&] { return engine::fileExists(guestReport); }, wallClockLimit(90s)));
        EXPECT_TRUE(games.wait("guest", 30s));
        const nlohmann::json report = games.report("guest");
        EXPECT_EQ(report["errors"], 0);
        std::set<std::uint32_t> copies;
        for (const auto& object : report["spawned"]) {
            copies.insert(object["netId"].get<std::uint32_t>());
        }
        return copies;
    }
};

TEST_F(FloorThingsOnlineTest, AGuestSeesTheHostsFireGasHoleAndItemWithTheirState) {
    startGame({.seed = "things", .hostLan = 0});
    GameProcesses games;
    games.start("guest", {"--join-lan", "127.0.0.1:" + std::to_string(netSession::serverPort()), "--frames", "420",
                          "--screenshot", games.folder("guest") + "/guest.png"});
    ASSERT_TRUE(runFramesUntil([] { return static_cast<bool>(guestPlayer()); }, wallClockLimit(60s)));

    const Ref<Agent> guest = guestPlayer()->get<Agent>();
    const Vec2 there = guest->node()->position().xy();
    const Ref<Fire> fire = gc->spawnerMain->SpawnFire({}, Vec3{there + Vec2{1.28f, 0.64f}, 0}, {.neverGoOut = true});
    const Ref<Gas> gas = gc->spawnerMain->SpawnGas(guest, Vec3{there + Vec2{-1.28f, 0.64f}, 0}, {"Poisoned"}, {});
    const Ref<Hole> hole = gc->spawnerMain->SpawnHole({}, Vec3{there + Vec2{0, 1.92f}, 0}, {1, 1, 1}, 0, false, true);
    const Ref<Item> item = gc->spawnerMain->SpawnItem(Vec3{there + Vec2{0, -0.96f}, 0}, "Banana");
    ASSERT_TRUE(fire && gas && hole && item);
    // The cloud stays until the guest has reported, however slowly its process runs.
    gas->neverGoAway = true;
    runFrames(2);
    // Changes after the full states have gone out travel as change sets.
    fire->setTimesDamaged(1);
    fire->setHazardDamage(40);
    gas->setNoHighlighting(true);
    gas->setQuestNum(2);
    hole->setFunctional(true);
    item->setItemCount(3);

    const std::string guestReport = games.folder("guest") + "/report.json";
    // Each thing's state on the host as it was when last seen, in case one leaves the network before the guest reports.
    std::map<std::uint32_t, std::pair<std::string, std::uint32_t>> lastSeen = hosted();
    ASSERT_TRUE(runFramesUntil(
        [&] {
            for (const auto& [netId, state] : hosted()) {
                lastSeen[netId] = state;
            }
            return engine::fileExists(guestReport);
        },
        wallClockLimit(60s)));
    ASSERT_TRUE(games.wait("guest", 30s));

    const nlohmann::json report = games.report("guest");
    EXPECT_EQ(report["errors"], 0);
    std::map<std::uint32_t, std::pair<std::string, std::string>> copied;
    for (const auto& object : report["spawned"]) {
        copied[object["netId"].get<std::uint32_t>()] = {object["assetId"], object["digest"]};
    }
    const struct {
        const char* what;
        std::uint32_t netId;
    } things[] = {{"fire", fire->objectNetID},
                  {"gas", gas->objectNetID},
                  {"hole", hole->get<NetworkIdentity>()->netId},
                  {"item", item->objectNetID}};
    for (const auto& thing : things) {
        SCOPED_TRACE(thing.what);
        ASSERT_TRUE(copied.contains(thing.netId)) << "net id " << thing.netId;
        ASSERT_TRUE(lastSeen.contains(thing.netId));
        EXPECT_EQ(copied.at(thing.netId).first, lastSeen.at(thing.netId).first);
        EXPECT_EQ(copied.at(thing.netId).second, fmt::format("{:08x}", lastSeen.at(thing.netId).second));
    }
}

TEST_F(FloorThingsOnlineTest, AGuestThatJoinsAFactoryFloorKeepsItsTubePipeAndSawBlade) {
    // The guest's copies start before it has taken the floor's theme, which these check as they start; the saw also
    // looks for the wall at the end of its track, which the guest lays only after its object set-up has begun.
    const Ref<Agent> host = startGame({.seed = "factory", .floor = 4, .hostLan = 0});
    ASSERT_EQ(gc->levelTheme, 1);
    const Vec2 there = host->node()->position().xy();
    const struct {
        const char* type;
        Vec2 offset;
    } kinds[] = {{"Tube", {-1.28f, 1.28f}}, {"Pipe", {1.28f, 1.28f}}, {"SawBlade", {0, -1.28f}}};
    List<std::pair<std::string, std::uint32_t>> placed;
    for (const auto& kind : kinds) {
        const Ref<ObjectReal> object = spawnObject(kind.type, there + kind.offset, "E");
        ASSERT_TRUE(object) << kind.type;
        placed.add({kind.type, object->get<NetworkIdentity>()->netId});
    }
    runFrames(10);
    for (const auto& [type, netId] : placed) {
        ASSERT_TRUE(NetworkServer::FindLocalObject(netId)) << type << " went on the host";
    }

    const std::set<std::uint32_t> copied = guestCopies();
    for (const auto& [type, netId] : placed) {
        EXPECT_TRUE(copied.contains(netId)) << "the guest has no " << type;
    }
}

TEST_F(FloorThingsOnlineTest, AFireCopyBackInItsPoolAndOutAgainAnswersOnlyToItsNewFire) {
    // A guest's copy of a fire that the host has set going out goes back to the guest's pool when its own fading is
    // over, which may be before the host's removal of it arrives. The host's next fire takes that copy from the pool.
    const Ref<Agent> host = startGame({.seed = "things", .hostLan = 0});
    GameProcesses games;
    games.start("guest", {"--join-lan", "127.0.0.1:" + std::to_string(netSession::serverPort()), "--frames", "2400"});
    ASSERT_TRUE(runFramesUntil([] { return static_cast<bool>(guestPlayer()); }, wallClockLimit(60s)));
    // The host keeps to real time here, as the guest does, so that the fading on both sides takes as long.
    playFor(3s);
    const Vec2 far = host->node()->position().xy() + Vec2{6.4f, 6.4f};
    int placed = 0;
    const auto fireAt = [&] {
        ++placed;
        const Vec2 spot = far + Vec2{0.64f * static_cast<float>(placed % 8), 0.64f * static_cast<float>(placed / 8)};
        return gc->spawnerMain->SpawnFire({}, Vec3{spot, 0}, {.neverGoOut = true});
    };
    // Fires that burn on take whatever the guest's pool held, so that the copies below are the only ones in it.
    for (int burning = 0; burning < 40; ++burning) {
        ASSERT_TRUE(fireAt());
    }
    const Ref<Fire> goingOut = fireAt();
    ASSERT_TRUE(goingOut);
    playFor(2s);
    goingOut->setDestroying(true);
    playFor(3s);
    const Ref<Fire> next = fireAt();
    ASSERT_TRUE(next);
    playFor(2s);
    NetworkServer::UnSpawn(goingOut->node());
    playFor(3s);
    const Ref<Fire> last = fireAt();
    ASSERT_TRUE(last);
    playFor(2s);
    const auto hostedNow = hosted();

    const std::string guestReport = games.folder("guest") + "/report.json";
    ASSERT_TRUE(runFramesUntil([&] { return engine::fileExists(guestReport); }, wallClockLimit(90s)));
    ASSERT_TRUE(games.wait("guest", 30s));
    const nlohmann::json report = games.report("guest");
    std::map<std::uint32_t, std::string> copied;
    for (const auto& object : report["spawned"]) {
        copied[object["netId"].get<std::uint32_t>()] = object["digest"].get<std::string>();
    }
    for (const Ref<Fire> fire : {next, last}) {
        const std::uint32_t netId = fire->get<NetworkIdentity>()->netId;
        ASSERT_TRUE(copied.contains(netId)) << "the guest lost the copy of fire " << netId;
        EXPECT_EQ(copied.at(netId), fmt::format("{:08x}", hostedNow.at(netId).second));
    }
}

// People whom the host takes away in the frame that brought them, as a floor's build does with some of those it places,
// come to a guest together with their removal. The guest's copies go back to its pool at once, and none of them comes
// out again as a person whom only the guest sees.
TEST_F(FloorThingsOnlineTest, PeopleThatTheHostTakesAwayAsTheyComeLeaveNoCopyOnTheGuest) {
    const Ref<Agent> host = startGame({.seed = "things", .hostLan = 0});
    GameProcesses games;
    games.startGuest("guest",
                     {"--join-lan", "127.0.0.1:" + std::to_string(netSession::serverPort()), "--frames", "900"});
    ASSERT_TRUE(runFramesUntil([] { return static_cast<bool>(guestPlayer()); }, wallClockLimit(60s)));
    playFor(3s);
    std::set<std::uint32_t> takenAway;
    for (int person = 0; person < 4; ++person) {
        const Vec2 spot = host->node()->position().xy() + Vec2{0.64f * static_cast<float>(person + 2), 0.64f};
        const Ref<Agent> passer = gc->spawnerMain->SpawnAgent(Vec3{spot, 0}, {}, "Scientist");
        ASSERT_TRUE(passer);
        takenAway.insert(passer->get<NetworkIdentity>()->netId);
        passer->DestroyMe(true);
    }
    playFor(3s);

    const std::string guestReport = games.folder("guest") + "/report.json";
    ASSERT_TRUE(runFramesUntil([&] { return engine::fileExists(guestReport); }, wallClockLimit(90s)));
    ASSERT_TRUE(games.wait("guest", 30s));
    const nlohmann::json report = games.report("guest");
    EXPECT_EQ(report["errors"], 0);
    for (const auto& agent : report["guest"]["agents"]) {
        const std::uint32_t netId = agent["netId"].get<std::uint32_t>();
        EXPECT_FALSE(takenAway.contains(netId)) << "the guest still has person " << netId;
        const Ref<NetworkIdentity> there = NetworkServer::FindLocalObject(netId);
        EXPECT_TRUE(there && there->node()->activeInHierarchy()) << "the host has no person " << netId;
    }
}

TEST_F(FloorThingsOnlineTest, AGuestKeepsATrashCanThatSomethingCameToStandBesideAfterTheHostHadLooked) {
    startGame({.seed = "crowded", .hostLan = 0});
    const auto clear = [](Vec2 spot) {
        for (const Vec2 step : {Vec2{0, 0}, Vec2{0.88f, 0}, Vec2{-0.88f, 0}, Vec2{0, 0.88f}, Vec2{0, -0.88f}}) {
            if (gc->tileInfo->IsIndoors(spot + step, false) || gc->tileInfo->IsOverlapping(spot + step, "ObjectReal") ||
                gc->tileInfo->IsOverlapping(spot + step, "Wall")) {
                return false;
            }
        }
        return true;
    };
    Vec2 spot;
    for (int tries = 0; tries < 1000 && (spot == Vec2() || !clear(spot)); ++tries) {
        spot = gc->tileInfo->FindRandLocationGeneral(0.32f);
    }
    ASSERT_TRUE(clear(spot));
    const Ref<ObjectReal> can = spawnObject("TrashCan", spot);
    runFrames(10);
    ASSERT_TRUE(can->go->activeSelf() && gc->objectRealList.contains(can)) << "nothing stood beside it";
    const Ref<ObjectReal> table = spawnObject("Table", spot + Vec2{0.88f, 0});
    ASSERT_TRUE(table);
    runFrames(10);
    const std::uint32_t netId = can->get<NetworkIdentity>()->netId;
    ASSERT_TRUE(NetworkServer::FindLocalObject(netId));

    EXPECT_TRUE(guestCopies().contains(netId)) << "the guest has no copy of the host's trash can";
}

}  // namespace
}  // namespace gorvanth
