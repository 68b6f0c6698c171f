// What a player's reach chooses, and when the interact key starts something, in the running game.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/interactions/interaction_targets.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "hud/world_space_gui.h"
#include "items/inv_database.h"
#include "items/item.h"
#include "support/game_test.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Drives a player's reach through real frames and posted key events, then reads what the
// interaction helper chose, started or ended. Tests place agents and objects, let enough frames
// pass for the trigger list and the choice to settle, and only then press a key or compare. Where
// the player's surroundings or traits change in place, a refresh mark followed by 12 frames brings
// a new choice. Other tests call the helper's rule methods directly, with one condition changed at
// a time.
class InteractionRangeTest : public GameTest {
protected:
    void holdKey(engine::Key which, Duration duration) {
        engine::Input::post(engine::KeyEvent{.key = which, .down = true});
        // The key stays down for the whole duration; the three frames after the release let the
        // game see it before the test goes on.
        runFor(duration);
        engine::Input::post(engine::KeyEvent{.key = which, .down = false});
        runFrames(3);
    }

    void pressInteract() {
        engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = true});
        // Frames must pass between press and release so the game sees the key down, and again
        // afterwards so that a second call counts as a new press.
        runFrames(3);
        engine::Input::post(engine::KeyEvent{.key = engine::Key::E, .down = false});
        runFrames(3);
    }

    static Ref<Agent> chosenAgent(const Ref<Agent>& player) {
        // The choice can also be a door, a counter or nothing; those give an empty reference, so
        // callers can compare the result with an agent without checking first.
        const Ref<Node> chosen = player->interactionHelper->closestObject;
        return chosen && reach::isAgentSprite(chosen) ? reach::agentOf(chosen) : Ref<Agent>();
    }
};

TEST_F(InteractionRangeTest, AFollowerNearbyGivesWayToAShopkeeperFartherOffAndIsChosenWhenAlone) {
    const Ref<Agent> player = startInArena("Soldier");
    // The follower stands at 0.45 and the shopkeeper at 0.75, so a choice by distance alone would
    // pick the follower and fail the test.
    const Ref<Agent> follower = spawnAgent("Hobo", at(0.45F));
    follower->SetEmployer(player);
    const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", at(0, 0.75F));
    place(player, at(0));
    runFrames(20);
    InteractionHelper& reach = *player->interactionHelper;
    ASSERT_TRUE(reach.TriggerList.contains(follower->objectSprite->node()));
    EXPECT_EQ(chosenAgent(player), shopkeeper) << "the shopkeeper outranks the follower at any distance";

    place(shopkeeper, at(0, 8));
    runFrames(20);
    EXPECT_FALSE(reach.TriggerList.contains(shopkeeper->objectSprite->node())) << "pruned beyond 2 units";
    // The shopkeeper is gone from the list, but the choice is made again only once a refresh mark
    // has aged, which 12 frames cover.
    reach.RefreshMe();
    runFrames(12);
    EXPECT_EQ(chosenAgent(player), follower) << "with no one else in reach, the follower is chosen";
}

TEST_F(InteractionRangeTest, TheNearerOfTwoItemsIsPickedUpFirst) {
    const Ref<Agent> player = startInArena("Soldier");
    // The banana is 1.2 away and the knife about 0.57 (0.4 along each axis). The farther item is
    // spawned first, so picking by order of arrival would fail.
    const Ref<Item> far = spawnItem("Banana", at(0, 1.2F));
    const Ref<Item> near = spawnItem("Knife", at(0.4F, 0.4F));
    place(player, at(0));
    runFrames(20);
    ASSERT_TRUE(player->interactionHelper->closestItem);
    EXPECT_EQ(reach::itemOf(player->interactionHelper->closestItem), near);
    pressInteract();
    EXPECT_TRUE(player->inventory->HasItem("Knife"));
    EXPECT_FALSE(player->inventory->HasItem("Banana"));
    // The banana must still exist in the world; missing from the inventory alone would not show
    // that.
    EXPECT_TRUE(far);
}

