#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Sends the player's feedback.
class FeedbackForm : public Component {
public:
    void JustOpened();
    void SubmitFeedback();
};

}  // namespace gorvanth
