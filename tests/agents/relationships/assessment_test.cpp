// How an agent sizes up another: the wish to fight or flee, its team, and the chances of the interaction menus.
#include <cmath>

#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Both wishes are checked at a fixed distance, hate and pair of team sizes, so the traced formulas
// can be compared row by row while toughness alone changes. The extreme cases come last, because
// the flags they set stay on the player and on the record.
TEST_F(GameTest, TheWishToFightAndToFleeFollowTheirFormulas) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> npc = spawnAgent("Slum", at(3));
    Relationships& rels = *npc->relationships;
    const Shared<Relationship> record = rels.GetRelationship(player);
    npc->health = 40;
    npc->healthMax = 100;
    // Toughness t raises the fight wish steadily: t = 3 gives 400 * 13 / 20 = 260. In the flee
    // formula t / 4 is a whole-number division, so 3 / 4 counts as 0 and leaves the full 60, while
    // 4 / 4 counts as 1 and brings the wish to 0.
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
    // Fear of the player and the sight of a projectile weapon multiply the flee wish together: the
    // 60 of toughness 0 becomes 480, eight times as much.
    player->scary2 = true;
    record->sawProjectileWeapon = true;
    EXPECT_FLOAT_EQ(rels.AssessFlee(player, 1, 2, 4, 5, record), 480) << "scared and outgunned";
    // The distance ends up in the divisor. With hate 5 a positive number is divided by zero and
    // gives infinity; with hate 0 the next check divides zero by zero and gets NaN, which compares
    // false with any threshold.
    EXPECT_TRUE(std::isinf(rels.AssessBattle(player, 1, 1, 0, 5, record))) << "at no distance the wish is endless";
    EXPECT_TRUE(std::isnan(rels.AssessBattle(player, 1, 1, 0, 0, record)));
}

// Four agents can count here: the one who asks, a free friend, a jailed friend and a player. The
// order of calls matters, because a count taken in battle may be a remembered one.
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
    // No time passes between the change of relation and this call, so the 3 is the count made
    // before the friend became neutral. Once 0.5 s have run, more than the 0.4 s of trust, the
    // same call counts afresh.
    EXPECT_EQ(rels.GetTeamSize(true), 3) << "in battle the count is trusted for 0.4 s";
    runFor(0.5s);
    EXPECT_EQ(rels.GetTeamSize(true), 2) << "in battle only the player and fighters count";
    EXPECT_EQ(rels.GetTeamSize(false), 2);
    const Ref<Agent> second = spawnAgent("Slum", at(-4));
    second->isPlayer = 2;
    rels.SetRel(second, "Aligned");
    // The 2 is made up of the agent itself and the first player. The second one is aligned as well
    // but leaves the number as it was.
    EXPECT_EQ(rels.GetTeamSize(false), 2) << "a second player adds nothing";
}

TEST_F(GameTest, FavoursAndTheMayorsHatDependOnTheRelation) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> npc = spawnAgent("Slum", at(3));
    // Favour and hat are chances in percent for the same relation. They do not keep a fixed ratio:
    // a loyal person gives 70 and 20, a submissive one 100 for both.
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
    // The relation stays Submissive, which gave 100 a moment ago, so the drop to 0 comes from the
    // list of owners alone.
    npc->slaveOwners.add(player);
    EXPECT_EQ(npc->relationships->FindAskPercentage(player, true), 0) << "a slave with owners grants nothing";
}

TEST_F(GameTest, AThreatGrowsWithTheVisitorsTraitsAndRealWeaponsAndAClientUsesTheSizesItWasSent) {
    startInArena("Soldier");
    const Ref<Agent> npc = spawnAgent("Worker", at(-7));
    const Ref<Agent> visitor = spawnAgent("Worker", at(7));
    const Ref<Agent> mafia = spawnAgent("Mafia", at(7, 7));
    // Hands are emptied first, since a weapon on either side shifts the result. The base figures
    // below hold only for unarmed agents with a team of one each, which the two assertions make
    // sure of.
    for (const Ref<Agent>& someone : {npc, visitor, mafia}) {
        someone->inventory->equippedWeapon = {};
    }
    ASSERT_EQ(npc->relationships->GetTeamSize(false), 1);
    ASSERT_EQ(visitor->relationships->GetTeamSize(false), 1);
    Relationships& rels = *npc->relationships;
    // Alone against one: the defence is 2.5 and the attack 1.5 times the visitor's weight.
    struct Row {
        const char* trait;
        int threat;
    };
    for (const Row& row : {Row{"", 37}, Row{"Mugger", 58}, Row{"Mugger2", 68}}) {
        if (*row.trait != 0) {
            visitor->statusEffects->AddTrait(row.trait);
        }
        EXPECT_EQ(rels.FindThreat(visitor, true), row.threat) << row.trait;
        // The trait is taken off again before the next row, or Mugger would still be on the
        // visitor when Mugger2 is measured.
        if (*row.trait != 0) {
            visitor->statusEffects->RemoveTrait(row.trait);
        }
    }
    mafia->oma->setSuperSpecialAbility(true);
    EXPECT_EQ(rels.FindThreat(mafia, true), 68) << "the mafia at full strength weighs as much as a master mugger";

    const Shared<InvItem> gun = give(visitor, "Pistol");
    // A value this high runs into the cap: the attack goes from 1.5 to 3, and 3 / 5.5 gives 54
    // percent.
    gun->itemValue = 500;
    visitor->inventory->equippedWeapon = gun;
    EXPECT_EQ(rels.FindThreat(visitor, true), 54) << "a weapon adds at most 1.5";
    // The gun in hand and this handle are the same item, so the added category counts at once
    // without equipping it again.
    gun->Categories.add("NotRealWeapon");
    EXPECT_EQ(rels.FindThreat(visitor, true), 37) << "a toy adds nothing";
    visitor->inventory->equippedWeapon = {};
    const Shared<InvItem> bat = give(npc, "BaseballBat");
    bat->itemValue = 100;
    npc->inventory->equippedWeapon = bat;
    EXPECT_EQ(rels.FindThreat(visitor, true), 30) << "the agent's own weapon adds to its defence";
    npc->inventory->equippedWeapon = {};

    npc->clientTeamSize = 3;
    npc->clientOtherTeamSize = 1;
    // Off the server the sizes come from the two client fields instead of a fresh count. The flag
    // belongs to the whole game, so the result is stored and the flag put back before anything is
    // checked. The larger team strengthens the defence and lowers the unarmed 37 to 21.
    gc->serverPlayer = false;
    const int onClient = rels.FindThreat(visitor, true);
    gc->serverPlayer = true;
    EXPECT_EQ(onClient, 21) << "three against one, as the server last said";
}

}  // namespace
}  // namespace gorvanth
