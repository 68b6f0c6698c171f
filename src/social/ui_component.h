#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

enum class UIWindowId { UIEntryWindow = 3 };

/// Opens and closes the windows of friends and chat.
class UIComponent : public Component {
public:
    Ref<Node> BlackScreen;

    void OpenWindow(UIWindowId uiWindowId);
    void CloseWindow(UIWindowId uiWindowId);
    bool GetWindowVisible(UIWindowId uiWindowId) const;
    /// The window of that id once it has been opened, or none.
    Ref<Component> GetWindow(UIWindowId uiWindowId) const;
};

}  // namespace gorvanth
