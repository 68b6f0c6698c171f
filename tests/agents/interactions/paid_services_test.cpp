// Services that people sell and favours done for them, in the running game.
#include "agents/agent.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// The tests call an agent's interaction methods directly, with that agent as the first argument
// and the player as the last, so no menu or button stands between the call and its result. SetUp
// gives each test its own Soldier player in an arena. The outcome is then read from health,
// inventory counts, relationship words and status effects. Only the cocktail has to wait for game
// time to pass; the other results are read straight after the call.
class PaidServicesTest : public GameTest {
protected:
    Ref<Agent> player;

    void SetUp() override {
        // This override replaces the base version, so the base must be called by hand, and before
        // the arena is started in the game it prepares.
        GameTest::SetUp();
        player = startInArena("Soldier");
    }

    // Relationships have a direction: this reads what from thinks of to, and the reverse may be a
    // different word.
    static std::string rel(const Ref<Agent>& from, const Ref<Agent>& to) { return from->relationships->GetRel(to); }
};

TEST_F(PaidServicesTest, BloodIsDrawnOnlyAboveTheLimitAndNoMoreThanThreeTimes) {
    struct DrawCase {
        float health;
        int drawsBefore;
        bool drawn;
    };
    const Ref<Agent> doctor = spawnAgent("Doctor", at(2));
    // A draw costs 20 health and needs more than 20. At 20 it is refused, at 21 it leaves 1, so
    // the patient survives. With 80 health, two earlier draws still allow a third, while three
    // block the next.
    for (const DrawCase row :
         {DrawCase{20, 0, false}, DrawCase{21, 0, true}, DrawCase{80, 2, true}, DrawCase{80, 3, false}}) {
        // ChangeHealth takes a difference, not a target. The second row starts from 20 and adds 1;
        // the third starts from the 1 left by that draw and adds 79.
        player->statusEffects->ChangeHealth(row.health - player->health);
        ASSERT_FLOAT_EQ(player->health, row.health);
        player->gaveBlood = row.drawsBefore;
        // FindItem gives nothing while there is no bag, which counts as zero. Bags from earlier
        // rows stay in the inventory, so only the difference is compared.
        const int bagsBefore =
            player->inventory->FindItem("BloodBag") ? player->inventory->FindItem("BloodBag")->invItemCount : 0;
        doctor->agentInteractions->AdministerBloodBag(doctor, player);
        const int bags =
            player->inventory->FindItem("BloodBag") ? player->inventory->FindItem("BloodBag")->invItemCount : 0;
        EXPECT_EQ(bags - bagsBefore, row.drawn ? 1 : 0) << row.health << " after " << row.drawsBefore;
        EXPECT_FLOAT_EQ(player->health, row.drawn ? row.health - 20 : row.health) << row.health;
        EXPECT_EQ(player->gaveBlood, row.drawsBefore + (row.drawn ? 1 : 0));
        EXPECT_FALSE(player->dead());
    }
}

TEST_F(PaidServicesTest, ATreatmentHealsAnAgentOnceAndARoundPleasesOnlyTheNeutralGuestsOfTheChunk) {
    const Ref<Agent> patient = spawnAgent("Worker", at(2));
    patient->statusEffects->ChangeHealth(-30);
    patient->agentInteractions->AdministerTreatment(patient, player);
    EXPECT_FLOAT_EQ(patient->health, patient->healthMax);
    EXPECT_TRUE(patient->gotAdministerTreatment);
    // Hurting the patient again by the same amount makes a refusal visible: a second cure would
    // bring health back to the maximum.
    patient->statusEffects->ChangeHealth(-30);
    patient->agentInteractions->AdministerTreatment(patient, player);
    EXPECT_FLOAT_EQ(patient->health, patient->healthMax - 30) << "a second treatment is refused";

    const Ref<Agent> bartender = spawnAgent("Bartender", at(-2));
    const Ref<Agent> guest = spawnAgent("Worker", at(-2, 2));
    const Ref<Agent> enemy = spawnAgent("Worker", at(-2, -2));
    const Ref<Agent> follower = spawnAgent("Hobo", at(0, 3));
    follower->SetEmployer(player);
    enemy->relationships->SetRel(player, "Hateful");
    // A round reaches guests by chunk, so the guest must share the bartender's chunk or the checks
    // below would prove nothing.
    ASSERT_EQ(guest->startingChunk(), bartender->startingChunk());
    bartender->agentInteractions->BuyRound(bartender, player);
    EXPECT_EQ(rel(guest, player), "Friendly");
    EXPECT_EQ(rel(guest, follower), "Friendly") << "the player's people drink with the player";
    EXPECT_EQ(rel(enemy, player), "Hateful");
}

TEST_F(PaidServicesTest, ADrinkOfBeerWinsAnAgentOverOnceAndACocktailWorksLater) {
    const Ref<Agent> drinker = spawnAgent("Worker", at(2));
    drinker->agentInteractions->OfferDrink(drinker, "Beer", player);
    EXPECT_EQ(rel(drinker, player), "Friendly");
    EXPECT_TRUE(drinker->oma->offeredDrink());

    // A fresh agent is used because the first one has already accepted a drink.
    const Ref<Agent> poisoned = spawnAgent("Worker", at(-2));
    poisoned->agentInteractions->OfferDrink(poisoned, "Poisoned", player);
    EXPECT_FALSE(poisoned->statusEffects->hasStatusEffect("Poisoned")) << "a cocktail takes a moment";
    EXPECT_TRUE(runUntil([&] { return poisoned->statusEffects->hasStatusEffect("Poisoned"); }, 10s));
}

TEST_F(PaidServicesTest, ARevivalNeedsClearGroundAroundTheBody) {
    const Ref<Agent> bodyguard = spawnAgent("Soldier", at(2));
    EXPECT_TRUE(bodyguard->agentInteractions->HasSpaceToRevive(bodyguard, player));
    const Ref<ObjectReal> table = spawnObject("Table", at(-3));
    // The same bodyguard had room in the open, so moving it to 0.16 left of the table's middle is
    // what turns the answer to no.
    place(bodyguard, table->tr->position().xy() - Vec2(0.16F, 0));
    EXPECT_FALSE(bodyguard->agentInteractions->HasSpaceToRevive(bodyguard, player));
}

TEST_F(PaidServicesTest, ATamperedRobotCanNoLongerBeHackedAndEitherMissesOrRages) {
    const Ref<Agent> aimless = spawnAgent("CopBot", at(2));
    const Ref<Agent> raging = spawnAgent("CopBot", at(-2));
    for (const Ref<Agent>& robot : {aimless, raging}) {
        // Both values are set beforehand so that finding them cleared later shows the tampering
        // did it, and not that they were never set.
        robot->setHackable(true);
        robot->interactingAgent = player;
    }
    aimless->agentInteractions->TamperRobotAim(aimless, player);
    raging->agentInteractions->RobotEnrage(raging, player);
    for (const Ref<Agent>& robot : {aimless, raging}) {
        EXPECT_FALSE(robot->hackable());
        EXPECT_FALSE(robot->interactingAgent) << "the tampering ends the hack";
    }
    EXPECT_EQ(aimless->accuracyStatMod, -90);
    EXPECT_FALSE(aimless->statusEffects->hasStatusEffect("Enraged"));
    EXPECT_TRUE(raging->statusEffects->hasStatusEffect("Enraged"));
}

}  // namespace
}  // namespace gorvanth
