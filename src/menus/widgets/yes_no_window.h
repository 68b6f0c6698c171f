#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A confirmation window that fades in. Its user fills the texts and binds the button.
class YesNoWindow : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> textMessage;
    Ref<Label> textYes;
    Ref<Button> buttonYes;
};

}  // namespace gorvanth
