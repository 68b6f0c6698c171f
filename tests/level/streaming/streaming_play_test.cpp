/*
 * Plays a streaming world and checks what enters play, leaves it and comes back as the player
 * moves between chunks. The fixture starts a game from a fixed seed, and walkTo() jumps the player
 * to a cell and runs frames until the chunks around it have changed. The helpers then read agents,
 * lights, objects and tiles out of gc and world(). Their lists are snapshots, so a test gathers
 * them again after each move and compares the two. Later tests also cover pooled wrecks, fire on
 * tiles, and what is left in the scene and the saved data after a change of floor.
 */
#include "agents/agent.h"
#include "camera/light_real.h"
#include "core/game_resources.h"
#include "core/pools_scene.h"
#include "effects/status_effects.h"
#include "engine/paths/path_finder.h"
#include "engine/paths/path_grid.h"
#include "engine/scene/scheduler.h"
#include "engine/tiles/tile_map.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/streaming/save_load_streaming.h"
#include "level/streaming/streaming_tile_array.h"
#include "level/streaming/streaming_tilemaps.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_chunk.h"
#include "level/streaming/world_data_agent.h"
#include "level/streaming/world_data_unmodified.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "weapons/fire.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

class StreamingPlayTest : public GameTest {
protected:
    // The seed comes in through the constructor because SetUp() already builds the world from it.
    // A derived fixture that needs a certain layout passes its own seed.
    explicit StreamingPlayTest(std::string seed = "abc") : seed_(std::move(seed)) {}

    // A fatal failure in SetUp() keeps GoogleTest from running the test body, so the tests can use
    // player without checking it first.
    void SetUp() override {
        player = startGame({.seed = seed_, .streamingWorld = true});
        ASSERT_TRUE(player);
        // Whatever the walk runs into, the world goes on streaming.
        player->statusEffects->AddStatusEffect("Invincible");
    }

    // Looks the controller up on each call, so a test that has gone to another floor reads the one
    // gc holds by then.
    static StreamingWorld& world() { return *gc->streamingWorldController; }

    /// The cells of the world's grid that hold a chunk, row by row from the south-west. The start and the exit, whose
    /// elevators would end the level, are left out.
    static List<Vec2i> namedCells() {
        List<Vec2i> cells;
        for (int y = 0; y < StreamingWorld::kWorldSide; y++) {
            for (int x = 0; x < StreamingWorld::kWorldSide; x++) {
                const WorldChunk& cell = *world().worldChunks(x, y);
                // Both conditions must hold: the cell isn't border, and its shape isn't one of the
                // three listed. Rows are the outer loop, so namedCells()[0] is the westernmost
                // fitting cell of the southernmost row that has one.
                if (cell.chunkName != "BorderWall" && !oneOf(cell.chunkShape, {10, 11, 21})) {
                    cells.add({x, y});
                }
            }
        }
        return cells;
    }

    /// Puts the player in the middle of the cell and lets the world catch up. A jump lands on ground that is there,
    /// as a teleport's does.
    void walkTo(Vec2i cell) {
        // Loading comes before placing, so the ground of the target cell exists when the player
        // arrives. The frames afterwards give the streaming time to bring in the neighbours and
        // drop what is now too far away.
        world().LoadWorldChunk(cell);
        place(player, StreamingWorld::WorldCellCentre(cell));
        runFrames(30);
        // A fatal check in a helper returns from the helper only. The calling test goes on, with
        // the failure recorded.
        ASSERT_EQ(gc->playerAgent, player);
    }

    // Goes by the chunk an agent started in, not by where it stands, so one that has wandered over
    // a chunk border still counts for its home. Players are left out.
    static List<Ref<Agent>> agentsOf(Ref<Chunk> chunk) {
        List<Ref<Agent>> found;
        for (const Ref<Agent> agent : gc->agentList) {
            if (agent && agent->isPlayer == 0 && agent->startingChunkReal == chunk) {
                found.add(agent);
            }
        }
        return found;
    }

    // Takes lights whether they are on or off, which lets a test count the ones that have gone
    // dark.
    static List<Ref<LightReal>> lightsOf(Ref<Chunk> chunk) {
        List<Ref<LightReal>> found;
        for (const Ref<LightReal> light : gc->lightRealsList) {
            if (light && light->startingChunkReal == chunk) {
                found.add(light);
            }
        }
        return found;
    }

