/*
 * Gives six of LightReal's methods their bodies through NOT_BUILT; the routine alone passes it an
 * argument.
 */
#include "camera/light_real.h"

namespace gorvanth {

void LightReal::onCreate() NOT_BUILT()

void LightReal::onStart() NOT_BUILT()

void LightReal::onDestroy() NOT_BUILT()

void LightReal::RevertAllVars() NOT_BUILT()

void LightReal::StartLight() NOT_BUILT()

Routine LightReal::LightRefresh() NOT_BUILT({})

}  // namespace gorvanth
