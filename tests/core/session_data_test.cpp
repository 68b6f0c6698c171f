// The run's records per slot. Players' own arrays go by player number less one, the slots by player number.
#include "core/session_data.h"

#include "core/game_controller.h"
#include "support/engine_test.h"

namespace gorvanth {
namespace {

// Fills the records of three players, clears one of them and checks that the others keep theirs.
// The fixture links controller and session data by hand on an inactive node, so no game has to be
// started.
class SessionDataTest : public EngineTest {
protected:
    SessionDataTest() : node(Node::create("Idle")) {
        node->setActive(false);
        gc = node->add<GameController>();
        session = node->add<SessionData>();
        gc->sessionData = session;
    }

    Ref<Node> node;
    Ref<SessionData> session;
};

TEST_F(SessionDataTest, ClearingOnePlayerLeavesTheOthersDebtsAndQuests) {
    for (int player = 0; player < 3; ++player) {
        session->debtAmount[player] = 10 + player;
        session->revenueAmount[player] = 20 + player;
        session->bigQuestCountGame[player] = 3;
        session->bigQuest[player + 1] = "Soldier";
    }
    // Player 2 has index 1 of the debts, where 11 was stored, but index 2 of the quests. The
    // neighbours on both sides are read as well, so a clear that is off by one shows up.
    session->ClearNormalData(2);
    EXPECT_EQ(session->debtAmount[1], 0);
    EXPECT_EQ(session->revenueAmount[1], 0);
    EXPECT_EQ(session->bigQuestCountGame[1], 0);
    EXPECT_TRUE(session->bigQuest[2].empty());
    EXPECT_EQ(session->debtAmount[0], 10);
    EXPECT_EQ(session->debtAmount[2], 12);
    EXPECT_EQ(session->revenueAmount[0], 20);
    EXPECT_EQ(session->bigQuestCountGame[2], 3);
    EXPECT_EQ(session->bigQuest[1], "Soldier");
    EXPECT_EQ(session->bigQuest[3], "Soldier");
}

}  // namespace
}  // namespace gorvanth