    // Searches objectRealList, which a wreck leaves once its breaking has settled, so such a wreck
    // is no longer among the results.
    static List<Ref<ObjectReal>> objectsOf(Ref<Chunk> chunk) {
        List<Ref<ObjectReal>> found;
        for (const Ref<ObjectReal> object : gc->objectRealList) {
            if (object && object->startingChunkReal == chunk) {
                found.add(object);
            }
        }
        return found;
    }

    /// The middle of the first tile of the chunk that holds a standing wall; (0, 0) when there is none.
    static Vec2 firstWallOf(Ref<Chunk> chunk) {
        // A large chunk owns several tile arrays, so the search passes over foreign arrays and
        // goes on through the rest instead of stopping at the first match.
        for (const Shared<StreamingTileArray>& tiles : world().tileArrays) {
            if (tiles->chunk != chunk) {
                continue;
            }
            for (int x = 0; x < 16; x++) {
                for (int y = 0; y < 16; y++) {
                    const TileData& tile = *(*tiles->tileArray)(x, y);
                    // A destroyed wall keeps its wallMaterial, so the flag has to be tested as
                    // well. Border walls are passed over too, since the caller means to break the
                    // wall it gets.
                    if (tile.wallMaterial != wallMaterialType::None && !tile.destroyedWall &&
                        tile.wallMaterial != wallMaterialType::Border) {
                        // Local indices become world tiles by adding 16 for each array to the west
                        // or south, and then world units. With pos.x 3 and x 5 that is tile 53, at
                        // 53 * kTileSize.
                        return Vec2(tiles->pos.x * 16 + x, tiles->pos.y * 16 + y) * kTileSize;
                    }
                }
            }
        }
        return {};
    }

    /// The middle of the first tile of the chunk that has a floor and no wall; (0, 0) when there is none.
    static Vec2 firstFloorOf(Ref<Chunk> chunk) {
        for (const Shared<StreamingTileArray>& tiles : world().tileArrays) {
            if (tiles->chunk != chunk) {
                continue;
            }
            // Indices run from 1 to 14, so the outermost ring of each array is never picked.
            for (int x = 1; x < 15; x++) {
                for (int y = 1; y < 15; y++) {
                    const TileData& tile = *(*tiles->tileArray)(x, y);
                    if (tile.floorMaterial != floorMaterialType::None && tile.wallMaterial == wallMaterialType::None) {
                        return Vec2(tiles->pos.x * 16 + x, tiles->pos.y * 16 + y) * kTileSize;
                    }
                }
            }
        }
        return {};
    }

    // The larger of the two axis distances, in cells, which makes a radius a square: (3, 7) and
    // (5, 6) are 2 apart. The fractions of a are cut off first.
    static int distance(Vec2 a, Vec2i b) {
        return std::max(std::abs(static_cast<int>(a.x) - b.x), std::abs(static_cast<int>(a.y) - b.y));
    }

    /// Walls whose tops and floors whose edges were never painted, over every chunk in play, and the walls and floors
    /// looked at.
    struct Unpainted {
        int walls = 0;
        int floors = 0;
        int looked = 0;
    };

    static Unpainted unpainted() {
        Unpainted found;
        for (const Shared<StreamingTileArray>& chunk : world().tileArrays) {
            // The tile array refers to its tilemaps weakly; the locked pointer keeps them alive
            // while the tiles are read.
            const Shared<StreamingTilemaps> maps = chunk->streamingTileMaps.lock();
            const TileGrid& tiles = *chunk->tileArray;
            for (int x = 0; x < kTilesPerChunk; x++) {
                // Stops one row early because the wall check reads the tile at y + 1. The top row
                // of each array is therefore not looked at, for floors either.
                for (int y = 0; y < kTilesPerChunk - 1; y++) {
                    const TileData& tile = *tiles(x, y);
                    // Doors, open doors and windows have a wall material too but are not counted
                    // as shaped, so they are left out of both the count of walls looked at and the
                    // count of unpainted ones.
                    const bool shaped =
                        !oneOf(tile.wallMaterial, {wallMaterialType::None, wallMaterialType::Door,
                                                   wallMaterialType::DoorOpen, wallMaterialType::Window});
                    if (maps->tilemapWalls->tile(x, y) != kNoTile && shaped) {
                        // A tile with both a wall and a floor adds to this count twice, so it
                        // counts checks made, not tiles.
                        found.looked++;
                        // Every wall that is shaped records the code of its top on the tile north of it.
                        found.walls += tiles(x, y + 1)->wallTileBeforeOffsetTop < 0 ? 1 : 0;
                    }
                    if (maps->tilemapFloors->tile(x, y) != kNoTile) {
                        found.looked++;
                        // The limits differ: a floor code of 0 counts as unpainted, while a wall
                        // top code of 0 counts as painted and only a negative one does not.
                        found.floors += tile.floorTileBeforeOffset < 1 ? 1 : 0;
                    }
                }
            }
        }
        return found;
    }

