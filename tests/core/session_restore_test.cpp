// What a player brings to the next floor under the rules that change it there: the challenges that deal new items or
// a new character, the traits that shape the body, and the debts that grow.
#include <functional>

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "effects/status_effect.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Sets a player up with items, traits, effects or an ability, takes it to the next floor and
// checks what arrived. goToNextFloor returns the player to use from then on, and the game runs for
// a second before the checks so that the arrival can finish. Challenges are set at the start or
// added before the change. The later tests repeat this for several cases or, for the Mayor's
// floor, for rows of characters with a check each.
List<Shared<InvItem>> heldItems(Ref<Agent> agent) {
    List<Shared<InvItem>> held;
    for (const Shared<InvItem>& item : agent->inventory->InvItemList) {
        // A slot may be in the list without holding anything; its item then has no name and must
        // not be counted.
        if (!item->invItemName.empty()) {
            held.add(item);
        }
    }
    return held;
}

TEST_F(GameTest, UnderRandomItemsEveryLevelAPlayerKeepsMoneyAndIsDealtWeaponsFoodAndToolsItDidNotHold) {
    Ref<Agent> player = startGame({.character = "Soldier"});
    // The rule is added only after the start, so the first floor is set up without it and the
    // items given below are there when the player leaves.
    gc->challenges->add("RandomItemsEveryLevel");
    give(player, "Money", 77);
    give(player, "Wrench");

    player = goToNextFloor();
    runFor(1s);
    const List<Shared<InvItem>> held = heldItems(player);
    const Shared<InvItem> money = player->inventory->FindItem("Money");
    ASSERT_TRUE(money);
    EXPECT_EQ(money->invItemCount, 77);
    EXPECT_FALSE(player->inventory->HasItem("Wrench")) << "no list deals it";
    const auto count = [&](auto test) { return held.count(test); };
    EXPECT_EQ(count([](const Shared<InvItem>& item) { return item->itemType == "WeaponMelee"; }), 1);
    EXPECT_EQ(count([](const Shared<InvItem>& item) { return item->itemType == "WeaponProjectile"; }), 1);
    EXPECT_EQ(count([](const Shared<InvItem>& item) { return item->itemType == "Food"; }), 2);
    EXPECT_EQ(count([](const Shared<InvItem>& item) { return item->isWeapon; }), 2) << "the tools are no weapons";
    // Money, one melee weapon, one projectile weapon, two foods and three tools make 8. An item
    // left over from the floor before would raise the sum.
    EXPECT_EQ(held.size(), 1 + 1 + 1 + 2 + 3);
    for (const Shared<InvItem>& item : held) {
        // Each item finds itself, so a count of 1 means that no other slot has the same name.
        EXPECT_EQ(count([&](const Shared<InvItem>& other) { return other->invItemName == item->invItemName; }), 1)
            << item->invItemName;
    }
}

TEST_F(GameTest, UnderNewCharacterEveryLevelAPlayerKeepsWhatItGainedInPlayAndTakesTheNewCharactersOwn) {
    Ref<Agent> player = startGame({.character = "Soldier", .mutators = {"NewCharacterEveryLevel"}});
    player->statusEffects->AddTrait("Likeable");
    give(player, "Banana", 2);
    // The health carried over has to be high for the check against the new maximum to have
    // something to show.
    ASSERT_GT(player->health, 80);

    player = goToNextFloor();
    runFor(1s);
    ASSERT_NE(player->agentName(), "Soldier");
    EXPECT_LE(player->health, player->healthMax) << "a stored health above the new maximum is lowered to it";
    const StatusEffects& effects = *player->statusEffects;
    EXPECT_TRUE(effects.hasTrait("Likeable"));
    EXPECT_FALSE(effects.hasTrait("RegenerateHealthWhenLow")) << "the soldier's own trait stays behind";
    // Traits gained in play are marked addedInGame, so one without the mark came with the
    // character.
    EXPECT_TRUE(effects.TraitList.any([](const Shared<Trait>& trait) { return !trait->addedInGame; }))
        << "the new character's own traits";
    // The mark belongs to the change of character; neither traits nor items may still carry it
    // once the floor is running.
    EXPECT_FALSE(
        effects.TraitList.any([](const Shared<Trait>& trait) { return trait->justAddedForNewCharacterEveryLevel; }));
    EXPECT_TRUE(player->inventory->HasItem("Banana"));
    EXPECT_FALSE(player->inventory->InvItemList.any(
        [](const Shared<InvItem>& item) { return item->justAddedForNewCharacterEveryLevel; }));
}

