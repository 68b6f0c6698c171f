#include "hud/quests/quest_slot.h"

namespace gorvanth {

void QuestSlot::RealStartB() NOT_BUILT()

    void QuestSlot::UpdateQuest() NOT_BUILT()

        void QuestSlot::PushedButton() NOT_BUILT()

}  // namespace gorvanth
