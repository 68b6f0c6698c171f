/*
 * Five caption methods take their bodies from the NOT_BUILT macro, and the one returning bool
 * hands it false.
 */
#include "hud/quests/quest_marker_text.h"
#include "engine/engine.h"

namespace gorvanth {

void QuestMarkerText::StartReal() NOT_BUILT()

void QuestMarkerText::RevertAllVars() NOT_BUILT()

void QuestMarkerText::SetText(std::string key) NOT_BUILT()

bool QuestMarkerText::TextObjectActive() const NOT_BUILT(false)

void QuestMarkerText::setTextObjectActive(bool active) NOT_BUILT()

}  // namespace gorvanth
