// Each kind of mission that floors are given, completed and, where it can be, failed, in a walled floor.
#include <gtest/gtest.h>

#include "agents/ai/brain_update.h"
#include "agents/ai/goal.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "effects/status_effects.h"
#include "engine/render/sprite_renderer.h"
#include "hud/quests/quest_marker.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/inv_item_catalogue.h"
#include "items/item.h"
#include "net/room_server.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Fixture for missions set up by hand in the arena, with targets that the tests spawn themselves.
// A mission made without a giver starts Accepted; one with a giver stays NotAccepted until
// AddQuest takes it.
class MissionKindTest : public GameTest {
protected:
    void SetUp() override { player = startInArena("Soldier"); }

    static Shared<Quest> mission(std::string kind, Ref<PlayfieldObject> target, Ref<PlayfieldObject> target2 = {},
                                 Ref<PlayfieldObject> target3 = {}, Ref<Agent> giver = {}) {
        // The call's own result is not used: the new mission is read back as the last entry of
        // unchangingQuestList. An empty giver turns into false for the last argument.
        gc->quests->SetupQuestType(std::move(kind), giver, target, target2, target3, static_cast<bool>(giver));
        return gc->quests->unchangingQuestList[gc->quests->unchangingQuestList.size() - 1];
    }

    /// A group that starts in one chunk, as a chunk's people or things would.
    template <class T>
    static void sameChunk(std::initializer_list<Ref<T>> members, int chunk) {
        // KillAll, DestroyAll, UseAll and PrisonBreak are given one member of a group and find the
        // rest through the starting chunk, so tests set it before they call mission().
        for (const Ref<T>& member : members) {
            member->setStartingChunk(chunk);
        }
    }

    // Names no killer. A test that needs the deed credited to someone sets lastHitByAgent itself.
    static void kill(const Ref<Agent>& agent) { agent->statusEffects->ChangeHealth(-1000); }

    // For missions that finish by themselves. Besides being Done, the mission must have left
    // mainQuestList. One that waits for its hand-in stops at Completed and would not pass here.
    void expectDone(const Shared<Quest>& quest) {
        runFor(0.5s);
        EXPECT_EQ(quest->questStatus, "Done") << quest->questType << " " << quest->failureReason;
        EXPECT_FALSE(gc->quests->mainQuestList.contains(quest));
    }

    // Only one frame is run, so the failure has to be noticed on the very next update.
    void expectFailed(const Shared<Quest>& quest, std::string_view reason) {
        runFrames(1);
        EXPECT_EQ(quest->questStatus, "Failed") << quest->questType;
        EXPECT_EQ(quest->failureReason, reason);
    }

    Ref<Agent> player;
};

// Only a is named as the target; b is found through the chunk. The guard has the same chunk and
// the same owner, 7, so it can be kept out only for being a Guard. It is still alive when the
// mission is done.
TEST_F(MissionKindTest, KillAllIsDoneOnceTheWholeGroupIsDownButItsGuardsDoNotCount) {
    const Ref<Agent> a = spawnAgent("Thief", at(3));
    const Ref<Agent> b = spawnAgent("Thief", at(4));
    const Ref<Agent> guard = spawnAgent("Guard", at(5));
    sameChunk({a, b, guard}, 5);
    for (const Ref<Agent>& member : {a, b, guard}) {
        member->ownerID = 7;
    }
    const Shared<Quest> quest = mission("KillAll", a);
    runFor(1.2s);
    EXPECT_TRUE(b->questObjectMarker) << "the marker routine finds the rest of the group";
    EXPECT_FALSE(guard->questObjectMarker);
    kill(a);
    runFor(0.3s);
    EXPECT_EQ(quest->questStatus, "Accepted");
    kill(b);
    expectDone(quest);
    EXPECT_FALSE(guard->dead());
}

