#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Marks that the main scene has come up.
class PermanentStarter : public Component {
public:
    static inline Ref<PermanentStarter> permanentStarter;
    Ref<MainGUI> mainGUI;

    void onCreate() override;
};

}  // namespace gorvanth
