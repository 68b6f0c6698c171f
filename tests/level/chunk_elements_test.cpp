// A chunk's elements placed into a running floor: what the rules make of each, and how it stands.
#include <functional>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/physics/collider.h"
#include "engine/tiles/tile_map.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/chunk.h"
#include "level/content/spawner_basic.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "level/spawners/basic_spawn.h"
#include "level/spawners/element.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Each test feeds elements through place and then reads the outcome from two sides: the element,
// which the rules rewrite in place, and the game's lists of agents, objects and items. All
// elements share one generic chunk, whose turn, mirroring or description a test changes before it
// places anything.
class ChunkElementsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startInArena();
        chunk = Node::create("Chunk")->add<Chunk>();
        // The chunk stands at the arena's middle, the same point from which place counts its
        // tiles.
        chunk->node()->setPosition(at(0));
        chunk->chunkID = kChunkID;
        chunk->description = "Generic";
    }

    /// An element so many tiles east and north of the arena's middle, decided and placed as the build would.
    Shared<SpawnerBasic> place(std::string type, std::string name, Vec2 tiles, int chance = 100,
                               const std::function<void(SpawnerBasic&)>& extra = {}) {
        const auto element = makeShared<SpawnerBasic>();
        element->spawnerType = std::move(type);
        element->spawnerName = std::move(name);
        element->spawnerID = gc->spawnerCount++;
        element->startingChunk = chunk->chunkID;
        // World distance from the chunk becomes tiles and then chunk units. With the chunk in the
        // middle, an element three tiles east gets an offset of 3 and so a myPosX of three times
        // kChunkUnitsPerTile.
        const Vec2 offset = (at(tiles.x, tiles.y) - chunk->node()->position().xy()) / kTileSize;
        element->myPosX = offset.x * kChunkUnitsPerTile;
        element->myPosY = offset.y * kChunkUnitsPerTile;
        element->myScaleX = element->myScaleY = 1;
        element->spawnChance = chance;
        // The extra step runs after the defaults, so a test can override them, as the pit fillers
        // do with the chunk and the scale, and before the element is decided, so that the rules
        // see the change.
        if (extra) {
            extra(*element);
        }
        gc->spawnerBasicList.add(element);
        gc->basicSpawn->DetermineSpawnType(element, chunk);
        // The floor runs on for three frames, so a test sees the element as it stands after them
        // and not at the moment of the decision.
        runFrames(3);
        return element;
    }

    /// The things of `all` that `nameOf` calls `name`.
    template <class T, class NameOf>
    static List<Ref<T>> named(const List<Ref<T>>& all, NameOf nameOf, std::string_view name) {
        List<Ref<T>> found;
        for (const Ref<T> thing : all) {
            if (std::invoke(nameOf, *thing) == name) {
                found.add(thing);
            }
        }
        return found;
    }
    static List<Ref<Agent>> agentsNamed(std::string_view name) { return named(gc->agentList, &Agent::agentName, name); }
    static List<Ref<ObjectReal>> objectsNamed(std::string_view name) {
        return named(gc->objectRealList, &ObjectReal::objectName, name);
    }

    static constexpr int kChunkID = 77;
    /// A chance that no roll passes.
    static constexpr int kNeverRolls = -1;
    Ref<Chunk> chunk;
};

TEST_F(ChunkElementsTest, PeopleAreRenamedByTheLevelAndFaceAlongTheirCorridor) {
    gc->sessionData->bigQuest[0] = "Gorilla";
    // The chance would refuse an ordinary roll, so finding the gorilla shows two things: the
    // kidnapped one takes the name in the quest's first slot, and is placed without passing that
    // roll.
    place("Agent", "Kidnapped", {-8, 8}, kNeverRolls);
    EXPECT_EQ(agentsNamed("Gorilla").size(), 1);

    // Floor 10 is enough to turn a Guard into Guard2 in a game that is not quick; the table of
    // renames further down holds floor 9 to a plain Guard.
    gc->sessionDataBig->curLevelEndless = 10;
    // Walls to the west and east leave the guard a corridor that runs north and south, hence "NS"
    // below. They go in before the guard, so that they already stand when its facing is worked
    // out.
    place("Wall", "Steel", {-1, 0});
    place("Wall", "Steel", {1, 0});
    const auto guard = place("Agent", "Guard", {0, 0});
    ASSERT_EQ(agentsNamed("Guard2").size(), 1);
    EXPECT_EQ(guard->direction, "NS");
    // The facing came from walls as they stand on the floor, so it must not be turned again with
    // the chunk. The next test shows that this flag holds a facing through mirroring and turning.
    EXPECT_TRUE(guard->skipRotations);
    // "NS" names two choices, and the agent starts in either of them, so the test accepts both.
    EXPECT_TRUE(oneOf(agentsNamed("Guard2")[0]->startingDir, {"N", "S"}));

    // Three dealers are asked for, at x of -6, -4 and -2. Two keep their name and the remaining
    // one comes out as a hobo, so nobody is lost to the limit.
    for (int i = 0; i < 3; i++) {
        place("Agent", "DrugDealer", {-6.0f + 2 * i, -8});
    }
    EXPECT_EQ(agentsNamed("DrugDealer").size(), 2);
    EXPECT_EQ(agentsNamed("Hobo").size(), 1);
}