TEST_F(InteractionRangeTest, APlayerWhoCannotInteractOnlyTalksAndDoesNotOpenADoor) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = spawnObject("Door", at(0, 1)).as<Door>();
    ASSERT_TRUE(door);
    place(player, at(0, 0.2F));
    runFrames(20);
    player->statusEffects->AddTrait("CantInteract");
    pressInteract();
    EXPECT_FALSE(door->open());
    EXPECT_FALSE(player->interactionHelper->interactionObject);

    player->statusEffects->RemoveTrait("CantInteract");
    // The player has not moved since the trait was removed, so a refresh mark and 12 frames give
    // the reach the chance to choose again before the key is pressed.
    player->interactionHelper->RefreshMe();
    runFrames(12);
    pressInteract();
    EXPECT_TRUE(door->open()) << "without the trait the key opens it";
}

TEST_F(InteractionRangeTest, LeavingAllGivesUpOnAnEntryThatMayNotLeaveYet) {
    const Ref<Agent> player = startInArena("Soldier");
    spawnItem("Banana", at(0, 0.5F));
    place(player, at(0));
    runFrames(20);
    InteractionHelper& reach = *player->interactionHelper;
    ASSERT_EQ(reach.TriggerList.size(), 1);
    // The banana is not a door, so it has to stay while this flag is set. Getting past the next
    // call also shows that clearing the reach ends even when an entry refuses to leave, instead of
    // looping until the list is empty.
    reach.justStartedInteracting = true;
    reach.ExitRangeAll();
    EXPECT_EQ(reach.TriggerList.size(), 1) << "only doors leave in the frame an interaction starts";
    reach.justStartedInteracting = false;
    reach.ExitRangeAll();
    EXPECT_TRUE(reach.TriggerList.empty());
}

TEST_F(InteractionRangeTest, NobodyTalksToTheDeadTheChallengedOrThoseWhoCannotUnderstandThem) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> hobo = spawnAgent("Hobo", at(1));
    InteractionHelper& reach = *player->interactionHelper;
    // The baseline: with nothing changed the talk is allowed, so each refusal below comes from the
    // one condition just set.
    EXPECT_TRUE(reach.CanInteractWithAgent(hobo));
    player->statusEffects->AddTrait("CantSpeakEnglish");
    EXPECT_FALSE(reach.CanInteractWithAgent(hobo)) << "someone who cannot be understood";
    EXPECT_TRUE(reach.mayHighlightAgent(hobo)) << "is still highlighted";
    // Each condition is undone before the next is tried; death comes last and is not undone.
    player->statusEffects->RemoveTrait("CantSpeakEnglish");
    hobo->challengedToFight = 1;
    EXPECT_FALSE(reach.CanInteractWithAgent(hobo));
    hobo->challengedToFight = 0;
    hobo->setDead(true);
    EXPECT_FALSE(reach.CanInteractWithAgent(hobo));
    EXPECT_FALSE(reach.mayHighlightAgent(hobo));
}

TEST_F(InteractionRangeTest, ABigAgentIsHeldBackInADoorwayBetweenWallsButASmallOneWalksThrough) {
    const Ref<Agent> player = startInArena("Soldier");
    const Vec2 doorway = at(0, 3);
    // One wall tile on each side of the doorway, so that the door is the gap between them.
    for (const float side : {-1.0F, 1.0F}) {
        const Vec2 wall = doorway + Vec2(side * kTileSize, 0);
        gc->tileInfo->BuildWallTileAtPosition(wall.x, wall.y, wallMaterialType::Normal);
    }
    const Ref<Door> door = spawnObject("Door", doorway, "S").as<Door>();
    ASSERT_TRUE(door);
    // Opened beforehand, so that whatever holds the player back is the size of the collider and
    // not a closed door.
    door->OpenDoor(player);
    runFrames(5);
    ASSERT_TRUE(door->open());

    player->statusEffects->AddTrait("BigCollider");
    // Starts 0.9 north of the door and walks south, towards smaller y. The big player must still
    // be more than 0.3 north after a second; the small one, from the same spot, must end up south
    // of the door.
    place(player, doorway + Vec2(0, 0.9F));
    runFrames(10);
    holdKey(engine::Key::S, 1s);
    EXPECT_EQ(player->doorStuck, 1) << "marked as north of the door";
    EXPECT_GT(player->node()->position().y, doorway.y + 0.3F) << "not squeezed through the frame";

    player->statusEffects->RemoveTrait("BigCollider");
    place(player, doorway + Vec2(0, 0.9F));
    runFrames(10);
    holdKey(engine::Key::S, 1s);
    EXPECT_LT(player->node()->position().y, doorway.y) << "a small agent walks through";
}

