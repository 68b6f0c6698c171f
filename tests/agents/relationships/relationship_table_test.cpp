// The relationship table, its records, and the changes of a relation through hate and strikes, in the running game.
#include <string>

#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Spawning alone has to pair everybody. The pairs below cover two spawned persons in both
// directions and the player both as the one regarded and as the holder.
TEST_F(GameTest, ASpawnedPersonAndEveryoneElseGetOneNeutralRecordEachWay) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> first = spawnAgent("Slum", at(3));
    const Ref<Agent> second = spawnAgent("Slum", at(-3));
    for (const auto& [holder, other] : {std::pair{first, second}, {second, first}, {first, player}, {player, second}}) {
        const Shared<Relationship> record = holder->relationships->GetRelationship(other);
        EXPECT_EQ(record->agent, other);
        EXPECT_EQ(record->thisAgent, holder);
        EXPECT_EQ(holder->relationships->GetRel(other), "Neutral");
        const int copies = holder->relationships->RelList.count(
            [&](const Shared<Relationship>& candidate) { return candidate->agent == other; });
        EXPECT_EQ(copies, 1);
    }
    // Both set-up passes must recognise the records that are already there, so running them again
    // adds nothing.
    first->relationships->SetupRelationshipList();
    first->relationships->SetupRelationshipList2();
    EXPECT_EQ(first->relationships->RelList.count(
                  [&](const Shared<Relationship>& candidate) { return candidate->agent == second; }),
              1)
        << "set up again, nobody gets a second record";
    EXPECT_EQ(first->relationships->GetRel(first), "") << "toward itself there is no relation";
    EXPECT_EQ(first->relationships->GetRelCode(first), relStatus::Neutral);
}

TEST_F(GameTest, ANewcomersRecordsStartNeutralByNameExceptTheStartingNameTowardSomeoneWhoNeverChanges) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> fixed = spawnAgent("Slum", at(3));
    // Set after this agent's own spawn and before the newcomer's, so the flag is in force when the
    // two are paired.
    fixed->dontChangeRelationships = true;
    const Ref<Agent> newcomer = spawnAgent("Slum", at(-3));
    struct Row {
        Ref<Agent> holder;
        Ref<Agent> other;
        std::string initial;
    };
    // Only the first row has an empty starting name. The flag counts on the side of the agent
    // regarded: the fixed agent's own record about the newcomer starts with "Neutral" like the
    // rest.
    for (const Row& row : {Row{newcomer, fixed, ""}, Row{newcomer, player, "Neutral"}, Row{fixed, newcomer, "Neutral"},
                           Row{player, newcomer, "Neutral"}}) {
        const Shared<Relationship> record = row.holder->relationships->GetRelationship(row.other);
        EXPECT_EQ(record->relType, "Neutral") << row.holder->debugName() << " toward " << row.other->debugName();
        EXPECT_EQ(record->initialRelType, row.initial)
            << row.holder->debugName() << " toward " << row.other->debugName();
        EXPECT_EQ(record->relTypeCode, relStatus::Neutral);
        EXPECT_EQ(record->relHate, 0);
    }
    // A neutral relation has no place in the mood lists, so pairing must leave them empty on both
    // sides.
    for (const Ref<Agent>& holder : {newcomer, fixed}) {
        EXPECT_TRUE(holder->relationships->hateList.empty());
        EXPECT_TRUE(holder->relationships->alignedLoyalList.empty());
    }
}

