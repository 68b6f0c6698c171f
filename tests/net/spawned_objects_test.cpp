// What a client is told of the objects that a host in this process spawns and loses, read off the wire by a bare
// network end on the loopback.
#include <chrono>
#include <map>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/net/transport.h"
#include "engine/scene/frame.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/network_manager_b.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "net/network_transform.h"
#include "net/object_mult.h"
#include "net/object_mult_item.h"
#include "net/object_mult_object.h"
#include "net/remote_call.h"
#include "support/game_test.h"
#include "support/services_process.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;

class SpawnedObjectsTest : public GameTest {
protected:
    void SetUp() override {
        startInArena("Soldier", {.hostLan = 0});
        runFrames(2);
        wire = connectUdp("127.0.0.1", netSession::serverPort());
        ASSERT_TRUE(runFramesUntil(
            [&] {
                wire->poll();
                return NetworkServer::connections.size() > 1;
            },
            5s));
        // The bare end asks for nothing: the test makes it ready, as its Ready message would.
        NetworkServer::SetClientReady(NetworkServer::connections.items().back());
    }

    /// Runs frames while the bare end reads each message that comes, by kind and body, until `done` holds.
    template <typename Read, typename Done>
    bool readUntil(Read read, Done done, std::chrono::seconds limit) {
        return runFramesUntil(
            [&] {
                const List<TransportEvent> events = wire->poll();
                for (const TransportEvent& event : events.items()) {
                    WireReader packet(event.bytes);
                    while (event.kind == TransportEvent::Kind::Received && packet.left() >= kMessageHeaderBytes) {
                        const auto kind = static_cast<MessageKind>(packet.u8());
                        WireReader body = packet.sized();
                        read(kind, body);
                    }
                }
                return done();
            },
            limit);
    }

    /// Runs frames until a message of that kind names the net id.
    bool heard(MessageKind wanted, std::uint32_t netId, std::chrono::seconds limit) {
        bool named = false;
        return readUntil(
            [&](MessageKind kind, WireReader& body) {
                named = named || (kind == wanted && body.left() >= 4 && body.u32() == netId);
            },
            [&] { return named; }, limit);
    }

    /// Runs frames until a change set for the thing's component at that index carries every field of the mask.
    bool heardChanges(std::uint32_t netId, int index, std::uint64_t fields, std::chrono::seconds limit) {
        std::uint64_t heardFields = 0;
        return readUntil(
            [&](MessageKind kind, WireReader& body) {
                if (kind == MessageKind::State && body.u32() == netId && body.u8() == index) {
                    heardFields |= body.u64();
                }
            },
            [&] { return (heardFields & fields) == fields; }, limit);
    }

    std::unique_ptr<Transport> wire;
};

/// Sends the bare end a message from the middle of the next frame, as the hub's calls go out of routines.
Routine sendNextFrame(Shared<NetworkConnection> connection, std::string body) {
    co_await nextFrame();
    netSession::sendToClient(connection, Channel::Reliable, MessageKind::SceneChange, body);
}

