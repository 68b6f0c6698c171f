/*
 * Defines MakeSpeech through NOT_BUILT, with no return value to give.
 */
#include "world/objects/machines/podium.h"

namespace gorvanth {

void Podium::MakeSpeech(Ref<Agent> speechAgent) NOT_BUILT()

}  // namespace gorvanth
