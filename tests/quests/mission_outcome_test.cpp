// Missions on a floor that plays: completing them pays out, failing them drops them, and the exit opens at the end.
#include <gtest/gtest.h>

#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "engine/ui/label.h"
#include "hud/quests/quest_marker.h"
#include "hud/quests/quest_marker_text.h"
#include "hud/quests/quest_notification.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/exit_point.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Each mission is played out on a running game: the test sets one up, then kills, frees or
// supplies somebody and reads the outcome, usually after some frames have passed. Setup goes
// through SetupQuestType, and the new mission is read back from unchangingQuestList, which still
// holds a mission after mainQuestList has dropped it. The tests hold their missions by shared
// pointer, so status, reason and player stay readable after the removal. What the exit allows
// follows from the missions still listed, so the tests that check it settle the floor's own
// missions as well.
class MissionTest : public GameTest {
protected:
    /// A mission with nobody to hand it in to, which player 1 takes on at once.
    static Shared<Quest> mission(std::string kind, Ref<PlayfieldObject> target) {
        // The empty second argument is the giver's place and the final false goes with it; the
        // tests of an offer pass a giver and true there, and their mission starts as NotAccepted
        // instead of Accepted.
        gc->quests->SetupQuestType(std::move(kind), {}, target, {}, {}, false);
        // Setup adds the new mission at the end of this list. On a floor that has missions of its
        // own, index 0 would be one of those.
        return gc->quests->unchangingQuestList[gc->quests->unchangingQuestList.size() - 1];
    }

    /// Someone on the floor whom no mission involves yet.
    static Ref<Agent> bystander() {
        // Leaves out players, the dead, ghosts, object agents, prisoners and whoever already
        // carries a mission marker. The result is empty when nobody fits, so callers assert it
        // before use.
        return gc->agentList.find([](Ref<Agent> agent) {
            return agent->isPlayer == 0 && !agent->dead() && !agent->ghost && !agent->questObjectMarker &&
                   !agent->objectAgent && agent->prisoner == 0;
        });
    }

    static int countOf(const Ref<Agent>& agent, const std::string& itemName) {
        // An item that is not carried counts as 0, so a reward that is new to the player can be
        // compared in the same way as one that adds to a stack.
        const Shared<InvItem> item = agent->inventory->FindItem(itemName);
        return item ? item->invItemCount : 0;
    }
};

TEST_F(MissionTest, KillingTheTargetOfAFloorMissionPaysItsRewardAndCountsTheFloorDone) {
    const Ref<Agent> player = startGame({.character = "Soldier", .seed = "mission-a"});
    const Ref<Agent> target = bystander();
    ASSERT_TRUE(target);
    const Shared<Quest> quest = mission("Kill", target);
    ASSERT_EQ(quest->questStatus, "Accepted");
    ASSERT_TRUE(target->questObjectMarker);
    EXPECT_TRUE(target->questObjectMarker->target());
    EXPECT_EQ(target->killForQuest, quest);
    ASSERT_TRUE(quest->reward1);
    const std::string reward = quest->reward1->invItemName;
    // Taken before the kill, because the player may already carry some of the reward: with 2
    // before and a reward of 3, the check below expects 5.
    const int before = countOf(player, reward);

    // ChangeHealth is given only an amount, so the hitter is recorded by hand; the mission is
    // expected to name this agent as its player.
    target->lastHitByAgent = player;
    target->statusEffects->ChangeHealth(-1000);
    runFor(0.5s);

    EXPECT_EQ(quest->questStatus, "Done");
    EXPECT_EQ(quest->player, player);
    EXPECT_FALSE(gc->quests->mainQuestList.contains(quest));
    EXPECT_FALSE(player->myQuests.contains(quest));
    EXPECT_EQ(countOf(player, reward), before + quest->reward1->invItemCount) << reward;
    EXPECT_GT(gc->sessionData->skillPoints[1], 0) << "the mission's points are awarded";
    EXPECT_FALSE(target->questObjectMarker) << "a finished target's marker goes";

    // Walks a copy, since completing a mission can take it out of mainQuestList, as the kill above
    // did, and the loop must not run over a list that shrinks under it.
    for (const Shared<Quest> other : List(gc->quests->mainQuestList)) {
        // Asked before each completion, so the exit has to stay shut right up to the last mission:
        // with three left it is asked three times.
        EXPECT_FALSE(gc->exitPoint->DetermineIfCanExit()) << "a mission is left";
        gc->quests->CompleteQuest(player, other);
    }
    EXPECT_TRUE(gc->quests->floorComplete);
    EXPECT_TRUE(gc->exitPoint->DetermineIfCanExit());
}