// The item is chosen while the mission is set up and put on the carrier, so its name is read from
// the mission. The carrier's death only moves the mission to step 1; it ends once the player holds
// the item.
TEST_F(MissionKindTest, KillAndRetrieveWantsTheCarriedItemInHand) {
    const Ref<Agent> carrier = spawnAgent("Thief", at(3));
    const Shared<Quest> quest = mission("KillAndRetrieve", carrier);
    const std::string item = quest->questTargetName1;
    EXPECT_TRUE(carrier->inventory->HasItem(item));
    carrier->statusEffects->ChangeHealth(-carrier->health);
    runFor(0.3s);
    EXPECT_EQ(quest->triggerPoint, 1);
    EXPECT_EQ(quest->questStatus, "Accepted");
    give(player, item);
    expectDone(quest);
}

// Four generators of one kind are split over chunks 3 and 4, so each mission must find 2 targets
// and not 4. With one of two broken or used, both missions are still Accepted.
TEST_F(MissionKindTest, DestroyAllAndUseAllCountEveryLikeThingOfTheChunk) {
    const Ref<ObjectReal> a = spawnObject("Generator", at(3));
    const Ref<ObjectReal> b = spawnObject("Generator", at(-3));
    const Ref<ObjectReal> c = spawnObject("Generator", at(0, 4));
    const Ref<ObjectReal> d = spawnObject("Generator", at(0, -4));
    sameChunk({a, b}, 3);
    sameChunk({c, d}, 4);
    a->important = true;
    b->important = true;
    const Shared<Quest> destroyAll = mission("DestroyAll", a);
    const Shared<Quest> useAll = mission("UseAll", c);
    runFor(1.2s);
    EXPECT_EQ(destroyAll->totalTargets, 2);
    EXPECT_EQ(useAll->totalTargets, 2);
    EXPECT_TRUE(b->questObjectMarker && d->questObjectMarker);

    a->DestroyMe(Ref<PlayfieldObject>());
    c->setUsedObject(true);
    runFor(0.3s);
    EXPECT_EQ(destroyAll->questStatus, "Accepted");
    EXPECT_EQ(useAll->questStatus, "Accepted");
    b->DestroyMe(Ref<PlayfieldObject>());
    d->setUsedObject(true);
    // The half second that runs in here serves both missions, which is why the status of useAll
    // can be read straight afterwards.
    expectDone(destroyAll);
    EXPECT_EQ(useAll->questStatus, "Done");
}

TEST_F(MissionKindTest, TheItemToFetchTakesTheFirstPlaceOfItsContainer) {
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(3));
    InvDatabase& contents = *chest->objectInvDatabase;
    contents.AddItem("Banana", 1, {.slotNumber = 0});
    contents.AddItem("Beer", 1, {.slotNumber = 1});
    // Free room is made certain first. Without it, the loss of the Banana could be put down to a
    // full chest and not to the rule that the mission's item goes into slot 0.
    ASSERT_TRUE(contents.hasEmptySlot());
    const Shared<Quest> quest = mission("Retrieve", chest);
    const Shared<InvItem> first = contents.InvItemList[0];
    EXPECT_EQ(first->invItemName, quest->questTargetName1);
    EXPECT_TRUE(first->stealable);
    EXPECT_FALSE(contents.HasItem("Banana")) << "what lay first is replaced, even with room to spare";
    EXPECT_TRUE(contents.HasItem("Beer"));
}

// These two kinds stop at Completed even without a giver, and until the hand-in a death still
// turns them to Failed. Completed must therefore not be taken as settled.
TEST_F(MissionKindTest, RoughUpAndRetrieveDontKillWaitForTheirHandInAndADeathFailsThemSilently) {
    const Ref<Agent> bully = spawnAgent("Thief", at(3));
    const Shared<Quest> roughUp = mission("RoughUp", bully);
    const Ref<Agent> owner = spawnAgent("Thief", at(-3));
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(0, 4));
    owner->setStartingChunk(6);
    const Shared<Quest> spare = mission("RetrieveDontKill", chest, owner);
    EXPECT_EQ(spare->questTarget2, owner);
    EXPECT_EQ(spare->chunkTarget, 6) << "the owner, not the container, names the place";
    EXPECT_EQ(spare->targetIDName, owner->objectName());
    runFor(0.3s);
    ASSERT_EQ(roughUp->questStatus, "Accepted");
    ASSERT_EQ(spare->questStatus, "Accepted");

    // A bully who starts to flee counts as roughed up, so switching the goal is enough and no
    // fight is needed.
    bully->brainUpdate->SwitchGoal(makeShared<Goal>("Flee", goalType::Flee));
    runFrames(1);
    give(player, spare->questTargetName1);
    runFor(0.5s);
    for (const Shared<Quest>& quest : {roughUp, spare}) {
        EXPECT_EQ(quest->questStatus, "Completed") << quest->questType << " is not finished by itself";
        EXPECT_TRUE(gc->quests->mainQuestList.contains(quest));
    }

    kill(bully);
    kill(owner);
    runFor(0.5s);
    for (const Shared<Quest>& quest : {roughUp, spare}) {
        EXPECT_EQ(quest->questStatus, "Failed") << quest->questType;
        EXPECT_EQ(quest->failureReason, "");
        EXPECT_TRUE(gc->quests->mainQuestList.contains(quest)) << "a failure without a reason stays listed";
    }
}

