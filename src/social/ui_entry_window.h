#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The button that opens friends and chat. The touch layer moves it to its place in each kind of level.
class UIEntryWindow : public Component {
public:
    Ref<RectNode> Position;
};

}  // namespace gorvanth
