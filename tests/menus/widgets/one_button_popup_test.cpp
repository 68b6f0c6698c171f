// The popup with one button, as the game raises it away from the menus and over them: on a floor, over the friends'
// windows, over the title. Wherever it stands, the keys and the pads put it away, and nothing behind it takes the
// press.
#include <optional>

#include "core/scene_lookup.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "menus/menu_gui.h"
#include "menus/widgets/yes_no_popup_one_btn.h"
#include "net/network_checker.h"
#include "net/relay_room.h"
#include "social/biz_message.h"
#include "social/core_entry.h"
#include "social/ui_component.h"
#include "support/menu_test.h"

namespace gorvanth {
namespace {

constexpr int kPad = 7;

/// How the player answers the notice: a key, or a pad's button.
struct Answer {
    const char* label;
    std::optional<Key> key;
    engine::PadControl padButton = engine::PadControl::A;
};

const Answer kAnswers[] = {
    {.label = "Return", .key = Key::Return},
    {.label = "Escape", .key = Key::Escape},
    {.label = "the pad's confirm", .padButton = engine::PadControl::A},
    {.label = "the pad's back", .padButton = engine::PadControl::B},
};

class OneButtonPopupTest : public MenuTest {
protected:
    void TearDown() override {
        NetworkChecker::IsWeakNetwork = false;
        BizMessageManager::NoPasswordFromJoinMessage = false;
        MenuTest::TearDown();
    }

    static Ref<YesNoPopupOneBtn> popup() { return YesNoPopupOneBtn::Instance; }
    static bool standing() { return popup() && popup()->node()->activeInHierarchy(); }

    /// A failed network check tells the player, as the friends' windows have it told.
    void raiseNetworkNotice() {
        NetworkChecker::IsWeakNetwork = true;
        EXPECT_FALSE(NetworkChecker::CanContinue(true));
        NetworkChecker::IsWeakNetwork = false;
        runFrames(2);
    }

    void pressPad(engine::PadControl control) { tapPad(kPad, control); }

    void give(const Answer& answer) {
        if (answer.key) {
            tap(*answer.key);
        } else {
            pressPad(answer.padButton);
        }
    }

    /// The notice stands with its button selected; the answer puts it away, and the same press reaches nothing else.
    void expectAnsweredBy(const Answer& answer) {
        ASSERT_TRUE(standing()) << answer.label;
        EXPECT_EQ(engine::UiEvents::selected(), popup()->yesButton->node()) << "its one button is the selected one";
        give(answer);
        EXPECT_FALSE(standing()) << answer.label << " leaves the notice up";
        EXPECT_FALSE(menu().onMenu) << answer.label << " opened the pause menu behind the notice";
    }
};

TEST_F(OneButtonPopupTest, OnAChinesePhoneANetworkNoticeShowsOverAFloorAndTheFriendsWindowsUntilItsButton) {
    startInArena("Soldier", {.edition = Edition::Phone, .chinese = true});
    CoreEntry::ensureRoot();
    runFrames(1);
    CoreEntry::UI->OpenWindow(UIWindowId::UIFriendListWindow, {});
    runFrames(1);
    const Ref<Node> list = CoreEntry::UI->GetWindow(UIWindowId::UIFriendListWindow)->node();
    ASSERT_TRUE(list->activeInHierarchy());
    raiseNetworkNotice();
    ASSERT_TRUE(popup()) << "a popup is there to show the notice";
    EXPECT_TRUE(standing());
    EXPECT_EQ(popup()->messageText->text, "网络异常，请检查您的网络连接");
    EXPECT_EQ(popup()->yesButtonText->text, "是");
    const Ref<Canvas> over = popup()->node()->getInParent<Canvas>();
    ASSERT_TRUE(over);
    EXPECT_TRUE(over->enabled());
    EXPECT_GT(over->sortingOrder, list->getInParent<Canvas>()->sortingOrder) << "above the friends' windows";
    popup()->yesButton->onClick();
    runFrames(1);
    EXPECT_FALSE(standing()) << "its button puts it away";
    EXPECT_TRUE(list->activeInHierarchy());
}

TEST_F(OneButtonPopupTest, OnTheDesktopAndTheEnglishPhoneTheSameNoticeIsInEnglishWithAnOkButton) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        SCOPED_TRACE(edition == Edition::Phone ? "phone" : "desktop");
        startInArena("Soldier", {.edition = edition});
        raiseNetworkNotice();
        ASSERT_TRUE(standing());
        EXPECT_EQ(popup()->messageText->text,
                  "The network is having trouble. Please check your connection and try again.");
        EXPECT_EQ(popup()->yesButtonText->text, "OK");
        TearDown();
        SetUp();
    }
}