TEST_F(MissionTest, KillingAPrisonerToRescueFailsTheMissionAndDropsIt) {
    startInArena("Soldier");
    const Ref<Agent> prisoner = spawnAgent("Slave", at(3));
    prisoner->prisoner = 1;
    const Shared<Quest> quest = mission("Rescue", prisoner);
    ASSERT_EQ(quest->questStatus, "Accepted");
    EXPECT_EQ(quest->ownerID, 255);
    EXPECT_TRUE(quest->ownerIDs.contains(255));

    // No hitter is recorded here, so the mission has to fail whoever caused the death.
    prisoner->statusEffects->ChangeHealth(-1000);
    // One frame is enough for the status and the reason; the removal from the list is looked for
    // only two frames later.
    runFrames(1);
    EXPECT_EQ(quest->questStatus, "Failed");
    EXPECT_EQ(quest->failureReason, "FailKilledPrisoner");
    runFrames(2);
    EXPECT_FALSE(gc->quests->mainQuestList.contains(quest)) << "a failure with a reason removes the mission";
    EXPECT_TRUE(gc->quests->unchangingQuestList.contains(quest));
    EXPECT_TRUE(gc->questNotification->showingSoon) << "the failure's banner is on its way";
    // The banner starts some time after showingSoon is set, so the test waits for its animation by
    // name, at most 5 seconds. The failure reason doubles as the key of the text shown.
    ASSERT_TRUE(runUntil([] { return gc->questNotification->curAnim == "MissionFailed"; }, 5s));
    EXPECT_EQ(gc->questNotification->myText2->text, gc->nameDB->GetName("FailKilledPrisoner", "Interface"));
}

TEST_F(MissionTest, ARescuedPrisonerFollowsTheRescuerAndCompletesTheMissionOnceOutOfTheFloor) {
    const Ref<Agent> player = startGame({.character = "Soldier", .seed = "mission-a"});
    const Ref<Agent> prisoner = spawnAgent("Thief", player->tr->position().xy() + Vec2(1.5F, 0));
    prisoner->prisoner = 1;
    const Shared<Quest> quest = mission("Rescue", prisoner);
    // Lets the mission run while the prisoner is still held, so that clearing the number
    // afterwards is a change it has to notice by itself.
    runFor(0.3s);
    prisoner->prisoner = 0;
    runFor(0.3s);
    EXPECT_TRUE(quest->tookRetrieveTarget);
    EXPECT_EQ(prisoner->employer, player);
    EXPECT_EQ(prisoner->relationships->GetRel(player), "Loyal");
    // This list counts players from 0, so player 1 is entry 0, whereas skillPoints in the kill
    // test is read at 1.
    EXPECT_EQ(quest->playerTally[0], 1) << "the rescue counts for player 1";
    // The expected text depends on the mission's extraVar: 0 gives RescueMarker2, any other value
    // RescueMarker4.
    EXPECT_EQ(prisoner->questObjectMarker->questMarkerText->currentText(),
              quest->extraVar != 0 ? "RescueMarker4" : "RescueMarker2");
    // The two flags stand in for the walk to the exit, which the test does not play out.
    prisoner->wantsToExit = true;
    prisoner->reachedExit = true;
    runFor(0.5s);
    EXPECT_EQ(quest->questStatus, "Done");
    EXPECT_FALSE(prisoner->employer) << "the rescued person is let go";
}

