// Plays runs from the first floor to the fifteenth: each floor can be walked from its start to its exit, and nearly
// every one gets all the missions that its layout asks for. The runs are shared out among a few tests. Five runs in all
// by default; GORVANTH_FLOOR_SEEDS=50 gives the full sweep, and GORVANTH_FLOOR_REPORT names a file that each test adds
// its figures to.
#include <cstdlib>
#include <fstream>

#include "agents/agent.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/paths/path_finder.h"
#include "engine/paths/path_grid.h"
#include "level/exit_point.h"
#include "level/walkable_area.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr int kDefaultSeeds = 5;
constexpr int kRunGroups = 5;
constexpr int kLastGeneratedFloor = 15;
/// At most one floor in this many may fall short of its missions.
constexpr int kFloorsPerMissingMissions = 20;
/// The exit counts as reached from this many path nodes away: a tile and a half, beside the elevator's body.
constexpr int kExitReach = 3;

int seedsPerFloor() {
    const char* wanted = std::getenv("GORVANTH_FLOOR_SEEDS");
    return wanted != nullptr ? parseInt(wanted).value_or(kDefaultSeeds) : kDefaultSeeds;
}

/// Whether the exit can be walked to from the spot: a node within reach of the elevator is reached.
bool exitCanBeWalkedTo(Vec2 from) {
    const Shared<PathGrid> grid = PathFinder::active()->grid(0);
    const Vec2i exit = grid->nodeAt(gc->exitPoint->tr->position());
    const WalkableArea area = walkableFrom(*grid, from);
    for (int x = exit.x - kExitReach; x <= exit.x + kExitReach; x++) {
        for (int y = exit.y - kExitReach; y <= exit.y + kExitReach; y++) {
            if (grid->contains({x, y}) && area.reached(x, y) != 0) {
                return true;
            }
        }
    }
    return false;
}

/// A process plays one run, and its records outlive the scene; a test that plays several starts each afresh, as a
/// restart does.
void forgetTheLastRun() {
    if (gc && gc->sessionData) {
        gc->sessionData->ClearData();
        gc->sessionData->ClearNPCData();
        gc->sessionData->gotData = false;
        gc->sessionData->usedChunks.clear();
    }
}

/// The quest sheet's tooltip over a mission's target shows its name and description.
void expectNamedAndDescribed(Ref<PlayfieldObject> target) {
    std::string name;
    std::string description;
    if (const Ref<Agent> agent = target ? target.as<Agent>() : Ref<Agent>()) {
        name = agent->agentRealName;
        description = agent->description;
    } else if (const Ref<ObjectReal> object = target ? target.as<ObjectReal>() : Ref<ObjectReal>()) {
        name = object->objectRealRealName;
        description = object->description;
    } else {
        return;
    }
    EXPECT_FALSE(name.starts_with("E_") || description.starts_with("E_")) << name << ": " << description;
}

class FloorSweep : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(FloorSweep, EveryFloorOfARunCanBeWalkedAndGetsItsMissions) {
    const int group = GetParam();
    int floors = 0;
    int short_ = 0;
    List<std::string> shortFloors;
    Map<std::string, int> kinds;
    for (int seed = 1 + group; seed <= seedsPerFloor(); seed += kRunGroups) {
        const std::string name = fmt::format("sweep-{}", seed);
        forgetTheLastRun();
        Ref<Agent> player = startGame({.seed = name});
        for (int floor = 1; floor <= kLastGeneratedFloor; floor++) {
            SCOPED_TRACE(fmt::format("{} floor {}", name, floor));
            ASSERT_EQ(gc->sessionDataBig->curLevelEndless, floor);
            ASSERT_TRUE(runUntil([] { return !PathFinder::active()->isScanning(); }, 5s));
            ASSERT_TRUE(gc->exitPoint);
            EXPECT_TRUE(exitCanBeWalkedTo(player->tr->position())) << "no way to the exit";

            const Quests& quests = *gc->quests;
            floors++;
            if (quests.mainQuestList.size() < std::min(quests.totalQuests, quests.questTriesTotal)) {
                short_++;
                shortFloors.add(fmt::format("{}:{}", seed, floor));
            }
            for (const Shared<Quest>& quest : quests.mainQuestList) {
                kinds.getOrAdd(quest->questType)++;
                expectNamedAndDescribed(quest->questTarget1);
            }
            if (floor < kLastGeneratedFloor) {
                player = goToNextFloor();
            }
        }
    }
    EXPECT_LE(short_, floors / kFloorsPerMissingMissions) << "floors short of their missions";

    List<std::string> tally;
    for (const auto [kind, count] : kinds) {
        tally.add(fmt::format("{}={}", kind, count));
    }
    const std::string line = fmt::format("runs {} of {}: {} floors, {} short of missions ({}), {}", group + 1,
                                         kRunGroups, floors, short_, join(shortFloors, " "), join(tally, " "));
    RecordProperty("figures", line);
    if (const char* report = std::getenv("GORVANTH_FLOOR_REPORT")) {
        std::ofstream(report, std::ios::app) << line << '\n';
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, FloorSweep, testing::Range(0, kRunGroups),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Group{}", info.param); });

}  // namespace
}  // namespace gorvanth
