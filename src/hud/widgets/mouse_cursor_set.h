#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Chooses the picture of the mouse cursor.
class MouseCursorSet : public Component {
public:
    void RealStart();
    void SetupCursors();
    void SetCursor(std::string cursorType, bool forceChange = false);
    void LateUpdatMouseCursorSet();
};

}  // namespace gorvanth