// RelList is the list that gets walked, and RelList2 is the table indexed by agentID. A record
// missing from the first must be made again even though the second still has one for that id.
TEST_F(GameTest, ARecordTakenOutOfTheListIsMadeAgainThoughTheTableStillHoldsIt) {
    startInArena("Soldier");
    const Ref<Agent> holder = spawnAgent("Slum", at(3));
    const Ref<Agent> other = spawnAgent("Slum", at(-3));
    const auto recordsOf = [](const Ref<Agent>& from, const Ref<Agent>& toward) {
        return from->relationships->RelList.count(
            [&](const Shared<Relationship>& candidate) { return candidate->agent == toward; });
    };
    // Taken out of both lists, as the others forget a pooled agent, while the table slots keep the old records.
    other->relationships->RelList.removeIf([&](const Shared<Relationship>& record) { return record->agent == holder; });
    holder->relationships->RelList.removeIf([&](const Shared<Relationship>& record) { return record->agent == other; });
    // Confirms the starting point: the table slot still points to the holder although the list no
    // longer has the record.
    ASSERT_EQ(other->relationships->RelList2[holder->agentID]->agent, holder);

    holder->relationships->SetupRelationshipList2();
    EXPECT_EQ(recordsOf(other, holder), 0) << "only the holder's own records are walked, and it has none toward other";
    // The order matters. SetupRelationshipList fills the holder's own list, and only then can
    // SetupRelationshipList2 walk from it to the other agent and give that one its record back.
    holder->relationships->SetupRelationshipList();
    EXPECT_EQ(recordsOf(holder, other), 1);
    holder->relationships->SetupRelationshipList2();
    EXPECT_EQ(recordsOf(other, holder), 1);
    // A further round of both passes has to find everything in place and double nothing.
    holder->relationships->SetupRelationshipList();
    holder->relationships->SetupRelationshipList2();
    EXPECT_EQ(recordsOf(holder, other), 1);
    EXPECT_EQ(recordsOf(other, holder), 1);
}

// Set-up looks for an existing record by the id of the living agent in it, not by the agent
// itself. While two agents share an id, a record about one therefore hides that there is none
// about the other.
TEST_F(GameTest, AnotherLivingAgentWithTheNewcomersIdServesForItWhileItKeepsThatId) {
    startInArena("Soldier");
    const Ref<Agent> newcomer = spawnAgent("Slum", at(3));
    const Ref<Agent> other = spawnAgent("Slum", at(-3));
    const Ref<Agent> twin = spawnAgent("Slum", at(0));
    const auto recordsOf = [](const Ref<Agent>& from, const Ref<Agent>& toward) {
        return from->relationships->RelList.count(
            [&](const Shared<Relationship>& candidate) { return candidate->agent == toward; });
    };
    // Only this side is cut. The newcomer keeps its record about the other agent, so
    // SetupRelationshipList2 still reaches it.
    other->relationships->RelList.removeIf(
        [&](const Shared<Relationship>& record) { return record->agent == newcomer; });
    const int twinID = twin->agentID;
    twin->agentID = newcomer->agentID;  // as a backup's old id given out again

    newcomer->relationships->SetupRelationshipList2();
    EXPECT_EQ(recordsOf(other, newcomer), 0) << "the record about the twin serves for the newcomer";
    // With the ids apart again, the search by the newcomer's id finds nothing, and the record is
    // made.
    twin->agentID = twinID;
    newcomer->relationships->SetupRelationshipList2();
    EXPECT_EQ(recordsOf(other, newcomer), 1) << "with its own id back, the twin serves nobody else";
    EXPECT_EQ(recordsOf(other, twin), 1);

    // The same from the holder's side: its own list, set up again, holds a record about the twin alone.
    other->relationships->RelList.removeIf(
        [&](const Shared<Relationship>& record) { return record->agent == newcomer; });
    // The id is lent again before the set-up and returned after it, because the match is made with
    // the ids as they are at the moment of the call.
    twin->agentID = newcomer->agentID;
    other->relationships->SetupRelationshipList();
    EXPECT_EQ(recordsOf(other, newcomer), 0) << "the record about the twin serves for the newcomer";
    twin->agentID = twinID;
    other->relationships->SetupRelationshipList();
    EXPECT_EQ(recordsOf(other, newcomer), 1);
    other->relationships->SetupRelationshipList();
    EXPECT_EQ(recordsOf(other, newcomer), 1) << "and once met, nobody is met twice";
    EXPECT_EQ(recordsOf(other, twin), 1);
}

