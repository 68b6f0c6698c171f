/*
 * Gives each public method that Noise declares a body through NOT_BUILT. The overrides hand it the
 * base call with the same arguments, the two routines hand it {}, and the rest hand it nothing.
 */
#include "agents/ai/noise.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

void Noise::onCreate() NOT_BUILT(PlayfieldObject::onCreate())

void Noise::RevertAllVars() NOT_BUILT(PlayfieldObject::RevertAllVars())

void Noise::DestroyMe(bool reset) NOT_BUILT(PlayfieldObject::DestroyMe(reset))

void Noise::FakeSetActive() NOT_BUILT(PlayfieldObject::FakeSetActive())

void Noise::FakeSetInactive() NOT_BUILT(PlayfieldObject::FakeSetInactive())

void Noise::DoEnable() NOT_BUILT()

void Noise::SetupNoise() NOT_BUILT()

void Noise::UpdateNoise() NOT_BUILT()

Routine Noise::OwnCheck() NOT_BUILT({})

Routine Noise::HasWindowFalse(Ref<Agent> myAgent) NOT_BUILT({})

}  // namespace gorvanth
