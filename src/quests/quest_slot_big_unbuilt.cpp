/*
 * Defines three of the panel's methods through NOT_BUILT instead of written bodies.
 */
#include "quests/quest_slot_big.h"

namespace gorvanth {

void QuestSlotBig::onStart() NOT_BUILT()

    void QuestSlotBig::GetQuestInfo() NOT_BUILT()

        std::string QuestSlotBig::GetLevelName() const NOT_BUILT({})

}  // namespace gorvanth
