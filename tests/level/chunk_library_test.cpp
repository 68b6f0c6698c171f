/*
 * Tests the chunk text format, the built-in chunk library and two large maps. The text tests parse
 * small maps written in place and look at the elements and errors that come out. The library tests
 * pass a check to a shared loop, which surveys one chunk after another as a tile grid and names
 * the chunk in each failure. Questions of access are answered by grids of marked tiles, filled
 * outward from a start tile and then looked up at the positions of doors, agents and objects. The
 * large maps reuse this survey, with world positions first converted to tiles.
 */
#include "level/chunks/chunk_library.h"

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "level/chunk_survey.h"

namespace gorvanth {
namespace {

using Spot = ChunkSurvey::Spot;
using Tile = ChunkSurvey::Tile;
using testing::HasSubstr;

// Width in tiles of the border that must stay empty: distances 0 and 1 from an edge fall inside
// it, distance 2 does not.
constexpr int kRim = 2;

// Both ends of the range count. These shapes are excused from the empty border and from the
// reachability test, which starts its walk in a corner that the border rule keeps free for the
// other shapes.
bool isCanal(const ChunkData& chunk) {
    return chunk.shape >= 12 && chunk.shape <= 20;
}

// The coordinates are survey tiles, not the world positions that the big map checks print.
std::string where(const ChunkSurvey& survey, const SpawnerBasic& element) {
    const Spot spot = survey.spotOf(element);
    return fmt::format("{} at {},{}", element.spawnerName, spot.x, spot.y);
}

/// Runs the check on every chunk that a city can hold.
void forEachChunk(const std::function<void(const ChunkData&, const ChunkSurvey&)>& check) {
    // An empty library would otherwise let all the library tests pass without checking a thing.
    // The assertion leaves just this helper, which is enough because the loop comes after it.
    ASSERT_FALSE(builtInChunks().empty());
    for (const Shared<ChunkData>& chunk : builtInChunks()) {
        if (chunk->functionType.empty()) {
            // The checks print tiles and element names but not the chunk, so the trace adds its
            // name to failures raised inside the check.
            SCOPED_TRACE(chunk->chunkName);
            // The survey is a temporary that lives until the check returns, so a check must not
            // keep a reference to it.
            check(*chunk, ChunkSurvey(chunk));
        }
    }
}

// The spot itself does not count, just its neighbours. Bounds are tested before the grid is read,
// because a spot on the edge has neighbours outside it.
bool besideAny(const Grid<int>& marked, Spot spot) {
    return std::ranges::any_of(ChunkSurvey::kSteps, [&](Spot step) {
        const Spot next = spot + step;
        return marked.contains(next.x, next.y) && marked(next.x, next.y);
    });
}

// Uses two grids from the same start. The flood is stopped by walls alone and judges the floors,
// while the walk judges doors, agents and objects.
void expectEverythingReachable(const ChunkSurvey& survey, Spot start) {
    const Grid<int> reached = survey.walk(start);
    const Grid<int> connected = survey.flood(start, [](const Tile& tile) { return !tile.wall; });
    for (int x = 0; x < reached.width(); x++) {
        for (int y = 0; y < reached.height(); y++) {
            const Tile tile = survey.at({x, y});
            // Walls and tiles without floor are excused. As the flood passes through obstacles,
            // furniture cannot make a room count as sealed; a ring of walls can.
            EXPECT_TRUE(tile.wall || !tile.floor || connected(x, y)) << "a sealed room at " << x << "," << y;
        }
    }
    for (const auto& door : survey.all("Object", "Door")) {
        const Spot spot = survey.spotOf(*door);
        const Spot step = ChunkSurvey::stepOf(door->direction);
        // Both sides must be reached, the one the door faces and the one behind it. A door that
        // can be approached from one side alone is reported as blocked.
        EXPECT_TRUE(reached(spot.x + step.x, spot.y + step.y) && reached(spot.x - step.x, spot.y - step.y))
            << "blocked " << where(survey, *door);
    }
    for (const auto& agent : survey.all("Agent")) {
        const Spot spot = survey.spotOf(*agent);
        EXPECT_TRUE(reached(spot.x, spot.y)) << "shut in: " << where(survey, *agent);
    }
    for (const auto& object : survey.all("Object")) {
        // Objects are judged by a neighbouring tile, so one that fills its own tile can still
        // pass. Anything neither important nor named here may stand out of reach.
        if (object->important || oneOf(object->spawnerName, {"Computer", "ChestBasic", "Safe", "Elevator"})) {
            EXPECT_TRUE(besideAny(reached, survey.spotOf(*object))) << "out of reach: " << where(survey, *object);
        }
    }
}

// One small map covers the values that the parser derives instead of reading. Doors are listed in
// reading order, so index 0 is the + in the top row and index 1 the L two rows below.
TEST(ChunkText, WorksOutFloorsFacingsOwnersAndLights) {
    const ChunkSurvey hut(parseChunk("Hut",
                                     "kind House\n"
                                     "floor Posh owner=2\n"
                                     "Q = owner Cop hostile from=3\n"
                                     "map\n"
                                     "###+####\n"
                                     "o ht#11#\n"
                                     "#Q  L1P#\n"
                                     "########\n"));
    const auto front = hut.all("Object", "Door")[0];
    EXPECT_EQ(front->direction, "S");
    // The numbers fit tiles of 64 units measured from the middle of the map. Column 3 of 8 has its
    // centre half a tile to the left, -32, and row 0 of 4 lies one and a half tiles up, 96.
    EXPECT_EQ(Vec2(front->myPosX, front->myPosY), Vec2(-32, 96));
    // The window is in the west wall, so E points into the room, just as S does for the door in
    // the top wall.
    EXPECT_EQ(hut.all("Object", "Window")[0]->direction, "E");
    EXPECT_EQ(hut.all("Object", "Chair")[0]->direction, "E");
    // The legend gives the table no owner; the 2 comes from the owner=2 of the floor setting.
    EXPECT_EQ(hut.all("Object", "Table")[0]->ownedByID, 2);

    const auto cellDoor = hut.all("Object", "Door")[1];
    EXPECT_EQ(cellDoor->direction, "E");
    // The L stands in the wall between the main room and the tiles marked 1, and must take the
    // cell's number. The library test for locked cells depends on this, since it reads the number
    // on the door's own tile.
    EXPECT_EQ(hut.at(hut.spotOf(*cellDoor)).prison, 1);
    const auto prisoner = hut.all("Agent", "Kidnapped")[0];
    EXPECT_EQ(hut.at(hut.spotOf(*prisoner)).prison, 1);
    // The prisoner stands in a house with owner 2 and must still have neither ID set; the sum
    // checks both at once.
    EXPECT_EQ(prisoner->ownerID + prisoner->ownedByID, 0);

    const auto cop = hut.all("Agent", "Cop")[0];
    EXPECT_EQ(std::tuple(cop->ownerID, cop->protectsProperty), std::tuple(2, 1));
    // With from=3 the first two chances stay 0 and the third becomes 100.
    EXPECT_EQ(std::tuple(cop->spawnChance, cop->spawnChance2, cop->spawnChance3), std::tuple(0, 0, 100));
    // Two lights match the two rooms, the main one and the cell.
    EXPECT_EQ(hut.all("Light").size(), 2);
    // The map is 8 by 4, so 32 means that wall, door and window tiles have floor as well.
    EXPECT_EQ(std::ranges::count_if(hut.tiles, &Tile::floor), 32);
}

// The L door lies between a corridor with owner 0 and a flat with owner 2, and must go to the
// flat. The + door touches just the corridor and stays at 0.
TEST(ChunkText, AFlatOwnsItsDoorAndNobodyOwnsTheCorridor) {
    const ChunkSurvey house(parseChunk("Flat",
                                       "kind Apartments\n"
                                       "floor Posh owner=0\n"
                                       "; = floor Muted owner=2\n"
                                       "map\n"
                                       "##+##\n"
                                       "#   #\n"
                                       "##L##\n"
                                       "#;;;#\n"
                                       "#####\n"));
    EXPECT_EQ(house.all("Object", "Door")[0]->ownedByID, 0);
    EXPECT_EQ(house.all("Object", "Door")[1]->ownedByID, 2);
    // The corridor's floor does not keep the 0 from the text. It gets an ID above the flat's 2, so
    // it matches neither the flat nor the front door.
    EXPECT_GT(house.all("Floor", "Posh").first()->ownedByID, 2);
}

TEST(ChunkText, ReportsMistakesByFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"kind House\ncolour red\n", "Bad.chunk:2: unknown setting"},
        {"kind House\nshape big\n", "Bad.chunk:2: 'big' is not a whole number"},
        {"kind House\n\nb = object Bed dir=Up\n", "Bad.chunk:3: unknown option"},
        {"b = furniture Bed\n", "Bad.chunk:1: expected an element"},
        {"b = object Bed + wall Wood\n", "Bad.chunk:1: one symbol cannot mix"},
        {"map\n##\n", "Bad.chunk:1: the chunk has no kind"},
        {"kind House\n", "Bad.chunk:1: the chunk has no map"},
        {"kind House\nmap\n#################\n", "Bad.chunk:2: a map of 17 x 1 does not fit"},
        {"kind House\nmap\n###\n##\n", "Bad.chunk:4: the row has 2 tiles"},
        {"kind House\nmap\n###\n#}#\n", "Bad.chunk:4: '}' is not in the legend"},
    };
    for (const auto& [text, message] : cases) {
        // A substring is matched, so the wording after it may change freely while file, line and
        // kind of mistake stay fixed. Text that parses without throwing fails as well.
        EXPECT_THAT([&] { parseChunk("Bad", text); }, testing::ThrowsMessage<engine::Error>(HasSubstr(message)));
    }
}

