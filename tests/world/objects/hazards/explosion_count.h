// How many explosions of one type are going on, for the tests of the hazards that set them off.
#pragma once

#include <string_view>

#include "core/game_controller.h"
#include "weapons/explosion.h"

namespace gorvanth {

inline int explosionsOfType(std::string_view type) {
    return gc->explosionList.count(
        [&](const Ref<Explosion>& explosion) { return explosion && explosion->explosionType == type; });
}

}  // namespace gorvanth
