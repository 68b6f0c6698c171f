#include "world/objects/furniture/counter.h"

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "engine/net/wire.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "level/load_level.h"
#include "net/object_mult_object.h"
#include "support/game_test.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class CounterTest : public GameTest {
protected:
    Ref<Counter> counter(Vec2 position) { return spawnObject("Counter", position).as<Counter>(); }
    static std::string spriteOf(const Ref<Counter>& piece) { return piece->spr->spriteName(); }
};

// Each layout lays its neighbours and walls first, then the piece under test, which joins them as it starts.
TEST_F(CounterTest, APieceJoinsTheCountersAroundItAndButtsAgainstWalls) {
    startInArena("Soldier");
    const struct {
        const char* layout;
        std::vector<Vec2> neighbours;
        std::vector<Vec2> walls;
        const char* sprite;
        Vec2 offset;
        Vec2 size;
        Vec2 moved;
    } cases[] = {
        {"T with a stem north", {{1, 0}, {-1, 0}, {0, 1}}, {}, "CounterEW", {0, 0.02f}, {0.64f, 0.12f}, {}},
        {"T with a stem east", {{0, 1}, {0, -1}, {1, 0}}, {}, "CounterNS", {0, 0}, {0.36f, 0.64f}, {}},
        {"corner east and south", {{1, 0}, {0, -1}}, {}, "CounterNW", {0, -0.1f}, {0.36f, 0.36f}, {}},
        {"end with a wall east", {{-1, 0}}, {{1, 0}}, "CounterEWEndEWall", {0, 0.02f}, {0.64f, 0.12f}, {0.06f, 0}},
        {"end with a wall south", {{0, 1}}, {{0, -1}}, "CounterNSEndSWall", {0, 0}, {0.36f, 0.64f}, {}},
        {"end with a wall north", {{0, -1}}, {{0, 1}}, "CounterNSEndNWall", {0, 0}, {0.36f, 0.64f}, {0, 0.06f}},
        {"alone", {}, {}, "CounterEWEndEW", {0, 0.02f}, {0.64f, 0.12f}, {}},
    };
    float east = -12;
    for (const auto& [layout, neighbours, walls, sprite, offset, size, moved] : cases) {
        const Vec2 middle = at(east, 5);
        east += 4;
        for (const Vec2 wall : walls) {
            const Vec2 tile = middle + wall * kTileSize;
            gc->tileInfo->BuildWallTileAtPosition(tile.x, tile.y, wallMaterialType::Normal);
        }
        for (const Vec2 neighbour : neighbours) {
            counter(middle + neighbour * kTileSize);
        }
        const Ref<Counter> piece = counter(middle);
        EXPECT_EQ(spriteOf(piece), sprite) << layout;
        EXPECT_TRUE(piece->objectCollider->offset() == offset) << layout;
        EXPECT_TRUE(piece->objectCollider->size() == size) << layout;
        EXPECT_TRUE(piece->node()->position().xy() == middle + moved) << layout;
        EXPECT_TRUE(piece->setFirstSprite) << layout;
    }
    expectGuards(0);
}

// A client's counter that comes without the host's piece waits for the floor's last build phase before it chooses one
// itself. The host's piece may come in that wait, and is then the one drawn, with the host's nudge against a wall,
// however few of the row's counters this client has so far.
TEST_F(CounterTest, AClientsCounterTakesTheHostsPieceThatCameWhileItWaitedForItsFloor) {
    startInArena("Soldier");
    const Vec2 middle = at(0, 5);
    gc->loadLevel->startedSetupMore = false;
    gc->loadLevel->startedSetupMore4 = false;
    gc->serverPlayer = false;
    const Ref<Counter> piece = counter(middle);
    // As the host's copy of a counter whose piece the host has not chosen yet.
    piece->ora->NetworkstartingObjectSprite("");
    gc->loadLevel->startedSetupMore = true;
    runFrames(3);
    ASSERT_FALSE(piece->setFirstSprite) << "it waits for the floor";
    piece->ora->NetworkstartingObjectSprite("CounterEWEndEWall");
    gc->loadLevel->startedSetupMore4 = true;
    runFrames(3);
    gc->serverPlayer = true;
    EXPECT_TRUE(piece->setFirstSprite);
    EXPECT_EQ(spriteOf(piece), "CounterEWEndEWall") << "not the lone form that it would choose here";
    EXPECT_TRUE(piece->node()->position().xy() == middle + Vec2(0.06f, 0));
}

TEST_F(CounterTest, BreakingAPieceReshapesItsNeighboursAFrameLater) {
    const Ref<Agent> player = startInArena("Soldier");
    List<Ref<Counter>> row;
    for (int east = 0; east < 4; ++east) {
        row.add(counter(at(static_cast<float>(east) - 2, 5)));
    }
    for (const Ref<Counter>& piece : row) {
        piece->SetCounterSprite();
    }
    EXPECT_EQ(spriteOf(row[0]), "CounterEWEndW");
    EXPECT_EQ(spriteOf(row[1]), "CounterEW");

    row[1]->DamagedObject(player, 29);
    EXPECT_FALSE(row[1]->destroying);
    row[1]->DamagedObject(player, 30);
    EXPECT_TRUE(row[1]->destroying);
    runFor(1s);
    EXPECT_TRUE(row[0]->changedSprite);
    EXPECT_EQ(spriteOf(row[0]), "CounterEWEndEW");
    EXPECT_EQ(spriteOf(row[2]), "CounterEWEndW");
    EXPECT_FALSE(row[3]->changedSprite);

    // Losing its last neighbour, an end piece keeps its direction in its two-ended form.
    const Ref<Counter> top = counter(at(6, 6));
    const Ref<Counter> bottom = counter(at(6, 5));
    top->SetCounterSprite();
    EXPECT_EQ(spriteOf(top), "CounterNSEndN");
    top->DamagedObject(player, 30);
    runFor(1s);
    EXPECT_EQ(spriteOf(bottom), "CounterNSEndNS");
    EXPECT_TRUE(bottom->objectCollider->size() == Vec2(0.36f, 0.12f));
    expectGuards(0);
}

