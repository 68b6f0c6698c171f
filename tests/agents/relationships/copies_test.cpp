// Relations parked on a backup agent while a body is changed, and given back afterwards.
#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Walks through the whole round trip: park the relations on the backup, spoil both directions,
// then restore. Two sets of records are involved, what the changer feels toward others and what
// others feel toward the changer, and each must survive.
TEST_F(GameTest, AfterAChangeBackEveryoneRegardsThePersonAsBefore) {
    startInArena("Soldier");
    ASSERT_GT(gc->backupAgent0.size(), 0);
    const Ref<Agent> backup = gc->backupAgent0[0];
    const Ref<Agent> changer = spawnAgent("Slum", at(3));
    const Ref<Agent> friendNpc = spawnAgent("Slum", at(-3));
    // The two directions get different relations on purpose of the check: had the copy swapped
    // them, Loyal and Friendly would turn up on the wrong side.
    friendNpc->relationships->SetRelInitial(changer, "Friendly");
    changer->relationships->SetRelInitial(friendNpc, "Loyal");
    // The restoring call further down is given just the changer and no backup, so this link is
    // what ties the two together.
    changer->myBackupAgent = backup;
    backup->relationships->CopyImportantStats(changer);
    backup->relationships->CopyRelationships(changer);
    EXPECT_EQ(backup->relationships->GetRelationship(friendNpc)->relType, "Loyal");
    EXPECT_EQ(backup->relationships->GetRelationship(friendNpc)->thisAgent, changer)
        << "records parked on a backup still name their holder";
    // Copying also writes to the others: the friend now has a view of the backup that repeats its
    // view of the changer, and that is where the old view is kept during the change.
    EXPECT_EQ(friendNpc->relationships->GetRelationship(backup)->relType, "Friendly");

    // Both directions are spoiled after the copy. Without this the restore would find nothing to
    // undo and the checks would pass even if it did nothing.
    friendNpc->relationships->SetRel(changer, "Hateful");
    changer->relationships->SetRel(friendNpc, "Hateful");
    changer->relationships->RestoreBackupRelationships(changer);
    EXPECT_EQ(friendNpc->relationships->GetRel(changer), "Friendly");
    // The hate list is kept beside the record and has to follow it. An entry left behind would
    // make the friend's list disagree with its Friendly relation.
    EXPECT_FALSE(friendNpc->relationships->hateList.contains(changer));
    EXPECT_EQ(changer->relationships->GetRel(friendNpc), "Loyal");
}

TEST_F(GameTest, ATakenOverViewMovesTheBodyBetweenLoyalAndAlignedAndKeepsItOnTheTeamOnce) {
    startInArena("Soldier");
    const Ref<Agent> backup = gc->backupAgent0[0];
    const Ref<Agent> changer = spawnAgent("Slum", at(3));
    const Ref<Agent> watcher = spawnAgent("Slum", at(-3));
    Relationships& theirs = *watcher->relationships;
    // Counts appearances instead of asking whether the agent is in the list, so an entry added
    // twice shows up as 2.
    const auto times = [](const List<Ref<Agent>>& list, const Ref<Agent>& who) {
        return list.count([&](const Ref<Agent>& entry) { return entry == who; });
    };
    // The three numbers say how often the backup must stand in the watcher's aligned, loyal and
    // joint lists after the copy. Going from Loyal to Aligned gives 1, 0 and 1: it leaves one
    // list, enters another and stays in the joint one without being added again.
    struct Row {
        const char* towardBackup;
        const char* towardChanger;
        int aligned;
        int loyal;
        int team;
    };
    // The rows share one watcher and one backup, so the lists carry over from row to row and an
    // entry that was not removed would spoil a later count.
    for (const Row& row : {Row{"Loyal", "Aligned", 1, 0, 1}, Row{"Aligned", "Loyal", 0, 1, 1},
                           Row{"Aligned", "Neutral", 0, 0, 0}, Row{"Neutral", "Hateful", 0, 0, 0}}) {
        SCOPED_TRACE(std::string(row.towardBackup) + " to " + row.towardChanger);
        theirs.SetRelInitial(backup, row.towardBackup);
        theirs.SetRelInitial(changer, row.towardChanger);
        changer->myBackupAgent = backup;
        backup->relationships->CopyRelationships(changer);
        EXPECT_EQ(theirs.GetRel(backup), row.towardChanger);
        EXPECT_EQ(times(theirs.alignedList, backup), row.aligned);
        EXPECT_EQ(times(theirs.loyalList, backup), row.loyal);
        EXPECT_EQ(times(theirs.alignedLoyalList, backup), row.team);
        EXPECT_EQ(times(theirs.hateList, backup), std::string_view(row.towardChanger) == "Hateful" ? 1 : 0);
    }
}

