/*
 * Defines AgentMouseBox members with the NOT_BUILT macro in place of function bodies.
 */
#include "agents/body/agent_mouse_box.h"

namespace gorvanth {

void AgentMouseBox::onCreate() NOT_BUILT()

void AgentMouseBox::onStart() NOT_BUILT()

void AgentMouseBox::OnMouseOver() NOT_BUILT()

void AgentMouseBox::OnMouseExit() NOT_BUILT()

void AgentMouseBox::OnMouseDown() NOT_BUILT()

}  // namespace gorvanth
