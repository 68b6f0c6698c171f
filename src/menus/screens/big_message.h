#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The panel that shows a long message in front of the game, with a prompt to go on. One serves every player.
class BigMessage : public Component {
public:
    Ref<Label> myText;
    Ref<Image> myImage;
    Ref<PlayfieldObject> otherObject;
    Ref<Node> instructionText;
    Ref<Label> instructionText1;       ///< the prompt
    Ref<Image> instructionTextImage1;  ///< the pad button that goes on

    void RealStart();
    void RealStartB();
};

/// Fills a big message panel with its picture, its text and the prompt under them.
void buildBigMessage(Ref<Node> panel);

}  // namespace gorvanth