TEST_F(GameTest, BodyTraitsAreAppliedAgainOnEachFloorAndAPoliceDebtGrowsOnce) {
    Ref<Agent> player = startGame({.character = "Soldier"});
    for (const char* trait : {"Diminutive", "RollerSkates", "BigCollider", "AlwaysCrit", "MustPayCops"}) {
        player->statusEffects->AddTrait(trait);
    }
    // Each entry is the debt expected after one more floor change. It grows from 1 to 2 on the
    // second change and stays at 2 on the third.
    for (const char* debt : {"OweCops1", "OweCops2", "OweCops2"}) {
        player = goToNextFloor();
        runFor(1s);
        SCOPED_TRACE(debt);
        // The scale has to be set afresh rather than multiplied on each arrival: applied twice it
        // would be about 0.444.
        EXPECT_FLOAT_EQ(player->agentSpriteTransform->localScale().x, 0.666666F);
        EXPECT_TRUE(player->agentHitboxScript->footwear1->node()->activeSelf());
        EXPECT_TRUE(player->bigCollider);
        EXPECT_GE(player->critChance, 100);
        EXPECT_TRUE(player->statusEffects->hasStatusEffect(debt));
        // The larger debt replaces the smaller one, so on the later floors the first must be gone
        // and not merely joined by the second.
        EXPECT_EQ(player->statusEffects->hasStatusEffect("OweCops1"), std::string_view(debt) == "OweCops1");
    }
}

TEST_F(GameTest, AKeptEffectThatHasRunOutIsDroppedOnTheNextFloorAndItsTraitWithIt) {
    Ref<Agent> player = startGame({.character = "Soldier"});
    // This belongs to the player of the first floor; the checks after the change go through the
    // returned player instead.
    StatusEffects& effects = *player->statusEffects;
    effects.AddStatusEffect("OweCops1");
    effects.AddStatusEffect("InDebt");
    const Shared<StatusEffect> debt = effects.StatusEffectList.find(
        [](const Shared<StatusEffect>& effect) { return effect->statusEffectName == "OweCops1"; });
    // The effect has to be one that is kept between floors, or its absence later would say nothing
    // about its time running out.
    ASSERT_TRUE(debt && debt->keepBetweenLevels);
    // Adding the effect also gave a trait of the same name, and the two have to go together.
    ASSERT_TRUE(effects.hasTrait("OweCops1"));
    // The time is set to nothing right before the change, with no frame in between, so it is the
    // arrival that has to drop the effect.
    debt->curTime = 0;

    player = goToNextFloor();
    runFor(1s);
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("OweCops1"));
    EXPECT_FALSE(player->statusEffects->hasTrait("OweCops1"));
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("InDebt2")) << "a debt with time left comes along and grows";
    // Dropping the trait of the lapsed effect must not take the character's own traits with it.
    EXPECT_TRUE(player->statusEffects->hasTrait("RegenerateHealthWhenLow"));
}

TEST_F(GameTest, AProjectileAbilityKeepsItsCountToTheNextFloorUnlessATraitOrTheSuperAbilityRefillsIt) {
    struct Case {
        std::string trait;
        bool superAbility;
        bool refilled;
    };
    Ref<Agent> player = startGame({.character = "Firefighter"});
    // The cases share one game and follow each other from floor to floor, so each round has to set
    // both conditions anew.
    for (const Case& each :
         {Case{"", false, false}, Case{"ReloadWeaponsNewLevel", false, true}, Case{"", true, true}}) {
        SCOPED_TRACE(each.trait + (each.superAbility ? " with the super ability" : ""));
        // Without this the trait of the second round would still be there in the third and hide
        // whether the super ability refills on its own. In the first round there is nothing to
        // remove.
        player->statusEffects->RemoveTrait("ReloadWeaponsNewLevel");
        if (!each.trait.empty()) {
            player->statusEffects->AddTrait(each.trait);
        }
        player->oma->setSuperSpecialAbility(each.superAbility);
        const Shared<InvItem> cannon = player->inventory->equippedSpecialAbility;
        ASSERT_TRUE(cannon && cannon->itemType == "WeaponProjectile");
        // A full count above 5 is needed to tell a refilled weapon from one that kept its 5.
        ASSERT_GT(cannon->initCount, 5);
        cannon->invItemCount = 5;

        player = goToNextFloor();
        runFor(1s);
        const Shared<InvItem> carried = player->inventory->equippedSpecialAbility;
        ASSERT_TRUE(carried);
        EXPECT_EQ(carried->invItemName, "WaterCannon");
        EXPECT_EQ(carried->invItemCount, each.refilled ? carried->initCount : 5);
    }
}

