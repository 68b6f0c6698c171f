/*
 * Builds the node tree that holds the windows of friends and chat, and takes each window through
 * load, show and close. onCreate makes the root, the black screen and one full-size node per UI
 * group; a loaded window is hung under the node of the group it names. OpenWindow loads a window
 * when its id is first asked for, keeps it in m_WindowDict, reuses it later and hands it its data
 * at the end of the frame. The load order kept in m_WindowDict also decides which of two windows
 * of one group counts as the front one.
 */
#include "social/ui_component.h"

#include "core/layers.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets/button.h"
#include "social/config_component.h"
#include "social/core_entry.h"
#include "social/social_extensions.h"

namespace gorvanth {
namespace {

/// Drawn over every window of friends and chat and over the game's own screens.
constexpr int kBlackScreenOrder = 2000;

/// The black that covers the screen while a room found through a friend is joined; the join shows and hides it.
Ref<Node> buildBlackScreen(const Ref<Node>& parent) {
    const Ref<Node> screen = parent->addChild("BlackScreen");
    screen->setLayer(Layer::Interface);
    Widget(screen).screenCanvas(kBlackScreenOrder).image("Black", nullptr, {}).fill().color(Color::black());
    screen->setActive(false);
    return screen;
}

/// The groups whose windows are dialogues that a player closes: the friends button, the toasts and the masks are not.
bool isDialogueGroup(UIGroupId group) {
    return group == UIGroupId::First || group == UIGroupId::Second || group == UIGroupId::Third;
}

/// The window's own cross, not that of an element inside it, such as a chat partner's entry.
Ref<Button> ownCloseButton(const Ref<Node>& node) {
    for (const Ref<Node> child : node->children()) {
        // A skipped child is not searched below either, so a BtnClose inside a hidden panel or a
        // list entry is passed over with its whole subtree.
        if (!child->activeSelf() || child->get<UIElementBase>() || child->get<UICellViewBase>()) {
            continue;
        }
        if (const Ref<Button> button = child->get<Button>(); button && child->name == "BtnClose") {
            return button;
        }
        if (const Ref<Button> found = ownCloseButton(child)) {
            return found;
        }
    }
    return {};
}

}  // namespace

// A root or black screen that is already set is kept. The root has to exist before CreateUIGroup,
// which hangs the groups under it.
void UIComponent::onCreate() {
    if (!m_GUIRoot) {
        m_GUIRoot = node()->addChild("GUIRoot");
        m_GUIRoot->setLayer(Layer::Interface);
    }
    if (!m_BlackScreen) {
        m_BlackScreen = buildBlackScreen(node());
    }
    CreateUIGroup();
}

// Starts from nothing at each call: the old entries and nodes go first, so a second call does not
// leave two nodes for one group.
void UIComponent::CreateUIGroup() {
    m_UIGroupDict.clear();
    Extensions::ClearChildren(m_GUIRoot);
    for (const auto& [groupId, name] : kUIGroups) {
        const Ref<Node> group = Node::create(std::string(name));
        group->setLayer(Layer::Interface);
        group->setParent(m_GUIRoot, Keep::Local);
        group->setLocalPosition({});
        group->setLocalScale({1, 1, 1});
        const Ref<RectNode> rect = Extensions::GetOrAddComponent<RectNode>(group);
        // Anchors on the parent's corners with zero offsets stretch the group over the whole root:
        // a root of 1920 by 1080 gives a group of 1920 by 1080.
        rect->setAnchors({0, 0}, {1, 1});
        rect->setOffsets({0, 0}, {0, 0});
        rect->setAnchoredPosition({0, 0});
        m_UIGroupDict.add({groupId, group});
    }
}

Ref<Node> UIComponent::GetUIGroupTransform(UIGroupId groupId) const {
    for (const auto& [id, group] : m_UIGroupDict.items()) {
        if (id == groupId) {
            return group;
        }
    }
    return {};
}

Ref<UIWindowBase> UIComponent::registered(UIWindowId uiWindowId) const {
    for (const auto& [id, window] : m_WindowDict.items()) {
        if (id == uiWindowId) {
            return window;
        }
    }
    return {};
}

bool UIComponent::HasWindow(UIWindowId uiWindowId) const {
    for (const auto& entry : m_WindowDict.items()) {
        if (entry.first == uiWindowId) {
            return true;
        }
    }
    return false;
}

// The key is the window's own WindowId(), not the id it was loaded for. OpenWindow looks the
// window up again by the requested id, so the two must agree or the window is loaded but not
// shown.
void UIComponent::ResisterWindow(Ref<UIWindowBase> window) {
    if (window && !HasWindow(window->WindowId())) {
        m_WindowDict.add({window->WindowId(), window});
    }
}

Ref<UIWindowBase> UIComponent::LoadUIWindow(UIWindowId uiWindowId) {
    const std::string theme =
        CoreEntry::Config && CoreEntry::Config->themeConfig ? CoreEntry::Config->themeConfig->CurrentTheme : "Theme1";
    const std::string path = "UI/" + theme + "/" + std::string(windowIdName(uiWindowId));
    const Template* layout = Template::find(path);
    if (layout == nullptr) {
        logError("加载UI预制体失败, uiWindowId = " + std::string(windowIdName(uiWindowId)));
        return {};
    }
    const Ref<Node> instance = instantiate(*layout);
    const Ref<UIWindowBase> window = instance->get<UIWindowBase>();
    // The copy already exists at this point, so it is destroyed here rather than left in the scene
    // without an owner.
    if (!window) {
        logError("加载UI预制体失败, uiWindowId = " + std::string(windowIdName(uiWindowId)));
        destroy(instance);
        return {};
    }
    instance->setParent(GetUIGroupTransform(window->GroupId()), Keep::Local);
    instance->setActive(true);
    instance->setLocalScale({1, 1, 1});
    instance->setLocalPosition({});
    return window;
}

void UIComponent::OpenWindow(UIWindowId uiWindowId) {
    OpenWindow(uiWindowId, {});
}

void UIComponent::OpenWindow(UIWindowId uiWindowId, Shared<Record> data) {
    // A window that is already showing is closed first, so its OnClose runs before it is opened
    // again with the new data.
    if (GetWindowVisible(uiWindowId)) {
        CloseWindow(uiWindowId);
    }
    if (!HasWindow(uiWindowId)) {
        const Ref<UIWindowBase> window = LoadUIWindow(uiWindowId);
        // Nothing has been registered yet, so the next call for this id tries the load again.
        if (!window) {
            return;
        }
        // OnInit runs once, at the load; OnOpen follows at each opening.
        window->OnInit(data);
        ResisterWindow(window);
    }
    const Ref<UIWindowBase> window = registered(uiWindowId);
    if (window) {
        window->Show();
        start(OpenAtEndOfFrame(window, std::move(data)));
    }
}

Routine UIComponent::OpenAtEndOfFrame(Ref<UIWindowBase> window, Shared<Record> data) {
    co_await endOfFrame();
    // The window may have gone during the wait, so the reference is tested again.
    if (window) {
        window->OnOpen(std::move(data));
    }
}

void UIComponent::CloseWindow(UIWindowId uiWindowId) {
    const Ref<UIWindowBase> window = registered(uiWindowId);
    // A window that is hidden or was not loaded is left alone, which keeps OnClose from running
    // twice for one opening.
    if (window && window->Visible()) {
        window->OnClose();
        window->Hide();
    }
}

bool UIComponent::GetWindowVisible(UIWindowId uiWindowId) const {
    const Ref<UIWindowBase> window = registered(uiWindowId);
    return window && window->Visible();
}

Ref<Component> UIComponent::GetWindow(UIWindowId uiWindowId) const {
    return registered(uiWindowId);
}

Ref<Button> UIComponent::FrontWindowCloseButton() const {
    // A higher group draws over a lower one; of one group, the window loaded later stands over the earlier.
    Ref<UIWindowBase> front;
    for (const auto& [id, window] : m_WindowDict.items()) {
        // The >= lets a later entry of the same group replace an earlier one. With a low window,
        // then two of a higher group, front moves to the second and then to the third; a low
        // window loaded after them changes nothing.
        if (window && window->Visible() && isDialogueGroup(window->GroupId()) &&
            (!front || window->GroupId() >= front->GroupId())) {
            front = window;
        }
    }
    return front ? ownCloseButton(front->node()) : Ref<Button>();
}

}  // namespace gorvanth
