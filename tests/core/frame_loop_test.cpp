// The frame loop: what it walks, when it stands still, and how a failing step leaves the rest of a frame alone.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "core/game_controller.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, ADestroyedPlayerLeavesTheListsAFrameAfterTheLoopMeetsItButNotWhileTheLevelChangesOrStarts) {
    startInArena("Soldier", {.players = 4});
    // A player does not take itself off the lists when it goes; the loop does, unless it stands still.
    for (bool GameController::* const standStill :
         {&GameController::levelTransitioning, &GameController::offlineGameStarting}) {
        const Ref<Agent> gone = gc->playerAgentList.last();
        ASSERT_TRUE(gc->agentList.contains(gone));
        destroy(gone->node());

        (*gc).*standStill = true;
        runFrames(5);
        EXPECT_TRUE(gc->agentList.contains(gone));
        EXPECT_TRUE(gc->playerAgentList.contains(gone));

        (*gc).*standStill = false;
        runFrames(3);
        EXPECT_FALSE(gc->agentList.contains(gone));
        EXPECT_FALSE(gc->playerAgentList.contains(gone));
    }
}

TEST_F(GameTest, AnAgentWhoseViewCannotBeJudgedCountsAsSeenAndGoesOnWithItsFrame) {
    startGame();
    runFor(2s);
    Ref<Agent> sleeper;
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent->isPlayer == 0 && !agent->objectAgent && !agent->brain->active && !agent->dead()) {
            sleeper = agent;
        }
    }
    ASSERT_TRUE(sleeper) << "far from the player, people sleep";
    ASSERT_FALSE(sleeper->onCamera);
    // Without its network component the sleeper's view cannot be judged, as for a body half torn down.
    const Ref<ObjectMultAgent> network = sleeper->oma;
    sleeper->oma = {};
    runFrames(2);
    sleeper->oma = network;
    // It counts as seen, and the culling goes on with it: its body is woken to be drawn.
    EXPECT_TRUE(sleeper->onCamera);
    EXPECT_TRUE(sleeper->wasOnCamera);
    EXPECT_TRUE(sleeper->onCameraOnce);
    // The other steps of those two frames missed the component too; those are not what this is about.
    resetGuards();
}

TEST_F(GameTest, AWreckagePieceThatCannotMoveIsStillDrawn) {
    startInArena();
    const Shared<InvItem> record = InvItem::Create("Wreckage", 1);
    record->LoadItemSprite("ChairWreckage1");
    const Ref<Item> piece =
        gc->spawnerMain->SpawnWreckage(Vec3(at(2), 0), record, Ref<PlayfieldObject>(), Ref<PlayfieldObject>(), false);
    ASSERT_TRUE(piece);
    runFrames(1);
    ASSERT_TRUE(gc->wreckageList.contains(piece));
    ASSERT_TRUE(piece->onCamera);

    piece->movement = {};
    piece->objectSprite->flashedOrDangerousThisFrame = true;
    runFrames(1);
    EXPECT_FALSE(piece->objectSprite->flashedOrDangerousThisFrame);
    EXPECT_TRUE(gc->wreckageList.contains(piece));
    expectGuards(1);
}

}  // namespace
}  // namespace gorvanth