// An id inside the table whose slot was never paired must read like a new record: empty name,
// neutral code, no hate, no strikes. Unlike an id beyond the table, it also keeps what is written.
TEST_F(GameTest, AnUnpairedSlotAnswersAsAFreshRecordAndKeepsWhatIsWrittenIntoIt) {
    startInArena("Soldier");
    const Ref<Agent> holder = spawnAgent("Slum", at(3));
    const Ref<Agent> other = spawnAgent("Slum", at(-3));
    Relationships& rels = *holder->relationships;
    const int realID = other->agentID;
    other->agentID = 140;  // a slot that no pairing has filled
    EXPECT_EQ(rels.GetRel(other), "");
    EXPECT_EQ(rels.GetRelCode(other), relStatus::Neutral);
    EXPECT_FLOAT_EQ(rels.GetRelHate(other), 0);
    EXPECT_FLOAT_EQ(rels.GetStrikes(other), 0);
    rels.SetStrikes(other, 2);
    rels.SetRelHate(other, 3);
    EXPECT_FLOAT_EQ(rels.GetStrikes(other), 2) << "a write into an unpaired slot stays there";
    EXPECT_FLOAT_EQ(rels.GetRelHate(other), 3);
    const Shared<Relationship> record = rels.GetRelationship(other);
    EXPECT_TRUE(record == rels.GetRelationship(other)) << "every look-up gives the one record of the slot";
    // Writing strikes and hate does not pair the slot, so its record is still about nobody.
    EXPECT_FALSE(record->agent);
    // Were the borrowed id left in place, look-ups about this agent would go on reading slot 140
    // and not its own.
    other->agentID = realID;
}

TEST_F(GameTest, TheTableGrowsForHighIdsAndAnswersDefaultsBeyondIt) {
    startInArena("Soldier");
    const Ref<Agent> holder = spawnAgent("Slum", at(3));
    const Ref<Agent> other = spawnAgent("Slum", at(-3));
    Relationships& rels = *holder->relationships;
    EXPECT_EQ(rels.RelList2.size(), 150);
    const int realID = other->agentID;
    // Well past the 150 slots, so there is no place in the table for a record about this agent.
    other->agentID = 400;
    // Each look-up beyond the table hands out a separate record. The 9 written into this one is
    // gone at the next look-up, which answers 0 again.
    const Shared<Relationship> loose = rels.GetRelationship(other);
    loose->relHate = 9;
    EXPECT_FLOAT_EQ(rels.GetRelationship(other)->relHate, 0) << "a record beyond the table is stored nowhere";
    EXPECT_FLOAT_EQ(rels.GetRelHate(other), 0);
    // The table grows to just one more than the id: 150 needs 151 slots and 200 needs 201. The id
    // 180 then fits, and the table stays at 201, as adding never shrinks it.
    for (const auto& [id, slots] : {std::pair{150, 151}, {200, 201}, {180, 201}}) {
        other->agentID = id;
        rels.AddToRelList2(other, makeShared<Relationship>());
        EXPECT_EQ(rels.RelList2.size(), slots) << id;
    }
    other->agentID = realID;
    // A reset brings the grown table back to 150 slots, empties the holder's own list and removes
    // the records that others keep about it.
    rels.RevertAllVars();
    EXPECT_EQ(rels.RelList2.size(), 150);
    EXPECT_EQ(rels.RelList.size(), 0);
    EXPECT_FALSE(other->relationships->RelList.any([&](const Shared<Relationship>& record) {
        return record->agent == holder;
    })) << "the others forget the pooled agent";
}

