#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "social/ui_window_base.h"

namespace gorvanth {

class DataUpdatedEvent;

/// The button that opens friends and chat. The touch layer moves it to its place in each kind of level.
class UIEntryWindow : public UIWindowBase {
public:
    Ref<RectNode> Position;
    Ref<Button> BtnFriendList;
    Ref<Node> RedPoint;

    UIGroupId GroupId() const override { return UIGroupId::Base; }
    UIWindowId WindowId() const override;
    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void OnOpen(Shared<Record> data) override;
    void OnClose() override;

    /// On while unread messages and unread friend requests add up to more than none.
    void RefreshRedPoint();
    void OnDataUpdated(DataUpdatedEvent& evt);
};

}  // namespace gorvanth
