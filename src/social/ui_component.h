#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "social/ui_window_base.h"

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
    /// Hidden; the join of a friend's room shows it while it runs.
    Ref<Node> BlackScreen() const { return m_BlackScreen; }

    void OpenWindow(UIWindowId uiWindowId);
    /// `data` reaches the window as it opens.
    void OpenWindow(UIWindowId uiWindowId, Shared<Record> data);
    void CloseWindow(UIWindowId uiWindowId);
    bool GetWindowVisible(UIWindowId uiWindowId) const;
    /// The window of that id once it has been opened, or none.
    Ref<Component> GetWindow(UIWindowId uiWindowId) const;
    /// The cross of the window that stands in front of the others, so that the back key can close it as a finger on
    /// the cross does; none when no window of the three dialogue groups shows, or the one in front has no cross.
    Ref<Button> FrontWindowCloseButton() const;

    /// The parent of the group roots, and the camera of the interface.
    Ref<Node> m_GUIRoot;
    Ref<Camera> m_GUICamera;
    Ref<Node> m_BlackScreen;
    List<std::pair<UIGroupId, Ref<Node>>> m_UIGroupDict;
    /// A window once loaded stays here, shown or hidden, for the manager's life.
    List<std::pair<UIWindowId, Ref<UIWindowBase>>> m_WindowDict;

    Ref<Camera> GUICamera() const { return m_GUICamera; }
    bool HasWindow(UIWindowId uiWindowId) const;
    /// The first window registered under an id stays.
    void ResisterWindow(Ref<UIWindowBase> window);
    /// Builds the window from the layout "UI/<theme>/<id name>" under its group's root; empty without a layout.
    Ref<UIWindowBase> LoadUIWindow(UIWindowId uiWindowId);
    Ref<Node> GetUIGroupTransform(UIGroupId groupId) const;
    void CreateUIGroup();

    void onCreate() override;

private:
    Ref<UIWindowBase> registered(UIWindowId uiWindowId) const;
    Routine OpenAtEndOfFrame(Ref<UIWindowBase> window, Shared<Record> data);
};

}  // namespace gorvanth
