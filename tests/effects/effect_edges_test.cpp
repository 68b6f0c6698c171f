// The late steps and rare branches of effects on a floor that plays: tranquilizers, pauses, boxes, hiding and size.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "progression/unlocks.h"
#include "support/game_test.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Walks the agent's effects and returns the first with that name, or an empty pointer if there is
// none. The result shares the record in the list, so a test can hold on to it and watch curTime
// run down; check it first wherever the effect may be missing.
Shared<StatusEffect> effectNamed(const Ref<Agent>& agent, std::string_view name) {
    for (const Shared<StatusEffect>& effect : agent->statusEffects->StatusEffectList) {
        if (effect->statusEffectName == name) {
            return effect;
        }
    }
    return {};
}

TEST_F(GameTest, ATranquilizerBuildsUpForTenSecondsThenKnocksOutUnlessTheTargetIsInvincible) {
    startInArena("Soldier");
    const Ref<Agent> sleeper = spawnAgent("Thief", at(4));
    const Ref<Agent> tough = spawnAgent("Thief", at(-4));
    // Invincible goes on before the tranquilizer, so both thieves get the same dose and differ in
    // this alone.
    tough->statusEffects->AddStatusEffect("Invincible");
    const float toughHealth = tough->health;
    for (const Ref<Agent>& agent : {sleeper, tough}) {
        agent->statusEffects->AddStatusEffect("Tranquilized");
    }
    runFor(9.5s);
    EXPECT_FALSE(sleeper->KnockedOut());
    // At 9.5 seconds the counter already reads 10 and the thief is still on its feet; the knockout
    // comes with a later step, before 10.5 seconds, and sets the counter back to 0.
    EXPECT_EQ(sleeper->tranqTime, 10);
    runFor(1s);
    EXPECT_TRUE(sleeper->KnockedOut());
    EXPECT_EQ(sleeper->tranqTime, 0);
    EXPECT_EQ(sleeper->deathMethod, "Tranquilized");
    EXPECT_FALSE(tough->KnockedOut());
    // The invincible thief doesn't keep the tranquilizer either: the effect ends without a
    // knockout and without costing health.
    EXPECT_FALSE(tough->statusEffects->hasStatusEffect("Tranquilized"));
    EXPECT_EQ(tough->health, toughHealth);
}

TEST_F(GameTest, NoEffectLosesTimeWhileItsPlayerIsKnockedOut) {
    const Ref<Agent> player = startInArena("Soldier");
    player->statusEffects->AddStatusEffect("Poisoned");
    runFor(0.5s);
    const Shared<StatusEffect> poison = effectNamed(player, "Poisoned");
    ASSERT_TRUE(poison);
    // These fields are set before the blow of 200, so that it leaves the player knocked out with
    // the poison still in its list.
    player->setKnockedOut(true);
    player->knockedOutLocal = true;
    player->healthBeforeKnockout = player->health;
    player->statusEffects->ChangeHealth(-200);
    ASSERT_TRUE(player->KnockedOut());
    const int left = poison->curTime;
    // Half of the ten seconds: long enough for a running effect to lose several points, short
    // enough that the player is still down.
    runFor(5s);
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("Poisoned"));
    EXPECT_EQ(poison->curTime, left);
    // Ten seconds down wake a player, and the poison goes on from where it stood.
    runFor(7s);
    EXPECT_FALSE(player->KnockedOut());
    EXPECT_LT(poison->curTime, left);
}

TEST_F(GameTest, FeelingGoodStandsStillWhileNicotineLasts) {
    const Ref<Agent> player = startInArena("Soldier");
    player->statusEffects->AddStatusEffect("Nicotine");
    player->statusEffects->AddStatusEffect("FeelingGood");
    runFor(5.5s);
    // FeelingGood reads 40 after 5.5 seconds beside Nicotine, and 37 three seconds after Nicotine
    // is taken away, so it loses a point a second once nothing holds it.
    EXPECT_EQ(effectNamed(player, "FeelingGood")->curTime, 40);
    EXPECT_EQ(effectNamed(player, "Nicotine")->curTime, 14);
    player->statusEffects->RemoveStatusEffect("Nicotine");
    runFor(3s);
    EXPECT_EQ(effectNamed(player, "FeelingGood")->curTime, 37);
}

