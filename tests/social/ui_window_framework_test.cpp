// The window manager of friends and chat, and its shared windows: confirm, toast and the friends button.
#include "engine/ui/ui.h"
#include "social/config_component.h"
#include "social/core_entry.h"
#include "social/friend_mgr.h"
#include "social/manager_component.h"
#include "social/social_events.h"
#include "social/ui_common_windows.h"
#include "social/ui_component.h"
#include "social/ui_entry_window.h"
#include "support/engine_test.h"
#include "support/logged_errors.h"

namespace gorvanth {
namespace {

/// Counts its lifecycle, to see what the manager calls and when.
class CountingWindow : public UIWindowBase {
public:
    UIGroupId GroupId() const override { return UIGroupId::Second; }
    UIWindowId WindowId() const override { return UIWindowId::UITipWindow; }
    void OnInit(Shared<Record> data) override {
        UIWindowBase::OnInit(data);
        calls.add("init");
    }
    void OnOpen(Shared<Record> data) override {
        UIWindowBase::OnOpen(data);
        const Shared<UITextWindowData> text = data.as<UITextWindowData>();
        calls.add("open " + (text ? text->Text : std::string()));
    }
    void OnClose() override { calls.add("close"); }
    void AddEventListeners() override { calls.add("listen"); }
    void RemoveEventListeners() override { calls.add("unlisten"); }
    void OnStart() override { calls.add("start"); }

