// The rules around missions that need no walking about: status words and numbers, rewards, and the room for them.
#include <gtest/gtest.h>

#include "agents/relationships/relationships.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"
#include "quests/quest_light.h"
#include "quests/quests.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Rules are checked by setting the state that each one reads and then calling Quests directly,
// mostly without letting frames run. The status words need no game at all; the other tests start
// the arena, because rewards, relations and inventories belong to a running session. Missions made
// with makeShared are passed straight to the call under test and are not put in any list, while
// the escort is created by SetupQuestType so that its people are real agents.
TEST(MissionStatusTest, WordsMapToCodesAndToTheNetworksOwnNumbers) {
    struct Row {
        const char* word;
        questStatusType code;
        int network;
    };
    // The network numbers do not follow the order of a mission's life: Failed is 3 and Done is 4.
    // An unknown or empty word falls back to the code NotAccepted but to the network number 0, so
    // "Whatever" and "NotAccepted" share a code and still differ as 0 and 1.
    const Row rows[] = {{"NotAccepted", questStatusType::NotAccepted, 1},
                        {"Accepted", questStatusType::Accepted, 2},
                        {"Done", questStatusType::Done, 4},
                        {"Failed", questStatusType::Failed, 3},
                        {"Completed", questStatusType::Completed, 5},
                        {"", questStatusType::NotAccepted, 0},
                        {"Whatever", questStatusType::NotAccepted, 0}};
    const Quests quests;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        EXPECT_EQ(quests.GetQuestStatusCode(row.word), row.code);
        EXPECT_EQ(ObjectMultAgent::convertQuestStatusToInt(row.word), row.network);
    }
}

TEST_F(GameTest, TheFirstMissionOfALevelPaysMoneyAndLaterOnesPayOtherThings) {
    const Ref<Agent> player = startInArena("Soldier");
    Quests& quests = *gc->quests;
    // Emptied so that the check on the second reward sees only what this test was given.
    quests.questItemsGiven.clear();
    quests.questTriesTotal = 4;
    // With no main try counted yet the reward is money; the 1 set further down makes it something
    // else. The test sets the counter itself and does not rely on the call to advance it.
    quests.questTriesMain = 0;
    const Shared<InvItem> first = quests.GetLevelExitChallengeItem();
    EXPECT_EQ(first->invItemName, "Money");
    EXPECT_GE(first->invItemCount, 30);
    // The upper bound is exclusive: amounts from 30 to 69 pass.
    EXPECT_LT(first->invItemCount, 70);
    quests.questTriesMain = 1;
    const Shared<InvItem> second = quests.GetLevelExitChallengeItem();
    EXPECT_NE(second->invItemName, "Money");
    // A chosen reward is noted in questItemsGiven; BananaPeel is accepted without being noted.
    EXPECT_TRUE(quests.questItemsGiven.contains(second->invItemName) || second->invItemName == "BananaPeel");

    // The counter is still 1, which gave something other than money just above, so money now can
    // only come from the challenge.
    gc->challenges->add("MoneyRewards");
    EXPECT_EQ(quests.GetLevelExitChallengeItem()->invItemName, "Money") << "even when money was paid already";
    (void)player;
}

TEST_F(GameTest, APlayerWhoSparesItsOwnKindByTraitCountsAsAlignedWithThatKind) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> sameKind = spawnAgent("Soldier", at(3));
    const Ref<Agent> otherKind = spawnAgent("Cop", at(-3));
    runFrames(2);
    // Both are set to Neutral so that no relation they started with can count as alignment; the
    // assertion below confirms that starting point before the trait is added.
    for (const Ref<Agent>& agent : {sameKind, otherKind}) {
        agent->relationships->SetRel(player, "Neutral");
    }
    Quests& quests = *gc->quests;
    ASSERT_FALSE(quests.isAlignedInChunk(sameKind));
    // The trait is the only change between the checks. The player is a Soldier, so it covers the
    // other Soldier and not the Cop.
    player->statusEffects->AddTrait("DontHitOwnKind");
    EXPECT_TRUE(quests.isAlignedInChunk(sameKind));
    EXPECT_FALSE(quests.isAlignedInChunk(otherKind));
}

