#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A confirmation window that fades and grows in each time it shows. Its user fills the texts and binds the button.
class YesNoWindow : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> textMessage;
    Ref<Label> textYes;
    Ref<Button> buttonYes;

    void onEnable() override;
    /// Runs on the real clock, so that it also shows during a pause.
    Routine ShowUpSmooth();
};

}  // namespace gorvanth
