// The chat of a network game on the phone: a button of the touch controls opens the log with its input, and the
// keyboard's return sends the line through the text checker to everyone. The button makes way for a big panel as the
// other side controls do, and the home base has one of its own in place of the floor's.
#include <functional>

#include <gtest/gtest.h>

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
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
#include "world/objects/object_sprite.h"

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

// Talking to someone in the home base opens the right side beside the interaction's buttons, with cancel in the home
// base's own place: the floor's chat must not come back with it, over cancel, beside the home base's own.
TEST_F(PhoneChatTest, TalkingToSomeoneInTheHomeBaseBringsBackNoSecondChatButtonOverCancel) {
    const Ref<Agent> player =
        startGame({.character = "Soldier", .floor = 0, .edition = Edition::Phone, .hostLan = 0, .playerName = "Ann"});
    ASSERT_EQ(gc->levelType, "HomeBase");
    runFor(1s);
    // The scientist keeps the home base's seed.
    const Ref<Agent> scientist = gc->agentList.find(
        [](const Ref<Agent>& agent) { return agent->isPlayer == 0 && agent->agentName() == "Scientist"; });
    ASSERT_TRUE(scientist);
    place(player, scientist->tr->position().xy() + Vec2(0.6F, 0));
    runFrames(3);
    InteractionHelper& reach = *player->interactionHelper;
    reach.TriggerList.addOnce(scientist->objectSprite->go);
    reach.interactionObject = scientist->objectSprite->go;
    scientist->Interact(player);
    reach.AfterInteract(scientist->node());
    runFor(0.5s);
    ASSERT_TRUE(gc->worldSpaceGUI->openedObjectButtons) << "the person's buttons are open";

    EXPECT_FALSE(chatButton()->activeInHierarchy()) << "the floor's chat stays away in the home base";
    const Ref<Node> hallChat = MobileControllerManager::Instance()->node()->findDeep("ButtonHallChat");
    ASSERT_TRUE(hallChat && hallChat->activeInHierarchy());
    const Ref<Node> cancel = MobileControllerManager::Instance()->_ui_cancle_button;
    ASSERT_TRUE(cancel && cancel->activeInHierarchy());
    EXPECT_FALSE(hallChat->get<RectNode>()->screenRect().overlaps(cancel->get<RectNode>()->screenRect()));

    goToNextFloor();
    ASSERT_NE(gc->levelType, "HomeBase");
    runFor(0.5s);
    EXPECT_TRUE(chatButton()->activeInHierarchy()) << "the floor after the home base has its chat again";
}

}  // namespace
}  // namespace gorvanth
