// Setting agents up as their types: the rules that come before and after each catalogue entry.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/catalogue/agent_types.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/chunk.h"
#include "level/spawner_main.h"
#include "menus/characters/save_character_data.h"
#include "net/object_mult_agent.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// The four stat modifiers of an agent as one value, so that a table row can hold them and one
// comparison checks them together. The tables fill it by position, as strength, endurance,
// accuracy, speed, so reordering the fields would silently change what the rows mean.
struct StatLevels {
    int strength;
    int endurance;
    int accuracy;
    int speed;

    bool operator==(const StatLevels&) const = default;
};

StatLevels statsOf(const Agent& agent) {
    return {agent.strengthStatMod, agent.enduranceStatMod, agent.accuracyStatMod, agent.speedStatMod};
}

// GoogleTest finds this operator through the namespace of StatLevels and prints a failed
// comparison as, say, 2/3/3/2 rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const StatLevels& stats) {
    return out << stats.strength << "/" << stats.endurance << "/" << stats.accuracy << "/" << stats.speed;
}

// Runs the setup of a type on an agent that already exists, with default options. Some tests pass
// the type the agent already has, to repeat the setup after a challenge or an owner has changed.
void becomeAgain(Ref<Agent> agent, std::string type) {
    gc->spawnerMain->TransformAgent(agent, std::move(type), {});
}

// Adds up the stack sizes rather than the slots, and skips empty slots. Three slots with one
// syringe and one slot with three both give 3, and an item that is not held gives 0.
int countOf(Ref<Agent> agent, std::string_view item) {
    int count = 0;
    for (const Shared<InvItem>& held : agent->inventory->InvItemList) {
        if (held && held->invItemName == item) {
            count += held->invItemCount;
        }
    }
    return count;
}

TEST_F(GameTest, SuperSpecialPlayersPlayTheUpgradedFormWithTheBigQuestOfTheirOwnCharacter) {
    const Ref<Agent> player = startInArena("Soldier", {.mutators = {"SuperSpecialCharacters"}});
    EXPECT_FALSE(player->oma->superSpecialAbility());
    // The mutator alone does not make the player super special, as the line before shows. This
    // permission is needed too, and its effect is looked for after the next becomeAgain, not at
    // once.
    player->canHaveSuperSpecialAbility = true;
    struct Row {
        const char* chosen;
        const char* plays;
        StatLevels stats;
    };
    const Row rows[] = {
        {"Hobo", "UpperCruster", {0, 2, 0, 2}},
        {"Cop", "Cop2", {2, 3, 3, 2}},
        {"Guard", "Guard2", {2, 2, 3, 2}},
    };
    for (const Row& row : rows) {
        becomeAgain(player, row.chosen);
        EXPECT_TRUE(player->oma->superSpecialAbility()) << row.chosen;
        EXPECT_EQ(player->agentName(), row.plays);
        EXPECT_EQ(player->bigQuest, row.chosen);
        EXPECT_EQ(statsOf(*player), row.stats) << row.chosen;
    }
    // A super-special soldier stays a soldier, with a steadier aim.
    becomeAgain(player, "Soldier");
    EXPECT_EQ(player->agentName(), "Soldier");
    EXPECT_EQ(player->accuracyStatMod, 4);
}

TEST_F(GameTest, SuperSpecialPlayersCarryTheirStrongerKit) {
    const Ref<Agent> player = startInArena("Soldier", {.mutators = {"SuperSpecialCharacters"}});
    struct Row {
        const char* type;
        bool superSpecial;
        List<std::pair<std::string, int>> counts;
        const char* trait;
    };
    const Row rows[] = {
        {"Scientist", false, {{"Giantizer", 2}, {"RagePoison", 3}, {"CritterUpper", 0}}, nullptr},
        {"Scientist", true, {{"Giantizer", 5}, {"RagePoison", 6}, {"CritterUpper", 3}, {"Shrinker", 3}}, nullptr},
        {"Thief", false, {{"Lockpick", 3}, {"SafeBuster", 3}, {"SkeletonKey", 0}}, nullptr},
        {"Thief", true, {{"SkeletonKey", 1}, {"SafeCrackingTool", 1}, {"Lockpick", 0}}, nullptr},
        {"Gorilla", true, {{"Banana", 2}}, "FollowersExtraHealth"},
        {"DrugDealer", false, {{"Syringe", 3}}, nullptr},
    };
    // DrugDealer has to remain the last row, since the check after the loop looks at the inventory
    // that this row leaves. countOf cannot tell three single syringes from one stack of three,
    // which is why the slots are counted there as well.
    for (const Row& row : rows) {
        // One player goes through all the rows, so the items and the super-special flag of the
        // previous row are cleared first. Otherwise the 2 Giantizers of the first row could be
        // counted on top of the 5 expected in the second.
        player->inventory->DestroyAllItems();
        player->canHaveSuperSpecialAbility = row.superSpecial;
        player->oma->setSuperSpecialAbility(false);
        becomeAgain(player, row.type);
        ASSERT_EQ(player->oma->superSpecialAbility(), row.superSpecial) << row.type;
        for (const auto& [item, count] : row.counts) {
            EXPECT_EQ(countOf(player, item), count) << row.type << ": " << item;
        }
        if (row.trait != nullptr) {
            EXPECT_TRUE(player->statusEffects->hasTrait(row.trait)) << row.type;
        }
    }
    // The dealer's syringes are given one by one, each in a pocket of its own.
    EXPECT_EQ(player->inventory->InvItemList.count(
                  [](const Shared<InvItem>& held) { return held && held->invItemName == "Syringe"; }),
              3);
}

