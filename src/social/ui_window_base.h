// The base classes of the windows of friends and chat and of the parts inside them. Each engine hook asks
// `CheckRequire` first, so that an element whose layout lacks a part does nothing rather than run without it.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/widgets/recycling_list.h"

namespace gorvanth {

enum class UIWindowId;

/// The group of a window, which is also its canvas's sorting order: a higher group draws over a lower one.
enum class UIGroupId { Base = 3, First = 500, Second = 600, Third = 700, Tips = 800, Loading = 900, FatalError = 1000 };

/// Every value in ascending order, with its name.
inline constexpr std::pair<UIGroupId, std::string_view> kUIGroups[] = {
    {UIGroupId::Base, "Base"},
    {UIGroupId::First, "First"},
    {UIGroupId::Second, "Second"},
    {UIGroupId::Third, "Third"},
    {UIGroupId::Tips, "Tips"},
    {UIGroupId::Loading, "Loading"},
    {UIGroupId::FatalError, "FatalError"},
};

std::string_view windowIdName(UIWindowId id);

/// Logs that a part is missing, as "<node>上的<name>为空！请检查引用！"; false when it is.
bool checkNullReference(const Component& element, bool present, std::string_view name);

/// Every check has run, one for each reference, before this is asked.
inline bool allPresent(std::initializer_list<bool> checks) {
    bool all = true;
    for (const bool check : checks) {
        all = all && check;
    }
    return all;
}

/// The lifecycle that the elements of the social windows and the cells of their lists share: each step of the
/// engine runs its hook only while every reference the element needs is set.
template <class Base>
class UILifecycle : public Base {
public:
    virtual void OnUpdate() {}
    virtual bool CheckRequire() { return true; }
    virtual void AddEventListeners() {}
    virtual void RemoveEventListeners() {}
    virtual void OnAwake() {}
    virtual void OnStart() {}

    void Show() { this->node()->setActive(true); }
    void Hide() { this->node()->setActive(false); }
    /// False, with the error logged, when the reference is empty.
    template <class T>
    bool CheckNullReference(const Ref<T>& behaviour, std::string_view name) const {
        return checkNullReference(*this, static_cast<bool>(behaviour), name);
    }

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
};

extern template class UILifecycle<Component>;
extern template class UILifecycle<ListCell>;

class UIElementBase : public UILifecycle<Component> {};

class UIWindowBase : public UIElementBase {
public:
    Ref<Canvas> m_Canvas;

    virtual UIGroupId GroupId() const = 0;
    virtual UIWindowId WindowId() const = 0;
    /// Names the window after its class, puts it on the interface layer and gives it its canvas.
    virtual void OnInit(Shared<Record> data);
    virtual void OnOpen(Shared<Record> data);
    virtual void OnClose() {}

    bool Visible() const { return node()->activeInHierarchy(); }
    void Close();
    void InitCanvas();
    void InitCanvasScaler();
    void InitGraphicRaycaster();
};

/// A cell of a recycling list, with the same lifecycle as the elements above.
class UICellViewBase : public UILifecycle<ListCell> {};

}  // namespace gorvanth
