#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The panel that shows a long message.
class BigMessage : public Component {
public:
    Ref<Label> myText;
    Ref<Image> myImage;
    Ref<PlayfieldObject> otherObject;

    void RealStart();
    void RealStartB();
};

}  // namespace gorvanth