TEST_F(GameTest, TheWerewolfFormIsToughForAnyoneButThePlayerWhoWasBornOne) {
    const Ref<Agent> player = startInArena("Werewolf", {.mutators = {"SuperSpecialCharacters"}});
    ASSERT_TRUE(player->originalWerewolf);
    // The player started as a Werewolf, which set originalWerewolf, so this form lacks the
    // endurance of 4 that the spawned WerewolfB below has.
    becomeAgain(player, "WerewolfB");
    EXPECT_EQ(statsOf(*player), (StatLevels{5, 0, 0, 7}));
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("ResistDamageLarge"));

    const Ref<Agent> beast = spawnAgent("WerewolfB", at(3));
    EXPECT_EQ(statsOf(*beast), (StatLevels{5, 4, 0, 7}));

    // Being super special outweighs having been born a werewolf: endurance goes from 0 to 4,
    // strength from 5 to 7 and speed from 7 to 9, and the resistance that was absent above is now
    // expected.
    player->canHaveSuperSpecialAbility = true;
    becomeAgain(player, "WerewolfB");
    EXPECT_EQ(statsOf(*player), (StatLevels{7, 4, 0, 9}));
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("ResistDamageLarge"));
}

TEST_F(GameTest, ACopWhoBecomesASupercopKeepsHisBodyAndOnlyChangesUniform) {
    startInArena("Soldier");
    const Ref<Agent> cop = spawnAgent("Cop", at(3));
    const StatLevels before = statsOf(*cop);
    const float healthMax = cop->healthMax;
    const int traits = cop->statusEffects->TraitList.size();
    // Both values differ from what the setup of a Cop2 gives, which is 2 and true as the end of
    // the test shows. If SupercopTransform ran that setup, they would be overwritten and the
    // checks below would notice.
    cop->modGunSkill = 0;
    cop->enforcer = false;

    cop->statusEffects->SupercopTransform();
    EXPECT_EQ(cop->agentName(), "Cop2");
    EXPECT_EQ(statsOf(*cop), before);
    EXPECT_FLOAT_EQ(cop->healthMax, healthMax);
    EXPECT_EQ(cop->statusEffects->TraitList.size(), traits);
    EXPECT_EQ(cop->modGunSkill, 0);
    EXPECT_FALSE(cop->enforcer);
    EXPECT_TRUE(cop->canChallengeToFight);
    EXPECT_EQ(cop->inventory->startingHeadPiece, "Cop2Hat");
    EXPECT_EQ(cop->agentHitboxScript->legsColor, Agent::legsColorDarkBlue);

    // Set up afresh, the same type gets its own numbers.
    runFrames(3);
    becomeAgain(cop, "Cop2");
    EXPECT_EQ(statsOf(*cop), (StatLevels{2, 3, 3, 2}));
    EXPECT_EQ(cop->modGunSkill, 2);
    EXPECT_TRUE(cop->enforcer);
}