TEST_F(GameTest, TheRoomForARewardCountsFreeSlotsAndNuggetsNeedNone) {
    const Ref<Agent> player = startInArena("Soldier");
    const Shared<Quest> quest = makeShared<Quest>();
    quest->questType = "Kill";
    quest->player = player;
    quest->reward1 = InvItem::Create("Knife", 1);
    EXPECT_TRUE(gc->quests->AgentHasSpaceForReward(player, quest));
    fillInventory(player);
    // Without a full inventory the refusal below would prove nothing.
    ASSERT_FALSE(player->inventory->hasEmptySlot());
    EXPECT_FALSE(gc->quests->AgentHasSpaceForReward(player, quest));
    // The inventory stays full and only the reward changes, so the new answer comes from the kind
    // of item.
    quest->reward1 = InvItem::Create("Nugget", 5);
    EXPECT_TRUE(gc->quests->AgentHasSpaceForReward(player, quest)) << "nuggets take no slot";
}

TEST_F(GameTest, AStoredCopyOverwritesTheMissionsStateAndLeavesAnItemItLacks) {
    startInArena("Soldier");
    const Shared<Quest> quest = makeShared<Quest>();
    // The stored copy below has no reward2, and an absent item must not clear this one.
    quest->reward2 = InvItem::Create("Banana", 1);
    // An owner from before the copy: the result has to be 3 and 4, not 9, 3 and 4.
    quest->ownerIDs.add(9);
    const Shared<QuestLight> light = makeShared<QuestLight>();
    light->questType = "Retrieve";
    light->questStatus = "Accepted";
    light->questStatusCode = questStatusType::Accepted;
    light->ownerIDs = {3, 4};
    light->playerTally = {1, 2};
    // The mission passed in is filled in place and returned, so references to it held elsewhere
    // see the new state.
    EXPECT_EQ(gc->quests->ConvertToQuest(light, quest), quest);
    EXPECT_EQ(quest->questType, "Retrieve");
    EXPECT_EQ(quest->questStatusCode, questStatusType::Accepted);
    EXPECT_EQ(quest->ownerIDs, (List<int>{3, 4}));
    EXPECT_EQ(quest->playerTally[1], 2);
    ASSERT_TRUE(quest->reward2);
    EXPECT_EQ(quest->reward2->invItemName, "Banana");
}

TEST_F(GameTest, AnEscortTakenOnFromAfarFollowsThePlayerAndKeepsAnAlignedPairAsItWas) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> person = spawnAgent("Shopkeeper", at(-3));
    const Ref<Agent> destination = spawnAgent("Thief", at(4));
    gc->quests->SetupQuestType("Escort", person, destination, {}, {}, true);
    const Shared<Quest> quest = gc->quests->unchangingQuestList[0];
    // An escort reads the arguments differently from a Kill mission: the giver is the person to be
    // led, and the other agent is the one it ends with.
    ASSERT_EQ(quest->questTarget1, person);
    ASSERT_EQ(quest->questEnder, destination);
    person->relationships->SetRel(player, "Aligned");
    // Read after SetRel, so that anything the call did to the player's side is already part of the
    // value to be kept.
    const std::string playersView = player->relationships->GetRel(person);

    // The checks follow without a frame in between, so status, employer and job all have to be set
    // within this call. The relation must stay Aligned.
    gc->quests->AddQuestLight(player, quest);
    EXPECT_EQ(quest->questStatus, "Accepted");
    EXPECT_TRUE(player->myQuests.contains(quest));
    EXPECT_EQ(person->employer, player);
    EXPECT_EQ(person->jobCode, jobType::Follow);
    EXPECT_EQ(person->relationships->GetRel(player), "Aligned");
    EXPECT_EQ(player->relationships->GetRel(person), playersView);
}

}  // namespace
}  // namespace gorvanth