TEST_F(InteractionRangeTest, AStayInTheReachRecomputesTheChoiceOnlyOnceTheRefreshMarkIsNineFramesOld) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> hobo = spawnAgent("Hobo", at(1));
    place(player, at(0));
    runFrames(20);
    InteractionHelper& reach = *player->interactionHelper;
    ASSERT_EQ(chosenAgent(player), hobo);
    // The mark starts the count, and emptying the choice by hand makes a recomputation visible: it
    // must still be empty after 8 frames and be filled again by the tenth.
    reach.RefreshMe();
    reach.closestObject = {};
    runFrames(8);
    EXPECT_FALSE(reach.closestObject) << "the stays within 8 frames of the mark leave the choice alone";
    runFrames(2);
    EXPECT_EQ(chosenAgent(player), hobo) << "a later stay chooses again";
}

TEST_F(InteractionRangeTest, TheOneBehindACounterServesAcrossItOnlyWhenStandingCloseToIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> counter = spawnObject("Counter", at(0, 2));
    const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", at(0, 4));
    ASSERT_TRUE(counter);
    counter->counterAgent = shopkeeper;
    InteractionHelper& reach = *player->interactionHelper;
    const Ref<Node> sprite = counter->objectSprite->node();
    // The two gaps bracket the limit: 0.83 from the counter still serves and 0.85 no longer does.
    for (const auto& [gap, serves] : {std::pair{0.83F, true}, std::pair{0.85F, false}}) {
        // Measured from where the counter stands and not from the spawn point, since a small shift
        // would swallow the 0.02 between the two cases.
        place(shopkeeper, counter->tr->position().xy() + Vec2(0, gap));
        EXPECT_EQ(reach.canInteractCounter(sprite), serves) << gap << " from the counter";
    }
    // Well inside the limit, so distance plays no part in the checks that follow.
    place(shopkeeper, counter->tr->position().xy() + Vec2(0, 0.5F));
    shopkeeper->setEnabled(false);
    EXPECT_TRUE(reach.canInteractCounter(sprite)) << "across a counter the talk rules alone decide";
    EXPECT_FALSE(reach.CanInteractWithAgent(shopkeeper)) << "face to face the other one must be in play";
    // Put back in play first, so that the challenge is the only reason left for a refusal.
    shopkeeper->setEnabled(true);
    shopkeeper->challengedToFight = 1;
    EXPECT_FALSE(reach.canInteractCounter(sprite)) << "nobody serves while challenged to a fight";
}

TEST_F(InteractionRangeTest, ATalkFromAfarEndsOnlyOnceThePlayerIsThirtyAwayAlongAnAxis) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> hobo = spawnAgent("Hobo", at(1));
    hobo->InteractFar(player);
    InteractionHelper& reach = *player->interactionHelper;
    ASSERT_TRUE(reach.interactingFar);
    EXPECT_TRUE(hobo->buttons.empty()) << "an ordinary person offers nothing from afar";
    const Vec2 from = hobo->tr->position().xy();
    // 29 along both axes is about 41 in a straight line, so this holds only because each axis is
    // compared with 30 by itself. The next place, 31 along one axis, ends the talk.
    place(player, from + Vec2(29, 29));
    runFrames(3);
    EXPECT_EQ(hobo->interactingAgent, player) << "29 along each axis is still in hold";
    place(player, from + Vec2(31, 0));
    runFrames(3);
    EXPECT_FALSE(hobo->interactingAgent);
    EXPECT_FALSE(reach.interactionObject);
}

