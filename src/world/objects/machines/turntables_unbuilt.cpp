/*
 * Gives three Turntables methods their definitions through NOT_BUILT; SpeakersFunctional also
 * passes it false.
 */
#include "world/objects/machines/turntables.h"

namespace gorvanth {

void Turntables::PlayBadMusic() NOT_BUILT()

    void Turntables::PlayMayorEvidence(Ref<Agent> myPlayer) NOT_BUILT()

        bool Turntables::SpeakersFunctional() NOT_BUILT(false)

}  // namespace gorvanth
