/*
 * Gives four ObjectMultAgent methods the NOT_BUILT macro for a body, so none has logic of its own
 * here.
 */
#include "net/object_mult_agent.h"
#include "engine/engine.h"

namespace gorvanth {

void ObjectMultAgent::OnStartLocalPlayer() NOT_BUILT()

void ObjectMultAgent::OnStartLocalPlayer2() NOT_BUILT()

void ObjectMultAgent::GetNetIdentity() NOT_BUILT()

void ObjectMultAgent::SetIdentity() NOT_BUILT()

}  // namespace gorvanth