// Forgetting goes by id as well. Records about the agent being reset are dropped, and so are
// records about another living agent that has the same id at that moment. The bystander, whose id
// differs, stays known.
TEST_F(GameTest, AResetAgentIsForgottenByEveryoneAlongWithALivingAgentThatCarriesItsId) {
    startInArena("Soldier");
    const Ref<Agent> holder = spawnAgent("Slum", at(3));
    const Ref<Agent> twin = spawnAgent("Slum", at(-3));
    const Ref<Agent> bystander = spawnAgent("Slum", at(0, 3));
    const Ref<Agent> other = spawnAgent("Slum", at(0, -3));
    const auto about = [&](const Ref<Agent>& whom) {
        return other->relationships->RelList.count(
            [&](const Shared<Relationship>& record) { return record->agent == whom; });
    };
    // Without a record about the twin at the start, finding none at the end would prove nothing.
    ASSERT_EQ(about(twin), 1);
    const int twinID = twin->agentID;
    twin->agentID = holder->agentID;
    holder->relationships->RevertAllVars();
    // The counts compare agents and not ids, so giving the id back does not change them. A count
    // of 0 means that the record is really gone.
    twin->agentID = twinID;
    EXPECT_EQ(about(holder), 0);
    EXPECT_EQ(about(twin), 0) << "a record is about whoever lives with the id";
    EXPECT_EQ(about(bystander), 1);
}

// Two resets happen while one RelationRecordSweep is alive. The outcome must be that of two
// separate resets, each judged by the level's agent list as it stood at that reset and not as it
// stands when the sweep ends.
TEST_F(GameTest, AgentsResetInOneSweepAreForgottenAsIfResetOneByOne) {
    startInArena("Soldier");
    const Ref<Agent> first = spawnAgent("Slum", at(3));
    const Ref<Agent> second = spawnAgent("Slum", at(-3));
    const Ref<Agent> stays = spawnAgent("Slum", at(0, 3));
    const Ref<Agent> leaves = spawnAgent("Slum", at(0, -3));
    const auto knows = [](const Ref<Agent>& holder, const Ref<Agent>& whom) {
        return holder->relationships->RelList.indexOfAgent(whom) >= 0;
    };
    {
        const RelationRecordSweep sweep;
        first->relationships->RevertAllVars();
        // Only the level's agents at the time of a reset forget the one reset.
        gc->agentList.remove(leaves);
        // The agent that left still forgets the first one, reset while it was listed, but keeps
        // its record about the second.
        second->relationships->RevertAllVars();
    }
    // Checked after the inner block, when the sweep has been destroyed.
    EXPECT_FALSE(knows(stays, first));
    EXPECT_FALSE(knows(stays, second));
    EXPECT_FALSE(knows(leaves, first));
    EXPECT_TRUE(knows(leaves, second)) << "it had left the level's list before the second reset";
    // Neither of these two was reset, so their records about each other must survive the sweep.
    EXPECT_TRUE(knows(leaves, stays));
    EXPECT_TRUE(knows(stays, leaves));
    EXPECT_EQ(first->relationships->RelList.size(), 0);
}

// alignedLoyalList joins the other two lists: an agent is in it once, whichever of the two
// relations holds, and moving between them must neither drop nor double the entry.
TEST_F(GameTest, AlignedAndLoyalShareOneEntryAndNeutralLeavesEveryList) {
    startInArena("Soldier");
    const Ref<Agent> holder = spawnAgent("Slum", at(3));
    const Ref<Agent> other = spawnAgent("Slum", at(-3));
    Relationships& rels = *holder->relationships;
    const auto count = [&](const List<Ref<Agent>>& list) { return list.count([&](auto& a) { return a == other; }); };
    // "Aligned" comes twice so that the change is made in both directions, to Loyal and back.
    for (const char* kind : {"Aligned", "Loyal", "Aligned"}) {
        rels.SetRel(other, kind);
        EXPECT_EQ(count(rels.alignedLoyalList), 1) << kind;
        EXPECT_EQ(count(rels.alignedList), std::string_view(kind) == "Aligned" ? 1 : 0) << kind;
        EXPECT_EQ(count(rels.loyalList), std::string_view(kind) == "Loyal" ? 1 : 0) << kind;
    }
    rels.SetRel(other, "Hateful");
    // The name and the code differ in wording here: "Hateful" goes with relStatus::Hostile.
    EXPECT_EQ(rels.GetRelCode(other), relStatus::Hostile);
    EXPECT_EQ(count(rels.hateList), 1);
    EXPECT_EQ(count(rels.alignedLoyalList), 0);
    rels.SetRel(other, "Neutral");
    EXPECT_EQ(count(rels.hateList) + count(rels.alignedList) + count(rels.loyalList), 0);
    // Written straight into the record and not through SetRel. The name changes, while the code
    // stays at the Neutral set just before.
    rels.GetRelationship(other)->SetRelType("Dead");
    EXPECT_EQ(rels.GetRel(other), "Dead");
    EXPECT_EQ(rels.GetRelCode(other), relStatus::Neutral) << "a name outside the seven keeps the code";
}