/// A shape shifter possesses a thief that a bystander hates, and leaves the body again beside it.
class PossessionTest : public GameTest {
protected:
    // Plays a whole possession and stops at the moment the body is back on its own. A fatal
    // assertion in here ends just this helper and not the test that called it, which is why the
    // callers check the released body once more before using it.
    void possessAndLeave(bool forgiving) {
        player = startInArena("ShapeShifter");
        // The trait has to be on the player before the body is let go, since that is when the body
        // forms its opinion.
        if (forgiving) {
            player->statusEffects->AddTrait("NoPossessHate");
        }
        const Ref<Agent> host = spawnAgent("Thief", at(2));
        enemy = spawnAgent("Slum", at(-4));
        // With its brain off the bystander does not act on its hate, so its relations change
        // through the possession alone.
        enemy->SetBrainActive(false);
        enemy->relationships->SetRelInitial(host, "Hateful");
        enemy->relationships->SetRelHate(host, 5);
        // A neutral start shows that the hate found later was taken over from the host and was not
        // there from the beginning.
        ASSERT_EQ(enemy->relationships->GetRel(player), "Neutral");

        player->statusEffects->PossessStart(host);
        runFor(0.6s);
        ASSERT_TRUE(player->possessing);
        EXPECT_EQ(enemy->relationships->GetRel(player), "Hateful") << "the host's enemies now see the player";
        EXPECT_FLOAT_EQ(enemy->relationships->GetRelHate(player), 5);
        EXPECT_TRUE(enemy->relationships->hateList.contains(player));

        player->statusEffects->DepossessStart({}, false);
        runFrames(2);
        ASSERT_FALSE(player->possessing);
        // The body is looked up by its name and its mark of having been possessed, not through the
        // earlier handle to the host. The player is back in its own shape by now and does not
        // match.
        for (const Ref<Agent>& someone : gc->agentList) {
            if (someone->agentName() == "Thief" && someone->wasPossessed) {
                released = someone;
            }
        }
        ASSERT_TRUE(released);
        EXPECT_EQ(enemy->relationships->GetRel(released), "Hateful") << "the bystander's grudge goes to the body";
    }

    Ref<Agent> player;
    Ref<Agent> enemy;
    // Empty until the helper has found the body in the agent list.
    Ref<Agent> released;
};

TEST_F(PossessionTest, TheReleasedBodyTurnsOnThePlayerThatItSawLeave) {
    possessAndLeave(false);
    ASSERT_TRUE(released);
    EXPECT_EQ(released->relationships->GetRel(player), "Hateful");
    EXPECT_FLOAT_EQ(released->relationships->GetRelHate(player), 5);
}

// The helper has already shown that the bystander's grudge returns to the body. The trait
// therefore spares the player the body's own hate and does not touch what others feel.
TEST_F(PossessionTest, WithNoHardFeelingsTheReleasedBodyStaysNeutral) {
    possessAndLeave(true);
    ASSERT_TRUE(released);
    EXPECT_EQ(released->relationships->GetRel(player), "Neutral");
    EXPECT_FLOAT_EQ(released->relationships->GetRelHate(player), 0);
}

// A LAN game holds up to eight, but only the first four colours have a backup of their own to park a player's own
// relations on: a shape shifter of the fifth colour parks them on a spare, possesses a body and leaves it again as
// itself, with the body left behind, and those who hated the body do not hate it; the spare is free again.
TEST_F(GameTest, APlayerWithNoBackupOfItsOwnLeavesAPossessedBodyAsItself) {
    const Ref<Agent> player = startInArena("ShapeShifter", {.hostLan = 0, .maxPlayers = 8});
    runFrames(2);
    player->setPlayerColor(5);
    // This is the precondition of the whole case: if the colour had its own backup, the spare
    // would never be needed.
    ASSERT_FALSE(gc->backupAgentOf(player->playerColor()));
    const Ref<Agent> thief = spawnAgent("Thief", at(2));
    const Ref<Agent> bystander = spawnAgent("Slum", at(-4));
    bystander->SetBrainActive(false);
    bystander->relationships->SetRelInitial(thief, "Hateful");
    player->statusEffects->PossessStart(thief);
    runFor(0.6s);
    ASSERT_TRUE(player->possessing);

    player->statusEffects->DepossessStart({}, false);
    runFrames(2);
    EXPECT_FALSE(player->possessing);
    EXPECT_EQ(player->agentName(), "ShapeShifter");
    int bodies = 0;
    for (const Ref<Agent>& someone : gc->agentList) {
        // Each match adds one, so the check below fails both when the body is missing and when it
        // was left behind twice.
        bodies += someone->agentName() == "Thief" && someone->wasPossessed;
    }
    EXPECT_EQ(bodies, 1);
    EXPECT_EQ(bystander->relationships->GetRel(player), "Neutral") << "its own relations came back from the spare";
    // The link must be dropped and the spare marked as available again; otherwise the next player
    // without a backup could find none left.
    EXPECT_FALSE(player->myBackupAgent);
    EXPECT_FALSE(gc->backupAgent0.any([](const Ref<Agent>& spare) { return !spare->availableBackupAgent; }));
}

}  // namespace
}  // namespace gorvanth