TEST_F(GameTest, ZombiesGrowStrongerWithWhatThePlayersBring) {
    const Ref<Agent> player = startInArena("Zombie");
    struct Row {
        const char* step;
        std::function<void()> change;
        StatLevels stats;
    };
    // The changes pile up on one player, so the order of the rows matters: strength goes from 2 to
    // 3, then speed rises to 2, then endurance to 2. Moving a row would make the stats expected in
    // others wrong.
    const Row rows[] = {
        {"plain", [] {}, {2, 0, 0, 0}},
        {"stronger", [&] { player->statusEffects->AddTrait("ZombiesStronger"); }, {3, 0, 0, 0}},
        {"faster", [&] { player->statusEffects->AddTrait("ZombiesFaster"); }, {3, 0, 0, 2}},
        {"super special", [&] { player->oma->setSuperSpecialAbility(true); }, {3, 2, 0, 2}},
    };
    float east = 2;
    for (const Row& row : rows) {
        row.change();
        const Ref<Agent> zombie = spawnAgent("Zombie", at(east++));
        EXPECT_EQ(statsOf(*zombie), row.stats) << row.step;
        EXPECT_TRUE(zombie->zombified) << row.step;
    }
}

TEST_F(GameTest, HalfHealthWeakensOthersButNotPlayersAndFullHealthWinsOverIt) {
    const Ref<Agent> player = startInArena("Soldier", {.mutators = {"HalfHealth"}});
    EXPECT_FALSE(player->halfEndurance);
    const Ref<Agent> weakened = spawnAgent("Soldier", at(3));
    EXPECT_TRUE(weakened->halfEndurance);
    EXPECT_FALSE(weakened->normalEndurance);

    // Added while HalfHealth is still in force, so the next agent is set up under both rules. It
    // is a Soldier like the first one, which makes their maximum health comparable.
    gc->challenges->add("FullHealth");
    const Ref<Agent> whole = spawnAgent("Soldier", at(4));
    EXPECT_TRUE(whole->normalEndurance);
    EXPECT_FALSE(whole->halfEndurance);
    EXPECT_GT(whole->healthMax, weakened->healthMax);
}

TEST_F(GameTest, InTheTutorialTheHoboHasNothingTheBouncerIsTougherAndTheShopkeeperKeepsHisWits) {
    startInArena("Soldier");
    // The level type has to change before the spawns, because the differences come from setting
    // the agent up. Hobo and Shopkeeper are spawned again under Normal below, to show that the
    // exceptions end with the tutorial.
    gc->levelType = "Tutorial";
    const Ref<Agent> hobo = spawnAgent("Hobo", at(2));
    EXPECT_EQ(statsOf(*hobo), (StatLevels{0, 0, 0, 0}));
    EXPECT_TRUE(hobo->statusEffects->TraitList.empty());
    EXPECT_FALSE(hobo->losCheckAtIntervals);
    EXPECT_EQ(hobo->agentHitboxScript->legsColor, Agent::legsColorBrown);

    const Ref<Agent> bouncer = spawnAgent("Bouncer", at(3));
    EXPECT_EQ(bouncer->enduranceStatMod, 5);
    const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", at(4));
    EXPECT_EQ(shopkeeper->accuracyStatMod, 3);
    EXPECT_EQ(shopkeeper->modMeleeSkill, 0);
    EXPECT_EQ(shopkeeper->modGunSkill, 0);

    gc->levelType = "Normal";
    const Ref<Agent> streetHobo = spawnAgent("Hobo", at(5));
    EXPECT_EQ(statsOf(*streetHobo), (StatLevels{0, 1, 1, 1}));
    EXPECT_TRUE(streetHobo->losCheckAtIntervals);
    EXPECT_EQ(spawnAgent("Shopkeeper", at(6))->modMeleeSkill, 1);
}

TEST_F(GameTest, SomeKindsKeepGoodsToSellOnlyWhereTheyWork) {
    startInArena("Soldier");
    const Ref<Chunk> workplace = Node::create("Chunk")->add<Chunk>();
    struct Row {
        const char* type;
        const char* place;
        bool stocked;
    };
    const Row rows[] = {
        {"Soldier", "Mall", true},       {"Soldier", "Generic", false},   {"Gorilla", "Mall", true},
        {"UpperCruster", "Mall", true},  {"Clerk", "MovieTheater", true}, {"Clerk", "Mall", false},
        {"Shopkeeper", "Generic", true}, {"Worker", "Mall", false},
    };
    float east = 2;
    for (const Row& row : rows) {
        workplace->description = row.place;
        // The agent starts as a Hobo, which has no goods here, because a workplace can be assigned
        // only once the agent exists. Becoming the row's type then runs the setup with the chunk
        // in place; spawning that type directly would run it too early.
        const Ref<Agent> agent = spawnAgent("Hobo", at(east++));
        ASSERT_FALSE(agent->hasSpecialInvDatabase);
        agent->startingChunkReal = workplace;
        becomeAgain(agent, row.type);
        EXPECT_EQ(agent->hasSpecialInvDatabase, row.stocked) << row.type << " in " << row.place;
    }
}