TEST_F(ChunkElementsTest, PeopleTurnWithTheirChunkAndKeepOffGroundThatWouldHarmThem) {
    struct Turn {
        std::string_view mirrorX;
        int rotate;
        bool skipRotations;
        std::string_view facing;
        float angle;
    };
    // All four start facing east. Mirroring gives west at 180 degrees, and one quarter turn goes
    // anticlockwise to north at 90. The last row has both but skips rotations, and so stays at
    // east and 0.
    const Turn turns[] = {
        {"", 0, false, "E", 0}, {"Reverse", 0, false, "W", 180}, {"", 1, false, "N", 90}, {"Reverse", 1, true, "E", 0}};
    for (int i = 0; i < 4; i++) {
        chunk->chunkDirX = turns[i].mirrorX;
        chunk->chunkRotate = turns[i].rotate;
        place("Agent", "Hobo", {-6.0f + 3 * static_cast<float>(i), -6}, 100, [&](SpawnerBasic& element) {
            element.direction = "E";
            element.skipRotations = turns[i].skipRotations;
        });
        // Hobos from the earlier rows stay on the floor, so the count grows by one a row and the
        // newest is at index i. The assertion must come first, since the next line indexes by i.
        ASSERT_EQ(agentsNamed("Hobo").size(), i + 1);
        const Ref<Agent> hobo = agentsNamed("Hobo")[i];
        EXPECT_EQ(hobo->startingDir, turns[i].facing) << i;
        EXPECT_EQ(hobo->startingAngle, turns[i].angle) << i;
    }
    // The last row left the chunk mirrored and turned, which is undone so that the ground cases
    // start from a plain chunk.
    chunk->chunkDirX = "";
    chunk->chunkRotate = 0;

    struct Ground {
        std::string_view name;
        // A pointer to a member lets each row name the flag that is raised on its own tile.
        bool TileData::* flag;
        bool placed;
    };
    // The first two rows differ in the agent alone: a bouncer may stand on dangerous ground and a
    // thief may not. A hole or tracks keep even the bouncer away.
    const Ground grounds[] = {{"Bouncer", &TileData::dangerousToWalk, true},
                              {"Thief", &TileData::dangerousToWalk, false},
                              {"Bouncer", &TileData::hole, false},
                              {"Bouncer", &TileData::tracks, false}};
    for (int i = 0; i < 4; i++) {
        // The four spots lie three tiles apart at y of 6, away from the hobos at -6, so each agent
        // meets just the flag of its own row.
        const Vec2 spot(-6.0f + 3 * static_cast<float>(i), 6);
        (*gc->tileInfo->GetTileData(at(spot.x, spot.y))).*grounds[i].flag = true;
        const int before = gc->agentList.size();
        const auto element = place("Agent", std::string(grounds[i].name), spot);
        // An element counts as spawned even when the ground turned its agent away, so the length
        // of the agent list is what tells the two outcomes apart.
        EXPECT_TRUE(element->spawned) << i;
        EXPECT_EQ(gc->agentList.size() - before, grounds[i].placed ? 1 : 0) << i;
    }
}

