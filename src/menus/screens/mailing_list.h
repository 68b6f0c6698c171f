#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Signs the player up for the newsletter.
class MailingList : public Component {
public:
    void SignUp();
};

}  // namespace gorvanth