TEST_F(SpawnedObjectsTest, WhatAFrameSendsAfterItsPumpLeavesBeforeTheNextFrame) {
    const Shared<NetworkConnection> bare = NetworkServer::connections.items().back();
    runFrames(2);
    gc->start(sendNextFrame(bare, "sent in a frame"), "sendNextFrame");
    runFrames(1);
    // No frame runs from here on, so only what left in that one can come.
    bool arrived = false;
    const auto limit = std::chrono::steady_clock::now() + 2s;
    while (!arrived && std::chrono::steady_clock::now() < limit) {
        const List<TransportEvent> events = wire->poll();
        for (const TransportEvent& event : events.items()) {
            WireReader packet(event.bytes);
            while (event.kind == TransportEvent::Kind::Received && packet.left() >= kMessageHeaderBytes) {
                const auto kind = static_cast<MessageKind>(packet.u8());
                const WireReader body = packet.sized();
                arrived = arrived || (kind == MessageKind::SceneChange && body.rest() == "sent in a frame");
            }
        }
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(arrived);
}

TEST_F(SpawnedObjectsTest, AnObjectDestroyedWithoutTheServersWordStillGoesFromTheClients) {
    // This host went online after its floor was built, so what it places now it spawns by itself.
    const Ref<Agent> passer = spawnAgent("Hobo", at(3));
    NetworkServer::Spawn(passer->node());
    const Ref<NetworkIdentity> identity = passer->get<NetworkIdentity>();
    ASSERT_TRUE(identity);
    const std::uint32_t netId = identity->netId;
    ASSERT_NE(netId, 0U);
    ASSERT_TRUE(heard(MessageKind::Spawn, netId, 5s));

    destroy(identity->node());
    EXPECT_TRUE(heard(MessageKind::Destroy, netId, 5s));
    EXPECT_FALSE(NetworkServer::FindLocalObject(netId));
}

TEST_F(SpawnedObjectsTest, ChangesGoOutWhetherMadeBeforeTheSpawnOrSoonAfterTheLastChangeSet) {
    const Ref<Item> knife = spawnItem("Knife", at(2));
    const Ref<ObjectMultItem> state = knife->objectMultItem;
    ASSERT_TRUE(state);
    constexpr std::uint64_t kShaking = std::uint64_t{1} << 8;
    constexpr std::uint64_t kFlashing = std::uint64_t{1} << 7;
    constexpr std::uint64_t kDangerous = std::uint64_t{1} << 6;

    // The server's pass comes once between this change and the spawn, and finds nothing spawned to send it for.
    state->Networkshaking(!state->shaking());
    runFrames(1);
    NetworkServer::Spawn(knife->node());
    const std::uint32_t netId = knife->networkIdentity->netId;
    const int index = knife->networkIdentity->networkComponents.indexOf(Ref<NetworkComponent>(state));
    ASSERT_GE(index, 0);
    ASSERT_TRUE(heard(MessageKind::Spawn, netId, 5s));
    EXPECT_TRUE(heardChanges(netId, index, kShaking, 5s));

    // Well inside the component's interval after that change set: these wait for it, and are not lost.
    state->NetworkflashingRepeatedly(!state->flashingRepeatedly());
    runFrames(1);
    state->Networkdangerous(!state->dangerous());
    EXPECT_TRUE(heardChanges(netId, index, kFlashing | kDangerous, 5s));
}

// A thing back in its pool keeps the id of its last life until it is spawned anew, as a door of a chunk that has gone
// from an open world and is handed out for one that comes. The clients took their copies away with its removal.
TEST_F(SpawnedObjectsTest, AThingHandedOutAgainIsSentNoCallUnderTheIdOfItsLastLife) {
    gc->loadComplete = true;
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(2));
    NetworkServer::Spawn(chest->node());
    const std::uint32_t netId = chest->node()->get<NetworkIdentity>()->netId;
    ASSERT_TRUE(heard(MessageKind::Spawn, netId, 5s));
    chest->SetObjectSprite("ChestBasicOpen");
    ASSERT_TRUE(heard(MessageKind::Call, netId, 5s)) << "a spawned thing's new sprite goes out";

    ASSERT_EQ(handOutAgain(chest, at(-2)), chest->node()) << "the pool gave out another thing";
    ASSERT_TRUE(heard(MessageKind::Unspawn, netId, 5s));
    sentCalls() = {.keep = true};
    chest->SetObjectSprite("ChestBasic");
    chest->ora->AddAttachmentImage("Wreckage1", {});
    chest->ora->RemoveAttachmentImage();
    chest->ora->RpcSayDialogueObject("Greeting", false);
    runFrames(2);
    EXPECT_TRUE(sentCalls().names.empty()) << join(sentCalls().names, ",");
    sentCalls() = {};
}

TEST_F(SpawnedObjectsTest, APersonWhomNoRemotePlayerIsNearIsPlacedOnceASecondAndAnItemOnEveryPass) {
    const Ref<Agent> passer = spawnAgent("Hobo", at(3));
    const Ref<Item> knife = spawnItem("Knife", at(-3));
    NetworkServer::Spawn(passer->node());
    NetworkServer::Spawn(knife->node());
    const std::uint32_t person = passer->networkIdentity->netId;
    const std::uint32_t item = knife->networkIdentity->netId;
    ASSERT_TRUE(heard(MessageKind::Spawn, item, 5s));
    // The bare end plays no one, so the person's brain finds no remote player near it.
    runFor(1s);
    ASSERT_EQ(passer->networkTransform->sendInterval, 1);
    ASSERT_EQ(knife->networkTransform->sendInterval, 0);

    // Both move on every frame for three seconds.
    std::map<std::uint32_t, int> placed;
    int frames = 0;
    readUntil(
        [&](MessageKind kind, WireReader& body) {
            if (kind == MessageKind::Transform) {
                ++placed[body.u32()];
            }
        },
        [&] {
            const Vec2 step{0.01f, 0};
            place(passer, passer->node()->position().xy() + step);
            knife->node()->setPosition(knife->node()->position() + Vec3{step, 0});
            return ++frames >= 180;
        },
        10s);
    EXPECT_GE(placed[person], 2);
    EXPECT_LE(placed[person], 5);
    EXPECT_GT(placed[item], 3 * placed[person]) << "the item is placed on every pass of the server";
}