TEST_F(GameTest, AShapeShifterInABorrowedBodyTakesNoneOfTheOwnersPlayerPerks) {
    const Ref<Agent> player = startInArena("ShapeShifter");
    ASSERT_TRUE(player->shapeShifter);
    struct Row {
        const char* type;
        const char* trait;
        bool kept;
    };
    // For Mafia, Bouncer and Hobo, a trait that is kept stands beside one that is refused. Without
    // the kept ones, a transformation that gave no traits at all would pass as well.
    const Row rows[] = {
        {"Mafia", "Shakedowner", false},
        {"Mafia", "Mugger", true},
        {"Bouncer", "Bodyguard", false},
        {"Bouncer", "DontHitAligned", true},
        {"Slavemaster", "RandomPeopleSecretHate", false},
        {"Hobo", "IncreaseStatEvery2Levels", false},
        {"Hobo", "MoreTraitChoices", true},
    };
    for (const Row& row : rows) {
        player->possessing = true;
        gc->spawnerMain->TransformAgent(player, row.type, {.transformationType = "Possessing"});
        EXPECT_EQ(player->statusEffects->hasTrait(row.trait), row.kept) << row.type << ": " << row.trait;
    }
    EXPECT_FALSE(player->statusEffects->hasStatusEffect("Revenue"));
    // The same kinds without a shapeshifter inside them do take them.
    player->possessing = false;
    player->shapeShifter = false;
    for (const char* type : {"Mafia", "Bouncer"}) {
        gc->spawnerMain->TransformAgent(player, type, {});
    }
    EXPECT_TRUE(player->statusEffects->hasTrait("Bodyguard"));
    EXPECT_TRUE(player->statusEffects->hasStatusEffect("Revenue"));
}