TEST_F(GameTest, ABoxLiftsForATenthOfASecondAndLeavingItForGoodUsesItUp) {
    const Ref<Agent> player = startInArena("Soldier");
    StatusEffects& effects = *player->statusEffects;
    const Shared<InvItem> boxes = give(player, "CardboardBox", 2);
    effects.EnterBox();
    // Entering twice is deliberate: a second call under the box must neither fail nor bring the
    // player out.
    effects.EnterBox();
    EXPECT_TRUE(player->underBox);

    effects.TempExitBox();
    EXPECT_FALSE(player->underBox);
    EXPECT_TRUE(effects.justTempExitedBox);
    // Twice the tenth of a second that a lifted box stays up, so the player has to be back under
    // it without another EnterBox.
    runFor(0.2s);
    EXPECT_TRUE(player->underBox);
    EXPECT_FALSE(effects.justTempExitedBox);

    effects.ExitBox(true);
    EXPECT_FALSE(player->underBox);
    EXPECT_TRUE(effects.justExitedBox);
    // Leaving for good costs one box, from 2 to 1. The second ExitBox finds the player already out
    // and must not take another.
    EXPECT_EQ(boxes->invItemCount, 1);
    effects.ExitBox(true);
    EXPECT_EQ(boxes->invItemCount, 1);
    // The flag for having just left clears itself after a short while, so the test waits before
    // reading it.
    runFor(0.2s);
    EXPECT_FALSE(effects.justExitedBox);
}

TEST_F(GameTest, AHiddenPlayerComesOutWhenItWalksAwayOrGainsAnEffectAndStaysInvisibleWhileAnEffectSaysSo) {
    const Ref<Agent> player = startInArena("Soldier");
    StatusEffects& effects = *player->statusEffects;
    const Ref<ObjectReal> bush = spawnObject("Bush", at(2));

    effects.BecomeHidden(bush);
    EXPECT_TRUE(player->oma->hidden());
    EXPECT_TRUE(player->invisible);
    EXPECT_EQ(bush->agentHiding, player);
    // Hiding moves the player to the bush, 0.24 above its centre.
    EXPECT_NEAR(player->tr->position().y, bush->tr->position().y + 0.24F, 1e-4F);
    // The player stands still for these frames, which shows that hiding lasts by itself and that
    // the step below is what ends it.
    runFrames(3);
    EXPECT_TRUE(player->oma->hidden());
    // The step is about 0.43 long, the root of 0.4 squared plus 0.16 squared, and the next frames
    // have to take it as walking away.
    place(player, player->tr->position().xy() + Vec2{0.4F, 0.16F});
    runFrames(2);
    EXPECT_FALSE(player->oma->hidden());
    EXPECT_FALSE(player->invisible);
    EXPECT_FALSE(bush->agentHiding);

    effects.BecomeHidden(bush);
    // An ordinary effect brings the player out during the call, with no frame in between.
    effects.AddStatusEffect("Fast");
    EXPECT_FALSE(player->oma->hidden());
    // An effect that it had before it hid, learnt late by a peer that joins, leaves it hidden.
    effects.BecomeHidden(bush);
    effects.AddStatusEffect("Slow", {.showText = false, .keepHidden = true});
    EXPECT_TRUE(effects.hasStatusEffect("Slow"));
    EXPECT_TRUE(player->oma->hidden());
    EXPECT_TRUE(player->invisible);
    effects.BecomeNotHidden();

    effects.AddStatusEffect("InvisiblePermanent");
    // Two reasons to be invisible now overlap. Coming out of the bush takes away one of them, and
    // the lasting effect has to keep the player unseen.
    effects.BecomeHidden(bush);
    effects.BecomeNotHidden();
    EXPECT_TRUE(player->invisible);
}

