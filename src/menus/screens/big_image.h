#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The panel that shows a sign or a picture with its text, one on each player's screen. In the four-player layout
/// its text scrolls.
class BigImage : public Component {
public:
    Ref<Label> myText;
    Ref<Image> myImage;
    Ref<PlayfieldObject> otherObject;
    Ref<Agent> agent;
    Ref<RectNode> backgroundImage;

    // The layout that the panel was made with, which the usual layout returns to
    Vec2 backgroundImageSize;
    Vec2 backgroundImagePos;
    Vec2 textPos;
    Vec2 textPivot;

    void RealStart();
    void RealStartB();
    /// In the usual layout the text stands under the picture, or in the middle of the box when the picture is
    /// hidden. The four-player layout keeps its text at the top of its scroll view.
    void PlaceTextBesidePicture();
};

/// Fills a big image panel with its background, picture and text, and the scroll view of the four-player layout.
void buildBigImage(Ref<Node> panel);

}  // namespace gorvanth
