// Several players at one machine, on a real floor.
#include <string>
#include <vector>

#include "effects/status_effects.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class LocalCoopTest : public GameTest {
protected:
    void TearDown() override {
        // The listener writes into this fixture's errors, so it is removed before the fixture goes
        // away. In a test that never listens, the number passed here is still -1.
        removeLogListener(listener);
        GameTest::TearDown();
    }

    /// Every error line logged from here on.
    std::vector<std::string> errors;

    void listenForErrors() {
        listener = addLogListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
    }

private:
    int listener = -1;
};

TEST_F(LocalCoopTest, EachPlayerTakesTheirCharacterAndLooksUpNoLinesForABlankOne) {
    // Listening has to begin before the start, or the lines logged while the characters are set up
    // would be missed.
    listenForErrors();
    startGame({.seed = "coop", .floor = 1, .players = 4});
    runFor(1s);
    const char* expected[] = {"Hobo", "Soldier", "Gangbanger", "Thief"};
    for (int number = 1; number <= 4; ++number) {
        // Players are numbered from 1 and the array from 0, so player 3 is compared with
        // expected[2], the Gangbanger.
        EXPECT_EQ(gc->player(number)->agentName(), expected[number - 1]) << number;
    }
    for (const std::string& line : errors) {
        EXPECT_FALSE(line.starts_with("No dialogue for")) << line;
    }
}

TEST_F(LocalCoopTest, APlayerWhoDiedOnAFloorComesToTheNextAsAGhostWhomThePartnerCanBringBack) {
    Ref<Agent> first = startGame({.seed = "coop", .floor = 1, .players = 2});
    first->statusEffects->ChangeHealth(-1000);
    ASSERT_TRUE(runUntil([&] { return first->ghost; }, 10s)) << "a ghost on its own floor first";

    // The lambda below captures first by reference, so it polls the agent assigned here.
    first = goToNextFloor();
    ASSERT_TRUE(runUntil([&] { return first->statusEffects->hasStatusEffect("Ghost"); }, 10s));
    EXPECT_TRUE(first->ghost);
    EXPECT_FALSE(first->dead());
    // A ghost has no health and yet does not count as dead.
    EXPECT_EQ(first->health, 0);

    first->statusEffects->ReturnFromGhost(40);
    runFor(1s);
    EXPECT_FALSE(first->ghost);
    EXPECT_FALSE(first->statusEffects->hasStatusEffect("Ghost"));
    EXPECT_EQ(first->health, 40);

    first = goToNextFloor();
    // The ghost state may take a while to appear on a new floor, so checking right on arrival
    // could pass too early.
    runFor(3s);
    EXPECT_FALSE(first->ghost) << "the revived player stays alive on the floor after";
    EXPECT_EQ(first->health, 40);
}

}  // namespace
}  // namespace gorvanth