TEST(ChunkLibrary, ListsEveryFileOnceWithAPlainChunkFirst) {
    // These three files are in the folder but not in the built-in list, so they are added by hand
    // before the comparison.
    List<std::string> listed{"HoleChunk.chunk", "HomeBase.chunk", "Tutorial.chunk"};
    for (const Shared<ChunkData>& chunk : builtInChunks()) {
        listed.add(chunk->chunkName + ".chunk");
    }
    // Order is ignored but repeats are not: a file missing from the list, a chunk listed twice, or
    // a chunk name that differs from its file name all fail.
    EXPECT_THAT(listed.items(), testing::UnorderedElementsAreArray(listFiles(assetPath("chunks"), ".chunk").items()));
    EXPECT_EQ(builtInChunks().first()->description, "Generic");
    EXPECT_EQ(builtInChunks().first()->shape, 0);
}

TEST(ChunkLibrary, LeavesRoomForTheStreets) {
    forEachChunk([](const ChunkData& chunk, const ChunkSurvey& survey) {
        if (isCanal(chunk)) {
            return;
        }
        for (int x = 0; x < survey.tiles.width(); x++) {
            for (int y = 0; y < survey.tiles.height(); y++) {
                // The distance to the nearest of the four edges. In a grid 16 wide, x = 14 gives
                // 16 - 1 - 14 = 1, which is inside the border, while x = 13 gives 2, which is
                // outside.
                const int fromEdge = std::min({x, y, survey.tiles.width() - 1 - x, survey.tiles.height() - 1 - y});
                const Tile tile = survey.at({x, y});
                EXPECT_FALSE(fromEdge < kRim && (tile.wall || tile.floor || tile.obstacle)) << x << "," << y;
            }
        }
    });
}