    Ref<Agent> player;

private:
    std::string seed_;
};

/// A world whose players start beside a building.
class StreamingBesideABuildingTest : public StreamingPlayTest {
protected:
    StreamingBesideABuildingTest() : StreamingPlayTest("readme") {}

    // Taken before the game starts, so that it hears the chunks of the start being filled.
    LoggedErrors logged;
};

// The gunsmith's beside the start has a rich chest, which becomes a chest or a safe only by the full tables.
TEST_F(StreamingBesideABuildingTest, ChunksFilledWhileTheFloorIsBuiltDrawFromTheFullRandomTables) {
    // A loop over no errors passes, so the search for the chest further down is what shows that
    // the tables were really drawn from.
    for (const std::string& text : logged.errors) {
        EXPECT_FALSE(text.starts_with("Unknown object")) << text;
    }
    // The starting chunk is tested before its node's name is read, because an object in the list
    // may have none.
    const auto chestInGunsmith = [](Ref<ObjectReal> object) {
        return object && oneOf(object->objectName(), {"ChestBasic", "Safe"}) && object->startingChunkReal &&
               object->startingChunkReal->node()->name.starts_with("Gunsmith");
    };
    EXPECT_TRUE(gc->objectRealList.any(chestInGunsmith));
}

/// A world with large buildings, whose floors run across the rows where one chunk's tiles meet the next.
class StreamingLargeBuildingsTest : public StreamingPlayTest {
protected:
    StreamingLargeBuildingsTest() : StreamingPlayTest("walk2") {}

    // As a member it exists before SetUp() runs, so it also records what is logged while the start
    // is being built.
    LoggedErrors logged;
};

// Visiting each named cell brings its chunk into play and so gets it painted. The errors are read
// once at the end and cover the start as well as the whole walk.
TEST_F(StreamingLargeBuildingsTest, FloorsArePaintedRightUpToTheFirstRowOfEachChunk) {
    for (const Vec2i cell : namedCells()) {
        walkTo(cell);
    }
    for (const std::string& text : logged.errors) {
        EXPECT_EQ(text.find("(Floor) out of bounds"), std::string::npos) << text;
    }
}

// Measures the same thing twice: first on the chunks that came with the floor, then after a jump
// that has streamed others in.
TEST_F(StreamingBesideABuildingTest, ChunksThatCameWhileTheFloorWasBuiltAreShapedLikeThoseThatComeLater) {
    const Unpainted atStart = unpainted();
    // Zero unpainted tiles would also be the result for an empty grid, so this makes sure that
    // there was something to look at.
    EXPECT_GT(atStart.looked, 50);
    EXPECT_EQ(atStart.walls, 0);
    EXPECT_EQ(atStart.floors, 0);

    walkTo(namedCells()[0]);
    const Unpainted later = unpainted();
    // More checks than at the start means that tiles which streamed in later are among those
    // examined.
    EXPECT_GT(later.looked, atStart.looked);
    EXPECT_EQ(later.walls, 0);
    EXPECT_EQ(later.floors, 0);
}

