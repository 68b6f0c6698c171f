// The popup with one button, as the game raises it away from the menus: on a floor, over the friends' windows.
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "menus/widgets/yes_no_popup_one_btn.h"
#include "net/network_checker.h"
#include "social/core_entry.h"
#include "social/ui_component.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

class OneButtonPopupTest : public GameTest {
protected:
    void TearDown() override {
        NetworkChecker::IsWeakNetwork = false;
        GameTest::TearDown();
    }

    /// On a floor with the friends' list open, a failed network check tells the player over everything.
    void noticeOverTheFriendsList(Edition edition, const std::string& message, const std::string& caption) {
        startInArena("Soldier", {.edition = edition});
        CoreEntry::ensureRoot();
        runFrames(1);
        CoreEntry::UI->OpenWindow(UIWindowId::UIFriendListWindow, {});
        runFrames(1);
        const Ref<Node> list = CoreEntry::UI->GetWindow(UIWindowId::UIFriendListWindow)->node();
        ASSERT_TRUE(list->activeInHierarchy());

        NetworkChecker::IsWeakNetwork = true;
        EXPECT_FALSE(NetworkChecker::CanContinue(true));
        runFrames(1);
        const Ref<YesNoPopupOneBtn> popup = YesNoPopupOneBtn::Instance;
        ASSERT_TRUE(popup) << "a popup is there to show the notice";
        EXPECT_TRUE(popup->node()->activeInHierarchy());
        EXPECT_EQ(popup->messageText->text, message);
        EXPECT_EQ(popup->yesButtonText->text, caption);
        const Ref<Canvas> over = popup->node()->getInParent<Canvas>();
        ASSERT_TRUE(over);
        EXPECT_TRUE(over->enabled());
        EXPECT_GT(over->sortingOrder, list->getInParent<Canvas>()->sortingOrder) << "above the friends' windows";

        popup->yesButton->onClick();
        runFrames(1);
        EXPECT_FALSE(popup->node()->activeInHierarchy()) << "its button puts it away";
        EXPECT_TRUE(list->activeInHierarchy());
    }
};

TEST_F(OneButtonPopupTest, OnThePhoneANetworkNoticeShowsOverAFloorAndTheFriendsWindowsUntilItsButton) {
    noticeOverTheFriendsList(Edition::Phone, "网络异常，请检查您的网络连接", "是");
}

TEST_F(OneButtonPopupTest, OnTheDesktopTheSameNoticeIsInEnglishWithAnOkButton) {
    noticeOverTheFriendsList(Edition::Desktop,
                             "The network is having trouble. Please check your connection and try again.", "OK");
}

}  // namespace
}  // namespace gorvanth