/// A relation given at set-up takes both names in one step, which must leave the record and the holder's lists as
/// the two setters one after the other do: from every relation, to every name, with either agent fixed in its ways.
TEST_F(GameTest, ARelationGivenAtSetUpEndsAsTheTwoSettersLeaveIt) {
    startInArena("Soldier");
    const Ref<Agent> holder = spawnAgent("Slum", at(3));
    const Ref<Agent> other = spawnAgent("Slum", at(-3));
    Relationships& rels = *holder->relationships;
    // Puts both names, both codes and the entries in all four lists into one text, so that a
    // single comparison covers everything and a failure shows what differs.
    const auto state = [&] {
        const Shared<Relationship> record = rels.GetRelationship(other);
        const auto count = [&](const List<Ref<Agent>>& list) {
            return std::to_string(list.count([&](const Ref<Agent>& a) { return a == other; }));
        };
        return record->relType + "/" + record->initialRelType + " " +
               std::to_string(static_cast<int>(record->relTypeCode)) +
               std::to_string(static_cast<int>(record->initialRelTypeCode)) + " lists " + count(rels.hateList) +
               count(rels.alignedList) + count(rels.loyalList) + count(rels.alignedLoyalList);
    };
    // Seven names that have a code of their own, and "Dead", which has none. With three settings
    // of the flags this makes 3 * 8 * 8 = 192 comparisons.
    const char* names[] = {"Neutral", "Aligned", "Loyal", "Friendly", "Annoyed", "Hateful", "Submissive", "Dead"};
    for (const auto& [holderFixed, otherFixed] : {std::pair{false, false}, {true, false}, {false, true}}) {
        for (const char* before : names) {
            for (const char* given : names) {
                // Both flags are lifted while the starting relation is given, so that it takes
                // hold in every row, and only then set as the row asks. It runs before each way of
                // setting, so both start from the same names.
                const auto startFrom = [&] {
                    holder->dontChangeRelationships = false;
                    other->dontChangeRelationships = false;
                    rels.GetRelationship(other)->SetRelType(before);
                    rels.GetRelationship(other)->SetInitialRelType(before);
                    holder->dontChangeRelationships = holderFixed;
                    other->dontChangeRelationships = otherFixed;
                };
                startFrom();
                rels.GetRelationship(other)->SetRelType(given);
                rels.GetRelationship(other)->SetInitialRelType(given);
                const std::string apart = state();
                startFrom();
                rels.GetRelationship(other)->setRelTypeAndInitial(given);
                EXPECT_EQ(state(), apart) << before << " to " << given << (holderFixed ? ", holder fixed" : "")
                                          << (otherFixed ? ", other fixed" : "");
            }
        }
    }
}

// Each counted strike moves the keeper one step: the first brings only a warning, the second
// Annoyed, the third Hateful with a hate of 5. Frames have to pass in between, because a second
// strike from the same agent in one frame is ignored.
TEST_F(GameTest, StrikesWarnThenAnnoyThenTurnAShopkeeperHateful) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> keeper = spawnAgent("Shopkeeper", at(3));
    Relationships& rels = *keeper->relationships;
    const Shared<Relationship> record = rels.GetRelationship(player);
    ASSERT_EQ(rels.GetRel(player), "Neutral");
    rels.AddStrikes(player, 1);
    EXPECT_EQ(rels.GetRel(player), "Neutral");
    EXPECT_TRUE(record->saidStrike1);
    rels.AddStrikes(player, 1);
    EXPECT_EQ(record->relStrikes, 1) << "only one strike from one agent per frame";
    runFrames(1);
    rels.AddStrikes(player, 1);
    EXPECT_EQ(rels.GetRel(player), "Annoyed");
    EXPECT_TRUE(record->saidStrike2);
    runFrames(1);
    rels.AddStrikes(player, 1);
    EXPECT_EQ(rels.GetRel(player), "Hateful");
    EXPECT_FLOAT_EQ(rels.GetRelHate(player), 5);
    // The strikes alone also have to enter the player in the list of the hated, without any call
    // of SetRel here.
    EXPECT_TRUE(rels.hateList.contains(player));
}

