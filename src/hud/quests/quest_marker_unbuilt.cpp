/*
 * Four marker methods take their bodies from NOT_BUILT, the routine passing it an empty
 * initializer.
 */
#include "hud/quests/quest_marker.h"
#include "engine/engine.h"

namespace gorvanth {

void QuestMarker::StartReal() NOT_BUILT()

void QuestMarker::DestroyMe() NOT_BUILT()

Routine QuestMarker::DestroyLate() NOT_BUILT({})

void QuestMarker::DestroyStreaming(bool changeIterator) NOT_BUILT()

}  // namespace gorvanth
