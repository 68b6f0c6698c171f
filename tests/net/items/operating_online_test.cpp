// Operating bars and world objects without a network id, as the server keeps them for its clients.
#include "agents/relationships/relationships.h"
#include "camera/light_real.h"
#include "core/consts.h"
#include "effects/status_effects.h"
#include "engine/physics/physics.h"
#include "level/spawner_main.h"
#include "net/items/items_online_fixture.h"
#include "net/network_identity.h"
#include "world/objects/furniture/bush.h"
#include "world/objects/furniture/window.h"
#include "world/objects/furniture/window_helper.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/wall_destroy_detector.h"

namespace gorvanth {
namespace {

using OperatingOnlineTest = ItemsOnlineTest;

TEST_F(OperatingOnlineTest, AStopThatNeverComesIsMadeGoodTenSecondsAfterTheLastStart) {
    player->objectMult->OnCmdStartOperating();
    EXPECT_TRUE(player->isOperating());
    player->objectMult->OnCmdStopOperating();
    EXPECT_FALSE(player->isOperating());
    runFor(10.5s);
    EXPECT_FALSE(logged("OperatingFailSafe: "));

    player->objectMult->OnCmdStartOperating();
    runFor(6s);
    player->objectMult->OnCmdStartOperating();
    runFor(9.5s);
    EXPECT_TRUE(player->isOperating()) << "the second start has its own ten seconds";
    runFor(1s);
    EXPECT_FALSE(player->isOperating());
    int errors = 0;
    for (const std::string& line : lines) {
        errors += line.starts_with("OperatingFailSafe: ") ? 1 : 0;
    }
    EXPECT_EQ(errors, 1);
}

TEST_F(OperatingOnlineTest, EveryObjectAtThePositionFallsAndOnlyAtThatVeryPosition) {
    const Ref<ObjectReal> first = spawnObject("Plant", at(2));
    const Ref<ObjectReal> second = spawnObject("Plant", at(2));
    const Ref<ObjectReal> beside = spawnObject("Plant", at(5));
    runFrames(2);
    const Vec2 where = first->tr->position().xy();
    beside->tr->setPosition(Vec3(where.x + 0.001f, where.y, 0));
    second->tr->setPosition(Vec3(where.x + 1e-7f, where.y, 0));
    player->objectMult->OnCmdDestroyObjectSimple(where, true);
    runFrames(2);
    EXPECT_TRUE(first->destroying);
    EXPECT_TRUE(second->destroying);
    EXPECT_TRUE(first->destroyingDisappear);
    EXPECT_FALSE(beside->destroying);

    player->objectMult->OnRpcDestroyObjectSimple(beside->tr->position().xy(), false);
    runFrames(2);
    EXPECT_FALSE(beside->destroying) << "the host's client side leaves it to the server";
    asClient([&] { player->objectMult->OnRpcDestroyObjectSimple(beside->tr->position().xy(), false); });
    EXPECT_TRUE(beside->destroyedSimpleObject);
}

TEST_F(OperatingOnlineTest, AClientsPowerSapNeedsAnObjectThatTheServerHolds) {
    const Ref<ObjectReal> machine = spawnObject("Television", at(3));
    runFrames(2);
    player->objectMult->OnCmdMakeNonFunctional(0);
    player->objectMult->OnCmdMakeNonFunctional(987654);
    EXPECT_TRUE(machine->functional());
    player->objectMult->OnCmdMakeNonFunctional(machine->objectNetID);
    EXPECT_FALSE(machine->functional());
    EXPECT_EQ(machine->lastHitByAgent, player);
}

// A wreck is told to the clients by the network id of the thing: the host's own things that never went onto the
// network go their own ways. A simple object is named by its place, and a window's helper, which came to the clients
// inside its window, goes with it.
TEST_F(OperatingOnlineTest, AWreckIsToldByItsIdOnlyForAThingOnTheNetwork) {
    const struct {
        const char* kind;
        bool onNetwork;
        const char* told;
    } rows[] = {
        {"Television", true, "RpcDestroy"},
        {"BarbedWire", false, "RpcDestroyObjectSimple"},
        {"Bush", false, "RpcDestroyObjectSimple"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        const Ref<ObjectReal> thing = spawnObject(row.kind, at(3, 3));
        runFrames(2);
        ASSERT_EQ(thing->objectNetID != 0, row.onNetwork);
        forgetSent();
        lines.clear();
        thing->DestroyMe(Ref<PlayfieldObject>());
        runFor(0.2s);
        ASSERT_TRUE(thing->destroyed());
        EXPECT_TRUE(sent().contains(row.told)) << join(sent(), ",");
        EXPECT_EQ(sent().contains("RpcDestroy"), row.onNetwork) << join(sent(), ",");
        EXPECT_FALSE(logged("RPC RpcDestroy was not sent"));
    }

    const Ref<Window> window = spawnObject("Window", at(0, 3), "N").as<Window>();
    ASSERT_TRUE(window);
    window->SpawnActions(window->node()->position() - Vec3(0, kTileSize, 0), {}, 0, window->startingChunk(), "N", 0, {},
                         {});
    runFrames(2);
    const Ref<WindowHelper> helper = window->windowHelper;
    ASSERT_TRUE(helper);
    ASSERT_NE(window->objectNetID, 0U);
    EXPECT_EQ(helper->objectNetID, 0U) << "the helper is a part of its window";
    forgetSent();
    lines.clear();
    window->SpecialWindowDestroy({});
    runFor(0.2s);
    EXPECT_TRUE(helper->destroyed());
    EXPECT_EQ(std::ranges::count(sent().items(), std::string("RpcDestroy")), 1) << join(sent(), ",");
    EXPECT_FALSE(logged("RPC RpcDestroy was not sent"));
}

/// A thing that a client's mind-controlled puppet walks into when the client's copy of it lies wrecked already, as
/// the host's may not, is wrecked on the host too: the client asks through its own player's hub, the only one it may
/// send on.
TEST_F(OperatingOnlineTest, AClientsPuppetAtAWreckedThingAsksTheHostThroughThePlayersOwnHub) {
    const Ref<Agent> puppet = spawnAgent("Slum", at(0, 3));
    const Ref<ObjectReal> chair = spawnObject("Chair", at(0, 4));
    runFrames(2);
    player->statusEffects->AddTrait("MindControlledWalkThroughWalls");
    puppet->relationships->MindControl(player);
    // As on a client, the puppet's copy is not this peer's to send on.
    puppet->get<NetworkIdentity>()->hasAuthority = false;
    chair->DestroyMe(true);
    runFor(1s);
    ASSERT_TRUE(chair->destroyed());
    forgetSent();
    asClient([&] { puppet->wallDestroyDetector->collided(chair->objectCollider, false, false); });
    EXPECT_TRUE(sent().contains("CmdDestroyObjectSimple")) << join(sent(), ",");
}

// A carrier's client has what it carries destroyed where the carrier stands; a bush stops shaking and a chunk's
// lights go out on a client when the server says so, while the host's own client side leaves both to the server.
TEST_F(OperatingOnlineTest, ACarriedThingFallsAtItsCarrierAndOnlyClientsFollowTheBushAndLightCalls) {
    const Ref<ObjectReal> chair = spawnObject("Chair", at(4, 4));
    player->hoistingObject = chair;
    player->isHoisting = true;
    player->objectMult->OnCmdDestroyHoistingObject(chair->objectNetID, true);
    EXPECT_TRUE(logged("CmdDestroyHoistingObject - "));
    EXPECT_EQ(chair->tr->position().xy(), player->tr->position().xy());
    EXPECT_TRUE(chair->destroyingDisappear);
    EXPECT_TRUE(chair->destroying || chair->destroyed());
    EXPECT_FALSE(player->hoistingObject);
    EXPECT_FALSE(player->isHoisting);

    const Ref<Bush> bush = spawnObject("Bush", at(-4, 4)).as<Bush>();
    ASSERT_TRUE(bush);
    bush->TurnOnShake();
    const Vec2 where = bush->tr->position().xy();
    player->objectMult->OnRpcStopBushShaking(where);
    EXPECT_TRUE(bush->canShake);
    asClient([&] { player->objectMult->OnRpcStopBushShaking(where); });
    EXPECT_FALSE(bush->canShake);
    EXPECT_FALSE(gc->tileInfo->bushShakingPositions.contains(where));

    const Ref<LightReal> lamp = gc->spawnerMain->SpawnLightReal(Vec3(at(0, -4), 0), {}, 3);
    ASSERT_TRUE(lamp);
    lamp->startingChunk = 77;
    lamp->StartLight();
    player->objectMult->OnRpcTurnOffLights(77, false);
    EXPECT_TRUE(lamp->node()->activeSelf());
    asClient([&] { player->objectMult->OnRpcTurnOffLights(77, false); });
    EXPECT_FALSE(lamp->node()->activeSelf());
}

}  // namespace
}  // namespace gorvanth