// Between loyal partners only part of the added hate counts, in whole numbers. Toward the player
// 10 becomes 3, a third without its remainder. Between two others it is a fifth, so 10 becomes 2
// and -5 becomes -1. A player's own record takes none.
TEST_F(GameTest, HateBetweenLoyalPartnersIsDividedAndNeverLoweredFromHatred) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> npc = spawnAgent("Slum", at(3));
    const Ref<Agent> friendNpc = spawnAgent("Slum", at(-3));
    struct Row {
        Ref<Agent> holder;
        Ref<Agent> other;
        int added;
        float expected;
    };
    for (const Row& row :
         {Row{npc, player, 10, 3}, Row{npc, friendNpc, 10, 2}, Row{npc, friendNpc, -5, -1}, Row{player, npc, 10, 0}}) {
        row.holder->relationships->SetRelInitial(row.other, "Loyal");
        // Written directly into the record, because rows share a pair: the 2 left by the second
        // row would otherwise be added to in the third.
        row.holder->relationships->GetRelationship(row.other)->relHate = 0;
        row.holder->relationships->AddRelHate(row.other, row.added);
        EXPECT_FLOAT_EQ(row.holder->relationships->GetRelHate(row.other), row.expected) << row.added;
    }
    Relationships& rels = *npc->relationships;
    rels.SetRelInitial(friendNpc, "Neutral");
    // Setting the hate to 6 changes the name as well, without SetRel.
    rels.SetRelHate(friendNpc, 6);
    EXPECT_EQ(rels.GetRel(friendNpc), "Hateful");
    // Once hateful, a lower value is refused and the 6 stays, while the 7 after it is accepted
    // because it is higher.
    rels.SetRelHate(friendNpc, 0);
    EXPECT_FLOAT_EQ(rels.GetRelHate(friendNpc), 6);
    rels.SetRelHate(friendNpc, 7);
    EXPECT_FLOAT_EQ(rels.GetRelHate(friendNpc), 7);
}

// Two strikes annoy a neutral shopkeeper in the test above. A friendly person whose hate is below
// zero puts up with the same number.
TEST_F(GameTest, AFriendlyPersonWithNegativeHateStaysFriendlyThroughTwoStrikes) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> npc = spawnAgent("Slum", at(3));
    Relationships& rels = *npc->relationships;
    rels.SetRelInitial(player, "Friendly");
    rels.GetRelationship(player)->relHate = -1;
    rels.SetStrikes(player, 2);
    EXPECT_EQ(rels.GetRel(player), "Friendly");
    rels.SetRelInitial(player, "Annoyed");
    // The 0 asked for is raised to 1, as Annoyed and no strikes do not go together.
    rels.SetStrikes(player, 0);
    EXPECT_EQ(rels.GetRelationship(player)->relStrikes, 1) << "an annoyed person keeps at least one strike";
}

TEST_F(GameTest, AfterADeathEveryoneRegardsTheBodyAsDead) {
    startInArena("Soldier");
    const Ref<Agent> victim = spawnAgent("Slum", at(3));
    const Ref<Agent> witness = spawnAgent("Slum", at(-3));
    // Called on the victim, yet it changes what the others hold about the victim, which is why the
    // witness's record is read.
    victim->relationships->SetAllRel2("Dead");
    EXPECT_EQ(witness->relationships->GetRel(victim), "Dead");
}