// The program's real clock starts again from nought with the next game: that game's places go out from its first
// frames, whatever time the game before had reached.
TEST_F(SpawnedObjectsTest, AGameStartedAfterALongOnePlacesItsThingsFromItsFirstFrames) {
    const auto placesAnItem = [&] {
        const Ref<Item> knife = spawnItem("Knife", at(-3));
        NetworkServer::Spawn(knife->node());
        const std::uint32_t item = knife->networkIdentity->netId;
        bool placed = false;
        readUntil([&](MessageKind kind,
                      WireReader& body) { placed = placed || (kind == MessageKind::Transform && body.u32() == item); },
                  [&] {
                      knife->node()->setPosition(knife->node()->position() + Vec3{0.01f, 0, 0});
                      return placed;
                  },
                  5s);
        return placed;
    };
    ASSERT_TRUE(placesAnItem());
    passRealTime(120);
    ASSERT_TRUE(placesAnItem());

    wire.reset();
    restartProgram();
    SetUp();
    EXPECT_TRUE(placesAnItem());
}

TEST_F(SpawnedObjectsTest, AnItemBackInItsPoolLeavesTheNetworkAndItsNextUseIsSpawnedAfresh) {
    const Ref<Item> knife = spawnItem("Knife", at(2));
    NetworkServer::Spawn(knife->node());
    const std::uint32_t first = knife->networkIdentity->netId;
    ASSERT_TRUE(heard(MessageKind::Spawn, first, 5s));

    knife->DestroyMe(true);
    EXPECT_TRUE(heard(MessageKind::Unspawn, first, 5s));
    EXPECT_FALSE(NetworkServer::FindLocalObject(first));

    // The pool hands the same thing out again, and the clients must hear of it as a new one.
    runFor(1s);
    const Ref<Item> again = spawnItem("Knife", at(-2));
    ASSERT_EQ(again->node(), knife->node()) << "the pool gave out another thing";
    NetworkServer::Spawn(again->node());
    const std::uint32_t second = again->networkIdentity->netId;
    EXPECT_NE(second, first);
    EXPECT_TRUE(heard(MessageKind::Spawn, second, 5s));
}

// A client's player comes back in its slot on the next floor, as the host's admission places it. Its copy stays there
// until the client says where it is: it does not ease back to where the client last put it, on the floor before.
TEST_F(SpawnedObjectsTest, AClientsPlayerPlacedAgainInItsSlotStaysWhereItWasPut) {
    const Ref<Agent> guest = gc->spawnerMain->SpawnAgent(Vec3(at(3), 0), "Hobo", 2);
    gc->networkManagerB->agentListSolid[1] = guest;
    ASSERT_TRUE(guest->networkTransform && guest->networkTransform->enabled());
    // The client was walking as its floor ended: the copy is still on its way to the last place that came.
    guest->networkTransform->receive(Vec3(at(6), 0), 0);
    runFrames(1);

    const Ref<Agent> again = gc->spawnerMain->SpawnAgent(Vec3(at(-3), 0), "Hobo", 2);
    ASSERT_EQ(again, guest) << "the slot's agent was not the one placed again";
    runFor(1s);
    EXPECT_LT(distance(again->tr->position().xy(), at(-3)), 0.1f);
    EXPECT_LT(distance(again->networkTransform->settledPosition().xy(), at(-3)), 0.1f);
}

