// What the record list keeps beside its records, held against plain walks over the records through every kind of
// change, and the table of ready records as a pooled agent gets it back.
#include "agents/relationships/relationship_list.h"

#include <vector>

#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Gives the position of the first matching record, which the list's own indexOfAgent has to
// reproduce even when several records are about the same agent.
int walkForAgent(const RelationshipList& list, const Ref<Agent>& other) {
    return list.findIndex([&](const Shared<Relationship>& record) { return record->agent == other; });
}

int walkCount(const RelationshipList& list, const Ref<Agent>& other) {
    return list.count([&](const Shared<Relationship>& record) { return record->agent == other; });
}

// The agent is tested before its id is read, so records about nobody are passed over and never
// followed through an empty handle.
int walkForLivingId(const RelationshipList& list, int id) {
    return list.findIndex(
        [&](const Shared<Relationship>& record) { return record->agent && record->agent->agentID == id; });
}

Shared<Relationship> recordAbout(const Ref<Agent>& other) {
    const Shared<Relationship> record = makeShared<Relationship>();
    record->agent = other;
    return record;
}

// A long run of mixed changes is applied to one list, and its quick answers are compared with the
// plain walks above. Duplicates, a shared id, a dead agent and records about nobody are all among
// the material.
TEST_F(GameTest, TheRecordListAnswersAsAWalkOverItsRecordsThroughEveryChange) {
    startInArena("Soldier");
    std::vector<Ref<Agent>> agents;
    for (int index = 0; index < 4; ++index) {
        agents.push_back(spawnAgent("Slum", at(static_cast<float>(2 * index - 3))));
    }
    // Two of them share an id, as a backup's old id may be given out again, and one has died.
    agents[3]->agentID = agents[2]->agentID;
    destroy(agents[1]->node());
    runFrames(2);
    ASSERT_FALSE(agents[1]);
    agents.emplace_back();  // records about nobody

    RelationshipList list;
    const auto expectAsWalks = [&](const std::string& step) {
        for (const Ref<Agent>& other : agents) {
            EXPECT_EQ(list.indexOfAgent(other), walkForAgent(list, other)) << step;
            EXPECT_EQ(list.countOfAgent(other), walkCount(list, other)) << step;
        }
        for (const int id : {agents[0]->agentID, agents[2]->agentID, agents[1]->agentID, 999}) {
            EXPECT_EQ(list.indexOfLivingId(id), walkForLivingId(list, id)) << step << " id " << id;
        }
    };
    // The fixed start makes every run take the same steps, so a failure comes back at the same
    // one. Unsigned overflow wraps by definition, and the low 8 bits are dropped because they vary
    // least in such a generator. The first state is 7 * 1664525 + 1013904223 = 1025555898, shifted
    // 4006077, and modulo 5 that picks agents[2].
    std::uint32_t state = 7;
    const auto roll = [&](int below) {
        state = state * 1664525U + 1013904223U;
        return static_cast<int>((state >> 8U) % static_cast<std::uint32_t>(below));
    };
    // Enough additions to outgrow the first table, with searches in between so that it is grown while in use.
    for (int step = 0; step < 400; ++step) {
        const Ref<Agent> other = agents[static_cast<std::size_t>(roll(std::ssize(agents)))];
        const int kind = roll(10);
        // Half of the rolls add, so the list tends to grow. An empty list always gets an addition,
        // since roll(0) in the other branches would divide by zero.
        if (kind < 5 || list.empty()) {
            list.add(recordAbout(other));
        } else if (kind == 5) {
            // One more than the size, so that inserting behind the last record occurs too.
            list.insert(roll(list.size() + 1), recordAbout(other));
        } else if (kind == 6) {
            list.removeAt(roll(list.size()));
        } else if (kind == 7) {
            list.remove(list[roll(list.size())]);
        } else if (kind == 8) {
            // The record is changed directly, where the list cannot notice it, so agentsChanged
            // has to follow before the next search.
            list[roll(list.size())]->agent = other;
            list.agentsChanged();
        } else {
            // The extra roll removes some records about an agent and leaves others, so the first
            // position and the count must both be worked out again.
            list.removeIfAbout([&](const Ref<Agent>& about) { return about == other && roll(2) == 0; });
        }
        if (step % 7 == 0) {
            expectAsWalks("step " + std::to_string(step));
        }
    }
    expectAsWalks("after the changes");
    EXPECT_FALSE(list.holdsEmptyHandles());
    // The walks above read through each record, so they must not run until this empty handle has
    // been removed again.
    list.add({});
    EXPECT_TRUE(list.holdsEmptyHandles()) << "the callers then walk the records, failing where they always did";
    list.removeIf([](const Shared<Relationship>& record) { return !record; });
    EXPECT_FALSE(list.holdsEmptyHandles());
    list.clear();
    expectAsWalks("cleared");
}

TEST_F(GameTest, APooledAgentGetsFreshTableRecordsAndARecordHeldElsewhereIsLeftAsItWas) {
    startInArena("Soldier");
    const Ref<Agent> holder = spawnAgent("Slum", at(3));
    Relationships& rels = *holder->relationships;
    const Shared<Relationship> kept = rels.tableSlot(5);
    kept->relHate = 7;
    // This handle shares the record with the table, so slot 6 too needs a new record to reach the
    // use count of 1 checked below.
    const Shared<Relationship> onlyInTable = rels.tableSlot(6);
    onlyInTable->relHate = 3;
    onlyInTable->relType = "Hateful";
    rels.RevertAllVars();
    ASSERT_EQ(rels.RelList2.size(), 150);
    EXPECT_FLOAT_EQ(kept->relHate, 7) << "someone else still holds it";
    EXPECT_FALSE(rels.tableSlot(5) == kept);
    EXPECT_FLOAT_EQ(rels.tableSlot(5)->relHate, 0);
    // Slot 6 was written to, while 0 and 149 are the two ends of the table. The record is taken by
    // reference, so a count of 1 means that the table alone holds it.
    for (const int slot : {0, 6, 149}) {
        const Shared<Relationship>& record = rels.tableSlot(slot);
        EXPECT_FLOAT_EQ(record->relHate, 0) << slot;
        EXPECT_EQ(record->relType, "") << slot;
        EXPECT_FALSE(record->agent) << slot;
        EXPECT_EQ(record.pointer().use_count(), 1) << slot;
    }
    // Were one record in two slots, a write about one agent would show up for another. All 150 *
    // 149 / 2 = 11175 pairs are compared.
    for (int slot = 0; slot < 150; ++slot) {
        for (int other = slot + 1; other < 150; ++other) {
            ASSERT_FALSE(rels.tableSlot(slot) == rels.tableSlot(other)) << slot << " and " << other;
        }
    }
}

}  // namespace
}  // namespace gorvanth
