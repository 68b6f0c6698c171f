#include "editor/level_editor.h"
#include "editor/level_editor_tile.h"

namespace gorvanth {

}  // namespace gorvanth
