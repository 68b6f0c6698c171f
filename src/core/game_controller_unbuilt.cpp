#include "core/game_controller.h"

namespace gorvanth {


}  // namespace gorvanth