TEST_F(GameTest, AnEnslaverFindsTheRemoteOfItsHelmetsChargedToThreeOnEachFloor) {
    for (const char* character : {"Slavemaster", "Soldier"}) {
        SCOPED_TRACE(character);
        Ref<Agent> player = startGame({.character = character});
        // The first character comes with the remote. The soldier gets ability and remote by hand,
        // which shows that the ability counts and not the character.
        if (std::string_view(character) == "Soldier") {
            player->statusEffects->GiveSpecialAbility("Enslave");
            give(player, "SlaveHelmetRemote");
        }
        const Shared<InvItem> remote = player->inventory->FindItem("SlaveHelmetRemote");
        ASSERT_TRUE(remote);
        // Starting from 1 makes the charge to 3 visible on arrival.
        remote->invItemCount = 1;

        player = goToNextFloor();
        runFor(1s);
        const Shared<InvItem> carried = player->inventory->FindItem("SlaveHelmetRemote");
        ASSERT_TRUE(carried);
        EXPECT_EQ(carried->invItemCount, 3);
    }
}

/// A character with its super ability grows stronger for the Mayor's floor, and only there.
struct MayorUpgrade {
    std::string character;
    int floor;  // the one left for the next
    // It gets the player after the arrival and makes the expectations of its row itself.
    std::function<void(Agent&)> check;
};

class MayorUpgradeTest : public GameTest, public testing::WithParamInterface<MayorUpgrade> {};

TEST_P(MayorUpgradeTest, TheSuperAbilityUpgradesTheCharacterOnArrival) {
    const MayorUpgrade& row = GetParam();
    Ref<Agent> player = startGame({.character = row.character, .floor = row.floor});
    player->oma->setSuperSpecialAbility(true);
    // The health is low on purpose: from floor 15 the zombie arrives healed to its maximum, from
    // floor 14 it still has these 30.
    player->health = 30;
    player = goToNextFloor();
    runFor(1s);
    // The super ability itself has to survive the change, since the upgrade depends on it.
    ASSERT_TRUE(player->oma->superSpecialAbility());
    row.check(*player);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, MayorUpgradeTest,
    testing::Values(MayorUpgrade{"Zombie", 15,
                                 [](Agent& zombie) {
                                     EXPECT_EQ(zombie.strengthStatMod, 3);
                                     EXPECT_EQ(zombie.enduranceStatMod, 2);
                                     EXPECT_EQ(zombie.speedStatMod, 2);
                                     EXPECT_EQ(zombie.health, zombie.healthMax) << "healed as it toughens";
                                 }},
                    MayorUpgrade{"Zombie", 14,
                                 [](Agent& zombie) {
                                     EXPECT_EQ(zombie.enduranceStatMod, 0) << "not the Mayor's floor";
                                     EXPECT_EQ(zombie.health, 30);
                                 }},
                    MayorUpgrade{"UpperCruster", 15,
                                 [](Agent& rich) {
                                     EXPECT_TRUE(rich.statusEffects->hasTrait("UpperCrusty"));
                                     EXPECT_EQ(rich.agentHitboxScript->legsColor, Color::bytes(74, 74, 74));
                                 }},
                    MayorUpgrade{"Thief", 15,
                                 [](Agent& thief) {
                                     EXPECT_TRUE(thief.inventory->HasItem("SkeletonKey"));
                                     EXPECT_TRUE(thief.inventory->HasItem("SafeCrackingTool"));
                                 }},
                    MayorUpgrade{"Scientist", 15,
                                 [](Agent& scientist) {
                                     for (const char* drug : {"CritterUpper", "CyanidePill", "ElectroPill", "Giantizer",
                                                              "RagePoison", "KillerThrower", "Shrinker", "Steroids"}) {
                                         const Shared<InvItem> held = scientist.inventory->FindItem(drug);
                                         // A missing drug gives an empty pointer, so that is
                                         // tested before the count is read.
                                         EXPECT_TRUE(held && held->invItemCount >= 3) << drug;
                                     }
                                 }},
                    MayorUpgrade{"Cop2", 15,
                                 [](Agent& cop) { EXPECT_EQ(cop.inventory->startingHeadPiece, "Cop2Hat"); }}),
    [](const testing::TestParamInfo<MayorUpgrade>& info) {
        // GoogleTest needs a different name for each row. The zombie has two, so the floor is
        // added: ZombieFrom15 and ZombieFrom14.
        return info.param.character + "From" + std::to_string(info.param.floor);
    });

}  // namespace
}  // namespace gorvanth
