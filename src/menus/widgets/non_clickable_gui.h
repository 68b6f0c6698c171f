#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"

namespace gorvanth {

/// A part of the HUD through which clicks do not reach the playfield: while the pointer is over it, its player's
/// interface says so.
class NonClickableGUI : public Component, public HoverHandler {
public:
    Ref<Node> go;
    Ref<Agent> agent;
    /// The order in which the areas were made.
    int nonClickableGUIID = 0;

    void onCreate() override;
    void onStart() override;
    void RealStartB();
    void ShowGUI();
    void HideGUI();
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
};

}  // namespace gorvanth
