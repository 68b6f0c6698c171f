/*
 * Gives the opening and closing methods of TrapDoor their definitions through NOT_BUILT.
 */
#include "world/objects/furniture/trap_door.h"

namespace gorvanth {

void TrapDoor::OpenTrapDoor(bool doOnClients, bool justTriggered, bool canSendCmd) NOT_BUILT()

void TrapDoor::CloseTrapDoor() NOT_BUILT()

}  // namespace gorvanth