TEST_F(GameTest, AFrozenPlayerIsTintedIceBlueAndTakesBackItsOwnColoursWhenTheEffectEndsOrRunsOut) {
    const Ref<Agent> player = startInArena("Soldier");
    StatusEffects& effects = *player->statusEffects;
    runFrames(3);
    // A reference to the live list, while the colours below are copied, so what the layers looked
    // like before the ice can be compared with what they show later.
    const List<Ref<SpriteRenderer>>& layers = player->agentHitboxScript->agentSpriteList;
    ASSERT_FALSE(layers.empty());
    std::vector<Color> own;
    for (const Ref<SpriteRenderer>& layer : layers) {
        own.push_back(layer->color);
    }
    const auto colours = [&] {
        std::vector<Color> now;
        for (const Ref<SpriteRenderer>& layer : layers) {
            now.push_back(layer->color);
        }
        return now;
    };
    // An effect can end by a call or by its time running out, and both ways have to give the
    // colours back. The second pass also shows that freezing works again after a thaw.
    for (const bool runsOut : {false, true}) {
        SCOPED_TRACE(runsOut ? "runs out" : "removed");
        // With a time of 1 the effect is over within the two seconds run below; in the other pass
        // it is still there after the three frames and goes by RemoveStatusEffect.
        effects.AddStatusEffect("Frozen", {.showText = false, .specificTime = runsOut ? 1 : -1});
        runFrames(3);
        // Builds a list as long as the layers and filled with the frozen colour, so a single layer
        // left untinted fails the comparison.
        EXPECT_EQ(colours(), std::vector<Color>(layers.size(), gc->frozenColor));
        if (runsOut) {
            runFor(2s);
        } else {
            effects.RemoveStatusEffect("Frozen");
            runFrames(3);
        }
        EXPECT_FALSE(effects.hasStatusEffect("Frozen"));
        EXPECT_FALSE(player->frozen);
        EXPECT_EQ(colours(), own);
    }
}

TEST_F(GameTest, ADiminutivePersonGoesBackToTwoThirdsAfterBeingAGiant) {
    const Ref<Agent> player = startInArena("Soldier");
    StatusEffects& effects = *player->statusEffects;
    effects.AddTrait("Diminutive");
    // The trait sets the size during the call, while Giant is given half a second to grow and
    // again to shrink.
    EXPECT_FLOAT_EQ(player->agentSpriteTransform->localScale().x, 0.666666F);
    effects.AddStatusEffect("Giant");
    runFor(0.5s);
    EXPECT_FLOAT_EQ(player->agentSpriteTransform->localScale().x, 3);
    effects.RemoveStatusEffect("Giant");
    runFor(0.5s);
    // The end of Giant has to look at the traits still held: someone without Diminutive goes back
    // to 1, this one to two thirds.
    EXPECT_FLOAT_EQ(player->agentSpriteTransform->localScale().x, 0.666666F);
    EXPECT_FLOAT_EQ(player->agentCollider->radius(), 0.24F);
}

TEST_F(GameTest, EachBodyguardLeftFarBehindCostsAHealthASecondDownToTwenty) {
    const Ref<Agent> player = startInArena("Soldier");
    // The player stands at -12 and the guards at 12, so they are about 24 apart, and with their
    // brains off they do not walk after their employer.
    place(player, at(-12));
    for (const float north : {-1.0F, 1.0F}) {
        const Ref<Agent> guard = spawnAgent("Goon", at(12, north));
        guard->SetBrainActive(false);
        // A bodyguard is marked on both sides of its record, by its employer and by the
        // bodyguarded flag.
        guard->employer = player;
        guard->oma->setBodyGuarded(true);
    }
    player->health = 30;
    player->statusEffects->AddTrait("Bodyguard");
    runFor(0.5s);
    // Two guards cost two health a second, and the first payment falls within the first half
    // second: 30 becomes 28.
    EXPECT_EQ(player->health, 28);
    runFor(10s);
    // Ten more seconds at two a second would take 20 and leave 8, but the loss stops at 20.
    EXPECT_EQ(player->health, 20);
}

