#pragma once

namespace gorvanth {

/// Builds the phone edition's first scene, which loads the main scene once the player is logged in.
void buildMobileStartScene();

}  // namespace gorvanth
