#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The panel that shows a sign or a picture.
class BigImage : public Component {
public:
    Ref<Label> myText;
    Ref<Image> myImage;
    Ref<PlayfieldObject> otherObject;
    Ref<Agent> agent;

    void RealStart();
    void RealStartB();
};

}  // namespace gorvanth
