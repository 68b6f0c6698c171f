/*
 * Defines through NOT_BUILT the four MouseCursorSet methods that start, load, set and choose the
 * cursor.
 */
#include "hud/widgets/mouse_cursor_set.h"

namespace gorvanth {

void MouseCursorSet::RealStart() NOT_BUILT()

void MouseCursorSet::SetupCursors() NOT_BUILT()

void MouseCursorSet::SetCursor(std::string cursorType, bool forceChange) NOT_BUILT()

void MouseCursorSet::LateUpdatMouseCursorSet() NOT_BUILT()

}  // namespace gorvanth
