#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A question with two buttons that any part of the game can ask.
class YesNoPopup : public Component {
public:
    static inline Ref<YesNoPopup> Instance;

    /// An empty caption gives the default one.
    void Show(std::string message, std::function<void(bool)> callback, std::string yesText = "",
              std::string noText = "");
    static void ShowPopup(std::string message, std::function<void(bool)> callback);
};

}  // namespace gorvanth
