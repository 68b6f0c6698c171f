#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"
#include "input/touch/submit_press.h"

namespace gorvanth {

/// The panel that shows a long message in front of the game, with a prompt to go on. One serves every player.
class BigMessage : public Component, public engine::PressHandler {
public:
    Ref<Label> myText;
    Ref<Image> myImage;
    Ref<PlayfieldObject> otherObject;
    Ref<Node> instructionText;
    Ref<Label> instructionText1;       ///< the prompt
    Ref<Image> instructionTextImage1;  ///< the pad button that goes on

    void RealStart();
    void RealStartB();

    /// On the phone a finger on the panel is the continue press that its prompt asks for.
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onDisable() override;

private:
    SubmitPress submitPress_;
};

/// Fills a big message panel with its picture, its text and the prompt under them.
void buildBigMessage(Ref<Node> panel);

}  // namespace gorvanth
