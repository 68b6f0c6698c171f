/*
 * Supplies the bodies of several HealthBar methods through the NOT_BUILT macro; the Routine one
 * also passes it an empty {}.
 */
#include "hud/widgets/health_bar.h"

namespace gorvanth {

void HealthBar::RealAwake() NOT_BUILT()

void HealthBar::RealAwakeB() NOT_BUILT()

void HealthBar::RealStart() NOT_BUILT()

void HealthBar::RealStartB() NOT_BUILT()

void HealthBar::StartChange() NOT_BUILT()

void HealthBar::UpdateHealthBar() NOT_BUILT()

void HealthBar::UpdateHealthText() NOT_BUILT()

Routine HealthBar::SetupFaceAfterTick() NOT_BUILT({})

}  // namespace gorvanth
