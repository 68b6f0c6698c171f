// How an agent sizes up another: the wish to fight or flee, its team, and the chances of the interaction menus.
#include <cmath>

#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

TEST_F(GameTest, TheWishToFightAndToFleeFollowTheirFormulas) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> npc = spawnAgent("Slum", at(3));
    Relationships& rels = *npc->relationships;
    const Shared<Relationship> record = rels.GetRelationship(player);
    npc->health = 40;
    npc->healthMax = 100;
    struct Row {
        int toughness;
        float battle;
        float flee;
    };
    // dist 4, hate 5, teams 1 and 2: battle = 1 * 5 * 80 * (4t + 1) / 20; flee = 60 * (2 * 5) * (1 - t / 4) / 10.
    for (const Row& row : {Row{0, 20, 60}, Row{3, 260, 60}, Row{4, 340, 0}}) {
        npc->modToughness = row.toughness;
        EXPECT_FLOAT_EQ(rels.AssessBattle(player, 1, 2, 4, 5, record), row.battle) << row.toughness;
        EXPECT_FLOAT_EQ(rels.AssessFlee(player, 1, 2, 4, 5, record), row.flee) << row.toughness;
    }
    npc->modToughness = 0;
    player->scary2 = true;
    record->sawProjectileWeapon = true;
    EXPECT_FLOAT_EQ(rels.AssessFlee(player, 1, 2, 4, 5, record), 480) << "scared and outgunned";
    EXPECT_TRUE(std::isinf(rels.AssessBattle(player, 1, 1, 0, 5, record))) << "at no distance the wish is endless";
    EXPECT_TRUE(std::isnan(rels.AssessBattle(player, 1, 1, 0, 0, record)));
}

TEST_F(GameTest, OnlyTheFirstPlayerAmongTheAlliesAddsToATeam) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> npc = spawnAgent("Slum", at(3));
    const Ref<Agent> friendNpc = spawnAgent("Slum", at(-3));
    const Ref<Agent> jailedFriend = spawnAgent("Slum", at(6));
    jailedFriend->prisoner = 1;
    runFor(0.5s);
    Relationships& rels = *npc->relationships;
    for (const Ref<Agent>& ally : {player, friendNpc, jailedFriend}) {
        rels.SetRel(ally, "Aligned");
    }
    EXPECT_EQ(rels.GetTeamSize(false), 3) << "itself, the friend and the player; a friend behind bars is apart";
    rels.SetRel(friendNpc, "Neutral");
    EXPECT_EQ(rels.GetTeamSize(true), 3) << "in battle the count is trusted for 0.4 s";
    runFor(0.5s);
    EXPECT_EQ(rels.GetTeamSize(true), 2) << "in battle only the player and fighters count";
    EXPECT_EQ(rels.GetTeamSize(false), 2);
    const Ref<Agent> second = spawnAgent("Slum", at(-4));
    second->isPlayer = 2;
    rels.SetRel(second, "Aligned");
    EXPECT_EQ(rels.GetTeamSize(false), 2) << "a second player adds nothing";
}

TEST_F(GameTest, FavoursAndTheMayorsHatDependOnTheRelation) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> npc = spawnAgent("Slum", at(3));
    struct Row {
        const char* relation;
        int favour;
        int hat;
    };
    for (const Row& row : {Row{"Aligned", 100, 30}, Row{"Loyal", 70, 20}, Row{"Friendly", 50, 10},
                           Row{"Submissive", 100, 100}, Row{"Annoyed", 0, 0}, Row{"Hateful", 0, 0}}) {
        npc->relationships->SetRel(player, row.relation);
        EXPECT_EQ(npc->relationships->FindAskPercentage(player, true), row.favour) << row.relation;
        EXPECT_EQ(npc->relationships->FindAskMayorHatPercentage(player, true), row.hat) << row.relation;
    }
    npc->relationships->SetRel(player, "Submissive");
    npc->slaveOwners.add(player);
    EXPECT_EQ(npc->relationships->FindAskPercentage(player, true), 0) << "a slave with owners grants nothing";
}

}  // namespace
}  // namespace gorvanth
