// Small helpers of every part of friends and chat: texts by key, and the confirm window.
#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

enum class TextAlignment { Left, Center, Right };

class Extensions {
public:
    static std::string ToLocalize(std::string_view localKey);
    /// Destroys the children, last first.
    static void ClearChildren(Ref<Node> parent);
    template <class T>
    static Ref<T> GetOrAddComponent(Ref<Node> owner) {
        if (const Ref<T> found = owner->get<T>()) {
            return found;
        }
        return owner->add<T>();
    }
};

class UIExtension {
public:
    static void ShowConfirm(Ref<UIComponent> ui, std::string content, std::function<void()> onYes,
                            TextAlignment textAlignment);
    static void ShowConfirm(Ref<UIComponent> ui, std::string content, std::function<void()> onYes,
                            std::function<void()> onNo, TextAlignment textAlignment);
    static void ShowConfirm(Ref<UIComponent> ui, int buttonCount, std::string title, std::string content,
                            std::function<void()> onYes, std::function<void()> onNo, TextAlignment textAlignment,
                            bool isWindowCenter);
};

}  // namespace gorvanth