// The witness's record is loaded with a bad name, hate and strikes, so that each of them can be
// seen to go back. The reset is called on the agent to be forgotten, not on the witness.
TEST_F(GameTest, AfterAResetEveryoneStartsOverNeutralAndTheWarningsAreSilentForAMoment) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> forgotten = spawnAgent("Slum", at(3));
    const Ref<Agent> witness = spawnAgent("Slum", at(-3));
    witness->relationships->SetRelInitial(forgotten, "Hateful");
    witness->relationships->SetRelHate(forgotten, 8);
    witness->relationships->GetRelationship(forgotten)->relStrikes = 3;
    forgotten->relationships->ResetAllRelationships();
    EXPECT_TRUE(forgotten->relationships->resettingAllRelationships);
    // Looked up only after the reset, so that it is the record now in use.
    const Shared<Relationship> fresh = witness->relationships->GetRelationship(forgotten);
    EXPECT_EQ(fresh->relType, "Neutral");
    EXPECT_FLOAT_EQ(fresh->relHate, 0);
    EXPECT_EQ(fresh->relStrikes, 0);
    // The reset forgets and pairs anew in one call, and must not leave an old record beside the
    // new one.
    EXPECT_EQ(witness->relationships->RelList.count(
                  [&](const Shared<Relationship>& record) { return record->agent == forgotten; }),
              1);
    EXPECT_EQ(forgotten->relationships->GetRel(player), "Neutral");
    // The flag outlasts the call and falls by itself as game time passes, here within 0.2 s.
    runFor(0.2s);
    EXPECT_FALSE(forgotten->relationships->resettingAllRelationships);
}

// SetRel may refuse "Hateful" because of what the two agents are. One pair serves all rows, so
// every row writes all the flags again and starts from Neutral.
TEST_F(GameTest, HatredIsRefusedTowardMachinesAndBetweenZombiesUnlessOneWasJustHit) {
    startInArena("Soldier");
    const Ref<Agent> holder = spawnAgent("Slum", at(3));
    const Ref<Agent> other = spawnAgent("Slum", at(-3));
    struct Row {
        const char* what;
        bool butlerBot;
        bool bothZombified;
        bool justHit;
        const char* result;
    };
    const Row rows[] = {
        {"an ordinary pair", false, false, false, "Hateful"},
        {"toward a butler bot", true, false, false, "Neutral"},
        {"between two zombies", false, true, false, "Neutral"},
        {"between two zombies, one just hit by the other", false, true, true, "Hateful"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        holder->relationships->SetRelInitial(other, "Neutral");
        other->butlerBot = row.butlerBot;
        holder->zombified = row.bothZombified;
        other->zombified = row.bothZombified;
        // The flag is on the holder, the one that is to hate, and lifts the refusal between
        // zombies.
        holder->justHitByAgent3 = row.justHit;
        holder->relationships->SetRel(other, "Hateful");
        EXPECT_EQ(holder->relationships->GetRel(other), row.result);
        // A refused hatred must leave no entry in the list either, so that the name and the list
        // agree.
        EXPECT_EQ(holder->relationships->hateList.contains(other), std::string_view(row.result) == "Hateful");
    }
}

// Two limits on strikes are tested on one record: loyalty halves them in whole numbers, so 1 / 2
// gives 0, and the tutorial stops at the first.
TEST_F(GameTest, ALoyalRecordHalvesStrikesAndTheTutorialGivesThemOnlyOnce) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> npc = spawnAgent("Slum", at(3));
    Relationships& rels = *npc->relationships;
    const Shared<Relationship> record = rels.GetRelationship(player);
    rels.SetRelInitial(player, "Loyal");
    rels.AddStrikes(player, 1);
    EXPECT_EQ(record->relStrikes, 0) << "half of one strike is none";
    runFrames(1);
    rels.SetRelInitial(player, "Neutral");
    gc->levelType = "Tutorial";
    rels.AddStrikes(player, 1);
    // The frame in between rules out the limit of one strike per frame, so only the tutorial can
    // be what stops the second strike.
    runFrames(1);
    rels.AddStrikes(player, 1);
    gc->levelType = "Normal";
    EXPECT_EQ(record->relStrikes, 1) << "in the tutorial a record with a strike gets no more";
}

}  // namespace
}  // namespace gorvanth
