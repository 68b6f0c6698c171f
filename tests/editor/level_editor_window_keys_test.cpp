// The editor's question, notification, help and shape window answered by a player on the keys alone or on a pad.
#include <optional>

#include "core/game_controller.h"
#include "engine/input/input_event.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/slider.h"
#include "level_editor_test.h"
#include "menus/menu_gui.h"

namespace gorvanth {
namespace {

constexpr int kPad = 3;

/// A key, or a pad's button.
struct Press {
    const char* label;
    std::optional<engine::Key> key;
    engine::PadControl pad = engine::PadControl::A;
};

class LevelEditorWindowKeys : public LevelEditorTest {
protected:
    void SetUp() override {
        LevelEditorTest::SetUp();
        engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
        runFrames(2);
    }

    void padTap(engine::PadControl control, float value = 1) {
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = control, .value = value});
        runFrames(2);
        engine::Input::post(engine::PadControlEvent{.padId = kPad, .control = control, .value = 0});
        runFrames(2);
    }

    void give(const Press& press) {
        if (press.key) {
            this->press(*press.key);
        } else {
            padTap(press.pad);
        }
    }

    static std::string selectedName() {
        const Ref<Node> selected = engine::UiEvents::selected();
        return selected ? selected->name : "nothing";
    }

    bool menuOpen() const { return gc->menuGUI->onMenu; }
};

const Press kReturn{.label = "Return", .key = engine::Key::Return};
const Press kEscape{.label = "Escape", .key = engine::Key::Escape};
const Press kPadA{.label = "the pad's confirm", .pad = engine::PadControl::A};
const Press kPadB{.label = "the pad's back", .pad = engine::PadControl::B};

// A notice comes up with its OK selected, and every way of answering puts it away without opening the pause menu.
TEST_F(LevelEditorWindowKeys, ANoticeGoesWithReturnEscapeAndThePadsConfirmOrBack) {
    for (const Press& press : {kReturn, kEscape, kPadA, kPadB}) {
        SCOPED_TRACE(press.label);
        editor->OpenNotification("NeedFileName");
        runFrames(2);
        EXPECT_EQ(selectedName(), "OKButton");
        give(press);
        EXPECT_FALSE(editor->notification->activeInHierarchy()) << "the notice is still up";
        EXPECT_FALSE(menuOpen()) << "the pause menu opened behind it";
        EXPECT_EQ(selectedName(), "nothing") << "its button stays selected once it is gone";
    }
}

// Return presses the notice's OK, which after a reload of the edited level goes on to save it: the level has no name
// yet, so the save asks for one.
TEST_F(LevelEditorWindowKeys, ReturnOnTheNoticeOfAReloadPressesItsOkAndGoesOnToTheSave) {
    enterLevelMode();
    editor->OpenNotification("RefreshedLevels", "\nA.dat");
    runFrames(2);
    press(engine::Key::Return);
    EXPECT_TRUE(editor->notification->activeInHierarchy());
    EXPECT_EQ(editor->curNotificationType, "NeedFileName");
}

// The question offers its No first; the arrows step to the Yes, and the shape window that the Yes opens takes the
// arrows and Return too.
TEST_F(LevelEditorWindowKeys, TheKeysAnswerTheQuestionAndChooseTheNewChunksShape) {
    ASSERT_FALSE(editor->levelMode);
    editor->PressedChunksButton();
    runFrames(2);
    ASSERT_TRUE(editor->yesNoSelection->activeInHierarchy());
    EXPECT_EQ(selectedName(), "NoButton");
    press(engine::Key::Return);
    EXPECT_FALSE(editor->yesNoSelection->activeInHierarchy());
    EXPECT_FALSE(editor->recentYesNoChoice) << "Return answered the No it came up with";
    EXPECT_FALSE(editor->initialSelection->activeInHierarchy());

    editor->PressedChunksButton();
    runFrames(2);
    press(engine::Key::RightArrow);
    EXPECT_EQ(selectedName(), "YesButton");
    press(engine::Key::LeftArrow);
    EXPECT_EQ(selectedName(), "NoButton");
    press(engine::Key::RightArrow);
    press(engine::Key::Return);
    EXPECT_TRUE(editor->recentYesNoChoice);
    ASSERT_TRUE(editor->initialSelection->activeInHierarchy()) << "the Yes leads to the shape of the new chunk";
    runFrames(1);
    EXPECT_EQ(selectedName(), "Shape11Button") << "the Return that answered the question chose no shape";
    press(engine::Key::RightArrow);
    press(engine::Key::RightArrow);
    EXPECT_EQ(selectedName(), "Shape22Button");
    press(engine::Key::Return);
    EXPECT_FALSE(editor->initialSelection->activeInHierarchy());
    EXPECT_EQ(editor->chunkShape, 6);
}

// On a pad the confirm presses the selected answer, the d-pad or the stick steps, and the back answers No.
TEST_F(LevelEditorWindowKeys, APadAnswersTheQuestionAndItsBackSaysNo) {
    const auto ask = [&] {
        editor->PressedChunksButton();
        runFrames(2);
        ASSERT_TRUE(editor->yesNoSelection->activeInHierarchy());
    };
    ask();
    padTap(engine::PadControl::A);
    EXPECT_FALSE(editor->yesNoSelection->activeInHierarchy());
    EXPECT_FALSE(editor->recentYesNoChoice);
    ask();
    padTap(engine::PadControl::B);
    EXPECT_FALSE(editor->yesNoSelection->activeInHierarchy());
    EXPECT_FALSE(editor->recentYesNoChoice);
    EXPECT_FALSE(menuOpen());
    ask();
    padTap(engine::PadControl::LeftStickX, 1);
    EXPECT_EQ(selectedName(), "YesButton") << "the stick steps across";
    padTap(engine::PadControl::DPadLeft);
    EXPECT_EQ(selectedName(), "NoButton") << "and so does the d-pad";
    padTap(engine::PadControl::DPadRight);
    padTap(engine::PadControl::A);
    EXPECT_TRUE(editor->recentYesNoChoice);
    EXPECT_TRUE(editor->initialSelection->activeInHierarchy());
}

// The help scrolls by the arrows and the d-pad, and Return or a pad's button closes it.
TEST_F(LevelEditorWindowKeys, TheHelpScrollsByTheArrowsAndClosesByReturnOrThePad) {
    for (const Press& press : {kReturn, kPadA, kPadB}) {
        SCOPED_TRACE(press.label);
        editor->OpenHelpScreen("Mode");
        // Longer than the window, as a translation's page can be.
        for (int line = 0; line < 60; ++line) {
            editor->helpScreenText->text += "\n\nA line of help.";
        }
        runFrames(2);
        ASSERT_FLOAT_EQ(editor->scrollBarHelp->value(), 1) << "it opens at the top";
        this->press(engine::Key::DownArrow);
        EXPECT_FLOAT_EQ(editor->scrollBarHelp->value(), 0.8F);
        padTap(engine::PadControl::DPadDown);
        EXPECT_FLOAT_EQ(editor->scrollBarHelp->value(), 0.6F);
        padTap(engine::PadControl::DPadUp);
        EXPECT_FLOAT_EQ(editor->scrollBarHelp->value(), 0.8F);
        give(press);
        EXPECT_FALSE(editor->helpScreen->activeInHierarchy());
        EXPECT_FALSE(menuOpen());
    }
}

}  // namespace
}  // namespace gorvanth
