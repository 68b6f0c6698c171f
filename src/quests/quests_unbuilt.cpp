/*
 * Gives the Quests members listed here their definitions through NOT_BUILT, which stands where a
 * function body would. The macro's argument follows the return type: false for a bool, {} for a
 * Routine and nothing for void. The entries name no field and do not refer to one another, so
 * there is no order of calls to keep between them. A member that gains a real body in another
 * source must lose its entry here, because two definitions of one member break the build.
 */
#include "quests/quests.h"

namespace gorvanth {

// A qualifier such as const stays in front of the macro, since it is part of the signature and
// must match the class declaration. The overloads of AddBigQuestPoints differ in their parameters
// alone (an agent, two agents, or an agent and an item), so each one needs its own entry.
bool Quests::CanHaveBigQuest(Ref<Agent> myAgent) const NOT_BUILT(false)

    bool Quests::BigQuestBasedOnTotal(Ref<Agent> myAgent) const NOT_BUILT(false)

        bool Quests::CheckIfBigQuestObject(Ref<PlayfieldObject> myObject) NOT_BUILT(false)

            Routine Quests::InitialGuardTargetCheck() NOT_BUILT({})

                void Quests::AddBigQuestPoints(Ref<Agent> myAgent, std::string pointsType) NOT_BUILT()

                    void Quests::AddBigQuestPoints(Ref<Agent> myAgent, Ref<Agent> otherAgent,
                                                   std::string pointsType) NOT_BUILT()

                        void Quests::AddBigQuestPoints(Ref<Agent> myAgent, Shared<InvItem> myItem,
                                                       std::string pointsType) NOT_BUILT()

                            void Quests::BigQuestUpdate() NOT_BUILT()

                                bool Quests::CheckIfBigQuestFinishedElevator(Ref<Agent> myPlayer) NOT_BUILT(false)

                                    bool Quests::CheckIfBigQuestCompleteFloor(Ref<Agent> myPlayer) NOT_BUILT(false)

                                        bool Quests::CheckIfBigQuestCompleteTheme(Ref<Agent> myPlayer,
                                                                                  bool ignoreFloor) NOT_BUILT(false)

                                            bool Quests::CheckIfBigQuestCompleteRun(Ref<Agent> myPlayer,
                                                                                    bool ignoreFloor) NOT_BUILT(false)

                                                bool Quests::standardThemeCheck(Ref<Agent> myPlayer) NOT_BUILT(false)

                                                    bool Quests::StandardRunCheck(Ref<Agent> myPlayer) NOT_BUILT(false)

                                                        bool Quests::FinalFloorsRunCheck(Ref<Agent> myPlayer)
                                                            NOT_BUILT(false)

                                                                Routine
    Quests::SpawnBigQuestCompletedText(Ref<Agent> myPlayer) NOT_BUILT({})

        Routine Quests::SpawnBigQuestFailedText(Ref<Agent> myPlayer) NOT_BUILT({})

            void Quests::SpawnBigQuestCompletedText2(Ref<Agent> myPlayer, bool slower) NOT_BUILT()

                void Quests::SpawnBigQuestFailedText2(Ref<Agent> myPlayer, bool slower) NOT_BUILT()

}  // namespace gorvanth