TEST_F(ChunkElementsTest, LawAndGangsGiveWayByDistrictChallengeAndFloor) {
    // The outcome is a list because a rename may choose among several names; any one of them
    // passes.
    struct Rename {
        std::string_view name;
        std::function<void()> setUp;
        List<std::string> becomes;
    };
    // The outer call returns a second function that holds its own copy of the name, so the
    // challenge is added when the row runs and not while the table is built.
    const auto challenge = [](std::string name) { return [name] { gc->challenges->add(name); }; };
    const auto floor = [](int number, bool quick) {
        return [=] {
            gc->sessionDataBig->curLevelEndless = number;
            if (quick) {
                gc->challenges->add("QuickGame");
            }
        };
    };
    const Rename renames[] = {
        {"CopB", [] {}, {"Cop2"}},
        {"Cop", [] {}, {"Cop"}},
        {"Cop", [] { gc->levelTheme = LevelTheme::MayorVillage; }, {"Cop2"}},
        {"Cop", challenge("SupercopsReplaceCops"), {"Cop2"}},
        {"Gangbanger", challenge("NoGangbangers"), {"GangbangerB"}},
        {"GangbangerB", challenge("NoGangbangersB"), {"Gangbanger"}},
        {"GangbangerB",
         [] {
             // With both gangs barred, neither can stand in for the other, and the newcomer
             // becomes one of three civilians.
             gc->challenges->add("NoGangbangers");
             gc->challenges->add("NoGangbangersB");
         },
         {"Hobo", "DrugDealer", "Thief"}},
        {"Guard", floor(7, true), {"Guard2"}},
        {"Guard", floor(6, true), {"Guard"}},
        {"Guard", floor(9, false), {"Guard"}},
        {"CopB", [] { gc->loadLevel->replaceCopWithGangbanger = true; }, {"Gangbanger"}},
    };
    const int theme = gc->levelTheme;
    const List<std::string> challenges = *gc->challenges;
    for (int i = 0; i < static_cast<int>(std::size(renames)); i++) {
        // Theme and challenges start afresh for each row. The floor number and
        // replaceCopWithGangbanger do not, so a row placed after one that sets them inherits them;
        // the row with the flag stands last for that reason to hold no later row.
        gc->levelTheme = LevelTheme::Slums;
        gc->challenges->clear();
        renames[i].setUp();
        const int before = gc->agentList.size();
        // Eleven rows take x from -10 to 10 in steps of two. A twelfth would wrap around to -10
        // and share the first row's tile.
        place("Agent", std::string(renames[i].name), {-10.0f + 2 * static_cast<float>(i % 11), 10});
        ASSERT_EQ(gc->agentList.size(), before + 1) << i;
        // The assertion has shown that exactly one agent was added, so the old length is the
        // newcomer's index.
        EXPECT_TRUE(renames[i].becomes.contains(gc->agentList[before]->agentName())) << i;
    }
    gc->levelTheme = theme;
    *gc->challenges = challenges;
    gc->loadLevel->replaceCopWithGangbanger = false;
}

TEST_F(ChunkElementsTest, ObjectsAreCountedSwappedAndTurnedAwayFromTheirWall) {
    // The first important object turns into a good chest although its chance passes no roll. The
    // second gets a different name, because the chunk already has its chest.
    const auto chest = place("Object", "ImportantObject", {-8, 8}, kNeverRolls);
    const auto another = place("Object", "ImportantObject", {-6, 8});
    EXPECT_EQ(chest->spawnerName, "ChestGood");
    EXPECT_EQ(another->spawnerName, "ImportantObjectNoChests");

    // Five generators are asked for and four stand, so the fifth is over the limit.
    for (int i = 0; i < 5; i++) {
        place("Object", "Generator", {-8.0f + 2 * i, -8});
    }
    EXPECT_EQ(objectsNamed("Generator").size(), 4);

    // The bed at 2 has a wall on its west and faces east; the bed at 5 has one on its east and
    // faces west.
    place("Wall", "Steel", {1, 0});
    place("Wall", "Steel", {6, 0});
    const auto eastward = place("Object", "Bed", {2, 0});
    const auto westward = place("Object", "Bed", {5, 0});
    EXPECT_EQ(eastward->direction, "E");
    EXPECT_EQ(westward->direction, "W");
    for (const Ref<ObjectReal> bed : objectsNamed("Bed")) {
        // The expected scale follows from the bed's facing: a westward bed is mirrored by a
        // negative x scale, an eastward one is not.
        EXPECT_EQ(bed->node()->localScale().x, bed->direction() == "W" ? -1 : 1);
    }

    // The log must be caught before the door is placed, since the missing direction is reported
    // while the door is being made. The door still stands, facing south.
    LoggedErrors logged;
    place("Object", "Door", {0, 4});
    ASSERT_EQ(objectsNamed("Door").size(), 1);
    EXPECT_EQ(objectsNamed("Door")[0]->direction(), "S");
    EXPECT_TRUE(
        logged.errors.any([](const std::string& error) { return error.starts_with("Direction Missing for "); }));
}

