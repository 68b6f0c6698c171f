#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Lives for the whole run of the program and makes the main scene the active one.
class PermanentStarter : public Component {
public:
    static inline Ref<PermanentStarter> permanentStarter;
    Ref<MainGUI> mainGUI;

    void onCreate() override;
};

}  // namespace gorvanth