// For each cell the test notes who belongs to which chunk, moves, and then checks that the
// neighbours are in play, that nothing too distant is, and that the agents of dropped chunks are
// gone.
TEST_F(StreamingPlayTest, ChunksComeAndGoAroundThePlayerAndTakeTheirAgentsWithThem) {
    const List<Vec2i> cells = namedCells();
    ASSERT_GE(cells.size(), 20);
    List<Vec2> everLoaded;
    int agentsSeen = 0;
    for (const Vec2i cell : cells) {
        // What each chunk placed, before the walk moves on.
        List<std::pair<Ref<Chunk>, List<Ref<Agent>>>> before;
        for (const Ref<Chunk> chunk : world().chunksLoaded) {
            // The agents are gathered before the move because agentsOf() searches agentList, where
            // those of a dropped chunk should no longer be found.
            before.add({chunk, agentsOf(chunk)});
        }
        walkTo(cell);

        ASSERT_TRUE(world().LoadedChunkAt(cell)) << cell.x << "," << cell.y;
        for (int dx = -1; dx <= 1; dx++) {
            for (int dy = -1; dy <= 1; dy++) {
                const Vec2i near = cell + Vec2i{dx, dy};
                if (world().worldChunks(near.x, near.y)->chunkName != "BorderWall") {
                    EXPECT_TRUE(world().LoadedChunkAt(near)) << near.x << "," << near.y;
                }
            }
        }
        int tiles = 0;
        for (const Ref<Chunk> chunk : world().chunksLoaded) {
            // A large chunk counts from its south-west cell and reaches one further.
            EXPECT_LE(distance(chunk->worldChunkPos, cell), StreamingWorld::kKeepRadius + 1);
            EXPECT_TRUE(chunk->streamingLoaded);
            everLoaded.addOnce(chunk->worldChunkPos);
            // Adds up over all stops, so an agent that stays in play is counted again at each one.
            // Only whether the sum is above zero matters.
            agentsSeen += agentsOf(chunk).size();
            // Each cell a chunk covers has its own tile array: four for shape 6, two for shape 5,
            // otherwise one. A chunk of each of those two shapes and two ordinary ones need 4 + 2
            // + 1 + 1 = 8.
            tiles += chunk->shape == 6 ? 4 : (chunk->shape == 5 ? 2 : 1);
        }
        EXPECT_EQ(world().tileArrays.size(), tiles);
        for (const auto& [chunk, agents] : before) {
            // Chunks that are still in play keep their agents, so only those that dropped out
            // during this move are examined.
            if (!world().chunksLoaded.contains(chunk)) {
                for (const Ref<Agent> agent : agents) {
                    EXPECT_FALSE(gc->agentList.contains(agent));
                }
            }
        }
    }
    EXPECT_GT(everLoaded.size(), 12);
    EXPECT_GT(agentsSeen, 0);
    EXPECT_LE(world().chunksLoaded.size(), 25);

    // Player 1's path grid has come along.
    const Shared<PathGrid> grid = PathFinder::active()->grid(0);
    EXPECT_LE((grid->center() - player->node()->position().xy()).length(), kPathNodeSize);

    // Nothing of the chunks that left play stays behind.
    EXPECT_EQ(gc->chunksNest->childCount(), world().chunksLoaded.size());
    const int drawnSets = rootNodes().count([](Ref<Node> root) { return root->name.starts_with("TilemapsStreaming"); });
    EXPECT_EQ(drawnSets, world().tilemaps.size());
    EXPECT_EQ(world().tilemaps.size(), world().tileArrays.size());
    // The pool may hold spare arrays but must not grow with the length of the walk: with 20 in
    // play it may have made at most 56. The iterator below has to match the number handed out
    // exactly.
    EXPECT_LE(world().streamingTileArrayPoolCount, 2 * world().tileArrays.size() + 16);
    EXPECT_EQ(world().streamingTileArrayPoolIterator, world().tileArrays.size());
}

TEST_F(StreamingPlayTest, ThePeopleOfAChunkInPlayAndThePlayerOnItsGroundCountAsLoaded) {
    runFrames(2);
    EXPECT_TRUE(player->streamingChunkLoaded);
    // A thing carried over that found no room goes to the player once the player's chunk is in play.
    const Ref<Item> leftOver = spawnItem("Banana", player->node()->position().xy() + Vec2(3, 0));
    ASSERT_TRUE(leftOver);
    // The item was spawned three units to the side, so finding it exactly at the player's position
    // two frames later shows that it was moved.
    player->inventory->DropItemAtStart(leftOver);
    runFrames(2);
    EXPECT_EQ(leftOver->node()->position().xy(), player->node()->position().xy());

    int people = 0;
    const List<Vec2i> cells = namedCells();
    // Eight stops at most keep the test short. The sum at the end makes sure that at least one
    // agent was really checked on the way.
    for (int i = 0; i < cells.size() && i < 8; i++) {
        const Vec2i cell = cells[i];
        walkTo(cell);
        EXPECT_TRUE(player->streamingChunkLoaded) << cell.x << "," << cell.y;
        for (const Ref<Chunk> chunk : world().chunksLoaded) {
            for (const Ref<Agent> agent : agentsOf(chunk)) {
                EXPECT_TRUE(agent->streamingChunkLoaded) << agent->agentName() << " of " << chunk->node()->name;
                people++;
            }
        }
    }
    EXPECT_GT(people, 0);
}

