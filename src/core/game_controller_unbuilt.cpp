#include "core/game_controller.h"

namespace gorvanth {

void GameController::SetDTest() NOT_BUILT()

}  // namespace gorvanth
