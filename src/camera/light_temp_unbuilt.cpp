/*
 * Gives seven of LightTemp's methods, from waking to recycling, their bodies through NOT_BUILT,
 * each without an argument.
 */
#include "camera/light_temp.h"

namespace gorvanth {

void LightTemp::RealAwake() NOT_BUILT()

void LightTemp::FakeSetActive() NOT_BUILT()

void LightTemp::FakeSetInactive() NOT_BUILT()

void LightTemp::SetupLight() NOT_BUILT()

void LightTemp::StartFireAnim() NOT_BUILT()

void LightTemp::LightFade() NOT_BUILT()

void LightTemp::RecycleMe() NOT_BUILT()

}  // namespace gorvanth
