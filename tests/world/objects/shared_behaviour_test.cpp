// What every thing on the playfield shares besides hits and prices: the end of an interaction, emptied chests, the
// alarm that an enslavement raises and the keys that a lock uses up.
#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "hud/quests/quest_marker.h"
#include "hud/widgets/status_text.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Adds nothing to GameTest; it gives these tests a suite name of their own.
class SharedBehaviourTest : public GameTest {};

// Two chests are emptied in the same way, but only one is opened by a player. The untouched one is
// the control: being empty is not enough to make a chest go dark.
TEST_F(SharedBehaviourTest, AnEmptiedChestGoesDarkOnceSomeoneHasLookedInside) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> untouched = spawnObject("ChestBasic", at(-2, 3));
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(2, 3));
    for (const Ref<ObjectReal>& box : {untouched, chest}) {
        ASSERT_TRUE(box->chestReal && box->objectInvDatabase);
        box->objectInvDatabase->DestroyAllItems();
    }
    // HideChest is called directly here, without an interaction before it, and must leave the
    // chest open to highlighting.
    untouched->HideChest();
    EXPECT_FALSE(untouched->noHighlighting()) << "nobody has opened it";

    runFrames(2);
    // The marker has to exist at this point, or its absence at the end would prove nothing.
    ASSERT_TRUE(chest->nonQuestObjectMarker) << "a chest shows on the map";
    chest->Interact(player);
    // Ending the interaction is what turns the opened chest dark, with no frame in between; its
    // map marker goes in the frames that follow.
    chest->StopInteraction();
    EXPECT_TRUE(chest->noHighlighting());
    runFrames(2);
    EXPECT_FALSE(chest->nonQuestObjectMarker) << "and no longer once it is empty";
    EXPECT_EQ(chest->objectRealRealName,
              gc->nameDB->GetName("ChestBasic", "Object") + " " + gc->nameDB->GetName("Empty", "Object"));
    // The second name holds the same two words with a line break in place of the space.
    EXPECT_EQ(chest->objectRealRealName2,
              gc->nameDB->GetName("ChestBasic", "Object") + "\n" + gc->nameDB->GetName("Empty", "Object"));
}

// The laptop starts a timed operation on the dispenser. The first stop comes at 0.5 seconds,
// inside the guarded 0.8, and changes nothing; the second comes at 0.5 + 0.4 = 0.9 seconds and is
// obeyed.
TEST_F(SharedBehaviourTest, AStopAskedForInTheFirstFourFifthsOfASecondOfABarIsIgnored) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> dispenser = spawnObject("AmmoDispenser", at(0, 3));
    runFrames(3);
    ASSERT_TRUE(give(player, "Laptop")->TargetObject(dispenser, "Combine"));
    ASSERT_TRUE(player->isOperating());
    runFor(0.5s);
    dispenser->StopInteraction();
    EXPECT_EQ(dispenser->interactingAgent, player);
    EXPECT_TRUE(player->isOperating());
    runFor(0.4s);
    dispenser->StopInteraction();
    EXPECT_FALSE(dispenser->interactingAgent);
    EXPECT_FALSE(dispenser->someoneInteracting());
    // The dispenser lets go of its agent at once, but the player's own operation is only checked
    // after two more frames.
    runFrames(2);
    EXPECT_FALSE(player->isOperating());
}

// Three bystanders differ in one respect each: one is neutral and sees it, one sees it but is
// friendly, and one is neutral but has no line of sight. Only the first may end up with strikes.
TEST_F(SharedBehaviourTest, BystandersWhoSeeAnIllegalEnslavementAndWereNeutralTakeTwoStrikesAgainstTheEnslaver) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> slave = spawnAgent("Worker", at(1));
    const Ref<Agent> neutral = spawnAgent("Worker", at(-2));
    const Ref<Agent> friendly = spawnAgent("Worker", at(-2, 2));
    const Ref<Agent> looksAway = spawnAgent("Worker", at(-2, -2));
    friendly->relationships->SetRel(player, "Friendly");
    for (const Ref<Agent>& bystander : {neutral, friendly, looksAway}) {
        // With their brains off, the bystanders do not act on their own and disturb the strikes or
        // the line of sight set by hand below.
        bystander->SetBrainActive(false);
        // Strikes start from 0, so the 2 expected later is exactly what this one enslavement
        // added.
        bystander->relationships->SetStrikes(player, 0);
        const Shared<Relationship> record = bystander->relationships->GetRelationship(player);
        ASSERT_TRUE(record);
        record->hasLOS = bystander != looksAway;
    }
    ASSERT_EQ(neutral->relationships->GetRel(player), "Neutral");
    slave->EnslaveAnnoy(player, slave, false);
    EXPECT_EQ(neutral->relationships->GetRelationship(player)->relStrikes, 2);
    EXPECT_EQ(friendly->relationships->GetRelationship(player)->relStrikes, 0);
    EXPECT_EQ(looksAway->relationships->GetRelationship(player)->relStrikes, 0);

    // The strikes have annoyed the first witness; a fresh one sees a lawful enslavement all the same.
    EXPECT_EQ(neutral->relationships->GetRel(player), "Annoyed");
    // This witness spawns after the first enslavement and so has no share in it. Its strikes are
    // not reset, so the 2 below also relies on a new agent starting at 0.
    const Ref<Agent> another = spawnAgent("Worker", at(-3));
    another->SetBrainActive(false);
    another->relationships->GetRelationship(player)->hasLOS = true;
    slave->EnslaveAnnoy(player, slave, true);
    EXPECT_EQ(another->relationships->GetRelationship(player)->relStrikes, 2);
}