// Changes one thing of each kind in a chunk, walks away until the chunk has left play, returns,
// and expects each change to be there still.
TEST_F(StreamingPlayTest, AChunkThatComesBackIsAsItWasLeft) {
    Ref<Chunk> home;
    Ref<Agent> resident;
    for (const Vec2i cell : namedCells()) {
        walkTo(cell);
        home = world().LoadedChunkAt(cell);
        const List<Ref<Agent>> agents = agentsOf(home);
        // The chunk needs both an agent and a light, since both are checked later. Breaking off
        // here leaves the player standing in it, so it is in play while the changes are made.
        if (!agents.empty() && !lightsOf(home).empty()) {
            resident = agents.last();
            break;
        }
    }
    // The loop overwrites home at each stop, so only resident tells whether a fitting chunk was
    // found.
    ASSERT_TRUE(resident);
    // Position, name and counts are copied out now, because the chunk and what belongs to it go
    // away with the walk and are looked up again afterwards.
    const Vec2 homeCell = home->worldChunkPos;
    const std::string name = resident->agentName();
    // The shifted position, like the odd health and damage values below, sets the saved state
    // apart from what a newly filled chunk would have.
    const Vec2 moved = resident->node()->position().xy() + Vec2(0.64F, 0);
    resident->node()->setPositionXY(moved);
    resident->health = 17;
    const int residents = agentsOf(home).size();
    const List<Ref<ObjectReal>> things = objectsOf(home);
    ASSERT_FALSE(things.empty());
    const Vec2 dentedAt = things.first()->node()->position().xy();
    things.first()->setDamageTotal(3);
    const Vec2 droppedAt =
        StreamingWorld::WorldCellCentre({static_cast<int>(homeCell.x), static_cast<int>(homeCell.y)});
    ASSERT_TRUE(spawnItem("Banana", droppedAt));
    // Collects names and not the items themselves, and sorts them, so that the two lists can be
    // compared even if the items return as other objects or in another order. Inactive items are
    // ignored.
    const auto itemsAround = [&] {
        List<std::string> names;
        for (const Ref<Item> item : gc->itemList) {
            const Vec2 at = item->node()->position().xy();
            if (item->node()->activeInHierarchy() && (at - droppedAt).length() < 3 * kTileSize) {
                names.add(item->invItem->invItemName);
            }
        }
        std::ranges::sort(names.items());
        return names;
    };
    const List<std::string> lying = itemsAround();
    ASSERT_TRUE(lying.contains("Banana"));
    const Vec2 wallAt = firstWallOf(home);
    // The helper returns (0, 0) when it finds nothing, so this has to pass before the position is
    // used to break a wall.
    ASSERT_NE(wallAt, Vec2());
    gc->tileInfo->DestroyWallTileAtPosition(wallAt.x, wallAt.y);
    ASSERT_TRUE(gc->tileInfo->GetTileData(wallAt)->destroyedWall);
    const Vec2 floorAt = firstFloorOf(home);
    ASSERT_NE(floorAt, Vec2());
    gc->tileInfo->DestroyFloorTileAtPosition(floorAt.x, floorAt.y);
    ASSERT_EQ(gc->tileInfo->GetTileData(floorAt)->floorMaterial, floorMaterialType::None);
    // The power goes out in there.
    const List<Ref<LightReal>> lights = lightsOf(home);
    gc->tileInfo->TurnOffLights(home->chunkID, false);
    // activeSelf() reads the light's own switch, not whether a parent is active, so this counts
    // lights that were themselves turned off.
    const int lit = lights.count([](Ref<LightReal> light) { return light->node()->activeSelf(); });
    ASSERT_EQ(lit, 0);

    // Far enough for the chunk to leave play.
    const Vec2i away{static_cast<int>(homeCell.x) + 8, static_cast<int>(homeCell.y)};
    walkTo(away);
    walkTo(away + Vec2i{1, 0});
    // Without this the later checks would prove nothing, since a chunk that had stayed in play
    // would keep its changes anyway.
    ASSERT_FALSE(world().LoadedChunkAt({static_cast<int>(homeCell.x), static_cast<int>(homeCell.y)}));
    const std::string key = SaveLoadStreaming::cellKey(static_cast<int>(homeCell.x), static_cast<int>(homeCell.y));
    // Makes sure that the entry exists before the next line reads it by its key. Saved data is
    // filed under the chunk's own cell.
    ASSERT_TRUE(gc->saveLoadStreaming->allWorldDataAgent.contains(key));
    EXPECT_EQ(gc->saveLoadStreaming->allWorldDataAgent[key]->agentNameList.size(), residents);

    walkTo({static_cast<int>(homeCell.x), static_cast<int>(homeCell.y)});
    const Ref<Chunk> back = world().LoadedChunkAt({static_cast<int>(homeCell.x), static_cast<int>(homeCell.y)});
    ASSERT_TRUE(back);
    const List<Ref<Agent>> again = agentsOf(back);
    ASSERT_EQ(again.size(), residents);
    // The resident was the last of the chunk's agents when it was chosen, so comparing with the
    // last one again also requires the agents to return in the same order.
    EXPECT_EQ(again.last()->agentName(), name);
    EXPECT_EQ(again.last()->node()->position().xy(), moved);
    EXPECT_EQ(again.last()->health, 17);
    const List<Ref<ObjectReal>> thingsAgain = objectsOf(back);
    // The object is found by its exact position, because the reference taken before the walk may
    // no longer stand for it. findIndex() gives a negative number when nothing matches.
    const int dented =
        thingsAgain.findIndex([&](Ref<ObjectReal> thing) { return thing->node()->position().xy() == dentedAt; });
    ASSERT_GE(dented, 0);
    EXPECT_EQ(thingsAgain[dented]->damageTotal(), 3);
    EXPECT_EQ(itemsAround(), lying);
    EXPECT_TRUE(gc->tileInfo->GetTileData(wallAt)->destroyedWall);
    EXPECT_EQ(gc->tileInfo->GetTileData(floorAt)->floorMaterial, floorMaterialType::None) << "the floor stays up";
    const List<Ref<LightReal>> lightsAgain = lightsOf(back);
    // Equal counts matter here: with no lights at all, the loop below would pass without checking
    // one.
    EXPECT_EQ(lightsAgain.size(), lights.size());
    for (const Ref<LightReal> light : lightsAgain) {
        EXPECT_FALSE(light->node()->activeSelf()) << "the lights stay out";
    }
}