TEST_F(MissionKindTest, TheItemOfABrokenContainerIsMarkedWhereItFellAndFetchingItFinishesTheMission) {
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(3));
    const Shared<Quest> quest = mission("DestroyAndRetrieve", chest);
    const std::string item = quest->questTargetName1;
    runFor(0.3s);
    ASSERT_EQ(quest->questStatus, "Accepted");
    chest->DestroyMe(Ref<PlayfieldObject>(player));
    runFor(0.3s);
    EXPECT_EQ(quest->triggerPoint, 1);
    const Ref<Item> fallen = gc->itemList.find([&](Ref<Item> lying) { return lying->invItem->invItemName == item; });
    ASSERT_TRUE(fallen) << "the container spilled the item";
    EXPECT_TRUE(fallen->questObjectMarker);
    EXPECT_EQ(quest->questStatus, "Accepted");
    // Hands the player the item by name, and the one on the floor is not picked up. The mission
    // goes by what the player holds.
    give(player, item);
    expectDone(quest);
}

TEST_F(MissionKindTest, AMayorOutOfOfficeLeavesTheHatToBeFoundOrFailsTheMissionWhenItIsGone) {
    for (const bool hatDestroyed : {true, false}) {
        SCOPED_TRACE(hatDestroyed);
        // Both passes share one arena, so the second mayor gets a spot away from the first. The
        // pass that destroys its hat comes first and leaves none lying for the later search to
        // find by mistake.
        const Ref<Agent> mayor = spawnAgent("Mayor", at(hatDestroyed ? -4 : 4));
        const Shared<InvItem> hat = give(mayor, "MayorHat");
        mayor->inventory->EquipArmorHead(hat, false);
        const Shared<Quest> quest = mission("MayorQuest", mayor);
        runFor(0.3s);
        ASSERT_EQ(quest->triggerPoint, 0) << "the mayor is in office";
        if (hatDestroyed) {
            // A hat destroyed while the mayor lives is lost for good and fails the mission. A hat
            // that falls at the mayor's death can still be fetched, so that mission goes on at
            // step 1.
            mayor->inventory->DestroyItem(hat);
            runFrames(2);
            EXPECT_EQ(quest->failureReason, "FailLostItem");
            continue;
        }
        kill(mayor);
        runFor(0.3s);
        EXPECT_EQ(quest->triggerPoint, 1);
        EXPECT_FALSE(mayor->questObjectMarker) << "the marker moves from the mayor";
        const Ref<Item> fallen =
            gc->itemList.find([](Ref<Item> lying) { return lying->invItem->invItemName == "MayorHat"; });
        ASSERT_TRUE(fallen);
        EXPECT_TRUE(fallen->questObjectMarker);
        EXPECT_EQ(quest->questStatus, "Accepted");
    }
}

