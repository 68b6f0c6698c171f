/*
 * Follows the layout of the touch controls from the default records through their stored text to
 * the editor and the HUD. The record test works on plain data, while the others start a phone game
 * and drive the editor by posted touches or direct calls. Preferences are the shared state: a save
 * in the editor writes the layout there, and the HUD takes its positions from it. The HUD catches
 * up while frames run, so tests run some between a change and the check of a control's place.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/new_control_pannel.h"
#include "input/touch/ui_handle.h"
#include "input/touch/ui_setting_panel_window.h"
#include "input/touch_layout/resize_config.h"
#include "input/touch_layout/ui_setting_limit_area_object.h"
#include "menus/menu_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

using engine::Input;
using engine::TouchEvent;
using engine::TouchPhase;
using ResizeSettingLib::Core::Config::AnchorTypeEnum;
using ResizeSettingLib::Core::Config::ResizeConfigData;
namespace prefs = engine::prefs;
using Panel = UISettingPanelWindow;

// Parses the preference anew on each call, so changing the result leaves the store alone until it
// is written back with setString. The key must hold a valid layout, because callers use the result
// without a null check.
Shared<ResizeConfigData> stored(const char* key) {
    return ResizeConfigData::fromJson(prefs::getString(key));
}

TEST(TouchLayoutRecords, TheDefaultsSurviveTheStoredTextAndCopiesAreTheirOwn) {
    for (const bool newMode : {true, false}) {
        const auto layout = Panel::defaultsOf(newMode);
        EXPECT_EQ(layout->buttonConfigNodes.size(), newMode ? 10 : 9);
        EXPECT_EQ(layout->buttonConfigNodes["1006"]->size, newMode ? 40 : 50);
        const std::string text = layout->toJson();
        EXPECT_NE(text.find("\"xpos\":116.0"), std::string::npos) << "whole numbers keep a fraction";
        // This is 0.6 held as a float and widened to a double. The text has to carry the widened
        // digits for the limit to read back as exactly the same number, as checked below.
        EXPECT_NE(text.find("0.6000000238418579"), std::string::npos);
        const auto read = ResizeConfigData::fromJson(text);
        ASSERT_TRUE(read);
        // Comparing the whole text again covers the fields that are not checked one by one.
        EXPECT_EQ(read->toJson(), text);
        EXPECT_EQ(read->buttonConfigNodes.keys(), layout->buttonConfigNodes.keys()) << "in the same order";
        EXPECT_EQ(read->buttonConfigNodes["1001"]->name, "左侧摇杆");
        EXPECT_EQ(read->buttonConfigNodes["1001"]->anchorType, AnchorTypeEnum::LeftDown);
        EXPECT_EQ(read->limitAreaConfigNodes[0]->limitY.Item1, 0.6000000238418579);
        EXPECT_EQ(read->limitAreaConfigNodes[0]->limitIds, (List<std::int32_t>{1001, 1002, 1003, 1004, 1005}));
    }
    const auto layout = Panel::defaultsOf(true);
    // The copy is changed at two depths, in a button's record and in the id list of a limit area.
    // If either were shared, the original would show 200 instead of 130, or six ids instead of
    // five.
    const auto copy = layout->CopySelf();
    copy->buttonConfigNodes["1002"]->size = 200;
    copy->buttonConfigNodes["1002"]->xpos = 1;
    copy->limitAreaConfigNodes[0]->limitIds.add(1006);
    EXPECT_EQ(layout->buttonConfigNodes["1002"]->size, 130);
    EXPECT_EQ(layout->buttonConfigNodes["1002"]->xpos, -99);
    EXPECT_EQ(layout->limitAreaConfigNodes[0]->limitIds.size(), 5);
    EXPECT_FALSE(ResizeConfigData::fromJson("not a layout"));
    // This text is well-formed JSON, but its button has a single field, so an incomplete record is
    // refused just like text that cannot be parsed.
    EXPECT_FALSE(ResizeConfigData::fromJson(R"({"buttonConfigNodes":{"1001":{"xpos":1}}})"));
}

class TouchLayoutTest : public GameTest {
protected:
    Ref<Agent> startOnPhone() { return startInArena("Soldier", {.edition = Edition::Phone}); }

    static Ref<MobileControllerManager> touch() { return MobileControllerManager::Instance(); }
    static Ref<Panel> editor() { return touch()->UISettingPannel; }
    static Ref<UIHandle> handle() { return UIHandle::Instance; }

    static void finger(TouchPhase phase, Vec2 position) {
        // The finger number is the same for each phase, which ties the events of one gesture
        // together.
        Input::post(TouchEvent{.finger = 4, .phase = phase, .position = position});
    }

    /// Drags with one finger from a point by some pixels, in steps.
    void drag(Vec2 from, Vec2 by) {
        finger(TouchPhase::Began, from);
        runFrames(2);
        for (int step = 1; step <= 4; ++step) {
            // The float divisor matters, as whole-number division would give 0 until the last
            // step. A drag by (-120, 60) passes (-30, 15), (-60, 30) and (-90, 45), and its fourth
            // step already stands where the finger lifts.
            finger(TouchPhase::Moved, from + by * (step / 4.0F));
            runFrames(1);
        }
        finger(TouchPhase::Ended, from + by);
        runFrames(2);
    }

    void tap(Ref<Node> node) {
        finger(TouchPhase::Began, middleOf(node));
        runFrames(2);
        finger(TouchPhase::Ended, middleOf(node));
        runFrames(2);
    }

    // Looks the control up in the editor's current list, so the editor has to be open. An unknown
    // id gives an empty reference, which callers do not check.
    static Ref<UISettingDragObject> view(std::string_view id) {
        for (const Ref<UISettingDragObject> dragObject : editor()->m_DragObjectList) {
            if (std::to_string(dragObject->ConfigNode()->id) == id) {
                return dragObject;
            }
        }
        return {};
    }
};

TEST_F(TouchLayoutTest, TheFirstFloorStoresBothModesDefaultsAndTheHudStandsWhereTheEditorShowsIt) {
    startOnPhone();
    EXPECT_EQ(stored(Panel::SaveName)->buttonConfigNodes.size(), 9);
    EXPECT_EQ(stored(Panel::NewSaveName)->buttonConfigNodes.size(), 10);
    // The fallback of -1 is neither mode, so a missing key cannot pass for the old mode's 0 or the
    // new mode's 1.
    EXPECT_EQ(prefs::getInt(Panel::ModeName, -1), 1);
    EXPECT_EQ(prefs::getInt(Panel::LastModeName, -1), 1);
    EXPECT_TRUE(Panel::ControlModeBool);
    EXPECT_FALSE(Panel::isShowing);
    runFrames(2);
    EXPECT_EQ(handle()->deltaA, Vec2(0, 0));
    EXPECT_EQ(handle()->deltaB, Vec2(120, 0));
    EXPECT_FLOAT_EQ(handle()->ArrowesRight->node()->localScale().x, 0.8125F);

    handle()->OpenUISetting();
    runFrames(2);
    ASSERT_TRUE(Panel::isShowing);
    ASSERT_EQ(editor()->m_DragObjectList.size(), 10);
    const Ref<UIHandle> hud = handle();
    for (const auto& [id, control] :
         {std::pair{"1001", hud->LBase->node()}, std::pair{"1002", hud->RBase->node()}, std::pair{"1003", hud->BtnA},
          std::pair{"1004", hud->BtnSkill->node()}, std::pair{"1005", hud->BtnBackPack->node()},
          std::pair{"1008", hud->Pause->node()}, std::pair{"1009", hud->CycleWeapon->node()}}) {
        // The middles are compared on the screen and may differ by half a pixel, while the sizes
        // below must be equal.
        const Vec2 shown = middleOf(view(id)->node());
        const Vec2 placed = middleOf(control);
        EXPECT_NEAR(shown.x, placed.x, 0.5F) << id;
        EXPECT_NEAR(shown.y, placed.y, 0.5F) << id;
        EXPECT_EQ(view(id)->node()->get<RectNode>()->size(), control->get<RectNode>()->size()) << id;
    }
}

TEST_F(TouchLayoutTest, BackLeavesTheEditorAsItsCancelDoesInsteadOfOpeningTheMenuOverIt) {
    startOnPhone();
    // Sends the key's press and its release, so that a second call counts as a new press. The half
    // second afterwards gives the menu or the editor time to react.
    const auto back = [this] {
        Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = true});
        runFrames(2);
        Input::post(engine::KeyEvent{.key = engine::Key::Escape, .down = false});
        runFor(0.5s);
    };
    back();
    ASSERT_TRUE(gc->menuGUI->onMenuReal);
    // Opened from the operation panel of the pause menu's settings, which close for it.
    gc->menuGUI->OpenSettings();
    gc->menuGUI->OpenSettingsOperation();
    runFor(0.5s);
    gc->menuGUI->PressedButtonSetting();
    runFor(1s);
    ASSERT_TRUE(Panel::isShowing);
    // The menu has to be closed at this point, or finding it open at the end would not prove that
    // back reopened it.
    ASSERT_FALSE(gc->menuGUI->onMenuReal);
    back();
    EXPECT_FALSE(Panel::isShowing) << "back closes the editor first";
    EXPECT_TRUE(gc->menuGUI->onMenuReal) << "and goes back to the menu, as its Cancel does";
}

TEST_F(TouchLayoutTest, TheEditorWritesEachButtonsNameOnTheButtonsOwnLinesInsideItsRing) {
    startOnPhone();
    handle()->OpenUISetting();
    runFrames(2);
    ASSERT_TRUE(Panel::isShowing);
    const Ref<UIHandle> hud = handle();
    for (const auto& [id, control] :
         {std::pair{"1003", hud->BtnA}, std::pair{"1004", hud->BtnSkill->node()},
          std::pair{"1005", hud->BtnBackPack->node()}, std::pair{"1009", hud->CycleWeapon->node()},
          std::pair{"1010", hud->HealthItem->node()}}) {
        const Ref<Label> shown = view(id)->node()->find("Text")->get<Label>();
        const Ref<Label> own = control->find("Text")->get<Label>();
        SCOPED_TRACE(own->text);
        EXPECT_EQ(shown->text, own->text);
        EXPECT_EQ(shown->lineCount(), own->lineCount()) << "the editor's name lies across the button's own";
        const float ring = view(id)->node()->get<RectNode>()->screenRect().width;
        // Both widths are measured on the screen: in a ring 100 pixels wide the name may take up
        // to 85.
        EXPECT_LE(shown->node()->get<RectNode>()->screenRect().width, 0.85F * ring);
    }
    EXPECT_EQ(hud->HealthItem->node()->find("Text")->get<Label>()->lineCount(), 2) << "a two-word name breaks";
}

TEST_F(TouchLayoutTest, ADraggedControlIsSavedToTheHudAndIsThereAfterARestart) {
    startOnPhone();
    waitForFadeIn();  // the layout editor stands in the touch layer, under the opening's black until then
    handle()->OpenUISetting();
    runFrames(2);
    const Vec2 from = middleOf(view("1002")->node());
    drag(from, {-120, 60});
    // The finger moves in screen pixels but the record holds canvas units, so distances are
    // divided by the scale. At a scale of 2, the 120 pixels to the left are 60 units and xpos goes
    // from -99 to -159.
    const float pixels = Canvas::rootOf(view("1002")->node())->scaleFactor();
    const float movedX = -99 - 120 / pixels;
    EXPECT_NEAR(view("1002")->ConfigNode()->xpos, movedX, 1);
    EXPECT_NEAR(view("1002")->ConfigNode()->ypos, 78 + 60 / pixels, 1);
    EXPECT_TRUE(editor()->m_SelectCover->node()->activeSelf()) << "the dragged control is selected";
    tap(editor()->m_BtnSave);
    EXPECT_FALSE(Panel::isShowing);
    runFrames(1);
    // The HUD's own control is measured here, in pixels again, so the drag of (-120, 60) is
    // expected without the scale.
    const Vec2 moved = middleOf(handle()->RBase->node());
    EXPECT_NEAR(moved.x, from.x - 120, 2);
    EXPECT_NEAR(moved.y, from.y + 60, 2);
    EXPECT_NEAR(stored(Panel::NewSaveName)->buttonConfigNodes["1002"]->xpos, movedX, 1);

    // The test writes no layout between the two starts, so the place found after this one comes
    // from what the save button stored.
    startOnPhone();
    runFrames(2);
    const Vec2 restored = middleOf(handle()->RBase->node());
    EXPECT_NEAR(restored.x, moved.x, 2) << "the next start keeps the layout";
    EXPECT_NEAR(restored.y, moved.y, 2);
}

TEST_F(TouchLayoutTest, AForbiddenCornerSendsListedControlsBackAndResizingKeepsToTheRange) {
    startOnPhone();
    waitForFadeIn();  // the layout editor stands in the touch layer, under the opening's black until then
    handle()->OpenUISetting();
    runFrames(2);
    const Ref<RectNode> corner = editor()->m_LimitAreaList[0]->node()->get<RectNode>();
    const Vec2 target = corner->screenRect().center();
    // The default limit area lists the ids 1001 to 1005. Control 1003 is therefore refused in the
    // corner, while 1006 may stay where it is dropped.
    for (const auto& [id, refused] : {std::pair{"1003", true}, std::pair{"1006", false}}) {
        const Vec2 start = middleOf(view(id)->node());
        drag(start, target - start);
        const Vec2 end = middleOf(view(id)->node());
        if (refused) {
            EXPECT_NEAR(end.x, start.x, 0.5F) << id << " snaps back";
        } else {
            EXPECT_NEAR(end.x, target.x, 1) << id << " is not limited there";
        }
    }

    // The size buttons work on the selected control, so it has to be tapped before they are used.
    tap(view("1008")->node());
    ASSERT_EQ(editor()->m_SelectDragObject, view("1008"));
    EXPECT_FALSE(editor()->m_BtnMinus->activeSelf()) << "already at its smallest";
    EXPECT_TRUE(editor()->m_BtnPlus->activeSelf());
    editor()->OnBtnPlusClick();
    editor()->OnBtnPlusClick();
    EXPECT_EQ(view("1008")->ConfigNode()->size, 40) << "two presses in one frame count once";
    for (int press = 0; press < 6; ++press) {
        // The pause puts each press outside the short time in which a repeated one is ignored.
        // From 40, four presses of 10 reach the limit of 80, and the last two change nothing.
        runFor(0.15s);
        editor()->OnBtnPlusClick();
    }
    EXPECT_EQ(view("1008")->ConfigNode()->size, 80);
    EXPECT_FALSE(editor()->m_BtnPlus->activeSelf());
    EXPECT_TRUE(editor()->m_BtnMinus->activeSelf());

    // Taken before the reset and compared after the cancel, so neither of the two steps may touch
    // the stored layout.
    const std::string before = prefs::getString(Panel::NewSaveName);
    editor()->OnBtnRevertClick();
    EXPECT_EQ(view("1008")->ConfigNode()->size, 30);
    // Seeing the menu closed here makes its return below the work of the cancel.
    EXPECT_FALSE(gc->menuGUI->onMenuReal);
    editor()->OnBtnCancelClick();
    EXPECT_FALSE(Panel::isShowing);
    EXPECT_TRUE(gc->menuGUI->onMenuReal) << "a cancel goes back to the menu";
    EXPECT_EQ(prefs::getString(Panel::NewSaveName), before) << "a reset is stored only by a save";
}

TEST_F(TouchLayoutTest, SwitchingTheModeStoresTheTargetModesDefaults) {
    startOnPhone();
    auto changed = stored(Panel::NewSaveName);
    // The value 200 marks the player's own layout. As the default is 116, the checks below can
    // tell a kept layout from a replaced one.
    changed->buttonConfigNodes["1001"]->xpos = 200;
    prefs::setString(Panel::NewSaveName, changed->toJson());
    NewControlPannel::instance->SetNewControl(false);
    EXPECT_EQ(prefs::getInt(Panel::ModeName, -1), 0);
    EXPECT_EQ(prefs::getInt(Panel::LastModeName, -1), 0) << "the panel catches up with the mode";
    EXPECT_FALSE(Panel::ControlModeBool);
    EXPECT_FALSE(Panel::isShowing);
    runFrames(1);
    EXPECT_EQ(handle()->deltaB, Vec2(0, 0)) << "the old mode's cancel button stands at its own default";
    // The reference is kept across both switches, so the same button is seen hidden in the old
    // mode and shown again in the new one.
    const Ref<Node> healthItem = editor()->healthItemBtn;
    EXPECT_FALSE(healthItem->activeInHierarchy()) << "the old mode has no health button";
    NewControlPannel::instance->SetNewControl(true);
    EXPECT_EQ(stored(Panel::NewSaveName)->buttonConfigNodes["1001"]->xpos, 116) << "the player's layout is replaced";
    EXPECT_TRUE(Panel::ControlModeBool);
    runFrames(1);
    EXPECT_TRUE(healthItem->activeInHierarchy());

    // A level start without a switch writes the stored layout back unchanged.
    prefs::setString(Panel::NewSaveName, changed->toJson());
    // The mode has not changed since the last switch, so the 200 written just above must survive
    // this call, whereas the switch itself put 116 back.
    editor()->SetMode();
    EXPECT_EQ(stored(Panel::NewSaveName)->buttonConfigNodes["1001"]->xpos, 200);
}

TEST_F(TouchLayoutTest, AnEmptyStoreOpensTheNewModesDefaultsAndNothingIsAppliedWithoutTheOldModesLayout) {
    startOnPhone();
    // Clears the mode numbers along with both layouts. Opening the editor then puts the mode back
    // to 1 but leaves the layout unsaved.
    prefs::removeAll();
    handle()->OpenUISetting();
    EXPECT_EQ(prefs::getInt(Panel::ModeName, -1), 1);
    EXPECT_EQ(editor()->m_DragObjectList.size(), 10);
    EXPECT_FALSE(prefs::has(Panel::NewSaveName)) << "nothing is saved until the player saves";
    editor()->Close();

    auto moved = Panel::defaultsOf(true);
    moved->buttonConfigNodes["1003"]->xpos = -100;
    prefs::setString(Panel::NewSaveName, moved->toJson());
    // At this point the new mode's layout is stored and the old mode's is still missing, so the
    // HUD must leave the button where it is, however many frames pass.
    const Vec2 before = handle()->BtnA->get<RectNode>()->anchoredPosition();
    runFrames(2);
    EXPECT_EQ(handle()->BtnA->get<RectNode>()->anchoredPosition(), before);
    // Storing the old mode's defaults is enough for the moved layout to take effect, although the
    // new mode stays in use.
    prefs::setString(Panel::SaveName, Panel::defaultsOf(false)->toJson());
    runFrames(2);
    EXPECT_EQ(handle()->BtnA->get<RectNode>()->anchoredPosition(), Vec2(343.5F, -25));
    // With the defaults in place deltaA is (0, 0), as the first floor's test shows, so the shift
    // of control 1003 appears here as 105 to the right.
    EXPECT_EQ(handle()->deltaA, Vec2(105, 0));
}

}  // namespace
}  // namespace gorvanth