TEST(ChunkLibrary, EveryRoomCanBeEntered) {
    forEachChunk([](const ChunkData& chunk, const ChunkSurvey& survey) {
        if (!isCanal(chunk)) {
            // The walk starts in the corner, outside any building, because the border test keeps
            // that tile clear for these shapes. Whatever it reaches can be reached from the
            // street.
            expectEverythingReachable(survey, {0, 0});
        }
    });
}

TEST(ChunkLibrary, OpeningsSitInWallsAndCellsAreShut) {
    forEachChunk([](const ChunkData&, const ChunkSurvey& survey) {
        for (const auto& object : survey.all("Object")) {
            if (oneOf(object->spawnerName, {"Door", "Window"})) {
                const Spot spot = survey.spotOf(*object);
                const Spot in = ChunkSurvey::stepOf(object->direction);
                // Swapping the coordinates turns the facing by a quarter: {0, 1} becomes {1, 0}.
                // The sign does not matter, as the tiles on both sides are tested.
                const Spot along{in.y, in.x};
                EXPECT_TRUE(survey.at(spot + along).wall && survey.at(spot - along).wall) << where(survey, *object);
                // Wall to the left and right is not enough; the tiles in front and behind must be
                // open, or the opening would lead into a wall.
                EXPECT_FALSE(survey.at(spot + in).wall || survey.at(spot - in).wall) << where(survey, *object);
                if (object->spawnerName == "Door" && survey.at(spot).prison != 0) {
                    // For a door whose tile has a cell number, any other value counts as unlocked.
                    EXPECT_TRUE(oneOf(object->extraVar, {1, 7, 8, 10})) << "unlocked " << where(survey, *object);
                }
            }
        }
    });
}