// The stack of Cigarettes holds 3 and gives up 1, so its slot stays taken and the inventory stays
// full. That is what leaves no room for the two Knives; handing in a single pack would free a
// slot.
TEST_F(MissionKindTest, HandingInTakesOneOfTheFetchedItemsAndRewardsWithoutRoomFallAtThePlayersFeet) {
    fillInventory(player);
    give(player, "Cigarettes", 2);
    const Shared<InvItem> packs = player->inventory->FindItem("Cigarettes");
    ASSERT_TRUE(packs);
    ASSERT_EQ(packs->invItemCount, 3);
    ASSERT_FALSE(player->inventory->hasEmptySlot());
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(3));
    // Calls SetupQuestType directly because mission() has no way to name the item. The player
    // already holds it, so the mission can finish as soon as time runs.
    gc->quests->SetupQuestType("Retrieve", {}, chest, {}, {}, false, "Cigarettes");
    const Shared<Quest> quest = gc->quests->unchangingQuestList[gc->quests->unchangingQuestList.size() - 1];
    ASSERT_EQ(quest->questTargetName1, "Cigarettes");
    quest->reward1 = InvItem::Create("Knife", 1);
    quest->reward2 = InvItem::Create("Knife", 1);
    expectDone(quest);
    EXPECT_EQ(packs->invItemCount, 2) << "exactly one is handed in";
    EXPECT_FALSE(player->inventory->HasItem("Knife"));
    const int dropped = gc->itemList.count([&](Ref<Item> lying) {
        return lying->invItem->invItemName == "Knife" &&
               distance(lying->tr->position().xy(), player->tr->position().xy()) < 2;
    });
    EXPECT_EQ(dropped, 2) << "both rewards fall at the player";
}

TEST_F(MissionKindTest, FindBombsIsDoneWhenNoBombIsLeftHiddenOrLying) {
    const Ref<ObjectReal> chests[] = {spawnObject("ChestBasic", at(3)), spawnObject("ChestBasic", at(-3)),
                                      spawnObject("ChestBasic", at(0, 4))};
    const Shared<Quest> quest = mission("FindBombs", chests[0], chests[1], chests[2]);
    ASSERT_TRUE(quest->targetItem);
    EXPECT_EQ(quest->targetItem->invItemCount, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Shared<InvItem> bomb = chests[i]->objectInvDatabase->FindItem("BigBomb");
        ASSERT_TRUE(bomb);
        // Taking a bomb is played in two steps, out of the chest and into the player's inventory.
        // The number left then falls by one each time: 2, 1 and 0 for i = 0, 1 and 2.
        chests[i]->objectInvDatabase->DestroyItem(bomb);
        give(player, "BigBomb");
        runFor(0.2s);
        EXPECT_EQ(quest->targetItem->invItemCount, 2 - i);
    }
    expectDone(quest);
    EXPECT_FALSE(player->inventory->HasItem("BigBomb")) << "the bombs are taken away";
}

// Breaking the container is enough to lower the count from 3 to 2, although no one has picked the
// bomb up. The broken chest is the second of the three places, and triggerPoint2 is the step that
// moves.
TEST_F(MissionKindTest, ABrokenBombContainerCountsItsBombAsFoundAndMarksItWhereItFell) {
    const Ref<ObjectReal> chests[] = {spawnObject("ChestBasic", at(3)), spawnObject("ChestBasic", at(-3)),
                                      spawnObject("ChestBasic", at(0, 4))};
    const Shared<Quest> quest = mission("FindBombs", chests[0], chests[1], chests[2]);
    runFor(0.2s);
    chests[1]->DestroyMe(Ref<PlayfieldObject>(player));
    runFor(0.3s);
    EXPECT_EQ(quest->triggerPoint2, 1);
    EXPECT_EQ(quest->targetItem->invItemCount, 2);
    const Ref<Item> fallen =
        gc->itemList.find([](Ref<Item> lying) { return lying->invItem->invItemName == "BigBomb"; });
    ASSERT_TRUE(fallen) << "the container spilled its bomb";
    EXPECT_TRUE(fallen->questObjectMarker);
    EXPECT_EQ(quest->questStatus, "Accepted");
}

TEST_F(MissionKindTest, AFreedSlaveCompletesFreeSlaveAndADeadOneFailsIt) {
    const Ref<Agent> master = spawnAgent("Slavemaster", at(-3));
    for (const bool freed : {true, false}) {
        SCOPED_TRACE(freed);
        const Ref<Agent> slave = spawnAgent("Slave", at(3, freed ? 2 : -2));
        slave->slaveOwners.add(master);
        const Shared<Quest> quest = mission("FreeSlave", slave);
        runFor(0.3s);
        EXPECT_EQ(quest->questStatus, "Accepted");
        if (freed) {
            // A freed slave has no owners left and a former owner on record. The fields are set
            // together before time runs, so the mission does not see a half-freed slave.
            slave->slaveOwners.clear();
            slave->hasFormerSlaveOwner = true;
            slave->formerSlaveOwner = player;
            expectDone(quest);
            EXPECT_EQ(quest->player, player);
        } else {
            kill(slave);
            expectFailed(quest, "FailKilledSlave");
        }
    }
}

