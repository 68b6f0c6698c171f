/*
 * Gives Init and Login of the component a NOT_BUILT() body.
 */
#include "social/im_component.h"

namespace gorvanth {

void IMComponent::Init() NOT_BUILT()

void IMComponent::Login(std::string userId) NOT_BUILT()

}  // namespace gorvanth
