/*
 * Builds a node carrying a start-up component, a chat component and one key-driven component
 * picked by the caller, through which key presses push made-up players into the friend data. The
 * start-up routine initialises messaging and then opens the login, toast and entry windows in
 * steps; the login window passes the typed id on and closes. The key-driven components keep no
 * state of their own: they look the friend manager up every frame, write to it and, on F1, open
 * the window that shows the result.
 */
#include "social/ui_harness.h"

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "social/core_entry.h"
#include "social/friend_mgr.h"
#include "social/im_component.h"
#include "social/im_entry.h"
#include "social/manager_component.h"
#include "social/ui_common_windows.h"
#include "social/ui_component.h"
#include "social/ui_helpers.h"
#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

using social_core::friends;

// A request made while there is no UI component is dropped without a message, so callers need no
// test of their own.
void open(UIWindowId id) {
    if (CoreEntry::UI) {
        CoreEntry::UI->OpenWindow(id);
    }
}

constexpr IMUserState kOnline = IMUserState::Online;
constexpr IMUserState kOffline = IMUserState::Offline;

const Template kLogin("UI/Theme1/TestUILoginWindow", [](Ref<Node> root) {
    // The component is added before its widgets exist; its two references are filled in below as
    // the field and the button are built, and CheckRequire later tests those same two.
    const Ref<TestUILoginWindow> window = root->add<TestUILoginWindow>();
    const Widget panel = Widget(root).panel("Panel", {720, 360}, FrameStyle::Window);
    panel.heading("Title", fixedText("SocialLogIn")).align(Align::Center).width(600).at(Align::Top, {0, -36});
    window->InputId = panel.inputField("InputId", fixedText("SocialUserId")).size({560, 72}).at(Align::Center);
    window->BtnLogin =
        panel.button("BtnLogin", fixedText("SocialLogIn")).accent().size({280, 80}).at(Align::Bottom, {0, 32});
});

}  // namespace

// Each call makes a new record, so two calls with the same uid give separate objects that agree
// only in their id. The F2 keys rely on this to present a known player with a changed name or
// picture.
Shared<IMUserInfo> fixtureUser(std::string uid, std::string name, int avatarIndex, IMUserState state) {
    const auto user = makeShared<IMUserInfo>();
    user->UID = std::move(uid);
    user->Name = std::move(name);
    user->AvatarIndex = avatarIndex;
    user->State = state;
    return user;
}

void TestComponent::onStart() {
    start(startUp());
}

// Written as a routine because its waits span many frames. The waits are fixed times: the login
// and toast windows open about one second in, the entry window about two.
Routine TestComponent::startUp() {
    if (CoreEntry::IM) {
        CoreEntry::IM->Init();
    }
    co_await seconds(1);
    open(UIWindowId::TestUILoginWindow);
    open(UIWindowId::UIToastWindow);
    co_await seconds(1);
    open(UIWindowId::UIEntryWindow);
}

void TestComponent::onDestroy() {
    IMEntry::Uninit();
}

UIWindowId TestUILoginWindow::WindowId() const {
    return UIWindowId::TestUILoginWindow;
}

bool TestUILoginWindow::CheckRequire() {
    // Both checks sit in one braced list, so both run even when the first one finds its reference
    // missing.
    return allPresent({CheckNullReference(InputId, "InputId"), CheckNullReference(BtnLogin, "BtnLogin")});
}

void TestUILoginWindow::AddEventListeners() {
    // The handler captures a Ref and tests it at the click, so a click that arrives after the
    // window has gone does nothing.
    const Ref<TestUILoginWindow> self(this);
    BtnLogin->onClick.add([self] {
        if (self) {
            self->OnBtnLoginClick();
        }
    });
}

void TestUILoginWindow::RemoveEventListeners() {
    // Clears the whole handler list of the button, not just the handler added above.
    BtnLogin->onClick.clear();
}

// The window closes without waiting for the login's outcome, and also when there is no messaging
// component to take the id.
void TestUILoginWindow::LoginIM() {
    if (CoreEntry::IM) {
        CoreEntry::IM->Login(InputId->text());
    }
    CloseLoginUI();
}

void TestUILoginWindow::CloseLoginUI() {
    CoreEntry::UI->CloseWindow(UIWindowId::TestUILoginWindow);
}

void TestAddFriends::onUpdate() {
    FriendMgr* data = friends();
    // Null until both the manager component and its friend manager exist, so the keys do nothing
    // before that.
    if (data == nullptr) {
        return;
    }
    if (Input::keyDown(Key::F1)) {
        data->SetAddSearchFriends(
            {fixtureUser("4001", "陌生人1", 0, kOnline), fixtureUser("4002", "陌生人2", 1, kOffline)});
        open(UIWindowId::UIFriendAddWindow);
    }
    if (Input::keyDown(Key::F2)) {
        // The same id 4001 comes back with picture 1 instead of 0, and 4002 is left out, so one
        // key tries both a changed row and a shorter list.
        data->SetAddSearchFriends({fixtureUser("4001", "陌生人1", 1, kOnline)});
    }
}