class TwoPlayerMissionKindTest : public MissionKindTest {
protected:
    void SetUp() override { player = startInArena("Soldier", {.players = 2}); }
};

// Both relations are set to Hateful before the frame runs. The recently possessed player's goes
// back to Neutral, so it is the first player's hatred, which stays, that fails the mission.
TEST_F(TwoPlayerMissionKindTest, ASlaveWhoHatesOnePlayerFailsFreeSlaveButForgivesARecentlyPossessedOne) {
    ASSERT_EQ(gc->playerAgentList.size(), 2);
    const Ref<Agent> first = gc->playerAgentList[0];
    const Ref<Agent> possessed = gc->playerAgentList[1];
    const Ref<Agent> slave = spawnAgent("Slave", at(3, 2));
    slave->slaveOwners.add(spawnAgent("Slavemaster", at(-3)));
    const Shared<Quest> quest = mission("FreeSlave", slave);
    runFor(0.3s);
    ASSERT_EQ(quest->questStatus, "Accepted");
    possessed->statusEffects->recentlyPossessed = true;
    for (const Ref<Agent>& hated : {first, possessed}) {
        slave->relationships->SetRel(hated, "Hateful");
    }
    expectFailed(quest, "FailSlaveHatesYou");
    EXPECT_EQ(slave->relationships->GetRel(possessed), "Neutral");
    EXPECT_EQ(slave->relationships->GetRel(first), "Hateful");
}

/// A room server's own player hides out of play under the host's colour: a giver who hates every player who plays
/// fails the mission, whatever it thinks of the one who hides.
TEST_F(TwoPlayerMissionKindTest, AGiverWhoHatesEveryPlayerButARoomServersHiddenOneFailsTheMission) {
    const Ref<Agent> playing = gc->playerAgentList[0];
    const Ref<Agent> hidden = gc->playerAgentList[1];
    playing->setPlayerColor(2);
    hidden->setPlayerColor(1);
    // Together with colour 1, the server's user id makes this agent the hidden player. The ASSERT
    // below confirms that IsServerPlayer agrees, because the rest of the test means nothing
    // otherwise.
    hidden->steamID = RoomServer::kServerUserId;
    ASSERT_TRUE(RoomServer::IsServerPlayer(*hidden));
    const Ref<Agent> giver = spawnAgent("Shopkeeper", at(-3));
    const Shared<Quest> quest = mission("Retrieve", spawnObject("ChestBasic", at(3)), {}, {}, giver);
    runFor(0.3s);
    ASSERT_NE(quest->questStatus, "Failed") << quest->failureReason;
    // The hidden player's relation is left alone. If that player were counted, the giver would not
    // hate everyone and the mission would go on.
    giver->relationships->SetRel(playing, "Hateful");
    expectFailed(quest, "FailQuestGiverHatesYou");
}

// The two halves of this hand-in concern different people: the item is taken from the dead player
// named in the call, and the reward goes to the one still alive.
TEST_F(TwoPlayerMissionKindTest, AMissionHandedInForADeadPlayerTakesItsItemAndPaysTheOneStillStanding) {
    const Ref<Agent> fallen = gc->playerAgentList[0];
    const Ref<Agent> standing = gc->playerAgentList[1];
    const Ref<ObjectReal> chest = spawnObject("ChestBasic", at(3));
    const Shared<Quest> quest = mission("Retrieve", chest);
    const std::string item = quest->questTargetName1;
    ASSERT_TRUE(quest->reward1);
    const std::string reward = quest->reward1->invItemName;
    const auto countOf = [](const Ref<Agent>& agent, const std::string& name) {
        const Shared<InvItem> held = agent->inventory->FindItem(name);
        return held ? held->invItemCount : 0;
    };
    const int before = countOf(standing, reward);
    give(fallen, item);
    kill(fallen);
    ASSERT_TRUE(fallen->dead());
    gc->quests->CompleteQuest(fallen, quest);
    EXPECT_FALSE(fallen->inventory->HasItem(item)) << "the fetched item is still handed in by the one who held it";
    EXPECT_EQ(countOf(standing, reward), before + quest->reward1->invItemCount) << reward;
    EXPECT_EQ(quest->questStatus, "Done");
}

