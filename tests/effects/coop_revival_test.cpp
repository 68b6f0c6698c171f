// Death, ghosts and revival with two players on one screen, and when a death ends the run.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "hud/quests/quest_notification.h"
#include "hud/world_space_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/exit_point.h"
#include "level/load_level.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "world/objects/object_button.h"

namespace gorvanth {
namespace {

// The sizes are chosen so the split is easy to read: the survivor stands at 80 health, pays half,
// and both end at 40.
TEST_F(GameTest, AKilledPartnerSpillsItsThingsTurnsGhostAndIsRevivedForHalfTheHealthOfTheOther) {
    const Ref<Agent> one = startInArena("Soldier", {.players = 2});
    ASSERT_EQ(gc->playerAgentList.size(), 2);
    // The size check above stops the test before this index could run past the list.
    const Ref<Agent> two = gc->playerAgentList[1];
    place(two, at(1));
    give(two, "Banana", 3);
    runFrames(3);

    two->statusEffects->ChangeHealth(-200);
    // No frame runs between the blow and these checks, so ChangeHealth has to settle the death and
    // empty the inventory before it returns.
    EXPECT_TRUE(two->dead());
    EXPECT_FALSE(two->inventory->FindItem("Banana")) << "the things leave the body";
    runFor(0.5s);
    EXPECT_TRUE(findAllOfType<Item>().any([](Ref<Item> item) {
        return item->invItem && item->invItem->invItemName == "Banana";
    })) << "and lie on the floor";
    EXPECT_FALSE(two->ghost);
    // With the 0.5 seconds already run this makes 2.2 since the death, so the two checks on the
    // ghost stand on either side of the two-second mark.
    runFor(1.7s);
    EXPECT_TRUE(two->ghost) << "a ghost two seconds after death";

    one->health = 80;
    place(one, at(0));
    runFrames(3);
    two->Interact(one);
    runFor(0.5s);
    WorldSpaceGUI& bubble = *one->worldSpaceGUI;
    // PressedButton counts from one, so the loop stores i + 1, and 0 is left to mean that no
    // revival button was found.
    int button = 0;
    for (int i = 0; i < bubble.ObjectButtonList.size(); ++i) {
        if (bubble.ObjectButtonList[i]->buttonName == "ReviveTakeHealth") {
            button = i + 1;
        }
    }
    ASSERT_GT(button, 0) << "a partner's ghost offers a revival for health";
    bubble.PressedButton(button);
    runFor(1s);
    EXPECT_FALSE(two->ghost);
    EXPECT_FALSE(two->dead());
    EXPECT_EQ(two->health, 40);
    EXPECT_EQ(one->health, 40);
}

TEST_F(GameTest, APartnerWhoDiesAfterTheOtherHasLeftFollowsItOutOfTheFloor) {
    const Ref<Agent> first = startGame({.players = 2});
    const Ref<Agent> second = gc->playerAgent2;
    ASSERT_TRUE(second);
    // The loop walks a copy, so completing a quest may change mainQuestList without upsetting the
    // iteration.
    for (const Shared<Quest> quest : List(gc->quests->mainQuestList)) {
        gc->quests->CompleteQuest(first, quest);
    }
    runFor(3s);
    gc->exitPoint->TryToExit(first);
    runFor(1.2s);
    ASSERT_TRUE(first->finishedLevelImmediate);

    second->statusEffects->ChangeHealth(-200);
    // The first partner is already out, so the second one's death has to mark it as finished in
    // the same call; no frame runs before these flags are read.
    EXPECT_TRUE(second->dead());
    EXPECT_TRUE(second->finishedLevelImmediate);
    EXPECT_TRUE(second->finishedLevel);
    EXPECT_TRUE(second->stopTime);
    EXPECT_FALSE(gc->questNotification->gameIsOver);
    // Longer than the two seconds a ghost takes to appear, so its absence here means that none is
    // coming.
    runFor(2.5s);
    EXPECT_FALSE(second->ghost) << "it has left with its partner";
    EXPECT_FALSE(second->fakeDead);
    leaveStatsScreens();
    ASSERT_TRUE(runUntil([] { return gc->loadLevel->switchingLevel; }, 10s));
}

TEST_F(GameTest, WhenTheLastLivingPartnerDiesTheGhostBurstsAndTheRunIsOver) {
    const Ref<Agent> first = startInArena("Soldier", {.players = 2});
    const Ref<Agent> second = gc->playerAgent2;
    place(second, at(2));
    runFrames(3);
    second->statusEffects->ChangeHealth(-200);
    runFor(2.5s);
    ASSERT_TRUE(second->ghost);

    // The first player dies only once the second is a ghost, which leaves nobody alive to revive
    // either of them.
    first->statusEffects->ChangeHealth(-200);
    EXPECT_TRUE(second->gibbed) << "the ghost bursts";
    EXPECT_TRUE(first->stopTime);
    EXPECT_TRUE(second->stopTime);
    ASSERT_TRUE(runUntil([] { return gc->questNotification->gameIsOver; }, 5s));
    runFor(2.5s);
    EXPECT_FALSE(first->ghost) << "nobody is left to bring a ghost back";
}

}  // namespace
}  // namespace gorvanth
