#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

enum class UIWindowId {
    TestUILoginWindow = 0,
    UIConfirmWindow = 1,
    UIToastWindow = 2,
    UIEntryWindow = 3,
    UIRenameWindow = 4,
    UIChatWindow = 5,
    UIFriendListWindow = 6,
    UIFriendRequestWindow = 7,
    UIFriendAddWindow = 8,
    UIFriendAddUserByInputWindow = 9,
    UISelectAvatarWindow = 10,
    UIAcceptInviteWindow = 11,
    UITipWindow = 12,
    UIDarkMaskWindow = 13,
};

/// Opens and closes the windows of friends and chat.
class UIComponent : public Component {
public:
    Ref<Node> BlackScreen;

    void OpenWindow(UIWindowId uiWindowId);
    /// `data` reaches the window as it opens.
    void OpenWindow(UIWindowId uiWindowId, Shared<Record> data);
    void CloseWindow(UIWindowId uiWindowId);
    bool GetWindowVisible(UIWindowId uiWindowId) const;
    /// The window of that id once it has been opened, or none.
    Ref<Component> GetWindow(UIWindowId uiWindowId) const;
};

}  // namespace gorvanth
