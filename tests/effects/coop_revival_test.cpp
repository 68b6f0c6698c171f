// Death and revival with two players on one screen.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "hud/world_space_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "support/game_test.h"
#include "world/objects/object_button.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, AKilledPartnerSpillsItsThingsTurnsGhostAndIsRevivedForHalfTheHealthOfTheOther) {
    const Ref<Agent> one = startInArena("Soldier", {.players = 2});
    ASSERT_EQ(gc->playerAgentList.size(), 2);
    const Ref<Agent> two = gc->playerAgentList[1];
    place(two, at(1));
    give(two, "Banana", 3);
    runFrames(3);

    two->statusEffects->ChangeHealth(-200);
    EXPECT_TRUE(two->dead());
    EXPECT_FALSE(two->inventory->FindItem("Banana")) << "the things leave the body";
    runFor(0.5s);
    EXPECT_TRUE(findAllOfType<Item>().any([](Ref<Item> item) {
        return item->invItem && item->invItem->invItemName == "Banana";
    })) << "and lie on the floor";
    EXPECT_FALSE(two->ghost);
    runFor(1.7s);
    EXPECT_TRUE(two->ghost) << "a ghost two seconds after death";

    one->health = 80;
    place(one, at(0));
    runFrames(3);
    two->Interact(one);
    runFor(0.5s);
    WorldSpaceGUI& bubble = *one->worldSpaceGUI;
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

}  // namespace
}  // namespace gorvanth
