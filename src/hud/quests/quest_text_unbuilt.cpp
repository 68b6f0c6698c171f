/*
 * Gives three QuestText refresh and setup methods their bodies through NOT_BUILT.
 */
#include "hud/quests/quest_text.h"

namespace gorvanth {

void QuestText::Init() NOT_BUILT()

void QuestText::RefreshText() NOT_BUILT()

void QuestText::StartIE_RefreshText() NOT_BUILT()

}  // namespace gorvanth
