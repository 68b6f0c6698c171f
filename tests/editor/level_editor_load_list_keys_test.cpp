// The editor's load list chosen from on the keys alone or on a pad: stepping through its rows, to its buttons and
// back, picking a file, and leaving.
#include "core/game_controller.h"
#include "engine/input/input_event.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_events.h"
#include "level_editor_content_test.h"
#include "menus/menu_gui.h"

namespace gorvanth {
namespace {

constexpr int kPad = 4;

class LevelEditorLoadListKeys : public LevelEditorContainers {
protected:
    void SetUp() override {
        LevelEditorContainers::SetUp();
        engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
        runFrames(2);
    }

    void padTap(engine::PadControl control) { tapPad(kPad, control); }

    /// The key of the row whose cell is selected, or the selected control's name, or "nothing".
    std::string selected() const {
        const Ref<Node> node = engine::UiEvents::selected();
        if (!node) {
            return "nothing";
        }
        const Ref<ButtonHelper> cell = node->get<ButtonHelper>();
        return cell ? editor->buttonsDataLoad[cell->dataIndex]->scrollingButtonType : node->name;
    }

    std::string key(int row) const { return editor->buttonsDataLoad[row]->scrollingButtonType; }

    /// The chunk canvas with the load list of chunk files open.
    void openChunkFiles(const List<std::string>& names) {
        for (const std::string& name : names) {
            writeChunk(name);
        }
        newChunk("0");
        editor->PressedLoad();
        runFrames(2);
        ASSERT_TRUE(editor->loadMenu->activeInHierarchy());
        ASSERT_EQ(editor->buttonsDataLoad.size(), names.size());
    }
};

// The arrows step through the files, each described as the pointer's hover describes it, and Return picks one: its
// question comes up, and its Yes loads the chunk.
TEST_F(LevelEditorLoadListKeys, TheArrowsStepThroughTheFilesAndReturnLoadsOne) {
    openChunkFiles({"Alpha", "Beta", "Gamma"});
    EXPECT_EQ(selected(), "nothing") << "the list comes up leaving the rows to the pointer";
    press(engine::Key::DownArrow);
    EXPECT_EQ(selected(), key(0));
    EXPECT_EQ(editor->detailsTextTitleLoad->text, key(0));
    press(engine::Key::DownArrow);
    press(engine::Key::DownArrow);
    EXPECT_EQ(selected(), key(2));
    press(engine::Key::DownArrow);
    EXPECT_EQ(selected(), key(2)) << "the last row stays";
    press(engine::Key::UpArrow);
    EXPECT_EQ(selected(), key(1));
    EXPECT_EQ(editor->detailsTextTitleLoad->text, key(1));

    press(engine::Key::Return);
    ASSERT_TRUE(editor->yesNoSelection->activeInHierarchy());
    runFrames(1);
    EXPECT_EQ(selected(), "NoButton");
    press(engine::Key::RightArrow);
    press(engine::Key::Return);
    runFrames(2);
    EXPECT_FALSE(editor->loadMenu->activeInHierarchy());
    EXPECT_EQ(textOf(editor->chunkNameField), key(1));
    EXPECT_EQ(selected(), "nothing");
}

// On a pad the list scrolls with the row, the d-pad goes sideways to Cancel and back to the same row, and the back
// leaves the list as Escape does, without opening the pause menu.
TEST_F(LevelEditorLoadListKeys, APadScrollsToItsRowVisitsCancelAndLeavesByItsBack) {
    List<std::string> names;
    for (int index = 0; index < 30; ++index) {
        names.add(fmt::format("Chunk{:02}", index));
    }
    openChunkFiles(names);
    const Ref<RecyclingList> view = editor->scrollerControllerLoad->myScroller;
    for (int step = 0; step < 25; ++step) {
        padTap(engine::PadControl::DPadDown);
    }
    EXPECT_EQ(selected(), key(24));
    EXPECT_LE(view->firstVisibleRow(), 24);
    EXPECT_GE(view->lastVisibleRow(), 24);
    EXPECT_GT(view->firstVisibleRow(), 0) << "the list scrolled down with its row";

    padTap(engine::PadControl::DPadRight);
    EXPECT_EQ(selected(), "LoadChunkCancelButton");
    padTap(engine::PadControl::DPadLeft);
    EXPECT_EQ(selected(), key(24)) << "back to the row it left";

    padTap(engine::PadControl::B);
    EXPECT_FALSE(editor->loadMenu->activeInHierarchy());
    EXPECT_FALSE(gc->menuGUI->onMenu) << "the pause menu opened behind it";
    EXPECT_EQ(selected(), "nothing");
}

// The separator between the object groups and the objects is stepped over both ways, and the pad's confirm picks.
TEST_F(LevelEditorLoadListKeys, TheSeparatorIsSteppedOverAndThePadsConfirmPicksTheObject) {
    newChunk("0");
    editor->PressedLoadObjects();
    runFrames(2);
    ASSERT_EQ(key(4), "------------------------");
    for (int step = 0; step < 5; ++step) {
        padTap(engine::PadControl::DPadDown);
    }
    EXPECT_EQ(selected(), key(5));
    padTap(engine::PadControl::DPadUp);
    EXPECT_EQ(selected(), key(3));
    padTap(engine::PadControl::DPadDown);
    const std::string object = key(5);
    padTap(engine::PadControl::A);
    EXPECT_FALSE(editor->loadMenu->activeInHierarchy());
    EXPECT_EQ(textOf(editor->tileNameObject), object);
}

}  // namespace
}  // namespace gorvanth
