#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A button of the quest sheet that offers one mission.
class ChooseQuestButton : public Component {
public:
    Shared<Quest> quest;
};

}  // namespace gorvanth