// DestroyKeyItem uses up at most one key per call. The calls run through the cases in order: no
// key fits, a floor key fits, a carried key fits, and again none fits.
TEST_F(SharedBehaviourTest, ALockUsesUpAKeyForItsChunkOrSectorFirstFromTheFloorThenFromAPocket) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> lock = spawnObject("Table", at(0, 3));
    lock->setStartingChunk(3);
    lock->setStartingSector(0);

    const Shared<InvItem> carried = give(player, "Key", 2);
    // Both the lock and the key have sector 0, so a plain comparison of sectors would wrongly
    // match them.
    carried->chunks = {5};
    carried->sectors = {0};
    lock->DestroyKeyItem("Key");
    EXPECT_EQ(carried->invItemCount, 2) << "a sector of 0 is no sector, and chunk 5 is not this one";

    // Now the carried stack fits chunk 3 as well, so both it and the key on the floor could be
    // used, and the order of the search decides.
    carried->chunks = {5, 3};
    const Ref<Item> lying = spawnItem("Key", at(-3, 0));
    lying->invItem->chunks = {3};
    lock->DestroyKeyItem("Key");
    EXPECT_TRUE(lying->destroyedForReal) << "the key on the floor goes first";
    EXPECT_EQ(carried->invItemCount, 2);

    // With the floor key gone the pocket is next: the stack drops from 2 to 1 and chunk 3 is
    // struck from its list. The remaining key is then for chunk 5 alone, which is why the last
    // call takes nothing.
    lock->DestroyKeyItem("Key");
    EXPECT_EQ(carried->invItemCount, 1);
    EXPECT_EQ(carried->chunks, List<int>{5}) << "it no longer opens this lock";
    lock->DestroyKeyItem("Key");
    EXPECT_EQ(carried->invItemCount, 1);
}

// A detonator's countdown shows its seconds over the door, one a second, and sets it off once they have run out.
TEST_F(SharedBehaviourTest, ADoorsCountdownShowsEachSecondLeftAndEndsWithTheBlast) {
    const Ref<Agent> player = startInArena("Soldier");
    // Collects the texts now floating over this one door. The controller's list may hold empty
    // entries, and texts of other objects, so both are passed over.
    const auto shown = [](Ref<ObjectReal> door) {
        List<std::string> texts;
        for (const Ref<StatusText> text : gc->statusTextList) {
            if (text && text->playfieldObject == Ref<PlayfieldObject>(door)) {
                texts.add(text->myText->text);
            }
        }
        return texts;
    };
    const Ref<Door> door = spawnObject("Door", at(0, 4), "N").as<Door>();
    runFrames(2);
    door->interactingAgent = player;
    door->PlaceDetonatorCountdown(player);
    ASSERT_EQ(door->timeCountdownClock, 10);
    List<std::string> seen;
    // Adds a text only if it is new, so a number still visible at the next look is not counted
    // twice and seen keeps the order of the countdown.
    const auto note = [&] {
        for (const std::string& text : shown(door)) {
            seen.addOnce(text);
        }
    };
    for (int second = 0; second < 3; ++second) {
        runFor(1s);
        note();
    }
    EXPECT_EQ(seen, (List<std::string>{"10", "9", "8"}));
    // A tick that comes while a cinematic plays changes nothing.
    gc->cinematic = true;
    door->TimeCountdown();
    gc->cinematic = false;
    // Three ticks have taken the clock from 10 to 7, and the tick during the cinematic must not
    // make it 6.
    EXPECT_EQ(door->timeCountdownClock, 7);
    // From 7 down to -1 are eight steps of one second, hence at most eight turns; the loop ends
    // sooner if the door is already being destroyed.
    for (int second = 0; second < 8 && !door->destroying; ++second) {
        runFor(1s);
        note();
    }
    // Ten different texts, "10" down to "1", have been shown over the whole countdown.
    EXPECT_EQ(seen.size(), 10) << join(seen, ",");
    EXPECT_EQ(seen.last(), "1") << "no zero is shown";
    EXPECT_EQ(door->timeCountdownClock, -1);
    EXPECT_TRUE(door->destroying) << "the clock ran out";
}

}  // namespace
}  // namespace gorvanth
