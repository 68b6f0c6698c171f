#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// A part of the HUD through which clicks do not reach the playfield.
class NonClickableGUI : public Component {
public:
    Ref<Node> go;
    Ref<Agent> agent;

    void RealStartB();
    void ShowGUI();
    void HideGUI();
};

}  // namespace gorvanth
