/*
 * Gives the WholeBody methods bodies made of NOT_BUILT alone, with {} passed for the one Routine.
 */
#include "agents/body/whole_body.h"

namespace gorvanth {

void WholeBody::onAnimationEvent(std::string_view name) NOT_BUILT()

void WholeBody::FallOnGround() NOT_BUILT()

void WholeBody::GetUpFromGround() NOT_BUILT()

Routine WholeBody::GetUpFromGround2() NOT_BUILT({})

void WholeBody::StopWholeBodyAnim() NOT_BUILT()

void WholeBody::EndFall() NOT_BUILT()

}  // namespace gorvanth
