/*
 * Defines SetupSlotAgent with NOT_BUILT as its body; linking it beside another definition would
 * clash.
 */
#include "hud/quests/quest_slot.h"

namespace gorvanth {

void QuestSlot::SetupSlotAgent(int n) NOT_BUILT()

}  // namespace gorvanth