TEST(ChunkLibrary, MachinesHaveWhatTheyWorkWith) {
    const std::pair<const char*, const char*> needs[] = {
        {"Turret", "SecurityCam"}, {"AirConditioner", "GasVent"}, {"Turntables", "Speaker"}};
    forEachChunk([&](const ChunkData&, const ChunkSurvey& survey) {
        for (const auto& [machine, partner] : needs) {
            for (const auto& object : survey.all("Object", machine)) {
                // Having the partner somewhere in the chunk is not enough, because the two must
                // share the same extraVar. A Turret with 2 is not served by a SecurityCam with 3.
                EXPECT_TRUE(survey.all("Object", partner).any([&](const auto& other) {
                    return other->extraVar == object->extraVar;
                })) << where(survey, *object);
            }
        }
        for (const auto& object : survey.all("Object")) {
            if (oneOf(object->spawnerName, {"SecurityCam", "Turret", "LaserEmitter", "FireSpewer", "Tube"})) {
                const Spot spot = survey.spotOf(*object);
                const auto wallAt = [&](Spot step) { return survey.at(spot + step).wall; };
                // A wall on one side is enough, whichever way the object faces.
                EXPECT_TRUE(std::ranges::any_of(ChunkSurvey::kSteps, wallAt))
                    << "no wall for " << where(survey, *object);
            }
        }
        // Those on patrol do not open doors.
        for (const auto& agent : survey.all("Agent")) {
            if (agent->defaultGoal == "Patrol") {
                const Grid<int> room = survey.flood(
                    survey.spotOf(*agent), [](const Tile& tile) { return !tile.wall && !tile.door && !tile.obstacle; });
                EXPECT_GE(survey.all("PatrolPoint").size(), 2);
                for (const auto& point : survey.all("PatrolPoint")) {
                    const Spot spot = survey.spotOf(*point);
                    // Points with another patrol number are passed over. Those with the agent's
                    // own number must lie in the area it can cross without meeting a wall, a door
                    // or an obstacle.
                    EXPECT_TRUE(point->patrolNum != agent->patrolNum || room(spot.x, spot.y)) << where(survey, *point);
                }
            }
        }
    });
}

TEST(ChunkLibrary, MissionTargetsAreWhereMissionsCanUseThem) {
    forEachChunk([](const ChunkData& chunk, const ChunkSurvey& survey) {
        const bool withoutMissions = oneOf(
            chunk.description, {"Generic", "Graveyard", "Bathroom", "Shop", "PodiumPark", "MayorOffice", "MayorHouse"});
        // The two sides must differ. A kind from the list may hold no important element, and any
        // other kind must hold at least one.
        EXPECT_NE(chunk.spawnerList.any([](const auto& element) { return element->important; }), withoutMissions);
        for (const auto& object : survey.all("Object")) {
            const auto owns = [&](const auto& agent) {
                // The owner must be set, match the object and have a first spawn chance of 100. An
                // owner written like the hut's Cop, with from=3 and so a first chance of 0, would
                // not do.
                return agent->ownerID != 0 && agent->ownerID == object->ownedByID && agent->spawnChance == 100;
            };
            EXPECT_TRUE(!object->important || survey.all("Agent").any(owns)) << "unowned " << where(survey, *object);
        }
        // No switch is fine and so are two or more, but not a single one.
        EXPECT_NE(survey.all("Object", "SwitchBasic").size(), 1);
    });
}