// A chunk mirrored north to south and turned a quarter lays its south as west.
TEST_F(ChunkElementsTest, OnlyADoorWhoseChunkNamedItsFacingIsMirroredWest) {
    chunk->chunkDirY = "Reverse";
    chunk->chunkRotate = 1;
    LoggedErrors logged;
    place("Object", "Door", {0, 4});
    // South mirrored is north, and a quarter turn anticlockwise makes it west. The door without a
    // facing ends up west as well, so the scale alone shows which of the two was mirrored.
    place("Object", "Door", {0, -4}, 100, [](SpawnerBasic& element) { element.direction = "S"; });
    const List<Ref<ObjectReal>> doors = objectsNamed("Door");
    ASSERT_EQ(doors.size(), 2);
    for (const Ref<ObjectReal> door : doors) {
        EXPECT_EQ(door->direction(), "W");
    }
    EXPECT_EQ(doors[0]->node()->localScale().x, 1);
    EXPECT_EQ(doors[1]->node()->localScale().x, -1);
}

TEST_F(ChunkElementsTest, AFactorysSwitchIsABarrelAndASignOnlyStandsWhereItIsWanted) {
    gc->levelTheme = LevelTheme::Park;
    chunk->description = "Factory";
    place("Object", "SwitchBasic", {0, 0});
    ASSERT_EQ(objectsNamed("SlimeBarrel").size(), 1);
    // The barrel keeps a mark that a switch was asked for in its place.
    EXPECT_TRUE(objectsNamed("SlimeBarrel")[0]->wasSwitch);

    place("Object", "Sign", {-4, 0});
    EXPECT_TRUE(objectsNamed("Sign").empty());
    // The chunk stays a factory in the park, and the sign now stands because the chunk is marked
    // as made by a user.
    chunk->userCreated = true;
    place("Object", "Sign", {4, 0});
    EXPECT_EQ(objectsNamed("Sign").size(), 1);
}