TEST_F(GameTest, AnEffectThatTravelsKeepsCountingOnTheNextFloorAndOneThatDoesNotIsUndone) {
    Ref<Agent> player = startGame();
    // A pointer rather than a reference, because goToNextFloor returns the player to use from then
    // on and this has to be aimed at that agent's effects.
    StatusEffects* effects = &*player->statusEffects;
    for (const std::string name : {"Strength", "Giant", "BadVision"}) {
        effects->AddStatusEffect(name);
    }
    runFor(3.5s);
    const int left = effectNamed(player, "Strength")->curTime;

    player = goToNextFloor();
    effects = &*player->statusEffects;
    ASSERT_TRUE(effectNamed(player, "Strength"));
    // At most what was left: the trip may use up time but must not refill the effect.
    EXPECT_LE(effectNamed(player, "Strength")->curTime, left);
    // The effect comes with a trait of the same name, and the two have to travel or vanish
    // together.
    EXPECT_TRUE(effects->hasTrait("Strength"));
    for (const std::string_view gone : {"Giant", "BadVision"}) {
        EXPECT_FALSE(effects->hasStatusEffect(gone)) << gone;
        EXPECT_FALSE(effects->hasTrait(gone)) << gone;
    }
    // Taking the effects off the list is not enough: the size that Giant changed and the sight
    // that BadVision changed have to be back to normal too.
    EXPECT_FLOAT_EQ(player->agentSpriteTransform->localScale().x, 1);
    EXPECT_FLOAT_EQ(player->LOSRange, 13.44F);
    const int arrived = effectNamed(player, "Strength")->curTime;
    // Shows that the countdown really goes on; an effect that was carried over but stood still
    // would pass the checks above.
    runFor(2.5s);
    EXPECT_LT(effectNamed(player, "Strength")->curTime, arrived);
}

// The counterpart of effectNamed for traits, for tests that need the flags on the record and not
// just whether the trait is there. It returns an empty pointer when the agent lacks the trait.
Shared<Trait> traitNamed(const Ref<Agent>& agent, std::string_view name) {
    for (const Shared<Trait>& trait : agent->statusEffects->TraitList) {
        if (trait->traitName == name) {
            return trait;
        }
    }
    return {};
}

TEST_F(GameTest, AnUpgradeTakesThePlaceOfItsBaseAndCountsAsOriginalOnlyWhenTheBaseWas) {
    const Ref<Agent> player = startInArena("Soldier");
    StatusEffects& effects = *player->statusEffects;
    // One base is a starting trait and the other is gained in play, so the two upgrades below
    // differ only in where their base came from.
    effects.AddTrait("LessArrestXPLoss", {.isStarting = true});
    effects.AddTrait("JokesMoreSuccessful");
    effects.AddTrait("NoArrestXPLoss");
    effects.AddTrait("JokesAlwaysSuccessful");
    EXPECT_FALSE(effects.hasTrait("LessArrestXPLoss"));
    EXPECT_FALSE(effects.hasTrait("JokesMoreSuccessful"));
    ASSERT_TRUE(traitNamed(player, "NoArrestXPLoss"));
    ASSERT_TRUE(traitNamed(player, "JokesAlwaysSuccessful"));
    EXPECT_TRUE(traitNamed(player, "NoArrestXPLoss")->upgradedOriginalTrait);
    // Both flags can be set at once: the upgrade itself was gained in play, though it stands in
    // for a starting trait.
    EXPECT_TRUE(traitNamed(player, "NoArrestXPLoss")->addedInGame);
    EXPECT_FALSE(traitNamed(player, "JokesAlwaysSuccessful")->upgradedOriginalTrait);

    // A trait that stands for another is stored under the other's name, and not twice.
    effects.AddTrait("IgnoreLasers");
    effects.AddTrait("IgnoreLasers");
    EXPECT_FALSE(effects.hasTrait("IgnoreLasers"));
    // Counts the entries, since hasTrait would say yes to one copy as well as to two.
    int stored = 0;
    for (const Shared<Trait>& trait : effects.TraitList) {
        stored += trait->traitName == "DontTriggerFloorHazards" ? 1 : 0;
    }
    EXPECT_EQ(stored, 1);

    // Leaving the body behind takes the starting traits and the upgrade of one, and keeps what was gained.
    effects.AddTrait("Bodyguard", {.isStarting = true});
    effects.RemoveOriginalTraits();
    EXPECT_FALSE(effects.hasTrait("NoArrestXPLoss"));
    EXPECT_TRUE(effects.hasTrait("JokesAlwaysSuccessful"));
    EXPECT_TRUE(effects.hasTrait("DontTriggerFloorHazards"));
    // Bodyguard stays although it was added as a starting trait, so RemoveOriginalTraits does not
    // take everything that carries that mark.
    EXPECT_TRUE(effects.hasTrait("Bodyguard"));
}

