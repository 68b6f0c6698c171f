/*
 * Gives eight QuestSheet methods, which quest_sheet.cpp also defines, NOT_BUILT bodies in place of
 * working code. Those with a result pass the macro an empty value to return; the void ones pass
 * nothing.
 */
#include "hud/quests/quest_sheet.h"

namespace gorvanth {

void QuestSheet::StartRealB() NOT_BUILT()

    void QuestSheet::SetupInstructionText() NOT_BUILT()

        void QuestSheet::UpdateQuest() NOT_BUILT()

            void QuestSheet::UpdateQuestTexts() NOT_BUILT()

                void QuestSheet::FlashTeleportMessage() NOT_BUILT()

                    Routine QuestSheet::UpdateQuestRealTime() NOT_BUILT({})

                        Routine QuestSheet::QuestSheetCoroutine() NOT_BUILT({})

                            Ref<Selectable> QuestSheet::SelectActionButton() NOT_BUILT({})

}  // namespace gorvanth
