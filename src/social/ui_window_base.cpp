/*
 * Guards the engine's hooks and prepares a window's node for drawing. Each UILifecycle hook asks
 * CheckRequire anew and goes on to its virtual step only on true, so one refusal does not bar
 * later hooks. OnInit names the node, sets its layer and then builds the canvas; InitCanvas must
 * run before the scaler and raycaster steps, because both write through m_Canvas. Close goes
 * through CoreEntry::UI by window id and leaves the node alone.
 */
#include "social/ui_window_base.h"

#include "core/layers.h"
#include "engine/ui/canvas.h"
#include "social/core_entry.h"
#include "social/social_extensions.h"
#include "social/ui_component.h"

namespace gorvanth {

// A value without a case falls through to "Unknown". OnInit uses the result as the node's name, so
// a new window id needs its case here to be told apart in the node tree.
std::string_view windowIdName(UIWindowId id) {
    switch (id) {
        case UIWindowId::TestUILoginWindow:
            return "TestUILoginWindow";
        case UIWindowId::UIConfirmWindow:
            return "UIConfirmWindow";
        case UIWindowId::UIToastWindow:
            return "UIToastWindow";
        case UIWindowId::UIEntryWindow:
            return "UIEntryWindow";
        case UIWindowId::UIRenameWindow:
            return "UIRenameWindow";
        case UIWindowId::UIChatWindow:
            return "UIChatWindow";
        case UIWindowId::UIFriendListWindow:
            return "UIFriendListWindow";
        case UIWindowId::UIFriendRequestWindow:
            return "UIFriendRequestWindow";
        case UIWindowId::UIFriendAddWindow:
            return "UIFriendAddWindow";
        case UIWindowId::UIFriendAddUserByInputWindow:
            return "UIFriendAddUserByInputWindow";
        case UIWindowId::UISelectAvatarWindow:
            return "UISelectAvatarWindow";
        case UIWindowId::UIAcceptInviteWindow:
            return "UIAcceptInviteWindow";
        case UIWindowId::UITipWindow:
            return "UITipWindow";
        case UIWindowId::UIDarkMaskWindow:
            return "UIDarkMaskWindow";
    }
    return "Unknown";
}

// Returns `present` unchanged; the log is the only side effect. As onUpdate runs CheckRequire too,
// a part that stays missing can be logged again on every frame.
bool checkNullReference(const Component& element, bool present, std::string_view name) {
    if (!present) {
        logError(element.node()->name + "上的" + std::string(name) + "为空！请检查引用！");
    }
    return present;
}

template <class Base>
void UILifecycle<Base>::onCreate() {
    if (CheckRequire()) {
        OnAwake();
    }
}

template <class Base>
void UILifecycle<Base>::onEnable() {
    if (CheckRequire()) {
        AddEventListeners();
    }
}

template <class Base>
void UILifecycle<Base>::onStart() {
    if (CheckRequire()) {
        OnStart();
    }
}

template <class Base>
void UILifecycle<Base>::onUpdate() {
    if (CheckRequire()) {
        OnUpdate();
    }
}

template <class Base>
void UILifecycle<Base>::onDisable() {
    if (CheckRequire()) {
        RemoveEventListeners();
    }
}

// The hook bodies stand in this file alone and the header declares both instantiations extern. A
// further base class needs its line in both places, or its users fail to link.
template class UILifecycle<Component>;
template class UILifecycle<ListCell>;

// Does nothing while CoreEntry::UI is unset.
void UIWindowBase::Close() {
    if (CoreEntry::UI) {
        CoreEntry::UI->CloseWindow(WindowId());
    }
}

void UIWindowBase::OnInit(Shared<Record> /*data*/) {
    node()->name = std::string(windowIdName(WindowId()));
    node()->setLayer(Layer::Interface);
    InitCanvas();
    InitCanvasScaler();
    InitGraphicRaycaster();
}

void UIWindowBase::OnOpen(Shared<Record> /*data*/) {
    // The result is dropped: a missing part gets logged by the overrides that check for it, but
    // does not stop the opening.
    CheckRequire();
}

void UIWindowBase::InitCanvas() {
    // Reuses a canvas that the node already carries, so a repeated OnInit adds no second one.
    m_Canvas = Extensions::GetOrAddComponent<Canvas>(node());
    m_Canvas->space = CanvasSpace::Screen;
    m_Canvas->sortingOrder = static_cast<int>(GroupId());
    m_Canvas->setEnabled(false);
    m_Canvas->setEnabled(true);
}

void UIWindowBase::InitCanvasScaler() {
    // Scales with the screen from 1920 x 1080, keeping all of that in view.
    m_Canvas->referenceSize = kReferenceCanvasSize;
    m_Canvas->matchHeight.reset();
}

void UIWindowBase::InitGraphicRaycaster() {
    m_Canvas->raycasts = true;
}

}  // namespace gorvanth
