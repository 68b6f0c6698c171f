// What a death leaves to others: slaves set free or kept, and bodies that blow up a moment later.
#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "support/game_test.h"
#include "weapons/explosion.h"

namespace gorvanth {
namespace {

// Starts a Soldier as the player before each test; the others are thieves whose brains are
// switched off, so they take no action of their own while a test waits.
class DeathAftermathTest : public GameTest {
protected:
    Ref<Agent> player;

    void SetUp() override {
        GameTest::SetUp();
        player = startInArena("Soldier");
    }

    Ref<Agent> bystander(float east, float north = 3) {
        const Ref<Agent> agent = spawnAgent("Thief", at(east, north));
        agent->SetBrainActive(false);
        return agent;
    }

    // Slavery is kept in three places: the slave's list of owners, the owner's list of slaves and
    // the helmet the slave carries. Set all of them together, since the tests check that a death
    // undoes or keeps them together.
    static void enslave(const Ref<Agent>& slave, const Ref<Agent>& owner) {
        slave->slaveOwners.add(owner);
        owner->slavesOwned.add(slave);
        give(slave, "SlaveHelmet");
    }
};

TEST_F(DeathAftermathTest, AnOwnersDeathFreesTheSlavesItHeldAloneWhoHateItAndSideWithTheirLiberator) {
    const Ref<Agent> owner = bystander(-4);
    const Ref<Agent> partner = bystander(4);
    const Ref<Agent> alone = bystander(-2, 5);
    const Ref<Agent> shared = bystander(2, 5);
    enslave(alone, owner);
    enslave(shared, owner);
    enslave(shared, partner);

    // ChangeHealth is given an amount and no attacker, so the killer is written into these fields
    // before the blow.
    owner->justHitByAgent2 = player;
    owner->lastHitByAgent = player;
    // The blow is five more than the owner has: at 100 health it would be -105.
    owner->statusEffects->ChangeHealth(-5 - owner->health);
    ASSERT_TRUE(owner->dead());

    EXPECT_TRUE(alone->slaveOwners.empty());
    EXPECT_FALSE(alone->inventory->HasItem("SlaveHelmet"));
    // The dead are "Dead" to everyone; the grudge stays.
    EXPECT_EQ(alone->relationships->GetRelationship(owner)->relHate, 5);
    EXPECT_EQ(alone->relationships->GetRel(player), "Loyal");
    // The dead owner lets go of the shared slave too, but the partner's claim remains, and so does
    // the helmet.
    EXPECT_FALSE(owner->slavesOwned.contains(shared));
    EXPECT_EQ(shared->slaveOwners, List<Ref<Agent>>{partner});
    EXPECT_TRUE(shared->inventory->HasItem("SlaveHelmet"));
}

TEST_F(DeathAftermathTest, WithExplodingBodiesABodyBlowsUpOnceAfterASecondAndAHalf) {
    gc->challenges->add("ExplodingBodies");
    const Ref<Agent> victim = bystander(4);
    victim->lastHitByAgent = player;
    victim->health = 5;
    // Five health less five lands exactly on zero, which already counts as death.
    victim->statusEffects->ChangeHealth(-5);
    ASSERT_TRUE(victim->dead());
    ASSERT_FALSE(victim->disappeared()) << "a light blow leaves the body whole";
    const auto blasts = [] { return findAllOfType<Explosion>().size(); };
    // Counted relative to what is there already, so the test asks for exactly one new blast,
    // between 1.4 and 1.6 seconds after the death.
    const int before = blasts();
    runFor(1.4s);
    EXPECT_EQ(blasts(), before);
    runFor(0.2s);
    EXPECT_EQ(blasts(), before + 1);
    EXPECT_TRUE(victim->spawnedExplosion);
    gc->challenges->remove("ExplodingBodies");
}

}  // namespace
}  // namespace gorvanth
