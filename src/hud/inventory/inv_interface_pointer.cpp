// The devices that the inventory screen reads directly, kept apart from the animation headers.
#include "engine/input/input.h"
#include "hud/inventory/inv_interface.h"

namespace gorvanth {

Vec2 InvInterface::pointerPosition() {
    return engine::Input::mousePosition();
}

bool InvInterface::menuButtonDown() {
    return engine::Input::buttonDown("Menu");
}

}  // namespace gorvanth
