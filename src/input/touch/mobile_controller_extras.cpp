// The small services that the touch screen needs in place of keys and desktop menus.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "input/touch/mobile_controller_manager.h"
#include "items/inv_database.h"

namespace gorvanth {

void MobileControllerManager::onClickButtonCycleWeapon() {
    gc->playerAgent->inventory->CycleWeapon("Down");
}

void MobileControllerManager::onClickButtonHealthItem() {
    gc->playerAgent->inventory->ChooseHealthItem();
}

}  // namespace gorvanth