// The build clears prisoners that no mission needs from the other kinds of place, and a break-out is no rescue, so
// there a second cell would give a mission whose prisoners are gone before the floor starts.
TEST(ChunkLibrary, OnlyPlacesThatKeepPrisonersHoldThemInSeveralCells) {
    forEachChunk([](const ChunkData& chunk, const ChunkSurvey& survey) {
        List<int> cells;
        for (const auto& agent : survey.all("Agent")) {
            const int cell = survey.at(survey.spotOf(*agent)).prison;
            // An agent without an owner on a cell tile counts as a prisoner, so owned guards do
            // not. Two prisoners in cell 1 add one entry, since cells are counted and not people.
            if (agent->ownerID == 0 && cell != 0) {
                cells.addOnce(cell);
            }
        }
        const bool keepsPrisoners =
            oneOf(chunk.description, {"Prison", "Lab", "PoliceStation", "Farm", "Zoo", "DeportationCenter"});
        EXPECT_TRUE(keepsPrisoners || cells.size() <= 1) << cells.size() << " cells";
    });
}

TEST(ChunkLibrary, ElevatorsAndThePodiumHaveRoom) {
    // Counts along y from the tile next to the object, whose own tile is left out, and stops at
    // the first wall or obstacle.
    const auto freeTiles = [](const ChunkSurvey& survey, const SpawnerBasic& object, int step) {
        int count = 0;
        for (Spot spot = survey.spotOf(object) + Spot{0, step}; !survey.at(spot).wall && !survey.at(spot).obstacle;
             spot.y += step) {
            count++;
        }
        return count;
    };
    forEachChunk([&](const ChunkData& chunk, const ChunkSurvey& survey) {
        const auto elevators = survey.all("Object", "Elevator");
        // Shapes 10, 11 and 21 need exactly one elevator and the others none. A failure ends the
        // check for this chunk alone, and the loop goes on to the next.
        ASSERT_EQ(elevators.size(), oneOf(chunk.shape, {10, 11, 21}) ? 1 : 0);
        for (const auto& elevator : elevators) {
            // Start chunks are placed upside down.
            const int north = chunk.shape == 11 ? 1 : -1;
            EXPECT_GE(freeTiles(survey, *elevator, north), 5);
            EXPECT_GE(freeTiles(survey, *elevator, -north), 3);
            EXPECT_EQ(survey.all("Object", "Sign").size(), 1);
        }
        if (chunk.description == "PodiumPark") {
            EXPECT_GE(freeTiles(survey, *survey.all("Object", "Podium").first(), -1), 8);
        }
    });
}

TEST(ChunkLibrary, HasEveryShapeAndEveryKindOfBuilding) {
    const auto has = [](std::string_view kind, std::optional<int> shape) {
        return builtInChunks().any([&](const auto& chunk) {
            // Without a shape, value_or falls back to the chunk's own shape and the comparison is
            // true, so any shape of that kind will do.
            return chunk->functionType.empty() && chunk->description == kind &&
                   shape.value_or(chunk->shape) == chunk->shape;
        });
    };
    for (const int shape : {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}) {
        EXPECT_TRUE(has("Generic", shape)) << shape;
    }
    // The park refuses a large Generic, and sometimes a large Hideout.
    EXPECT_TRUE(has("Hideout", 5) && has("Greenhouse", 5) && has("MilitaryOutpost", 5));
    EXPECT_TRUE(has("Hideout", 6) && has("Farm", 6));
    // The string pieces are joined before the split, so each line but the last needs its closing
    // space. Without the one after CityPark, the list would ask for a kind called
    // CityParkConfiscationCenter.
    for (const std::string& kind :
         split("Apartments Arcade Arena Armory Bank Bar Bathhouse Bathroom Cabin Casino Cave Church CityPark "
               "ConfiscationCenter DanceClub DeportationCenter DrugDen FireStation GatedCommunity Graveyard HedgeMaze "
               "Hospital Hotel House HouseUptown IceRink Lab Mall Mansion MayorHouse MayorOffice MovieTheater "
               "MusicHall OfficeBuilding Pit PodiumPark PoliceOutpost PoliceStation Prison PrivateClub Shack Shop "
               "SlaveShop TVStation Zoo",
               ' ')) {
        EXPECT_TRUE(has(kind, {})) << kind;
    }
}