TEST_F(MissionTest, TheFetchedItemCompletesARetrieveMissionAndIsHandedIn) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(3));
    const Shared<Quest> quest = mission("Retrieve", chest);
    // Setup chooses the item and records its name here; the checks on the chest and the inventory
    // all depend on that name, so an empty one stops the test.
    const std::string item = quest->questTargetName1;
    ASSERT_FALSE(item.empty());
    EXPECT_TRUE(chest->objectInvDatabase->HasItem(item)) << "the item waits in the container";
    EXPECT_TRUE(chest->questChest());
    // Time passes with the item only in the chest, which must not complete the mission.
    runFor(0.5s);
    EXPECT_EQ(quest->questStatus, "Accepted");

    // The item goes straight to the player without the chest being opened, so having it in the
    // inventory is what completes the mission.
    give(player, item);
    runFor(0.5s);
    EXPECT_EQ(quest->questStatus, "Done");
    EXPECT_TRUE(quest->tookRetrieveTarget);
    EXPECT_FALSE(player->inventory->HasItem(item)) << "the item is handed in";
}

TEST_F(MissionTest, DestroyingTheObjectCompletesADestroyMissionForWhoeverHitIt) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<ObjectReal> generator = spawnObject("Generator", at(3));
    const Shared<Quest> quest = mission("Destroy", generator);
    EXPECT_TRUE(generator->attractAutoAim);
    EXPECT_EQ(generator->destroyForQuest, quest);
    // An untouched generator must leave the mission open while frames run.
    runFor(0.2s);
    EXPECT_EQ(quest->questStatus, "Accepted");

    generator->lastHitByAgent = player;
    generator->DestroyMe(Ref<PlayfieldObject>(player));
    runFor(0.5s);
    EXPECT_EQ(quest->questStatus, "Done");
    EXPECT_EQ(quest->player, player);
}

TEST_F(MissionTest, AnOfferedMissionWaitsInTheFourthSlotAndItsGiversDeathFailsIt) {
    startInArena("Soldier");
    const Ref<Agent> giver = spawnAgent("Shopkeeper", at(-3));
    const Ref<Agent> target = spawnAgent("Thief", at(4));
    gc->quests->SetupQuestType("Kill", giver, target, {}, {}, true);
    // The arena starts without missions, so the offer is the first entry here.
    const Shared<Quest> quest = gc->quests->unchangingQuestList[0];
    EXPECT_EQ(quest->questStatus, "NotAccepted");
    // Slots count from 0, so 3 is the fourth.
    EXPECT_EQ(quest->questSlotNum, 3);
    // In a Kill mission the giver is also the one it is handed in to, which is why a single marker
    // has both roles below.
    EXPECT_EQ(quest->questEnder, giver);
    EXPECT_EQ(giver->questGiverQuest, quest);
    EXPECT_TRUE(target->hasOptionalQuest);
    ASSERT_TRUE(giver->questObjectMarker);
    EXPECT_TRUE(giver->questObjectMarker->giver() && giver->questObjectMarker->ender());

    // The target stays alive; the giver's death alone has to fail the offer.
    giver->statusEffects->ChangeHealth(-1000);
    runFrames(3);
    EXPECT_EQ(quest->failureReason, "FailKilledQuestGiver");
    EXPECT_FALSE(gc->quests->mainQuestList.contains(quest));
    EXPECT_FALSE(gc->questNotification->showingSoon) << "a mission never taken fails without a banner";
}

