/*
 * Defines the same members through `NOT_BUILT`, so it cannot be linked beside
 * `agent_collider_box.cpp`.
 */
#include "agents/body/agent_collider_box.h"

namespace gorvanth {

void AgentColliderBox::onCreate() NOT_BUILT()

void AgentColliderBox::onTriggerEnter(Ref<Collider> other) NOT_BUILT()

void AgentColliderBox::onTriggerStay(Ref<Collider> other) NOT_BUILT()

}  // namespace gorvanth