// The client's last place on the floor before can reach the host after the host has placed its player on the new
// floor: the place at rest goes out half a second after the player stops, in the frames that the client still plays
// there. Until the client's ready command for the new floor, the host takes no place of it; from then on it does.
TEST_F(SpawnedObjectsTest, AClientsPlaceFromTheFloorBeforeMovesNoCopyUntilItIsReadyOnTheNewFloor) {
    const Shared<NetworkConnection> client = NetworkServer::connections.items().back();
    const Ref<Agent> guest = gc->spawnerMain->SpawnAgent(Vec3(at(3), 0), "Hobo", 2);
    gc->networkManagerB->agentListSolid[1] = guest;
    NetworkServer::AddPlayerForConnection(client, guest->node());
    ASSERT_EQ(guest->networkIdentity->connectionToClient, client);
    const auto sendPlace = [&](Vec2 place) {
        WireWriter body;
        body.u32(guest->networkIdentity->netId);
        body.vec3(Vec3(place, 0));
        body.f32(0);
        WireWriter message;
        message.u8(static_cast<std::uint8_t>(MessageKind::Transform));
        message.u32(static_cast<std::uint32_t>(body.size()));
        message.raw(body.bytes());
        wire->send(1, Channel::Reliable, message.bytes());
        for (int frame = 0; frame < 60; ++frame) {
            wire->poll();
            runFrames(1);
        }
    };
    const auto standsAt = [&](Vec2 place) { return distance(guest->tr->position().xy(), place) < 0.1f; };

    guest->objectMult->OnCmdPlayerReady(100, false);
    sendPlace(at(6));
    EXPECT_TRUE(standsAt(at(6))) << "a ready client's place is taken";

    // The floor changes: its teardown resets the player, and the admission places it on the new floor.
    guest->RevertAllVars();
    ASSERT_EQ(gc->spawnerMain->SpawnAgent(Vec3(at(-3), 0), "Hobo", 2), guest);
    sendPlace(at(6));
    EXPECT_TRUE(standsAt(at(-3))) << "the place from the floor before moved the copy";

    guest->objectMult->OnCmdPlayerReady(100, false);
    sendPlace(at(-5));
    EXPECT_TRUE(standsAt(at(-5))) << "the place sent after the ready command is taken";
}

TEST_F(SpawnedObjectsTest, ATextTooLongForTheWireTravelsCutAtItsLimitAndHoldsBackNothingElse) {
    const Ref<Item> knife = spawnItem("Knife", at(2));
    const Ref<Item> fork = spawnItem("Knife", at(-2));
    const std::uint32_t knifeId = knife->networkIdentity->netId;
    const std::uint32_t forkId = fork->networkIdentity->netId;
    ASSERT_LT(knifeId, forkId) << "the pass sends the knife's change set first";
    ASSERT_TRUE(heard(MessageKind::Spawn, forkId, 5s));
    const int index = fork->networkIdentity->networkComponents.indexOf(Ref<NetworkComponent>(fork->objectMultItem));
    constexpr std::uint64_t kShaking = std::uint64_t{1} << 8;
    constexpr std::uint64_t kSpriteName = std::uint64_t{1} << 11;

    // Two-byte characters, so that the cut falls between two of them.
    std::string longName;
    while (longName.size() <= kLongestWireText) {
        longName += "\u00e9";
    }
    knife->objectMultItem->NetworkspriteName(longName);
    fork->objectMultItem->Networkshaking(!fork->objectMultItem->shaking());
    std::optional<std::string> sent;
    EXPECT_TRUE(readUntil(
        [&](MessageKind kind, WireReader& body) {
            if (kind == MessageKind::State && body.u32() == knifeId && body.u8() == index &&
                body.u64() == kSpriteName) {
                sent = body.text();
            }
        },
        [&] { return sent.has_value(); }, 5s));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->size(), kLongestWireText - 1) << "cut after the last whole character";
    EXPECT_TRUE(longName.starts_with(*sent));
    EXPECT_TRUE(heardChanges(forkId, index, kShaking, 5s));

    // A client made ready now, as one that joins late, is sent the whole floor, the knife with its cut text among it.
    const Shared<NetworkConnection> client = NetworkServer::connections.items().back();
    NetworkServer::SetClientNotReady(client);
    NetworkServer::SetClientReady(client);
    std::set<std::uint32_t> spawned;
    EXPECT_TRUE(readUntil(
        [&](MessageKind kind, WireReader& body) {
            if (kind == MessageKind::Spawn) {
                spawned.insert(body.u32());
            }
        },
        [&] { return spawned.contains(knifeId) && spawned.contains(forkId); }, 5s));
}

}  // namespace
}  // namespace gorvanth
