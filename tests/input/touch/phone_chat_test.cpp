// The chat of a network game on the phone: a button of the touch controls opens the log with its input, and the
// keyboard's return sends the line through the text checker to everyone.
#include <gtest/gtest.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/input_field.h"
#include "hud/widgets/chatlog.h"
#include "input/touch/mobile_controller_manager.h"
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

}  // namespace
}  // namespace gorvanth