// The exit waits only for the missions that nobody hands out: a giver's offer that was never taken leaves it open,
// while a mission given back stays on the list and keeps it shut.
TEST_F(MissionTest, AnOfferNeverTakenLeavesTheExitOpenButAMissionGivenBackKeepsItShut) {
    const Ref<Agent> player = startGame({.character = "Soldier", .seed = "mission-a"});
    const Ref<Agent> giver = bystander();
    ASSERT_TRUE(giver);
    giver->questObjectMarker = {};
    // Repeats the conditions of bystander() and adds the giver, who could otherwise be found a
    // second time and become the target of the offer.
    const Ref<Agent> target = gc->agentList.find([&](Ref<Agent> agent) {
        return agent != giver && agent->isPlayer == 0 && !agent->dead() && !agent->ghost && !agent->questObjectMarker &&
               !agent->objectAgent && agent->prisoner == 0;
    });
    ASSERT_TRUE(target);
    gc->quests->SetupQuestType("Kill", giver, target, {}, {}, true);
    const Shared<Quest> offer = gc->quests->unchangingQuestList[gc->quests->unchangingQuestList.size() - 1];
    ASSERT_EQ(offer->questStatus, "NotAccepted");
    ASSERT_TRUE(offer->hasQuestGiver);
    // This is a copy: removing the offer from it leaves mainQuestList as it was, and own[0] stays
    // the same mission while the live list changes.
    List<Shared<Quest>> own = gc->quests->mainQuestList;
    own.removeIf([](const Shared<Quest>& quest) { return quest->hasQuestGiver; });
    ASSERT_FALSE(own.empty()) << "the floor hands out missions of its own";

    // Afterwards this mission and the offer both read NotAccepted, so the status alone cannot tell
    // which one holds the exit; they differ in hasQuestGiver.
    gc->quests->RemoveQuest(player, own[0]);
    EXPECT_EQ(own[0]->questStatus, "NotAccepted");
    EXPECT_TRUE(gc->quests->mainQuestList.contains(own[0]));
    EXPECT_FALSE(gc->quests->floorComplete) << "a mission given back is still to be settled";
    EXPECT_FALSE(gc->exitPoint->DetermineIfCanExit());

    // The returned mission is taken on again before it is completed with the rest, and a negative
    // result ends the test.
    ASSERT_GE(gc->quests->AddQuest(player, own[0]), 0);
    // Goes through the copy, which leaves the offer untouched and is not affected by completed
    // missions leaving the live list.
    for (const Shared<Quest> quest : own) {
        gc->quests->CompleteQuest(player, quest);
    }
    EXPECT_TRUE(gc->quests->floorComplete);
    EXPECT_TRUE(gc->exitPoint->DetermineIfCanExit());
    EXPECT_TRUE(gc->quests->mainQuestList.contains(offer)) << "the offer still waits for a taker";
    EXPECT_EQ(offer->questStatus, "NotAccepted");
}

TEST_F(MissionTest, AFailureWithoutAReasonKeepsTheMissionListedAndSoundsOnce) {
    startInArena("Soldier");
    const Ref<Agent> target = spawnAgent("Thief", at(3));
    const Shared<Quest> quest = mission("GiveStatusEffect", target);
    EXPECT_EQ(quest->questTargetName1, "Enraged");
    ASSERT_TRUE(quest->startingItem1);
    // The mission brings the means along: the target is to become Enraged, and the starting item
    // is RagePoison.
    EXPECT_EQ(quest->startingItem1->invItemName, "RagePoison");
    // Bound by reference, so the two checks below see the list as it stands at that moment, not as
    // it was here.
    const List<std::string>& recent = gc->audioHandler->soundsPlayingRecently;

    target->statusEffects->ChangeHealth(-1000);
    runFrames(1);
    EXPECT_EQ(quest->questStatus, "Failed");
    EXPECT_EQ(quest->failureReason, "");
    EXPECT_TRUE(recent.contains("QuestFail"));
    // Long enough for the sound to drop out of the recent list. The mission is still listed as
    // Failed all this time, so a sound repeated while it stays failed could show up here.
    runFor(0.5s);
    EXPECT_TRUE(gc->quests->mainQuestList.contains(quest)) << "it stays listed as failed";
    EXPECT_FALSE(recent.contains("QuestFail")) << "and is not heard again";
}

}  // namespace
}  // namespace gorvanth
