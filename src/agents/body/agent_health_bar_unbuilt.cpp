/*
 * Defines the members of `AgentHealthBar` through `NOT_BUILT` in place of their real bodies, so a
 * program can link either this or `agent_health_bar.cpp`, not both.
 */
#include "agents/body/agent_health_bar.h"

namespace gorvanth {

void AgentHealthBar::onCreate() NOT_BUILT()

void AgentHealthBar::onUpdate() NOT_BUILT()

void AgentHealthBar::SetupStuff() NOT_BUILT()

void AgentHealthBar::ChangeHealth(bool otherMultPlayer, bool setActiveTime) NOT_BUILT()

void AgentHealthBar::ChangeHealthBar() NOT_BUILT()

void AgentHealthBar::UpdateAgentHealthBar() NOT_BUILT()

void AgentHealthBar::LateUpdateAgentHealthBar() NOT_BUILT()

void AgentHealthBar::DestroyMe() NOT_BUILT()

}  // namespace gorvanth
