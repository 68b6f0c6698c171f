// The small windows that every part of friends and chat shares: confirm, tip, dark mask, toast, and the parts that
// several windows use (the fold button, the waiting mask).
#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"
#include "social/ui_component.h"
#include "social/ui_window_base.h"
#include "social/ui_window_data.h"

namespace gorvanth {

class ToastUpdatedEvent;
class DataUpdatedEvent;

/// Subscribes a window's handler of data changes, by the window, on the module's bus.
void listenToDataUpdates(const void* target, std::function<void(DataUpdatedEvent&)> call);
void stopDataUpdates(const void* target);

/// The tip window's title and content, in that order.
class UITipWindowData : public Record {
public:
    List<std::string> Items;
};

/// The text of the dark mask.
class UITextWindowData : public Record {
public:
    std::string Text;
};

/// A fade of a canvas group's alpha after a delay, in real time.
struct AlphaTween {
    Ref<CanvasGroup> target;
    float from = 1;
    float to = 0;
    float delay = 0;
    float duration = 0;
    float elapsed = 0;
    bool active = false;

    void start(Ref<CanvasGroup> group, float toAlpha, float seconds, float after);
    /// Ends it at once, at its last value.
    void killAndComplete();
    void advance(float seconds);
};

class UIConfirmWindow : public UIWindowBase {
public:
    Ref<Label> TextTitle;
    Ref<Label> TextContent;
    Ref<Button> BtnNo;
    Ref<Button> BtnYes;
    Ref<Button> BtnClose;
    Ref<RectNode> root;
    Ref<RectNode> windowTrans;

    Shared<UIConfirmWindowData> data;

    static constexpr float kPanelWidth = 704;
    static constexpr float kLineHeight = 52;
    static constexpr float kPanelBaseHeight = 293;
    static constexpr Vec2 kOffCentre{450, 27};

    UIGroupId GroupId() const override { return UIGroupId::Third; }
    UIWindowId WindowId() const override { return UIWindowId::UIConfirmWindow; }
    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void OnOpen(Shared<Record> openData) override;

    void Refresh();
    void OnClickYes();
    void OnClickNo();
};

class UITipWindow : public UIWindowBase {
public:
    Ref<Label> title;
    Ref<Label> content;
    Ref<Button> button;

    UIGroupId GroupId() const override { return UIGroupId::Second; }
    UIWindowId WindowId() const override { return UIWindowId::UITipWindow; }
    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void OnOpen(Shared<Record> openData) override;
};

class UIDarkMaskWindow : public UIWindowBase {
public:
    Ref<Label> tipTxt;

    UIGroupId GroupId() const override { return UIGroupId::Loading; }
    UIWindowId WindowId() const override { return UIWindowId::UIDarkMaskWindow; }
    bool CheckRequire() override;
    void OnOpen(Shared<Record> openData) override;
};

class UIToastWindow : public UIWindowBase {
public:
    Ref<Node> TipsNode;
    Ref<Label> TextTips;
    Ref<CanvasGroup> TipsCanvasGroup;
    float tweenDuration = 1.5F;
    bool canShowNext = true;
    AlphaTween tweener;

    static constexpr float kHoldSeconds = 2;
    static constexpr float kFadeSeconds = 0.1F;

    UIGroupId GroupId() const override { return UIGroupId::Tips; }
    UIWindowId WindowId() const override { return UIWindowId::UIToastWindow; }
    bool CheckRequire() override;
    void AddEventListeners() override;
    void OnOpen(Shared<Record> openData) override;
    void OnUpdate() override;

    void OnReceiveToast(ToastUpdatedEvent& evt);
};

class UIToastItem : public UIElementBase {
public:
    Ref<Label> Text;
    Ref<CanvasGroup> CanvasGroup;

    bool CheckRequire() override;
    void SetInfo(std::string msg);
    void ResetShow();
};

class UIButtonFold : public UIElementBase {
public:
    Ref<Node> StateFold;
    Ref<Node> StateUnfold;
    Ref<Button> Btn;
    bool IsFold = false;
    std::function<void(bool)> OnClickCmd;

    bool CheckRequire() override;
    void AddEventListeners() override;
    void RemoveEventListeners() override;
    void ShowFold();
    void ShowUnfold();
};

class UIWaitingMask : public UIElementBase {
public:
    Ref<Node> m_IconTrans;

    /// Degrees a frame, whatever the frame's length.
    static constexpr float kDegreesPerFrame = 0.5F;

    bool CheckRequire() override;
    void OnUpdate() override;
};

}  // namespace gorvanth
