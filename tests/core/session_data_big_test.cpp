// The long-lived choices: one record for the whole run of the program, whatever the floors and scenes do.
#include "core/session_data_big.h"

#include "core/game_controller.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Writes choices into the long-lived record and reads them back, in the first test across a floor
// change. The record is reached through the controller or its own static pointer, and both must
// lead to the same object. The other tests read pad slots, save prefixes and bans within one game.
TEST_F(GameTest, TheChoicesAndTheRecordItselfOutliveAFloorChange) {
    startGame({.mutators = {"SpeedRun"}});
    const Ref<SessionDataBig> session = gc->sessionDataBig;
    session->nuggets = 77;
    session->musicVolume = 3;
    session->splitScreenMode = "Split";
    session->setBannedPlayerList({{5, "Five"}});

    goToNextFloor();
    EXPECT_TRUE(gc->sessionDataBig == session);
    EXPECT_TRUE(SessionDataBig::sessionDataBig == session);
    EXPECT_EQ(session->nuggets, 77);
    EXPECT_EQ(session->musicVolume, 3);
    EXPECT_EQ(session->splitScreenMode, "Split");
    EXPECT_EQ(session->curLevel, 2);
    EXPECT_TRUE(session->challenges->contains("SpeedRun"));
    ASSERT_EQ(session->BannedPlayerList().size(), 1);
    EXPECT_EQ(session->BannedPlayerList().first().nick, "Five");
    // The controller reads the challenges through the record, never a copy.
    EXPECT_EQ(gc->challenges.get(), session->challenges.get());
}

TEST_F(GameTest, TheKeyboardPlayerSharesTheFirstPadSlot) {
    startGame();
    EXPECT_EQ(gc->sessionDataBig->joystickAssignments, (List<int>{0, 0, 1, 2, 3}));
}

TEST_F(GameTest, SaveFilesArePrefixedBySlotFromTheSecondOnAndBansKeepTheLatestName) {
    startGame();
    SessionDataBig& session = *gc->sessionDataBig;
    for (const auto& [slot, prefix] : {std::pair{0, ""}, {1, ""}, {3, "3_"}}) {
        session.saveSlot = slot;
        EXPECT_EQ(session.GetSaveSlotText(), prefix) << slot;
    }
    // Number 9 comes twice. The later name wins but stays at the place of the first entry, so the
    // list reads 9 New, 4 Other.
    session.setBannedPlayerList({{9, "Old"}, {4, "Other"}, {9, "New"}});
    const List<BannedPlayerInfo> banned = session.BannedPlayerList();
    ASSERT_EQ(banned.size(), 2);
    EXPECT_EQ(banned[0].uid, 9U);
    EXPECT_EQ(banned[0].nick, "New");
    EXPECT_EQ(banned[1].nick, "Other");
}

}  // namespace
}  // namespace gorvanth
