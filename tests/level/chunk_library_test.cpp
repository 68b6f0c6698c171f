#include "level/chunks/chunk_library.h"

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "level/chunk_survey.h"

namespace gorvanth {
namespace {

using Spot = ChunkSurvey::Spot;
using Tile = ChunkSurvey::Tile;
using testing::HasSubstr;

constexpr int kRim = 2;

bool isCanal(const ChunkData& chunk) {
    return chunk.shape >= 12 && chunk.shape <= 20;
}

std::string where(const ChunkSurvey& survey, const SpawnerBasic& element) {
    const Spot spot = survey.spotOf(element);
    return fmt::format("{} at {},{}", element.spawnerName, spot.x, spot.y);
}

/// Runs the check on every chunk that a city can hold.
void forEachChunk(const std::function<void(const ChunkData&, const ChunkSurvey&)>& check) {
    ASSERT_FALSE(builtInChunks().empty());
    for (const Shared<ChunkData>& chunk : builtInChunks()) {
        if (chunk->functionType.empty()) {
            SCOPED_TRACE(chunk->chunkName);
            check(*chunk, ChunkSurvey(chunk));
        }
    }
}

bool besideAny(const Grid<int>& marked, Spot spot) {
    return std::ranges::any_of(ChunkSurvey::kSteps, [&](Spot step) {
        const Spot next = spot + step;
        return marked.contains(next.x, next.y) && marked(next.x, next.y);
    });
}

void expectEverythingReachable(const ChunkSurvey& survey, Spot start) {
    const Grid<int> reached = survey.walk(start);
    const Grid<int> connected = survey.flood(start, [](const Tile& tile) { return !tile.wall; });
    for (int x = 0; x < reached.width(); x++) {
        for (int y = 0; y < reached.height(); y++) {
            const Tile tile = survey.at({x, y});
            EXPECT_TRUE(tile.wall || !tile.floor || connected(x, y)) << "a sealed room at " << x << "," << y;
        }
    }
    for (const auto& door : survey.all("Object", "Door")) {
        const Spot spot = survey.spotOf(*door);
        const Spot step = ChunkSurvey::stepOf(door->direction);
        EXPECT_TRUE(reached(spot.x + step.x, spot.y + step.y) && reached(spot.x - step.x, spot.y - step.y))
            << "blocked " << where(survey, *door);
    }
    for (const auto& agent : survey.all("Agent")) {
        const Spot spot = survey.spotOf(*agent);
        EXPECT_TRUE(reached(spot.x, spot.y)) << "shut in: " << where(survey, *agent);
    }
    for (const auto& object : survey.all("Object")) {
        if (object->important || oneOf(object->spawnerName, {"Computer", "ChestBasic", "Safe", "Elevator"})) {
            EXPECT_TRUE(besideAny(reached, survey.spotOf(*object))) << "out of reach: " << where(survey, *object);
        }
    }
}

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
    EXPECT_EQ(Vec2(front->myPosX, front->myPosY), Vec2(-32, 96));
    EXPECT_EQ(hut.all("Object", "Window")[0]->direction, "E");
    EXPECT_EQ(hut.all("Object", "Chair")[0]->direction, "E");
    EXPECT_EQ(hut.all("Object", "Table")[0]->ownedByID, 2);

    const auto cellDoor = hut.all("Object", "Door")[1];
    EXPECT_EQ(cellDoor->direction, "E");
    EXPECT_EQ(hut.at(hut.spotOf(*cellDoor)).prison, 1);
    const auto prisoner = hut.all("Agent", "Kidnapped")[0];
    EXPECT_EQ(hut.at(hut.spotOf(*prisoner)).prison, 1);
    EXPECT_EQ(prisoner->ownerID + prisoner->ownedByID, 0);

    const auto cop = hut.all("Agent", "Cop")[0];
    EXPECT_EQ(std::tuple(cop->ownerID, cop->protectsProperty), std::tuple(2, 1));
    EXPECT_EQ(std::tuple(cop->spawnChance, cop->spawnChance2, cop->spawnChance3), std::tuple(0, 0, 100));
    EXPECT_EQ(hut.all("Light").size(), 2);
    EXPECT_EQ(std::ranges::count_if(hut.tiles, &Tile::floor), 32);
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
        EXPECT_THAT([&] { parseChunk("Bad", text); }, testing::ThrowsMessage<engine::Error>(HasSubstr(message)));
    }
}

TEST(ChunkLibrary, ListsEveryFileOnceWithAPlainChunkFirst) {
    List<std::string> listed{"HoleChunk.chunk", "HomeBase.chunk", "Tutorial.chunk"};
    for (const Shared<ChunkData>& chunk : builtInChunks()) {
        listed.add(chunk->chunkName + ".chunk");
    }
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
                const Spot along{in.y, in.x};
                EXPECT_TRUE(survey.at(spot + along).wall && survey.at(spot - along).wall) << where(survey, *object);
                EXPECT_FALSE(survey.at(spot + in).wall || survey.at(spot - in).wall) << where(survey, *object);
                if (object->spawnerName == "Door" && survey.at(spot).prison != 0) {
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
                EXPECT_TRUE(survey.all("Object", partner).any([&](const auto& other) {
                    return other->extraVar == object->extraVar;
                })) << where(survey, *object);
            }
        }
        for (const auto& object : survey.all("Object")) {
            if (oneOf(object->spawnerName, {"SecurityCam", "Turret", "LaserEmitter", "FireSpewer", "Tube"})) {
                const Spot spot = survey.spotOf(*object);
                const auto wallAt = [&](Spot step) { return survey.at(spot + step).wall; };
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
        EXPECT_NE(chunk.spawnerList.any([](const auto& element) { return element->important; }), withoutMissions);
        for (const auto& object : survey.all("Object")) {
            const auto owns = [&](const auto& agent) {
                return agent->ownerID != 0 && agent->ownerID == object->ownedByID && agent->spawnChance == 100;
            };
            EXPECT_TRUE(!object->important || survey.all("Agent").any(owns)) << "unowned " << where(survey, *object);
        }
        EXPECT_NE(survey.all("Object", "SwitchBasic").size(), 1);
    });
}

TEST(ChunkLibrary, ElevatorsAndThePodiumHaveRoom) {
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

}  // namespace
}  // namespace gorvanth