TEST(ChunkLibrary, SpecialPlacesHoldWhatTheGameLooksForThere) {
    const std::tuple<const char*, const char*, const char*> needs[] = {
        {"Arena", "Object", "EventTriggerFloor"},
        {"Arena", "Floor", "ArenaFloor"},
        {"Arena", "Agent", "Athlete"},
        {"Bank", "Agent", "Clerk"},
        {"Bar", "Object", "BarStool"},
        {"Bathhouse", "Object", "EventTriggerFloor"},
        {"ConfiscationCenter", "Object", "EventTriggerFloor"},
        {"DanceClub", "Object", "EventTriggerFloor"},
        {"DeportationCenter", "Object", "EventTriggerFloor"},
        {"DeportationCenter", "Agent", "Clerk"},
        {"Hospital", "Agent", "Clerk"},
        {"Hotel", "Agent", "Clerk"},
        {"MayorHouse", "Object", "Bed"},
        {"MayorOffice", "Agent", "Clerk"},
        {"MayorOffice", "Object", "Computer"},
        {"MayorOffice", "Object", "EventTriggerFloor"},
        {"MayorOffice", "Object", "Safe"},
        {"MovieTheater", "Agent", "Clerk"},
        {"MusicHall", "Object", "Chair2"},
        {"PodiumPark", "Object", "EventTriggerFloor"},
        {"Shop", "Agent", "Shopkeeper"},
    };
    forEachChunk([&](const ChunkData& chunk, const ChunkSurvey& survey) {
        for (const auto& [kind, type, name] : needs) {
            // The rule binds each chunk of the kind, not just one of them. Kinds with several
            // rows, such as MayorOffice, must satisfy them all.
            EXPECT_FALSE(chunk.description == kind && survey.all(type, name).empty()) << name;
        }
        if (oneOf(chunk.shape, {13, 20})) {
            EXPECT_EQ(survey.all("Object", "BridgeObject").size(), 1);
            // Works in both directions: shape 20 must have NS in its name, and shape 13 must not.
            EXPECT_EQ(contains(chunk.chunkName, "NS"), chunk.shape == 20);
        }
    });
}

// A counter takes for its attendant an owner standing within 0.74 units, which on the tile grid is the next tile
// along a row or a column; a shopkeeper any farther back can never be served across it.
TEST(ChunkLibrary, AShopkeeperStandsRightBehindTheCounter) {
    forEachChunk([](const ChunkData&, const ChunkSurvey& survey) {
        const List<Shared<SpawnerBasic>> counters = survey.all("Object", "Counter");
        if (counters.empty()) {
            return;
        }
        for (const auto& keeper : survey.all("Agent", "Shopkeeper")) {
            const Spot spot = survey.spotOf(*keeper);
            const bool attends = counters.any([&](const auto& counter) {
                const Spot apart = survey.spotOf(*counter) - spot;
                // The sum is 1 for the four direct neighbours alone. A diagonal tile gives 1 + 1 =
                // 2 and is rejected, as it lies about 0.91 units away with tiles of 0.64.
                return std::abs(apart.x) + std::abs(apart.y) == 1;
            });
            EXPECT_TRUE(attends) << "no counter beside " << where(survey, *keeper);
        }
    });
}

/// One of the two big maps, which stand with their centre on (50.88, 50.88).
class BigMap : public ChunkSurvey {
public:
    BigMap(const std::string& name, int width) : ChunkSurvey(readBuiltInChunk(name), width, 64) {}

    Spot spotAt(Vec2 position) const {
        // A tile is 0.64 units, and tile 80 lands on the middle column; 48 is 80 less half the
        // height of 64. On the map 64 wide, (50, 40.5) rounds to tiles 78 and 63 and so gives spot
        // {30, 15}.
        return {roundToInt(position.x / 0.64f) - 80 + tiles.width() / 2, roundToInt(position.y / 0.64f) - 48};
    }
    // With expected set to false the test is reversed, and each position must be out of reach.
    void expectReached(const Grid<int>& reached, const List<Vec2>& positions, bool expected = true) const {
        for (const Vec2 position : positions) {
            const Spot spot = spotAt(position);
            EXPECT_EQ(reached(spot.x, spot.y) != 0, expected) << position.x << ", " << position.y;
        }
    }
    // Stops at doors and obstacles as well as walls, so two places joined just by a door are in
    // different rooms here, although a walk may still connect them.
    Grid<int> room(Vec2 position) const {
        return flood(spotAt(position), [](const Tile& tile) { return !tile.wall && !tile.door && !tile.obstacle; });
    }
};