TEST_F(TwoPlayerMissionKindTest, AGiverFailsItsMissionOnlyWhenItHatesEveryPlayerItDoesNotForgive) {
    const Ref<Agent> first = gc->playerAgentList[0];
    const Ref<Agent> second = gc->playerAgentList[1];
    struct Case {
        const char* towardFirst;
        int strikes;
        bool secondPossessed;
        bool fails;
    };
    // The giver hates the second player in each row. Toward the first, Annoyed with 1 strike is
    // not yet hate, but with 2 it counts as hate and the mission fails. In the last row the second
    // was possessed and is forgiven; being Neutral again, that player is one the giver does not
    // hate, so the mission goes on.
    const Case cases[] = {
        {"Annoyed", 1, false, false},
        {"Annoyed", 2, false, true},
        {"Hateful", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.towardFirst) + " " + std::to_string(c.strikes));
        // Each row gets a new giver, so strikes and hatred do not carry over from the row before.
        const Ref<Agent> giver = spawnAgent("Shopkeeper", at(-3, 3));
        const Shared<Quest> quest = mission("Kill", spawnAgent("Thief", at(3, -3)), {}, {}, giver);
        runFrames(2);
        ASSERT_NE(quest->questStatus, "Failed");
        second->statusEffects->recentlyPossessed = c.secondPossessed;
        giver->relationships->SetRel(first, c.towardFirst);
        giver->relationships->GetRelationship(first)->relStrikes = c.strikes;
        giver->relationships->SetRel(second, "Hateful");
        runFrames(1);
        EXPECT_EQ(quest->questStatus == "Failed", c.fails) << quest->questStatus;
        EXPECT_EQ(quest->failureReason, c.fails ? "FailQuestGiverHatesYou" : "");
        if (c.secondPossessed) {
            EXPECT_EQ(giver->relationships->GetRel(second), "Neutral") << "a possessed player is forgiven";
        }
        // A row added after a possessed one would otherwise run its first two frames with the flag
        // still raised.
        second->statusEffects->recentlyPossessed = false;
    }
}

TEST_F(TwoPlayerMissionKindTest, TheSecondPlayerWhoWrecksTheObjectOfADestroyMissionGetsItsReward) {
    const Ref<Agent> second = gc->playerAgentList[1];
    const Ref<ObjectReal> generator = spawnObject("Generator", at(3));
    const Shared<Quest> quest = mission("Destroy", generator);
    ASSERT_EQ(quest->player, player);
    runFor(0.2s);
    // The mission belongs to the first player until now. The second is named both as the last to
    // hit and as the one who destroys, and quest->player then moves to them.
    generator->lastHitByAgent = second;
    generator->DestroyMe(Ref<PlayfieldObject>(second));
    expectDone(quest);
    EXPECT_EQ(quest->player, second);
}

TEST_F(MissionKindTest, APrisonBreakNeedsEveryPrisonerOutAndFailsWhenAllAreDead) {
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape);
        // Prisoners are grouped by chunk, so each pass has its own, 6 or 7. In a shared chunk the
        // pair from the first pass could be counted with the second.
        const int chunk = escape ? 6 : 7;
        const Ref<Agent> a = spawnAgent("Thief", at(escape ? 3 : -3, 2));
        const Ref<Agent> b = spawnAgent("Thief", at(escape ? 3 : -3, -2));
        sameChunk({a, b}, chunk);
        // Both numbers mark a prisoner, and 0 means out. The mission is given only a, but b shares
        // its chunk and has to get out as well.
        a->prisoner = 1;
        b->prisoner = 2;
        const Shared<Quest> quest = mission("PrisonBreak", a);
        runFor(0.3s);
        EXPECT_EQ(quest->questStatus, "Accepted");
        if (escape) {
            for (const Ref<Agent>& prisoner : {a, b}) {
                prisoner->prisoner = 0;
                prisoner->prisonEscape = 1;
            }
            expectDone(quest);
        } else {
            kill(a);
            kill(b);
            expectFailed(quest, "FailKilledAllPrisoners");
        }
    }
}

