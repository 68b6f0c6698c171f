// A developer scene for the windows of friends and chat: it starts the messaging module, asks for a user id to log in
// with, and fills the friend data with fixed players on the function keys F1 to F5.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "social/im_user_info.h"
#include "social/ui_window_base.h"

namespace gorvanth {

class TestComponent : public Component {
public:
    void onStart() override;
    void onDestroy() override;

private:
    Routine startUp();
};

class TestUILoginWindow : public UIWindowBase {
public:
    Ref<InputField> InputId;
    Ref<Button> BtnLogin;

    UIGroupId GroupId() const override { return UIGroupId::First; }
    UIWindowId WindowId() const override;
    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void OnBtnLoginClick() { LoginIM(); }
    void LoginIM();
    void CloseLoginUI();
};

/// A fixture player from its id, name, picture and presence.
Shared<IMUserInfo> fixtureUser(std::string uid, std::string name, int avatarIndex, IMUserState state);

class TestAddFriends : public Component {
public:
    void onUpdate() override;
};

class TestBlackFriends : public Component {
public:
    void onUpdate() override;
    void UpdateMyInfo();
};

class TestMyFriends : public Component {
public:
    void onUpdate() override;
};

class TestRequestFriends : public Component {
public:
    void onUpdate() override;
};

class TestSelectAvatar : public Component {
public:
    void onUpdate() override;
};

class TestChat : public Component {
public:
    Shared<IMUserInfo> myInfo;
    Shared<IMUserInfo> chatTarget1;
    Shared<IMUserInfo> chatTarget2;

    void InitChatTargets();
    void InitMyInfo();
};

/// Which fixtures the scene carries: the friend list's (my friends and the black list) unless another is named.
enum class HarnessFixture { MyFriends, BlackFriends, AddFriends, RequestFriends, SelectAvatar };

/// Builds the developer scene: the module's root, the start-up component and the fixtures.
Ref<Node> buildImHarness(HarnessFixture fixture = HarnessFixture::MyFriends);

}  // namespace gorvanth