void TestBlackFriends::onUpdate() {
    FriendMgr* data = friends();
    if (data == nullptr) {
        return;
    }
    if (Input::keyDown(Key::F1)) {
        data->SetMyInfo(fixtureUser("1001", "猪儿虫", 0, kOnline));
        data->SetBlackFriends({fixtureUser("2001", "黑名单1", 1, kOnline), fixtureUser("2002", "黑名单2", 1, kOnline)});
        open(UIWindowId::UIFriendListWindow);
    }
    if (Input::keyDown(Key::F2)) {
        // Keeps id 2001 from the F1 list but changes the name and moves the picture from 1 to 2.
        data->UpdateBlackFriend(fixtureUser("2001", "黑名单替换了名字", 2, kOnline));
    }
    if (Input::keyDown(Key::F3)) {
        data->SetBlackFriends({fixtureUser("2001", "黑名单1", 1, kOnline)});
    }
    if (Input::keyDown(Key::F4)) {
        data->RemoveFromBlack("2001");
    }
    if (Input::keyDown(Key::F5)) {
        // Id 2003 is not in the F1 list, so this tries a new entry and not an update.
        data->AddBlackFriend(fixtureUser("2003", "黑名单3", 2, kOnline));
    }
}

void TestBlackFriends::UpdateMyInfo() {
    if (FriendMgr* data = friends()) {
        data->SetMyInfo(fixtureUser("1001", "猪儿虫改名了", 0, kOnline));
    }
}

void TestMyFriends::onUpdate() {
    FriendMgr* data = friends();
    if (data == nullptr) {
        return;
    }
    if (Input::keyDown(Key::F1)) {
        data->SetMyInfo(fixtureUser("1001", "猪儿虫", 0, kOnline));
        data->SetMyFriends({fixtureUser("2001", "好朋友1", 1, kOnline), fixtureUser("2002", "好朋友2", 1, kOnline)});
        open(UIWindowId::UIFriendListWindow);
    }
    if (Input::keyDown(Key::F2)) {
        // One press changes both the player's own name and friend 2001.
        data->SetMyInfo(fixtureUser("1001", "猪儿虫改名了", 0, kOnline));
        data->UpdateMyFriend(fixtureUser("2001", "好朋友替换了名字", 2, kOnline));
    }
    if (Input::keyDown(Key::F3)) {
        data->SetMyFriends({fixtureUser("2001", "好朋友1", 1, kOnline)});
    }
    if (Input::keyDown(Key::F4)) {
        data->RemoveMyFriend("2001");
    }
    if (Input::keyDown(Key::F5)) {
        data->AddMyFriend(fixtureUser("2003", "好朋友3", 2, kOnline));
    }
}

void TestRequestFriends::onUpdate() {
    FriendMgr* data = friends();
    if (data == nullptr) {
        return;
    }
    if (Input::keyDown(Key::F1)) {
        data->SetFriendRequests(
            {fixtureUser("4001", "陌生人1", 0, kOnline), fixtureUser("4002", "陌生人2", 1, kOffline)});
        open(UIWindowId::UIFriendRequestWindow);
    }
    if (Input::keyDown(Key::F2)) {
        data->SetFriendRequests({fixtureUser("4001", "陌生人1", 1, kOnline)});
    }
}

void TestSelectAvatar::onUpdate() {
    FriendMgr* data = friends();
    if (data != nullptr && Input::keyDown(Key::F1)) {
        // The player's info is set before the window opens, because the window's view model reads
        // the current avatar index once, when it is built.
        data->SetMyInfo(fixtureUser("1001", "猪儿虫改名了", 2, kOnline));
        open(UIWindowId::UISelectAvatarWindow);
    }
}

void TestChat::InitChatTargets() {
    // The targets reuse ids 2001 and 2002 of the friend fixtures.
    chatTarget1 = fixtureUser("2001", "好朋友1", 1, kOnline);
    chatTarget2 = fixtureUser("2002", "好朋友2", 2, kOnline);
}

void TestChat::InitMyInfo() {
    myInfo = fixtureUser("1001", "猪儿虫改名了", 2, kOnline);
    if (FriendMgr* data = friends()) {
        data->SetMyInfo(myInfo);
    }
}

Ref<Node> buildImHarness(HarnessFixture fixture) {
    // The root comes first, since the components added below work through CoreEntry.
    CoreEntry::ensureRoot();
    return buildNode("ImHarness", [fixture](Ref<Node> root) {
        root->add<TestComponent>();
        root->add<TestChat>();
        // One key-driven component is added at a time, because all five react to F1 and would open
        // their windows together. A new enumerator needs its own case here, or the scene gets no
        // key-driven component for it.
        switch (fixture) {
            case HarnessFixture::MyFriends:
                root->add<TestMyFriends>();
                break;
            case HarnessFixture::BlackFriends:
                root->add<TestBlackFriends>();
                break;
            case HarnessFixture::AddFriends:
                root->add<TestAddFriends>();
                break;
            case HarnessFixture::RequestFriends:
                root->add<TestRequestFriends>();
                break;
            case HarnessFixture::SelectAvatar:
                root->add<TestSelectAvatar>();
                break;
        }
    });
}

}  // namespace gorvanth