TEST(BigMaps, TheHomeBaseHasRoomForEveryResident) {
    const BigMap base("HomeBase", 96);
    const Vec2 players(51.52f, 51.52f);
    const Vec2 fromTutorial(58.62f, 32.92f);
    const Vec2 beforeLeader(44.2f, 33.28f);
    // Starts from a position inside the base, not from the corner as the city chunks do.
    expectEverythingReachable(base, base.spotAt(players));
    base.expectReached(
        base.room(players),
        {{52.52f, 52.52f}, {46.08f, 52.83f}, {45.9f, 61.6f},   {58.88f, 46.19f}, {43.72f, 47.11f}, {49.11f, 52.72f},
         {65.47f, 61.24f}, {41.8f, 47.1f},   {66.79f, 61.05f}, {65.02f, 61.13f}, {59.53f, 52.24f}, {59.53f, 54.76f},
         {66.79f, 60.23f}, {57.68f, 49.72f}, {59.5f, 43.5f},   {64.96f, 60.23f}, {44.02f, 46},     {59.74f, 48.66f},
         {59.74f, 49.7f},  {42.32f, 50.61f}, {44, 52},         {46, 45},         {66.31f, 61.32f}, {48.06f, 46.97f},
         {47.56f, 47.45f}, {58.88f, 47.36f}, {60.8f, 43.5f},   {62.11f, 43.5f},  {55.68f, 42.86f}, beforeLeader});
    // A recruit cannot miss the door that starts the leader's speech.
    base.expectReached(base.room(fromTutorial), {beforeLeader}, false);
    // Read together with the check above: there is a way to the leader, but it leads through
    // something that bounds a room.
    base.expectReached(base.walk(base.spotAt(fromTutorial)), {beforeLeader});
}

TEST(BigMaps, TheTutorialKeepsItsLessonsApartAndInOrder) {
    const BigMap map("Tutorial", 64);
    // Each row lists positions that must share one room, and no two rows may share one. Later
    // checks pick rows by index, so their order matters.
    const List<Vec2> stages[] = {
        {{56.3f, 31.6f}, {56.4f, 36.2f}, {56.4f, 37.5f}, {55.5f, 38.6f}, {55.5f, 40.5f}, {55.3f, 32.8f}},
        {{50, 40.5f}, {48.4f, 40.5f}},
        {{44, 40.5f}, {38, 40.5f}, {36, 49.3f}},
        {{32.4f, 53}, {32.1f, 55.9f}, {36, 50.6f}},
        {{41.7f, 61.6f}},
        {{47.4f, 61.7f}, {47, 62}, {48, 62}, {43.4f, 62.9f}, {47.3f, 66.2f}, {43.4f, 70.4f}},
    };
    for (const List<Vec2>& stage : stages) {
        const Grid<int> room = map.room(stage.first());
        for (const List<Vec2>& other : stages) {
            // Compares addresses to tell whether both loops are on the same row. This works
            // because both take references into one array; a copy in either loop would make it
            // false throughout.
            map.expectReached(room, other, &other == &stage);
        }
    }
    // Only the wall that the bypasser is for parts the two halves.
    map.expectReached(map.walk(map.spotAt(stages[0].first())), stages[2]);
    const Grid<int> north = map.walk(map.spotAt(stages[3].first()));
    map.expectReached(north, stages[2], false);
    // These two must be reachable from the fourth stage onward, on the far side of the wall that
    // cuts it off from the third.
    EXPECT_TRUE(besideAny(north, map.spotOf(*map.all("Object", "Generator").first())));
    EXPECT_TRUE(besideAny(north, map.spotOf(*map.all("Object", "Elevator").first())));
    EXPECT_EQ(map.all("Agent", "ResistanceLeader").size(), 2);
    EXPECT_EQ(map.all("Agent", "Bouncer").size(), 1);
    EXPECT_EQ(map.all("Agent", "Shopkeeper").size(), 1);
}

}  // namespace
}  // namespace gorvanth
