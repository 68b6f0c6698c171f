// The chat of a network game on the phone: a button of the touch controls opens the log with its input, and the
// keyboard's return sends the line through the text checker to everyone. The button makes way for a big panel as the
// other side controls do, and the home base has one of its own.
#include <functional>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/input_field.h"
#include "hud/main_gui.h"
#include "hud/widgets/chatlog.h"
#include "hud/world_space_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/ui_setting_panel_window.h"
#include "support/game_test.h"
#include "support/services_process.h"

namespace gorvanth {
namespace {

using namespace std::chrono_literals;
using engine::Input;

class PhoneChatTest : public GameTest {
protected:
    static Ref<Node> chatButton() { return MobileControllerManager::Instance()->node()->findDeep("ButtonChat"); }

    void press(engine::Key key) {
        for (const bool down : {true, false}) {
            Input::post(engine::KeyEvent{.key = key, .down = down});
            runFrames(2);
        }
    }
};

TEST_F(PhoneChatTest, InANetworkGameTheChatButtonOpensTheInputAndReturnSendsTheLine) {
    startGame({.character = "Soldier", .edition = Edition::Phone, .hostLan = 0, .playerName = "Ann"});
    runFor(0.5s);
    ASSERT_TRUE(chatButton() && chatButton()->activeInHierarchy());
    tap(middleOf(chatButton()));
    Chatlog& log = *gc->chatLog;
    ASSERT_TRUE(log.inputField->isFocused()) << "the keyboard comes up on the input";
    EXPECT_TRUE(log.IsBigView());
    Input::post(engine::TextEvent{"see you upstairs"});
    runFrames(2);
    press(engine::Key::Return);
    ASSERT_TRUE(runFramesUntil([&] { return contains(log.chatlogText->text, "see you upstairs"); }, 10s))
        << log.chatlogText->text;
    EXPECT_TRUE(contains(log.chatlogText->text, "Ann")) << "the line is the player's own";
    EXPECT_EQ(log.inputField->text(), "");
}

TEST_F(PhoneChatTest, AloneThereIsNoChatButton) {
    startInArena("Soldier", {.edition = Edition::Phone});
    runFor(0.5s);
    ASSERT_TRUE(chatButton());
    EXPECT_FALSE(chatButton()->activeInHierarchy());
}

TEST_F(PhoneChatTest, TheChatButtonStaysBesideASmallPanelAndGoesOverABigOneUntilItCloses) {
    startGame({.character = "Soldier", .edition = Edition::Phone, .hostLan = 0, .playerName = "Ann"});
    runFor(0.5s);
    ASSERT_TRUE(chatButton() && chatButton()->activeInHierarchy());
    struct Panel {
        const char* name;
        std::function<void(bool)> open;
        bool big;
    };
    const Panel panels[] = {
        {"the character sheet",
         [](bool on) { on ? gc->mainGUI->ShowCharacterSheet() : gc->mainGUI->HideCharacterSheet(); }, true},
        {"a sign", [](bool on) { on ? gc->mainGUI->ShowBigImage("Welcome", "", "", {}) : gc->mainGUI->HideBigImage(); },
         true},
        {"the statistics", [](bool on) { gc->mainGUI->openedStatsScreen = on; }, true},
        {"a chest", [](bool on) { gc->worldSpaceGUI->openedChest = on; }, false},
        {"a list menu", [](bool on) { gc->mainGUI->openedScrollingMenu = on; }, false},
    };
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.name);
        panel.open(true);
        runFrames(2);
        EXPECT_EQ(chatButton()->activeInHierarchy(), !panel.big);
        panel.open(false);
        runFor(0.2s);
        EXPECT_TRUE(chatButton()->activeInHierarchy()) << "back once the panel is gone";
    }
}

TEST_F(PhoneChatTest, TheHomeBaseOfANetworkGameHasItsOwnChatButtonBesideItsMenu) {
    startGame({.character = "Soldier", .floor = 0, .edition = Edition::Phone, .hostLan = 0, .playerName = "Ann"});
    ASSERT_EQ(gc->levelType, "HomeBase");
    // The first control mode keeps cancel up all the time, beside the home base's menu.
    UISettingPanelWindow::ControlModeBool = false;
    runFor(1s);
    EXPECT_FALSE(chatButton()->activeInHierarchy()) << "the floor's button goes with the home base's small right side";
    const Ref<Node> hallChat = MobileControllerManager::Instance()->node()->findDeep("ButtonHallChat");
    ASSERT_TRUE(hallChat && hallChat->activeInHierarchy());
    const Ref<Node> cancel = MobileControllerManager::Instance()->_ui_cancle_button;
    const Ref<Node> menu = MobileControllerManager::Instance()->node()->findDeep("ButtonHallMenu");
    for (const Ref<Node>& other : {cancel, menu}) {
        ASSERT_TRUE(other && other->activeInHierarchy()) << (other ? other->name : "none");
        EXPECT_FALSE(hallChat->get<RectNode>()->screenRect().overlaps(other->get<RectNode>()->screenRect()))
            << other->name;
    }
    tap(middleOf(hallChat));
    EXPECT_TRUE(gc->chatLog->inputField->isFocused()) << "the keyboard comes up on the input";
}

}  // namespace
}  // namespace gorvanth