// Follows a giver's mission through NotAccepted, Accepted, Completed and Done. The kill brings it
// only to Completed; CompleteQuest is the step that ends it, detaches it from the giver and turns
// the giver Friendly.
TEST_F(MissionKindTest, AGiversMissionIsAcceptedCompletedAndHandedIn) {
    const Ref<Agent> giver = spawnAgent("Shopkeeper", at(-3));
    const Ref<Agent> target = spawnAgent("Thief", at(4));
    const Shared<Quest> quest = mission("Kill", target, {}, {}, giver);
    ASSERT_EQ(quest->questStatus, "NotAccepted");
    runFor(0.3s);
    // The target has its marker from the start, drawn in the marker's invis colour. Whether a
    // mission's target is hidden must be told from that colour and not from a missing marker.
    EXPECT_EQ(target->questObjectMarker->mySprite->color, target->questObjectMarker->invis)
        << "an offered mission's target is hidden";

    EXPECT_EQ(gc->quests->AddQuest(player, quest), 0);
    EXPECT_EQ(quest->questStatus, "Accepted");
    EXPECT_TRUE(player->teleportToOptionalQuest) << "the giver can be teleported to";
    kill(target);
    runFor(0.5s);
    EXPECT_EQ(quest->questStatus, "Completed") << "it waits to be handed in";
    EXPECT_TRUE(quest->setTeleportOnce);

    gc->quests->CompleteQuest(player, quest);
    EXPECT_EQ(quest->questStatus, "Done");
    EXPECT_FALSE(giver->questGiverQuest);
    EXPECT_FALSE(giver->hasQuestGiverQuest);
    EXPECT_TRUE(player->missionElectionBonus);
    EXPECT_EQ(giver->relationships->GetRel(player), "Friendly");
}

TEST_F(MissionKindTest, StartingItemsMustFitAndAGivenBackMissionCanBeTakenAgain) {
    const Ref<Agent> giver = spawnAgent("Shopkeeper", at(-3));
    const Ref<Agent> target = spawnAgent("Thief", at(4));
    const Shared<Quest> quest = mission("Kill", target, {}, {}, giver);
    List<Shared<InvItem>> loners;
    // Picks two items that do not stack, so each needs a free slot of its own. Quest items are
    // left out as well.
    for (const std::string& name : catalogueItemNames()) {
        const Shared<InvItem> item = InvItem::Create(name, 1);
        if (loners.size() < 2 && !item->stackable && !item->stackableContents && !item->questItem) {
            loners.add(item);
        }
    }
    ASSERT_EQ(loners.size(), 2);
    quest->startingItem1 = loners[0];
    quest->startingItem2 = loners[1];
    const std::string first = loners[0]->invItemName;
    const std::string second = loners[1]->invItemName;
    List<Shared<InvItem>>& slots = player->inventory->InvItemList;
    player->inventory->DestroyAllItems();
    // Leaves slot 0 as the only free one. Two starting items cannot fit there, so AddQuest must
    // answer -1 and hand over neither; giving out the first before finding no room for the second
    // would show in the checks.
    for (int slot = 1; slot < slots.size(); ++slot) {
        slots[slot] = InvItem::Create("Rock", 1);
    }
    EXPECT_EQ(gc->quests->AddQuest(player, quest), -1);
    EXPECT_EQ(quest->questStatus, "NotAccepted");
    EXPECT_FALSE(player->myQuests.contains(quest));
    EXPECT_FALSE(player->inventory->HasItem(first));

    // An item without a name stands for an empty slot. Slots 0 and 1 are now free, just enough for
    // the two items.
    slots[1] = makeShared<InvItem>();
    EXPECT_GE(gc->quests->AddQuest(player, quest), 0);
    EXPECT_EQ(quest->questStatus, "Accepted");
    EXPECT_TRUE(player->inventory->HasItem(first));
    EXPECT_TRUE(player->inventory->HasItem(second));

    // Giving a mission back clears its player and resets its status, but keeps it listed and
    // remembers wasAccepted. The starting items stay with the player and fill slots 0 and 1, so
    // taking the mission again needs two more free slots, 2 and 3.
    gc->quests->RemoveQuest(player, quest);
    EXPECT_EQ(quest->questStatus, "NotAccepted");
    EXPECT_FALSE(quest->player);
    EXPECT_FALSE(player->myQuests.contains(quest));
    EXPECT_TRUE(gc->quests->mainQuestList.contains(quest));
    EXPECT_TRUE(quest->wasAccepted);
    EXPECT_EQ(gc->quests->AddQuest(player, quest), -1) << "the starting items given before were kept";
    slots[2] = makeShared<InvItem>();
    slots[3] = makeShared<InvItem>();
    EXPECT_GE(gc->quests->AddQuest(player, quest), 0) << "the mission can be taken again";
    EXPECT_EQ(quest->player, player);
}

