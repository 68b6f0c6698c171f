// Several players at one machine, on a real floor.
#include <string>
#include <vector>

#include "support/game_test.h"

namespace gorvanth {
namespace {

class LocalCoopTest : public GameTest {
protected:
    void TearDown() override {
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
    listenForErrors();
    startGame({.seed = "coop", .floor = 1, .players = 4});
    runFor(1s);
    const char* expected[] = {"Hobo", "Soldier", "Gangbanger", "Thief"};
    for (int number = 1; number <= 4; ++number) {
        EXPECT_EQ(gc->player(number)->agentName(), expected[number - 1]) << number;
    }
    for (const std::string& line : errors) {
        EXPECT_FALSE(line.starts_with("No dialogue for")) << line;
    }
}

}  // namespace
}  // namespace gorvanth