TEST_F(GameTest, GoingInvisibleFailsInFrontOfAnOnlookerButNotInFrontOfAFollower) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> onlooker = spawnAgent("Thief", at(3));
    // The thief has to be among the active brains, or it would be no real onlooker for the attempt
    // below.
    ASSERT_TRUE(gc->activeBrainAgentList.contains(onlooker));
    player->statusEffects->StartInvisibleLimited();
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("InvisibleLimited"));

    // Nothing else changes between the two attempts: the thief stands where it stood, so being in
    // the player's employ is what lets the second one succeed.
    onlooker->employer = player;
    player->statusEffects->StartInvisibleLimited();
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("InvisibleLimited"));
    EXPECT_TRUE(player->invisible);
    // One call has to clear the effect, the trait of the same name and the player's invisibility.
    player->statusEffects->RemoveInvisibleLimited();
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("InvisibleLimited"));
    EXPECT_FALSE(player->statusEffects->hasTrait("InvisibleLimited"));
    EXPECT_FALSE(player->oma->hidden());
    EXPECT_FALSE(player->invisible);
}

TEST_F(GameTest, TheEndOfInvisibilityWaitsForAHiddenAgentAndAFrozenCorpseStaysFrozen) {
    const Ref<Agent> player = startInArena("Soldier");
    StatusEffects& effects = *player->statusEffects;
    const Ref<ObjectReal> bush = spawnObject("Bush", at(2));
    effects.AddStatusEffect("Invisible");
    effects.BecomeHidden(bush);
    effects.RemoveStatusEffect("Invisible");
    // The effect and its trait go at once, but the player is still in the bush, so it stays
    // invisible for that reason.
    EXPECT_FALSE(effects.hasTrait("Invisible"));
    EXPECT_TRUE(player->invisible);

    const Ref<Agent> thief = spawnAgent("Thief", at(-3));
    thief->statusEffects->AddStatusEffect("Frozen");
    EXPECT_TRUE(thief->frozen);
    // Marks the thief dead directly, with no blow, so the body is still frozen when the trait is
    // removed; for the dead the removal must not thaw it.
    thief->setDead(true);
    thief->statusEffects->RemoveTrait("Frozen");
    EXPECT_TRUE(thief->frozen);
}

TEST_F(GameTest, RageTurnsAPersonAgainstEveryoneAndItsEndPutsBothSidesBack) {
    startInArena("Soldier");
    const Ref<Agent> raging = spawnAgent("Thief", at(3));
    const Ref<Agent> friendOf = spawnAgent("Thief", at(-3));
    friendOf->relationships->SetRel(raging, "Aligned");
    // The two directions are separate: friendOf was set to Aligned above, while this one is
    // whatever the thief started with, so it is remembered and not assumed.
    const std::string before = raging->relationships->GetRel(friendOf);

    raging->statusEffects->AddStatusEffect("Enraged");
    EXPECT_TRUE(raging->enraged);
    EXPECT_EQ(raging->relationships->GetRel(friendOf), "Hateful");
    // Rage changes the two sides differently. The raging one turns Hateful, while the other only
    // cools from Aligned to Friendly, and both have to find their way back.
    EXPECT_EQ(friendOf->relationships->GetRel(raging), "Friendly");

    raging->statusEffects->RemoveStatusEffect("Enraged");
    EXPECT_FALSE(raging->enraged);
    EXPECT_EQ(raging->relationships->GetRel(friendOf), before);
    EXPECT_EQ(friendOf->relationships->GetRel(raging), "Aligned");
}

TEST_F(GameTest, AGiantSmashesWithASmallerDetectorAndAChargingOneShrinksIntoTheChargeDetector) {
    const Ref<Agent> player = startInArena("Soldier");
    StatusEffects& effects = *player->statusEffects;
    effects.AddStatusEffect("Giant");
    runFor(0.5s);
    EXPECT_FLOAT_EQ(player->wallDestroyDetectorCollider->radius(), 0.64F);
    EXPECT_FLOAT_EQ(player->depthMask->localPosition().y, -1.44F);
    // Set while the player is still a giant, so that the end of the effect finds it charging and
    // picks the radius of 0.24 for the detector.
    player->chargingForward = true;
    effects.RemoveStatusEffect("Giant");
    runFor(0.5s);
    EXPECT_FLOAT_EQ(player->wallDestroyDetectorCollider->radius(), 0.24F);
    EXPECT_FLOAT_EQ(player->depthMask->localPosition().y, -0.82F);
    EXPECT_FLOAT_EQ(player->agentSpriteTransform->localScale().x, 1);
}