    List<std::string> calls;
};

// The middle of the path is a theme's name: once useTheme("CountingTheme") has run, opening
// UITipWindow builds a node that holds a CountingWindow, and the test can read its calls.
const Template kCounting("UI/CountingTheme/UITipWindow", [](Ref<Node> root) { root->add<CountingWindow>(); });

Shared<Record> text(std::string value) {
    const auto data = makeShared<UITextWindowData>();
    data->Text = std::move(value);
    return data;
}

class UIWindowFrameworkTest : public EngineTest {
protected:
    // EngineTest prepares the engine in its constructor, so there is no SetUp of its own to call
    // here.
    void SetUp() override {
        CoreEntry::ensureRoot();
        runFrames(1);
        ui = CoreEntry::UI;
    }
    // The tests call it before the first opening, the moment at which a window is built; a
    // reopening uses the window already there.
    void useTheme(std::string name) { CoreEntry::Config->themeConfig->CurrentTheme = std::move(name); }
    template <class T>
    Ref<T> window(UIWindowId id) const {
        return ui->GetWindow(id).as<T>();
    }
    Ref<UIComponent> ui;
};

TEST_F(UIWindowFrameworkTest, GroupRootsStandInAscendingOrderAndWindowsDrawByTheirGroup) {
    // An assertion, since the loop below asks for seven children by index and must not run past
    // the last.
    ASSERT_EQ(ui->m_GUIRoot->childCount(), 7);
    const List<std::string> names = {"Base", "First", "Second", "Third", "Tips", "Loading", "FatalError"};
    for (int index = 0; index < names.size(); ++index) {
        EXPECT_EQ(ui->m_GUIRoot->childAt(index)->name, names[index]);
    }
    ui->OpenWindow(UIWindowId::UIConfirmWindow, makeShared<UIConfirmWindowData>());
    const Ref<UIConfirmWindow> confirm = window<UIConfirmWindow>(UIWindowId::UIConfirmWindow);
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->node()->parent(), ui->GetUIGroupTransform(UIGroupId::Third));
    EXPECT_EQ(confirm->node()->name, "UIConfirmWindow");
    EXPECT_EQ(confirm->m_Canvas->sortingOrder, 700);
}

TEST_F(UIWindowFrameworkTest, OpeningRunsInitOnceAndReopeningAVisibleWindowClosesItFirst) {
    useTheme("CountingTheme");
    EXPECT_FALSE(ui->GetWindow(UIWindowId::UITipWindow));
    EXPECT_FALSE(ui->GetWindowVisible(UIWindowId::UITipWindow));
    ui->CloseWindow(UIWindowId::UITipWindow);  // nothing to close

    ui->OpenWindow(UIWindowId::UITipWindow, text("a"));
    const Ref<CountingWindow> counting = window<CountingWindow>(UIWindowId::UITipWindow);
    ASSERT_TRUE(counting);
    // No frame has run yet: listening and init happen inside OpenWindow, the listeners first,
    // while start and open are still to come.
    EXPECT_EQ(counting->calls, (List<std::string>{"listen", "init"})) << "the opening waits for the frame's end";
    runFrames(1);
    // The frame runs OnStart before the queued opening, and the data given to OpenWindow has been
    // kept until then.
    EXPECT_EQ(counting->calls, (List<std::string>{"listen", "init", "start", "open a"}));
    EXPECT_TRUE(ui->GetWindowVisible(UIWindowId::UITipWindow));

    counting->calls.clear();
    ui->OpenWindow(UIWindowId::UITipWindow, text("b"));
    runFrames(1);
    // The window was still visible, so it goes through a full close before it opens with the new
    // data. Neither init nor start comes again, since the window is the same one.
    EXPECT_EQ(counting->calls, (List<std::string>{"close", "unlisten", "listen", "open b"}));

    counting->calls.clear();
    ui->CloseWindow(UIWindowId::UITipWindow);
    ui->CloseWindow(UIWindowId::UITipWindow);
    // No frame runs between the closings and this check, so a close takes effect at once, unlike
    // an opening. The second call finds the window hidden already and adds nothing.
    EXPECT_EQ(counting->calls, (List<std::string>{"close", "unlisten"}));
    EXPECT_FALSE(ui->GetWindowVisible(UIWindowId::UITipWindow));
    EXPECT_TRUE(ui->HasWindow(UIWindowId::UITipWindow)) << "hidden, never destroyed";

    // Two openings in one frame queue two openings.
    counting->calls.clear();
    ui->OpenWindow(UIWindowId::UITipWindow, text("c"));
    ui->OpenWindow(UIWindowId::UITipWindow, text("d"));
    runFrames(1);
    // Just the entries "open c" and "open d" match; what else happens around them is left out of
    // the rule.
    EXPECT_EQ(counting->calls.count([](const std::string& call) { return call.starts_with("open"); }), 2);
}

TEST_F(UIWindowFrameworkTest, AMissingLayoutIsLoggedAndNothingIsRegistered) {
    useTheme("NoSuchTheme");
    const LoggedErrors logged;
    ui->OpenWindow(UIWindowId::UIFriendListWindow);
    EXPECT_FALSE(ui->HasWindow(UIWindowId::UIFriendListWindow));
    ASSERT_EQ(logged.errors.size(), 1);
    EXPECT_EQ(logged.errors[0], "加载UI预制体失败, uiWindowId = UIFriendListWindow");
}

TEST_F(UIWindowFrameworkTest, AMissingReferenceIsNamedAndTheHookDoesNotRun) {
    useTheme("CountingTheme");
    // The window serves only for its node. It is opened and settled before the errors are
    // collected, so that none of its own get into the count.
    ui->OpenWindow(UIWindowId::UITipWindow);
    runFrames(1);
    const LoggedErrors logged;
    // The component is put on the node by hand, without a layout to fill its references. The
    // message names the node, UITipWindow, and not the component's class.
    UIConfirmWindow& bare = *ui->GetWindow(UIWindowId::UITipWindow)->node()->add<UIConfirmWindow>();
    EXPECT_FALSE(bare.CheckRequire());
    EXPECT_TRUE(logged.errors.contains(std::string("UITipWindow上的TextTitle为空！请检查引用！")));
    // Five references, each named by the awake hook, the enable hook and the check asked here.
    EXPECT_EQ(logged.errors.size(), 15);
}

TEST_F(UIWindowFrameworkTest, ConfirmShowsItsButtonsByCountAndGrowsWithItsLines) {
    struct Row {
        int buttonCount;
        bool yes;
        bool no;
    };
    // One button is Yes alone, 2 are both, and 3 shows neither and leaves close. The same window
    // serves all three rounds, so the third also shows that the buttons of the second are hidden
    // again.
    for (const Row& row : {Row{1, true, false}, Row{2, true, true}, Row{3, false, false}}) {
        bool yesRan = false;
        const auto data = makeShared<UIConfirmWindowData>();
        data->ButtonCount = row.buttonCount;
        data->Content = "one\ntwo\nthree";
        // The action holds a reference to this round's variable, so the button has to be pressed
        // before the round ends.
        data->OnYes = [&yesRan] { yesRan = true; };
        ui->OpenWindow(UIWindowId::UIConfirmWindow, data);
        runFrames(1);
        const Ref<UIConfirmWindow> confirm = window<UIConfirmWindow>(UIWindowId::UIConfirmWindow);
        EXPECT_EQ(confirm->BtnYes->node()->activeSelf(), row.yes) << row.buttonCount;
        EXPECT_EQ(confirm->BtnNo->node()->activeSelf(), row.no) << row.buttonCount;
        EXPECT_TRUE(confirm->BtnClose->node()->activeSelf());
        // Three lines of content make the window 449 high, and the single line of the short form
        // below 345: two lines more add 104, or 52 apiece.
        EXPECT_EQ(confirm->root->size(), (Vec2{704, 449}));
        EXPECT_EQ(confirm->TextTitle->text, "提示") << "an empty title is the notice's";
        EXPECT_EQ(confirm->windowTrans->anchoredPosition(), (Vec2{450, 27}));
        // Called straight on the button, so the action runs even in the round with 3, where the
        // button is hidden.
        confirm->BtnYes->onClick();
        EXPECT_TRUE(yesRan);
        EXPECT_FALSE(ui->GetWindowVisible(UIWindowId::UIConfirmWindow));
    }

    // The short form: one button, off the centre; close runs no action it was not given.
    bool ran = false;
    UIExtension::ShowConfirm(ui, "x", [&ran] { ran = true; }, TextAlignment::Left);
    runFrames(1);
    const Ref<UIConfirmWindow> confirm = window<UIConfirmWindow>(UIWindowId::UIConfirmWindow);
    EXPECT_FALSE(confirm->BtnNo->node()->activeSelf());
    EXPECT_EQ(confirm->root->size(), (Vec2{704, 345}));
    confirm->BtnClose->onClick();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(ui->GetWindowVisible(UIWindowId::UIConfirmWindow));
}

TEST_F(UIWindowFrameworkTest, ASecondToastReplacesTheFirstAndStaysTwoSeconds) {
    ui->OpenWindow(UIWindowId::UIToastWindow);
    runFrames(1);
    const Ref<UIToastWindow> toast = window<UIToastWindow>(UIWindowId::UIToastWindow);
    EXPECT_FALSE(toast->TipsNode->activeSelf());
    CoreEntry::Event->SendEvent(ToastUpdatedEvent::Create("first"));
    EXPECT_TRUE(toast->TipsNode->activeSelf());
    runFor(1s);
    CoreEntry::Event->SendEvent(ToastUpdatedEvent::Create("second"));
    EXPECT_EQ(toast->TextTips->text, "second");
    // By now the first toast is 2.9 seconds old and the second 1.9. Had the first one's two
    // seconds gone on counting, the text would have faded already; 2.2 seconds after the second it
    // is gone.
    runFor(1.9s);
    EXPECT_EQ(toast->TipsCanvasGroup->alpha, 1);
    runFor(0.3s);
    EXPECT_EQ(toast->TipsCanvasGroup->alpha, 0);

    // Hidden and shown again, it still listens once.
    ui->CloseWindow(UIWindowId::UIToastWindow);
    ui->OpenWindow(UIWindowId::UIToastWindow);
    runFrames(1);
    int heard = 0;
    CoreEntry::Event->RegisterEvent<ToastUpdatedEvent>(
        {.target = this, .method = "count", .call = [&heard](ToastUpdatedEvent&) { ++heard; }});
    CoreEntry::Event->SendEvent(ToastUpdatedEvent::Create("third"));
    EXPECT_EQ(heard, 1);
    // Closing takes a window's listeners away, so the third text arrives only because the
    // reopening put the toast's back.
    EXPECT_EQ(toast->TextTips->text, "third");
}

TEST_F(UIWindowFrameworkTest, TheFriendsButtonShowsItsRedPointForOneUnreadRequest) {
    ui->OpenWindow(UIWindowId::UIEntryWindow);
    runFrames(1);
    const Ref<UIEntryWindow> entry = window<UIEntryWindow>(UIWindowId::UIEntryWindow);
    EXPECT_FALSE(entry->RedPoint->activeSelf());
    EXPECT_TRUE(ui->GetWindowVisible(UIWindowId::UIToastWindow)) << "the toast window comes with it";
    // The count alone does not light the point: the window looks at it again when an event tells
    // of a kind of data it cares for.
    CoreEntry::Manager->FriendMgr->AddFriendRequestUnreadCount(1);
    CoreEntry::Event->SendEvent(DataUpdatedEvent::Create(DataMask::MyInfo));
    EXPECT_FALSE(entry->RedPoint->activeSelf()) << "only requests and chats count";
    CoreEntry::Event->SendEvent(DataUpdatedEvent::Create(DataMask::FriendRequestInfo));
    EXPECT_TRUE(entry->RedPoint->activeSelf());
    ui->CloseWindow(UIWindowId::UIEntryWindow);
    EXPECT_FALSE(ui->GetWindowVisible(UIWindowId::UIToastWindow));
}

}  // namespace
}  // namespace gorvanth