TEST_F(MissionKindTest, AnEnragedTargetCompletesGiveStatusEffectAndAnEscortEndsAtItsDestination) {
    const Ref<Agent> target = spawnAgent("Thief", at(3));
    const Shared<Quest> enrage = mission("GiveStatusEffect", target);
    target->statusEffects->AddStatusEffect("Enraged");
    expectDone(enrage);
    // Done is final, unlike the Completed state of RoughUp, where a later death still fails the
    // mission.
    kill(target);
    runFrames(2);
    EXPECT_EQ(enrage->questStatus, "Done") << "a death after completion fails nothing";

    const Ref<Agent> person = spawnAgent("Shopkeeper", at(-3));
    const Ref<Agent> destination = spawnAgent("Thief", at(5, 10));
    const Shared<Quest> escort = mission("Escort", destination, {}, {}, person);
    ASSERT_GE(gc->quests->AddQuest(player, escort), 0);
    EXPECT_EQ(person->employer, player) << "the person follows the player";
    runFor(0.3s);
    EXPECT_EQ(escort->questStatus, "Accepted");
    // Only the person is moved, to a distance of 1 from the destination, while the player stays
    // behind. The escort goes by where the person is.
    place(person, destination->tr->position().xy() + Vec2(1, 0));
    runFor(0.3s);
    EXPECT_EQ(escort->questStatus, "Completed");
}

TEST_F(MissionKindTest, KindsThatFloorsDoNotChooseAreTrackedAllTheSame) {
    const Ref<ObjectReal> basket = spawnObject("ChestBasic", at(3));
    const Ref<ObjectReal> doomed = spawnObject("ChestBasic", at(-3));
    const Shared<Quest> plant = mission("PlantItem", basket);
    const Shared<Quest> lost = mission("PlantItem", doomed);
    ASSERT_TRUE(plant->startingItem1);
    EXPECT_TRUE(player->inventory->HasItem(plant->startingItem1->invItemName)) << "the item to plant is handed over";

    const Ref<Agent> receiver = spawnAgent("Thief", at(0, 3));
    gc->quests->SetupQuestType("Deliver", {}, receiver, {}, {}, false, "Banana");
    const Shared<Quest> deliver = gc->quests->unchangingQuestList[gc->quests->unchangingQuestList.size() - 1];
    EXPECT_EQ(deliver->questEnder, receiver);
    runFor(0.3s);

    // The user is recorded along with the used flag before time runs. The other chest is destroyed
    // in the same stretch, which shows that two missions of one kind end separately, one Done and
    // one failed.
    basket->usedQuestObject = player;
    basket->setUsedObject(true);
    doomed->DestroyMe(Ref<PlayfieldObject>());
    give(player, "Banana");
    // The delivery is met with the item in the inventory and the player beside the receiver, both
    // arranged before time runs. Neither it nor the planting has a giver, yet only the delivery
    // stops at Completed.
    place(player, receiver->tr->position().xy() + Vec2(1, 0));
    runFor(0.5s);
    EXPECT_EQ(plant->questStatus, "Done");
    EXPECT_EQ(lost->failureReason, "FailPlantLocationDestroyed");
    EXPECT_EQ(deliver->questStatus, "Completed") << "a delivery waits to be handed over";
}

}  // namespace
}  // namespace gorvanth
