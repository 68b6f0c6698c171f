/*
 * Defines the destruction hook and the operating methods of a thing through NOT_BUILT, with an
 * empty value passed for those that return a Routine.
 */
#include "world/objects/playfield_object.h"

namespace gorvanth {

void PlayfieldObject::onDestroy() NOT_BUILT()

Routine PlayfieldObject::Operating(Ref<Agent> myAgent, Shared<InvItem> item, float timeToUnlock, bool makeNoise,
    std::string barType) NOT_BUILT({})

void PlayfieldObject::FinishedOperating() NOT_BUILT()

void PlayfieldObject::TempNoOperating() NOT_BUILT()

void PlayfieldObject::MustStopOperating() NOT_BUILT()

Routine PlayfieldObject::ServerSaysStopOperating() NOT_BUILT({})

}  // namespace gorvanth