// Makes the same round trip three times and compares the scene after each, at the same far place
// where no chunk is in play.
TEST_F(StreamingPlayTest, GoingThereAndBackAgainLeavesNothingBehind) {
    const Vec2i there = namedCells()[namedCells().size() / 2];
    const Vec2i far = there + Vec2i{12, 0};
    struct Census {
        int roots;
        int objects;
        int agents;
        bool operator==(const Census&) const = default;
    };
    const auto census = [] {
        return Census{rootNodes().size(), gc->objectRealsNest->childCount(), gc->agentList.size()};
    };
    std::optional<Census> first;
    for (int round = 0; round < 3; round++) {
        walkTo(there);
        EXPECT_FALSE(world().chunksLoaded.empty());
        walkTo(far);
        walkTo(far + Vec2i{1, 0});
        EXPECT_TRUE(world().chunksLoaded.empty());
        // The first trip sets the baseline, because things it creates for later use may rightly
        // remain. Its own comparison passes trivially; the second and third trips are the ones
        // that would show growth.
        if (!first) {
            first = census();
        }
        EXPECT_TRUE(census() == *first) << round << ": " << census().roots << " " << census().objects << " "
                                        << census().agents;
    }
}

TEST_F(StreamingPlayTest, AWreckWhoseChunkLeavesPlayComesBackFromItsPoolWhole) {
    // Something breaks just before its chunk leaves play, so that it goes back to its pool while the end of its
    // breaking is still to come, and is then given out again.
    Ref<ObjectReal> broken;
    Vec2i home;
    for (const Vec2i cell : namedCells()) {
        walkTo(cell);
        for (const Ref<ObjectReal> object : objectsOf(world().LoadedChunkAt(cell))) {
            // The object must be breakable and have a pool under its prefab name, since the test
            // later draws from that pool until the same object comes out again.
            if (object->dirtyObject && !object->cantBeDestroyed && !object->isDoor &&
                gc->poolsScene->objectRealPoolDic.contains(object->prefabName)) {
                broken = object;
                home = cell;
                break;
            }
        }
        // The break above leaves only the loop over objects, so the walk needs its own.
        if (broken) {
            break;
        }
    }
    ASSERT_TRUE(broken);
    broken->DestroyMe(Ref<PlayfieldObject>());
    ASSERT_TRUE(runUntil([&] { return broken->destroyed(); }, 1s));

    const Vec2i away = home + Vec2i{12, 0};
    // Does the first two steps of walkTo() by hand, because its fixed 30 frames would run past the
    // moment when the chunk leaves play. The loop below stops on the first frame without it.
    world().LoadWorldChunk(away);
    place(player, StreamingWorld::WorldCellCentre(away));
    int frames = 0;
    for (; world().LoadedChunkAt(home) && frames < 40; ++frames) {
        runFrames(1);
    }
    const std::string name = broken->prefabName;
    const Shared<ObjectRealPool> pool = gc->poolsScene->objectRealPoolDic[name];
    // Spawns the same prefab until the pool hands out the broken object, which shows by
    // dirtyObject becoming true again. The count is fixed at the start: a pool of three is drawn
    // from at most three times.
    for (int left = pool->objectRealList.size(); left > 0 && !broken->dirtyObject; --left) {
        gc->poolsScene->SpawnObjectReal(name, gc->gameResources->objectPrefabDic[name],
                                        Vec3(StreamingWorld::WorldCellCentre(away), 0));
    }
    ASSERT_TRUE(broken->dirtyObject && broken->node()->activeSelf()) << "given out again";
    ASSERT_LT(frames, 40) << "within the second that a wreck takes to settle";

    // Long enough for the end of the first breaking to fall due. If it still took hold of the
    // object, the object would count as destroyed or be missing from the lists.
    runFor(2s);
    EXPECT_FALSE(broken->destroyed());
    EXPECT_FALSE(broken->destroying);
    EXPECT_TRUE(gc->objectRealList.contains(broken));
    EXPECT_TRUE(gc->objectRealListWithDestroyed.contains(broken));

    // Its new life breaks and settles as any other.
    broken->DestroyMe(Ref<PlayfieldObject>());
    runFor(2s);
    EXPECT_TRUE(broken->destroyed());
    EXPECT_FALSE(gc->objectRealList.contains(broken));
}

