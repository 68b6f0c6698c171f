#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The list of missions on the phone's HUD.
class QuestText : public Component {
public:
    static inline Ref<QuestText> instance;

    void Init();
    void RefreshText();
    void StartIE_RefreshText();
};

}  // namespace gorvanth
