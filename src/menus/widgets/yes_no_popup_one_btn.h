#pragma once

#include <functional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A message with one button that any part of the game can show.
class YesNoPopupOneBtn : public Component {
public:
    static void ShowPopup(std::string message, std::function<void(bool)> callback = {});
};

}  // namespace gorvanth
