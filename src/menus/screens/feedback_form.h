#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Sends the player's feedback.
class FeedbackForm : public Component {
public:
    bool isRunning = false;  ///< a message is being sent

    void JustOpened();
    void SubmitFeedback();
};

}  // namespace gorvanth
