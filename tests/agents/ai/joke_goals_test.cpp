// A comedian's act on a running floor: the joke, the laugh of those who hear it, and the next joke.
#include "agents/ai/goal_details.h"
#include "effects/status_effects.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// The comedian's own timers act as the clock: goalTimer2 above 9000 marks a joke and goalTimer
// above 9000 a laugh. Waiting for one and then the other gives the two moments whose gaps are
// measured.
TEST_F(GameTest, AComedianTellsAJokeTheAudienceLaughsTwoAndAHalfSecondsLaterAndTheNextJokeComesFiveAfterThat) {
    startInArena();
    const Ref<Agent> comedian = spawnAgent("Comedian", at(0, 4));
    const Ref<Agent> listener = spawnAgent("Worker", at(-2, 1));
    const Ref<Agent> deaf = spawnAgent("Worker", at(2, 1));
    comedian->SetDefaultGoal("Joke");
    for (const Ref<Agent>& audience : {listener, deaf}) {
        audience->SetDefaultGoal("ListenToJokeNPC");
    }
    // Both Workers get the same goal and stand at mirrored spots, so the blocked hearing is the
    // difference that keeps this one from laughing.
    deaf->statusEffects->AddStatusEffect("HearingBlocked");
    const GoalDetails& timers = *comedian->goalDetails;
    const auto joking = [&] { return timers.goalTimer2 > 9000; };
    const auto laughing = [&] { return timers.goalTimer > 9000; };
    ASSERT_TRUE(runUntil([&] { return listener->listeningToAgentsJokeNPC == comedian; }, 5s));
    ASSERT_TRUE(runUntil(joking, 10s)) << "the comedian stands at its post and tells jokes";
    ASSERT_TRUE(runUntil(laughing, 5s));
    // The first joke and laugh are only waited through. Measuring starts on the frame the second
    // joke shows, with both saying times read before its laugh.
    ASSERT_TRUE(runUntil(joking, 8s));
    const float heardBefore = listener->lastSayingTime;
    const float deafBefore = deaf->lastSayingTime;
    const float jokeAt = Time::time();
    ASSERT_TRUE(runUntil(laughing, 5s));
    const float laughAt = Time::time();
    EXPECT_NEAR(laughAt - jokeAt, 2.5F, 0.12F);
    EXPECT_GT(listener->lastSayingTime, heardBefore) << "the listener laughs";
    EXPECT_EQ(deaf->lastSayingTime, deafBefore) << "one who cannot hear does not";
    ASSERT_TRUE(runUntil(joking, 8s));
    // This gap runs from the laugh, not from the joke, so a whole round takes about 2.5 + 5 = 7.5
    // seconds.
    EXPECT_NEAR(Time::time() - laughAt, 5, 0.12F);
}

}  // namespace
}  // namespace gorvanth
