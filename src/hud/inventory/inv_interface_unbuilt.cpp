/*
 * Defines InvInterface's methods for showing, hiding and picking a target, each through the
 * NOT_BUILT() macro standing where a function body would be.
 */
#include "hud/inventory/inv_interface.h"

namespace gorvanth {

void InvInterface::ShowTarget(Shared<InvItem> item) NOT_BUILT()

void InvInterface::ShowTarget(Ref<PlayfieldObject> myObject, std::string myTargetType) NOT_BUILT()

void InvInterface::ShowOrHideTarget(Shared<InvItem> item) NOT_BUILT()

void InvInterface::ShowTarget2() NOT_BUILT()

void InvInterface::HideTarget() NOT_BUILT()

void InvInterface::TargetAnywhere(Vec2 myPos, bool pressedButton) NOT_BUILT()

}  // namespace gorvanth
