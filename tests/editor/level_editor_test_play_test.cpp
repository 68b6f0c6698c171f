/*
 * Presses the editor's Play button for an unnamed chunk, for a campaign with no floors and for a
 * campaign whose first floor names a missing level, then checks the flags on `gc`, the session
 * data and the editor. A play that is accepted changes those flags within the call and then loads
 * over many frames, so checks on flags follow the press directly and checks on the loaded floor
 * follow two waits on `loadComplete`. ReturnToLevelEditor goes through the same two stages in the
 * other direction.
 */
#include "core/session_data_big.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/toast.h"
#include "input/touch/mobile_controller_manager.h"
#include "level/chunk_load_basic.h"
#include "level/content/chunk_data.h"
#include "level/load_level.h"
#include "level_editor_test.h"
#include "support/logged_errors.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using LevelEditorTestPlay = LevelEditorTest;

TEST_F(LevelEditorTestPlay, AnUnnamedChunkPlaysAsTestingAndTheEditorComesBackWithItsDrawing) {
    newChunk("0");
    editor->EnterDrawMode();
    // The click below fills the cell with the name this field holds, so the name is typed first.
    // The cell at (5, 5) is read again at the end to show that the drawing outlived the play.
    type(editor->tileNameWall, "Wood");
    editor->LeftClickAction(cell(editor->wallTiles, 5, 5));
    editor->testingCharacter = "None";
    editor->PressedPlayButton();
    // No frame has run since the press, so what is checked up to the first wait is the work of the
    // button call itself.
    EXPECT_FALSE(gc->levelEditing);
    EXPECT_TRUE(gc->wasLevelEditing && gc->wasLevelEditingChunk);
    EXPECT_EQ(gc->staticChunk, "Testing");
    // The choice "None" reaches the session as an empty name, not as the word.
    EXPECT_EQ(gc->sessionDataBig->newCharacter, "");
    EXPECT_TRUE(gc->chunkLoadBasic->chunkListBasicTemp.any(
        [](const Shared<ChunkData>& chunk) { return chunk->chunkName == "Testing"; }));
    EXPECT_FALSE(editor->node()->activeSelf());
    // `loadComplete` can still be true from the load before. Waiting for it to fall first keeps
    // the second wait from passing at once on that old value.
    ASSERT_TRUE(runUntil([] { return !gc->loadComplete; }, 10s));
    ASSERT_TRUE(runUntil([] { return gc->loadComplete; }, 60s));
    EXPECT_EQ(gc->sessionDataBig->curLevel, 1);
    EXPECT_TRUE(gc->chunksNest->find("ChunkStatic"));
    EXPECT_TRUE(gc->playerAgent->node()->activeSelf());
    EXPECT_TRUE(runUntil(
        [] { return engine::Toast::pending().contains(gc->nameDB->GetName("TestPlayWayBack", "Interface")); }, 5s))
        << "the floor tells the way back to the editor";

    editor->ReturnToLevelEditor();
    EXPECT_TRUE(gc->levelEditing);
    EXPECT_FALSE(gc->wasLevelEditing || gc->wasLevelEditingChunk);
    EXPECT_EQ(gc->staticChunk, "TestChunk");
    EXPECT_TRUE(gc->chunkLoadBasic->chunkListBasicTemp.empty());
    ASSERT_TRUE(runUntil([] { return !gc->loadComplete; }, 10s));
    ASSERT_TRUE(runUntil([] { return gc->loadComplete; }, 60s));
    EXPECT_FALSE(gc->chunksNest->find("ChunkStatic"));
    runFrames(5);
    EXPECT_TRUE(editor->node()->activeSelf());
    EXPECT_TRUE(cell(editor->wallTiles, 5, 5)->tileFilled);
    EXPECT_EQ(cell(editor->wallTiles, 5, 5)->tileName(), "Wood");
    EXPECT_FALSE(gc->playerAgent->node()->activeSelf());
}

/// The phone's editor opened as `--editor` opens it.
class PhoneLevelEditorTestPlay : public LevelEditorTest {
protected:
    void SetUp() override {
        // The base SetUp is replaced, not called, because the edition has to be given when the
        // game starts. `editor` must still be set here, as the inherited helpers work through it.
        startGame({.edition = Edition::Phone, .editor = true});
        editor = gc->levelEditor;
        runFrames(2);
    }

    /// Whether the fingers have a stick to walk with and buttons to fight with.
    static bool touchControlsShown() {
        const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
        bool shown = touch && touch->_ui_left_area->activeInHierarchy() && touch->_ui_right_area->activeInHierarchy();
        // One hidden area is enough to make the answer false, and no later area can turn it back.
        for (const Ref<Node>& area : touch->_ui_gameplay_areas) {
            shown = shown && area->activeInHierarchy();
        }
        return shown;
    }
};

/// A phone has no keys: what the editor made is played with the touch controls, and they step aside again for the
/// editor when the test ends.
TEST_F(PhoneLevelEditorTestPlay, ATestPlayHasTheTouchControlsAndTheEditorPutsThemAway) {
    newChunk("0");
    runFrames(30);
    ASSERT_TRUE(MobileControllerManager::Instance());
    EXPECT_FALSE(touchControlsShown());
    editor->testingCharacter = "None";
    editor->PressedPlayButton();
    ASSERT_TRUE(runUntil([] { return !gc->loadComplete; }, 10s));
    ASSERT_TRUE(runUntil([] { return gc->loadComplete; }, 60s));
    EXPECT_TRUE(runUntil([] { return touchControlsShown(); }, 5s));

    editor->ReturnToLevelEditor();
    ASSERT_TRUE(runUntil([] { return !gc->loadComplete; }, 10s));
    ASSERT_TRUE(runUntil([] { return gc->loadComplete; }, 60s));
    runFrames(30);
    EXPECT_FALSE(touchControlsShown());
}

TEST_F(LevelEditorTestPlay, ACampaignWithoutFloorsIsNotPlayedAndChangesNothingButThePackFlags) {
    // Set beforehand so that the refused play has something to clear: it goes in true and is
    // expected false.
    gc->sessionDataBig->useCustomLevelChunks = true;
    editor->PressedPlayButton();
    EXPECT_TRUE(editor->notification->activeSelf());
    EXPECT_EQ(editor->notificationText->text, gc->nameDB->GetName("NeedCampaignLevel", "Interface"));
    EXPECT_TRUE(gc->levelEditing);
    EXPECT_FALSE(gc->wasLevelEditing || gc->customCampaign);
    EXPECT_FALSE(gc->sessionDataBig->useCustomLevelChunks);
    EXPECT_TRUE(editor->node()->activeSelf());
}

TEST_F(LevelEditorTestPlay, ACampaignFloorWhoseLevelIsGoneIsGeneratedAsAnyOther) {
    editor->curLevelNameList[0] = "Gone";
    editor->testingCharacter = "None";
    LoggedErrors errors;
    editor->PressedPlayButton();
    ASSERT_TRUE(runUntil([] { return !gc->loadComplete; }, 10s));
    ASSERT_TRUE(runUntil([] { return gc->loadComplete; }, 60s));
    EXPECT_TRUE(errors.errors.contains("Couldn't load custom level (Error 1): 1"));
    // The campaign stays on while the floor itself does not count as a custom level.
    EXPECT_TRUE(gc->customCampaign);
    EXPECT_FALSE(gc->customLevel);
    EXPECT_EQ(gc->sessionDataBig->curLevel, 1);
}

}  // namespace
}  // namespace gorvanth
