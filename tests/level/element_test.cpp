/*
 * Decides level elements one at a time and checks what comes of it: the walls and floors laid on
 * the tiles, and the choices written onto other records. Records are added to the level's list,
 * given their group or chance fields and run through decide in a set order. That order matters,
 * because a decided element can settle the name or the scenario of partners still waiting. The
 * last two tests work with template spawners, which are nodes instead of records.
 */
#include "level/spawners/element.h"

#include <optional>

#include "level/content/spawner_basic.h"
#include "level/layout/cell_plan.h"
#include "level/spawners/basic_spawn.h"
#include "level/spawners/scenario.h"
#include "level/spawners/spawner.h"
#include "level/spawners/spawner_wall.h"
#include "level_bench.h"

namespace gorvanth {
namespace {

class ElementTest : public LevelBench {
protected:
    // While the chunk is not turned, a record's offset in tiles simply adds to 20.
    ElementTest() { chunk->node()->setPosition(Vec2(20, 20) * kTileSize); }

    /// One tile, so many tiles east of tile (20, 20).
    static Shared<SpawnerBasic> add(std::string type, std::string name, int east, int chance = 100) {
        const auto element = makeShared<SpawnerBasic>();
        element->spawnerType = std::move(type);
        element->spawnerName = std::move(name);
        element->spawnerID = gc->spawnerCount++;
        element->startingChunk = 1;
        element->myPosX = static_cast<float>(east) * kChunkUnitsPerTile;
        element->myScaleX = element->myScaleY = 1;
        element->spawnChance = chance;
        // Joins the level's list at once, so an element that is never decided can still be found
        // as a partner of one that is.
        gc->spawnerBasicList.add(element);
        return element;
    }

    /// Decides in the order given, and tells how many spawned.
    int decide(const List<Shared<SpawnerBasic>>& elements) {
        for (const Shared<SpawnerBasic>& element : elements) {
            gc->basicSpawn->DetermineSpawnType(element, chunk);
        }
        return elements.count([](const auto& element) { return element->spawned; });
    }