// On a floor the menus are closed: the notice reads the keys and the pads itself, and holds them off the players.
TEST_F(OneButtonPopupTest, OnAFloorTheKeysAndThePadPutTheNoticeAwayInBothEditions) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        SCOPED_TRACE(edition == Edition::Phone ? "phone" : "desktop");
        engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
        startInArena("Soldier", {.edition = edition});
        for (const Answer& answer : kAnswers) {
            raiseNetworkNotice();
            expectAnsweredBy(answer);
        }
        if (edition == Edition::Desktop) {
            // Nothing is held once it has gone: Escape opens the pause menu again.
            tap(Key::Escape);
            EXPECT_TRUE(menu().onMenu);
        }
    }
}

// The frame that the notice went in is a frame of one start: the next start counts its own from nought, and the notice
// of the start before holds none of them.
TEST_F(OneButtonPopupTest, TheFrameTheNoticeWentInHoldsNoFrameOfTheNextStart) {
    startInArena("Soldier");
    raiseNetworkNotice();
    expectAnsweredBy(kAnswers[0]);
    const int lastFrame = Time::frameCount();
    restartProgram();
    for (int frame = Time::frameCount(); frame <= lastFrame; frame = Time::frameCount()) {
        ASSERT_FALSE(YesNoPopupOneBtn::holdsInput()) << "frame " << frame;
        runFrames(1);
    }
}

// A friend's room that was asked for with a wrong password: the prompt stood over the floor, and the notice that
// follows it stands alone there.
TEST_F(OneButtonPopupTest, TheNoticeOfAFriendsWrongPasswordGoesWithTheKeysAndThePadOverAFloor) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        SCOPED_TRACE(edition == Edition::Phone ? "phone" : "desktop");
        engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
        startGame({.floor = 0, .edition = edition});
        for (const Answer& answer : kAnswers) {
            menu().myCurrentPassword.clear();
            BizMessageManager::JoinFoundRoom(RelayRoom{.uuid = "r1", .name = "Den^Ann^12^8^x^5^1^^^^"}, "4711");
            runFrames(2);
            ASSERT_TRUE(menu().passwordEntry->activeInHierarchy());
            part("PasswordEntryField")->get<InputField>()->setText("1");
            menu().PressedSubmitPasswordButtonA();
            runFrames(2);
            EXPECT_FALSE(menu().node()->activeSelf()) << "a wrong password puts the menu away";
            expectAnsweredBy(answer);
            EXPECT_FALSE(menu().node()->activeSelf()) << answer.label << " brought the menu back";
        }
    }
}

// Over the title the notice holds the menu's selection as the menu's own notice does, and gives it back; the press
// that puts it away presses nothing of the menu.
TEST_F(OneButtonPopupTest, OverTheTitleTheNoticeTakesTheMenusSelectionAndGivesItBack) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        SCOPED_TRACE(edition == Edition::Phone ? "phone" : "desktop");
        engine::Input::post(engine::PadConnectedEvent{.padId = kPad});
        startOnTitle({.edition = edition});
        gc->playerAgent->controllerType = edition == Edition::Phone ? "Gamepad" : "Keyboard";
        menu().setCurrentSelect(part("StartNewGame")->get<Selectable>());
        for (const Answer& answer : kAnswers) {
            raiseNetworkNotice();
            ASSERT_TRUE(standing());
            EXPECT_EQ(selected(), "PopupYesButton") << "the menu's selection is on the notice";
            give(answer);
            EXPECT_FALSE(standing()) << answer.label;
            EXPECT_EQ(selected(), "StartNewGame") << answer.label;
            EXPECT_FALSE(menu().gameStartMenu->activeSelf()) << answer.label << " also pressed the row behind";
            EXPECT_TRUE(menu().node()->activeSelf()) << answer.label << " closed the title";
        }
    }
}

}  // namespace
}  // namespace gorvanth