// Lights one fire on a standing wall and another on the tile with the same local indices in a
// different chunk, then breaks the wall and sees which fire goes out.
TEST_F(StreamingBesideABuildingTest, ABrokenWallPutsOutTheFireOnItsOwnTileAndNotOnTheSameTileOfAnotherChunk) {
    walkTo(namedCells()[0]);
    // A standing wall of one chunk, and the tile of the same local indices in another.
    Shared<StreamingTileArray> walled;
    Shared<StreamingTileArray> other;
    Vec2i local;
    for (const Shared<StreamingTileArray>& chunk : world().tileArrays) {
        // The test on walled ends both inner loops at the first match, and later chunks then skip
        // them. The outermost ring of tiles is left out.
        for (int x = 1; x < kTilesPerChunk - 1 && !walled; x++) {
            for (int y = 1; y < kTilesPerChunk - 1 && !walled; y++) {
                const TileData& tile = *(*chunk->tileArray)(x, y);
                const bool standing = tile.wallSize.x != 0 && !tile.destroyedWall;
                if (standing && oneOf(tile.wallMaterial, {wallMaterialType::Normal, wallMaterialType::Wood})) {
                    walled = chunk;
                    local = {x, y};
                }
            }
        }
    }
    ASSERT_TRUE(walled);
    for (const Shared<StreamingTileArray>& chunk : world().tileArrays) {
        // The same indices must have no wall in the second chunk. The loop doesn't stop at a
        // match, so the last fitting chunk is taken; any would do.
        if (chunk != walled && (*chunk->tileArray)(local.x, local.y)->wallMaterial == wallMaterialType::None) {
            other = chunk;
        }
    }
    ASSERT_TRUE(other);
    // The chunk's origin plus the local offset: local (3, 5) lies three tiles east and five north
    // of it. Only the origin differs between the two fires.
    const auto centre = [&](const StreamingTileArray& chunk) {
        return chunk.pos * LoadLevel::chunkSize +
               Vec2(static_cast<float>(local.x), static_cast<float>(local.y)) * kTileSize;
    };
    const Vec2 wall = centre(*walled);
    const Ref<Fire> onWall = gc->spawnerMain->SpawnFire({}, Vec3(wall, 0));
    const Ref<Fire> elsewhere = gc->spawnerMain->SpawnFire({}, Vec3(centre(*other), 0));
    runFrames(2);
    ASSERT_TRUE(onWall && elsewhere);
    // The second fire must have registered on exactly the tile that shares the wall's indices, or
    // its survival would say nothing about mixing up chunks.
    ASSERT_EQ(elsewhere->curTileData, (*other->tileArray)(local.x, local.y));

    gc->tileInfo->DestroyWallTileAtPosition(wall.x, wall.y);
    EXPECT_TRUE((*walled->tileArray)(local.x, local.y)->destroyedWall);
    // Either outcome counts as put out: the fire may already be gone, which empties the reference,
    // or be on its way.
    EXPECT_TRUE(!onWall || onWall->destroying());
    EXPECT_TRUE(elsewhere && !elsewhere->destroying());
}