// Over a pit level, the border of three by three tiles that fills an empty cell is walled only where a chunk lies
// beside it, and the pits below leave out those tiles.
TEST_F(ChunkElementsTest, APitFillerIsWalledOnlyWhereItFacesTheLevel) {
    struct Pit {
        Vec3 position;
        Vec2 size;
    };
    struct Filler {
        Vec2 middle;
        bool SpawnerBasic::* faces;
        List<Vec2i> walled;
        List<Pit> pits;  ///< from the middle
    };
    // An unwalled filler has a pit from -0.64 to 0.64 across and from -0.48 to 0.96 upward. A
    // walled east side moves the right edge to 0, giving a width of 0.64 around -0.32. A walled
    // northeast corner takes two overlapping pits: one of full width up to 0.32, and one of full
    // height that ends at 0.
    const Filler fillers[] = {
        {{-6, 6}, &SpawnerBasic::chunkE, {{1, -1}, {1, 0}, {1, 1}}, {{{-0.32f, 0.24f, 0}, {0.64f, 1.44f}}}},
        {{6, 6},
         &SpawnerBasic::chunkNE,
         {{1, 1}},
         {{{0, -0.08f, 0}, {1.28f, 0.8f}}, {{-0.32f, 0.24f, 0}, {0.64f, 1.44f}}}},
        {{-6, -6}, nullptr, {}, {{{0, 0.24f, -0.7f}, {1.28f, 1.44f}}}},
    };
    // The level must count as a pit level before any filler is placed, since the rules read this
    // when they decide the element.
    gc->holeLevel = true;
    TileInfo& tiles = *gc->tileInfo;
    for (const Filler& filler : fillers) {
        // The sums 0, 12 and -12 differ, so a failure message tells which filler it came from.
        SCOPED_TRACE(filler.middle.x + filler.middle.y);
        const int before = gc->holesNest->childCount();
        place("Wall", "Border", filler.middle, 100, [&](SpawnerBasic& element) {
            element.startingChunk = 0;
            // Three tiles each way cover offsets -1 to 1 around the middle, which is the range
            // that the loops below check.
            element.myScaleX = element.myScaleY = 3;
            if (filler.faces != nullptr) {
                element.*filler.faces = true;
            }
        });
        for (int x = -1; x <= 1; x++) {
            for (int y = -1; y <= 1; y++) {
                const Vec2 spot = at(filler.middle.x + static_cast<float>(x), filler.middle.y + static_cast<float>(y));
                const Vec2i cell = tiles.tilemapWalls->cellAt(spot);
                const TileData& tile = *tiles.GetTileData(spot);
                const bool walled = filler.walled.contains({x, y});
                // All nine tiles carry the border material, walled or not, so the material alone
                // does not say whether a wall stands there.
                EXPECT_EQ(tile.wallMaterial, wallMaterialType::Border) << x << "," << y;
                // A tile is either a wall or a hole; the checks that follow hold the front and the
                // tile map to the same split.
                EXPECT_EQ(tile.hole, !walled) << x << "," << y;
                EXPECT_EQ(tile.wallFrontVariation, walled) << x << "," << y;
                EXPECT_EQ(tiles.tilemapWalls->tile(cell.x, cell.y) != kNoTile, walled) << x << "," << y;
                if (walled) {
                    EXPECT_EQ(tiles.tilemapFloors2->tile(cell.x, cell.y), 1);
                } else {
                    EXPECT_EQ(tile.floorMaterial, floorMaterialType::Hole);
                    EXPECT_EQ(tile.floorMaterialOffset, 192);
                }
            }
        }
        ASSERT_EQ(gc->holesNest->childCount() - before, filler.pits.size());
        for (int i = 0; i < filler.pits.size(); i++) {
            // Pits of earlier fillers stay in the nest, so the new ones start at the old count.
            // They are compared in the order of their making, which the table must follow.
            const Ref<Node> pit = gc->holesNest->childAt(before + i);
            const Vec3 expected = Vec3(at(filler.middle.x, filler.middle.y), 0) + filler.pits[i].position;
            EXPECT_NEAR(distance3(pit->position(), expected), 0, 1e-4f) << i;
            EXPECT_NEAR(distance(pit->get<BoxCollider>()->size(), filler.pits[i].size), 0, 1e-4f) << i;
        }
    }
}

TEST_F(ChunkElementsTest, ItemsCountAtLeastOneAndLightsKeepToTheirMode) {
    const int before = gc->itemList.size();
    place("Item", "Banana", {-4, 4}, 100, [](SpawnerBasic& element) { element.itemCount = 0; });
    place("Item", "Banana", {4, 4}, 100, [](SpawnerBasic& element) { element.itemCount = 5; });
    ASSERT_EQ(gc->itemList.size(), before + 2);
    List<int> counts;
    // The loop starts at the old length, so items that already lay in the arena are left out. A
    // count of 0 was raised to 1, and 5 stayed as it was.
    for (int i = before; i < gc->itemList.size(); i++) {
        counts.add(gc->itemList[i]->invItem->invItemCount);
    }
    EXPECT_EQ(counts, List<int>({1, 5}));

    gc->lightingType = "Full";
    const auto mediumOnly =
        place("Light", "RedLight", {0, 0}, 100, [](SpawnerBasic& element) { element.onlyMed = true; });
    // A light refused by the lighting mode is left unspawned, unlike an agent refused by its
    // ground.
    EXPECT_FALSE(mediumOnly->spawned);
    gc->lightingType = "Med";
    chunk->chunkRotate = 1;
    const auto turned = place("Light", "RedLight", {0, 2}, 100, [](SpawnerBasic& element) {
        element.lightSizeMedX = 2;
        element.lightSizeMedY = 4;
    });
    EXPECT_TRUE(turned->spawned);
    // A quarter turn swaps the sides of the light, so 2 by 4 becomes 4 by 2, and the result is
    // written back on the element itself.
    EXPECT_EQ(turned->lightSizeMedX, 4);
    EXPECT_EQ(turned->lightSizeMedY, 2);
}

}  // namespace
}  // namespace gorvanth
