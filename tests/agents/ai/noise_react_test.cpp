// What a listener decides when it hears a noise it cannot see the source of.
#include "agents/ai/goals/noise_react_goal.h"
#include "agents/ai/noise.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "goals_fixture.h"
#include "level/spawner_main.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

using NoiseReactTest = GoalsTest;

bool plans(const Shared<Goal>& goal, std::string_view step) {
    return goal->SubGoals.any([&](const Shared<Goal>& each) { return each->goalName == step; });
}

TEST_F(NoiseReactTest, ALoudNoiseCallsOverTheFreeAndOthersStillLookOutForAFriendItsMakerHit) {
    const Ref<Agent> culprit = startInArena();
    place(culprit, at(6, 0));
    // A wall between the listener and the noise, so that nobody sees where it came from.
    for (int y = -4; y <= 4; ++y) {
        const Vec2 wall = at(0, static_cast<float>(y));
        gc->tileInfo->BuildWallTileAtPosition(wall.x, wall.y, wallMaterialType::Normal);
    }
    const Ref<Agent> listener = spawnAgent("Worker", at(-3, 0));
    const Ref<Agent> friendOfIt = spawnAgent("Worker", at(-5, 2));
    listener->relationships->SetRel(friendOfIt, "Aligned");
    const Vec2 where = at(3, 0);
    ASSERT_FALSE(gc->tileInfo->GetTileData(where)->arenaFloor);

    struct Case {
        const char* who;
        int modVigilant;
        bool arenaBattler;
        bool friendHit;
        bool goesToLook;
    };
    const Case cases[] = {
        {"free to go", 0, false, false, true},
        {"an arena fighter, whose friend was hit", 1, true, true, true},
        {"an arena fighter, whose friend was not hit", 1, true, false, false},
    };
    for (const Case& row : cases) {
        listener->modVigilant = row.modVigilant;
        listener->modToughness = 1;
        listener->arenaBattler = row.arenaBattler;
        const Ref<Noise> noise = gc->spawnerMain->SpawnNoise(Vec3(where, 0), 3, {}, "", {.searchAgentSource = culprit});
        ASSERT_TRUE(noise);
        auto reaction = assign(listener, makeShared<GoalNoiseReact>());
        reaction->noise = noise;
        reaction->noisePosition = Vec3(where, 0);
        runFrames(kFramesPerTick);
        // A blow is "just" for a moment: set it in the tick that hears the noise.
        friendOfIt->justHitByAgent = row.friendHit ? culprit : Ref<Agent>();
        reaction->Process();
        EXPECT_EQ(plans(reaction, "Curious"), row.goesToLook) << row.who;
        EXPECT_TRUE(plans(reaction, "RotateToPosition")) << row.who << " turns toward the noise";
        reaction->Terminate();
    }
}

}  // namespace
}  // namespace gorvanth
