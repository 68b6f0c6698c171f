// A fall of the whole body: the landing that hurts when an item tripped the agent, and getting up again.
#include "agents/body/whole_body.h"

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "input/player_control.h"
#include "items/item.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class WholeBodyTest : public GameTest {
protected:
    Ref<Agent> player = startInArena("Soldier");
    Ref<Agent> person = spawnAgent("Slum", at(3));

    // An empty causer makes it a charge fall, an item makes it a slip. The check stops a test from
    // waiting for a landing that never began.
    static void fall(const Ref<Agent>& agent, Ref<Item> causer) {
        agent->Trip(std::move(causer));
        ASSERT_TRUE(agent->tripped());
    }
};

TEST_F(WholeBodyTest, AFallOnAnItemHurtsAndAChargeFallDoesNot) {
    const Ref<Item> peel = spawnItem("BananaPeel", at(3, 2));
    ASSERT_TRUE(peel);
    const float before = person->health;
    fall(person, peel);
    // Long enough for the landing and for getting up again, so both can be checked afterwards.
    runFor(2.5s);
    EXPECT_LT(person->health, before);
    EXPECT_FALSE(peel->otherDamageMode);
    EXPECT_FALSE(person->tripped());

    // Health is read anew, as the slip has already lowered it; the second fall must leave this
    // value untouched.
    const float afterPeel = person->health;
    fall(person, {});
    runFor(2.5s);
    EXPECT_FLOAT_EQ(person->health, afterPeel);
    EXPECT_FALSE(person->tripped());
}

TEST_F(WholeBodyTest, TheLandingSoundsOfAChargeFallAndASlipDiffer) {
    const Ref<Item> peel = spawnItem("BananaPeel", at(3, 2));
    ASSERT_TRUE(peel);
    const struct {
        Ref<Item> causer;
        const char* sound;
        const char* other;
    } rows[] = {{{}, "ChargeLand", "SlipLand"}, {peel, "SlipLand", "ChargeLand"}};
    for (const auto& row : rows) {
        // A frame between the rows lets the list of started sounds empty, or the ChargeLand of the
        // first row would still be there in the second.
        runFrames(1);
        // The landing is called by hand with its causer set, without playing the fall, so its
        // sound is read in the same frame.
        person->wholeBody->damagerItem = row.causer;
        person->wholeBody->FallOnGround();
        const List<std::string>& started = gc->audioHandler->soundList;
        EXPECT_TRUE(started.contains(row.sound)) << row.sound;
        EXPECT_FALSE(started.contains(row.other)) << row.sound;
    }
}

TEST_F(WholeBodyTest, APlayerGetsItsButtonsBackWhenItStandsUp) {
    PlayerControl& control = *gc->playerControl;
    fall(player, {});
    // Index 0 is the first player. The block is a number, 1 while lying and 0 once up, so one that
    // is not handed back stays visible here.
    EXPECT_EQ(control.cantPressGameplayButtonsTrip[0], 1);
    runFor(2.5s);
    EXPECT_FALSE(player->tripped());
    EXPECT_FALSE(player->trippedLocal);
    EXPECT_EQ(control.cantPressGameplayButtonsTrip[0], 0);
    EXPECT_EQ(control.cantPressGameplayButtonsCharge[0], 0);
}

}  // namespace
}  // namespace gorvanth