TEST_F(GameTest, AShockOnWetGroundHurtsAndCreditsTheShooterAndAcidThrownAtOneselfIsOwnedAsPlayerr) {
    const Ref<Agent> player = startInArena("Soldier");
    struct Row {
        bool wet;
        bool blockDebuffs;
        float damage;
    };
    // Wet ground alone gives the 20 damage; dry ground, or wet ground with BlockDebuffs, gives
    // none.
    const Row rows[] = {{true, false, 20}, {false, false, 0}, {true, true, 0}};
    float east = 3;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.wet << row.blockDebuffs);
        const Ref<Agent> victim = spawnAgent("Thief", at(east));
        // The victims stand at 3, 6 and 9, so none shares a tile with the one before it.
        east += 3;
        // Written for the dry row too, so the outcome does not depend on what the tile held
        // before.
        gc->tileInfo->GetTileData(victim->tr->position().xy())->spillWater = row.wet;
        if (row.blockDebuffs) {
            victim->statusEffects->AddStatusEffect("BlockDebuffs");
        }
        const float health = victim->health;
        victim->statusEffects->AddStatusEffectSpecial("Electrocuted", player, player, true);
        EXPECT_FLOAT_EQ(health - victim->health, row.damage);
        // The shooter is noted even when the shock does nothing, while the cause of death and the
        // killer are checked just where damage was done.
        EXPECT_EQ(victim->lastHitByAgent, player);
        if (row.damage > 0) {
            EXPECT_EQ(victim->deathMethod, "Electrocuted");
            EXPECT_EQ(victim->deathKiller, player->agentName());
        }
    }

    const float health = player->health;
    player->statusEffects->AddStatusEffectSpecial("Acid", player, player, false);
    EXPECT_FLOAT_EQ(health - player->health, 20);
    // The player is both thrower and victim here, and the killer is stored under this special name
    // instead of the player's own.
    EXPECT_EQ(player->deathKiller, "Playerr");
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("Acid"));
    // A second splash while the acid still burns only restarts it.
    player->statusEffects->AddStatusEffectSpecial("Acid", player, player, false);
    // Measured from the health before the first splash, so the total stays at 20 and the second
    // one costs nothing. No time runs in between, so burning cannot blur the figure.
    EXPECT_FLOAT_EQ(health - player->health, 20);
}

TEST_F(GameTest, APlayersFourthEffectAtOnceUnlocksItsReward) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> thief = spawnAgent("Thief", at(3));
    ASSERT_FALSE(gc->unlocks->IsUnlocked("HaveFourStatusEffects", "Extra"));
    // The thief gets four effects in a row, enough for the reward if it did not ask for a player.
    for (const std::string name : {"Fast", "Strength", "Accurate", "Wet"}) {
        thief->statusEffects->AddStatusEffect(name);
    }
    EXPECT_FALSE(gc->unlocks->IsUnlocked("HaveFourStatusEffects", "Extra")) << "not for someone else's effects";
    // A player may start with an effect of its own, so the fourth is counted from what it holds.
    List<Shared<StatusEffect>>& held = player->statusEffects->StatusEffectList;
    for (const std::string name : {"Fast", "Strength", "Accurate"}) {
        // The list is a live reference, so its size grows as the loop adds. A player who starts
        // with one effect gets Fast and Strength, and Accurate is skipped.
        if (held.size() < 3) {
            player->statusEffects->AddStatusEffect(name);
        }
    }
    ASSERT_EQ(held.size(), 3);
    EXPECT_FALSE(gc->unlocks->IsUnlocked("HaveFourStatusEffects", "Extra"));
    // Wet is not among the names tried above, so it comes as a new entry and makes the fourth.
    player->statusEffects->AddStatusEffect("Wet");
    EXPECT_TRUE(gc->unlocks->IsUnlocked("HaveFourStatusEffects", "Extra"));
}

}  // namespace
}  // namespace gorvanth
