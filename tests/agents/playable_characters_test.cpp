// Every character a player can choose starts a floor as player 1 with its type's stats, gifts and belongings.
#include "agents/agent.h"
#include "agents/catalogue/agent_types.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "progression/unlock_rows.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Takes the names from the unlock rows, so a character added there is tested without touching this
// file. It runs outside the fixture, before any game has started.
std::vector<std::string> playableCharacters() {
    std::vector<std::string> names;
    for (const UnlockRow& row : leadingUnlockRows()) {
        if (row.kind == "Agent") {
            names.emplace_back(row.name);
        }
    }
    return names;
}

class PlayableCharacterTest : public GameTest, public testing::WithParamInterface<std::string> {};

// Starts a floor as the named character and compares it with its catalogue entry. Only
// unconditional entries are checked, because the others depend on the situation or vary between
// spawns.
TEST_P(PlayableCharacterTest, StartsAsThePlayerWithItsStatsGiftsAndBelongings) {
    const std::string& name = GetParam();
    const Ref<Agent> player = startInArena(name);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->agentName(), name);
    EXPECT_EQ(player->isPlayer, 1);
    EXPECT_FALSE(player->dead());
    // Without this the next check would also pass for a character with 0 of 0 health.
    EXPECT_GT(player->healthMax, 0);
    EXPECT_FLOAT_EQ(player->health, player->healthMax);

    const AgentType type = agentTypeNamed(name);
    // A type that keeps its own stats or has a vary function gives no fixed numbers to compare
    // with.
    if (!type.keepsOwnStats && type.vary == nullptr) {
        EXPECT_EQ(player->strengthStatMod, type.stats.strength);
        EXPECT_EQ(player->accuracyStatMod, type.stats.accuracy);
        EXPECT_EQ(player->speedStatMod, type.stats.speed);
    }
    if (!type.ability.name.empty() && type.ability.when == nullptr && type.vary == nullptr) {
        EXPECT_TRUE(player->statusEffects->hasSpecialAbility(type.ability.name)) << type.ability.name;
    }
    for (const AgentType::Gift& trait : type.traits) {
        // A gift with a when condition may rightly be absent, so it is skipped; items below follow
        // the same rule.
        if (trait.when == nullptr && type.vary == nullptr) {
            EXPECT_TRUE(player->statusEffects->hasTrait(trait.name)) << trait.name;
        }
    }
    for (const AgentType::StartingItem& item : type.items) {
        if (item.when == nullptr && type.vary == nullptr) {
            EXPECT_TRUE(player->inventory->HasItem(std::string(item.name))) << item.name;
        }
    }
}

// The character name becomes the test's suffix, so names must be unique and made of letters,
// digits or underscores, as the test library demands.
INSTANTIATE_TEST_SUITE_P(EveryCharacter, PlayableCharacterTest, testing::ValuesIn(playableCharacters()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(PlayableCharacters, AreTheTypesOfTheCatalogue) {
    const std::vector<std::string> names = playableCharacters();
    // Guards the loop below and the suite above, which would have nothing to check if the list
    // came back empty.
    EXPECT_GE(names.size(), 30U);
    for (const std::string& name : names) {
        EXPECT_TRUE(agentTypes().any([&](const AgentType& type) { return type.name == name; })) << name;
    }
}

}  // namespace
}  // namespace gorvanth
