// The frame loop: what it walks, when it stands still, and how a failing step leaves the rest of a frame alone.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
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
