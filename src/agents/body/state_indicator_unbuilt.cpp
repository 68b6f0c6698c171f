/*
 * Supplies StateIndicator methods whose bodies consist of the NOT_BUILT macro alone. The form
 * depends on the return type: void methods pass it nothing, while TempAwake2 and Wait1Second,
 * which return a Routine, pass it {}.
 */
#include "agents/body/state_indicator.h"

namespace gorvanth {

void StateIndicator::onCreate() NOT_BUILT()

void StateIndicator::onLateUpdate() NOT_BUILT()

void StateIndicator::RealAwake() NOT_BUILT()

void StateIndicator::SetupStateIndicator() NOT_BUILT()

void StateIndicator::TempAwake() NOT_BUILT()

Routine StateIndicator::TempAwake2() NOT_BUILT({})

void StateIndicator::DoEnable() NOT_BUILT()

void StateIndicator::FakeSetActive() NOT_BUILT()

void StateIndicator::FakeSetInactive() NOT_BUILT()

void StateIndicator::PlayAnim(std::string myAnim) NOT_BUILT()

void StateIndicator::StateIndicatorOff() NOT_BUILT()

void StateIndicator::VeskVisionCheck() NOT_BUILT()

void StateIndicator::StateIndicatorDisappear() NOT_BUILT()

void StateIndicator::StateIndicatorReappear() NOT_BUILT()

void StateIndicator::DestroyMe() NOT_BUILT()

Routine StateIndicator::Wait1Second() NOT_BUILT({})

}  // namespace gorvanth