TEST_F(GameTest, ATypeWithoutAnEntryHasNothingButItsLooks) {
    startInArena("Soldier");
    const Ref<Agent> agent = spawnAgent("Thief", at(3));
    const Color legs = agent->agentHitboxScript->legsColor;
    // This has to exist before the transformation in order to collect what is logged during it.
    // Comparing the joined messages with an empty string, instead of testing for emptiness, puts
    // their text into the failure report.
    const LoggedErrors logged;
    becomeAgain(agent, "Nobody");
    // A kind that the tables do not know, as a peer may name one, speaks the shared lines, and that is no error.
    EXPECT_EQ(join(logged.errors, "\n"), "");
    EXPECT_EQ(agent->annoyedGetOut, gc->nameDB->GetName("NA_AnnoyedGetOut", "Dialogue"));
    EXPECT_EQ(statsOf(*agent), (StatLevels{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(agent->speedMax, 1750);
    EXPECT_EQ(agent->agentHitboxScript->legsColor, legs);
    EXPECT_TRUE(agent->statusEffects->TraitList.empty());
    EXPECT_EQ(agent->agentRealName, "E_Nobody");
}

TEST_F(GameTest, ACustomCharacterTakesItsRecordButNoLaserGunWhereGunsAreBanned) {
    startInArena("Soldier", {.mutators = {"NoGuns"}});
    const Ref<Agent> agent = spawnAgent("Thief", at(3));
    const Shared<SaveCharacterData> record = makeShared<SaveCharacterData>();
    record->characterName = "Vel Orrin";
    record->strength = 3;
    record->endurance = 2;
    record->accuracy = 1;
    record->speed = 0;
    record->specialAbility = "LaserGun";
    record->traits = {"Loud", "KnockbackLess"};
    record->hairType = "Mohawk";
    record->hairColorName = "Green";
    // The record has to be attached before the agent becomes Custom, because the setup takes name,
    // stats, traits and hair from it. It stays attached, which lets the second becomeAgain below
    // use it again.
    agent->customCharacterData = record;

    becomeAgain(agent, "Custom");
    EXPECT_EQ(agent->agentRealName, "Vel Orrin");
    EXPECT_EQ(statsOf(*agent), (StatLevels{3, 2, 1, 0}));
    EXPECT_FALSE(agent->statusEffects->hasSpecialAbility("LaserGun"));
    EXPECT_TRUE(agent->statusEffects->hasTrait("Loud"));
    EXPECT_TRUE(agent->statusEffects->hasTrait("KnockbackLess"));
    EXPECT_EQ(agent->agentHitboxScript->hairType, "Mohawk");
    EXPECT_EQ(agent->agentHitboxScript->facialHairColorName, "Green");

    gc->challenges->remove("NoGuns");
    becomeAgain(agent, "Custom");
    EXPECT_TRUE(agent->statusEffects->hasSpecialAbility("LaserGun"));
}

TEST_F(GameTest, UnderNewCharacterEveryLevelTheTypesSeenLeaveThePoolAndTheNextFloorDrawsFromIt) {
    startGame({.character = "Soldier", .mutators = {"NewCharacterEveryLevel"}});
    const List<std::string>& pool = gc->sessionData->availableAgentsNewCharacterEveryLevel;
    ASSERT_FALSE(pool.empty());
    for (const char* upgrade : {"Soldier", "Cop2", "Guard2", "UpperCruster"}) {
        EXPECT_FALSE(pool.contains(upgrade)) << upgrade;
    }
    for (const Ref<Agent> agent : gc->agentList) {
        EXPECT_FALSE(pool.contains(agent->agentName())) << agent->agentName();
    }
    // On the first floor every new agent takes its type out.
    const std::string seen = pool.first();
    // The name was copied out of the pool, as the spawn removes the entry it came from and a
    // reference to that entry would not survive it.
    spawnAgent(seen, at(3));
    EXPECT_FALSE(pool.contains(seen));
    // Unlike pool, which refers to the live list, this is a copy that keeps the state before the
    // floor change. The new type must be in the copy and gone from the live list, and the size may
    // fall by one only, so other agents on the new floor must not take types out.
    const List<std::string> before = pool;

    const Ref<Agent> next = goToNextFloor();
    EXPECT_TRUE(before.contains(next->agentName())) << next->agentName();
    EXPECT_FALSE(pool.contains(next->agentName()));
    EXPECT_EQ(pool.size(), before.size() - 1);
    EXPECT_EQ(next->bigQuest, next->agentName());
}

TEST_F(GameTest, TheListMenuPreviewGetsItsHeadPieceOverHeadArmourButNoGoalOrLines) {
    startInArena("Soldier");
    const Ref<Agent> dummy = gc->dummyAgent;
    ASSERT_TRUE(dummy);
    // The character select has dressed the preview as every character, and its goal is left from the last of them.
    dummy->defaultGoal = "";
    // Armour goes on the head first, so the SoldierHelmet expected below has to be added even
    // though that place is already taken.
    dummy->inventory->AddStartingHeadPiece("HardHat");
    ASSERT_TRUE(dummy->inventory->equippedArmorHead);
    dummy->setAgentName("Soldier");
    dummy->SetupAgentStats("");
    EXPECT_EQ(dummy->inventory->startingHeadPiece, "SoldierHelmet");
    EXPECT_TRUE(dummy->inventory->FindItem("SoldierHelmet"));
    EXPECT_TRUE(dummy->defaultGoal.empty() || dummy->defaultGoal == "None") << dummy->defaultGoal;
    EXPECT_TRUE(dummy->annoyedGetOut.empty());
    // A preview gets what only players get.
    dummy->setAgentName("Cop");
    dummy->SetupAgentStats("");
    EXPECT_TRUE(dummy->statusEffects->hasSpecialAbility("Handcuffs"));
}

TEST_F(GameTest, AnOwnedAgentGuardsOrLooksAroundLeashedToItsPlaceAndWatchfulUnlessItPlays) {
    startInArena("Soldier");
    struct Row {
        const char* type;
        bool protectsProperty;
        int vigilance;
        int toughness;
    };
    // The two Musician rows differ in property protection alone, which raises the toughness from 0
    // to 1. The Thief reaches 1 without it and is the one type here with any vigilance.
    const Row rows[] = {
        {"Thief", false, 2, 1},
        {"Musician", false, 0, 0},
        {"Musician", true, 0, 1},
    };
    float east = 2;
    for (const Row& row : rows) {
        const Ref<Agent> agent = spawnAgent(row.type, at(east++));
        EXPECT_EQ(agent->defaultGoal, "WanderFar") << row.type;
        agent->ownerID = 1;
        // The agent was spawned without an owner and got WanderFar. Emptying that goal makes the
        // next setup choose afresh, now for an agent with an owner, and either Guard or
        // CuriousObject is accepted.
        agent->defaultGoal.clear();
        agent->oma->setModProtectsProperty(row.protectsProperty ? 1 : 0);
        becomeAgain(agent, row.type);
        EXPECT_TRUE(oneOf(agent->defaultGoal, {"Guard", "CuriousObject"})) << agent->defaultGoal;
        EXPECT_EQ(agent->modLeashes, 1) << row.type;
        EXPECT_EQ(agent->modVigilant, row.vigilance) << row.type;
        EXPECT_EQ(agent->modToughness, row.toughness) << row.type;
    }
}

}  // namespace
}  // namespace gorvanth