TEST_F(InteractionRangeTest, TheKeyAtACounterTalksToTheOneBehindItUntilThePlayerStepsAway) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> counter = spawnObject("Counter", at(0, 1));
    const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", at(0, 3));
    ASSERT_TRUE(counter);
    // 0.6 is inside the distance at which the one behind a counter still serves.
    const Vec2 behind = counter->tr->position().xy() + Vec2(0, 0.6F);
    place(shopkeeper, behind);
    counter->counterAgent = shopkeeper;
    place(player, at(0));
    // The agent was linked to the counter and the player placed without a key press, so the choice
    // is given time to settle before it is checked.
    player->interactionHelper->RefreshMe();
    runFrames(12);
    InteractionHelper& reach = *player->interactionHelper;
    ASSERT_EQ(reach.closestObject, counter->objectSprite->node()) << "the counter outranks the one behind it";
    pressInteract();
    ASSERT_EQ(shopkeeper->interactingAgent, player);
    EXPECT_TRUE(reach.interactingCounter);
    EXPECT_EQ(reach.interactionAgent, shopkeeper);
    EXPECT_TRUE(player->worldSpaceGUI->openedObjectButtons);

    // The range is measured from the object being interacted with, here the counter's sprite, and
    // not from the shopkeeper behind it.
    const Vec2 target = reach.interactionObject->position().xy();
    // 1.0 and 1.55 make about 1.84 in a straight line, yet the talk holds because neither axis
    // passes 1.6. The later place, 1.65 along y alone, ends it.
    place(player, target - Vec2(1.0F, 1.55F));
    runFrames(3);
    EXPECT_EQ(shopkeeper->interactingAgent, player) << "within 1.6 along each axis the talk holds";
    place(player, target - Vec2(0, 1.65F));
    runFrames(3);
    EXPECT_FALSE(shopkeeper->interactingAgent);
    EXPECT_FALSE(reach.interactingCounter);
}

TEST_F(InteractionRangeTest, AMindControllersKeyOpensTheDoorBesideEachAgentItControls) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Door> door = spawnObject("Door", at(5, 5)).as<Door>();
    const Ref<Door> farDoor = spawnObject("Door", at(-5, 5)).as<Door>();
    ASSERT_TRUE(door && farDoor);
    const Ref<Agent> hobo = spawnAgent("Hobo", at(5, 4));
    // Each agent is put 0.4 south of its own door, far from the player, so a door that opens was
    // opened through the agent.
    place(hobo, door->tr->position().xy() - Vec2(0, 0.4F));
    const Ref<Agent> prisoner = spawnAgent("Hobo", at(-5, 4));
    place(prisoner, farDoor->tr->position().xy() - Vec2(0, 0.4F));
    // The two agents are set up alike except for this field, which makes it the reason that the
    // second door stays shut.
    prisoner->prisoner = 1;
    // Control is recorded on both sides: a flag on the player and a link back to the player on
    // each agent.
    player->mindControlling = true;
    hobo->mindControlAgent = player;
    prisoner->mindControlAgent = player;
    ASSERT_TRUE(player->interactionHelper->TriggerList.empty()) << "the key works with nothing in reach";
    pressInteract();
    EXPECT_TRUE(door->open()) << "the controlled agent uses the door beside it";
    EXPECT_FALSE(farDoor->open()) << "a controlled prisoner does not";
}

TEST_F(InteractionRangeTest, AnItemThatWillNotFitIsChosenOnlyUntilSomeoneToTalkToComesIntoReach) {
    const Ref<Agent> player = startInArena("Soldier");
    fillInventory(player);
    // Both checks are needed: no slot is free in general, and there is no room for this item in
    // particular.
    ASSERT_FALSE(player->inventory->hasEmptySlot());
    const Ref<Item> item = spawnItem("Lockpick", at(0.5F));
    ASSERT_FALSE(player->inventory->hasEmptySlotForItem(item->invItem));
    place(player, at(0));
    player->interactionHelper->RefreshMe();
    runFrames(12);
    InteractionHelper& reach = *player->interactionHelper;
    ASSERT_TRUE(reach.closestItem) << "with nothing better known the item is chosen";
    EXPECT_EQ(reach::itemOf(reach.closestItem), item);

    const Ref<Agent> hobo = spawnAgent("Hobo", at(0, 1));
    // No refresh mark is set here, so the hobo's arrival in reach has to bring about the new
    // choice.
    place(player, at(0));
    runFrames(12);
    EXPECT_EQ(chosenAgent(player), hobo);
    EXPECT_FALSE(reach.closestItem) << "someone to talk to drops an item that will not fit";

    // Takes one Rock out so that the lockpick fits. The chosen item and the chosen agent are held
    // in separate fields, so both can then be set at once.
    player->inventory->DestroyItem(player->inventory->FindItem("Rock"));
    reach.RefreshMe();
    runFrames(12);
    EXPECT_EQ(reach::itemOf(reach.closestItem), item) << "one that fits is chosen beside the talk";
    EXPECT_EQ(chosenAgent(player), hobo);
}

}  // namespace
}  // namespace gorvanth
