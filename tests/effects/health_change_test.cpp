// What a change of health takes or gives, and how the hurt react: allies, other players, a carried package.
#include "effects/health_change.h"

#include <optional>

#include "agents/agent.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/ui/label.h"
#include "hud/widgets/status_text.h"
#include "items/inv_database.h"
#include "support/arena_blows_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using HealthChangeTest = ArenaBlowsTest;

// The losses follow from the blows: a third of 10 is 3.33 and lands as 3, and a third of 2 is less
// than one and lands as 1. The lethal blow is not cut, so an ally can still kill with it.
TEST_F(HealthChangeTest, AHitFromAnAllyTakesAThirdButAtLeastOneAndALethalBlowWhole) {
    const Ref<Agent> victim = bystander("Thief", 2);
    const Ref<Agent> ally = bystander("Thief", -2);
    victim->relationships->SetRel(ally, "Aligned");
    victim->healthMax = 1000;
    struct Row {
        float blow;
        float loss;
    };
    // Health goes back to 500 for each row, so the losses do not add up, and even the lethal blow
    // leaves the victim standing at 300.
    for (const Row row : {Row{-10, 3}, Row{-2, 1}, Row{kLethalBlow, 200}}) {
        SCOPED_TRACE(row.blow);
        victim->health = 500;
        hit(victim, ally, row.blow);
        EXPECT_EQ(victim->health, 500 - row.loss);
    }
    // From anyone else the blow lands whole.
    const Ref<Agent> stranger = bystander("Thief", 4);
    // No relation is set for the stranger. The same blow of 10 that cost 3 from the ally now costs
    // all 10.
    victim->health = 500;
    hit(victim, stranger, -10);
    EXPECT_EQ(victim->health, 490);
}

TEST_F(HealthChangeTest, AnAllyThatAPlayerKeepsHittingTurnsOnItOnlyAfterTenDamageInFiveHits) {
    const Ref<Agent> ally = bystander("Thief", 2);
    ally->relationships->SetRel(player, "Aligned");
    ally->health = ally->healthMax = 100;
    // The relation is read before each blow, so the turn has to come with the fifth and no
    // earlier. Four blows of 6, each cut to 2, make 8 damage in four hits, which is short on both
    // counts.
    for (int blow = 1; blow <= 5; ++blow) {
        EXPECT_EQ(ally->relationships->GetRel(player), "Aligned") << "before blow " << blow;
        hit(ally, player, -6);
    }
    // Each blow was cut to two: ten in all, and the fifth hit is one more than four.
    EXPECT_EQ(ally->health, 90);
    EXPECT_EQ(ally->relationships->GetRel(player), "Hateful");
    EXPECT_EQ(player->relationships->GetRel(ally), "Hateful");
}

// The limit is on the sum of the hits, not on one blow: 19 leaves the package whole and one more
// point breaks it. The 30 lost in the fall stay out of that sum, or the blow of 19 would already
// have broken it.
TEST_F(HealthChangeTest, ACarriedPackageBreaksOnceHitsOnItsCarrierReachTwenty) {
    player->health = player->healthMax = 100;
    give(player, "CourierPackage");
    player->deathMethod = "FellInHole";
    player->statusEffects->ChangeHealth(-30);
    EXPECT_TRUE(player->inventory->HasItem("CourierPackage")) << "a fall does not break it";
    player->health = 100;
    // The cause has to be cleared before the next change, or the blow of 19 would pass for a fall
    // as well.
    player->deathMethod = "";
    player->statusEffects->ChangeHealth(-19);
    EXPECT_TRUE(player->inventory->HasItem("CourierPackage"));
    player->statusEffects->ChangeHealth(-1);
    EXPECT_FALSE(player->inventory->HasItem("CourierPackage"));
    EXPECT_TRUE(player->inventory->HasItem("CourierPackageBroken"));
}

TEST_F(HealthChangeTest, TheNumberOverTheHurtOrHealedIsTheChangeOrNoneAndAWholeHealSaysSo) {
    const std::string fullHealth = gc->nameDB->GetName("FullHealth", "StatusEffect");
    struct Row {
        std::string_view what;
        float amount;
        bool invincible;
        std::optional<std::string> shown;
    };
    // An empty `shown` means that no text at all may appear, which differs from the invincible
    // row, where a text must appear and read 0.
    const Row rows[] = {
        {"a blow", -7, false, "7"},
        {"a blow on the invincible", -7, true, "0"},
        {"a lethal blow", kLethalBlow, false, std::nullopt},
        {"silent damage", kSilentDamage, false, std::nullopt},
        {"a heal", 5, false, "5"},
        {"a whole heal", 100, false, fullHealth},
        {"a silent heal", kSilentHeal, false, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Room for any blow, or for any heal short of a whole one.
        player->healthMax = row.amount < 0 ? 5000 : 100;
        // The heal of 5 goes from 10 to 15 and shows its number. The heal of 100 would pass the
        // maximum of 100, so it counts as whole and shows the words instead.
        player->health = row.amount < 0 ? 4000 : 10;
        if (row.invincible) {
            player->statusEffects->AddStatusEffect("Invincible");
        }
        // Earlier rows may have left texts in the list, so the search starts at the size it had
        // before this change.
        const int before = gc->statusTextList.size();
        player->statusEffects->ChangeHealth(row.amount);
        List<std::string> shown;
        for (int i = before; i < gc->statusTextList.size(); i++) {
            if (gc->statusTextList[i]->playfieldObject == player) {
                shown.add(gc->statusTextList[i]->myText->text);
            }
        }
        if (!row.shown) {
            EXPECT_EQ(shown.size(), 0);
        } else {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].ends_with(*row.shown)) << shown[0];
        }
        // The effect comes off again so that the rows after this one can be hurt. The unchanged
        // 4000 shows that the 0 on screen is what was taken.
        if (row.invincible) {
            player->statusEffects->RemoveStatusEffect("Invincible");
            EXPECT_EQ(player->health, 4000);
        }
        runFor(0.5s);
    }
}

TEST_F(GameTest, PlayersHurtEachOtherOnlyWithPvpOnAndTheHomeBaseIgnoresAPlainChange) {
    startInArena("Soldier", {.players = 2});
    const Ref<Agent> first = gc->playerAgent;
    const Ref<Agent> second = gc->playerAgent2;
    ASSERT_TRUE(second);
    second->health = 50;
    // The plain change names no attacker. This field is what tells it that the loss comes from
    // another player, and it is set anew before the second change.
    second->justHitByAgent2 = first;
    gc->pvp = false;
    second->statusEffects->ChangeHealth(-10);
    EXPECT_EQ(second->health, 50);
    gc->pvp = true;
    second->justHitByAgent2 = first;
    second->statusEffects->ChangeHealth(-10);
    EXPECT_EQ(second->health, 40);

    // At the home base the same plain change leaves 40 as it was, while a change that names its
    // causer still takes ten. PvP stays on here, so the level type alone makes the difference.
    gc->levelType = "HomeBase";
    second->statusEffects->ChangeHealth(-10);
    EXPECT_EQ(second->health, 40);
    second->statusEffects->ChangeHealth(-10, first);
    EXPECT_EQ(second->health, 30);
}

}  // namespace
}  // namespace gorvanth