    Ref<Chunk> chunk = Node::create("Chunk")->add<Chunk>();
};

TEST_F(ElementTest, WallsTakeTheirDistrictsTilesAndTurnWithTheChunk) {
    gc->levelTheme = LevelTheme::Downtown;
    chunk->chunkDirX = "Reverse";
    chunk->chunkRotate = 1;
    const auto wall = add("Wall", "Wood", 4);
    // The wall is 3 long with its centre 4 tiles east, but the chunk is mirrored and turned, so
    // east comes out as south: the centre lands on (20, 16) and the wall covers y 15 to 17.
    wall->myScaleX = 3;
    decide({wall});
    for (int y = 14; y <= 18; y++) {
        EXPECT_EQ(gc->tileInfo->tilemapWalls->tile(20, y), y >= 15 && y <= 17 ? 180 : kNoTile) << y;
    }
    EXPECT_EQ(tile(20, 16).wallMaterialOffsetTop, 679);
    EXPECT_EQ(tile(20, 16).wallMaterialOriginal, wallMaterialType::Wood);

    // One that keeps its place lies as its record says, however the chunk lies.
    const auto kept = add("Wall", "Steel", 4);
    kept->myScaleX = 3;
    // The same place and length, but without the turn: the centre stays at x 24, and the wall
    // covers x 23 to 25 along y 20.
    kept->skipRotations = true;
    decide({kept});
    for (int x = 22; x <= 26; x++) {
        EXPECT_EQ(tile(x, 20).wallMaterial, x >= 23 && x <= 25 ? wallMaterialType::Steel : wallMaterialType::None) << x;
    }
    EXPECT_EQ(tile(24, 21).wallMaterial, wallMaterialType::None);
    EXPECT_EQ(directionInLevel("E", false, *chunk), "S");
    EXPECT_EQ(directionInLevel("E", true, *chunk), "E");
}

TEST_F(ElementTest, RecordsThatLeaveTheLevelAreGivenUp) {
    const auto notANumber = add("Floor", "Normal", 0);
    notANumber->myPosX = std::numeric_limits<float>::quiet_NaN();
    // An offset of -21 puts a record at x = -1, and 140 puts one at x = 160. Being given up does
    // not take back the spawned flag, so all four count, yet no floor among them leaves an owned
    // property behind.
    EXPECT_EQ(decide({add("Wall", "Steel", -21), add("Floor", "Normal", -21), add("Floor", "Normal", 140), notANumber}),
              4);
    EXPECT_TRUE(gc->ownerPropertyList.empty());
}

TEST_F(ElementTest, YardsGiveWayToOwnersAndHazardsKeepToTheirDistricts) {
    const auto shop = add("Floor", "Checkerboard", 0);
    shop->ownerID = 3;
    // The shop's floor is decided between two ClearFloors on the same tile, which shows that
    // neither an earlier nor a later one takes it over. The ClearFloor alone on the next tile gets
    // the owner 88.
    decide({add("Floor", "ClearFloor", 0), shop, add("Floor", "ClearFloor", 0), add("Floor", "ClearFloor", 1)});
    EXPECT_EQ(tile(20, 20).owner, 3);
    EXPECT_EQ(tile(20, 20).floorMaterial, floorMaterialType::Checkerboard);
    EXPECT_EQ(tile(21, 20).owner, 88);

    // Each has a chance of 100, so luck plays no part in all three being refused.
    EXPECT_EQ(decide({add("Floor", "Hole", 2), add("Floor", "FlamePit", 2), add("Floor", "ConveyorBelt", 2)}), 0);
    EXPECT_FALSE(tile(22, 20).hole);
    decide({add("Floor", "Ice", 3)});
    EXPECT_TRUE(tile(23, 20).ice);
    EXPECT_EQ(tile(23, 20).floorMaterialOffset4, 712);
}

TEST_F(ElementTest, TheFirstMemberSettlesAnAllOrNothingGroup) {
    // Below every percentage, so a member with this chance can only spawn when its group carries
    // it.
    constexpr int kNever = -1;
    const auto member = [&](int group, int chance, std::string name = "Steel") {
        const auto element = add("Wall", std::move(name), 0, chance);
        element->allOrNothingChunk = group;
        return element;
    };
    // The first member spawns and takes the other two along despite their chances. In the next
    // group the first one fails, and the second stays out even at 100.
    EXPECT_EQ(decide({member(1, 100), member(1, kNever), member(1, kNever)}), 3);
    EXPECT_EQ(decide({member(2, kNever), member(2, 100)}), 0);
    // Opened by a FakeObject, a group does not come out whole: just one of the two counts as
    // spawned, though both have a chance of 100.
    EXPECT_EQ(decide({member(3, 100, "FakeObject"), member(3, 100)}), 1);
}

TEST_F(ElementTest, GroupsShareOrRefuseAPick) {
    const List<Shared<SpawnerBasic>> alike = {add("Wall", "Glass", 0), add("Wall", "Steel", 1)};
    const List<Shared<SpawnerBasic>> unlike = {add("Wall", "Wood", 2), add("Wall", "Wood", 3), add("Wall", "Cave", 4)};
    // Members with the same multipleInChunk share one name, so the Steel wall is laid as Glass
    // once Glass has been decided.
    for (const auto& element : alike) {
        element->multipleInChunk = 1;
    }
    // Members with the same oneOfEachChunk may use a name once: the first Wood takes it, the
    // second is refused, and Cave is still free, which makes two.
    for (const auto& element : unlike) {
        element->oneOfEachChunk = 1;
    }
    decide(alike);
    EXPECT_EQ(tile(21, 20).wallMaterial, wallMaterialType::Glass);
    EXPECT_EQ(decide(unlike), 2);
    EXPECT_FALSE(unlike[1]->spawned);
}

TEST_F(ElementTest, AnElementThatFindsNoNameLeftStillTellsItsLevelPartners) {
    const auto member = [&](int east, std::string sameAs) {
        const auto element = add("Wall", "Wood", east);
        element->oneOfEachScene = "OnlyOne";
        element->multipleInScene = std::move(sameAs);
        return element;
    };
    const auto first = member(0, "");
    const auto late = member(1, "Twins");
    const auto twin = add("Wall", "Steel", 2);
    twin->multipleInScene = "Twins";
    // Both want Wood, and OnlyOne allows it once in the level, so the first takes it and the late
    // one is left with nothing. The late one still passes the name on, so the twin, which is never
    // decided here, must become Wood.
    EXPECT_EQ(decide({first, late}), 1);
    EXPECT_EQ(tile(21, 20).wallMaterial, wallMaterialType::None);
    EXPECT_EQ(twin->mustSpawn, "Wood");
    // The name is entered once, for the element that used it; the refused one adds no second
    // entry.
    EXPECT_EQ(gc->loadLevel->oneOfEachList.size(), 1);
}

// The members of a chunk are kept by chunk while the level's list holds the same records; those added since, or a
// list made anew at the same length, must be seen.
TEST_F(ElementTest, AChunkSharesItsPickWithItsOwnMembersAddedSinceToo) {
    const auto member = [&](std::string name, int startingChunk) {
        // The list's length as the offset gives each new member a tile of its own.
        const auto element = add("Wall", std::move(name), gc->spawnerBasicList.size());
        element->multipleInChunk = 1;
        element->startingChunk = startingChunk;
        return element;
    };
    const auto first = member("Glass", 1);
    const auto elsewhere = member("Steel", 2);
    // Glass goes to the members present now. Those added afterwards carry no pick yet, so the Wood
    // decided next keeps its own name and hands it to the latecomer.
    decide({first});
    const auto latecomer = member("Steel", 1);
    decide({member("Wood", 1)});
    EXPECT_EQ(latecomer->mustSpawn, "Wood");
    // It has the same group number but another startingChunk, and that is where a chunk's group
    // ends.
    EXPECT_EQ(elsewhere->mustSpawn, "");

    gc->spawnerBasicList.clear();
    // Four records again, as many as before the clear, so a check of the length alone would take
    // the old members for the current ones.
    const List<Shared<SpawnerBasic>> anew = {member("Glass", 1), member("Steel", 1), member("Wood", 1),
                                             member("Steel", 1)};
    decide({anew[0]});
    for (int i = 1; i < anew.size(); i++) {
        EXPECT_EQ(anew[i]->mustSpawn, "Glass") << i;
    }
}

// While a pass places the records, the chunk's members come from the one index, and the pass tells as it ends
// whether the level's records changed meanwhile; once it is over, those added are seen again.
TEST_F(ElementTest, APassAsksForItsRecordsOnceAndSaysAtItsEndWhetherTheyChanged) {
    const auto member = [&](std::string name) {
        const auto element = add("Wall", std::move(name), gc->spawnerBasicList.size());
        element->multipleInChunk = 1;
        return element;
    };
    const auto first = member("Glass");
    const auto second = member("Steel");
    // Held in an optional so that the pass can be ended halfway through the test.
    std::optional<RecordsPass> pass(std::in_place);
    decide({first});
    EXPECT_EQ(second->mustSpawn, "Glass");
    EXPECT_NO_THROW(pass->checkUnchanged());
    const auto latecomer = member("Wood");
    EXPECT_THROW(pass->checkUnchanged(), Error);
    pass.reset();
    decide({member("Cave")});
    EXPECT_EQ(latecomer->mustSpawn, "Cave");
    // The second was told Glass during the pass and has not been decided since; the newer pick has
    // replaced the older one.
    EXPECT_EQ(second->mustSpawn, "Cave");
}

// A floor left during its build drops the build's pass only at the frame's end, when the next floor's build may
// already have opened its own: that one's choices see the records of its own floor, and so does its closing check.
TEST_F(ElementTest, APassOpenedBeforeAnEndedOneIsDroppedAsksForTheNewRecords) {
    const auto member = [&](std::string name) {
        const auto element = add("Wall", std::move(name), gc->spawnerBasicList.size());
        element->multipleInChunk = 1;
        return element;
    };
    std::optional<RecordsPass> leftFloor(std::in_place);
    decide({member("Glass")});

    gc->spawnerBasicList.clear();
    const auto first = member("Steel");
    const auto second = member("Wood");
    // Opened once both records are in the list, because one added later would make its closing
    // check throw. The older pass is still open at this point and knows the records from before
    // the clear.
    const RecordsPass nextFloor;
    decide({first});
    EXPECT_EQ(second->mustSpawn, "Steel");
    // Ending the older pass must not disturb the newer one, whose check still has to succeed.
    leftFloor.reset();
    EXPECT_NO_THROW(nextFloor.checkUnchanged());
}

TEST_F(ElementTest, ADifficultyBringsOutOnlyItsOwnElements) {
    gc->staticChunk = "TestArena";
    // Difficulty 5 is played as 3, so spawnChance3 is the special chance that counts.
    gc->staticChunkDifficulty = 5;
    const auto medium = add("Wall", "Steel", 0, 0);
    const auto hard = add("Wall", "Steel", 1, 0);
    const auto always = add("Wall", "Steel", 2);
    const auto alsoMedium = add("Wall", "Steel", 3, 0);
    medium->spawnChance2 = alsoMedium->spawnChance2 = hard->spawnChance3 = 100;
    // The hard one spawns by its third chance and the last but one by its plain chance of 100.
    // Both medium ones have a chance for difficulty 2 alone and stay out.
    EXPECT_EQ(decide({medium, hard, always, alsoMedium}), 2);
    EXPECT_TRUE(hard->spawned);
    EXPECT_EQ(always->scenarioChoice, "ScenarioDifficulty3");
    // A verdict of 2 means refused, where 1 means chosen.
    EXPECT_EQ(alsoMedium->scenarioYes, 2);
}

// Floor 9 with three extra players is capped at difficulty 10, whose second mission is of difficulty 5, played as 3.
TEST_F(ElementTest, AMissionChunkTakesItsMissionsDifficultyAndAClientTheHosts) {
    gc->sessionDataBig->curLevelEndless = 9;
    gc->fourPlayerMode = true;
    chunk->giveQuest = 2;
    const auto inScenario = [&](std::string choice, int startingChunk) {
        const auto element = add("Wall", "Steel", gc->spawnerBasicList.size());
        element->scenarioChunk = "ScenarioDifficulty";
        element->scenarioChoice = std::move(choice);
        element->startingChunk = startingChunk;
        return element;
    };
    const auto hard = inScenario("ScenarioDifficulty3", 1);
    const auto easier = inScenario("ScenarioDifficulty2", 1);
    const auto plain = add("Wall", "Steel", 5);
    EXPECT_EQ(decide({hard, easier}), 1);
    EXPECT_TRUE(hard->spawned);
    EXPECT_EQ(gc->loadLevel->clientDifficulty, 10);
    // This one was never decided itself: deciding its neighbours wrote the chunk's difficulty onto
    // it.
    EXPECT_EQ(plain->scenarioChoice, "ScenarioDifficulty3");

    gc->serverPlayer = false;
    // Worked out from floor 9, the difficulty would be 10 again; a client goes by this 1 instead,
    // so the easiest scenario wins. The new records use chunk 2 because those of chunk 1 already
    // have their verdict.
    gc->loadLevel->clientDifficulty = 1;
    chunk->giveQuest = 1;
    const auto easiest = inScenario("ScenarioDifficulty1", 2);
    const auto notOnTheHost = inScenario("ScenarioDifficulty3", 2);
    EXPECT_EQ(decide({easiest, notOnTheHost}), 1);
    EXPECT_TRUE(easiest->spawned);
}

TEST_F(ElementTest, TemplatesAndRecordsLayTheSameWallsHoweverTheChunkLies) {
    // Seven steel tiles form a hook, five along one side and three down the other with a shared
    // corner. Its unequal arms make it look different in each of the eight orientations.
    const auto design =
        parseChunk("Hook", "kind Generic\nwall Steel\nmap\n#####...........\n#...............\n#...............\n" +
                               join(List<std::string>::filled(13, "................\n"), ""));
    const auto wallsLaid = [&](bool fromRecords, const ChunkOrientation& orientation) {
        gc->basicSpawns = fromRecords;
        layOut(1, LevelTheme::Slums, 1);
        clearTiles();
        placeChunk(*loader, {.at = {5, 5}, .orientation = orientation}, {.record = design});
        for (const Ref<Node> spawner : loader->spawners) {
            spawner->get<Spawner>()->DetermineSpawnType();
        }
        for (int i = 0; i < loader->spawnersBasic.size(); i++) {
            // The two lists run in parallel: entry i of startingChunkReals is the chunk that
            // record i belongs to.
            gc->basicSpawn->DetermineSpawnType(loader->spawnersBasic[i], loader->startingChunkReals[i]);
        }
        List<int> walls;
        // Tiles are numbered x * kLevelTiles + y and gathered in rising order, so two layouts
        // match exactly when their lists are equal.
        for (int i = 0; i < kLevelTiles * kLevelTiles; i++) {
            if (tile(i / kLevelTiles, i % kLevelTiles).wallMaterial == wallMaterialType::Steel) {
                walls.add(i);
            }
        }
        return walls;
    };
    List<List<int>> seen;
    for (int way = 0; way < 8; way++) {
        // The bits of the counter make the eight cases; 5, for example, gives true, false and 1.
        const ChunkOrientation orientation{(way & 1) != 0, (way & 2) != 0, way >> 2};
        const List<int> walls = wallsLaid(true, orientation);
        EXPECT_EQ(walls.size(), 7);
        EXPECT_EQ(wallsLaid(false, orientation), walls) << way;
        // Fails when two orientations lay the same walls, as they would if both ways of building
        // ignored a turn.
        EXPECT_TRUE(seen.addOnce(walls));
    }
}

// The alley's list also names "No", which this chunk holds no group for: a template chunk draws again until it
// holds the group drawn, so one group always comes out, for a scenario of the chunk or of the level alike.
TEST_F(ElementTest, ATemplateChunkDrawsItsScenarioAgainUntilItHoldsThatGroup) {
    gc->basicSpawns = false;
    for (const bool levelWide : {false, true}) {
        for (int seed = 1; seed <= 12; seed++) {
            // Emptied so that nothing entered in an earlier round reaches this one.
            gc->spawnerDic.clear();
            const Ref<Chunk> alley = Node::create("Alley")->add<Chunk>();
            List<Ref<SpawnerWall>> members;
            for (const std::string group : {"Gangbangers", "Junkies"}) {
                const Ref<Node> groupNode = alley->node()->addChild(group);
                // The group goes by its node's name, the same text its member carries as
                // scenarioChoice.
                groupNode->add<Scenario>()->scenarioChunk = "AlleyAgents";
                const Ref<SpawnerWall> member = groupNode->addChild("Steel")->add<SpawnerWall>();
                (levelWide ? member->scenarioScene : member->scenarioChunk) = "AlleyAgents";
                member->scenarioChoice = group;
                member->startingChunk = 1;
                member->spawnChance = 100;
                members.add(member);
            }
            // A fixed seed makes a failing round repeatable, and twelve of them give the draw room
            // to land on the missing group first.
            rng::seed(seed);
            members[0]->DetermineSpawnType();
            members[1]->DetermineSpawnType();
            const auto verdict = [&](const Ref<SpawnerWall>& member) {
                // A level-wide scenario leaves its verdict in scenarioYes2, one of the chunk in
                // scenarioYes.
                return levelWide ? member->scenarioYes2 : member->scenarioYes;
            };
            EXPECT_EQ(List<int>({verdict(members[0]), verdict(members[1])}).count([](int yes) { return yes == 1; }), 1)
                << levelWide << " " << seed;
        }
    }
}

}  // namespace
}  // namespace gorvanth