/// World objects switched off at the root of the scene that no pool and no list of the floor knows.
int objectsOutsidePoolsAndLists() {
    int found = 0;
    // The objects sought are switched off, so inactive ones have to be included in the search.
    for (const Ref<ObjectReal> object : findAllOfType<ObjectReal>(Inactive::Include)) {
        bool pooled = false;
        for (const auto& [name, pool] : gc->poolsScene->objectRealPoolDic) {
            pooled = pooled || pool->objectRealList.contains(object);
        }
        const bool listed = gc->objectRealList.contains(object) || gc->objectRealListRemoved.contains(object);
        // Counts an object only if it has no parent, is switched off, and is in neither a pool nor
        // one of the two lists. One waiting in its pool, for example, adds nothing.
        found += !object->node()->parent() && !object->node()->activeSelf() && !pooled && !listed ? 1 : 0;
    }
    return found;
}

// Goes through two changes of floor, so that anything left over from each would add up and show in
// the counts.
TEST_F(StreamingBesideABuildingTest, ANewFloorLeavesNothingOfTheLastWorldInTheScene) {
    runFrames(30);
    ASSERT_FALSE(world().chunksLoaded.empty());
    const Ref<Chunk> firstChunk = world().chunksLoaded.first();
    // The number of routines on the first floor's controller is the measure for the later floors;
    // a higher one would mean that a second streaming routine is running beside the first.
    const int routines = engine::Scheduler::routineCount(world());
    for (int floor = 2; floor <= 3; floor++) {
        // The effect from SetUp() was given to the first floor's player, so it is given again to
        // the agent returned for each new floor.
        goToNextFloor()->statusEffects->AddStatusEffect("Invincible");
        runFrames(30);
        int drawnLayers = 0;
        for (const Ref<Node> root : rootNodes()) {
            drawnLayers += root->name.starts_with("TilemapsStreaming") ? 1 : 0;
        }
        EXPECT_EQ(gc->chunksNest->childCount(), world().chunksLoaded.size()) << floor;
        EXPECT_EQ(drawnLayers, world().tilemaps.size()) << floor;
        EXPECT_EQ(objectsOutsidePoolsAndLists(), 0) << floor << ": the objects made ahead of play";
        EXPECT_EQ(engine::Scheduler::routineCount(world()), routines) << floor << ": one streaming at a time";
    }
    // The reference was taken on the first floor and kept throughout. It tests false only once
    // that chunk no longer exists.
    EXPECT_FALSE(firstChunk);
}

TEST_F(StreamingPlayTest, TheNextFloorsWorldTakesUpNothingThatTheLastOneLeft) {
    const Vec2i there = namedCells()[namedCells().size() / 2];
    walkTo(there);
    walkTo(there + Vec2i{12, 0});
    const SaveLoadStreaming& store = *gc->saveLoadStreaming;
    // There must be saved data from the old world before the change of floor, or finding none
    // afterwards would prove nothing.
    ASSERT_GT(store.allWorldDataObject.size() + store.allWorldDataWall.size(), 0) << "the chunks left play";

    goToNextFloor();
    runFrames(30);
    // This store may have entries on a new floor, unlike the others below, but each must carry the
    // ID of a chunk that is now in play.
    for (const auto& [key, unmodified] : store.allWorldDataUnmodified) {
        EXPECT_TRUE(world().chunksLoaded.any([&](Ref<Chunk> chunk) { return chunk->chunkID == unmodified->chunkID; }))
            << key << " belongs to a chunk of this world";
    }
    // Sizes can't be negative, so a sum of 0 means that each of the six stores is empty.
    EXPECT_EQ(store.allWorldDataObject.size() + store.allWorldDataWall.size() + store.allWorldDataFloor.size() +
                  store.allWorldDataAgent.size() + store.allWorldDataItem.size() + store.allWorldDataLight.size(),
              0)
        << "no chunk of this world has left play yet";
}

}  // namespace
}  // namespace gorvanth