// A client's counter that loses its last neighbour chooses again a frame after the loss, as the host does. The host's
// new piece may reach it before that or after: either way the client draws the host's piece, and a lone end against a
// wall keeps its wall.
TEST_F(CounterTest, AClientsCounterThatLosesItsNeighbourDrawsTheHostsNewPieceWhicheverComesFirst) {
    const Ref<Agent> player = startInArena("Soldier");
    // The host's copy of a counter far off, whose change sets are what this client receives.
    const Ref<Counter> hosts = counter(at(10, -8));
    const auto hostNames = [&](const Ref<Counter>& piece, const std::string& sprite) {
        hosts->ora->changeMask = 0;
        hosts->ora->NetworkstartingObjectSprite(sprite);
        WireWriter writer;
        hosts->ora->SerializeSynchronizedFields(writer, false);
        WireReader reader(writer.bytes());
        piece->ora->DeserializeSynchronizedFields(reader, false);
    };
    const struct {
        const char* order;
        bool hostFirst;
    } cases[] = {{"the host's piece first", true}, {"the loss first", false}};
    float east = -8;
    for (const auto& [order, hostFirst] : cases) {
        const Vec2 middle = at(east, 5);
        east += 6;
        const Vec2 wall = middle - Vec2(kTileSize, 0);
        gc->tileInfo->BuildWallTileAtPosition(wall.x, wall.y, wallMaterialType::Normal);
        gc->serverPlayer = false;
        gc->loadLevel->startedSetupMore = false;
        const Ref<Counter> end = counter(middle);
        const Ref<Counter> neighbour = counter(middle + Vec2(kTileSize, 0));
        // The pieces that the host's spawn brought.
        hostNames(end, "CounterEWEndWWall");
        hostNames(neighbour, "CounterEWEndE");
        gc->loadLevel->startedSetupMore = true;
        runFrames(3);
        ASSERT_EQ(spriteOf(end), "CounterEWEndWWall") << order;

        if (hostFirst) {
            hostNames(end, "CounterEWEndEWWall");
        }
        neighbour->DamagedObject(player, 30);
        runFor(1s);
        if (!hostFirst) {
            hostNames(end, "CounterEWEndEWWall");
        }
        runFrames(3);
        gc->serverPlayer = true;
        EXPECT_TRUE(end->changedSprite) << order;
        EXPECT_EQ(spriteOf(end), "CounterEWEndEWWall") << order;
        EXPECT_TRUE(end->objectCollider->size() == Vec2(0.64f, 0.12f)) << order;
    }
    expectGuards(0);
}

TEST_F(CounterTest, TheOwnedAgentBehindACounterTendsItAndAClerkGuardsIt) {
    startInArena("Soldier");
    const Ref<Agent> stranger = spawnAgent("Clerk", at(-4, 5));
    const Ref<Agent> clerk = spawnAgent("Clerk", at(4, 5));
    clerk->ownerID = 1;
    const Ref<Counter> unowned = counter(at(-4, 5.5f));
    const Ref<Counter> owned = counter(at(4, 5.5f));
    runFrames(3);
    EXPECT_FALSE(unowned->counterAgent);
    EXPECT_EQ(unowned->counterAgentID(), 0u);
    EXPECT_NE(stranger->defaultGoal, "Guard");
    ASSERT_TRUE(owned->counterAgent == clerk);
    EXPECT_EQ(owned->counterAgentID(), clerk->objectNetID);
    EXPECT_EQ(clerk->defaultGoal, "Guard");

    owned->RevertAllVars();
    EXPECT_EQ(owned->counterAgentID(), 0u);
    EXPECT_FALSE(owned->setFirstSprite);
}

TEST_F(CounterTest, APlayerIsHandedAcrossToTheAttendantOnlyWhileItStandsAtTheCounter) {
    const Ref<Agent> player = startInArena("Soldier");
    const struct {
        const char* layout;
        float attendantNorth;  // in tiles; the counter stands at 5.5, so 0.32 and 0.96 units from it
        bool served;
    } cases[] = {{"just behind", 5, true}, {"walked off", 4, false}};
    float east = -4;
    for (const auto& [layout, attendantNorth, served] : cases) {
        const Ref<Agent> clerk = spawnAgent("Clerk", at(east, 5));
        clerk->ownerID = 1;
        const Ref<Counter> piece = counter(at(east, 5.5f));
        place(player, at(east, 6.5f));
        // The clerk takes up its post, after which it will talk.
        runFor(1s);
        ASSERT_TRUE(piece->counterAgent == clerk) << layout;
        ASSERT_TRUE(player->interactionHelper->CanInteractWithAgent(clerk)) << layout;
        place(clerk, at(east, attendantNorth));
        piece->Interact(player);
        EXPECT_FALSE(piece->interactingAgent) << layout;
        EXPECT_EQ(clerk->hasInteracted, served) << layout;
        east += 8;
    }
}

}  // namespace
}  // namespace gorvanth
